// Several fingers on the emulated touch screen at once, through the DevTools protocol's touch
// events. Chromium applies each event to the fingers it lists and leaves the others where they
// are (a touchEnd listing one finger lifts only that one), so every event names just the finger
// that changed.
export class Fingers {
  constructor(cdp) {
    this.cdp = cdp;
    this.down = new Map(); // id -> {x, y} in CSS pixels from the viewport's top-left corner
  }

  static async on(page) {
    return new Fingers(await page.context().newCDPSession(page));
  }

  async #send(type, id) {
    const { x, y } = this.down.get(id);
    await this.cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: [{ id, x, y, radiusX: 4, radiusY: 4, force: 1 }],
    });
  }

  async press(id, x, y) {
    this.down.set(id, { x, y });
    await this.#send('touchStart', id);
  }

  async move(id, x, y) {
    this.down.set(id, { x, y });
    await this.#send('touchMove', id);
  }

  async release(id) {
    if (!this.down.has(id)) return;
    await this.#send('touchEnd', id);
    this.down.delete(id);
  }

  // Moves a finger that is down to (x, y) in `steps` equal steps over `ms` milliseconds.
  async drag(id, x, y, ms, steps = 8) {
    const from = this.down.get(id);
    for (let i = 1; i <= steps; ++i) {
      await this.move(id, from.x + ((x - from.x) * i) / steps, from.y + ((y - from.y) * i) / steps);
      await sleep(ms / steps);
    }
  }

  async tap(id, x, y, holdMs = 60) {
    await this.press(id, x, y);
    await sleep(holdMs);
    await this.release(id);
  }

  async releaseAll() {
    for (const id of [...this.down.keys()]) await this.release(id);
  }
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
