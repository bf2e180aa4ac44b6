// The player in a lesson, in each engine: nothing of the result shown before its time, the
// rule's line lit at every step, each answer and step heard once where the pupil pauses, a new
// word's step heard even when its sentence equals the last word's, slow speeds, and the place
// kept between comparisons and decisions.
import {test, describe, before, after} from "node:test";
import assert from "node:assert/strict";
import {launch, fileUrl, until, type} from "./driver.mjs";
import {pseudocodeLine} from "../pseudocode.js";
import {answer as answerTexts, lessonTexts, player, playerLesson} from "../texts.js";
import {runOf} from "./lesson_native.mjs";
import {consoleTexts} from "./pipe_cases.mjs";

let browser;
before(async () => {
  browser = await launch();
});
after(() => browser?.close());

const failure = (character) => consoleTexts.failure(character).trimEnd();

// What the result shows: the console's answer if shown, the tiles with the sentence above
// them, whether the explanation shows, and the character marked as stopping the search.
function resultShown() {
  const shown = (id) => !document.getElementById(id).hidden;
  return {
    answer: shown("answer") ? document.getElementById("answer").textContent : null,
    caption: shown("answer-found") ? document.getElementById("answer-found").textContent : null,
    tiles: shown("answer-tiles") ? Array.from(document.querySelectorAll("#answer-tiles .tile"), (t) => t.textContent)
      .join(" ") : "",
    coming: document.querySelectorAll("#answer-tiles .tile[data-coming]").length,
    explained: shown("explain"),
    uncovered: document.querySelector("#read .uncovered:not([hidden])")?.textContent ?? null,
    lit: document.querySelectorAll("[data-chosen]").length,
  };
}

describe("no spoilers", () => {
  let page;
  before(async () => {
    page = await browser.open(fileUrl);
  });
  after(() => page?.close());

  const whole = {
    carbon: {answer: consoleTexts.done + "\n\nCa Rb O N ", caption: null, tiles: "Ca Rb O N", coming: 0, explained: false,
             uncovered: null, lit: 4},
    nag: {answer: failure("G") + "\n", caption: answerTexts.chosenBeforeFailure, tiles: "Na", coming: 0,
          explained: true, uncovered: "g", lit: 1},
  };
  const soFar = (tiles, lit) => ({answer: null, caption: tiles ? lessonTexts.revealSoFar : lessonTexts.revealNothingYet,
                                  tiles, coming: 0, explained: false, uncovered: null, lit});
  // [word, mode, the slider's place (0 before the first step), what the result shows].
  const cases = [
    ["carbon", "comparison", 0, whole.carbon],
    ["carbon", "comparison", 2, soFar("", 0)],
    ["carbon", "comparison", 5, soFar("", 0)],
    ["carbon", "comparison", 30, soFar("Ca", 1)],
    ["carbon", "comparison", 328, whole.carbon],
    ["carbon", "decision", 2, soFar("Ca Rb", 2)],
    ["carbon", "decision", 4, whole.carbon],
    ["nag", "comparison", 3, soFar("", 0)],
    ["nag", "comparison", 255, soFar("Na", 1)],
    ["nag", "comparison", 256, whole.nag],
    ["nag", "decision", 1, soFar("Na", 1)],
    ["nag", "decision", 2, whole.nag],
    ["nag", "comparison", 0, whole.nag],
  ];
  for (const [word, mode, place, expected] of cases) {
    test(`${word} by ${mode}, at ${place}`, async () => {
      if (await page.value("#word") !== word) {
        await type(page, word);
        // The answer is said first, so that it is there to be taken away mid-step.
        await until(page, () => document.getElementById("answer-said").textContent !== "");
      }
      await page.click(`#step-by-${mode}`);
      await page.fill("#step-slider", String(place));
      assert.deepEqual(await page.evaluate(resultShown), expected);
      // The answer's text stays the console's, shown or not; hidden, nothing of it is left
      // to be read in its live region.
      assert.equal(await page.text("#answer"), await page.evaluate((w) => window.quillomat.answer(w), word));
      if (expected.answer === null) assert.equal(await page.text("#answer-said"), "");
    });
  }

  test("a new word mid-step shows its whole answer", async () => {
    await type(page, "carbon");
    await page.fill("#step-slider", "5");
    await type(page, "nag");
    assert.deepEqual(await page.evaluate(resultShown), whole.nag);
  });
});

