// The web page in a real browser: Debian's Chromium, headless, driven over the DevTools
// protocol with puppeteer-core (no browser download of its own).
//
//   node web/test/browser_test.mjs SITE_DIR [--shots DIR]
//
// With ?test the page advances exactly one 1/60 s frame per animation frame, and only as many
// frames as the test grants, so every touch lands between two known frames. The test taps
// through the menus with touch events, plays Short 1 with the stage's shipped solution as
// fingers on the play zones, checks screenshots, the clear, the saved score after a reload,
// the back button as the back key, sound unlocking at the first touch, the background event,
// sharing by clipboard and download, and a browser whose storage fails. Then it measures, in
// real time: the bytes downloaded, load to first frame and to the title, frames per second.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync, mkdirSync, readdirSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { serve } from '../serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '../..');
const args = process.argv.slice(2);
const site = path.resolve(args[0] || path.join(repo, 'build-web/site'));
const shotsAt = args.indexOf('--shots');
const shotDir = path.resolve(shotsAt >= 0 ? args[shotsAt + 1] : path.join(repo, 'build-web/test-shots'));

const BOARD = { CLOSE: 1, TITLE: 2, CATEGORY_SELECT: 3, STAGE_SELECT: 4, STAGE_DETAIL: 5 };
const WORLD_MAIN = 5;
const PHONE = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// --- checks ---

let failures = 0;
let passes = 0;
function check(ok, what) {
  if (ok) {
    passes++;
    console.log(`  ok    ${what}`);
  } else {
    failures++;
    console.log(`  FAIL  ${what}`);
  }
}

// --- the browser ---

function findChromium() {
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('chromium is not on PATH (apt-get install chromium)');
  }
}

async function launch(profile) {
  const flags = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    // As on a phone: no sound before a gesture. WebGL on the CPU (SwiftShader), no GPU here.
    '--autoplay-policy=user-gesture-required', '--enable-unsafe-swiftshader',
  ];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: findChromium(),
    ignoreDefaultArgs: true,
    args: flags,
    protocolTimeout: 120000,
  });
}

// --- the page ---

class Game {
  constructor(page) {
    this.page = page;
    this.cdp = null;
    this.fingers = new Map(); // id -> {x, y}
  }

  async open(url) {
    this.cdp = this.cdp || (await this.page.createCDPSession());
    await this.page.goto(url, { waitUntil: 'load' });
    await this.ready();
  }

  async ready() {
    await this.page.waitForFunction(() => window.Module && Module.calledRun && Module.gwWeb, { timeout: 60000 });
  }

  state() {
    return this.page.evaluate(() => Module.gwWeb.test.state(1));
  }

  // Lets n frames run and waits until they have.
  async frames(n) {
    await this.page.evaluate((k) => Module.gwWeb.test.grant(k), n);
    await this.page.waitForFunction(() => Module.gwWeb.test.granted() === 0, { polling: 'raf', timeout: 60000 });
  }

  // Frames until the state satisfies `ok`, at most `limit`.
  async until(ok, limit, what) {
    for (let i = 0; i < limit; i++) {
      const s = await this.state();
      if (ok(s)) return s;
      await this.frames(1);
    }
    throw new Error(`no ${what} within ${limit} frames: ${JSON.stringify(await this.state()).slice(0, 400)}`);
  }

  async settled(board, what) {
    return this.until((s) => s.board === board && !s.transition, 600, what);
  }

  // Chromium takes a touchStart with every finger down and a touchEnd with the fingers lifted.
  async touches(type, fingers) {
    const points = [...fingers].map(([id, p]) => ({ x: p.x, y: p.y, id }));
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }

  async fingerDown(id, x, y) {
    this.fingers.set(id, { x, y });
    await this.touches('touchStart', this.fingers);
  }

  async fingerUp(id) {
    const lifted = new Map([[id, this.fingers.get(id)]]);
    this.fingers.delete(id);
    await this.touches('touchEnd', lifted);
  }

