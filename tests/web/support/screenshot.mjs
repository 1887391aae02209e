// The pixels in `clip` (CSS pixels of the page) at the device's density, as
// PNG in base64: equal strings are equal pixels.
export async function screenshot(client, clip) {
  const {data} = await client.send('Page.captureScreenshot', {
    format: 'png',
    clip: {...clip, scale: 1},
    optimizeForSpeed: true,
    captureBeyondViewport: false,
  });
  return data;
}
