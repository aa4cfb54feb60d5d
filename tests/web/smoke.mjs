#!/usr/bin/env node
// Smoke test of the web build in headless Chromium (software WebGL):
//   node tests/web/smoke.mjs WEB_BUILD_DIR [--shots DIR]
//     serves WEB_BUILD_DIR on 127.0.0.1, opens the page, waits for the menu, checks the picture
//     is not blank and the scene on screen is the menu, makes a profile by tapping the menu's
//     buttons (a face, a name, Continue), puts cash and progress in the saved state, closes the
//     page and opens it again, and checks that the menu comes back on its main screen with the
//     saved values, also with the network off (from the service worker's copy).
//   node tests/web/smoke.mjs WEB_BUILD_DIR --scene NAME [--frames N] [--shots DIR]
//     opens one scene, taps its front button (a day's objective card), lets it run for N frames
//     (default 300) and prints the frame times.
// --viewport WxH sets the browser window (default 915x412, a phone held sideways; 1280x720 gives
// pictures at the canvas's own size). Exit code 0 when it passes, 1 when not, 77 when it cannot run here (no web build, no Chromium,
// no browser driver), with one line saying why. The browser comes from TIPTOE_CHROMIUM or PATH;
// the driver is playwright-core, installed by scripts/web-deps into WEB_BUILD_DIR/deps/smoke.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { createRequire } from 'node:module';

const SKIP = 77;
const W = 1280, H = 720;

function usage() {
  console.error('usage: smoke.mjs WEB_BUILD_DIR [--shots DIR] [--scene NAME] [--frames N] [--viewport WxH]');
  process.exit(2);
}

const argv = process.argv.slice(2);
if (argv.length < 1 || argv[0].startsWith('--')) usage();
const root = path.resolve(argv[0]);
// The default window is a phone's, held sideways: the canvas is scaled down to fit it.
const opts = { shots: '', scene: '', frames: 300, width: 915, height: 412 };
for (let i = 1; i < argv.length; i += 2) {
  const [k, v] = [argv[i], argv[i + 1]];
  if (v === undefined) usage();
  if (k === '--shots') opts.shots = path.resolve(v);
  else if (k === '--scene') opts.scene = v;
  else if (k === '--frames' && /^[0-9]+$/.test(v)) opts.frames = Math.max(1, +v);
  else if (k === '--viewport' && /^[0-9]{3,4}x[0-9]{3,4}$/.test(v)) [opts.width, opts.height] = v.split('x').map(Number);
  else usage();
}

function skip(why) {
  console.log(`web smoke test skipped: ${why}`);
  process.exit(SKIP);
}

for (const f of ['index.html', 'tiptoe.js', 'tiptoe.wasm', 'tiptoe.data'])
  if (!fs.existsSync(path.join(root, f))) skip(`${path.join(root, f)} is missing (build the web version with: make web)`);

function findChromium() {
  if (process.env.TIPTOE_CHROMIUM) return process.env.TIPTOE_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter))
    for (const name of ['chromium', 'chromium-browser'])
      if (dir && fs.existsSync(path.join(dir, name))) return path.join(dir, name);
  return '';
}
const chromiumPath = findChromium();
if (!chromiumPath) skip('no chromium on PATH and TIPTOE_CHROMIUM is unset (scripts/install-deps web installs it)');

let chromium;
try {
  const require = createRequire(path.join(root, 'deps', 'smoke', 'package.json'));
  ({ chromium } = require('playwright-core'));
} catch {
  skip(`playwright-core is not installed in ${path.join(root, 'deps', 'smoke')} (make web installs it)`);
}

// ---- a static file server on loopback ---------------------------------------------------------
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
                '.svg': 'image/svg+xml', '.json': 'application/json' };
