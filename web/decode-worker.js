// Decodes the game's images off the page's main thread, with the browser's own decoders:
// a file's bytes in, its pixels out as the game's textures take them (8-bit RGBA, rows top
// first, not premultiplied, no colour conversion). files.js sends
//   { id, bytes (ArrayBuffer), type ('image/png' | 'image/jpeg') }
// or, for the first screen's images, { id, url, size, type }: the file is then fetched here, so
// that its decoding starts however busy the page is. It gets back
//   { id, width, height, pixels (ArrayBuffer) } or { id, error }, with fetchFailed set when the
// file could not be fetched (the page then sends its bytes once they are in hand).
'use strict';

async function withImageDecoder(bytes, type) {
  const decoder = new ImageDecoder({ data: bytes, type, premultiplyAlpha: 'none', colorSpaceConversion: 'none' });
  try {
    const { image } = await decoder.decode();
    try {
      const width = image.displayWidth;
      const height = image.displayHeight;
      const pixels = new Uint8Array(width * height * 4);
      await image.copyTo(pixels, { format: 'RGBA', layout: [{ offset: 0, stride: width * 4 }] });
      return { width, height, pixels };
    } finally {
      image.close();
    }
  } finally {
    decoder.close();
  }
}

// A bitmap drawn on a canvas of the worker's own: JPEG files, and PNG files where there is
// no ImageDecoder. (A 2D canvas keeps its pixels premultiplied, so partly transparent ones
// may come back a shade off.)
async function withBitmap(bytes, type) {
  const bitmap = await createImageBitmap(new Blob([bytes], { type }), {
    premultiplyAlpha: 'none', colorSpaceConversion: 'none',
  });
  try {
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    return { width: bitmap.width, height: bitmap.height, pixels: new Uint8Array(data.buffer) };
  } finally {
    bitmap.close();
  }
}

async function fetched(url, size) {
  const response = await fetch(url);
  if (!response.ok) throw new Error('HTTP ' + response.status);
  const bytes = await response.arrayBuffer();
  if (size !== undefined && bytes.byteLength !== size) throw new Error('got ' + bytes.byteLength + ' bytes of ' + size);
  return bytes;
}

self.onmessage = async (event) => {
  const { id, type, url, size } = event.data;
  let bytes = event.data.bytes;
  if (url) {
    try {
      bytes = await fetched(url, size);
    } catch (error) {
      self.postMessage({ id, error: String((error && error.message) || error), fetchFailed: true });
      return;
    }
  }
  try {
    let decoded = null;
    // PNG files through ImageDecoder, which keeps partly transparent pixels exact; JPEG files
    // (opaque) as bitmaps, whose colours come from the JPEG decoder's own conversion.
    if (type === 'image/png' && typeof ImageDecoder !== 'undefined') {
      try {
        decoded = await withImageDecoder(bytes, type);
      } catch (_) {
        decoded = null;  // tried the other way below
      }
    }
    if (!decoded) decoded = await withBitmap(bytes, type);
    self.postMessage({ id, width: decoded.width, height: decoded.height, pixels: decoded.pixels.buffer },
      [decoded.pixels.buffer]);
  } catch (error) {
    self.postMessage({ id, error: String((error && error.message) || error) });
  }
};