  // A finger on the button's centre for one frame.
  async tap(name) {
    const s = await this.state();
    const b = s.buttons.find((x) => x.name === name);
    if (!b) throw new Error(`no button ${name} among ${s.buttons.map((x) => x.name).join(' ')}`);
    await this.fingerDown(9, b.x, b.y);
    await this.frames(1);
    await this.fingerUp(9);
    await this.frames(1);
  }

  // Where a thumb presses the zones: the middles of the thirds, 200/270 down the screen.
  zonePoint(screen, zone) {
    const third = { left: 0, right: 1, jump: 2 }[zone];
    return { x: screen.x + screen.w * (third * 2 + 1) / 6, y: screen.y + screen.h * 200 / 270 };
  }

  // Plays a track of held zones (one set per frame): each change of fingers lands before the
  // frame that should see it. The fingers stay where the track leaves them.
  async play(track, screen) {
    for (let i = 0; i < track.length;) {
      let j = i;
      while (j < track.length && sameSet(track[j], track[i])) j++;
      await this.holdZones(track[i], screen);
      await this.frames(j - i);
      i = j;
    }
  }

  async holdZones(zones, screen) {
    const ids = { left: 1, right: 2, jump: 3 };
    this.zones = this.zones || new Set();
    for (const z of this.zones) if (!zones.has(z)) await this.fingerUp(ids[z]);
    for (const z of zones) {
      if (this.zones.has(z)) continue;
      const p = this.zonePoint(screen, z);
      await this.fingerDown(ids[z], p.x, p.y);
    }
    this.zones = zones;
  }

  async shot(name) {
    mkdirSync(shotDir, { recursive: true });
    const file = path.join(shotDir, `${name}.png`);
    await this.page.screenshot({ path: file });
    return file;
  }

  audioState() {
    return this.page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
  }
}

function sameSet(a, b) {
  return a.size === b.size && [...a].every((x) => b.has(x));
}

