// The game in a headless phone browser: a static server on 127.0.0.1 for build/web/, Debian's
// chromium-headless-shell started as a landscape phone (800 x 360 CSS pixels at pixel ratio 3,
// touch, mobile), the script answers read from the console, real touches sent through the
// DevTools protocol, and every screenshot kept and checked for being drawn.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { startServer } from './server.js';

/** The repository root (tests/web/ is two folders below it). */
export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
/** What the web build writes and the harness serves; BRAMBLEGUARD_WEB_ROOT points elsewhere. */
export const webRoot = process.env.BRAMBLEGUARD_WEB_ROOT ?? path.join(repoRoot, 'build', 'web');
/** Where every screenshot of the browser runs is kept (the CI artefacts). */
export const artefactDir = path.join(repoRoot, 'build', 'web-test-artefacts');

/** The phone: a landscape screen of 800 x 360 CSS pixels at pixel ratio 3 (2400 x 1080). */
export const phone = {
  width: 800,
  height: 360,
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
  isLandscape: true,
};

/** The Chromium to drive: CHROMIUM if set, else Debian's headless shell on PATH. */
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium-headless-shell', 'chromium']) {
    const found = spawnSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' });
    if (found.status === 0 && found.stdout.trim()) return found.stdout.trim();
  }
  for (const candidate of ['/usr/lib/chromium/chromium-headless-shell', '/usr/lib/chromium/chromium']) {
    if (spawnSync('test', ['-x', candidate]).status === 0) return candidate;
  }
  throw new Error('no Chromium found: install chromium-headless-shell or set CHROMIUM');
}

/** The answers of a script line: ok lines, error lines and the "| " lines that `log` prints. */
function isScriptLine(text) {
  return text === 'ok' || text.startsWith('ok ') || text.startsWith('error: ') || text.startsWith('| ');
}

/**
 * One tab of the game: its page, the console lines it printed, the script answers among them,
 * and the touches and screenshots a test sends and takes.
 */
export class GameTab {
  constructor(page, session, urlFor) {
    this.page = page;
    this.session = session;
    this.urlFor = urlFor;
    this.consoleLines = [];
    this.answers = [];
    this.printed = [];
    this.pageErrors = [];
    this.waiters = [];
    page.on('console', (message) => this.#onConsole(message.text(), message.type()));
    page.on('pageerror', (error) => this.pageErrors.push(String(error)));
  }

  #onConsole(text, type) {
    for (const line of text.split('\n')) {
      this.consoleLines.push(line);
      // The game's standard output (console.log), less the page's own notes.
      if (type === 'log' && !line.startsWith('brambleguard: ')) this.printed.push(line);
      if (isScriptLine(line)) this.answers.push(line);
    }
    this.waiters = this.waiters.filter((waiter) => !waiter.check());
  }

  /**
   * Resolves once `predicate()` holds, checked after each console line; rejects after
   * `timeoutMs` of real time with `what` and the last lines printed, so a page that stopped
   * answering fails the test instead of hanging it.
   */
  until(predicate, what, timeoutMs = 120000) {
    if (predicate()) return Promise.resolve();
    return new Promise((resolve, reject) => {
      const waiter = {
        check: () => {
          if (!predicate()) return false;
          clearTimeout(waiter.timer);
          resolve();
          return true;
        },
      };
      waiter.timer = setTimeout(() => {
        this.waiters = this.waiters.filter((other) => other !== waiter);
        const tail = this.consoleLines.slice(-15).join('\n  ');
        reject(new Error(`timed out waiting for ${what}; last console lines:\n  ${tail}`));
      }, timeoutMs);
      this.waiters.push(waiter);
    });
  }

  /** The script's answers printed so far, the "| " lines of `log` left out. */
  finalAnswers() {
    return this.answers.filter((line) => !line.startsWith('| '));
  }

  /** The script's answer number `index` (from 0, "| " log lines not counted), once printed. */
  async answer(index, timeoutMs) {
    await this.until(() => this.finalAnswers().length > index, `script answer ${index + 1}`, timeoutMs);
    return this.finalAnswers()[index];
  }

  /** Resolves once a console line matches `pattern` (a RegExp), with that line. */
  async consoleLine(pattern, timeoutMs) {
    await this.until(() => this.consoleLines.some((line) => pattern.test(line)), `a line ${pattern}`, timeoutMs);
    return this.consoleLines.find((line) => pattern.test(line));
  }

  /** Resolves after the page has drawn `count` more animation frames. */
  async frames(count = 1) {
    await this.page.evaluate(
      (n) =>
        new Promise((resolve) => {
          const step = (left) => (left === 0 ? resolve() : requestAnimationFrame(() => step(left - 1)));
          step(n);
        }),
      count,
    );
  }

  async #touch(type, points) {
    await this.session.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: points.map(([x, y], id) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }

