// Debian's Chromium, headless, started by puppeteer-core: no browser of its
// own is downloaded. Each start gets a fresh profile, which goes with it.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const ChromiumPath = process.env.ZAV_CHROMIUM ?? '/usr/bin/chromium';

// The flags keep the browser to the page: no GPU (none here), no network of
// its own, no first-run or background work that would take a processor.
const Flags = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// A window the 1004 x 373 area fits in beside the caption.
const WindowSize = '1280,720';

// Starts Chromium with the user's languages `language` (a code such as
// "de"; English when none), on a screen of `scale` device pixels a CSS
// pixel. The scale is the browser's own, not an emulated one: a screenshot
// of part of the page under emulation sets the page's devicePixelRatio to
// 1 (Chromium 156). Its close() removes the profile too.
export async function launchChromium({language = 'en', scale = 1} = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zav-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: ChromiumPath,
    headless: true,
    defaultViewport: null,
    // Headless Chromium gives the page navigator.languages from
    // --accept-lang; --lang is its own interface's language.
    args: [...Flags, `--user-data-dir=${profile}`, `--lang=${language}`,
           `--accept-lang=${language}`, `--window-size=${WindowSize}`,
           `--force-device-scale-factor=${scale}`],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, {recursive: true, force: true});
  };
  return browser;
}
