// One visit of the game's page in Debian's headless chromium, measured: the time from the start
// of the navigation to the game's first presented frame, and the frames of the first glide (the
// main menu coming in: a run of frames with no gap over 50 ms). Prints one line of JSON.
//   NODE_PATH=... node bench/web_first_present.cjs PAGE_FOLDER
// Used by bench/web_figures.py; the page folder is build/web.
"use strict";
const path = require("path");
const h = require("../tests/web/harness.cjs");

(async function() {
  const {server, url} = await h.serve(path.resolve(process.argv[2]));
  const browser = await h.launch();
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 800, height: 600, deviceScaleFactor: 1});
  await page.evaluateOnNewDocument(function() {
    window.veltoroPresents = [];
    window.veltoroOnPresent = function(now) { window.veltoroPresents.push(now); };
  });
  await page.goto(url, {waitUntil: "load"});
  await page.waitForFunction(function() {
    const times = window.veltoroPresents;
    return times.length > 2 && performance.now() - times[times.length - 1] > 300;
  }, {timeout: 60000, polling: 100});
  const result = await page.evaluate(function() {
    const times = window.veltoroPresents;
    let end = 1;
    while (end < times.length && times[end] - times[end - 1] <= 50)
      ++end;
    return {first_present_ms: Module.veltoroFirstPresentMs, glide_frames: end,
            glide_ms: times[end - 1] - times[0]};
  });
  console.log(JSON.stringify(result));
  await browser.close();
  server.close();
})().catch(function(error) { console.error(error); process.exit(1); });
