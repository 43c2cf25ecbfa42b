// The bench's floor page: what every step of a lesson costs the browser before any lesson code, in a
// page of its own on the same server. The same chart canvas (1025 x 713 CSS pixels at the page's
// ratio, opaque, desynchronized) and a thumb like a bar's: a key, or a pointer move, moves the thumb
// by a transform and, in the next animation frame, changes one pixel of the canvas.
export async function openFloorPage(browser, server) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1025, height: 713 });
  await page.goto(server.url('index.html'), { waitUntil: 'load' });
  await page.evaluate(() => {
    document.body.innerHTML = '';
    const canvas = document.createElement('canvas');
    canvas.width = Math.round(1025 * devicePixelRatio);
    canvas.height = Math.round(713 * devicePixelRatio);
    canvas.style.cssText = 'position:absolute;left:0;top:0;width:1025px;height:713px';
    const context = canvas.getContext('2d', { alpha: false, desynchronized: true });
    const bar = document.createElement('div');
    bar.id = 'floorBar';
    bar.tabIndex = 0;
    bar.style.cssText = 'position:absolute;left:56px;top:226px;width:121px;height:17px;background:#e5e5e5;touch-action:none';
    const thumb = document.createElement('div');
    thumb.style.cssText = 'position:absolute;left:14px;top:1px;width:28px;height:16px;background:#f8f8f8';
    bar.append(thumb);
    document.body.append(canvas, bar);
    const pixel = new ImageData(1, 1);
    let moves = 0;
    const step = () => {
      ++moves;
      thumb.style.transform = `translateX(${moves % 60}px)`;
      requestAnimationFrame(() => {
        pixel.data.set([moves % 256, 0, 0, 255]);
        context.putImageData(pixel, 0, 0);
      });
    };
    bar.addEventListener('keydown', step);
    bar.addEventListener('pointermove', (event) => {
      if (event.buttons) step();
    });
    // The lesson page's waits, which the floor has nothing to wait for.
    window.lessonSettled = () => Promise.resolve();
    window.lessonCounts = () => Promise.resolve({ handlerRuns: 0, frames: 0, skipped: 0, moveToFrame: [] });
  });
  return page;
}
