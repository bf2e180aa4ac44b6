// Chromium: Debian's chromium, driven by playwright-core over the DevTools protocol.
import {execFileSync} from "node:child_process";
import {readFileSync} from "node:fs";
import {createRequire} from "node:module";
import path from "node:path";
import {chromium} from "playwright-core";

export const executablePath = "/usr/bin/chromium";

// Chromium's own traffic off: updates, safe browsing, metrics and the rest; and no host name
// is looked up at all, so that nothing it still tries can leave the machine.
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
  "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
];

// playwright-core is made for one Chromium and drives Debian's, which is usually newer; when
// the pair does not work, the error says which two they are.
function pairing() {
  const root = path.dirname(createRequire(import.meta.url).resolve("playwright-core/package.json"));
  const read = (file) => JSON.parse(readFileSync(path.join(root, file), "utf8"));
  const playwright = read("package.json").version;
  const made = read("browsers.json").browsers.find((browser) => browser.name === "chromium").browserVersion;
  const debian = execFileSync(executablePath, ["--version"], {stdio: ["ignore", "pipe", "ignore"]}).toString().trim();
  return `playwright-core ${playwright}, made for Chromium ${made}, with ${executablePath}: ${debian}`;
}

// Playwright gives each context a fresh, empty profile, and passes --no-sandbox as root.
export async function launch() {
  let browser;
  try {
    browser = await chromium.launch({executablePath, args: offlineFlags});
    const context = await browser.newContext();
    await (await context.newPage()).evaluate(() => 1);
    await context.close();
  } catch (error) {
    await browser?.close();
    throw new Error(`${pairing()} does not work; pin a playwright-core that drives it in web/package.json.\n` +
                    error.message);
  }
  return {
    version: "Chromium " + browser.version(),
    open: (url, options) => open(browser, url, options),
    close: () => browser.close(),
  };
}

async function open(browser, url, {viewport} = {}) {
  const context = await browser.newContext(viewport ? {viewport} : {});
  const page = await context.newPage();
  const requests = [];
  const problems = [];
  page.on("request", (request) => requests.push(request.url()));
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") problems.push(message.text());
  });
  page.on("pageerror", (error) => problems.push(error.message));
  await page.goto(url);
  return {
    playwright: page,
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    click: (selector) => page.click(selector),
    resize: (viewport) => page.setViewportSize(viewport),
    typeKeys: (text) => page.keyboard.type(text),
    press: (key) => page.keyboard.press(key),
    records: async () => ({requests: [...requests], problems: [...problems]}),
    close: () => context.close(),
  };
}