describe("the rule beside the player", () => {
  let page;
  before(async () => {
    page = await browser.open(fileUrl);
  });
  after(() => page?.close());

  // At each place of the slider, from 0, the items marked as the current step.
  const everyPlace = () => {
    const slider = document.getElementById("step-slider");
    const marked = [];
    for (let value = 0; value <= Number(slider.max); ++value) {
      slider.value = String(value);
      slider.dispatchEvent(new Event("input", {bubbles: true}));
      marked.push(Array.from(document.querySelectorAll("#pseudocode li"), (item, line) => [item, line])
        .filter(([item]) => item.hasAttribute("aria-current")).map(([item, line]) => [line, item.getAttribute("aria-current")]));
    }
    return marked;
  };

  for (const word of ["carbon", "nag"]) {
    test(`every step of ${word} marks one line, the step's, and none before the first`, async () => {
      await type(page, word);
      await page.focus("#step-slider");
      const marked = await page.evaluate(everyPlace);
      const {steps} = runOf(word);
      assert.deepEqual(marked, [[], ...steps.map((step) => [[pseudocodeLine(step), "step"]])]);
    });
  }

  test("the marked line is framed and bold, not told by colour alone", async () => {
    await type(page, "co");
    await page.fill("#step-slider", "3");
    const looks = await page.evaluate(() => Array.from(document.querySelectorAll("#pseudocode li"), (item) => {
      const style = getComputedStyle(item);
      return {current: item.hasAttribute("aria-current"), frame: style.outlineStyle === "solid" ? parseFloat(style.outlineWidth) : 0,
              weight: Number(style.fontWeight), pointer: getComputedStyle(item, "::before").content !== "none"};
    }));
    assert.equal(looks.length, 7);
    for (const {current, frame, weight, pointer} of looks) {
      assert.deepEqual({frame: frame >= 3, bold: weight >= 700, pointer}, {frame: current, bold: current, pointer: current});
    }
  });
});

// Each change of a live region, as a screen reader is told of it; the empty ones say nothing.
const listenTo = (page, id) => page.evaluate((region) => {
  window.heard = window.heard || {};
  const said = window.heard[region] = [];
  const node = document.getElementById(region);
  new MutationObserver(() => said.push(node.textContent))
    .observe(node, {childList: true, characterData: true, subtree: true});
}, id);
const heard = (page, id) => page.evaluate((region) => window.heard[region].splice(0).filter((text) => text !== ""), id);
// Waits for the region to speak, then takes what it said.
async function heardOnce(page, id) {
  await until(page, (region) => window.heard[region].some((text) => text !== ""), id);
  return heard(page, id);
}

