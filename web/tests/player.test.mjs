// The player as pupils use it, in each engine: nothing lit ahead of time, steps by decision,
// the compared cell inside the table's box at a phone's and a projector's width, what a
// screen reader hears, the slider with the whole trace open, and the whole trace drawn only
// as far as it is seen.
import {test, describe, before, after} from "node:test";
import assert from "node:assert/strict";
import {launch, fileUrl, until, type} from "./driver.mjs";
import {player, quote, sentences} from "../texts.js";

// The sentence of a symbol taken in round, where sought stands, as the chosen-th of the
// answer, and the place and character where the search goes on (none at the word's end).
const taken = (round, symbol, sought, chosen, place, next) => sentences.match(round, symbol, quote(sought), chosen,
  place ? sentences.goesOnAt(place, quote(next)) : sentences.wordEnded);

let browser;
before(async () => {
  browser = await launch();
});
after(() => browser?.close());

// carbon is Ca Rb O N, entries 19, 36, 7 and 6, matched at lines 23, 64, 196 and 327 of 328.
const carbon = {taken: [19, 36, 7, 6], matches: [22, 63, 195, 326], lines: 328};

// The player's state in the page: the chosen cells with their places, the answer's tiles
// still to come, the step's count, sentence and line, and the compared cell.
function playerState() {
  return {
    chosen: Object.fromEntries(Array.from(document.querySelectorAll("[data-chosen]"),
                                          (cell) => [cell.dataset.index, cell.dataset.chosen])),
    coming: document.querySelectorAll("#answer-tiles:not([hidden]) .tile[data-coming]").length,
    count: document.getElementById("step-count").textContent,
    text: document.getElementById("step-text").textContent,
    compared: Array.from(document.querySelectorAll("[data-compared]"), (cell) => Number(cell.dataset.index)),
  };
}

// Every place of the slider from 0, set as a dragged slider sets it, with the state there.
function everySliderPlace() {
  const slider = document.getElementById("step-slider");
  slider.focus();
  const states = [];
  for (let value = 0; value <= Number(slider.max); ++value) {
    slider.value = String(value);
    slider.dispatchEvent(new Event("input", {bubbles: true}));
    states.push({
      chosen: Object.fromEntries(Array.from(document.querySelectorAll("[data-chosen]"),
                                            (cell) => [cell.dataset.index, cell.dataset.chosen])),
      coming: document.querySelectorAll("#answer-tiles:not([hidden]) .tile[data-coming]").length,
    });
  }
  return states;
}

const chosenOf = (count) => Object.fromEntries(carbon.taken.slice(0, count).map((entry, i) => [entry, String(i + 1)]));

describe("nothing ahead of time", () => {
  let page;
  before(async () => {
    page = await browser.open(fileUrl);
    await type(page, "carbon");
  });
  after(() => page?.close());

  test("stepping carbon lights and shows only the symbols chosen so far, none to come, and all of them before the first step and at the last", async () => {
    const states = await page.evaluate(everySliderPlace);
    assert.equal(states.length, carbon.lines + 1);
    states.forEach((state, value) => {
      const line = value - 1;
      const taken = carbon.matches.filter((match) => match <= line).length;
      const whole = value === 0 || line === carbon.lines - 1;
      assert.deepEqual(state, whole ? {chosen: chosenOf(4), coming: 0} : {chosen: chosenOf(taken), coming: 0},
                       `slider at ${value}`);
    });
  });

  test("the buttons light the same: the first step none, the first match Ca, the last all", async () => {
    const cases = [
      ["#step-first", {count: player.stepCount(1, 328), chosen: {}, coming: 0}],
      ["#step-last", {count: player.stepCount(328, 328), chosen: chosenOf(4), coming: 0}],
    ];
    for (const [button, expected] of cases) {
      await page.click(button);
      const state = await page.evaluate(playerState);
      assert.deepEqual({count: state.count, chosen: state.chosen, coming: state.coming}, expected, button);
    }
    await page.fill("#step-slider", String(carbon.matches[0] + 1));
    const state = await page.evaluate(playerState);
    assert.equal(state.text, taken(1, "Ca", "CA", 1, 3, "R"));
    assert.deepEqual([state.chosen, state.coming], [chosenOf(1), 0]);
    // Printing mid-step prints the step as the screen shows it, no more of the answer.
    const printed = await page.evaluate(() => {
      const lit = () => document.querySelectorAll("[data-chosen]").length + "/" +
        document.querySelectorAll("#answer-tiles:not([hidden]) .tile[data-coming]").length;
      window.dispatchEvent(new Event("beforeprint"));
      const during = lit();
      window.dispatchEvent(new Event("afterprint"));
      return [during, lit()];
    });
    assert.deepEqual(printed, ["1/0", "1/0"]);
    // A new word leaves the player: its whole answer is lit.
    await type(page, "co");
    assert.deepEqual(await page.evaluate(playerState).then((s) => [s.chosen, s.coming]), [{26: "1"}, 0]);
  });
});