function serve() {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    let rel = decodeURIComponent(url.pathname);
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.resolve(root, '.' + rel);
    if (req.method !== 'GET' || !file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    const body = fs.readFileSync(file);
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                         'Content-Length': body.length, 'Cache-Control': 'no-cache' });
    res.end(body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// ---- checks on a page -------------------------------------------------------------------------
const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

async function waitForFrames(page, n, seconds) {
  await page.waitForFunction((k) => window.Module && Module.tiptoeFrames >= k, n, { timeout: seconds * 1000 });
}

const call = (page, name, ret, types, args) =>
  page.evaluate(([n, r, t, a]) => Module.ccall(n, r, t, a), [name, ret, types, args]);

// How the picture is made up: distinct colours (to 4 bits a channel) and the share of the most
// common one. A blank or single-colour canvas has very few colours and one covering nearly all.
async function pictureStats(page, png) {
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    const counts = new Map();
    for (let i = 0; i < px.length; i += 4) {
      const k = ((px[i] >> 4) << 8) | ((px[i + 1] >> 4) << 4) | (px[i + 2] >> 4);
      counts.set(k, (counts.get(k) || 0) + 1);
    }
    const top = Math.max(...counts.values());
    return { colours: counts.size, dominant: top / (px.length / 4) };
  }, png.toString('base64'));
}

// Share of pixels that differ clearly between two pictures of the same size.
async function pictureChange(page, a, b) {
  return page.evaluate(async ([x, y]) => {
    const load = async (b64) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + b64;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      c.getContext('2d').drawImage(img, 0, 0);
      return c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    };
    const [p, q] = [await load(x), await load(y)];
    let changed = 0;
    for (let i = 0; i < p.length; i += 4)
      if (Math.abs(p[i] - q[i]) + Math.abs(p[i + 1] - q[i + 1]) + Math.abs(p[i + 2] - q[i + 2]) > 48) changed++;
    return changed / (p.length / 4);
  }, [a.toString('base64'), b.toString('base64')]);
}

async function canvasShot(page, name) {
  const png = await page.locator('#canvas').screenshot();
  if (opts.shots) {
    fs.mkdirSync(opts.shots, { recursive: true });
    fs.writeFileSync(path.join(opts.shots, name), png);
  }
  return png;
}

async function openPage(context, base, query = '') {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
    if (process.env.TIPTOE_SMOKE_VERBOSE) console.log(`page: ${m.type()}: ${m.text()}`);
  });
  const opened = Date.now();
  await page.goto(base + 'index.html' + query);
  await waitForFrames(page, 3, 90);
  const firstFrameMs = await page.evaluate(() => Module.firstFrameMs);
  return { page, errors, firstFrameMs, wallMs: Date.now() - opened };
}

async function tapCanvas(page, x, y) {
  const r = await page.locator('#canvas').boundingBox();
  await page.touchscreen.tap(r.x + (x * r.width) / W, r.y + (y * r.height) / H);
}

// ---- the runs ---------------------------------------------------------------------------------
// Progress that only playing days would write goes in through the game's store; the profile is
// made by tapping the menu's own buttons.
const PROGRESS = [['Cash', 4321], ['RobbedHouses', 2], ['CompletedLevel', 3]];
const PROFILE_NAME = 'Tip';  // typed t, i, p: the menu's keyboard starts a name with a capital
const PROFILE_AVATAR = 2;

async function readSaved(page) {
  const out = { nameOfPlayer: await call(page, 'tiptoe_saved_text', 'string', ['string'], ['nameOfPlayer']) };
  for (const key of ['FirstTime', 'SelectedAvatar', ...PROGRESS.map(([k]) => k)])
    out[key] = await call(page, 'tiptoe_saved_int', 'number', ['string', 'number'], [key, -1]);
  return out;
}

const buttonsNow = async (page) =>
  JSON.parse(await call(page, 'tiptoe_buttons', 'string', [], [])).sort((a, b) => a.y - b.y || a.x - b.x);

async function tapButton(page, name) {
  const b = (await buttonsNow(page)).find((x) => x.name === name);
  if (!b) throw new Error(`no button "${name}" to tap`);
  await tapCanvas(page, b.x + b.w / 2, b.y + b.h / 2);
  const at = await page.evaluate(() => Module.tiptoeFrames);
  await waitForFrames(page, at + 8, 30);
}

