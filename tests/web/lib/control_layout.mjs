// Where on the page a finger reaches a named control ("consent-accept", "play", "attack",
// "joystick", ...), in CSS pixels from the viewport's top-left corner.
//
// The page's own `duelhall.controls()` is asked first, when it has one; otherwise the layout comes
// from duelhall-control-rects, a headless run of the same scenes at the canvas' pixel size, and
// is mapped onto the canvas' place on the page.
import { execFileSync } from 'node:child_process';

export class ControlLayout {
  constructor(page, rectsTool) {
    this.page = page;
    this.rectsTool = rectsTool;
    this.native = new Map(); // "WxH@dpi" -> controls
  }

  // { x, y, rect: {x, y, width, height}, from } for the control, or throws naming what is missing.
  async find(name) {
    const view = await this.page.evaluate((wanted) => {
      const canvas = document.querySelector('#canvas') ?? document.querySelector('canvas');
      const box = canvas?.getBoundingClientRect();
      let own = null;
      if (typeof window.duelhall?.controls === 'function') {
        const listed = window.duelhall.controls();
        own = Array.isArray(listed) ? listed.find((c) => c.name === wanted) ?? null : listed?.[wanted] ?? null;
      }
      return {
        hasOwn: typeof window.duelhall?.controls === 'function',
        own: own && { x: own.x, y: own.y, width: own.width, height: own.height, tapX: own.tapX, tapY: own.tapY },
        canvas: canvas && { width: canvas.width, height: canvas.height, left: box.left, top: box.top, cssWidth: box.width, cssHeight: box.height },
        coarsePointer: window.matchMedia('(pointer: coarse)').matches,
      };
    }, name);
    if (view.hasOwn) {
      if (!view.own) throw new Error(`the page's duelhall.controls() does not list "${name}"`);
      const r = view.own;
      return { x: r.tapX ?? r.x + r.width / 2, y: r.tapY ?? r.y + r.height / 2, rect: r, from: 'page' };
    }
    if (!view.canvas || !view.canvas.width) throw new Error('the page has no sized canvas');
    if (!this.rectsTool)
      throw new Error('the page has no duelhall.controls() and no --rects-tool was given to compute the layout');
    const c = view.canvas;
    const scale = c.cssWidth / c.width;
    // The density the browser host gives the game: 160 dpi per CSS pixel on touch screens, else 96.
    const controls = this.#nativeLayout(c.width, c.height, (view.coarsePointer ? 160 : 96) / scale);
    const r = controls[name];
    if (!r) throw new Error(`duelhall-control-rects knows no control "${name}"`);
    return {
      x: c.left + r.tapX * scale,
      y: c.top + r.tapY * scale,
      rect: { x: c.left + r.x * scale, y: c.top + r.y * scale, width: r.width * scale, height: r.height * scale },
      from: 'duelhall-control-rects',
    };
  }

  #nativeLayout(width, height, dpi) {
    const key = `${width}x${height}@${dpi}`;
    if (!this.native.has(key)) {
      const out = execFileSync(this.rectsTool, ['--size', `${width}x${height}`, '--dpi', String(dpi)], {
        encoding: 'utf8',
        stdio: ['ignore', 'pipe', 'inherit'],
      });
      this.native.set(key, JSON.parse(out).controls);
    }
    return this.native.get(key);
  }
}
