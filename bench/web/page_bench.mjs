// The web page measured in headless Chromium, in one run:
//   - the first picture: from navigation to the first picture on the
//     canvas, against bare.html, which only fetches, decodes and draws it
//     (the browser's floor), in interleaved starts;
//   - the bytes the page fetches at device scale 1 and 2;
//   - the pause at the start count, from the frames on screen, and the
//     loop's passes a second with no pause (the pointer at the picture's
//     top-left), from the page's count of passes.
//
//   node bench/web/page_bench.mjs [--rounds N] [PAGE_FOLDER]
//
// PAGE_FOLDER is build-web/page unless given. Figures go to standard
// output; docs/performance.md keeps what was learnt from them.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {parseArgs} from 'node:util';

import {ahead} from '../../tests/web/support/watched_run.mjs';
import {PageFolder, pictureFile, WebSession} from '../../tests/web/support/web_session.mjs';

const Here = path.dirname(fileURLToPath(import.meta.url));
const {values, positionals} = parseArgs({
  options: {rounds: {type: 'string', default: '9'}},
  allowPositionals: true,
});
const rounds = Number(values.rounds);
const pageFolder = path.resolve(positionals[0] ?? PageFolder);

// The page and the bare page served side by side from one folder.
const served = fs.mkdtempSync(path.join(os.tmpdir(), 'zav-web-bench-'));
fs.cpSync(pageFolder, served, {recursive: true});
fs.copyFileSync(path.join(Here, 'bare.html'), path.join(served, 'bare.html'));

// One row of the first picture across the canvas, as this browser decodes
// it: the row a start watches for.
const WatchedRow = 185;
async function firstPictureRow() {
  const page = await session.browser.newPage();
  try {
    const jpeg = fs.readFileSync(pictureFile(served, 1, 0)).toString('base64');
    return await page.evaluate(async (data, row) => {
      const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
      const picture = await createImageBitmap(new Blob([bytes], {type: 'image/jpeg'}));
      const canvas = new OffscreenCanvas(picture.width, picture.height);
      const drawing = canvas.getContext('2d');
      drawing.drawImage(picture, 0, 0);
      return Array.from(drawing.getImageData(0, row, picture.width, 1).data);
    }, jpeg, WatchedRow);
  } finally {
    await page.close();
  }
}

