// A second tab of the game, in the same browser, is refused while the first one plays.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Browser, Visit } from './harness.js';

const refusal = 'the game is already open in another tab';

test('a second tab is refused and does not play', { timeout: 600000 }, async (t) => {
  const first = new Visit(['wait 3.5', ['scene', 'scene'], 'wait 2', ['later', 'scene']]);
  const second = new Visit([['scene', 'scene']]);
  const browser = await Browser.start({ scripts: { 'first.script': first.script, 'second.script': second.script } });
  t.after(() => browser.close());
  const tab = await browser.open('first.script');
  const playing = first.run(tab);
  await tab.answer(1, 300000);

  const other = await browser.open('second.script');
  await other.page.waitForFunction((text) => document.body.innerText.toLowerCase().includes(text), { timeout: 120000 }, refusal);
  const played = await playing; // two more seconds of the first tab's game
  assert.deepEqual(played, { scene: 'ok Main Menu', later: 'ok Main Menu' }, 'the first tab plays on');
  assert.deepEqual(other.answers, [], 'the second tab runs no script');
  const shot = await other.screenshot('second-tab');
  assert.ok(shot.colours > 1, 'the refusal is drawn');
});
