// The page's side of the front end: the canvas, the browser's input, the
// pictures' decoding, the live region, the error dialog and the end. It
// calls the C++ front end's entry points (page_entry_points.cpp) and lends
// it what page_library.js imports. Included in zav.js before emscripten's
// own code, after ZavTexts (made from translations/*.ts at build time).

// The program's texts in the page's language, looked up as Qt looks them up
// (lupdate reads these calls too): the source text where a language has
// none. `n` fills %Ln and chooses among the plural forms.
var ZavLanguage = (function () {
  'use strict';
  const available = Object.keys(ZavTexts);
  // The first of the user's languages that the program speaks; English, the
  // language of the sources, where none is, or where English comes first.
  function choose(preferred) {
    for (const tag of preferred) {
      const wanted = tag.toLowerCase();
      const base = wanted.split('-')[0];
      if (base === 'en') {
        return 'en';
      }
      const exact = available.find((code) => code.toLowerCase() === wanted);
      const sameBase = available.find((code) => code.toLowerCase().split('-')[0] === base);
      if (exact || sameBase) {
        return exact || sameBase;
      }
    }
    return 'en';
  }
  const code = choose(navigator.languages || [navigator.language || 'en']);
  const texts = ZavTexts[code] || {};
  const numbers = new Intl.NumberFormat(code);
  const plurals = new Intl.PluralRules(code);
  // Qt lists a language's plural forms in CLDR's order of categories.
  const categoryOrder = ['zero', 'one', 'two', 'few', 'many', 'other'];
  const categories = plurals.resolvedOptions().pluralCategories;
  const forms = categoryOrder.filter((category) => categories.includes(category));
  return {
    code: code,
    translate: function (context, source, n) {
      let text = texts[context + '\u0004' + source];
      if (text === undefined) {
        text = source;
      }
      if (Array.isArray(text)) {
        text = text[Math.min(Math.max(forms.indexOf(plurals.select(n)), 0), text.length - 1)];
      }
      return n === undefined ? text : text.replace(/%Ln/g, numbers.format(n));
    },
  };
})();

function qsTranslate(context, source, disambiguation, n) {
  return ZavLanguage.translate(context, source, n);
}

