// What a test file runs its cases on: the built page served from inside the
// test process, one headless Chromium, and the eighteen frames as that
// browser shows them, to tell from the page's pixels which frame is on
// screen.

import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {launchChromium} from './browser.mjs';
import {PageProbe} from './page_probe.mjs';
import {screenshot} from './screenshot.mjs';
import {FrameCount} from './watched_run.mjs';
import {StaticServer} from './static_server.mjs';

const Root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..', '..');

// The product page and its variant that meets a broken picture while the
// frames load; a build elsewhere is named by ZAV_WEB_PAGE and
// ZAV_WEB_PAGE_FAULTS.
export const PageFolder = process.env.ZAV_WEB_PAGE ?? path.join(Root, 'build-web', 'page');
export const FaultsFolder =
    process.env.ZAV_WEB_PAGE_FAULTS ?? path.join(Root, 'build-web', 'page-faults');

// The picture of frame `frame` (0..17) in the set of density `density`.
export function pictureFile(folder, density, frame) {
  return path.join(folder, 'pictures', `${density}x`, `${String(frame + 1).padStart(2, '0')}.jpg`);
}

// The CSS size of the picture, which every density fills.
export const PictureSize = {width: 1000, height: 370};

export class WebSession {
  // On a screen of `scale` (1 or 2) device pixels a CSS pixel.
  static async start({folder = PageFolder, language = 'en', scale = 1} = {}) {
    if (scale !== 1 && scale !== 2) {
      throw new RangeError(`no picture set is drawn at ${scale} device pixels a CSS pixel`);
    }
    if (!fs.existsSync(path.join(folder, 'index.html'))) {
      throw new Error(`no page in ${folder}: build it with the web preset first`);
    }
    const session = new WebSession();
    session.folder = folder;
    session.server = await new StaticServer(folder).start();
    session.scale = scale;
    session.browser = await launchChromium({language, scale});
    return session;
  }

  async stop() {
    await this.browser?.close();
    await this.server?.stop();
  }

  // A new tab on the page, with a touch screen when `touch`; not yet
  // started. Without `frames` it cannot tell frames apart, and needs no
  // time to draw them.
  async open({touch = false, frames = true} = {}) {
    const drawn = frames ? await this.frames() : [];
    const page = await this.browser.newPage();
    if (touch) {
      const client = await page.createCDPSession();
      await client.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 1});
    }
    return new PageProbe(page, `${this.server.origin}/`, drawn);
  }

  // The eighteen frames of the set for the screen's scale (1x or 2x), each
  // as a screenshot of a canvas that shows the decoded picture pixel for
  // pixel, in a blank tab of the same browser: the same decoder and the
  // same compositor as the page's, so that a frame the page shows pixel for
  // pixel gives the very same screenshot.
  async frames() {
    this.drawn ??= this.#drawFrames(this.scale);
    return this.drawn;
  }

  async #drawFrames(scale) {
    const density = scale;
    const page = await this.browser.newPage();
    try {
      await page.setContent(
          '<body style="margin:0"><canvas style="display:block;width:' +
          `${PictureSize.width}px;height:${PictureSize.height}px"></canvas></body>`);
      const client = await page.createCDPSession();
      const shots = [];
      for (let frame = 0; frame < FrameCount; ++frame) {
        const jpeg = fs.readFileSync(pictureFile(this.folder, density, frame)).toString('base64');
        await page.evaluate(async (data) => {
          const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
          const picture = await createImageBitmap(new Blob([bytes], {type: 'image/jpeg'}));
          const canvas = document.querySelector('canvas');
          canvas.width = picture.width;
          canvas.height = picture.height;
          canvas.getContext('2d').drawImage(picture, 0, 0);
        }, jpeg);
        shots.push(await screenshot(client, {x: 0, y: 0, ...PictureSize}));
      }
      const width = Buffer.from(shots[0], 'base64').readUInt32BE(16);  // PNG's IHDR
      if (width !== PictureSize.width * scale) {
        throw new Error(`a screenshot of the picture is ${width} pixels wide at scale ${scale}`);
      }
      if (new Set(shots).size !== FrameCount) {
        throw new Error(`the ${density}x pictures do not give ${FrameCount} different frames`);
      }
      return shots;
    } finally {
      await page.close();
    }
  }
}