// Installed before the page's own script: at each frame the browser
// paints, it copies the watched row of canvas#picture (without making a
// drawing context of its own on it, which would change the page's) and
// notes the frame's time, from navigation, once the row is the first
// picture's.
function watchForFirstPicture(expected, row) {
  const look = async (time) => {
    const canvas = document.getElementById('picture');
    if (canvas && canvas.width === expected.length / 4) {
      try {
        const strip = await createImageBitmap(canvas, 0, row, canvas.width, 1);
        const copy = new OffscreenCanvas(strip.width, 1).getContext('2d');
        copy.drawImage(strip, 0, 0);
        const pixels = copy.getImageData(0, 0, strip.width, 1).data;
        if (pixels.every((value, i) => value === expected[i])) {
          globalThis.zavBenchFirstPicture = time;
          return;
        }
      } catch {
        // Not drawn yet.
      }
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

async function startTime(file, expected) {
  const page = await session.browser.newPage();
  try {
    await page.setViewport({width: 1280, height: 720, deviceScaleFactor: 1});
    await page.evaluateOnNewDocument(watchForFirstPicture, expected, WatchedRow);
    await page.goto(`${session.server.origin}/${file}`);
    const shown = await page.waitForFunction(() => globalThis.zavBenchFirstPicture,
                                             {timeout: 30000, polling: 20});
    return await shown.jsonValue();
  } finally {
    await page.close();
  }
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

async function firstPicture() {
  const expected = await firstPictureRow();
  const times = {page: [], bare: []};
  const files = {page: 'index.html', bare: 'bare.html'};
  for (let round = 0; round < rounds; ++round) {
    const order = round % 2 ? ['bare', 'page'] : ['page', 'bare'];
    for (const kind of order) {
      times[kind].push(await startTime(files[kind], expected));
    }
  }
  const page = median(times.page);
  const bare = median(times.bare);
  console.log(`first picture, median of ${rounds} interleaved starts each:`);
  console.log(`  page ${page.toFixed(1)} ms  [${times.page.map((t) => t.toFixed(0)).join(' ')}]`);
  console.log(`  bare ${bare.toFixed(1)} ms  [${times.bare.map((t) => t.toFixed(0)).join(' ')}]`);
  console.log(`  ratio ${(page / bare).toFixed(2)}x (goal: at most 1.5x)`);
}

// Everything the page fetches by the time all eighteen pictures of its set
// have come and the network has been quiet for half a second.
async function transferSize() {
  for (const scale of [1, 2]) {
    const first = session.server.sent.length;
    const page = await session.browser.newPage();
    try {
      await page.setViewport({width: 1280, height: 720, deviceScaleFactor: scale});
      await page.goto(`${session.server.origin}/`);
      await page.waitForNetworkIdle({idleTime: 500, timeout: 30000});
      const sent = session.server.sent.slice(first);
      const bytes = sent.reduce((sum, file) => sum + file.bytes, 0);
      const pictures = sent.filter((file) => file.path.startsWith('pictures/'));
      console.log(`transfer at scale ${scale}: ${bytes} bytes (${(bytes / 2 ** 20).toFixed(2)} MiB)` +
                  ` in ${sent.length} files, ${pictures.length} of them pictures of` +
                  ` ${[...new Set(pictures.map((file) => file.path.split('/')[1]))].join(', ')}` +
                  (scale === 1 ? ' (goal: at most 1.5 MB)' : ''));
    } finally {
      await page.close();
    }
  }
}

// The page's own count of passes (globalThis.zavPasses), read at a pass
// boundary: each read runs in the pump pass at the end of a pause.
async function passesAt(page) {
  return page.evaluate(() => ({passes: globalThis.zavPasses, time: performance.now()}));
}

async function passRate(page, span) {
  const from = await passesAt(page);
  await new Promise((resolve) => setTimeout(resolve, span));
  const to = await passesAt(page);
  return {passes: to.passes - from.passes, time: to.time - from.time};
}

// The pause at the start count, from the frames on screen: looks follow
// one another, each well within nine frames of the one before, so that the
// frames between two looks are their difference round the cycle. A
// screenshot waits for the browser's paint, which comes when the loop
// yields at the end of a pause, so that each look ends a steady time after
// a frame came.
async function pauseFromScreen(probe, span) {
  const looks = [];
  const end = performance.now() + span;
  while (performance.now() < end) {
    const frame = await probe.frameShown();
    looks.push({frame, time: performance.now()});
  }
  let frames = 0;
  let longest = 0;
  for (let i = 1; i < looks.length; ++i) {
    if (looks[i].frame < 0 || looks[i - 1].frame < 0) {
      throw new Error('a look found no frame');
    }
    frames += ahead(looks[i].frame, -looks[i - 1].frame);
    longest = Math.max(longest, looks[i].time - looks[i - 1].time);
  }
  return {frames, time: looks.at(-1).time - looks[0].time, longest};
}

async function speed() {
  const probe = await session.open();
  try {
    await probe.start();
    // The start count first: no pointer has moved yet.
    const start = await pauseFromScreen(probe, 8000);
    console.log(`pause at the start count: ${(start.time / start.frames).toFixed(1)} ms a pass` +
                ` (${start.frames} frames on screen in ${start.time.toFixed(0)} ms, looks at` +
                ` most ${start.longest.toFixed(0)} ms apart; goal 100 ms +-5 %)`);
    if (start.longest > 800) {
      console.log('  (looks too far apart to count the frames between them surely)');
    }
    if (typeof (await passesAt(probe.page)).passes !== 'number') {
      console.log('passes a second: not measured, the page keeps no count of passes' +
                  ' (globalThis.zavPasses)');
      return;
    }
    await probe.moveTo(2, 2);
    await passRate(probe.page, 500);  // the move is read within a pass; then the new speed
    const fast = await passRate(probe.page, 4000);
    console.log(`no pause (pointer at the picture's top-left): ` +
                `${((fast.passes * 1000) / fast.time).toFixed(0)} passes a second` +
                ` (${fast.passes} in ${fast.time.toFixed(0)} ms; goal at least 1,000)`);
  } finally {
    await probe.close();
  }
}

const session = await WebSession.start({folder: served});
try {
  await firstPicture();
  await transferSize();
  await speed();
} finally {
  await session.stop();
  fs.rmSync(served, {recursive: true, force: true});
}
