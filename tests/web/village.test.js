// The village's camera follows two fingers: moved together they pan the ground with them, closed
// they zoom out, spread they zoom in.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Browser, shoot, tapOn, Visit } from './harness.js';
import { menu, middle } from './places.js';

// Two ground points whose places on the screen show how the camera moved.
const looks = (name) => [
  [`${name}Near`, 'screenpos 10 0 10'],
  [`${name}Far`, 'screenpos 30 0 30'],
];
const point = (answer) => answer.slice(3).split(' ').map(Number);
const gap = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1]);

test('the village is panned and pinched with two fingers', { timeout: 900000 }, async (t) => {
  const visit = new Visit([
    'wait 3.5',
    tapOn(menu.village),
    'wait 1',
    ['scene', 'scene'],
    'wait 3',
    ...looks('start'),
    shoot('village'),
    (tab) => tab.pan2(middle.x - 40, middle.y - 30, 80, 30),
    'wait 2',
    ...looks('panned'),
    shoot('village-panned'),
    (tab) => tab.pinch(middle.x, middle.y, 240, 1 / 6),
    'wait 2',
    ...looks('closed'),
    shoot('village-zoomed-out'),
    (tab) => tab.pinch(middle.x, middle.y, 40, 6),
    'wait 2',
    ...looks('spread'),
    shoot('village-zoomed-in'),
  ]);
  const browser = await Browser.start({ scripts: { 'village.script': visit.script } });
  t.after(() => browser.close());
  const tab = await browser.open('village.script');
  const a = await visit.run(tab, 600000);
  assert.equal(a.scene, 'ok mainScene v3_0 landScape');

  // Fingers moved right and down (80 and 30 CSS pixels, 240 and 90 on the screen): the ground
  // goes with them, all but the few pixels a pan takes to start (the view may glide on after).
  const [start, panned] = [point(a.startNear), point(a.pannedNear)];
  assert.ok(panned[0] - start[0] >= 120 && panned[1] - start[1] >= 45, `pan ${start} -> ${panned}`);
  assert.ok(Math.abs(gap(point(a.startNear), point(a.startFar)) - gap(point(a.pannedNear), point(a.pannedFar))) < 2,
    'a pan keeps the zoom');

  const spans = ['panned', 'closed', 'spread'].map((name) => gap(point(a[`${name}Near`]), point(a[`${name}Far`])));
  assert.ok(spans[1] < spans[0] * 0.9, `closing the fingers zooms out: ${spans}`);
  assert.ok(spans[2] > spans[1] * 1.1, `spreading them zooms in: ${spans}`);
  assert.deepEqual(tab.pageErrors, []);
});
