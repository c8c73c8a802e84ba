// The game's page end to end in Debian's headless chromium: the main menu at rest against the
// Linux frame, a match played with clicks and one with keys, name entry with the game's dead
// key, a reload straight after a finished name, Quit to OS, two tabs saving into one table, a
// gamepad on the menu, a start without the network after a first visit, and sound only after
// the first key.
//   node e2e.cjs PAGE_FOLDER LINUX_MENU_PNG TABLE_DUMP [case name...]
// PAGE_FOLDER is build/web; LINUX_MENU_PNG the Linux build's main menu frame (tests/tools'
// screenshots); TABLE_DUMP the Linux table_dump, which reads the table file the page saved.
"use strict";
const assert = require("assert");
const childProcess = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const h = require("./harness.cjs");

const [pageFolder, linuxMenuPng, tableDump, ...only] = process.argv.slice(2);

// ---- Places on the 640x480 frame ----
const boardAt = [112, 30];  // where the board rests during a match
// A game that ends after nine moves with both sides stuck, player 1 ahead 1019 to 972
// (cells as [column, row]; columns run right, rows up on the oblique board).
const moves = [[3, 4], [3, 3], [3, 2], [2, 4], [1, 5], [6, 4], [7, 4], [3, 5], [4, 6]];
// The point the pointer goes to for a cell: board + lattice + (24, 22).
function cellCentre(col, row) {
  const tenths = (col - 1) * 489 + row * 151;
  return [boardAt[0] + Math.round((tenths + 240) / 10), boardAt[1] + (8 - row) * 50 + 22];
}
// Where the demonstration match plays on the main menu (its players and moves come from the
// clock): the board at the bottom left from y 170, less the menu window over its right end.
function inDemonstration(x, y) {
  return x < 400 && y >= 170 && !(x >= 320 && y < 440);
}

// ---- Steps ----
async function keys(page, ...names) {
  for (const name of names) {
    if (name.startsWith("Shift+")) {
      await page.keyboard.down("Shift");
      await page.keyboard.press(name.slice(6));
      await page.keyboard.up("Shift");
    } else {
      await page.keyboard.press(name);
    }
    await new Promise(function(resolve) { setTimeout(resolve, 40); });
  }
}

// From the main menu at rest: player 2 becomes a person, back to the menu.
async function personAgainstPerson(page) {
  await keys(page, "ArrowDown", "Enter");
  await h.settle(page);
  await keys(page, "ArrowDown", "ArrowDown", "ArrowDown", "ArrowLeft", "ArrowLeft", "Escape");
  await h.settle(page);
}

// The match of moves with the board cursor and Enter, from the cursor's start cell (4, 4).
async function playWithKeys(page) {
  let [col, row] = [4, 4];
  for (const [toCol, toRow] of moves) {
    const steps = [];
    for (; col < toCol; ++col) steps.push("ArrowRight");
    for (; col > toCol; --col) steps.push("ArrowLeft");
    for (; row < toRow; ++row) steps.push("ArrowUp");
    for (; row > toRow; --row) steps.push("ArrowDown");
    await keys(page, ...steps, "Enter");
    await h.settle(page, 400);
  }
}

async function playWithClicks(page) {
  for (const [col, row] of moves) {
    await h.clickGame(page, ...cellCentre(col, row));
    await h.settle(page, 400);
  }
}

// From the main menu at rest: a match of two people played to its end and left; then the two
// names typed ("Róza" with the dead key's acute, and "Sam"), each ended by Enter. Returns once
// the game took the last Enter (the picture starts to change).
async function winAndName(page, play, first = ["Shift+KeyR", "Backslash", "KeyO", "KeyZ", "KeyA"]) {
  await keys(page, "Enter");  // "Wanna plaY"
  await h.settle(page);
  await play(page);
  await keys(page, "Enter");  // leaves the match-over screen: the name entry glides in
  await h.settle(page);
  await keys(page, ...first, "Enter", "Shift+KeyS", "KeyA", "KeyM");
  await h.settle(page, 300);
  const before = await h.frame(page);
  await keys(page, "Enter");
  await page.waitForFunction(function(previous) {
    return window.veltoroFrameKey() !== previous;
  }, {timeout: 10000}, await frameKey(page));
  return before;
}

async function frameKey(page) {
  return page.evaluate(function() { return window.veltoroFrameKey(); });
}

