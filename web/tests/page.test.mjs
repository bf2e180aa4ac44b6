// The page in a browser engine (QUILLOMAT_ENGINE): loading, what typing shows, the address,
// the player, and that it asks for nothing outside its folder.
import {test, describe, before, after} from "node:test";
import assert from "node:assert/strict";
import {launch, serve, type, until, fileUrl} from "./driver.mjs";
import {player, quote, sentences} from "../texts.js";
import {consoleTexts} from "./pipe_cases.mjs";

let browser;
let server;
before(async () => {
  browser = await launch();
  server = await serve();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const {tooLong} = consoleTexts;
const {failure} = consoleTexts;

// What the page shows: the answer's text and tiles, the chosen cells and their places, the
// input as read and the uncovered character.
async function shown(page) {
  return page.evaluate(() => ({
    answer: document.getElementById("answer").textContent,
    // The row beside the answer holds its tiles, or after a failure those chosen before it.
    tiles: document.getElementById("answer-found").hidden
      ? Array.from(document.querySelectorAll("#answer-tiles:not([hidden]) .tile"), (tile) => tile.textContent) : [],
    chosen: Object.fromEntries(Array.from(document.querySelectorAll("[data-chosen]"),
                                          (cell) => [cell.dataset.index, cell.dataset.chosen])),
    unread: document.querySelector("#read .unread")?.textContent ?? "",
    uncovered: document.querySelector("#read .uncovered")?.textContent ?? "",
    console: window.quillomat.answer(document.getElementById("word").value),
  }));
}

async function assertOwnRequestsOnly(page, base) {
  const {requests, problems} = await page.records();
  const outside = requests.filter((url) => !url.startsWith(base) && !url.startsWith("data:"));
  assert.deepEqual(outside, []);
  assert.deepEqual(problems, []);
}

for (const [from, base] of [["file://", () => fileUrl], ["a server on 127.0.0.1", () => server.url]]) {
  test(`loads from ${from}: the whole table, an answer, only its own files, no console error`, async () => {
    const page = await browser.open(base());
    const cells = await page.evaluate(() => Array.from(document.querySelectorAll("#table [data-index]"), (cell) => [
      Number(cell.dataset.index),
      cell.querySelector(".number").textContent,
      cell.querySelector(".symbol").textContent,
    ]));
    assert.equal(cells.length, 118);
    assert.deepEqual(cells[0], [0, "1", "H"]);
    assert.deepEqual(cells[1], [1, "2", "He"]);
    assert.deepEqual(cells[117], [117, "118", "Og"]);
    await type(page, "carbon");
    assert.equal((await shown(page)).answer, consoleTexts.done + "\n\nCa Rb O N ");
    assert.deepEqual(await page.evaluate(() => Object.keys(window.quillomat).sort()), ["answer", "convert", "covering", "elementName", "judge"]);
    await assertOwnRequestsOnly(page, base());
    assert.deepEqual(server.served.filter((request) => request.status !== 200), []);
    // connect-src 'none': not even a data: URL may be fetched.
    assert.equal(await page.evaluate(() => fetch("data:,x").then(() => "fetched", () => "refused")), "refused");
    await page.close();
  });
}

describe("typing", () => {
  let page;
  before(async () => {
    page = await browser.open(fileUrl);
  });
  after(() => page.close());

  const cases = [
    {shows: "carbon", text: "carbon", answer: consoleTexts.done + "\n\nCa Rb O N ", tiles: ["Ca", "Rb", "O", "N"],
     chosen: {19: "1", 36: "2", 7: "3", 6: "4"}},
    {shows: "a symbol used twice carries both places", text: "hh", answer: consoleTexts.done + "\n\nH H ",
     tiles: ["H", "H"], chosen: {0: "1 2"}},
    {shows: "a failure marks the uncovered character, and lights the symbols chosen before it", text: "nag",
     answer: failure("G"), uncovered: "g", chosen: {10: "1"}},
    {shows: "the second word is not read", text: "he llo", answer: consoleTexts.done + "\n\nHe ", tiles: ["He"],
     chosen: {1: "1"}, unread: " llo"},
    {shows: "a Polish letter is a character of code page 852", text: "żaba", answer: failure("ż"), uncovered: "ż"},
    {shows: "an emoji becomes one ?", text: "b😀", answer: failure("?"), uncovered: "😀", chosen: {4: "1"}},
    {shows: "a 0 byte first is no text, and no character to blame", text: "\0co", paste: true,
     answer: consoleTexts.noText},
    {shows: "63 letters are converted", text: "c".repeat(63), answer: consoleTexts.done + "\n\n" + "C ".repeat(63),
     tiles: Array(63).fill("C"), chosen: {5: Array.from({length: 63}, (_, i) => i + 1).join(" ")}},
    {shows: "64 letters are too long", text: "c".repeat(64), answer: tooLong},
    {shows: "markup stays text", text: "<img src=x onerror=alert(1)>", answer: failure("<"),
     uncovered: "<", unread: " src=x onerror=alert(1)>"},
  ];
  for (const c of cases) {
    test(c.shows, async () => {
      await type(page, c.text, {paste: c.paste});
      const view = await shown(page);
      assert.equal(view.answer, c.answer);
      assert.equal(view.console, c.answer);
      assert.deepEqual(view.tiles, c.tiles ?? []);
      assert.deepEqual(view.chosen, c.chosen ?? {});
      assert.equal(view.unread, c.unread ?? "");
      assert.equal(view.uncovered, c.uncovered ?? "");
    });
  }

  test("a surrogate pair and a lone surrogate each become one ?", async () => {
    // Built in the page: a driver's protocol would turn a lone surrogate into U+FFFD.
    const answers = await page.evaluate(() => [
      window.quillomat.answer("b\uD83D\uDE00"), window.quillomat.answer("b" + String.fromCharCode(0xD800) + "x"),
      window.quillomat.convert("b" + String.fromCharCode(0xDC00), false).upperText]);
    assert.deepEqual(answers, [failure("?"), failure("?"), "B?"]);
  });

  test("markup typed into the field is never parsed", async () => {
    await type(page, "<b>x</b><script>window.parsed=1</script>", {paste: true});
    assert.equal(await page.evaluate(() => document.querySelectorAll("b, main script, img").length), 0);
    assert.equal(await page.evaluate(() => typeof window.parsed), "undefined");
  });

  test("a pasted megabyte gets the too-long line, with what is not read shown as such", async () => {
    await type(page, "h".repeat(1 << 20), {paste: true});
    const view = await shown(page);
    assert.equal(view.answer, tooLong);
    assert.ok(view.unread.startsWith("h".repeat(200)));
    await until(page, () => location.hash === "#" + "h".repeat(64));
  });

  test("after all of it: no console error, no request outside the folder", async () => {
    await assertOwnRequestsOnly(page, fileUrl);
  });
});

describe("the address", () => {
  test("opens with the word of the hash, percent-encoded", async () => {
    const page = await browser.open(fileUrl, {hash: "#%C5%BCaba"});
    assert.equal(await page.value("#word"), "żaba");
    assert.equal((await shown(page)).answer, failure("ż"));
    // A hash changed in the address bar or by a link reaches the field too.
    await page.evaluate(() => { location.hash = "#co"; });
    await until(page, () => document.getElementById("word").value === "co");
    assert.equal((await shown(page)).answer, consoleTexts.done + "\n\nCo ");
    await page.close();
  });

  test("a hash set from outside right after a keystroke wins over the keystroke's own", async () => {
    const page = await browser.open(fileUrl);
    await page.evaluate(() => {
      const field = document.getElementById("word");
      field.value = "nag";
      field.dispatchEvent(new Event("input"));
      location.hash = "#co";
    });
    await until(page, () => document.getElementById("word").value === "co" && location.hash === "#co");
    assert.equal((await shown(page)).answer, consoleTexts.done + "\n\nCo ");
    await page.close();
  });

  test("typing updates the address without adding history", async () => {
    const page = await browser.open(server.url, {hash: "#carbon"});
    assert.equal((await shown(page)).answer, consoleTexts.done + "\n\nCa Rb O N ");
    const entries = await page.evaluate(() => history.length);
    await type(page, "nag ż");
    await until(page, () => location.hash === "#nag%20%C5%BC");
    assert.equal(await page.evaluate(() => history.length), entries);
    await page.close();
  });

  test("blanks too many for an address leave the word there alone", async () => {
    const page = await browser.open(fileUrl);
    await type(page, " ".repeat(100000) + "co x", {paste: true});
    await until(page, () => location.hash === "#co");
    await page.close();
  });

  test("a hash that is not all valid percent-encoding keeps what does not decode as typed", async () => {
    for (const [hash, text] of [["#%C5%BCaba%", "żaba%"], ["#co%ZZ%C5%BC", "co%ZZż"], ["#%E0%A4%A", "%E0%A4%A"]]) {
      const page = await browser.open(fileUrl, {hash});
      assert.equal(await page.value("#word"), text, hash);
      await page.close();
    }
  });
});

describe("the player", () => {
  let page;
  before(async () => {
    page = await browser.open(fileUrl);
  });
  after(() => page.close());

  // Every step from the first, by the right arrow key on the focused #step-next.
  async function allSteps() {
    const steps = [];
    await page.click("#step-first");
    for (;;) {
      steps.push(await page.evaluate(() => ({
        count: document.getElementById("step-count").textContent,
        line: document.getElementById("step-line").textContent,
        text: document.getElementById("step-text").textContent,
        compared: Array.from(document.querySelectorAll("[data-compared]"), (cell) => cell.dataset.index),
        current: Array.from(document.querySelectorAll("#step-word .current"), (mark) => mark.textContent).join(""),
      })));
      if (/Krok (\d+) z \1\./.test(steps.at(-1).count)) return steps;
      await page.press("#step-next", "ArrowRight");
    }
  }

  test("co: a step for each line of the trace, entry 26 compared just before the two-letter match", async () => {
    await type(page, "co");
    const trace = await page.evaluate(() => window.quillomat.convert("co", true).trace);
    const steps = await allSteps();
    assert.deepEqual(steps.map((step) => step.line), trace.replaceAll("\0", "␀").split("\n").slice(0, -1));
    const match = steps.findIndex((step) => step.line.startsWith("Pierwiastek CO pasuje"));
    assert.equal(match, 29);
    assert.deepEqual(steps[match - 1].compared, ["26"]);
    assert.equal(steps[match - 1].text, sentences.comparison("Co", 27, quote("CO"), sentences.matches));
    assert.equal(steps[3].text, sentences.comparison("He", 2, quote("CO"), sentences.differs));
    assert.equal(steps[2].line, "Pierwiastek: H␀; Znaki: CO; currentChar = 0; o = 0; s = 0");
    assert.equal(steps[2].current, "CO");
    assert.deepEqual(steps[match].compared, ["26"]);
    assert.deepEqual(steps[0].compared, []);

    await page.press("#step-prev", "ArrowLeft");
    assert.equal(await page.text("#step-count"), player.stepCount(30, 31));
    await page.fill("#step-slider", "3");
    assert.equal(await page.text("#step-line"), steps[2].line);
    await page.fill("#step-slider", "29");
    assert.deepEqual(await page.evaluate(() => Array.from(document.querySelectorAll("[data-compared]"),
                                                          (cell) => cell.dataset.index)), ["26"]);
    await page.click("#trace summary");
    await until(page, () => document.getElementById("trace-text").textContent !== "");
    assert.equal(await page.text("#trace-text"), trace.replaceAll("\0", "␀"));
  });

  test("a failing word ends on the character that no symbol covers", async () => {
    await type(page, "nag");
    await page.click("#step-last");
    assert.equal(await page.text("#step-line"), "o = 2");
    assert.equal(await page.text("#step-text"), sentences.noSymbol(quote("G")));
    // The symbols chosen before the failure stay lit.
    assert.deepEqual(await page.evaluate(() => Array.from(document.querySelectorAll("[data-chosen]"),
                                                          (cell) => [cell.dataset.index, cell.dataset.chosen])),
                     [["10", "1"]]);
    assert.equal(await page.text("#step-word .current"), "G");
  });

  test("play runs to the last step; a new word starts the player afresh", async () => {
    await type(page, "co");
    await page.select("#step-speed", "250");
    await page.click("#step-play");
    await until(page, (last) => document.getElementById("step-count").textContent === last, player.stepCount(31, 31));
    assert.equal(await page.text("#step-play"), player.play);
    await type(page, "c".repeat(64));
    assert.equal(await page.disabled("#step-next"), true);
    assert.equal(await page.text("#step-line"), "");
  });

  test("a change of speed while playing keeps the step", async () => {
    await type(page, "co");
    await page.select("#step-speed", "2");
    await page.click("#step-play");
    await page.dispatch("#step-speed", "change");
    assert.equal(await page.text("#step-count"), player.stepCount(1, 31));
    await page.click("#step-play");
  });

  test("a new word starts the slider and the opened trace afresh", async () => {
    await type(page, "co");
    await page.click("#step-last");
    if (!(await page.evaluate(() => document.getElementById("trace").open))) await page.click("#trace summary");
    await type(page, "nag");
    assert.equal(await page.attribute("#step-slider", "aria-valuetext"), null);
    // The opened trace draws the lines in its view, from the first.
    const trace = await page.evaluate(() => window.quillomat.convert("nag", true).trace.replaceAll("\0", "␀"));
    await until(page, (expected) => {
      const drawn = document.getElementById("trace-text").textContent;
      return drawn !== "" && expected.startsWith(drawn);
    }, trace);
  });

  test("a word that starts with a 0 byte has no step to play", async () => {
    await type(page, "\0co", {paste: true});
    assert.equal(await page.disabled("#step-next"), true);
    assert.equal(await page.text("#step-count"), player.noWord);
  });
});