describe("steps by decision", () => {
  let page;
  before(async () => {
    page = await browser.open(fileUrl);
    await page.click("#step-by-decision");
  });
  after(() => page?.close());

  // Each decision: a symbol taken, or the end of a search that fails.
  const cases = [
    {word: "carbon", sentences: [taken(1, "Ca", "CA", 1, 3, "R"), taken(1, "Rb", "RB", 2, 5, "O"),
                                 taken(2, "O", "O", 3, 6, "N"), taken(2, "N", "N", 4)]},
    {word: "nag", sentences: [taken(1, "Na", "NA", 1, 3, "G"), sentences.noSymbol(quote("G"))]},
    {word: "co", sentences: [taken(1, "Co", "CO", 1)]},
    {word: "a", count: 1},
    {word: "hh", count: 2},
    {word: "u".repeat(63), count: 63},
  ];
  for (const c of cases) {
    test(`${c.word.length > 10 ? "u×63" : c.word}: ${c.count ?? c.sentences.length} steps, by the arrow key`, async () => {
      await type(page, c.word);
      const seen = [];
      await page.click("#step-first");
      for (;;) {
        seen.push(await page.evaluate(playerState));
        if (/^Decyzja (\d+) z \1 /.test(seen.at(-1).count)) break;
        await page.press("#step-next", "ArrowRight");
      }
      const count = c.count ?? c.sentences.length;
      assert.equal(seen.length, count);
      assert.match(seen[0].count, new RegExp(`^Decyzja 1 z ${count} \\(wiersz \\d+ z \\d+\\)\\.$`));
      if (c.sentences) assert.deepEqual(seen.map((state) => state.text), c.sentences);
      assert.equal(await page.attribute("#step-slider", "max"), String(count));
    });
  }

  test("the slider and play follow the decisions; back by comparison the step stays", async () => {
    await type(page, "carbon");
    await page.fill("#step-slider", "2");
    assert.deepEqual(await page.evaluate(playerState).then((s) => [s.count, s.chosen]),
                     [player.decisionCount(2, 4, 64, 328), chosenOf(2)]);
    await page.press("#step-slider", "ArrowLeft");
    assert.equal(await page.text("#step-count"), player.decisionCount(1, 4, 23, 328));
    await page.select("#step-speed", "250");
    await page.click("#step-play");
    await until(page, (play) => document.getElementById("step-play").textContent === play, player.play);
    assert.equal(await page.text("#step-count"), player.decisionCount(4, 4, 327, 328));
    await page.click("#step-by-comparison");
    assert.equal(await page.text("#step-count"), player.stepCount(327, 328));
    await page.press("#step-next", "ArrowLeft");
    assert.equal(await page.text("#step-count"), player.stepCount(326, 328));
    // By decision again, the step moves on to the decision it stood before.
    await page.click("#step-by-decision");
    assert.equal(await page.text("#step-count"), player.decisionCount(4, 4, 327, 328));
  });
});

