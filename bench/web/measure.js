// The web build's figures, printed one a line as "name: value unit":
//  - the headless battle's speed (simulated seconds per wall-clock second) natively and as
//    WebAssembly in Node, with their ratio;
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
import { Browser, repoRoot, Visit, webRoot } from '../../tests/web/harness.js';
import { battle, deckChoice, menu } from '../../tests/web/places.js';

const print = (name, value, unit = '') => console.log(`${name}: ${value}${unit ? ' ' + unit : ''}`);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];

// Game seconds a script runs: its waits, and its frames at 60 a second.
function scriptSeconds(file) {
  let seconds = 0;
  for (const line of readFileSync(file, 'utf8').split('\n')) {
    const [command, value] = line.replace(/#.*/, '').trim().split(/\s+/);
    if (command === 'wait') seconds += Number(value);
    if (command === 'frames') seconds += Number(value) / 60;
  }
  return seconds;
}

// Runs the headless battle script with `command` (an array) and returns its simulated seconds
// per wall-clock second, the best of `runs`.
function battleSpeed(command, runs = 3) {
  const script = path.join(repoRoot, 'tests', 'e2e', 'battle.script');
  let best = 0;
  for (let run = 0; run < runs; run++) {
    const dataDir = mkdtempSync(path.join(tmpdir(), 'bramble-measure-'));
    const start = process.hrtime.bigint();
    const result = spawnSync(command[0], [...command.slice(1), '--headless', '--data-dir', dataDir, '--script', script], {
      encoding: 'utf8',
      maxBuffer: 64 << 20,
    });
    const seconds = Number(process.hrtime.bigint() - start) / 1e9;
    rmSync(dataDir, { recursive: true, force: true });
    if (result.status !== 0) throw new Error(`${command.join(' ')} failed (${result.status}): ${result.stderr.slice(-400)}`);
    best = Math.max(best, scriptSeconds(script) / seconds);
  }
  return best;
}

async function measureBattleSpeed() {
  const native = path.join(repoRoot, 'build', 'release', 'brambleguard');
  if (!existsSync(native)) throw new Error('build/release/brambleguard is missing (scripts/build release)');
  const nativeSpeed = battleSpeed([native]);
  print('battle_native_sim_seconds_per_second', nativeSpeed.toFixed(0));
  const nodeBuild = process.env.BRAMBLEGUARD_NODE_BUILD ?? path.join(repoRoot, 'build', 'web-node', 'brambleguard.js');
  if (!existsSync(nodeBuild)) {
    print('battle_wasm_node', `not measured (no ${path.relative(repoRoot, nodeBuild)})`);
    return;
  }
  const wasmSpeed = battleSpeed([process.execPath, nodeBuild]);
  print('battle_wasm_node_sim_seconds_per_second', wasmSpeed.toFixed(0));
  print('battle_wasm_to_native_ratio', (wasmSpeed / nativeSpeed).toFixed(2), '(goal >= 0.5)');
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

// Milliseconds from navigation start to the answer of the script's first `frames 1`, which
// prints once the menu scene's first frame has run and been drawn.
async function firstFrameMs(tab) {
  await tab.answer(0, 600000);
  return tab.page.evaluate(() => window.__firstAnswerAt);
}

async function measureFirstFrame() {
  const cold = [];
  const warm = [];
  for (let run = 0; run < 3; run++) {
    const browser = await Browser.start({ scripts: { 'first.script': 'frames 1\nwait 3\n' } });
    try {
      // Stamps the moment of the first script answer, in the page's own clock (from navigation).
      const stamp = () => {
        const log = console.log;
        console.log = (...args) => {
          if (window.__firstAnswerAt === undefined && String(args[0]).startsWith('ok')) window.__firstAnswerAt = performance.now();
          log(...args);
        };
      };
      const openStamped = () => browser.open('first.script', { onNewDocument: stamp });
      const first = await openStamped();
      cold.push(await firstFrameMs(first));
      await first.answer(1, 600000);
      await first.page.close(); // the second tab would be refused while the first plays
      const second = await openStamped();
      warm.push(await firstFrameMs(second));
    } finally {
      await browser.close();
    }
  }
  print('first_menu_frame_first_visit', median(cold).toFixed(0), `ms (median of ${cold.length}; goal <= 3000)`);
  print('first_menu_frame_next_visit', median(warm).toFixed(0), `ms (median of ${warm.length})`);
}

// A battle in the browser with the player tapping the next card every half second (the dial
// pays what it can): the time of each main-loop callback (the game's frame on the main thread)
// and the interval between frames, over the 30 seconds after the first minute.
async function measureBattleFrames() {
  const lines = ['wait 3.5', 'wait 1', 'wait 1', 'wait 3'];
  for (let i = 0; i < 180; i++) lines.push('wait 0.5');
  lines.push('wait 0.1');
  const browser = await Browser.start({ scripts: { 'frames.script': lines.join('\n') + '\n' } });
  try {
    // Times each main-loop callback (the game's frame on the main thread) once measuring.
    const timeFrames = () => {
      const raf = window.requestAnimationFrame.bind(window);
      window.__frames = [];
      window.__measuring = false;
      window.requestAnimationFrame = (callback) =>
        raf((now) => {
          const start = performance.now();
          callback(now);
          if (!window.__measuring) return;
          // Callbacks of one frame share its time stamp: their times add up to the frame's work.
          const last = window.__frames[window.__frames.length - 1];
          if (last && last[0] === now) last[1] += performance.now() - start;
          else window.__frames.push([now, performance.now() - start]);
        });
    };
    const tab = await browser.open('frames.script', { onNewDocument: timeFrames });
    const page = tab.page;
    const tapAt = (place) => tab.tap(place.x, place.y);
    await tab.answer(0, 600000);
    await tapAt(menu.battle);
    await tab.answer(1, 600000);
    await tapAt(deckChoice.deck2);
    await tab.answer(2, 600000);
    await tapAt(deckChoice.fight);
    await tab.answer(3, 600000);
    for (let i = 0; i < 180; i++) {
      await tapAt(battle.cards[i % 5]);
      if (i === 120) await page.evaluate(() => (window.__measuring = true));
      await tab.answer(4 + i, 600000);
    }
    const frames = await page.evaluate(() => window.__frames);
    const work = frames.map(([, ms]) => ms);
    const intervals = frames.slice(1).map(([at], i) => at - frames[i][0]);
    print('battle_frames_measured', frames.length);
    print('battle_frame_work_median', median(work).toFixed(1), 'ms');
    print('battle_frame_work_p95', percentile(work, 0.95).toFixed(1), 'ms');
    print('battle_frame_interval_median', median(intervals).toFixed(1), 'ms');
    print('battle_frame_interval_p95', percentile(intervals, 0.95).toFixed(1), 'ms');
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
