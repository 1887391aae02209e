<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ConnectionLoss</name>
    <message>
        <source>lost the connection to the Wayland compositor at &quot;%1&quot;: it has gone away</source>
        <extracomment>Printed when the Wayland compositor ends while the program runs: %1 is its socket.</extracomment>
        <translation>потеряно соединение с композитором Wayland по адресу «%1»: композитор завершил работу</translation>
    </message>
    <message>
        <source>lost the connection to the X11 display &quot;%1&quot;: it has gone away</source>
        <extracomment>Printed when the X server ends while the program runs: %1 is the X11 display&apos;s name.</extracomment>
        <translation>потеряно соединение с дисплеем X11 «%1»: X-сервер завершил работу</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the run-time error box.</extracomment>
        <translation>ОК</translation>
    </message>
    <message>
        <source>zav has ended. Reload the page to start it again.</source>
        <extracomment>Shown in place of the engine once the program has ended (Escape, a double-click, or after a run-time error).</extracomment>
        <translation>zav завершил работу. Перезагрузите страницу, чтобы запустить его снова.</translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message>
        <source>Opposed-piston engine cut-away</source>
        <extracomment>What a screen reader calls the engine picture: a drawing of an opposed-piston engine with the near half cut away to show its inside.</extracomment>
        <translation>Двигатель с противоположно движущимися поршнями в разрезе</translation>
    </message>
    <message numerus="yes">
        <source>Crank at %Ln degrees, running forward.</source>
        <extracomment>What a screen reader says of the engine picture while the engine runs forward: the crank&apos;s angle from outer dead centre. Keep it short: it is spoken at every change of motion.</extracomment>
        <translation>
            <numerusform>Угол поворота коленчатого вала %Ln градус, вращение вперёд.</numerusform>
            <numerusform>Угол поворота коленчатого вала %Ln градуса, вращение вперёд.</numerusform>
            <numerusform>Угол поворота коленчатого вала %Ln градусов, вращение вперёд.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Crank at %Ln degrees, running backward.</source>
        <extracomment>The same while the engine runs backward.</extracomment>
        <translation>
            <numerusform>Угол поворота коленчатого вала %Ln градус, вращение назад.</numerusform>
            <numerusform>Угол поворота коленчатого вала %Ln градуса, вращение назад.</numerusform>
            <numerusform>Угол поворота коленчатого вала %Ln градусов, вращение назад.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Crank at %Ln degrees, holding.</source>
        <extracomment>The same while the engine stands still, between single steps.</extracomment>
        <translation>
            <numerusform>Угол поворота коленчатого вала %Ln градус, двигатель стоит.</numerusform>
            <numerusform>Угол поворота коленчатого вала %Ln градуса, двигатель стоит.</numerusform>
            <numerusform>Угол поворота коленчатого вала %Ln градусов, двигатель стоит.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Crank at %Ln degrees, in hand mode.</source>
        <extracomment>The same in hand mode, where moving the pointer turns the crank.</extracomment>
        <translation>
            <numerusform>Угол поворота коленчатого вала %Ln градус, ручной режим.</numerusform>
            <numerusform>Угол поворота коленчатого вала %Ln градуса, ручной режим.</numerusform>
            <numerusform>Угол поворота коленчатого вала %Ln градусов, ручной режим.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunTimeError</name>
    <message>
        <source>Overflow</source>
        <extracomment>A run-time error&apos;s description: a number too large for what it sets.</extracomment>
        <translation>Переполнение</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <extracomment>A run-time error&apos;s description: memory or a thread could not be had.</extracomment>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <extracomment>A run-time error&apos;s description: an index outside a table.</extracomment>
        <translation>Индекс вне допустимого диапазона</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <extracomment>A run-time error&apos;s description: one of the built-in pictures does not decode.</extracomment>
        <translation>Недопустимое изображение</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A run-time error&apos;s description (%1), then the cause in detail (%2), which stays in English.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <extracomment>The run-time error message box&apos;s text: %1 is the error&apos;s number, a code that is the same in every language; %2 its description.</extracomment>
        <translation>Ошибка выполнения &apos;%1&apos;:

