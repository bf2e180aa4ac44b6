// What the browser tests share: the page's folder, a static server on 127.0.0.1, and one small
// page interface over every browser engine, so that the same tests run in each of them.
//
// An engine module (engines/NAME.mjs) exports launch(), which resolves to
//   {version, open(url, {viewport}), close()},
// and open() resolves to the engine's own page:
//   evaluate(fn, arg)  fn(arg) run in the page, its JSON-able result
//   click(selector)    a mouse click in the middle of the element
//   typeKeys(text)     one key after another into the focused element
//   press(key)         one key ("ArrowLeft", "ArrowRight", "Enter", "Space") into the focused element
//   resize(viewport)   the viewport made {width, height} CSS pixels, as near as the engine can
//   records()          {requests, problems}: the URLs it asked for, and its console errors
//                      and warnings, uncaught errors and Content-Security-Policy violations
//   close()
// Each engine starts with a fresh, empty profile, never downloads a browser and makes no
// request of its own.
import {createServer} from "node:http";
import {readFile} from "node:fs/promises";
import {gzipSync} from "node:zlib";
import path from "node:path";
import {fileURLToPath, pathToFileURL} from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
export const sourceDir = path.resolve(here, "../..");
// The folder under test: build/web, or an unpacked zip.
export const pageDir = path.resolve(process.env.QUILLOMAT_WEB_DIR || path.join(sourceDir, "build/web"));
export const fileUrl = pathToFileURL(pageDir + "/").href;

export const engines = ["chromium", "firefox", "webkit"];
// The engine of this process; tests/run.mjs sets it for each engine it runs.
export const engine = process.env.QUILLOMAT_ENGINE || "chromium";
if (!engines.includes(engine)) throw new Error(`QUILLOMAT_ENGINE=${engine}: not one of ${engines.join(", ")}`);

// The engine's browser, whose open() gives pages of the interface below.
export async function launch(name = engine) {
  const browser = await (await import(`./engines/${name}.mjs`)).launch();
  return {
    name,
    version: browser.version,
    open: (base, options) => open(browser, base, options),
    close: () => browser.close(),
  };
}

const types = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css"};

// Serves the page's folder, and nothing outside it, on a free port of 127.0.0.1; `served`
// records the path and status of every request. Files go gzipped to a browser that accepts
// it, as any web server that publishes the page sends them.
export async function serve(dir = pageDir) {
  const served = [];
  const server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    const file = path.join(dir, name.endsWith("/") ? name + "index.html" : name);
    const reply = (status, headers, body) => {
      served.push({path: name, status});
      response.writeHead(status, headers).end(body);
    };
    if (!file.startsWith(dir + path.sep)) return reply(403);
    try {
      const body = await readFile(file);
      const headers = {"content-type": types[path.extname(file)] || "application/octet-stream", vary: "accept-encoding"};
      if (/\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
        reply(200, {...headers, "content-encoding": "gzip"}, gzipSync(body));
      } else {
        reply(200, headers, body);
      }
    } catch {
      reply(404);
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    served,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// Opens the page and waits for window.quillomat.
async function open(browser, base, {hash = "", viewport} = {}) {
  const raw = await browser.open(base + "index.html" + hash, {viewport});
  const page = {
    raw,
    evaluate: (fn, arg) => raw.evaluate(fn, arg),
    click: (selector) => raw.click(selector),
    records: () => raw.records(),
    resize: (viewport) => raw.resize(viewport),
    close: () => raw.close(),
    // Focuses the element, then presses the key there.
    async press(selector, key) {
      await page.focus(selector);
      await raw.press(key);
    },
    focus: (selector) => page.evaluate((s) => document.querySelector(s).focus(), selector),
    // Types into the emptied field as a person does, key by key.
    async type(selector, text) {
      await page.fill(selector, "");
      await page.focus(selector);
      await raw.typeKeys(text);
    },
    // Sets the whole value at once, as a paste or a dragged slider does, with the events that
    // come with it.
    fill: (selector, value) => page.evaluate(([s, v]) => {
      const element = document.querySelector(s);
      element.focus();
      element.value = v;
      element.dispatchEvent(new Event("input", {bubbles: true}));
      element.dispatchEvent(new Event("change", {bubbles: true}));
    }, [selector, value]),
    text: (selector) => page.evaluate((s) => document.querySelector(s).textContent, selector),
    value: (selector) => page.evaluate((s) => document.querySelector(s).value, selector),
    attribute: (selector, name) => page.evaluate(([s, n]) => document.querySelector(s).getAttribute(n),
                                                 [selector, name]),
    disabled: (selector) => page.evaluate((s) => document.querySelector(s).disabled, selector),
    // A menu's choice is set, with its events, not clicked.
    select: (selector, value) => page.fill(selector, value),
    dispatch: (selector, type) => page.evaluate(([s, t]) => {
      document.querySelector(s).dispatchEvent(new Event(t, {bubbles: true}));
    }, [selector, type]),
  };
  await until(page, () => window.quillomat !== undefined);
  return page;
}

// Waits until predicate(arg), run in the page, holds. The drivers' own waits run their
// predicates through eval, which the page's Content-Security-Policy refuses.
export async function until(page, predicate, arg) {
  for (const deadline = Date.now() + 10000; !(await page.evaluate(predicate, arg));) {
    if (Date.now() > deadline) throw new Error("timed out waiting for " + predicate);
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
}

// Types into #word as a person does, or pastes the whole text at once.
export function type(page, text, {paste = false} = {}) {
  return paste ? page.fill("#word", text) : page.type("#word", text);
}