async function menuRun(context, base) {
  const first = await openPage(context, base);
  const { page } = first;
  console.log(`page: first frame ${first.firstFrameMs.toFixed(0)} ms after the page began loading`);
  await waitForFrames(page, 20, 30);
  const scene = JSON.parse(await call(page, 'tiptoe_scene', 'string', [], []));
  check(scene.index === 0, `the page opens on the menu (scene 0), found ${scene.index} "${scene.name}"`);
  const menu = await canvasShot(page, 'menu.png');
  const stats = await pictureStats(page, menu);
  check(stats.colours >= 24 && stats.dominant < 0.9,
        `the menu picture is not blank (${stats.colours} colours, the commonest covers ${(stats.dominant * 100).toFixed(0)} %)`);
  const buttons = await buttonsNow(page);
  check(buttons.length > 0, `the menu offers buttons (${buttons.map((b) => b.name).join(', ')})`);

  const file = await call(page, 'tiptoe_save_file', 'string', [], []);
  check(file.startsWith('/save/'), `the saved state is kept in browser storage (${file})`);
  const before = await readSaved(page);
  check(before.FirstTime === -1 && before.Cash === -1 && before.nameOfPlayer === '',
        'a fresh browser has no profile and no saved cash');

  // A new player makes a profile with taps: a face, a name on the menu's keyboard, Continue.
  const profile = buttons.some((b) => b.name === 'Key_t');
  check(profile, 'a fresh browser opens on the new-profile screen');
  if (profile) {
    await tapButton(page, `Avatar_${PROFILE_AVATAR}`);
    const picked = await canvasShot(page, 'menu-avatar.png');
    const change = await pictureChange(page, menu, picked);
    check(change > 0.002, `a tap on a face reaches the game (${(change * 100).toFixed(1)} % of the picture changed)`);
    for (const ch of PROFILE_NAME.toLowerCase()) await tapButton(page, `Key_${ch}`);
    await tapButton(page, 'Profile_continue');
    await waitForFrames(page, (await page.evaluate(() => Module.tiptoeFrames)) + 20, 30);
    await canvasShot(page, 'menu-main.png');
    const made = await readSaved(page);
    check(made.FirstTime === 1 && made.nameOfPlayer === PROFILE_NAME && made.SelectedAvatar === PROFILE_AVATAR,
          `tapping Continue makes the profile (${JSON.stringify(made)})`);
  }
  const copies = await page.evaluate(() => Module.tiptoeSaveCopies);
  for (const [key, value] of PROGRESS) await call(page, 'tiptoe_save_int', null, ['string', 'number'], [key, value]);
  await page.waitForFunction((n) => Module.tiptoeSaveCopies > n, copies, { timeout: 10000 });
  check(first.errors.length === 0, `no errors on the page${first.errors.length ? ': ' + first.errors.join(' | ') : ''}`);
  await page.close();

  // Closing the page and opening it again: the same saved state.
  const second = await openPage(context, base);
  await waitForFrames(second.page, 20, 30);
  const again = JSON.parse(await call(second.page, 'tiptoe_scene', 'string', [], []));
  check(again.index === 0, 'the page opened again shows the menu');
  await canvasShot(second.page, 'menu-again.png');
  const kept = await readSaved(second.page);
  const want = { nameOfPlayer: PROFILE_NAME, FirstTime: 1, SelectedAvatar: PROFILE_AVATAR, ...Object.fromEntries(PROGRESS) };
  check(JSON.stringify(kept) === JSON.stringify(want), `the saved state survived closing the page: ${JSON.stringify(kept)}`);
  const shown = await buttonsNow(second.page);
  check(!shown.some((b) => b.name === 'Key_t') && shown.some((b) => b.name === 'Continue_button'),
        'the page opened again goes straight to the main screen, with Continue');
  check(second.errors.length === 0, `no errors on the page opened again${second.errors.length ? ': ' + second.errors.join(' | ') : ''}`);

  // Held upright, the page asks to turn the phone.
  const turnShown = () => second.page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
  const sideways = await turnShown();
  await second.page.setViewportSize({ width: opts.height, height: opts.width });
  const upright = await turnShown();
  await second.page.setViewportSize({ width: opts.width, height: opts.height });
  check(!sideways && upright, 'the page asks to turn the phone only when it is held upright');

  // Offline: the service worker's copy of the build answers.
  const cached = await second.page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const c = await caches.open('tiptoe');
    return (await c.keys()).length;
  });
  await second.page.close();
  await context.setOffline(true);
  try {
    const offline = await openPage(context, base);
    const where = JSON.parse(await call(offline.page, 'tiptoe_scene', 'string', [], []));
    const cash = await call(offline.page, 'tiptoe_saved_int', 'number', ['string', 'number'], ['Cash', -1]);
    check(where.index === 0 && cash === PROGRESS[0][1], `offline, the page comes from its ${cached} cached files with the save`);
    await offline.page.close();
  } finally {
    await context.setOffline(false);
  }
  return first.firstFrameMs;
}

