// A runner match steered by swipes: a swipe to the right moves the runner a lane right (the
// camera glides after it), two to the left take it to the left-hand lane.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Browser, shoot, tapOn, Visit } from './harness.js';
import { menu, middle } from './places.js';

// A point far down the middle of the road: it stands in the middle of the screen while the
// runner is in the middle lane, and to the other side of the lane the runner is in.
const lookDownTheRoad = 'screenpos 0 0 100000';
const screenX = (answer) => Number(answer.slice(3).split(' ')[0]);
const swipe = (dx) => (tab) => tab.swipe(middle.x - dx / 2, middle.y - 60, middle.x + dx / 2, middle.y - 60);

test('a runner match is steered by swipes', { timeout: 900000 }, async (t) => {
  const visit = new Visit([
    'wait 3.5',
    tapOn(menu.runner),
    'wait 11', // the white fade that names the runner
    ['scene', 'scene'],
    ['middle', lookDownTheRoad],
    swipe(200),
    'wait 2',
    ['right', lookDownTheRoad],
    shoot('runner'),
    swipe(-200),
    'wait 1',
    swipe(-200),
    'wait 2',
    ['left', lookDownTheRoad],
  ]);
  const browser = await Browser.start({ scripts: { 'runner.script': visit.script } });
  t.after(() => browser.close());
  const tab = await browser.open('runner.script');
  const a = await visit.run(tab, 600000);
  assert.equal(a.scene, 'ok Runner');
  const width = 2400;
  const [middleX, rightX, leftX] = [a.middle, a.right, a.left].map(screenX);
  assert.ok(Math.abs(middleX - width / 2) < 1, `the runner starts in the middle lane: ${middleX}`);
  assert.ok(rightX < middleX - width * 0.005, `a swipe right takes the right-hand lane: ${middleX} -> ${rightX}`);
  assert.ok(leftX > middleX + width * 0.005, `two swipes left take the left-hand lane: ${rightX} -> ${leftX}`);
  assert.deepEqual(tab.pageErrors, []);
});
