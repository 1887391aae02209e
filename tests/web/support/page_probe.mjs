// The page in one tab, driven with real input through the browser (keys,
// pointer, touch) and read back from its pixels and its accessibility tree.
// Nothing here calls into the page's script: what it reads of the page is
// where its elements lie and whether they show.

import {screenshot} from './screenshot.mjs';
import {waitForSteady, waitUntil} from './waiting.mjs';

export class PageProbe {
  constructor(page, url, frames) {
    this.page = page;
    this.url = url;
    this.frames = frames;
  }

  // Opens the page and waits until its picture area shows and, unless told
  // otherwise, until the loop runs: a frame after the first shows pixel for
  // pixel. Input before that is undone by the start values the loop sets.
  async start({waitForFrame = true} = {}) {
    this.client = await this.page.createCDPSession();
    await this.page.goto(this.url, {waitUntil: 'load'});
    this.area = await this.#box('#area');
    this.picture = await this.#box('canvas#picture');
    if (waitForFrame && !(await waitUntil(async () => (await this.frameShown()) > 0, 10000))) {
      throw new Error('no frame after the first on the canvas');
    }
  }

  async close() {
    await this.page.close();
  }

  // Which frame (0..17) the canvas's pixels equal exactly; -1 for none.
  async frameShown() {
    return this.frames.indexOf(await this.pictureShot());
  }

  // What the canvas shows now, as PNG in base64.
  async pictureShot() {
    return screenshot(this.client, this.picture);
  }

  // Waits for a frame different from `frame` and returns it (-1 on timeout).
  async waitForChange(frame, timeout = 5000) {
    let now = -1;
    await waitUntil(async () => {
      now = await this.frameShown();
      return now >= 0 && now !== frame;
    }, timeout);
    return now !== frame ? now : -1;
  }

  // Waits until the same frame has stayed for `calm` ms; returns it (-1 for
  // none or on timeout).
  async waitForHold(calm = 400, timeout = 5000) {
    return (await waitForSteady(() => this.frameShown(), calm, timeout)) ?? -1;
  }

  // A key by the character it types ("/", "+", " ") or its name ("Escape").
  async type(key) {
    await this.page.keyboard.press(key);
  }

  // Keys pressed one after the other, each once the page has taken the one
  // before, and then released: the browser answers a press when the page's
  // handler has run.
  async pressInTurn(keys) {
    for (const key of keys) {
      await this.page.keyboard.down(key);
    }
    for (const key of [...keys].reverse()) {
      await this.page.keyboard.up(key);
    }
  }

  // The pointer to a pixel of the picture area, counted from the outer
  // corner of its edge, as the desktop counts its client area.
  async moveTo(column, row) {
    await this.page.mouse.move(this.area.x + column, this.area.y + row);
  }

  async click() {
    await this.page.mouse.down();
    await this.page.mouse.up();
  }

  async doubleClick() {
    await this.page.mouse.down({clickCount: 1});
    await this.page.mouse.up({clickCount: 1});
    await this.page.mouse.down({clickCount: 2});
    await this.page.mouse.up({clickCount: 2});
  }

  // A finger on the area's pixel, lifted at once.
  async tap(column, row) {
    await this.page.touchscreen.tap(this.area.x + column, this.area.y + row);
  }

  // A finger put down on the first of `points` ([column, row]), drawn
  // through the others and lifted; `atEach` runs after each move.
  async drag(points, atEach = async () => {}) {
    const [first, ...rest] = points;
    const touch = await this.page.touchscreen.touchStart(this.area.x + first[0],
                                                         this.area.y + first[1]);
    for (const [column, row] of rest) {
      await touch.move(this.area.x + column, this.area.y + row);
      await atEach([column, row]);
    }
    await touch.end();
  }

  // Waits until the page says that the program has ended and the canvas
  // has stayed without a frame for `calm` ms: the loop draws no more.
  async waitForEnd(calm = 400, timeout = 10000) {
    const said = await waitUntil(() => this.#shows('#ended'), timeout);
    const blank = await waitForSteady(async () => {
      const shot = await this.pictureShot();
      return this.frames.includes(shot) ? 'a frame' : shot;
    }, calm, timeout);
    return said && blank !== undefined && blank !== 'a frame';
  }

  // Whether the element `selector` is laid out and visible.
  async #shows(selector) {
    const element = await this.page.$(selector);
    return element !== null && (await element.isVisible());
  }

  async #box(selector) {
    const element = await this.page.waitForSelector(selector, {timeout: 10000});
    const box = await element.boundingBox();
    if (box === null) {
      throw new Error(`${selector} is not laid out`);
    }
    return box;
  }
}