// The table file as IndexedDB holds it for the page's origin (what a new visit reads), as the
// rows table_dump prints; "" when there is none.
async function savedRows(page, ...options) {
  const bytes = await page.evaluate(async function() {
    // IDBFS names the database after the mount point; asking for it first creates none.
    const names = (await indexedDB.databases()).map(function(d) { return d.name; });
    if (!names.includes("/veltoro"))
      return null;
    return new Promise(function(resolve, reject) {
      const open = indexedDB.open("/veltoro");
      open.onerror = function() { reject(open.error); };
      open.onupgradeneeded = function() { open.transaction.abort(); resolve(null); };
      open.onsuccess = function() {
        const db = open.result;
        if (!db.objectStoreNames.contains("FILE_DATA")) { resolve(null); return; }
        const get = db.transaction("FILE_DATA").objectStore("FILE_DATA")
            .get("/veltoro/veltoro.tab");
        get.onsuccess = function() {
          resolve(get.result && get.result.contents ? Array.from(get.result.contents) : null);
        };
        get.onerror = function() { reject(get.error); };
      };
    });
  });
  if (bytes === null)
    return "";
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "veltoro-web-")), "veltoro.tab");
  fs.writeFileSync(file, Buffer.from(bytes));
  assert.strictEqual(bytes.length, 3213, "the table file's size");
  return childProcess.execFileSync(tableDump, [...options, file], {encoding: "latin1"});
}

// Windows-1250 bytes of "Róza" as table_dump prints them (read as Latin-1).
const roza = "R\u00f3za";

async function openRested(context, url, options) {
  const page = await h.openGame(context, url, options);
  await page.evaluate(function() {
    // A short digest of the canvas, to see a change without moving the whole frame.
    window.veltoroFrameKey = function() {
      const canvas = document.getElementById("canvas");
      const data = canvas.getContext("2d").getImageData(0, 0, 640, 480).data;
      let hash = 0;
      for (let i = 0; i < data.length; i += 7)
        hash = (hash * 31 + data[i]) | 0;
      return hash;
    };
  });
  await h.settle(page);
  return page;
}

// The Linux frame's pixels, decoded by the browser itself.
async function linuxMenu(page) {
  const png = fs.readFileSync(linuxMenuPng).toString("base64");
  const data = await page.evaluate(async function(source) {
    const image = new Image();
    image.src = "data:image/png;base64," + source;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = 640;
    canvas.height = 480;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, 640, 480).data;
    let text = "";
    for (let i = 0; i < pixels.length; i += 1)
      text += String.fromCharCode(pixels[i]);
    return btoa(text);
  }, png);
  return Buffer.from(data, "base64");
}

// Checks that the canvas, once at rest, is the Linux build's main menu outside the
// demonstration's board, but for a few text edge pixels one level off in a channel.
async function isTheLinuxMenu(page, label) {
  const web = await h.settle(page, 1000);
  const linux = await linuxMenu(page);
  const oneLevel = [];
  const wrong = [];
  let demonstration = 0;
  for (let y = 0; y < 480; ++y) {
    for (let x = 0; x < 640; ++x) {
      const i = (y * 640 + x) * 4;
      const d = Math.max(Math.abs(web[i] - linux[i]), Math.abs(web[i + 1] - linux[i + 1]),
                         Math.abs(web[i + 2] - linux[i + 2]));
      if (d === 0)
        continue;
      if (inDemonstration(x, y))
        ++demonstration;
      else if (d === 1)
        oneLevel.push([x, y]);
      else
        wrong.push([x, y, d]);
    }
  }
  console.log(`  ${label}: ${demonstration} pixels differ on the demonstration's board; ` +
              `one level off: ${JSON.stringify(oneLevel)}`);
  assert.deepStrictEqual(wrong.slice(0, 20), [], "pixels off by more than one level");
  assert.ok(oneLevel.length <= 20, "one-level differences stay a few text edge pixels");
}

// The pixels of two frames that differ outside the demonstration's board.
function differingOutsideDemonstration(a, b) {
  let count = 0;
  for (let y = 0; y < 480; ++y) {
    for (let x = 0; x < 640; ++x) {
      const i = (y * 640 + x) * 4;
      if (!inDemonstration(x, y) && (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]))
        ++count;
    }
  }
  return count;
}

