// A run-time error, met while the frames load in the page built to meet a
// broken picture: the modal dialog says its number and description, and
// once it is closed the program has ended.

import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {waitUntil} from './support/waiting.mjs';
import {FaultsFolder, WebSession} from './support/web_session.mjs';

let session;
before(async () => {
  session = await WebSession.start({folder: FaultsFolder});
});
after(async () => {
  await session?.stop();
});

test('a broken picture shows the run-time error in a modal dialog, then the end', async () => {
  const probe = await session.open({frames: false});
  await probe.start({waitForFrame: false});
  const {page} = probe;
  const dialog = await page.waitForSelector('dialog#error', {visible: true, timeout: 10000});
  assert.ok(await dialog.evaluate((element) => element.matches(':modal')), 'not modal');
  const text = await dialog.evaluate((element) => element.innerText);
  assert.match(text, /Run-time error '\d+':\s+\S/);

  const tree = await page.accessibility.snapshot({root: dialog, interestingOnly: false});
  assert.equal(tree?.role, 'dialog', 'no dialog in the accessibility tree');
  assert.equal(tree.modal, true, 'the tree does not call the dialog modal');

  const ok = await dialog.waitForSelector('button');
  await ok.click();  // the real pointer, through the browser
  assert.ok(await waitUntil(async () => !(await dialog.isVisible()), 5000), 'the dialog stays');
  assert.ok(await probe.waitForEnd(), 'no end shown');
  await probe.close();
});
