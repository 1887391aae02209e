// A run as the screen shows it: which frames came, and how long each may
// have taken to come, so that a slow look is not mistaken for a jump.

import assert from 'node:assert/strict';

import {waitUntil} from './waiting.mjs';

export const FrameCount = 18;

// The shortest a frame lasts at the start speed on any machine: the start
// count's pause is 100 ms, and a busy machine only makes it longer.
const ShortestFrame = 66;

// The frame `steps` frames on from `frame`, either way round the cycle.
export function ahead(frame, steps) {
  return (((frame + steps) % FrameCount) + FrameCount) % FrameCount;
}

// A look is a screenshot, encoded and sent by the browser: on a busy
// machine it can take most of a second, and a run of six frames as many
// looks.
const WatchBound = 10000;

// How many frames a run at the start speed can move on in `span` ms, at most.
export function mostFramesIn(span) {
  return 1 + Math.floor(span / ShortestFrame);
}

// The frames that come after `from`, which the last look before `since`
// found, until `count` have come or ten seconds pass: [{frame, within}],
// `within` the time from the start of the last look that still found the
// frame before to the end of the look that found it.
export async function watchFrom(probe, from, since, count) {
  const seen = [{frame: from, within: 0}];
  let lastLook = since;
  await waitUntil(async () => {
    const look = performance.now();
    const now = await probe.frameShown();
    if (now >= 0 && now !== seen.at(-1).frame) {
      seen.push({frame: now, within: performance.now() - lastLook});
    }
    lastLook = look;
    return seen.length > count;
  }, WatchBound);
  return seen;
}

// Between each two frames seen the run moved `by` frames (back if
// negative), `first` the first time; where looks were slow, it may have
// moved on as far as it can have come meanwhile.
export function expectSteps(seen, first, by) {
  for (let i = 1; i < seen.length; ++i) {
    const step = i === 1 ? first : by;
    const direction = Math.sign(step);
    const moved = ahead(direction * seen[i].frame, -direction * seen[i - 1].frame);
    const what = `step ${i} from ${seen[i - 1].frame} to ${seen[i].frame} ` +
        `within ${Math.round(seen[i].within)} ms`;
    assert.ok(moved >= Math.abs(step), `${what}: moved ${moved}, expected ${step}`);
    assert.ok(moved <= Math.abs(step) + mostFramesIn(seen[i].within) - 1,
              `${what}: moved ${moved}, more than ${step} and what the run can have come`);
  }
}

// How many frames the run moved on from the first frame seen to the last.
export function framesOn(seen) {
  let on = 0;
  for (let i = 1; i < seen.length; ++i) {
    on += ahead(seen[i].frame, -seen[i - 1].frame);
  }
  return on;
}