// ---- A gamepad in the page ----
// Puts a stub navigator.getGamepads in the page before the game's script: one pad with the
// Standard Gamepad layout (17 buttons, 4 axes), which the test presses and releases through
// window.veltoroPad. Each change of the pad moves its timestamp, as a browser's does; reads
// counts how often the page has read the pads since.
async function stubGamepad(page) {
  await page.evaluateOnNewDocument(function() {
    const pad = {id: "Veltoro test pad", index: 0, connected: true, mapping: "standard",
      timestamp: 1, axes: [0, 0, 0, 0], buttons: []};
    for (let i = 0; i < 17; ++i)
      pad.buttons.push({pressed: false, touched: false, value: 0});
    window.veltoroPad = {
      reads: 0,
      set: function(button, down) {
        pad.buttons[button] = {pressed: down, touched: down, value: down ? 1 : 0};
        pad.timestamp += 1;
        window.veltoroPad.reads = 0;
      },
    };
    navigator.getGamepads = function() {
      window.veltoroPad.reads += 1;
      return [pad];
    };
  });
}

// The Standard Gamepad's buttons the game reads.
const padButton = {a: 0, b: 1, back: 8, start: 9, up: 12, down: 13, left: 14, right: 15};

// Puts the button down or up and holds it so until the game's loop has read the pad twice (so
// SDL has seen it, however slow the machine).
async function padSet(page, name, down) {
  await page.evaluate(function(button, down) { window.veltoroPad.set(button, down); },
                      padButton[name], down);
  await page.waitForFunction(function() { return window.veltoroPad.reads >= 2; },
                             {timeout: 10000});
}

// Presses and releases each button in turn.
async function padPresses(page, ...names) {
  for (const name of names) {
    await padSet(page, name, true);
    await padSet(page, name, false);
  }
}

// ---- Sound ----
// Wraps the page's AudioContext before the game's script runs: window.veltoroAudio records
// each context the game makes, the states it passes through, and how many buffers of sound
// its script processors have been asked for (Web Audio asks only while a context runs), and the
// page's animation frames.
async function recordAudio(page) {
  await page.evaluateOnNewDocument(function() {
    const record = {contexts: [], states: [], processed: 0, frames: 0};
    window.veltoroAudio = record;
    requestAnimationFrame(function count() {
      record.frames += 1;
      requestAnimationFrame(count);
    });
    const Original = window.AudioContext || window.webkitAudioContext;
    class Recorded extends Original {
      constructor(...args) {
        super(...args);
        record.contexts.push(this);
        record.states.push(this.state);
        this.addEventListener("statechange", () => { record.states.push(this.state); });
      }
      createScriptProcessor(...args) {
        const node = super.createScriptProcessor(...args);
        node.addEventListener("audioprocess", function() { record.processed += 1; });
        return node;
      }
    }
    window.AudioContext = Recorded;
    window.webkitAudioContext = Recorded;
  });
}

// The value of fn(...args) in page's session without a user gesture (Puppeteer's own evaluate
// gives the page one, which lets it play sound).
async function quietly(session, fn, ...args) {
  const reply = await session.send("Runtime.evaluate", {
    expression: `(${fn})(...${JSON.stringify(args)})`, returnByValue: true, awaitPromise: true,
    userGesture: false});
  if (reply.exceptionDetails)
    throw new Error(reply.exceptionDetails.text);
  return reply.result.value;
}

// Waits, as quietly, until fn() is true in the page, for at most a minute.
async function quietlyWaitFor(session, fn) {
  for (let tries = 0; tries < 600; ++tries) {
    if (await quietly(session, fn))
      return;
    await new Promise(function(resolve) { setTimeout(resolve, 100); });
  }
  throw new Error("the page never got to " + fn);
}

function noErrors(page) {
  const errors = page.veltoroLog.filter(function(line) {
    return /pageerror|abort|exception|RuntimeError|out of bounds/i.test(line);
  });
  assert.deepStrictEqual(errors, [], "the page's console");
}

