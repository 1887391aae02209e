// Waits on what the screen shows, with a bound; never a bare sleep.

// Asks `done` (async) again and again until it holds (true) or `timeout` ms
// pass (false). Each look is itself a screenshot or a read of the tree, so
// no pause between looks is needed.
export async function waitUntil(done, timeout) {
  const end = performance.now() + timeout;
  do {
    if (await done()) {
      return true;
    }
  } while (performance.now() < end);
  return false;
}

// Reads `read` until its value has stayed the same for `calm` ms: that
// value, or undefined if it is still changing after `timeout` ms.
export async function waitForSteady(read, calm, timeout) {
  let steady = await read();
  let since = performance.now();
  const calmed = await waitUntil(async () => {
    const now = await read();
    if (now !== steady) {
      steady = now;
      since = performance.now();
    }
    return performance.now() - since >= calm;
  }, timeout);
  return calmed ? steady : undefined;
}
