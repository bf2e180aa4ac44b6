// Lighthouse against the page on a local server, and axe-core in the states a person meets;
// both in Chromium.
import {test, before, after} from "node:test";
import assert from "node:assert/strict";
import {readFileSync} from "node:fs";
import {createRequire} from "node:module";
import {launch, serve, type} from "./driver.mjs";
import {lighthouseReport, scoresOf} from "./lighthouse.mjs";

let server;
before(async () => {
  server = await serve();
});
after(() => server?.close());

// What Lighthouse finds of the page's accessibility, practices and findability, which do not
// depend on how fast the machine is. Its performance score does: it counts the main thread's
// long tasks, which anything else running on the machine lengthens, so it is a figure of
// `make web-bench`, not a test.
test("Lighthouse: accessibility, best practices and SEO 100, and no layout shift", async () => {
  const lhr = await lighthouseReport(server.url + "index.html#carbon");
  const {scores, short} = scoresOf(lhr);
  console.log("Lighthouse", JSON.stringify(scores), short);
  // The table's room is kept before the converter has loaded.
  assert.equal(lhr.audits["cumulative-layout-shift"].numericValue, 0);
  assert.equal(scores.accessibility, 1, short);
  assert.equal(scores["best-practices"], 1, short);
  assert.equal(scores.seoWithoutRobotsTxt, 1, short);
});

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// axe runs through the DevTools protocol, which the page's CSP does not govern.
async function violations(page) {
  await page.raw.playwright.evaluate(axeSource);
  const result = await page.evaluate(() => window.axe.run(document, {resultTypes: ["violations"]}));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
}

test("axe-core: no violation loaded, answered, mid-step, after failures, on a narrow screen, by decision, at 1920 px, printed and presenting", async () => {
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
      ["failure where the console stops before every split does", {}, (page) => type(page, "Bartosz")],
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
      ["a Polish letter, the plain word offered", {}, (page) => type(page, "bąk")],
      ["notes on an emoji and a second word", {}, (page) => type(page, "b😀 ma kota")],
      ["a right-to-left override as a mark", {hash: "#%E2%80%AEcarbon%20xyz"}, async () => {}],
      ["a link's step, printed", {hash: "#carbon&krok=2&tryb=decyzje"}, (page) =>
        page.raw.playwright.emulateMedia({media: "print"})],
      ["presentation mode mid-step at 1920 px", {viewport: {width: 1920, height: 1080}}, async (page) => {
        await type(page, "carbon");
        await page.click("#present");
        await page.fill("#step-slider", "40");
      }],
      ["presentation mode before the first step, on a phone", {viewport: {width: 390, height: 844}}, async (page) => {
        await type(page, "nag");
        await page.click("#present");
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

// The pupils' modes: predict asking, after a wrong answer and at its end, and spelling it
// yourself with a spelling that leaves the program's choices, a cell focused; both presenting.
test("axe-core: no violation in predict and in spelling it yourself", async () => {
  const browser = await launch("chromium");
  try {
    const states = [
      ["predict, asked", async (page) => {
        await page.click("#step-predict");
        await type(page, "carbon");
      }],
      ["predict, a wrong answer", async (page) => {
        await page.click("#step-predict");
        await type(page, "carbon");
        await page.click('#predict [data-symbol="C"]');
      }],
      ["predict, at the end of a failure", async (page) => {
        await page.click("#step-predict");
        await type(page, "nag");
        await page.click('#predict [data-symbol="Na"]');
        await page.click('#predict [data-symbol=""]');
      }],
      ["spell it yourself, empty", async (page) => {
        await page.click("#step-spell");
      }],
      ["spell it yourself, N Ag for nag, a cell focused", async (page) => {
        await page.click("#step-spell");
        await type(page, "nag");
        await page.click('#table [data-index="6"]');
        await page.click('#table [data-index="46"]');
        await page.focus('#table [data-index="46"]');
      }],
      // Presenting on a 1366 × 768 projector, where the question and the spelling take the
      // player's place.
      ["presenting, predict after a right answer", (page) => page.click('#predict [data-symbol="Ca"]'),
       {hash: "#carbon&tryb=przewiduj&pokaz=1", viewport: {width: 1366, height: 768}}],
      ["presenting, spelling N for nag", (page) => page.click('#table [data-index="6"]'),
       {hash: "#nag&tryb=sam&pokaz=1", viewport: {width: 1366, height: 768}}],
    ];
    for (const [state, reach, options] of states) {
      const page = await browser.open(server.url, options);
      await reach(page);
      assert.deepEqual(await violations(page), [], state);
      await page.close();
    }
  } finally {
    await browser.close();
  }
});
