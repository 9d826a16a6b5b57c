// The web build's figures, printed one a line as "name: value unit":
//  - the headless battle's speed (simulated seconds per wall-clock second) natively and as
//    WebAssembly in Node and in the headless browser (the page's ?headless run), with ratios;
//  - the bytes a first visit downloads, as served and as gzip and brotli would send them;
//  - the time from navigation to the first frame of the menu in the headless browser, on a
//    first visit and on a visit with the service worker's cache;
//  - the frame time of a battle in the browser with the player deploying as fast as the dial pays.
// Usage: node bench/web/measure.js [--only NAME[,NAME...]] (names: battle-speed, download,
// first-frame, battle-frames).
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { Browser, repoRoot, webRoot } from '../../tests/web/harness.js';
import { battle, deckChoice, menu } from '../../tests/web/places.js';

const print = (name, value, unit = '') => console.log(`${name}: ${value}${unit ? ' ' + unit : ''}`);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];

// The headless battle: into a battle from the menu, two fighters and a spell from the player,
// then the long wait that plays the battle out. Its speed is the long wait's game seconds per
// wall-clock second.
const battleLead = [
  'wait 3.5',
  'press BattleButton',
  'press Deck2Button',
  'press FightButton',
  'wait 1.5',
  'press Card1',
  'wait 6',
  'press Card3',
  'wait 20',
  'press LightningStrike',
  'tap 600 300',
];
const battleWait = 440;

