// The web page measured in headless Chromium, in one run:
//   - the first picture: from navigation to the first picture on the
//     canvas, against bare.html, which only fetches, decodes and draws it
//     (the browser's floor), in interleaved starts;
//   - the bytes the page fetches at device scale 1 and 2;
//   - the pause at the start count, and the loop's passes a second with no
//     pause (the pointer at the picture's top-left), both counted by V8's
//     coverage of the page's script.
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
    const scaled = await WebSession.start({folder: served, scale});
    try {
      const page = await scaled.browser.newPage();
      await page.goto(`${scaled.server.origin}/`);
      await page.waitForNetworkIdle({idleTime: 500, timeout: 30000});
      const sent = scaled.server.sent;
      const bytes = sent.reduce((sum, file) => sum + file.bytes, 0);
      const pictures = sent.filter((file) => file.path.startsWith('pictures/'));
      console.log(`transfer at scale ${scale}: ${bytes} bytes (${(bytes / 2 ** 20).toFixed(2)} MiB)` +
                  ` in ${sent.length} files, ${pictures.length} of them pictures of` +
                  ` ${[...new Set(pictures.map((file) => file.path.split('/')[1]))].join(', ')}` +
                  (scale === 1 ? ' (goal: at most 1.5 MB)' : ''));
    } finally {
      await scaled.stop();
    }
  }
}

// Passes the loop makes in `span` ms: the calls of the page's script that
// shows a frame, which each pass makes once, counted by V8's precise
// coverage (each take returns the calls since the last and starts the
// count again). The counting slows the script a little, so that the
// figure is a floor.
async function passRate(client, span) {
  const shows = (result) => result.result.flatMap((script) => script.functions)
      .filter((fn) => fn.functionName.includes('show_picture'))
      .reduce((sum, fn) => sum + fn.ranges[0].count, 0);
  await client.send('Profiler.takePreciseCoverage');
  const from = performance.now();
  await new Promise((resolve) => setTimeout(resolve, span));
  const taken = await client.send('Profiler.takePreciseCoverage');
  return {passes: shows(taken), time: performance.now() - from};
}

async function speed() {
  const probe = await session.open();
  try {
    await probe.start();
    const client = await probe.page.createCDPSession();
    await client.send('Profiler.enable');
    await client.send('Profiler.startPreciseCoverage', {callCount: true, detailed: false});
    // The start count first: no pointer has moved yet. The span's ends fall
    // anywhere in a pass, so the count may be a pass short at either end.
    const start = await passRate(client, 10000);
    console.log(`pause at the start count: ${(start.time / start.passes).toFixed(1)} ms a pass` +
                ` (${start.passes} passes in ${start.time.toFixed(0)} ms, +-2 passes;` +
                ` goal 100 ms +-5 %)`);
    await probe.moveTo(2, 2);
    await passRate(client, 500);  // the move is read within a pass; then the new speed
    const fast = await passRate(client, 4000);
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
