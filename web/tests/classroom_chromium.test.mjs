// The classroom page where only Chromium's driver reaches, through playwright-core: printed
// to PDF on A4 without background graphics, with JavaScript off, and without WebAssembly.
import {test, before, after} from "node:test";
import assert from "node:assert/strict";
import {chromium} from "playwright-core";
import {fileUrl} from "./driver.mjs";
import {executablePath, offlineFlags} from "./engines/chromium.mjs";
import {answer} from "../texts.js";

let browser;
before(async () => {
  browser = await chromium.launch({executablePath, args: offlineFlags});
});
after(() => browser?.close());

// Waits until predicate, run in the page, holds; the page's CSP refuses playwright's own wait.
async function until(page, predicate) {
  for (const deadline = Date.now() + 10000; !(await page.evaluate(predicate));) {
    if (Date.now() > deadline) throw new Error("timed out waiting for " + predicate);
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
}

// A fresh context's page with hash, once the converter has loaded.
async function open(hash) {
  const page = await (await browser.newContext()).newPage();
  await page.goto(fileUrl + "index.html" + hash);
  await until(page, () => window.quillomat !== undefined);
  return page;
}

// The page's controls: disabled while nothing can answer. enabled() names those that are not.
const controls = ["#word", "#share-link", "#share-result", "#step-first", "#step-prev", "#step-play", "#step-next",
                  "#step-last", "#step-speed", "#step-slider", "#step-by-comparison", "#step-by-decision",
                  "#start [data-word]"];

function enabled(page) {
  return page.evaluate((selectors) => selectors.filter((selector) => !document.querySelector(selector).disabled),
                       controls);
}

for (const word of ["carbon", "nag", "c".repeat(63)]) {
  test(`${word.slice(0, 10)} printed: one A4 page either way, marks without backgrounds, no controls`, async () => {
    const page = await open("#" + word);
    await page.emulateMedia({media: "print"});
    const shown = await page.evaluate(() => {
      const style = (node, pseudo) => getComputedStyle(node, pseudo);
      const chosen = document.querySelector("#table [data-chosen]");
      const plain = document.querySelector("#table .cell:not([data-chosen])");
      const tile = document.querySelector("#answer-tiles:not([hidden]) .tile, #explain:not([hidden]) .tile");
      return {
        hidden: ["#word", ".share", ".player", "#start"].filter((s) => style(document.querySelector(s)).display !== "none"),
        word: style(document.getElementById("read"), "::before").content,
        chosenBorder: parseFloat(style(chosen).borderTopWidth),
        plainBorder: parseFloat(style(plain).borderTopWidth),
        places: (() => {
          const place = document.querySelector(`#table-places [data-index="${chosen.dataset.index}"]`);
          return style(place).display === "none" || style(place).visibility !== "visible" ? "" : place.textContent;
        })(),
        tileBorder: parseFloat(style(tile).borderTopWidth),
        tileName: style(tile, "::after").content,
        tileText: style(tile).color === style(document.body).color,
        cells: document.querySelectorAll("#table [data-index]").length,
      };
    });
    assert.deepEqual(shown.hidden, []);
    assert.equal(shown.word, '"Słowo: "');
    assert.ok(shown.chosenBorder >= 2 * shown.plainBorder, `borders ${shown.chosenBorder} and ${shown.plainBorder}`);
    assert.notEqual(shown.places, "", "the chosen cell's places are printed");
    assert.ok(shown.tileBorder >= 2);
    assert.notEqual(shown.tileName, "none");
    assert.ok(shown.tileText, "a printed tile's text is the page's text colour, not white on a lost background");
    for (const landscape of [false, true]) {
      const pdf = (await page.pdf({format: "A4", landscape, printBackground: false})).toString("latin1");
      assert.equal(pdf.match(/\/Type\s*\/Page[^s]/g).length, 1, landscape ? "landscape" : "portrait");
    }
    await page.context().close();
  });
}

test("printed mid-step: the step as on screen, its sentence, line and pseudocode line, on one A4 page", async () => {
  // Carbon at its second decision: Rb matched, so Ca and Rb chosen, and O and N not yet.
  const page = await open("#carbon&krok=2&tryb=decyzje");
  const onScreen = () => page.evaluate(() => ({
    chosen: Array.from(document.querySelectorAll("#table [data-chosen]"), (cell) => cell.dataset.index),
    compared: Array.from(document.querySelectorAll("#table [data-compared]"), (cell) => cell.dataset.index),
    sentence: document.getElementById("step-text").textContent,
  }));
  const screen = await onScreen();
  assert.deepEqual(screen.compared, ["36"]);
  await page.emulateMedia({media: "print"});
  assert.deepEqual(await onScreen(), screen, "printing changes no step");
  const printed = await page.evaluate(() => {
    const style = (selector, pseudo) => getComputedStyle(document.querySelector(selector), pseudo);
    const seen = (selector) => {
      const node = document.querySelector(selector);
      return node.getClientRects().length > 0 && getComputedStyle(node).visibility === "visible";
    };
    const compared = style("#table [data-compared]");
    const tiles = Array.from(document.querySelectorAll("#answer-tiles:not([hidden]) .tile"));
    return {
      seen: ["#step-text", "#step-line", "#step-word", "#pseudocode"].filter(seen),
      controls: ["#player", "#trace"].filter(seen),
      comparedOutline: [compared.outlineStyle, parseFloat(compared.outlineWidth)],
      current: [style("#pseudocode [aria-current=step]").fontWeight,
                style("#pseudocode [aria-current=step]", "::before").content],
      stepCurrent: style("#step-word .current").color === style("body").color,
      tiles: tiles.map((tile) => tile.textContent),
      namePoints: parseFloat(style("#table .cell .name").fontSize) * 0.75,
    };
  });
  assert.deepEqual(printed.seen, ["#step-text", "#step-line", "#step-word", "#pseudocode"]);
  assert.deepEqual(printed.controls, []);
  assert.equal(printed.comparedOutline[0], "dashed");
  assert.ok(printed.comparedOutline[1] >= 2, `the compared cell's frame is ${printed.comparedOutline[1]} px`);
  assert.ok(Number(printed.current[0]) >= 700 && printed.current[1].includes("▶"), String(printed.current));
  assert.ok(printed.stepCurrent, "the marked characters print in the text's colour, framed");
  assert.deepEqual(printed.tiles, ["Ca", "Rb"], "only the symbols chosen so far are printed");
  assert.ok(printed.namePoints >= 6, `names are ${printed.namePoints} pt`);
  for (const landscape of [false, true]) {
    const pdf = (await page.pdf({format: "A4", landscape, printBackground: false})).toString("latin1");
    assert.equal(pdf.match(/\/Type\s*\/Page[^s]/g).length, 1, landscape ? "landscape" : "portrait");
  }
  await page.context().close();
});

test("printed while spelling: the pupil's verdict and tiles, nothing of the program's answer, on one A4 page", async () => {
  const page = await open("#nag&tryb=sam");
  await page.click('#table [data-index="6"]');
  await page.emulateMedia({media: "print"});
  const printed = await page.evaluate(() => {
    const seen = (selector) => {
      const node = document.querySelector(selector);
      return node.getClientRects().length > 0 && getComputedStyle(node).visibility === "visible";
    };
    const uncovered = getComputedStyle(document.querySelector("#read .uncovered"));
    return {
      seen: ["#spell-verdict", "#spell-tiles", "#read"].filter(seen),
      hidden: ["#answer", "#answer-tiles", "#explain", "#spell-undo", "#player", "#pseudocode"].filter(seen),
      uncoveredMarked: uncovered.borderTopStyle !== "none" || uncovered.color !== getComputedStyle(document.body).color,
    };
  });
  assert.deepEqual(printed, {seen: ["#spell-verdict", "#spell-tiles", "#read"], hidden: [], uncoveredMarked: false});
  for (const landscape of [false, true]) {
    const pdf = (await page.pdf({format: "A4", landscape, printBackground: false})).toString("latin1");
    assert.equal(pdf.match(/\/Type\s*\/Page[^s]/g).length, 1, landscape ? "landscape" : "portrait");
  }
  await page.context().close();
});

test("with JavaScript off the page says it needs it, and the controls are disabled", async () => {
  const context = await browser.newContext({javaScriptEnabled: false});
  const page = await context.newPage();
  await page.goto(fileUrl + "index.html");
  assert.equal(await page.locator("noscript p").textContent(),
               "Ta strona potrzebuje JavaScriptu. Włącz go w przeglądarce i wczytaj stronę ponownie, " +
               "aby zapisywać słowa symbolami pierwiastków.");
  assert.equal(await page.locator("noscript p").isVisible(), true);
  assert.deepEqual(await enabled(page), []);
  await context.close();
});

test("without WebAssembly the page says why and what to try, and the controls stay disabled", async () => {
  const context = await browser.newContext();
  await context.addInitScript(() => {
    delete self.WebAssembly;
  });
  const page = await context.newPage();
  await page.goto(fileUrl + "index.html#carbon");
  await until(page, () => document.getElementById("answer").textContent !== "");
  assert.equal(await page.textContent("#answer"), answer.noWebAssembly);
  assert.deepEqual(await enabled(page), []);
  assert.equal(await page.evaluate(() => window.quillomat), undefined);
  assert.equal(await page.isVisible("#start"), false);
  await context.close();
});

test("controls are enabled once the converter has loaded", async () => {
  const page = await open("#co");
  assert.deepEqual(await enabled(page), controls);
  await page.context().close();
});
