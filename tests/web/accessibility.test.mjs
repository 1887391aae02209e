// The page as a screen reader reads it from Chromium's accessibility tree:
// the picture's role, name and description (how to use the program), and
// the live region's text after a step, in the language the browser's user
// chose.

import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {waitUntil} from './support/waiting.mjs';
import {WebSession} from './support/web_session.mjs';

// The texts of translations/zav_LL.ts, {angle} where the crank's angle goes.
const Languages = [
  {
    code: 'en',
    pictureName: 'Opposed-piston engine cut-away',
    usage:
      'Period, asterisk or space: stop, then step forward; slash: stop, then step ' +
      'back; plus or comma: run forward; minus: run backward; pointer over the ' +
      'picture: the nearer its top-left corner, the faster; click: hand mode on or ' +
      'off, in which moving the pointer down steps forward and up steps back; Escape ' +
      'or double-click: quit.',
    running: 'Crank at {angle} degrees, running forward.',
    holding: 'Crank at {angle} degrees, holding.',
  },
  {
    code: 'de',
    pictureName: 'Gegenkolbenmotor im Schnitt',
    usage:
      'Punkt, Stern oder Leertaste: anhalten, dann schrittweise vorwärts; ' +
      'Schrägstrich: anhalten, dann schrittweise rückwärts; Plus oder Komma: vorwärts ' +
      'laufen; Minus: rückwärts laufen; Zeiger über dem Bild: je näher an seiner ' +
      'linken oberen Ecke, desto schneller; Klick: Handbetrieb ein oder aus, in dem ' +
      'eine Zeigerbewegung nach unten den Motor einen Schritt vorwärts dreht, nach ' +
      'oben einen zurück; Escape oder Doppelklick: beenden.',
    running: 'Kurbelwinkel {angle} Grad, läuft vorwärts.',
    holding: 'Kurbelwinkel {angle} Grad, angehalten.',
  },
];

// The angle a sentence with {angle} tells in `text`; undefined for another
// text.
function angleIn(sentence, text) {
  const [before, after] = sentence.split('{angle}');
  if (!text.startsWith(before) || !text.endsWith(after)) {
    return undefined;
  }
  const angle = text.slice(before.length, text.length - after.length);
  return /^\d+$/.test(angle) ? Number(angle) : undefined;
}

// The text of the accessibility tree below `node`, in document order.
function textOf(node) {
  if (node.role === 'StaticText' || node.role === 'text') {
    return node.name ?? '';
  }
  return (node.children ?? []).map(textOf).join('');
}

function find(node, wanted) {
  if (wanted(node)) {
    return node;
  }
  for (const child of node.children ?? []) {
    const found = find(child, wanted);
    if (found) {
      return found;
    }
  }
  return undefined;
}

for (const language of Languages) {
  describe(`in ${language.code}`, () => {
    let session;
    let probe;
    before(async () => {
      session = await WebSession.start({language: language.code});
      probe = await session.open({frames: false});
      await probe.start({waitForFrame: false});
    });
    after(async () => {
      await session?.stop();
    });

    const tree = () => probe.page.accessibility.snapshot({interestingOnly: false});
    const told = async () => {
      const region = await probe.page.$('#state');
      const node = await probe.page.accessibility.snapshot({root: region, interestingOnly: false});
      return node ? textOf(node) : '';
    };

    test('the picture is an image with its name and how to use it, in the language', async () => {
      const picture = find(await tree(), (node) => node.role === 'image');
      assert.ok(picture, 'no image in the tree');
      assert.equal(picture.name, language.pictureName);
      assert.equal(picture.description, language.usage);
      assert.equal(await probe.page.$eval('html', (html) => html.lang), language.code);
    });

    test('the live region tells the run, and the crank after each step', async () => {
      let text = '';
      const running = await waitUntil(async () => {
        text = await told();
        return angleIn(language.running, text) !== undefined;
      }, 10000);
      assert.ok(running, `the live region says ${JSON.stringify(text)}, not the run`);

      let held;
      for (const key of ['.', '.']) {
        await probe.type(key);
        let angle;
        const said = await waitUntil(async () => {
          text = await told();
          angle = angleIn(language.holding, text);
          return angle !== undefined && (held === undefined || angle !== held);
        }, 5000);
        assert.ok(said, `after "${key}" the live region says ${JSON.stringify(text)}`);
        if (held !== undefined) {
          assert.equal(angle, (held + 20) % 360, 'a step forward is 20 degrees on');
        }
        held = angle;
      }
    });
  });
}