describe("the compared cell stays inside the table's box", () => {
  for (const viewport of [{width: 390, height: 844}, {width: 1920, height: 1080}]) {
    test(`at ${viewport.width} px, every step of carbon, and the page never scrolls after the first`, async () => {
      const page = await browser.open(fileUrl, {viewport});
      try {
        await type(page, "carbon");
        const outside = await page.evaluate(() => {
          const slider = document.getElementById("step-slider");
          const box = document.querySelector("#table").parentElement;
          slider.focus({preventScroll: true});
          let page = [window.scrollX, window.scrollY];
          const faults = [];
          let compared = 0;
          for (let value = 1; value <= Number(slider.max); ++value) {
            slider.value = String(value);
            slider.dispatchEvent(new Event("input", {bubbles: true}));
            // The first step brings the lesson onto the screen; after it the page stays.
            if (value === 1) page = [window.scrollX, window.scrollY];
            const cell = document.querySelector("[data-compared]");
            if (!cell) continue;
            ++compared;
            const b = box.getBoundingClientRect();
            const c = cell.getBoundingClientRect();
            // Within a pixel: a cell at the table's edge ends a fraction of one past the box's
            // furthest scroll, where the layout rounds.
            const left = b.left + box.clientLeft - 1;
            const top = b.top + box.clientTop - 1;
            if (c.left < left || c.right > left + box.clientWidth + 2 || c.top < top ||
                c.bottom > top + box.clientHeight + 2) {
              faults.push(`step ${value}: cell ${cell.dataset.index}`);
            }
          }
          if (window.scrollX !== page[0] || window.scrollY !== page[1]) faults.push("the page scrolled");
          return {faults, compared, scrolls: box.scrollWidth > box.clientWidth};
        });
        assert.deepEqual(outside.faults, []);
        // 326 comparisons and matches, minus the starts and the ends of rounds.
        assert.ok(outside.compared > 300, String(outside.compared));
        // At a phone's width the table is wider than its box, which is what is tested there.
        if (viewport.width < 600) assert.ok(outside.scrolls);
      } finally {
        await page.close();
      }
    });
  }
});

describe("what a screen reader hears", () => {
  let page;
  before(async () => {
    page = await browser.open(fileUrl);
    await type(page, "co");
    // Each change of the live region, as a screen reader is told of it.
    await page.evaluate(() => {
      window.heard = [];
      const region = document.getElementById("step-said");
      new MutationObserver(() => window.heard.push(region.textContent))
        .observe(region, {childList: true, characterData: true, subtree: true});
    });
  });
  after(() => page?.close());

  // What the region said so far; an emptied region says nothing.
  const heard = () => page.evaluate(() => window.heard.splice(0).filter((text) => text !== ""));
  // The region speaks once stepping pauses: what it says then.
  const heardAfterPause = async () => {
    await until(page, () => window.heard.some((text) => text !== ""));
    return heard();
  };
  const sentence = () => page.text("#step-text");

  test("the live region is polite and holds the sentence of each step taken, once", async () => {
    assert.equal(await page.attribute("#step-said", "aria-live"), "polite");
    const takes = [
      ["the next button", () => page.click("#step-next")],
      ["the next button again", () => page.click("#step-next")],
      ["the right arrow key", () => page.press("#step-next", "ArrowRight")],
      ["the left arrow key", () => page.press("#step-prev", "ArrowLeft")],
      ["the slider", () => page.fill("#step-slider", "20")],
      ["the last button", () => page.click("#step-last")],
    ];
    for (const [how, take] of takes) {
      await take();
      assert.deepEqual(await heardAfterPause(), [await sentence()], how);
    }
    // The last step again is no new step: still nothing said after a pause twice as long.
    await page.click("#step-last");
    await new Promise((resolve) => setTimeout(resolve, 1000));
    assert.deepEqual(await heard(), []);
  });

  test("while playing nothing is said; a pause says the step it stopped on, and so does the end", async () => {
    await page.select("#step-speed", "10");
    await page.click("#step-first");
    await heardAfterPause();
    await page.click("#step-play");
    await until(page, () => /^Krok [4-9] /.test(document.getElementById("step-count").textContent));
    assert.deepEqual(await heard(), []);
    await page.click("#step-play");
    assert.deepEqual(await heardAfterPause(), [await sentence()]);
    await page.select("#step-speed", "250");
    await page.click("#step-play");
    await until(page, (play) => document.getElementById("step-play").textContent === play, player.play);
    assert.deepEqual(await heardAfterPause(), [await sentence()]);
    assert.equal(await page.text("#step-count"), player.stepCount(31, 31));
  });
});