// A solution (docs/input-scripts.md: press/release left|right|jump, wait N) as the zones held
// in each frame, from the stage's first frame.
function solutionTrack(text) {
  const track = [];
  let held = new Set();
  let frameHasKeys = false;
  for (const raw of text.split('\n')) {
    const line = raw.replace(/#.*/, '').trim();
    if (!line) continue;
    const [cmd, arg] = line.split(/\s+/);
    if (cmd === 'press' || cmd === 'release') {
      held = new Set(held);
      if (cmd === 'press') held.add(arg);
      else held.delete(arg);
      frameHasKeys = true;
    } else if (cmd === 'wait') {
      for (let k = 0; k < Number(arg); k++) track.push(held);
      frameHasKeys = false;
    } else {
      throw new Error(`solution: unexpected line '${line}'`);
    }
  }
  if (frameHasKeys) track.push(held);
  return track;
}

// A screenshot that is not blank: several colours, none covering nearly all of it.
async function notBlank(browser, file) {
  const page = await browser.newPage();
  const b64 = readFileSync(file).toString('base64');
  const r = await page.evaluate(async (data) => {
    const img = new Image();
    img.src = `data:image/png;base64,${data}`;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    const counts = new Map();
    let n = 0;
    for (let i = 0; i < px.length; i += 4 * 7) {
      const k = (px[i] << 16) | (px[i + 1] << 8) | px[i + 2];
      counts.set(k, (counts.get(k) || 0) + 1);
      n++;
    }
    return { colours: counts.size, top: Math.max(...counts.values()) / n };
  }, b64);
  await page.close();
  return r.colours >= 3 && r.top < 0.9;
}

// --- the steps ---

async function playShortOne(browser, url, game) {
  console.log('play Short 1 with touches');
  await game.open(`${url}?test`);
  await game.settled(BOARD.TITLE, 'title');
  check((await game.audioState()) === 'suspended', 'no sound before the first touch');
  check(await notBlank(browser, await game.shot('title')), 'title screenshot is not blank');

  await game.tap('BtnStart');
  await game.frames(2);
  check((await game.audioState()) === 'running', 'sound runs after the first touch');
  await game.settled(BOARD.CATEGORY_SELECT, 'course select');
  await game.tap('CategoryButton'); // the first course: Short
  await game.settled(BOARD.STAGE_SELECT, 'stage select');
  await game.tap('StageButton'); // its first stage
  await game.settled(BOARD.STAGE_DETAIL, 'stage detail');
  const before = await game.state();
  check(before.score === 0, 'Short 1 not cleared yet');
  await game.tap('BtnPlay');
  const playing = await game.until((s) => s.board === BOARD.CLOSE && s.world === WORLD_MAIN, 120, 'play');

  // The solution counts from the stage's start; its first frames pass while the world holds
  // the slime still (INIT, 0.5 s), which the stage detail board has already waited out here.
  const track = solutionTrack(readFileSync(path.join(repo, 'stages/Short/Short_001.solution'), 'utf8'));
  const initFrames = 30;
  const t0 = Date.now();
  const half = Math.floor((track.length - initFrames) / 2);
  await game.play(track.slice(initFrames, initFrames + half), playing.screen);
  check(await notBlank(browser, await game.shot('play')), 'play screenshot is not blank');
  await game.play(track.slice(initFrames + half), playing.screen);
  await game.holdZones(new Set(), playing.screen);
  const clear = await game.until((s) => s.clearBoard, 600, 'clear board');
  console.log(`  (played ${track.length - initFrames} frames of the solution in ${Date.now() - t0} ms)`);
  check(clear.clearBoard, 'the goal opens the clear board');
  await game.frames(180);
  check(await notBlank(browser, await game.shot('clear')), 'clear board screenshot is not blank');
  const cleared = (await game.state()).score;
  check(cleared >= 1, `Short 1 cleared (score ${cleared})`);
  return cleared;
}

async function shareByDownload(browser, context, game) {
  console.log('share: clipboard and download (no share sheet in desktop Chromium)');
  const downloads = mkdtempSync(path.join(os.tmpdir(), 'gw-downloads-'));
  const browserCdp = await browser.target().createCDPSession();
  await browserCdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, browserContextId: context.id });
  const hasSheet = await game.page.evaluate(() => !!navigator.share);
  await game.tap('BtnTweet');
  let copied = null;
  for (let i = 0; i < 200 && !copied; i++) {
    await game.frames(1);
    copied = await game.page.evaluate(() => Module.gwWeb.lastCopied || null);
  }
  if (hasSheet) {
    check(true, 'the browser has a share sheet (fallback not exercised)');
  } else {
    check(copied && copied.includes('#GoopWell') && copied.includes('http'), `text and link copied: ${copied}`);
    let files = [];
    for (let i = 0; i < 50 && !files.some((f) => f.endsWith('.png')); i++) {
      await new Promise((r) => setTimeout(r, 100));
      files = readdirSync(downloads);
    }
    check(files.includes('goopwell_ss.png'), `picture offered as a download (${files.join(' ') || 'none'})`);
    if (files.includes('goopwell_ss.png')) {
      check(await notBlank(browser, path.join(downloads, 'goopwell_ss.png')), 'the downloaded picture is not blank');
    }
  }
  console.log('share: the share sheet where the browser has one (a stand-in for it)');
  await game.page.evaluate(() => {
    navigator.canShare = (d) => !!d.files;
    navigator.share = (d) => {
      window.gwShared = { text: d.text, url: d.url, files: (d.files || []).map((f) => `${f.name} ${f.type} ${f.size}`) };
      return Promise.resolve();
    };
  });
  let shared = null;
  await game.tap('BtnTweet');
  for (let i = 0; i < 200 && !shared; i++) {
    await game.frames(1);
    shared = await game.page.evaluate(() => window.gwShared || null);
  }
  // The text is the hashtag and the run's code (run:CODE, URL-safe characters).
  check(shared && /^#GoopWell run:[A-Za-z0-9_-]+ $/.test(shared.text) && /^https?:/.test(shared.url) && /^goopwell_ss\.png image\/png [1-9]/.test(shared.files[0] || ''),
    `text, link and picture handed to the share sheet: ${JSON.stringify(shared)}`);
  rmSync(downloads, { recursive: true, force: true });
}

