// Download sizes of the site's big files as a server would send them gzip-compressed (level 9).
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

export function gzipSizes(site, names) {
  const sizes = {};
  let total = 0;
  for (const name of names) {
    const raw = readFileSync(join(site, name));
    const gz = gzipSync(raw, { level: 9 }).length;
    sizes[name] = { bytes: raw.length, gzip: gz };
    total += gz;
  }
  return { files: sizes, gzipTotal: total };
}
