// The picture set the page shows for the device's density, pixel for pixel,
// and the only one it fetches.

import assert from 'node:assert/strict';
import {test} from 'node:test';

import {WebSession} from './support/web_session.mjs';

for (const [scale, shown, unused] of [[1, '1x', '2x'], [2, '2x', '1x']]) {
  test(`at device scale ${scale} the ${shown} set shows pixel for pixel`, async () => {
    const session = await WebSession.start({scale});
    try {
      const probe = await session.open();
      // start() waits for a frame of the set drawn at this scale.
      await probe.start();
      const fetched = session.server.sent.map((sent) => sent.path);
      assert.ok(fetched.some((path) => path.startsWith(`pictures/${shown}/`)),
                `no picture of the ${shown} set fetched: ${fetched}`);
      assert.deepEqual(fetched.filter((path) => path.startsWith(`pictures/${unused}/`)), [],
                       `the ${unused} set fetched`);
    } finally {
      await session.stop();
    }
  });
}