describe("heard once", () => {
  let page;
  before(async () => {
    page = await browser.open(fileUrl);
    await listenTo(page, "answer-said");
    await listenTo(page, "step-said");
  });
  after(() => page?.close());

  test("the answer's region is the only live one for the answer, and polite", async () => {
    assert.deepEqual(await page.evaluate(() => ["answer", "answer-said"].map((id) => {
      const node = document.getElementById(id);
      return [node.getAttribute("aria-live"), node.getAttribute("role")];
    })), [[null, null], ["polite", null]]);
  });

  // [word typed, the one announcement once typing pauses].
  const cases = [
    ["carbon", consoleTexts.done + " Ca, wapń; Rb, rubid; O, tlen; N, azot"],
    ["nag", failure("G") + " Program bierze najpierw symbol z dwóch liter i nigdy się nie cofa, więc tego zapisu nie znajduje."],
    ["bartosz", failure("R") + " " + answerTexts.noCovering("t", 4)],
    ["bq", failure("Q") + " " + answerTexts.noCovering("q", 2)],
  ];
  // The word's keys as a quick typist gives them, their input events one after another in one
  // task: a driver slowed by a loaded machine can leave more than the page's pause between two.
  const typeQuickly = (word) => page.evaluate((text) => {
    const field = document.getElementById("word");
    field.focus();
    field.value = "";
    field.dispatchEvent(new Event("input", {bubbles: true}));
    for (const character of text) {
      field.value += character;
      field.dispatchEvent(new InputEvent("input", {bubbles: true, inputType: "insertText", data: character}));
    }
  }, word);
  for (const [word, said] of cases) {
    test(`typing ${word} is heard once, when typing pauses`, async () => {
      await typeQuickly(word);
      assert.deepEqual(await heardOnce(page, "answer-said"), [said]);
    });
  }

  test("twenty quick arrow presses are heard once, at the step where they stop", async () => {
    await type(page, "carbon");
    await heardOnce(page, "answer-said");
    // The presses come in one task, as quick as a held key, however slowly the driver would
    // send them one by one on a loaded machine.
    await page.evaluate(() => {
      const next = document.getElementById("step-next");
      next.focus();
      for (let i = 0; i < 20; ++i) {
        next.dispatchEvent(new KeyboardEvent("keydown", {key: "ArrowRight", bubbles: true, cancelable: true}));
      }
    });
    assert.equal(await page.text("#step-count"), player.stepCount(20, 328));
    assert.deepEqual(await heardOnce(page, "step-said"), [await page.text("#step-text")]);
    assert.deepEqual(await heard(page, "answer-said"), []);
  });

  test("in the pupils' modes a typed word says what the mode asks, not the answer the pupil is to find", async () => {
    // [the mode's radio button, the word, what is said once typing pauses].
    const modes = [["#step-predict", "carbon", lessonTexts.predictQuestion(0, "CARBON")],
                   ["#step-spell", "nag", lessonTexts.judgeStart("NAG")]];
    for (const [mode, word, said] of modes) {
      await page.click(mode);
      await typeQuickly(word);
      assert.deepEqual(await heardOnce(page, "answer-said"), [said], mode);
    }
    await page.click("#step-by-comparison");
  });

  test("for Bartosz one sentence ties the console's R to the explanation's t", async () => {
    await type(page, "Bartosz");
    const sentence = playerLesson.stopsEarlier("R", 3, "t", 4);
    assert.equal(sentence, "Program zatrzymał się na „R” (3. znak słowa), bo nie wraca do wcześniejszych wyborów; " +
      "inny podział przechodzi przez „R”, ale żaden nie przechodzi przez „t” (4. znak słowa).");
    assert.deepEqual(await page.evaluate(() => Array.from(document.querySelectorAll("#explain p:not([hidden])"),
                                                          (p) => p.textContent)),
                     [answerTexts.noCovering("t", 4), sentence]);
    // Where the console and the explanation blame the same character, nothing ties them.
    await type(page, "bq");
    assert.equal(await page.evaluate(() => document.querySelectorAll("#explain p:not([hidden])").length), 1);
  });
});

// The answer, said once typing pauses, would give away what a pupil is to find: a link that
// opens a pupils' mode, or the mode taken right after typing, says nothing of it. Longer than
// the page's pause, the wait leaves an answer still to be said time to be said.
describe("the pupils' modes say nothing of the answer", () => {
  const afterThePause = () => new Promise((resolve) => setTimeout(resolve, 1000));
  const cases = [
    {hash: "#carbon&tryb=przewiduj"}, {hash: "#nag&tryb=sam"}, {hash: "#carbon&tryb=sam&pokaz=1"},
    {hash: "", typed: "carbon", mode: "#step-spell"}, {hash: "", typed: "nag", mode: "#step-predict"},
  ];
  for (const c of cases) {
    test(c.typed ? `${c.typed} typed, then ${c.mode} at once` : `opened at ${c.hash}`, async () => {
      const page = await browser.open(fileUrl, {hash: c.hash});
      try {
        if (c.typed) {
          await page.evaluate(({typed, mode}) => {
            const field = document.getElementById("word");
            field.value = typed;
            field.dispatchEvent(new Event("input", {bubbles: true}));
            document.querySelector(mode).click();
          }, c);
        }
        await afterThePause();
        assert.equal(await page.text("#answer-said"), "");
      } finally {
        await page.close();
      }
    });
  }
});

