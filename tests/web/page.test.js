// The page around the game: a phone held upright is asked to turn, and a browser that cannot
// run the game gets a readable message instead of a blank page.
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { describe, test } from 'node:test';
import { Browser, phone, Visit, webRoot } from './harness.js';

// The page's visible text, once it holds `pattern` (a RegExp), or the text it shows after the
// timeout (for the failure message).
async function textOnceItShows(tab, pattern, timeoutMs = 60000) {
  await tab.page
    .waitForFunction((source) => new RegExp(source, 'i').test(document.body.innerText), { timeout: timeoutMs }, pattern.source)
    .catch(() => {});
  return tab.shownText();
}

describe('the page', () => {
  test('a phone held upright is asked to turn, and the question goes when it turns back', { timeout: 600000 }, async (t) => {
    const visit = new Visit(['wait 3.5', ['scene', 'scene']]);
    const browser = await Browser.start({ scripts: { 'upright.script': visit.script } });
    t.after(() => browser.close());
    const tab = await browser.open('upright.script');
    await visit.run(tab);
    const turnPrompt = /turn your phone/i;
    assert.doesNotMatch(await tab.shownText(), turnPrompt, 'no prompt while the phone lies landscape');

    await tab.page.setViewport({ ...phone, width: phone.height, height: phone.width, isLandscape: false });
    assert.match(await textOnceItShows(tab, turnPrompt), turnPrompt);
    const shot = await tab.screenshot('turn-your-phone');
    assert.ok(shot.colours > 1, 'the prompt is drawn');

    await tab.page.setViewport(phone);
    await tab.page.waitForFunction((source) => !new RegExp(source, 'i').test(document.body.innerText), { timeout: 60000 }, turnPrompt.source);
  });

  // Each way the game cannot start in this browser, with what its message must name.
  const failures = [
    { name: 'without WebGL 2', options: { chromiumArgs: ['--disable-webgl2'] }, names: /webgl/i },
    {
      name: 'with the game missing from the server',
      options: { refuse: readdirSync(webRoot, { withFileTypes: true }).filter((f) => f.name.endsWith('.wasm')).map((f) => `/${f.name}`) },
      names: /\.wasm|missing|load|download/i,
    },
  ];
  for (const { name, options, names } of failures) {
    test(`${name}, the page says so in words`, { timeout: 300000 }, async (t) => {
      const browser = await Browser.start(options);
      t.after(() => browser.close());
      const tab = await browser.open();
      const shown = await textOnceItShows(tab, names);
      assert.match(shown, names, `the page shows: ${JSON.stringify(shown)}`);
      const shot = await tab.screenshot(`failure-${name.replace(/\W+/g, '-')}`);
      assert.ok(shot.colours > 1, 'the message is drawn');
    });
  }
});
