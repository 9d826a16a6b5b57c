// The page loads on a landscape phone and shows the menu, drawn over the whole screen at the
// phone's pixel ratio.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Browser, isDrawn, Visit } from './harness.js';

test('the page loads and shows the menu, drawn at the phone pixel ratio', async (t) => {
  const visit = new Visit(['wait 3.5', ['scene', 'scene'], ['menu', 'active CanvasMenu'], ['splash', 'active CanvasSplash']]);
  const browser = await Browser.start({ scripts: { 'menu.script': visit.script } });
  t.after(() => browser.close());
  const tab = await browser.open('menu.script');

  const answers = await visit.run(tab);
  assert.deepEqual(answers, { scene: 'ok Main Menu', menu: 'ok true', splash: 'ok false' });

  // The canvas covers the screen and draws one pixel per device pixel (2400 x 1080).
  const canvas = await tab.page.evaluate(() => {
    const c = document.querySelector('canvas');
    const box = c.getBoundingClientRect();
    return { width: c.width, height: c.height, cssWidth: box.width, cssHeight: box.height };
  });
  assert.deepEqual(canvas, { width: 2400, height: 1080, cssWidth: 800, cssHeight: 360 });

  const shot = await tab.screenshot('menu');
  assert.ok(isDrawn(shot), `the menu looks blank: ${JSON.stringify(shot)}`);
  assert.deepEqual(tab.pageErrors, []);
});