describe("the slider and the whole trace", () => {
  let page;
  before(async () => {
    page = await browser.open(fileUrl);
  });
  after(() => page?.close());

  // The lines of the whole trace drawn now: the first one's index and their text.
  const drawn = () => page.evaluate(() => {
    const window_ = document.querySelector("#trace-text .trace-window");
    return {first: Number(window_.dataset.first), lines: window_.textContent.split("\n").slice(0, -1),
            marks: window_.querySelectorAll(".nul").length};
  });

  test("the slider reaches every step after the trace is opened, and after a new word with it open", async () => {
    await type(page, "carbon");
    await page.click("#trace summary");
    await until(page, () => document.getElementById("step-slider").max === "328");
    await page.fill("#step-slider", "5");
    assert.equal(await page.text("#step-count"), player.stepCount(5, 328));
    // At once after typing, before the opened trace follows the word.
    await type(page, "nag");
    await page.fill("#step-slider", "10");
    assert.equal(await page.text("#step-count"), player.stepCount(10, 256));
    // And once the trace has followed it.
    await type(page, "co");
    await until(page, () => document.getElementById("step-slider").max === "31");
    await page.fill("#step-slider", "31");
    assert.equal(await page.text("#step-count"), player.stepCount(31, 31));
    await page.fill("#step-slider", "0");
    assert.equal(await page.text("#step-count"), player.ready);
  });

  test("the whole trace of u×63 draws only the lines in view, at their place as it scrolls", async () => {
    await type(page, "u".repeat(63), {paste: true});
    const trace = await page.evaluate(() => window.quillomat.convert("u".repeat(63), true).trace);
    const lines = trace.replaceAll("\0", "␀").split("\n").slice(0, -1);
    await until(page, () => document.getElementById("step-slider").max === "13608");
    let shown = await drawn();
    assert.equal(shown.first, 0);
    assert.ok(shown.lines.length > 10 && shown.lines.length < 200, String(shown.lines.length));
    assert.deepEqual(shown.lines, lines.slice(0, shown.lines.length));
    assert.ok(shown.marks > 0);
    for (const where of [0.5, 1]) {
      await page.evaluate((part) => {
        const box = document.getElementById("trace-text");
        box.scrollTop = part * (box.scrollHeight - box.clientHeight);
        box.dispatchEvent(new Event("scroll"));
      }, where);
      shown = await drawn();
      assert.deepEqual(shown.lines, lines.slice(shown.first, shown.first + shown.lines.length), `at ${where}`);
      // The lines drawn are the ones the box shows.
      const inView = await page.evaluate(() => {
        const box = document.getElementById("trace-text");
        const window_ = box.querySelector(".trace-window");
        const b = box.getBoundingClientRect();
        const w = window_.getBoundingClientRect();
        return w.top <= b.top && w.bottom >= b.bottom - 1;
      });
      assert.ok(inView, `at ${where}`);
    }
    assert.equal(shown.lines.at(-1), lines.at(-1));
  });

  test("a 0 byte in the step line is its ␀ in the text, drawn as a NUL mark", async () => {
    await type(page, "co");
    await page.fill("#step-slider", "3");
    assert.equal(await page.text("#step-line"), "Pierwiastek: H␀; Znaki: CO; currentChar = 0; o = 0; s = 0");
    const mark = await page.evaluate(() => {
      const nul = document.querySelector("#step-line .nul");
      const style = getComputedStyle(nul, "::before");
      return {text: nul.textContent, content: style.content, width: nul.getBoundingClientRect().width};
    });
    assert.equal(mark.text, "␀");
    assert.equal(mark.content, '"NUL"');
    assert.ok(mark.width > 10, String(mark.width));
  });
});
