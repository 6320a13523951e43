// The page's side of the web build (linked in front of goopwell.js with --pre-js). The game
// reaches it through Module.gwWeb (engine/web/web_platform.cpp, app/web_main.cpp):
//   - the save folder /save lives in IndexedDB: read before the game starts, written through
//     after every frame that changed it; a failure is reported to the player once;
//   - sound starts at the first touch, click or key (browsers keep audio locked until then)
//     and stops while the tab is hidden;
//   - the browser's back button and the phone's back gesture reach the game as its back key;
//   - sharing: the share sheet where the browser has one, else clipboard and a download;
//   - ?test in the address: frames of exactly 1/60 s that run only as a test grants them.

(function () {
  'use strict';
  var SAVE_DIR = '/save';
  var params = new URLSearchParams(location.search);
  var japanese = /^ja\b/i.test(navigator.language || '');

  var web = {
    testMode: params.has('test'),
    // Milliseconds since the page began to load.
    timings: { firstFrame: null },
    saveProblems: [],
    noticesShown: 0,
    flushes: 0,
  };
  Module.gwWeb = web;

  // --- messages on the page, outside the game's screen ---

  function notice(text) {
    var n = document.getElementById('notice');
    if (!n) return;
    web.noticesShown++;
    n.textContent = text;
    n.style.display = 'block';
    n.onclick = function () { n.style.display = 'none'; };
    setTimeout(function () { n.style.display = 'none'; }, 8000);
  }

  web.fail = function (text) {
    var s = document.getElementById('status');
    if (s) s.textContent = text;
  };

  // --- the save folder in IndexedDB ---

  var saveState = { busy: false, again: false, fingerprint: '' };

  function reportSaveProblem(when, err) {
    var text = String(err && (err.message || err.name) || err);
    console.warn('goopwell: saves ' + when + ': ' + text);
    web.saveProblems.push(when + ': ' + text);
    if (web.saveProblems.length > 1) return;
    notice(japanese
      ? 'このブラウザではセーブできません（プライベートモードか容量不足）。ゲームはそのままつづけられます。'
      : 'Progress cannot be saved in this browser (private mode or full storage). The game goes on.');
  }

  // Names, sizes and times of the files in the save folder: changes when a save wrote,
  // renamed or deleted anything.
  function saveFingerprint() {
    var parts = [];
    try {
      FS.readdir(SAVE_DIR).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var st = FS.stat(SAVE_DIR + '/' + name);
        parts.push(name + ':' + st.size + ':' + st.mtime.getTime());
      });
    } catch (e) {
      return saveState.fingerprint;
    }
    return parts.sort().join('|');
  }

  function flushSaves() {
    if (saveState.busy) {
      saveState.again = true;
      return;
    }
    saveState.busy = true;
    FS.syncfs(false, function (err) {
      saveState.busy = false;
      web.flushes++;
      if (err) reportSaveProblem('write', err);
      if (saveState.again) {
        saveState.again = false;
        flushSaves();
      }
    });
  }

  // Whether every write so far has reached IndexedDB (for the test, before it reloads).
  web.savesSettled = function () { return !saveState.busy && saveFingerprint() === saveState.fingerprint; };

  web.afterFrame = function () {
    var now = saveFingerprint();
    if (now === saveState.fingerprint) return;
    saveState.fingerprint = now;
    flushSaves();
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(SAVE_DIR);
    try {
      FS.mount(IDBFS, {}, SAVE_DIR);
    } catch (e) {
      reportSaveProblem('mount', e);
      return;
    }
    addRunDependency('goopwell-saves');
    FS.syncfs(true, function (err) {
      if (err) reportSaveProblem('read', err);
      saveState.fingerprint = saveFingerprint();
      removeRunDependency('goopwell-saves');
    });
  });

  // --- sound: locked until the first gesture, quiet while the tab is hidden ---

  var unlocked = false;

  function audioContext() { return Module.SDL2 && Module.SDL2.audioContext; }

  function setSound(on) {
    var ctx = audioContext();
    if (!ctx) return;
    if (on && ctx.state === 'suspended') ctx.resume();
    if (!on && ctx.state === 'running') ctx.suspend();
  }

  function onGesture() {
    unlocked = true;
    if (!document.hidden) setSound(true);
    armBack();
  }
  ['pointerup', 'touchend', 'click', 'keydown'].forEach(function (type) {
    window.addEventListener(type, onGesture, { capture: true, passive: true });
  });
  document.addEventListener('visibilitychange', function () {
    setSound(!document.hidden && unlocked);
  });

  // --- the back button and the back gesture ---

  // One history entry of our own above the page: going back from it is the back key, and
  // the entry is put back for the next time. Browsers skip entries made without a gesture, so
  // it is made at the first one.
  var backArmed = false;
  var leaving = false;

  function armBack() {
    if (backArmed || leaving) return;
    backArmed = true;
    history.pushState({ goopwell: true }, '');
  }

  window.addEventListener('popstate', function () {
    if (leaving || !backArmed) return;
    history.pushState({ goopwell: true }, '');
    if (Module._gw_web_back) Module._gw_web_back();
  });

  // The game quit (back on the title): back to the page before this one, if there is one.
  web.leave = function () {
    leaving = true;
    history.go(backArmed ? -2 : -1);
  };

  // --- links, clipboard, share ---

  web.openUrl = function (url) {
    window.open(url, '_blank', 'noopener');
  };

  web.copyText = function (text) {
    web.lastCopied = text;
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).catch(function (e) { console.warn('goopwell: clipboard: ' + e); });
    }
  };

  function pictureFile(path) {
    try {
      var data = FS.readFile(path);
      return new File([data], path.split('/').pop(), { type: 'image/png' });
    } catch (e) {
      return null;
    }
  }

  function download(file) {
    var url = URL.createObjectURL(file);
    var a = document.createElement('a');
    a.href = url;
    a.download = file.name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
  }

  // 1: the share sheet took it; 2: text and link copied, picture downloaded.
  web.share = function (text, link, path) {
    var file = pictureFile(path);
    if (navigator.share) {
      var data = { text: text, url: link };
      if (file && navigator.canShare && navigator.canShare({ files: [file] })) data.files = [file];
      navigator.share(data).catch(function (e) { console.warn('goopwell: share: ' + e); });
      return 1;
    }
    web.copyText(text + link);
    if (file) download(file);
    return 2;
  };

  // --- timings and the test's hooks ---

  web.firstFrame = function () {
    web.timings.firstFrame = performance.now();
    // Browsers differ in what they let play before a gesture: here nothing does.
    if (!unlocked) setSound(false);
  };

  web.test = {
    // The game's state as JSON (app/web_main.cpp); `stage` is a stage of the short course
    // whose saved score it reports.
    state: function (stage) { return JSON.parse(UTF8ToString(Module._gw_web_test_state(stage || 1))); },
    // Lets n more animation frames advance the game (with ?test only).
    grant: function (n) { Module._gw_web_grant_frames(n); },
    granted: function () { return Module._gw_web_granted_frames(); },
    // The save folder's files, and removing those whose names begin with a prefix.
    files: function () { return FS.readdir(SAVE_DIR).filter(function (n) { return n[0] !== '.'; }); },
    removeSaves: function (prefix) {
      web.test.files().forEach(function (n) { if (n.indexOf(prefix) === 0) FS.unlink(SAVE_DIR + '/' + n); });
    },
  };
})();