  /**
   * Moves fingers from `from` to `to` (arrays of [x, y] in CSS pixels, one per finger) in
   * `steps` moves, a drawn frame between each event, so that the game sees the finger down,
   * moving and up in separate frames as a real hand does.
   */
  async gesture(from, to, steps = 8) {
    await this.#touch('touchStart', from);
    await this.frames(2);
    for (let step = 1; step <= steps; step++) {
      const t = step / steps;
      const points = from.map(([x, y], i) => [x + (to[i][0] - x) * t, y + (to[i][1] - y) * t]);
      await this.#touch('touchMove', points);
      await this.frames(1);
    }
    await this.#touch('touchEnd', []);
    await this.frames(2);
  }

  /** One finger down and up at (x, y), in CSS pixels of the 800 x 360 screen. */
  async tap(x, y) {
    await this.#touch('touchStart', [[x, y]]);
    await this.frames(2);
    await this.#touch('touchEnd', []);
    await this.frames(2);
  }

  /** One finger moved from (x0, y0) to (x1, y1). */
  swipe(x0, y0, x1, y1, steps = 6) {
    return this.gesture([[x0, y0]], [[x1, y1]], steps);
  }

  /** Two fingers spread apart (factor > 1) or closed (factor < 1) around (cx, cy). */
  pinch(cx, cy, startGap, factor, steps = 10) {
    const half = startGap / 2;
    const endHalf = half * factor;
    return this.gesture(
      [[cx - half, cy], [cx + half, cy]],
      [[cx - endHalf, cy], [cx + endHalf, cy]],
      steps,
    );
  }

  /** Two fingers moved together by (dx, dy). */
  pan2(cx, cy, dx, dy, steps = 10) {
    return this.gesture(
      [[cx - 40, cy], [cx + 40, cy]],
      [[cx - 40 + dx, cy + dy], [cx + 40 + dx, cy + dy]],
      steps,
    );
  }

  /**
   * Writes a screenshot of the phone's screen to the artefacts as NAME.png and returns how
   * many distinct colours it has and the share of its most common colour, read back through
   * the browser's own PNG decoder.
   */
  async screenshot(name) {
    mkdirSync(artefactDir, { recursive: true });
    const file = path.join(artefactDir, `${name}.png`);
    const data = await this.page.screenshot({ path: file, type: 'png', captureBeyondViewport: false });
    const stats = await pictureStats(this.page.browser(), Buffer.from(data).toString('base64'));
    writeFileSync(`${file}.json`, JSON.stringify(stats, null, 2));
    return { file, ...stats };
  }

  /**
   * Loads the page again in this tab (as a player reopening the game), driven by the harness
   * script NAME when given; the lines and answers of the visit before are forgotten.
   */
  async reload(scriptName) {
    this.consoleLines = [];
    this.answers = [];
    this.printed = [];
    await this.page.goto(this.urlFor(scriptName), { waitUntil: 'load' });
  }

  /** The text the page shows over or instead of the game (messages, overlays). */
  shownText() {
    return this.page.evaluate(() => document.body.innerText);
  }
}

