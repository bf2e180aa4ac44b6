// What the browser tests share: the page's folder, a headless Chromium from Debian's package
// that never downloads a browser and makes no request of its own, a static server on
// 127.0.0.1, and a record of every request and console message of a page.
import {createServer} from "node:http";
import {readFile} from "node:fs/promises";
import path from "node:path";
import {fileURLToPath, pathToFileURL} from "node:url";
import {chromium} from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
export const sourceDir = path.resolve(here, "../..");
// The folder under test: build/web, or an unpacked zip.
export const pageDir = path.resolve(process.env.QUILLOMAT_WEB_DIR || path.join(sourceDir, "build/web"));
export const chromiumPath = "/usr/bin/chromium";

// Chromium's own traffic off: updates, safe browsing, metrics and the rest.
export const offlineFlags = [
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-default-apps",
  "--disable-domain-reliability",
  "--disable-sync",
  "--disable-client-side-phishing-detection",
  "--no-first-run",
  "--no-default-browser-check",
  "--no-pings",
];

// Playwright gives each launch a fresh, empty profile, and passes --no-sandbox as root.
export function launch() {
  return chromium.launch({executablePath: chromiumPath, args: offlineFlags});
}

const types = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css"};

// Serves the page's folder, and nothing outside it, on a free port of 127.0.0.1.
export async function serve(dir = pageDir) {
  const server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    const file = path.join(dir, name.endsWith("/") ? name + "index.html" : name);
    if (!file.startsWith(dir + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, {"content-type": types[path.extname(file)] || "application/octet-stream"});
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r))};
}

export const fileUrl = pathToFileURL(pageDir + "/").href;

// Opens the page and waits for window.quillomat. The returned page records its requests,
// console messages and page errors.
export async function open(browser, base, {hash = "", viewport} = {}) {
  const context = await browser.newContext(viewport ? {viewport} : {});
  const page = await context.newPage();
  page.requests = [];
  page.problems = [];
  page.on("request", (request) => page.requests.push(request.url()));
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") page.problems.push(message.text());
  });
  page.on("pageerror", (error) => page.problems.push(error.message));
  await page.goto(base + "index.html" + hash);
  await until(page, () => window.quillomat !== undefined);
  return page;
}

// Waits until predicate(arg), run in the page, holds. Playwright's own waitForFunction runs
// its predicate through eval, which the page's Content-Security-Policy refuses.
export async function until(page, predicate, arg) {
  for (const deadline = Date.now() + 10000; !(await page.evaluate(predicate, arg));) {
    if (Date.now() > deadline) throw new Error("timed out waiting for " + predicate);
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
}

// Types into #word as a person does, or pastes the whole text at once.
export async function type(page, text, {paste = false} = {}) {
  if (paste) {
    await page.fill("#word", text);
  } else {
    await page.fill("#word", "");
    await page.locator("#word").pressSequentially(text);
  }
}
