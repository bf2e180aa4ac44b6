// Lighthouse against the page on a local server, and axe-core in the states a person meets;
// both in Chromium.
import {test, before, after} from "node:test";
import assert from "node:assert/strict";
import {readFileSync} from "node:fs";
import {createRequire} from "node:module";
import lighthouse from "lighthouse";
import * as chromeLauncher from "chrome-launcher";
import {launch, serve, type} from "./driver.mjs";
import {executablePath, offlineFlags} from "./engines/chromium.mjs";

let server;
before(async () => {
  server = await serve();
});
after(() => server?.close());

test("Lighthouse: performance at least 95, accessibility, best practices and SEO 100", async () => {
  // chrome-launcher gives Chromium a fresh profile of its own; as root it needs --no-sandbox.
  const chrome = await chromeLauncher.launch({
    chromePath: executablePath,
    chromeFlags: ["--headless=new", "--no-sandbox", ...offlineFlags],
  });
  try {
    const {lhr} = await lighthouse(server.url + "index.html#carbon", {port: chrome.port, logLevel: "error"});
    const scores = Object.fromEntries(Object.entries(lhr.categories).map(([id, c]) => [id, c.score]));
    // connect-src 'none' keeps Lighthouse from reading robots.txt; SEO is scored without it.
    const seo = lhr.categories.seo.auditRefs.filter((ref) => ref.weight > 0 && ref.id !== "robots-txt");
    const seoScore = seo.reduce((sum, ref) => sum + ref.weight * lhr.audits[ref.id].score, 0) /
      seo.reduce((sum, ref) => sum + ref.weight, 0);
    const failed = Object.values(lhr.audits)
      .filter((audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== "informative")
      .map((audit) => `${audit.id}: ${audit.score}`);
    console.log("Lighthouse", JSON.stringify({...scores, seoWithoutRobotsTxt: seoScore}), failed.join(", "));
    assert.ok(scores.performance >= 0.95, `performance ${scores.performance}; ${failed}`);
    // The table's room is kept before the converter has loaded.
    assert.equal(lhr.audits["cumulative-layout-shift"].numericValue, 0);
    assert.equal(scores.accessibility, 1, failed.join(", "));
    assert.equal(scores["best-practices"], 1, failed.join(", "));
    assert.equal(seoScore, 1, failed.join(", "));
  } finally {
    await chrome.kill();
  }
});

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// axe runs through the DevTools protocol, which the page's CSP does not govern.
async function violations(page) {
  await page.raw.playwright.evaluate(axeSource);
  const result = await page.evaluate(() => window.axe.run(document, {resultTypes: ["violations"]}));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
}

test("axe-core: no violation loaded, answered, mid-step, after failures, on a narrow screen, by decision, at 1920 px and printed", async () => {
  const browser = await launch("chromium");
  try {
    const states = [
      ["loaded", {}, async () => {}],
      ["answered", {}, (page) => type(page, "carbon")],
      ["mid-step", {}, async (page) => {
        await type(page, "co");
        for (let i = 0; i < 5; ++i) await page.click("#step-next");
        await page.click("#trace summary");
      }],
      ["failure", {}, async (page) => {
        await type(page, "nag");
        await page.click("#step-last");
      }],
      ["failure with a covering, prefix and departure", {}, (page) => type(page, "conag")],
      ["failure with no covering", {}, (page) => type(page, "nagg")],
      ["a symbol chosen many times, focused", {}, async (page) => {
        await type(page, "ccccc");
        await page.focus('#table [data-index="5"]');
      }],
      ["1920 px", {viewport: {width: 1920, height: 1080}}, (page) => type(page, "nag")],
      ["print", {}, async (page) => {
        await type(page, "conag");
        await page.raw.playwright.emulateMedia({media: "print"});
      }],
      ["narrow screen", {viewport: {width: 320, height: 640}}, (page) => type(page, "carbon")],
      ["decision mode", {}, async (page) => {
        await page.click("#step-by-decision");
        await type(page, "carbon");
        await page.click("#step-next");
        await page.click("#step-next");
      }],
      ["mid-step at 1920 px", {viewport: {width: 1920, height: 1080}}, async (page) => {
        await type(page, "carbon");
        await page.fill("#step-slider", "40");
        await page.click("#trace summary");
      }],
    ];
    for (const [state, options, reach] of states) {
      const page = await browser.open(server.url, options);
      await reach(page);
      assert.deepEqual(await violations(page), [], state);
      await page.close();
    }
  } finally {
    await browser.close();
  }
});