async function background(game) {
  console.log('hiding the tab is the background event');
  await game.page.evaluate(() => Module.gwWeb.test.removeSaves('goopwell_system'));
  await game.page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await game.page.waitForFunction(() => Module.gwWeb.savesSettled(), { timeout: 10000 });
  const files = await game.page.evaluate(() => Module.gwWeb.test.files());
  check(files.includes('goopwell_system.bytes'), `settings saved on hiding (${files.join(' ')})`);
  await game.page.evaluate(() => {
    delete document.hidden;
    delete document.visibilityState;
    document.dispatchEvent(new Event('visibilitychange'));
  });
}

async function reloadKeepsProgress(game, cleared) {
  console.log('reload');
  await game.page.waitForFunction(() => Module.gwWeb.savesSettled(), { timeout: 10000 });
  await game.page.reload({ waitUntil: 'load' });
  await game.ready();
  await game.settled(BOARD.TITLE, 'title after reload');
  const s = await game.state();
  check(s.score === cleared, `Short 1 still cleared after the reload (score ${s.score})`);
  const files = await game.page.evaluate(() => Module.gwWeb.test.files());
  check(files.includes('goopwell_score.bytes'), `score file in IndexedDB (${files.join(' ')})`);

  console.log('the back button is the back key');
  await game.tap('BtnStart');
  await game.settled(BOARD.CATEGORY_SELECT, 'course select');
  await game.page.evaluate(() => { window.gwSamePage = true; });
  await game.page.goBack({ timeout: 10000 }).catch(() => {});
  const back = await game.until((x) => x.board === BOARD.TITLE && !x.transition, 240, 'title after back');
  const samePage = await game.page.evaluate(() => window.gwSamePage === true);
  check(back.board === BOARD.TITLE && samePage, 'back from the course select goes to the title (the page stays)');

  console.log('the keyboard works as on the desktop');
  await game.tap('BtnStart');
  await game.settled(BOARD.CATEGORY_SELECT, 'course select');
  await game.page.keyboard.press('Escape');
  const esc = await game.until((x) => x.board === BOARD.TITLE && !x.transition, 240, 'title after Escape');
  check(esc.board === BOARD.TITLE, 'Escape on the course select goes to the title');
}

// The 2:3 screen fills the viewport's height or width, centred, after a turn of the phone.
async function staysFitted(game) {
  console.log('turning the phone keeps the screen fitted');
  for (const [w, h] of [[844, 390], [390, 844]]) {
    await game.page.setViewport({ ...PHONE, width: w, height: h });
    await game.frames(2);
    const s = (await game.state()).screen;
    const fit = Math.min(w / 2, h / 3);
    const ok = Math.abs(s.w - fit * 2) < 2 && Math.abs(s.h - fit * 3) < 2 &&
      Math.abs(s.x - (w - s.w) / 2) < 2 && Math.abs(s.y - (h - s.h) / 2) < 2;
    const scrolls = await game.page.evaluate(() =>
      document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth);
    check(ok && !scrolls, `${w} x ${h}: screen ${s.w.toFixed(0)} x ${s.h.toFixed(0)} at ${s.x.toFixed(0)},${s.y.toFixed(0)}, no scrolling`);
  }
}

async function failingStorage(browser, url) {
  console.log('storage that fails (private mode, quota)');
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(PHONE);
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'indexedDB', {
      get() { throw new DOMException('The user denied permission to access the database.', 'SecurityError'); },
    });
  });
  const game = new Game(page);
  await game.open(`${url}?test`);
  await game.settled(BOARD.TITLE, 'title without storage');
  check(true, 'the game reaches the title without storage');
  // A desktop browser's mouse presses the buttons too.
  const start = (await game.state()).buttons.find((b) => b.name === 'BtnStart');
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  await game.frames(1);
  await page.mouse.up();
  await game.frames(1);
  await game.settled(BOARD.CATEGORY_SELECT, 'course select by mouse');
  check(true, 'a mouse click on START opens the course select');
  await page.keyboard.press('Escape');
  await game.settled(BOARD.TITLE, 'title again');
  await background(game).catch(() => {});
  const r = await page.evaluate(() => ({
    problems: Module.gwWeb.saveProblems.length,
    notices: Module.gwWeb.noticesShown,
    text: document.getElementById('notice').textContent,
  }));
  check(r.problems >= 2 && r.notices === 1, `reported once (${r.problems} failures, ${r.notices} notice: ${r.text})`);
  await game.frames(30);
  check((await game.state()).board === BOARD.TITLE, 'the game goes on');
  await context.close();
}