async function sceneRun(context, base) {
  const { page, errors, firstFrameMs } = await openPage(context, base, '?scene=' + encodeURIComponent(opts.scene));
  const scene = JSON.parse(await call(page, 'tiptoe_scene', 'string', [], []));
  check(scene.name === opts.scene, `the page opens the scene "${opts.scene}", found "${scene.name}"`);
  // A day opens on its objective card: its button (the front one) starts the day.
  await waitForFrames(page, 20, 30);
  const front = JSON.parse(await call(page, 'tiptoe_buttons', 'string', [], []))[0];
  if (front) {
    console.log(`tapping "${front.name}"`);
    await tapCanvas(page, front.x + front.w / 2, front.y + front.h / 2);
  }
  // Frame times as the page sees them: the interval between frames the game showed.
  const times = await page.evaluate((n) => new Promise((resolve) => {
    const out = [];
    let last = performance.now(), seen = Module.tiptoeFrames;
    (function poll() {
      if (Module.tiptoeFrames !== seen) {
        const now = performance.now();
        out.push((now - last) / (Module.tiptoeFrames - seen));
        last = now;
        seen = Module.tiptoeFrames;
      }
      if (out.length >= n) resolve(out);
      else requestAnimationFrame(poll);
    })();
  }), opts.frames);
  times.sort((a, b) => a - b);
  const q = (f) => times[Math.min(times.length - 1, Math.floor(f * times.length))].toFixed(1);
  console.log(`${opts.scene}: first frame ${firstFrameMs.toFixed(0)} ms; ${times.length} frames, median ${q(0.5)} ms, ` +
              `90th percentile ${q(0.9)} ms, worst ${q(1)} ms`);
  const shot = await canvasShot(page, `${opts.scene}.png`);
  const stats = await pictureStats(page, shot);
  check(stats.colours >= 24 && stats.dominant < 0.9, `the picture of "${opts.scene}" is not blank (${stats.colours} colours)`);
  check(errors.length === 0, `no errors on the page${errors.length ? ': ' + errors.join(' | ') : ''}`);
  await page.close();
}

const server = await serve();
const base = `http://127.0.0.1:${server.address().port}/`;
let browser;
try {
  browser = await chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic'],
  });
  const context = await browser.newContext({ viewport: { width: opts.width, height: opts.height }, deviceScaleFactor: 1,
                                                hasTouch: true, isMobile: true });
  if (opts.scene) await sceneRun(context, base);
  else await menuRun(context, base);
  await context.close();
} catch (e) {
  failures.push(String(e && e.stack ? e.stack : e));
  console.log(`FAIL ${e && e.message ? e.message : e}`);
} finally {
  if (browser) await browser.close();
  server.close();
}
if (failures.length) {
  console.log(`web smoke test: ${failures.length} check(s) failed`);
  process.exit(1);
}
console.log('web smoke test passed');