describe("a new word's step is heard, and the old word's sentence is gone", () => {
  // [how it starts, the step taken, the new word, the step taken in it]: the two steps have
  // the same sentence.
  const cases = [
    {hash: "#carbon", first: ["click", "#step-next"], word: "carbons", second: ["click", "#step-next"]},
    {hash: "#nag", first: ["click", "#step-next"], word: "nagg", second: ["click", "#step-next"]},
    {hash: "#coco", first: ["slider", "2"], word: null, second: ["slider", "33"]},
  ];
  for (const c of cases) {
    test(`${c.hash}, ${c.first.join(" ")}, ${c.word ?? "the same word"}, ${c.second.join(" ")}`, async () => {
      const page = await browser.open(fileUrl, {hash: c.hash});
      try {
        await listenTo(page, "step-said");
        const take = ([how, what]) => how === "click" ? page.click(what) : page.fill("#step-slider", what);
        await take(c.first);
        const [first] = await heardOnce(page, "step-said");
        assert.equal(first, await page.text("#step-text"));
        if (c.word !== null) {
          await page.fill("#word", c.word);
          assert.equal(await page.text("#step-said"), "");
        }
        await take(c.second);
        assert.deepEqual(await heardOnce(page, "step-said"), [first]);
      } finally {
        await page.close();
      }
    });
  }
});

describe("speeds and the place between modes", () => {
  let page;
  before(async () => {
    page = await browser.open(fileUrl, {hash: "#carbon"});
  });
  after(() => page?.close());

  test("the slowest speed is a step every 3 s, by decisions too", async () => {
    const slowest = await page.evaluate(() => document.querySelector("#step-speed option").value);
    await page.select("#step-speed", slowest);
    await page.click("#step-by-decision");
    // The delay that play asks for, taken from setInterval, not measured.
    const delays = await page.evaluate(() => {
      const asked = [];
      const setInterval = window.setInterval;
      window.setInterval = (fn, delay) => {
        asked.push(delay);
        return setInterval(fn, delay);
      };
      document.getElementById("step-play").click();
      document.getElementById("step-play").click();
      window.setInterval = setInterval;
      return asked;
    });
    assert.deepEqual(delays, [3000]);
    assert.equal(await page.text("#step-count"), player.decisionCount(1, 4, 23, 328));
  });

  // [the step by comparisons, the decision that holds it].
  const places = [[30, 2], [23, 1], [1, 1], [328, 4], [327, 4]];
  for (const [step, decision] of places) {
    test(`comparison step ${step} becomes decision ${decision}, and back step ${step}`, async () => {
      await page.click("#step-by-comparison");
      await page.fill("#step-slider", String(step));
      await page.click("#step-by-decision");
      assert.match(await page.text("#step-count"), new RegExp(`^Decyzja ${decision} z 4 `));
      await page.click("#step-by-comparison");
      assert.equal(await page.text("#step-count"), player.stepCount(step, 328));
    });
  }

  test("after stepping on by decisions, back by comparisons is the decision's own line", async () => {
    await page.click("#step-by-comparison");
    await page.fill("#step-slider", "30");
    await page.click("#step-by-decision");
    await page.click("#step-next");
    await page.click("#step-by-comparison");
    assert.equal(await page.text("#step-count"), player.stepCount(196, 328));
  });
});
