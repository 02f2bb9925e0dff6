// Where on the page a finger reaches a named control ("consent-accept", "play", "attack",
// "joystick", ...), in CSS pixels from the viewport's top-left corner, as the page's own
// `duelhall.controls()` reports it: only controls active in the scene and reachable by a touch.

// The page's controls: { name: { x, y, width, height, tapX, tapY } }.
export const listControls = (page) => page.evaluate(() => window.duelhall.controls());

// { x, y, rect: {x, y, width, height} } for the control, or throws naming what is missing.
export async function findControl(page, name) {
  const controls = await listControls(page);
  const r = controls?.[name];
  if (!r) throw new Error(`the page's duelhall.controls() does not list "${name}" (it lists: ${Object.keys(controls ?? {}).join(', ') || 'nothing'})`);
  const inside = r.tapX >= r.x && r.tapX <= r.x + r.width && r.tapY >= r.y && r.tapY <= r.y + r.height;
  if (!inside) throw new Error(`"${name}"'s tap point (${r.tapX}, ${r.tapY}) lies outside its rectangle ${JSON.stringify(r)}`);
  return { x: r.tapX, y: r.tapY, rect: { x: r.x, y: r.y, width: r.width, height: r.height } };
}