%2</translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <source>Qt has no window system &quot;%1&quot; (QT_QPA_PLATFORM=&quot;%2&quot;; xcb is X11, wayland is Wayland)</source>
        <extracomment>Printed when the program cannot start: %1 is the window system asked for, %2 the variable&apos;s value. Keep QT_QPA_PLATFORM, xcb, wayland.</extracomment>
        <translation>в Qt нет оконной системы «%1» (QT_QPA_PLATFORM=&quot;%2&quot;; xcb — это X11, wayland — это Wayland)</translation>
    </message>
    <message>
        <source>cannot open an X11 display: DISPLAY is not set</source>
        <extracomment>Printed when the program cannot start. Keep DISPLAY: it is a variable.</extracomment>
        <translation>не удаётся открыть дисплей X11: переменная DISPLAY не задана</translation>
    </message>
    <message>
        <source>cannot open the X11 display &quot;%1&quot;</source>
        <extracomment>Printed when the program cannot start: %1 is the X11 display&apos;s name.</extracomment>
        <translation>не удаётся открыть дисплей X11 «%1»</translation>
    </message>
    <message>
        <source>cannot connect to a Wayland compositor at &quot;%1&quot; (%2)</source>
        <extracomment>Printed when the program cannot start: %1 is the Wayland socket, %2 the system&apos;s reason, which stays in English.</extracomment>
        <translation>не удаётся подключиться к композитору Wayland по адресу «%1» (%2)</translation>
    </message>
    <message>
        <source>Qt could not start the window system &quot;%1&quot;</source>
        <extracomment>Printed when the program cannot start: %1 is the window system&apos;s name.</extracomment>
        <translation>Qt не удалось запустить оконную систему «%1»</translation>
    </message>
    <message>
        <source>cannot start a window system: %1</source>
        <extracomment>Printed when the program cannot start: %1 is Qt&apos;s own message, which stays in English.</extracomment>
        <translation>не удаётся запустить оконную систему: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins two reasons why the program could not start, each a window system Qt tried, in the order tried.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>cannot draw on this screen: it has %1-bit colour, and zav needs %2-bit colour or more</source>
        <extracomment>Printed when the screen has too few colours for Qt to paint on: %1 is the screen&apos;s bits a pixel, %2 the fewest Qt paints on (15). Keep zav, the program&apos;s name.</extracomment>
        <translation>невозможно рисовать на этом экране: у него %1-битный цвет, а для zav нужен как минимум %2-битный цвет</translation>
    </message>
</context>
<context>
    <name>UsageDescription</name>
    <message>
        <source>Period, asterisk or space: stop, then step forward; slash: stop, then step back; plus or comma: run forward; minus: run backward; pointer over the picture: the nearer its top-left corner, the faster; click: hand mode on or off, in which moving the pointer down steps forward and up steps back; Escape or double-click: quit.</source>
        <extracomment>The window&apos;s description for a screen reader, spoken once when the window first gets the focus: the keys and the pointer&apos;s uses, each key by its name. A stop ends a run started by a key where it stands; while the engine holds, each press steps one frame. Hand mode: moving the pointer turns the crank. Keep the key names as the user&apos;s keyboard names them.</extracomment>
        <translation>Точка, звёздочка или пробел: остановить, затем шаг вперёд; косая черта: остановить, затем шаг назад; плюс или запятая: вращение вперёд; минус: вращение назад; указатель над изображением: чем ближе к его левому верхнему углу, тем быстрее; щелчок: включает или выключает ручной режим, в котором движение указателя вниз поворачивает двигатель на шаг вперёд, а вверх — на шаг назад; Escape или двойной щелчок: выход.</translation>
    </message>
</context>
</TS>
