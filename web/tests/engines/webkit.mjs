// WebKit: Debian's WebKitWebDriver (webkit2gtk-driver) with WebKitGTK's MiniBrowser, under a
// display of Xvfb's own, driven by selenium-webdriver over classic WebDriver.
import {spawn} from "node:child_process";
import {createServer} from "node:net";
import {Builder, By, Key} from "selenium-webdriver";

export const driverPath = "/usr/bin/WebKitWebDriver";
export const miniBrowserPath = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

// The processes this one started, ended when it ends, also after a failure.
const children = new Set();
process.on("exit", () => {
  for (const child of children) child.kill();
});

function start(command, args, options) {
  const child = spawn(command, args, {stdio: ["ignore", "pipe", "ignore"], ...options});
  children.add(child);
  child.on("exit", () => children.delete(child));
  return child;
}

// Xvfb picks a free display and writes its number; it listens on no TCP port.
function startDisplay() {
  const xvfb = start("/usr/bin/Xvfb", ["-displayfd", "1", "-nolisten", "tcp"]);
  return new Promise((resolve, reject) => {
    let output = "";
    xvfb.stdout.on("data", (chunk) => {
      output += chunk;
      if (output.endsWith("\n")) resolve({xvfb, display: ":" + output.trim()});
    });
    xvfb.on("error", reject);
    xvfb.on("exit", (code) => reject(new Error(`Xvfb ended (${code}) before it gave a display`)));
  });
}

// WebKitWebDriver takes a port but cannot pick one itself: a free one from the system.
function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer().listen(0, "127.0.0.1", () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    }).on("error", reject);
  });
}

async function startDriver(display) {
  const port = await freePort();
  const driver = start(driverPath, ["--host=127.0.0.1", `--port=${port}`], {env: {...process.env, DISPLAY: display}});
  const url = `http://127.0.0.1:${port}`;
  for (const deadline = Date.now() + 10000; ;) {
    if (driver.exitCode !== null) throw new Error(`WebKitWebDriver ended (${driver.exitCode})`);
    if (await fetch(url + "/status").then((response) => response.ok, () => false)) return {driver, url};
    if (Date.now() > deadline) throw new Error("WebKitWebDriver did not answer on " + url);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// The session's first window stays on about:blank; each page opens a window of its own.
// Selenium talks to the driver started here, so Selenium Manager never runs.
export async function launch() {
  const {xvfb, display} = await startDisplay();
  const {driver: driverProcess, url} = await startDriver(display);
  // As root, the pages run in WebKit's sandbox (bubblewrap), not with root's rights.
  const args = ["--automation", ...(process.getuid() === 0 ? ["--enable-sandbox"] : [])];
  const session = await new Builder().usingServer(url).withCapabilities({
    browserName: "MiniBrowser",
    "webkitgtk:browserOptions": {binary: miniBrowserPath, args},
  }).build();
  const home = await session.getWindowHandle();
  return {
    version: "WebKitGTK " + (await session.getCapabilities()).get("browserVersion"),
    open: (pageUrl, options) => open(session, home, pageUrl, options),
    async close() {
      await session.quit().catch(() => {});
      driverProcess.kill();
      xvfb.kill();
    },
  };
}

// WebDriver has no console log, no network record and no script run before the page's own,
// so the recorder goes in right after the page's load event, through the page's main world:
// errors and violations during start-up are missed. The requests are the page's resource
// timing entries, which a file: URL does not make.
function record() {
  const problems = [];
  Object.defineProperty(window, "driverProblems", {value: problems});
  window.addEventListener("error", (event) => problems.push(event.message));
  window.addEventListener("unhandledrejection", (event) => problems.push(String(event.reason)));
  document.addEventListener("securitypolicyviolation", (event) =>
    problems.push(`Content-Security-Policy: ${event.violatedDirective} refused ${event.blockedURI}`));
  for (const level of ["error", "warn"]) {
    const original = console[level];
    console[level] = (...args) => {
      problems.push(args.join(" "));
      original.apply(console, args);
    };
  }
}

const viewportOf = (session) => session.executeScript(() => [innerWidth, innerHeight]);
const sameSize = (a, b) => a[0] === b[0] && a[1] === b[1];

// The window set to rect, and the page's viewport once it has followed: on a loaded machine
// the page can still measure the old size after the window's new one is reported, so it is
// asked until its viewport has changed from before and holds for two reads, for a second at
// most. A window that cannot take the size (MiniBrowser's is at least about 450 px wide)
// keeps its rect, and nothing is waited for.
async function setWindow(session, rect) {
  const window_ = session.manage().window();
  const before = await viewportOf(session);
  const rectBefore = await window_.getRect();
  const rectAfter = await window_.setRect(rect);
  let last = await viewportOf(session);
  if (rectAfter.width === rectBefore.width && rectAfter.height === rectBefore.height) return last;
  for (let i = 0; i < 50; ++i) {
    await new Promise((resolve) => setTimeout(resolve, 20));
    const now = await viewportOf(session);
    if (!sameSize(now, before) && sameSize(now, last)) return now;
    last = now;
  }
  return last;
}

// The window's size is the viewport's and the browser's own toolbar: it is set once, then
// again by what the page measures, so that the viewport is the size asked for where the
// window can be.
async function resize(session, viewport) {
  const inner = await setWindow(session, viewport);
  if (!sameSize(inner, [viewport.width, viewport.height])) {
    await setWindow(session, {width: 2 * viewport.width - inner[0], height: 2 * viewport.height - inner[1]});
  }
}

async function open(session, home, url, {viewport} = {}) {
  await session.switchTo().newWindow("window");
  await session.get(url);
  if (viewport) await resize(session, viewport);
  await session.executeScript(record);
  return {
    resize: (size) => resize(session, size),
    evaluate: (fn, arg) => session.executeScript(fn, arg),
    click: async (selector) => (await session.findElement(By.css(selector))).click(),
    // Send Keys drops characters outside the Basic Multilingual Plane; key actions, one a
    // code point, keep them.
    typeKeys: (text) => session.actions().sendKeys(text).perform(),
    press: (key) => session.actions().sendKeys(Key[key.replace(/(?<=[a-z])(?=[A-Z])/g, "_").toUpperCase()]).perform(),
    records: () => session.executeScript(() => ({
      requests: [location.href, ...performance.getEntriesByType("resource").map((entry) => entry.name)],
      problems: [...window.driverProblems],
    })),
    async close() {
      await session.close();
      await session.switchTo().window(home);
    },
  };
}
