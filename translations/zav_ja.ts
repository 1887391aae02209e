<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ConnectionLoss</name>
    <message>
        <source>lost the connection to the Wayland compositor at &quot;%1&quot;: it has gone away</source>
        <extracomment>Printed when the Wayland compositor ends while the program runs: %1 is its socket.</extracomment>
        <translation>「%1」の Wayland コンポジターとの接続が切れました：コンポジターが終了しました</translation>
    </message>
    <message>
        <source>lost the connection to the X11 display &quot;%1&quot;: it has gone away</source>
        <extracomment>Printed when the X server ends while the program runs: %1 is the X11 display&apos;s name.</extracomment>
        <translation>X11 ディスプレイ「%1」との接続が切れました：X サーバーが終了しました</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the run-time error box.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>zav has ended. Reload the page to start it again.</source>
        <extracomment>Shown in place of the engine once the program has ended (Escape, a double-click, or after a run-time error).</extracomment>
        <translation>zav は終了しました。ページを再読み込みすると再び起動します。</translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message>
        <source>Opposed-piston engine cut-away</source>
        <extracomment>What a screen reader calls the engine picture: a drawing of an opposed-piston engine with the near half cut away to show its inside.</extracomment>
        <translation>対向ピストンエンジンの断面図</translation>
    </message>
    <message numerus="yes">
        <source>Crank at %Ln degrees, running forward.</source>
        <extracomment>What a screen reader says of the engine picture while the engine runs forward: the crank&apos;s angle from outer dead centre. Keep it short: it is spoken at every change of motion.</extracomment>
        <translation>
            <numerusform>クランク角%Ln度、正転。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Crank at %Ln degrees, running backward.</source>
        <extracomment>The same while the engine runs backward.</extracomment>
        <translation>
            <numerusform>クランク角%Ln度、逆転。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Crank at %Ln degrees, holding.</source>
        <extracomment>The same while the engine stands still, between single steps.</extracomment>
        <translation>
            <numerusform>クランク角%Ln度、停止中。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Crank at %Ln degrees, in hand mode.</source>
        <extracomment>The same in hand mode, where moving the pointer turns the crank.</extracomment>
        <translation>
            <numerusform>クランク角%Ln度、手動モード。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunTimeError</name>
    <message>
        <source>Overflow</source>
        <extracomment>A run-time error&apos;s description: a number too large for what it sets.</extracomment>
        <translation>オーバーフロー</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <extracomment>A run-time error&apos;s description: memory or a thread could not be had.</extracomment>
        <translation>メモリ不足</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <extracomment>A run-time error&apos;s description: an index outside a table.</extracomment>
        <translation>インデックスが範囲外です</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <extracomment>A run-time error&apos;s description: one of the built-in pictures does not decode.</extracomment>
        <translation>無効な画像</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A run-time error&apos;s description (%1), then the cause in detail (%2), which stays in English.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <extracomment>The run-time error message box&apos;s text: %1 is the error&apos;s number, a code that is the same in every language; %2 its description.</extracomment>
        <translation>実行時エラー &apos;%1&apos;：

%2</translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <source>Qt has no window system &quot;%1&quot; (QT_QPA_PLATFORM=&quot;%2&quot;; xcb is X11, wayland is Wayland)</source>
        <extracomment>Printed when the program cannot start: %1 is the window system asked for, %2 the variable&apos;s value. Keep QT_QPA_PLATFORM, xcb, wayland.</extracomment>
        <translation>Qt にはウィンドウシステム「%1」がありません（QT_QPA_PLATFORM=&quot;%2&quot;；xcb は X11、wayland は Wayland）</translation>
    </message>
    <message>
        <source>cannot open an X11 display: DISPLAY is not set</source>
        <extracomment>Printed when the program cannot start. Keep DISPLAY: it is a variable.</extracomment>
        <translation>X11 ディスプレイを開けません：DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>cannot open the X11 display &quot;%1&quot;</source>
        <extracomment>Printed when the program cannot start: %1 is the X11 display&apos;s name.</extracomment>
        <translation>X11 ディスプレイ「%1」を開けません</translation>
    </message>
    <message>
        <source>cannot connect to a Wayland compositor at &quot;%1&quot; (%2)</source>
        <extracomment>Printed when the program cannot start: %1 is the Wayland socket, %2 the system&apos;s reason, which stays in English.</extracomment>
        <translation>「%1」の Wayland コンポジターに接続できません（%2）</translation>
    </message>
    <message>
        <source>Qt could not start the window system &quot;%1&quot;</source>
        <extracomment>Printed when the program cannot start: %1 is the window system&apos;s name.</extracomment>
        <translation>Qt はウィンドウシステム「%1」を起動できませんでした</translation>
    </message>
    <message>
        <source>cannot start a window system: %1</source>
        <extracomment>Printed when the program cannot start: %1 is Qt&apos;s own message, which stays in English.</extracomment>
        <translation>ウィンドウシステムを起動できません：%1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins two reasons why the program could not start, each a window system Qt tried, in the order tried.</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>cannot draw on this screen: it has %1-bit colour, and zav needs %2-bit colour or more</source>
        <extracomment>Printed when the screen has too few colours for Qt to paint on: %1 is the screen&apos;s bits a pixel, %2 the fewest Qt paints on (15). Keep zav, the program&apos;s name.</extracomment>
        <translation>この画面には描画できません：%1 ビットカラーですが、zav には %2 ビットカラー以上が必要です</translation>
    </message>
</context>
<context>
    <name>UsageDescription</name>
    <message>
        <source>Period, asterisk or space: stop, then step forward; slash: stop, then step back; plus or comma: run forward; minus: run backward; pointer over the picture: the nearer its top-left corner, the faster; click: hand mode on or off, in which moving the pointer down steps forward and up steps back; Escape or double-click: quit.</source>
        <extracomment>The window&apos;s description for a screen reader, spoken once when the window first gets the focus: the keys and the pointer&apos;s uses, each key by its name. A stop ends a run started by a key where it stands; while the engine holds, each press steps one frame. Hand mode: moving the pointer turns the crank. Keep the key names as the user&apos;s keyboard names them.</extracomment>
        <translation>ピリオド、アスタリスク、スペース：停止してから1コマ進む。スラッシュ：停止してから1コマ戻る。プラスまたはカンマ：正転。マイナス：逆転。画像上のポインター：左上隅に近いほど速い。クリック：手動モードのオン・オフ。手動モードでは、ポインターを下へ動かすと1コマ進み、上へ動かすと1コマ戻る。Escapeまたはダブルクリック：終了。</translation>
    </message>
</context>
</TS>
