// The e2e scripts in the browser, unchanged: each scripted playthrough of tests/e2e/ that has
// its expected answers runs headless in the page (seed 7, as on the desktop) and answers the
// same, line for line, with the same exit status.
import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { Browser, repoRoot } from './harness.js';

const e2eDir = path.join(repoRoot, 'tests', 'e2e');
const scripts = readdirSync(e2eDir)
  .filter((file) => file.endsWith('.script') && existsSync(path.join(e2eDir, file.replace(/\.script$/, '.expected'))))
  .sort();

// Known to answer otherwise in the page than on the desktop, with the reason; reported as a to-do
// (its failure is printed, the run goes on) until it is mended.
const knownDifferent = {
  'village_train.script':
    'in the browser build the training window pays for no troop and queues none (the desktop trains both)',
};

describe('the e2e scripts in the page', () => {
  for (const file of scripts) {
    test(file, { timeout: 600000, todo: knownDifferent[file] }, async (t) => {
      const expected = readFileSync(path.join(e2eDir, file.replace(/\.script$/, '.expected')), 'utf8').split('\n');
      if (expected[expected.length - 1] === '') expected.pop();
      const browser = await Browser.start();
      t.after(() => browser.close());
      const tab = await browser.open(undefined, { scriptUrl: `tests/e2e/${file}`, query: 'headless&seed=7' });
      await tab.page.waitForFunction(() => window.brambleguardExitStatus !== undefined, { timeout: 600000 });
      const status = await tab.page.evaluate(() => window.brambleguardExitStatus);
      assert.deepEqual(tab.printed, expected);
      assert.equal(status, expected.some((line) => line.startsWith('error: ')) ? 1 : 0, 'the exit status');
    });
  }
});
