// Where the tests find the site, the golden probe scripts and the desktop's chart pictures.
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const repository = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
export const site = resolve(process.env.LAB_WEB_SITE ?? join(repository, 'build-web/site'));
export const probeScripts = join(repository, 'tests/programs/scripts');
export const chartReference = resolve(
  process.env.CHART_REFERENCE ?? join(repository, 'build/tools/chart_reference/chart_reference'));
// Pictures a failing test leaves for a person to look at; never committed.
export const artifacts = resolve(process.env.LAB_WEB_ARTIFACTS ?? join(repository, 'build-web-tests/artifacts'));

export function requireBuilt() {
  if (!existsSync(join(site, 'index.html'))) throw new Error(`no site in ${site}: run ./lab web build first`);
}

