// What every browser test shares: a server for the page's folder, Debian's chromium driven by
// puppeteer-core, and the game's page in it at the scale and pixel ratio asked.
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");
const puppeteer = require("puppeteer-core");

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".png": "image/png", ".webmanifest": "application/manifest+json", ".txt": "text/plain",
};

// Serves folder on a free port of 127.0.0.1; resolves to {server, url}.
function serve(folder) {
  const server = http.createServer(function(request, response) {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const file = path.join(folder, name.endsWith("/") ? name + "index.html" : name);
    if (!file.startsWith(folder) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {"Content-Type": types[path.extname(file)] || "application/octet-stream",
      "Cache-Control": "no-store"});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise(function(resolve) {
    server.listen(0, "127.0.0.1", function() {
      resolve({server: server, url: "http://127.0.0.1:" + server.address().port + "/"});
    });
  });
}

// Debian's chromium, headless; without its sandbox only as root (it refuses to start so).
// Sound plays without a gesture unless options.autoplay names another policy (as a browser's
// own default on a desktop, "document-user-activation-required").
function launch(options = {}) {
  const args = ["--headless=new",
    "--autoplay-policy=" + (options.autoplay || "no-user-gesture-required"),
    "--disable-gpu", "--no-first-run", "--disable-background-timer-throttling",
    "--disable-renderer-backgrounding", "--disable-backgrounding-occluded-windows"];
  if (process.geteuid && process.geteuid() === 0)
    args.push("--no-sandbox");
  return puppeteer.launch({executablePath: process.env.VELTORO_CHROMIUM || "/usr/bin/chromium",
    headless: true, args: args, protocolTimeout: 120000});
}

// Opens the game's page in a new tab of context at a viewport of width x height CSS pixels and
// the pixel ratio; resolves once the game's runtime has started. options.beforeLoad(page), when
// given, runs before the page is loaded (to put a script in the page ahead of the game's).
async function openGame(context, url, options = {}) {
  const page = await context.newPage();
  await page.setViewport({width: options.width || 800, height: options.height || 600,
    deviceScaleFactor: options.ratio || 1});
  page.veltoroLog = [];
  page.on("console", function(message) { page.veltoroLog.push(message.text()); });
  page.on("pageerror", function(error) { page.veltoroLog.push("pageerror: " + error.message); });
  if (options.beforeLoad)
    await options.beforeLoad(page);
  await page.goto(url, {waitUntil: "load"});
  await started(page);
  return page;
}

// Resolves once the game's runtime on page has started (after a load or a reload).
async function started(page) {
  await page.waitForFunction(function() { return window.Module && Module.calledRun; },
    {timeout: 60000});
}

// The canvas's 640x480 picture as RGBA bytes (read from the canvas itself, not a screenshot).
async function frame(page) {
  const data = await page.evaluate(function() {
    const canvas = document.getElementById("canvas");
    const context = canvas.getContext("2d");
    const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < pixels.length; i += 1)
      text += String.fromCharCode(pixels[i]);
    return btoa(text);
  });
  return Buffer.from(data, "base64");
}

// Waits until the canvas has stayed the same for quiet_ms (the glides over), up to limit_ms.
async function settle(page, quietMs = 700, limitMs = 20000) {
  const start = Date.now();
  let last = await frame(page);
  let since = Date.now();
  while (Date.now() - start < limitMs) {
    await new Promise(function(resolve) { setTimeout(resolve, 100); });
    const now = await frame(page);
    if (!now.equals(last)) {
      last = now;
      since = Date.now();
    } else if (Date.now() - since >= quietMs) {
      return last;
    }
  }
  return last;
}

// Clicks game pixel (x, y) on the canvas, wherever the page placed and scaled it.
async function clickGame(page, x, y) {
  const box = await (await page.$("#canvas")).boundingBox();
  const cx = box.x + (x + 0.5) * box.width / 640;
  const cy = box.y + (y + 0.5) * box.height / 480;
  await page.mouse.move(cx, cy);
  await page.mouse.down();
  await page.mouse.up();
}

module.exports = {serve, launch, openGame, started, frame, settle, clickGame};