/** Counts the colours of a PNG (base64) in a blank tab of `browser`. */
async function pictureStats(browser, base64) {
  const scratch = await browser.newPage();
  try {
    return await scratch.evaluate(async (source) => {
      const image = new Image();
      image.src = `data:image/png;base64,${source}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const pixels = new Uint32Array(context.getImageData(0, 0, image.width, image.height).data.buffer);
      const counts = new Map();
      for (const pixel of pixels) counts.set(pixel, (counts.get(pixel) ?? 0) + 1);
      const commonest = Math.max(...counts.values());
      return {
        width: image.width,
        height: image.height,
        colours: counts.size,
        commonestShare: commonest / pixels.length,
      };
    }, base64);
  } finally {
    await scratch.close();
  }
}

/** A picture counts as drawn when it has many colours and no colour covers nearly all of it. */
export function isDrawn(stats) {
  return stats.colours >= 64 && stats.commonestShare < 0.9;
}

/**
 * One browser with one profile folder (its storage shared by every tab, kept across reloads),
 * and a server for the web build, started together and closed together.
 */
export class Browser {
  /**
   * Starts both. `scripts` (NAME -> text) are served under /harness/ for `open`; `chromiumArgs`
   * are added to the browser's command line; `refuse` lists paths (under /) the server answers
   * 404, as a file missing from the web build would be.
   */
  static async start({ scripts = {}, chromiumArgs = [], refuse = [] } = {}) {
    const scriptDir = mkdtempSync(path.join(tmpdir(), 'bramble-web-scripts-'));
    for (const [name, text] of Object.entries(scripts)) writeFileSync(path.join(scriptDir, name), text);
    const server = await startServer(
      {
        '/': webRoot,
        '/tests/': path.join(repoRoot, 'tests'),
        '/harness/': scriptDir,
      },
      { refuse },
    );
    const profileDir = mkdtempSync(path.join(tmpdir(), 'bramble-web-profile-'));
    const args = [
      '--headless',
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      `--user-data-dir=${profileDir}`,
      '--autoplay-policy=user-gesture-required',
      ...chromiumArgs,
    ];
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    const browser = await puppeteer.launch({
      executablePath: chromiumPath(),
      headless: true,
      args,
      ignoreDefaultArgs: ['--disable-gpu'],
      defaultViewport: phone,
      userDataDir: profileDir,
    });
    return new Browser(browser, server, [scriptDir, profileDir]);
  }

  constructor(browser, server, tempDirs) {
    this.browser = browser;
    this.server = server;
    this.tempDirs = tempDirs;
  }

  /**
   * The address of the page, with a script given in the address when `script` is set and
   * `query` (more of the game's options, as "headless&seed=7") after it.
   */
  url(script, query = '') {
    const params = [script ? `script=${encodeURIComponent(script)}` : '', query].filter(Boolean).join('&');
    return `http://127.0.0.1:${this.server.port}/${params ? '?' + params : ''}`;
  }

  /**
   * A new phone tab at the game's page, driven by the harness script NAME when given;
   * `onNewDocument` (a function) runs in the page before any of its own scripts; `query`
   * adds options to the address (see `url`); `scriptUrl` names a script elsewhere on the
   * server in place of a harness script (tests/e2e/NAME.script).
   */
  async open(scriptName, { onNewDocument, query, scriptUrl } = {}) {
    const page = await this.browser.newPage();
    await page.setViewport(phone);
    if (onNewDocument) await page.evaluateOnNewDocument(onNewDocument);
    const session = await page.createCDPSession();
    await session.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 10 });
    const tab = new GameTab(page, session, (name) => this.url(name ? `harness/${name}` : scriptUrl, query));
    await page.goto(tab.urlFor(scriptName), { waitUntil: 'load' });
    return tab;
  }

  async close() {
    await this.browser.close();
    await this.server.close();
    for (const dir of this.tempDirs) rmSync(dir, { recursive: true, force: true });
  }
}

/**
 * A scripted visit: script lines sent to the game as its --script, interleaved with actions
 * (async functions of the tab) that run once the answer of the line before them is printed.
 * A line is a string, or [NAME, line] to keep its answer under NAME; an action is a function,
 * or { act, pause } to give it another number of frames of pause.
 *
 * The page runs one script line at each browser frame (a `wait` runs all its game frames in
 * that one), so the game's clock does not wait for the harness. Each action is therefore
 * followed in the script by `pause` lines of `frames 1`, one game frame at each browser
 * frame, during which the action's touches land in separate game frames as a hand's do; an
 * action that outlasts them fails the visit rather than touching the game at a later line.
 */
export class Visit {
  constructor(steps, { pause = 90 } = {}) {
    this.steps = steps;
    this.pause = pause;
  }

  /** The script the game is given. */
  // The action of a step and its frames of pause, or null for a line.
  #action(step) {
    if (typeof step === 'function') return { act: step, pause: this.pause };
    return step.act ? step : null;
  }

  get script() {
    const lines = [];
    for (const step of this.steps) {
      const action = this.#action(step);
      if (action) lines.push(...Array(action.pause).fill('frames 1'));
      else lines.push(Array.isArray(step) ? step[1] : step);
    }
    return lines.join('\n') + '\n';
  }

  /**
   * Runs the visit in `tab` and resolves to the named answers (NAME -> answer line).
   * `timeoutMs` bounds the wait for each answer in real time.
   */
  async run(tab, timeoutMs) {
    const named = {};
    let count = 0;
    for (const step of this.steps) {
      const action = this.#action(step);
      if (action) {
        await action.act(tab, named);
        const printed = tab.finalAnswers().length;
        assert.ok(printed < count + action.pause, `an action outlasted its ${action.pause} frames of pause (${action.act})`);
        count += action.pause;
        continue;
      }
      const command = (Array.isArray(step) ? step[1] : step).replace(/#.*/, '').trim();
      if (!command) continue;
      const answer = await tab.answer(count++, timeoutMs);
      assert.ok(!answer.startsWith('error'), `"${command}" answered ${answer}`);
      if (Array.isArray(step)) named[step[0]] = answer;
    }
    return named;
  }
}

/** A visit's action: one tap on a place ({x, y} in CSS pixels). */
export const tapOn = (place) => (tab) => tab.tap(place.x, place.y);

/** A visit's action: a screenshot kept as NAME.png, which must be drawn. */
export const shoot = (name) => async (tab) => {
  const shot = await tab.screenshot(name);
  assert.ok(isDrawn(shot), `the ${name} screen looks blank: ${JSON.stringify(shot)}`);
};
