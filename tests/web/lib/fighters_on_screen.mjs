// Where the fighters stand on a battle screenshot, found the way a person finds them: the
// player's character is the blue body, the first level's enemies (Grunts) the red ones. The top
// bar's red health bar is left out.
const kTopBarShare = 0.12;

const isBlue = (r, g, b) => b > 90 && b > 1.4 * r && b > 1.25 * g;
const isRed = (r, g, b) => r > 90 && r > 2 * g && r > 2 * b;

// { player, enemy } centres in image pixels (null when not seen), with the player's width.
export function findFighters(png) {
  const { width, height, channels, pixels } = png;
  const sums = { player: [0, 0, 0, width, 0], enemy: [0, 0, 0] }; // x, y, count (player: minX, maxX)
  const step = 2;
  for (let y = Math.floor(height * kTopBarShare); y < height; y += step)
    for (let x = 0; x < width; x += step) {
      const i = (y * width + x) * channels;
      const r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
      if (isBlue(r, g, b)) {
        const s = sums.player;
        s[0] += x, s[1] += y, s[2]++, s[3] = Math.min(s[3], x), s[4] = Math.max(s[4], x);
      } else if (isRed(r, g, b)) {
        const s = sums.enemy;
        s[0] += x, s[1] += y, s[2]++;
      }
    }
  const centre = (s) => (s[2] >= 20 ? { x: s[0] / s[2], y: s[1] / s[2] } : null);
  const player = centre(sums.player);
  return {
    player: player && { ...player, width: sums.player[4] - sums.player[3] },
    enemy: centre(sums.enemy),
  };
}
