// The operator's keys, pointer and touch on the page, through real input in
// the browser, and the frame read back from the canvas's pixels: the cases
// of the desktop's end-to-end controls and run tests.

import assert from 'node:assert/strict';
import {after, afterEach, before, beforeEach, describe, test} from 'node:test';

import {ahead, expectSteps, framesOn, mostFramesIn, watchFrom} from './support/watched_run.mjs';
import {waitUntil} from './support/waiting.mjs';
import {WebSession} from './support/web_session.mjs';

let session;
before(async () => {
  session = await WebSession.start();
});
after(async () => {
  await session?.stop();
});

// Each case on a freshly opened page whose loop runs, with a mouse (or,
// where `touch`, a touch screen as well).
function onStartedPage({touch = false} = {}) {
  const context = {};
  beforeEach(async () => {
    context.probe = await session.open({touch});
    await context.probe.start();
  });
  afterEach(async () => {
    await context.probe?.close();
  });
  return context;
}

// Stops the start-up run with a step key and returns the frame it holds.
async function hold(probe) {
  await probe.type('/');
  const held = await probe.waitForHold();
  assert.ok(held >= 0, 'no frame held after "/"');
  return held;
}

describe('the run', () => {
  const context = onStartedPage();

  // At least a start pause lies between two frames however busy the
  // machine, which can only make the run slower.
  test('runs forward frame by frame no faster than the start count', async () => {
    const {probe} = context;
    const framesWatched = 6;
    const start = performance.now();
    const seen = await watchFrom(probe, await probe.frameShown(), start, framesWatched);
    const watched = performance.now() - start;
    assert.equal(seen.length, framesWatched + 1, 'the run did not go on');
    expectSteps(seen, 1, 1);
    assert.ok(framesOn(seen) <= mostFramesIn(watched),
              `${framesOn(seen)} frames in ${Math.round(watched)} ms`);
  });

  test('the picture sits at the inner corner of the area', () => {
    const {area, picture} = context.probe;
    assert.deepEqual({width: area.width, height: area.height}, {width: 1004, height: 373});
    assert.deepEqual(
        {left: picture.x - area.x, top: picture.y - area.y, width: picture.width,
         height: picture.height},
        {left: 2, top: 2, width: 1000, height: 370});
  });
});

describe('keys', () => {
  const context = onStartedPage();

  test('step keys hold and single-step', async () => {
    const {probe} = context;
    let expected = await hold(probe);
    for (const [key, by] of [['.', 1], ['*', 1], [' ', 1], ['/', -1], ['/', -1]]) {
      await probe.type(key);
      expected = ahead(expected, by);
      assert.equal(await probe.waitForHold(), expected, `after "${key}"`);
    }
  });

  // A run key in a hold: the pass that reads it jumps two frames, the run
  // then goes on by one.
  for (const [key, first, by] of [['-', -2, -1], ['+', 2, 1], [',', 2, 1]]) {
    test(`"${key}" runs ${by < 0 ? 'backward' : 'forward'} with a two-frame jump`, async () => {
      const {probe} = context;
      const held = await hold(probe);
      const typed = performance.now();
      await probe.type(key);
      const seen = await watchFrom(probe, held, typed, 3);
      assert.equal(seen.length, 4, `frames seen: ${seen.map((s) => s.frame)}`);
      expectSteps(seen, first, by);
    });
  }

  // The key is read at the end of the pause of the frame on display when it
  // is typed: a run started by key stops on that frame, where the start-up
  // run would step once more. The browser answers a key press once the page
  // has taken it, at the end of a pause; "." pressed right after "+" is
  // then read a pass later, when the run stands on its first frame, two on
  // from the hold: it must stop there, not one further. A "." that came a
  // pass later still leaves the run further on, and the try is made again;
  // stepping once more never stops it two on.
  test('a step key stops a run started by key where it stands', async () => {
    const {probe} = context;
    const tries = [];
    for (let attempt = 0; attempt < 5; ++attempt) {
      const held = await hold(probe);
      await probe.pressInTurn(['+', '.']);
      const stopped = await probe.waitForHold();
      if (stopped === ahead(held, 2)) {
        return;
      }
      tries.push(`from ${held} to ${stopped}`);
    }
    assert.fail(`the run never stopped on its first frame: ${tries.join(', ')}`);
  });
});

