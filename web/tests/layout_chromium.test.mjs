// The layout where only Chromium's driver reaches, through playwright-core: forced colours,
// as Windows' high-contrast themes force them.
import {test, before, after} from "node:test";
import assert from "node:assert/strict";
import {launch, fileUrl} from "./driver.mjs";

let browser;
before(async () => {
  browser = await launch("chromium");
});
after(() => browser?.close());

// How a cell is marked: its frame's style, colour and width, and its fill.
function marks(selector) {
  const style = getComputedStyle(document.querySelector(selector));
  return {outline: style.outlineStyle, colour: style.outlineColor, width: style.outlineWidth, fill: style.backgroundColor};
}

for (const presenting of [false, true]) {
  test(`forced colours${presenting ? ", presenting" : ""}: the chosen and the compared cell differ by more than a frame's width`, async () => {
    const page = await browser.open(fileUrl, {hash: "#carbon", viewport: {width: 1366, height: 768}});
    try {
      await page.raw.playwright.emulateMedia({forcedColors: "active"});
      if (presenting) await page.click("#present");
      // At step 64 Ca is chosen, and the search has come to Rb, the second symbol.
      await page.fill("#step-slider", "64");
      const chosen = await page.evaluate(marks, '#table [data-chosen]:not([data-compared])');
      const compared = await page.evaluate(marks, "#table [data-compared]");
      const differs = Object.keys(chosen).filter((key) => key !== "width" && chosen[key] !== compared[key]);
      assert.ok(differs.includes("outline"), `chosen ${JSON.stringify(chosen)}, compared ${JSON.stringify(compared)}`);
      assert.ok(differs.length >= 2, `only ${differs.join(", ")} differ`);
    } finally {
      await page.close();
    }
  });
}