async function figures(browser, url) {
  console.log('figures (real time, fresh profile)');
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(PHONE);
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  let bytes = 0;
  cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.gwWeb && Module.gwWeb.timings.firstFrame !== null, { polling: 'raf', timeout: 60000 });
  await page.waitForFunction(() => Module.gwWeb.test.state(1).board === 2, { polling: 'raf', timeout: 60000 });
  const title = await page.evaluate(() => performance.now());
  const firstFrame = await page.evaluate(() => Module.gwWeb.timings.firstFrame);

  const game = new Game(page);
  game.cdp = cdp;
  const tapNow = async (name) => {
    await page.waitForFunction((n) => Module.gwWeb.test.state(1).buttons.some((b) => b.name === n && !Module.gwWeb.test.state(1).transition), { polling: 100, timeout: 20000 }, name);
    const b = (await game.state()).buttons.find((x) => x.name === name);
    await game.fingerDown(9, b.x, b.y);
    await new Promise((r) => setTimeout(r, 50));
    await game.fingerUp(9);
  };
  await tapNow('BtnStart');
  await tapNow('CategoryButton');
  await tapNow('StageButton');
  await tapNow('BtnPlay');
  await page.waitForFunction(() => Module.gwWeb.test.state(1).board === 1, { polling: 100, timeout: 20000 });
  const f0 = await page.evaluate(() => [Module.gwWeb.test.state(1).frame, performance.now()]);
  await new Promise((r) => setTimeout(r, 3000));
  const f1 = await page.evaluate(() => [Module.gwWeb.test.state(1).frame, performance.now()]);
  const fps = ((f1[0] - f0[0]) * 1000) / (f1[1] - f0[1]);
  await context.close();
  return { bytes, firstFrame, title, fps };
}

async function main() {
  const started = Date.now();
  const { server, url } = await serve(site, 0);
  const profile = mkdtempSync(path.join(os.tmpdir(), 'gw-chromium-'));
  const browser = await launch(profile);
  const errors = [];
  try {
    const context = await browser.createBrowserContext();
    await context.overridePermissions(url.replace(/\/$/, ''), ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    const page = await context.newPage();
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.setViewport(PHONE);
    const game = new Game(page);

    const cleared = await playShortOne(browser, url, game);
    await shareByDownload(browser, context, game);
    await background(game);
    await reloadKeepsProgress(game, cleared);
    await staysFitted(game);
    await context.close();
    await failingStorage(browser, url);
    check(errors.length === 0, `no script errors on the page ${errors.join(' | ')}`);

    const f = await figures(browser, url);
    const lines = [
      `downloaded on load: ${(f.bytes / 1024).toFixed(0)} KiB (as sent, gzip)`,
      `load to first frame: ${f.firstFrame.toFixed(0)} ms`,
      `load to title: ${f.title.toFixed(0)} ms`,
      `frames per second in play: ${f.fps.toFixed(1)}`,
    ];
    console.log(lines.map((l) => `  ${l}`).join('\n'));
    writeFileSync(path.join(shotDir, 'figures.txt'), lines.join('\n') + '\n');
  } catch (e) {
    failures++;
    console.log(`  FAIL  ${e.stack || e}`);
  } finally {
    await browser.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
  }
  console.log(`browser test: ${((Date.now() - started) / 1000).toFixed(1)} s, screenshots in ${shotDir}`);
  console.log(`${passes} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
}

await main();