// Wall-clock seconds of a headless run of `lines` (given on standard input) by `command`, the
// best of three; each run keeps its data in a fresh folder.
function runSeconds(command, lines) {
  const dir = mkdtempSync(path.join(tmpdir(), 'bramble-measure-'));
  try {
    let best = Infinity;
    for (let run = 0; run < 3; run++) {
      const dataDir = path.join(dir, `data${run}`);
      const start = process.hrtime.bigint();
      const result = spawnSync(command[0], [...command.slice(1), '--headless', '--data-dir', dataDir, '--script', '-'], {
        input: lines.join('\n') + '\n',
        encoding: 'utf8',
        maxBuffer: 64 << 20,
      });
      best = Math.min(best, Number(process.hrtime.bigint() - start) / 1e9);
      if (result.status !== 0) throw new Error(`${command.join(' ')} failed (${result.status}): ${result.stderr.slice(-400)}`);
    }
    return best;
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// Game seconds per wall-clock second of the long wait run by `command`: a run with it less a
// run without it, so that the start-up and the way into the battle do not count.
function battleSpeed(command) {
  const wait = runSeconds(command, [...battleLead, `wait ${battleWait}`]) - runSeconds(command, battleLead);
  return battleWait / wait;
}

// Wall-clock milliseconds of the long wait in the page run headless (?headless), from the
// page's own clock at the answers around it; the best of three tabs.
async function pageWaitMs() {
  const lines = [...battleLead, `wait ${battleWait}`];
  const browser = await Browser.start({ scripts: { 'speed.script': lines.join('\n') + '\n' } });
  const stamp = () => {
    const log = console.log;
    window.__answerTimes = [];
    console.log = (...args) => {
      if (/^(ok|error)/.test(String(args[0]))) window.__answerTimes.push(performance.now());
      log(...args);
    };
  };
  try {
    let best = Infinity;
    for (let run = 0; run < 3; run++) {
      const tab = await browser.open('speed.script', { onNewDocument: stamp, query: 'headless' });
      const last = lines.length - 1;
      const answer = await tab.answer(last, 600000);
      if (answer !== 'ok') throw new Error(`the page's battle answered ${answer}`);
      const times = await tab.page.evaluate(() => window.__answerTimes);
      best = Math.min(best, times[last] - times[last - 1]);
      await tab.page.close();
    }
    return best;
  } finally {
    await browser.close();
  }
}

async function measureBattleSpeed() {
  const native = path.join(repoRoot, 'build', 'release', 'brambleguard');
  if (!existsSync(native)) throw new Error('build/release/brambleguard is missing (scripts/build release)');
  const nativeSpeed = battleSpeed([native]);
  print('battle_native_sim_seconds_per_second', nativeSpeed.toFixed(0));
  const nodeBuild = path.join(webRoot, 'brambleguard-node.js');
  if (existsSync(nodeBuild)) {
    const nodeSpeed = battleSpeed([process.execPath, nodeBuild]);
    print('battle_wasm_node_sim_seconds_per_second', nodeSpeed.toFixed(0));
    print('battle_wasm_node_to_native_ratio', (nodeSpeed / nativeSpeed).toFixed(2), '(goal >= 0.5)');
  } else {
    print('battle_wasm_node', `not measured (no ${path.relative(repoRoot, nodeBuild)})`);
  }
  const pageSpeed = battleWait / ((await pageWaitMs()) / 1000);
  print('battle_wasm_browser_sim_seconds_per_second', pageSpeed.toFixed(0));
  print('battle_wasm_browser_to_native_ratio', (pageSpeed / nativeSpeed).toFixed(2), '(goal >= 0.5)');
}

// Every response of a first visit (the page, the game, its data, what the service worker
// caches), with the bytes as served and as compressed by gzip -9 and brotli.
async function measureDownload() {
  const browser = await Browser.start({ scripts: { 'first.script': 'frames 1\nwait 5\n' } });
  try {
    const tab = await browser.open('first.script');
    await tab.answer(1, 600000);
    let raw = 0;
    let gzip = 0;
    let brotli = 0;
    const seen = new Set();
    for (const { path: urlPath } of browser.server.requests) {
      if (seen.has(urlPath) || urlPath.startsWith('/harness/')) continue;
      seen.add(urlPath);
      const file = path.join(webRoot, urlPath === '/' ? 'index.html' : decodeURIComponent(urlPath.slice(1)));
      if (!existsSync(file)) continue;
      const bytes = readFileSync(file);
      raw += bytes.length;
      gzip += gzipSync(bytes, { level: 9 }).length;
      brotli += brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
    }
    const mb = (n) => (n / 1e6).toFixed(2);
    print('download_files', seen.size);
    print('download_raw', mb(raw), 'MB');
    print('download_gzip', mb(gzip), 'MB (goal <= 12)');
    print('download_brotli', mb(brotli), 'MB');
  } finally {
    await browser.close();
  }
}

// Milliseconds from navigation start to the game's first frame of the menu, as the page stamps
// it (window.brambleguardFirstFrame, in the page's clock that starts at navigation).
async function firstFrameMs(tab) {
  await tab.consoleLine(/^brambleguard: first frame drawn/, 600000);
  return tab.page.evaluate(() => window.brambleguardFirstFrame);
}

async function measureFirstFrame() {
  const cold = [];
  const warm = [];
  for (let run = 0; run < 3; run++) {
    const browser = await Browser.start();
    try {
      const first = await browser.open();
      cold.push(await firstFrameMs(first));
      await first.page.close(); // a second tab is refused while the first plays
      const second = await browser.open();
      warm.push(await firstFrameMs(second));
    } finally {
      await browser.close();
    }
  }
  print('first_menu_frame_first_visit', median(cold).toFixed(0), `ms (median of ${cold.length}; goal <= 3000)`);
  print('first_menu_frame_next_visit', median(warm).toFixed(0), `ms (median of ${warm.length})`);
}

// A battle played in the browser on the wall clock, as a player plays it, with a card tapped
// every half second (the dial pays what it can): the time of each browser frame's work on the
// main thread (the game's frame) and the interval between frames, over the last 20 seconds of
// a minute and a half of battle.
async function measureBattleFrames() {
  const browser = await Browser.start();
  try {
    // Times each animation-frame callback once measuring; callbacks of one frame share its
    // time stamp, so their times add up to the frame's work.
    const timeFrames = () => {
      const raf = window.requestAnimationFrame.bind(window);
      window.__frames = [];
      window.__measuring = false;
      window.requestAnimationFrame = (callback) =>
        raf((now) => {
          const start = performance.now();
          callback(now);
          if (!window.__measuring) return;
          const last = window.__frames[window.__frames.length - 1];
          if (last && last[0] === now) last[1] += performance.now() - start;
          else window.__frames.push([now, performance.now() - start]);
        });
    };
    // No unasked advert covers the battle (the interstitial would from 45 seconds on).
    const tab = await browser.open(undefined, { onNewDocument: timeFrames, query: 'no-adverts' });
    const page = tab.page;
    const tapAt = (place) => tab.tap(place.x, place.y);
    const realSeconds = (s) => page.evaluate((ms) => new Promise((done) => setTimeout(done, ms)), s * 1000);
    await tab.consoleLine(/^brambleguard: first frame drawn/, 600000);
    await realSeconds(4);
    await tapAt(menu.battle);
    await realSeconds(1);
    await tapAt(deckChoice.deck2);
    await realSeconds(1);
    await tapAt(deckChoice.fight);
    await realSeconds(3);
    const start = Date.now();
    for (let i = 0; Date.now() - start < 90000; i++) {
      if (Date.now() - start > 70000) await page.evaluate(() => (window.__measuring = true));
      await tapAt(battle.cards[i % 5]);
      await realSeconds(0.5);
    }
    const frames = await page.evaluate(() => window.__frames);
    const work = frames.map(([, ms]) => ms);
    const intervals = frames.slice(1).map(([at], i) => at - frames[i][0]);
    print('battle_frames_measured', frames.length);
    print('battle_frame_work_median', median(work).toFixed(1), 'ms');
    print('battle_frame_work_p95', percentile(work, 0.95).toFixed(1), 'ms');
    print('battle_frame_interval_median', median(intervals).toFixed(1), 'ms');
    print('battle_frame_interval_p95', percentile(intervals, 0.95).toFixed(1), 'ms');
    await tab.screenshot('measure-battle');
  } finally {
    await browser.close();
  }
}

const measures = {
  'battle-speed': measureBattleSpeed,
  download: measureDownload,
  'first-frame': measureFirstFrame,
  'battle-frames': measureBattleFrames,
};
const onlyAt = process.argv.indexOf('--only');
const names = onlyAt >= 0 ? process.argv[onlyAt + 1].split(',') : Object.keys(measures);
let failed = false;
for (const name of names) {
  if (!measures[name]) throw new Error(`unknown measure ${name}; known: ${Object.keys(measures).join(', ')}`);
  try {
    await measures[name]();
  } catch (error) {
    failed = true;
    print(name, `failed: ${error.message}`);
  }
}
process.exit(failed ? 1 : 0);