// ---- Cases ----
const cases = {
  // The menu at rest equals the Linux build's frame outside the demonstration's board, but for
  // text edge pixels one level off in a channel (FreeType's anti-aliasing on wasm), at 1x and
  // at devicePixelRatio 2 (the canvas's own pixels are the frame at any scale).
  async menu_at_rest_is_the_linux_frame(browser, url) {
    for (const ratio of [1, 2]) {
      const context = await browser.createBrowserContext();
      const page = await openRested(context, url, {width: 1400, height: 1000, ratio: ratio});
      await isTheLinuxMenu(page, `ratio ${ratio}`);
      // The canvas fills the largest whole scale of device pixels that fits, centred.
      const box = await page.evaluate(function() {
        const r = document.getElementById("canvas").getBoundingClientRect();
        return {x: r.x, y: r.y, w: r.width, h: r.height, scale: document.getElementById("canvas").dataset.scale};
      });
      const scale = Math.floor(Math.min(1400 * ratio / 640, 1000 * ratio / 480));
      assert.strictEqual(Number(box.scale), scale);
      assert.strictEqual(box.w * ratio, 640 * scale);
      assert.strictEqual(box.h * ratio, 480 * scale);
      assert.ok(Math.abs(box.x - (1400 - box.w) / 2) <= 1 && Math.abs(box.y - (1000 - box.h) / 2) <= 1,
                "centred");
      noErrors(page);
      await context.close();
    }
  },

  // A match of two people played with the keyboard to its end, the names typed with the dead
  // key; the page reloads at once after the last Enter and the new row is kept.
  async keys_match_names_and_reload(browser, url) {
    const context = await browser.createBrowserContext();
    const page = await openRested(context, url);
    await personAgainstPerson(page);
    await winAndName(page, playWithKeys);
    await page.reload({waitUntil: "load"});
    const rows = await savedRows(page);
    assert.match(rows, new RegExp(`^0 2 1019 ${roza}\\|Sam$`, "m"), rows);
    noErrors(page);
    await context.close();
  },

  // The same match played with clicks on the cells.
  async clicks_match(browser, url) {
    const context = await browser.createBrowserContext();
    const page = await openRested(context, url);
    await personAgainstPerson(page);
    await winAndName(page, playWithClicks);
    await h.settle(page);
    const rows = await savedRows(page);
    assert.match(rows, new RegExp(`^0 2 1019 ${roza}\\|Sam$`, "m"), rows);
    noErrors(page);
    await context.close();
  },

  // "Quit to OS" saves (the changed options are in the file) and leaves the still page with a
  // way to play again, without a runtime error.
  async quit_to_os(browser, url) {
    const context = await browser.createBrowserContext();
    const page = await openRested(context, url);
    await personAgainstPerson(page);
    await h.clickGame(page, 485, 367);  // "  Quit to OS", the main menu's last line
    await page.waitForFunction(function() {
      return getComputedStyle(document.getElementById("ended")).display !== "none";
    }, {timeout: 10000});
    const text = await page.$eval("#ended", function(e) { return e.innerText; });
    assert.match(text, /^Veltoro has ended/);
    assert.strictEqual(await page.evaluate(function() { return Module.veltoroExitStatus; }), 0);
    assert.strictEqual(await page.evaluate(function() { return document.activeElement.id; }),
                       "again");
    noErrors(page);
    // Player 2 became a person (kind 0) in the options: the close saved it.
    const settings = await savedRows(page, "--settings");
    assert.match(settings, /^kinds 0 0 colours 1 6 table 0 /, settings);
    await page.click("#again");
    await page.waitForFunction(function() { return window.Module && Module.calledRun; });
    await context.close();
  },

  // Two tabs of the page, each finishing a name: the table keeps both (the same merge as two
  // copies of the game on one desktop).
  async two_tabs_merge(browser, url) {
    const context = await browser.createBrowserContext();
    const first = await openRested(context, url);
    const second = await openRested(context, url);
    for (const page of [first, second])
      await personAgainstPerson(page);
    await first.bringToFront();
    await winAndName(first, playWithKeys, ["Shift+KeyA", "KeyN", "KeyN"]);
    await h.settle(first);
    await second.bringToFront();
    await winAndName(second, playWithKeys, ["Shift+KeyB", "KeyO", "KeyB"]);
    await h.settle(second);
    const rows = await savedRows(second);
    assert.match(rows, /^0 [23] 1019 Ann\|Sam$/m, rows);
    assert.match(rows, /^0 [23] 1019 Bob\|Sam$/m, rows);
    noErrors(first);
    noErrors(second);
    await context.close();
  },

  // A pad's D-pad down and A, each acting on its release, open from the main menu what the
  // keyboard's Down and Enter open: the two settled frames are the same, and not the menu's;
  // B then goes back to the menu as Esc does.
  async gamepad_drives_the_menu(browser, url) {
    const context = await browser.createBrowserContext();
    const byKeys = await openRested(context, url);
    const menu = await h.frame(byKeys);
    await keys(byKeys, "ArrowDown", "Enter");
    const keysFrame = await h.settle(byKeys);
    assert.ok(differingOutsideDemonstration(menu, keysFrame) > 1000, "Down and Enter open a screen");
    const byPad = await openRested(context, url, {beforeLoad: stubGamepad});
    await byPad.bringToFront();
    // A held button does nothing yet; its release moves the menu's cursor.
    await padSet(byPad, "down", true);
    const held = await h.settle(byPad);
    assert.strictEqual(differingOutsideDemonstration(menu, held), 0, "a held D-pad does nothing");
    await padSet(byPad, "down", false);
    const released = await h.settle(byPad);
    assert.ok(differingOutsideDemonstration(menu, released) > 0, "its release moves the cursor");
    await padPresses(byPad, "a");
    const padFrame = await h.settle(byPad);
    assert.strictEqual(differingOutsideDemonstration(keysFrame, padFrame), 0,
                       "the pad opened what the keys open");
    // B leaves it again, as Esc does: the menu at rest.
    await padPresses(byPad, "b");
    const backFrame = await h.settle(byPad);
    assert.strictEqual(differingOutsideDemonstration(menu, backFrame), 0, "B went back to the menu");
    noErrors(byKeys);
    noErrors(byPad);
    await context.close();
  },

  // After a first visit has let the service worker take the page's files, the page reloads
  // with the network gone (the browser offline and the server closed) and the game starts.
  async offline_after_the_first_visit(browser) {
    const {server, url} = await h.serve(path.resolve(pageFolder));
    const context = await browser.createBrowserContext();
    const page = await openRested(context, url);
    await page.waitForFunction(async function() {
      const registration = await navigator.serviceWorker.getRegistration();
      return registration !== undefined && registration.active !== null &&
             registration.active.state === "activated";
    }, {polling: 100, timeout: 30000});
    await page.setOfflineMode(true);
    server.closeAllConnections();
    await new Promise(function(resolve) { server.close(resolve); });
    await page.reload({waitUntil: "load"});
    await h.started(page);
    assert.ok(await page.evaluate(function() { return navigator.serviceWorker.controller !== null; }),
              "the service worker serves the page");
    await isTheLinuxMenu(page, "offline");
    noErrors(page);
    await context.close();
  },

  // With the browser's own autoplay rule, the game's sound stays silent until the first key:
  // its AudioContext is suspended and processes nothing while the page shows its first hundred
  // frames, and runs and processes sound once a key was pressed. (Puppeteer's evaluate counts
  // as a gesture, so until the key the page is only read through quietly.)
  async sound_after_the_first_key(browser, url) {
    const strict = await h.launch({autoplay: "document-user-activation-required"});
    const context = await strict.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({width: 800, height: 600});
    page.veltoroLog = [];
    page.on("console", function(message) { page.veltoroLog.push(message.text()); });
    page.on("pageerror", function(error) { page.veltoroLog.push("pageerror: " + error.message); });
    await recordAudio(page);
    await page.goto(url, {waitUntil: "load"});
    const session = await page.target().createCDPSession();
    await quietlyWaitFor(session, function() {
      return window.Module && Module.calledRun && window.veltoroAudio.frames >= 100;
    });
    const before = await quietly(session, function() {
      const record = window.veltoroAudio;
      return {contexts: record.contexts.length, processed: record.processed,
        state: record.contexts.length > 0 ? record.contexts[0].state : "none",
        activated: navigator.userActivation.hasBeenActive};
    });
    assert.deepStrictEqual(before, {contexts: 1, processed: 0, state: "suspended", activated: false},
                           "no sound before a gesture");
    await keys(page, "ArrowDown");
    await quietlyWaitFor(session, function() {
      const record = window.veltoroAudio;
      return record.contexts[0].state === "running" && record.processed > 0;
    });
    const states = await quietly(session, function() { return window.veltoroAudio.states; });
    assert.deepStrictEqual(states, ["suspended", "running"]);
    noErrors(page);
    await context.close();
    await strict.close();
  },
};

(async function() {
  const {server, url} = await h.serve(path.resolve(pageFolder));
  const browser = await h.launch();
  let failed = 0;
  for (const [name, run] of Object.entries(cases)) {
    if (only.length > 0 && !only.includes(name))
      continue;
    const started = Date.now();
    try {
      await run(browser, url);
      console.log(`PASS ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (error) {
      ++failed;
      console.log(`FAIL ${name}: ${error.stack || error}`);
    }
  }
  await browser.close();
  server.close();
  process.exit(failed === 0 ? 0 : 1);
})();