var ZavPage = (function () {
  'use strict';
  const area = document.getElementById('area');
  const canvas = document.getElementById('picture');
  const drawing = canvas.getContext('2d');
  const stateRegion = document.getElementById('state');
  const errorDialog = document.getElementById('error');
  const ended = document.getElementById('ended');
  // Thrown by the end through the C++ code that called it, back to the
  // script that called into the program: nothing of the program runs after.
  const ProgramEnded = { toString: () => 'zav has ended' };
  const PictureCount = 18;

  let programEnded = false;
  let started = false;
  let ready = false;
  let shown = null;
  // Handle k is pictures[k]: a decoded picture of one set; 0 is none.
  const pictures = [null];
  // Per density, the promises of its eighteen handles, holder Image1 first.
  const sets = new Map();

  // The texts that show from the start, in the page's language.
  document.documentElement.lang = ZavLanguage.code;
  //: What a screen reader calls the engine picture: a drawing of an
  //: opposed-piston engine with the near half cut away to show its inside.
  area.setAttribute('aria-label', qsTranslate('PictureDescription', 'Opposed-piston engine cut-away'));
  //: The window's description for a screen reader, spoken once when the
  //: window first gets the focus: the keys and the pointer's uses, each key
  //: by its name. A stop ends a run started by a key where it stands; while
  //: the engine holds, each press steps one frame. Hand mode: moving the
  //: pointer turns the crank. Keep the key names as the user's keyboard
  //: names them.
  area.setAttribute(
    'aria-description',
    qsTranslate(
      'UsageDescription',
      'Period, asterisk or space: stop, then step forward; slash: stop, then step back; ' +
        'plus or comma: run forward; minus: run backward; pointer over the picture: the nearer ' +
        'its top-left corner, the faster; click: hand mode on or off, in which moving the pointer ' +
        'down steps forward and up steps back; Escape or double-click: quit.',
    ),
  );
  //: The button that closes the run-time error box.
  document.getElementById('error-ok').textContent = qsTranslate('Page', 'OK');
  //: Shown in place of the engine once the program has ended (Escape, a
  //: double-click, or after a run-time error).
  ended.textContent = qsTranslate('Page', 'zav has ended. Reload the page to start it again.');

  function pictureFile(density, number) {
    return 'pictures/' + density + 'x/' + String(number).padStart(2, '0') + '.jpg';
  }

  // The browser decodes the file once, into a picture the canvas draws
  // without decoding again. A file that does not decode gives handle 0.
  function decode(density, number) {
    return fetch(pictureFile(density, number))
      .then((response) => (response.ok ? response.blob() : Promise.reject(response.status)))
      .then((blob) => createImageBitmap(blob))
      .then(
        (bitmap) => pictures.push({ bitmap: bitmap, density: density, number: number }) - 1,
        () => 0
      );
  }

  // Decodes the set of `density` once: the first picture first, then the
  // other seventeen together.
  function decodeSet(density) {
    if (sets.has(density)) {
      return sets.get(density);
    }
    const first = decode(density, 1);
    const set = [first];
    for (let number = 2; number <= PictureCount; ++number) {
      set.push(first.then(() => decode(density, number)));
    }
    sets.set(density, set);
    Promise.all(set).then(() => call(() => Module._zav_set_decoded(density)));
    return set;
  }

  // The canvas's backing store has the device's own pixels: the picture is
  // drawn pixel for pixel where its set's density is the device pixel ratio.
  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    canvas.width = Math.round(canvas.clientWidth * ratio);
    canvas.height = Math.round(canvas.clientHeight * ratio);
    drawing.imageSmoothingQuality = 'high';
    if (shown) {
      draw(shown);
    }
  }

  function draw(picture) {
    drawing.drawImage(picture.bitmap, 0, 0, canvas.width, canvas.height);
  }

  // Calls into the program; its end comes back as ProgramEnded.
  function call(entry) {
    if (programEnded) {
      return;
    }
    try {
      entry();
    } catch (thrown) {
      if (thrown !== ProgramEnded) {
        throw thrown;
      }
    }
  }

  function showEnd() {
    if (errorDialog.open) {
      return;
    }
    for (const id of ['window', 'caption', 'area']) {
      document.getElementById(id).hidden = true;
    }
    ended.hidden = false;
  }

  // A pump pass: one message through a channel of the page's own comes
  // back as soon as the browser has delivered what was pending before it,
  // with no minimum delay (a chain of zero timeouts is held to 4 ms).
  const channel = new MessageChannel();
  let waiting = null;
  channel.port1.onmessage = function () {
    const wakeUp = waiting;
    waiting = null;
    resume(wakeUp, 0);
  };

  function resume(wakeUp, value) {
    call(() => wakeUp(value));
  }

  // The device pixel ratio changes with another screen or the page's zoom.
  // A media query tells of a change of the ratio it was made for, so it is
  // made anew at each change; a zoom also resizes the page's viewport.
  let ratio = window.devicePixelRatio || 1;
  function ratioMayHaveChanged() {
    if (window.devicePixelRatio === ratio) {
      return;
    }
    ratio = window.devicePixelRatio;
    fitCanvas();
    if (ready) {
      call(() => Module._zav_ratio_changed(ratio));
    }
  }
  function followRatio() {
    matchMedia('(resolution: ' + ratio + 'dppx)').addEventListener(
      'change',
      function () {
        ratioMayHaveChanged();
        followRatio();
      },
      { once: true }
    );
  }
  window.addEventListener('resize', ratioMayHaveChanged);

  function clientPixel(event) {
    const box = area.getBoundingClientRect();
    return [Math.floor(event.clientX - box.left), Math.floor(event.clientY - box.top)];
  }

  // The characters that Picture1_KeyPress gets on the desktop: Escape as 27,
  // a typed character as its code (8 bits, '?' beyond), turned into a
  // control code with Ctrl as X11 does.
  function characterCode(event) {
    if (event.key === 'Escape') {
      return 27;
    }
    if (event.isComposing || [...event.key].length !== 1) {
      return null;
    }
    let code = event.key.codePointAt(0);
    code = code <= 0xff ? code : '?'.charCodeAt(0);
    if (event.ctrlKey) {
      if ((code >= 0x40 && code < 0x7f) || code === 0x20 || code === 0x32) {
        code = code === 0x32 ? 0 : code & 0x1f;
      } else if (code >= 0x33 && code <= 0x37) {
        code -= 0x33 - 0x1b;
      } else if (code === 0x38) {
        code = 0x7f;
      } else if (code === 0x2f) {
        code = 0x1f;
      }
    }
    return code;
  }

  // Moves count over the inner area, or anywhere while a button pressed
  // there is held; the browser then keeps sending them to the area.
  let heldFromInner = false;
  area.addEventListener('pointerdown', function (event) {
    if (!ready || programEnded) {
      return;
    }
    const [column, row] = clientPixel(event);
    if (Module._zav_in_inner_area(column, row)) {
      heldFromInner = true;
      area.setPointerCapture(event.pointerId);
    }
  });
  area.addEventListener('pointerup', () => (heldFromInner = false));
  area.addEventListener('pointercancel', () => (heldFromInner = false));
  area.addEventListener('pointermove', function (event) {
    if (!ready || programEnded) {
      return;
    }
    const [column, row] = clientPixel(event);
    if (heldFromInner || Module._zav_in_inner_area(column, row)) {
      call(() => Module._zav_pointer_moved(column, row));
    }
  });
  // A click's count tells the second click of a double-click, which the
  // desktop delivers as a double-click alone (a tap is a click).
  area.addEventListener('click', function (event) {
    if (ready && event.button === 0) {
      call(() => (event.detail % 2 === 0 ? Module._zav_double_clicked() : Module._zav_clicked()));
    }
  });
  area.addEventListener('keydown', function (event) {
    const code = characterCode(event);
    if (code === null || !ready) {
      return;
    }
    event.preventDefault();
    call(() => Module._zav_character_typed(code));
  });
  errorDialog.addEventListener('close', showEnd);

  // Form_Activate starts once, on the area's first focus or the page's
  // first showing, whichever comes first, once the program is there.
  function start() {
    if (started || !ready) {
      return;
    }
    started = true;
    try {
      Promise.resolve(Module.ccall('zav_form_activate', null, [], [], { async: true })).catch(
        stopped
      );
    } catch (thrown) {
      stopped(thrown);
    }
  }
  function stopped(thrown) {
    if (thrown !== ProgramEnded) {
      throw thrown;
    }
  }
  area.addEventListener('focus', start);

  Module.onRuntimeInitialized = function () {
    ratio = window.devicePixelRatio || 1;
    fitCanvas();
    decodeSet(Module._zav_density_for(ratio));
    Module._zav_create(ratio);
    ready = true;
    followRatio();
    // An animation frame comes only once the page shows.
    if (document.activeElement === area) {
      start();
    } else {
      requestAnimationFrame(start);
    }
  };

  fitCanvas();
  area.focus();

  return {
    picture: (density, number) => decodeSet(density)[number - 1],
    resume: resume,
    decodeSet: decodeSet,
    // The set of `density` is no longer shown: its memory goes back.
    dropSet: function (density) {
      const set = sets.get(density) || [];
      sets.delete(density);
      for (const promise of set) {
        promise.then((handle) => {
          if (pictures[handle]) {
            pictures[handle].bitmap.close();
            pictures[handle] = null;
          }
        });
      }
    },
    show: function (handle) {
      const picture = pictures[handle];
      if (picture !== shown) {
        shown = picture;
        draw(picture);
      }
    },
    yieldOnce: function (wakeUp) {
      waiting = wakeUp;
      channel.port2.postMessage(null);
    },
    // The state texts, in the order of engine::MotionMode.
    tellState: function (mode, angle) {
      const texts = [
        //: What a screen reader says of the engine picture while the engine runs
        //: forward: the crank's angle from outer dead centre. Keep it short: it
        //: is spoken at every change of motion.
        () => qsTranslate('PictureDescription', 'Crank at %Ln degrees, running forward.', '', angle),
        //: The same while the engine runs backward.
        () => qsTranslate('PictureDescription', 'Crank at %Ln degrees, running backward.', '', angle),
        //: The same while the engine stands still, between single steps.
        () => qsTranslate('PictureDescription', 'Crank at %Ln degrees, holding.', '', angle),
        //: The same in hand mode, where moving the pointer turns the crank.
        () => qsTranslate('PictureDescription', 'Crank at %Ln degrees, in hand mode.', '', angle),
      ];
      stateRegion.textContent = texts[mode]();
    },
    end: function () {
      programEnded = true;
      showEnd();
      throw ProgramEnded;
    },
    reportError: function (number, detail) {
      const descriptions = {
        //: A run-time error's description: a number too large for what it sets.
        6: () => qsTranslate('RunTimeError', 'Overflow'),
        //: A run-time error's description: memory or a thread could not be had.
        7: () => qsTranslate('RunTimeError', 'Out of memory'),
        //: A run-time error's description: an index outside a table.
        9: () => qsTranslate('RunTimeError', 'Subscript out of range'),
        //: A run-time error's description: one of the built-in pictures does not decode.
        481: () => qsTranslate('RunTimeError', 'Invalid picture'),
      };
      let description = descriptions[number] ? descriptions[number]() : '';
      if (detail) {
        //: A run-time error's description (%1), then the cause in detail (%2),
        //: which stays in English.
        description = qsTranslate('RunTimeError', '%1: %2').replace('%1', description).replace('%2', detail);
      }
      //: The run-time error message box's text: %1 is the error's number, a code
      //: that is the same in every language; %2 its description.
      document.getElementById('error-text').textContent = qsTranslate(
        'RunTimeError',
        "Run-time error '%1':\n\n%2"
      )
        .replace('%1', String(number))
        .replace('%2', description);
      programEnded = true;
      errorDialog.showModal();
      throw ProgramEnded;
    },
  };
})();