describe('pointer', () => {
  const context = onStartedPage();

  // However busy the machine, the start speed moves the frame on by no more
  // than mostFramesIn the time from one look to the end of the next. Near
  // the corner of the picture the pause is a few passes, and the run moves
  // on as fast as the browser paints, so that a look soon finds the frame
  // further on than that.
  test('a move makes the run faster than the start speed', async () => {
    const {probe} = context;
    await probe.moveTo(30, 30);
    let lastLook = performance.now();
    let last = await probe.frameShown();
    const looks = [];
    const faster = await waitUntil(async () => {
      const look = performance.now();
      const now = await probe.frameShown();
      if (now < 0) {
        return false;
      }
      const span = performance.now() - lastLook;
      looks.push(`${now} after ${Math.round(span)} ms`);
      const further = last >= 0 && ahead(now, -last) > mostFramesIn(span);
      last = now;
      lastLook = look;
      return further;
    }, 10000);
    assert.ok(faster, `no look found the run further on than the start speed goes: ${looks}`);
  });

  test('hand mode turns the crank, and a second click resumes', async () => {
    const {probe} = context;
    await probe.moveTo(500, 100);
    await probe.click();
    await probe.moveTo(500, 110);  // the first move holds the run where it stands
    const held = await probe.waitForHold();
    assert.ok(held >= 0, 'no hold in hand mode');
    for (const [column, row, by, what] of [[500, 130, 1, 'down steps forward'],
                                           [520, 130, 2, 'sideways steps forward'],
                                           [520, 90, 1, 'up steps back']]) {
      await probe.moveTo(column, row);
      assert.equal(await probe.waitForHold(), ahead(held, by), what);
    }
    await probe.click();
    // The run resumes at the short hand-mode pause: far faster than the eye.
    const seen = await watchFrom(probe, ahead(held, 1), performance.now(), 5);
    assert.equal(seen.length, 6, 'the saved run did not resume');
    assert.notEqual(await probe.waitForChange(await probe.frameShown(), 1000), -1);
  });
});

// Touch through pointer events: a tap is a click, and in hand mode a drag
// turns the crank one frame for each move.
describe('touch', () => {
  const context = onStartedPage({touch: true});

  test('a tap enters hand mode, a drag turns the crank, a tap resumes', async () => {
    const {probe} = context;
    await probe.tap(500, 100);
    let held = -1;
    const steps = [];
    await probe.drag([[500, 100], [500, 110], [500, 130], [520, 130], [520, 90]],
                     async ([column, row]) => {
                       const now = await probe.waitForHold();
                       if (held < 0) {
                         held = now;  // the first move holds the run where it stands
                       }
                       steps.push(`${column},${row}: ${now}`);
                     });
    assert.ok(held >= 0, 'no hold in hand mode');
    assert.deepEqual(steps.map((step) => Number(step.split(': ')[1])),
                     [held, ahead(held, 1), ahead(held, 2), ahead(held, 1)],
                     `frames after each move: ${steps.join('; ')}`);
    await probe.tap(500, 100);
    const seen = await watchFrom(probe, ahead(held, 1), performance.now(), 5);
    assert.equal(seen.length, 6, 'the saved run did not resume');
  });
});

describe('the end', () => {
  const context = onStartedPage();

  for (const [what, end] of [
    ['Escape', (probe) => probe.type('Escape')],
    ['a double-click', async (probe) => {
      await probe.moveTo(500, 200);
      await probe.doubleClick();
    }],
  ]) {
    test(`${what} ends the program and the page says so`, async () => {
      const {probe} = context;
      await end(probe);
      assert.ok(await probe.waitForEnd(), 'no end shown, or the loop still draws');
    });
  }
});
