// Firefox: Debian's firefox-esr, driven by puppeteer-core over WebDriver BiDi (Debian has no
// geckodriver).
import puppeteer from "puppeteer-core";

export const executablePath = "/usr/bin/firefox-esr";

// Puppeteer's own profile already turns off updates, safe browsing, telemetry and the rest,
// but points four services at dummy.test, a name that Firefox then looks up again and again:
// here they have no server at all. Release builds read services.settings.server only with
// MOZ_REMOTE_SETTINGS_DEVTOOLS=1. File URLs keep the origin rule that users have, which
// puppeteer loosens.
const prefs = {
  "services.settings.server": "",
  "datareporting.healthreport.documentServerURI": "",
  "extensions.webservice.discoverURL": "",
  "network.sntp.pools": "",
  "security.fileuri.strict_origin_policy": true,
};

export async function launch() {
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath,
    headless: true,
    extraPrefsFirefox: prefs,
    env: {...process.env, MOZ_REMOTE_SETTINGS_DEVTOOLS: "1"},
  });
  return {
    version: "Firefox " + (await browser.version()).replace(/^firefox\//, ""),
    open: (url, options) => open(browser, url, options),
    close: () => browser.close(),
  };
}

// Each page in a browser context of its own, as fresh as a new profile. BiDi reports no
// request for a file: URL, only those of other schemes.
async function open(browser, url, {viewport} = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  if (viewport) await page.setViewport(viewport);
  const requests = [];
  const problems = [];
  page.on("request", (request) => requests.push(request.url()));
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warn") problems.push(message.text());
  });
  // Content-Security-Policy violations come as page errors.
  page.on("pageerror", (error) => problems.push(error.message));
  await page.goto(url);
  return {
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    click: (selector) => page.click(selector),
    resize: (viewport) => page.setViewport(viewport),
    typeKeys: (text) => page.keyboard.type(text),
    // WebDriver BiDi knows the space bar as the character it types, not by its name.
    press: (key) => page.keyboard.press(key === "Space" ? " " : key),
    records: async () => ({requests: [...requests], problems: [...problems]}),
    close: () => context.close(),
  };
}
