// Pupils answer, in each engine: predict on carbon answered wrong and right and on nag's
// failure, window.quillomat.judge() against the node table's verdicts, and spelling it
// yourself through clicks and keys on the table's cells.
import {test, describe, before, after} from "node:test";
import assert from "node:assert/strict";
import {launch, fileUrl, type} from "./driver.mjs";
import {answersTexts, lessonTexts as lesson, player} from "../texts.js";
import {cases, nagDeparts} from "./judge_cases.mjs";
import {entries} from "./lesson_native.mjs";

let browser;
before(async () => {
  browser = await launch();
});
after(() => browser?.close());

// What the predict mode shows and says, and where the player stands.
function predictState() {
  const shownText = (id) => {
    const node = document.getElementById(id);
    return node.hidden ? "" : node.textContent;
  };
  return {
    question: shownText("predict-question"),
    choices: Array.from(document.querySelectorAll("#predict:not([hidden]) button"),
                        (button) => [button.dataset.symbol, button.textContent]),
    feedback: shownText("predict-feedback"),
    tally: shownText("predict-tally"),
    said: document.getElementById("predict-said").textContent,
    count: document.getElementById("step-count").textContent,
    focused: document.activeElement.dataset.symbol ?? document.activeElement.id,
  };
}

const none = ["", lesson.predictNone];

// What the page shows of the answer: the lit cells, and whether the console's answer is in sight.
function lessonShown() {
  return {
    chosen: Object.fromEntries(Array.from(document.querySelectorAll("#table [data-chosen]"),
                                          (cell) => [cell.dataset.index, cell.dataset.chosen])),
    answer: document.getElementById("answer").getClientRects().length > 0,
  };
}
const choice = (symbol) => `#predict [data-symbol="${symbol}"]`;

describe("predict", () => {
  let page;
  before(async () => {
    page = await browser.open(fileUrl);
    await page.click("#step-predict");
  });
  after(() => page?.close());

  test("carbon: a wrong answer leaves the search where it is, a right one takes it on; keys answer too", async () => {
    await type(page, "carbon");
    const first = lesson.predictQuestion(0, "CARBON");
    assert.deepEqual(await page.evaluate(predictState), {
      question: first, choices: [["Ca", "Ca"], ["C", "C"], none], feedback: "", tally: "", said: "",
      count: player.ready, focused: "word",
    });
    const wrong = lesson.predictWrong + lesson.wrongOneLetter("C") + lesson.predictTryAgain;
    await page.click(choice("C"));
    let state = await page.evaluate(predictState);
    assert.deepEqual([state.question, state.feedback, state.tally, state.said, state.count],
                     [first, wrong, lesson.tally(0, 1), `${wrong} ${lesson.tally(0, 1)}.`, player.ready]);
    // Asked before the first decision, nothing of the answer shows: no lit cell, no console's answer.
    assert.deepEqual(await page.evaluate(lessonShown), {chosen: {}, answer: false});

    // Ca, by the keyboard: the search moves to the decision, and the next question has the focus.
    const right = lesson.predictRight + lesson.reasonTwoOverOne("Ca", "C");
    const next = lesson.predictQuestion(2, "RBON");
    await page.press(choice("Ca"), "Enter");
    state = await page.evaluate(predictState);
    assert.deepEqual(state, {question: next, choices: [["Rb", "Rb"], none], feedback: right, tally: lesson.tally(0, 1),
                             said: `${right} ${lesson.tally(0, 1)}. ${next}`, count: player.decisionCount(1, 4, 23, 328),
                             focused: "Rb"});
    await page.press(choice("Rb"), "Space");
    await page.click(choice("O"));
    await page.click(choice("N"));
    state = await page.evaluate(predictState);
    assert.deepEqual([state.question, state.choices, state.tally, state.count],
                     [answersTexts.predictEnd, [], lesson.tally(3, 4), player.decisionCount(4, 4, 327, 328)]);
    assert.equal(state.feedback, lesson.predictRight + lesson.reasonOneLast("N", "N"));
    assert.deepEqual(await page.evaluate(lessonShown), {chosen: {19: "1", 36: "2", 7: "3", 6: "4"}, answer: true});
    // A new word asks from its first decision, with a new tally.
    await type(page, "co");
    state = await page.evaluate(predictState);
    assert.deepEqual([state.question, state.tally, state.feedback],
                     [lesson.predictQuestion(0, "CO"), "", ""]);
  });

  test("nag: none is wrong where Na fits, and right at G, where the search stops", async () => {
    await type(page, "nag");
    // Nor is the failure, or the character that stops the search, before the search gets there.
    assert.deepEqual(await page.evaluate(() => [getComputedStyle(document.querySelector("#read .uncovered")).backgroundColor,
                                                document.getElementById("explain").getClientRects().length]),
                     ["rgba(0, 0, 0, 0)", 0]);
    await page.click(choice(""));
    let state = await page.evaluate(predictState);
    assert.equal(state.feedback, lesson.predictWrong + lesson.wrongNone + lesson.predictTryAgain);
    assert.equal(state.count, player.ready);
    await page.click(choice("Na"));
    state = await page.evaluate(predictState);
    assert.deepEqual([state.question, state.choices], [lesson.predictQuestion(2, "G"), [none]]);
    await page.click(choice(""));
    state = await page.evaluate(predictState);
    assert.deepEqual([state.feedback, state.tally, state.count],
                     [lesson.predictRight + lesson.reasonNone("G"), lesson.tally(1, 2), player.decisionCount(2, 2, 256, 256)]);
    // By decisions again, no question is asked.
    await page.click("#step-by-decision");
    assert.equal(await page.evaluate(() => document.getElementById("predict-box").hidden), true);
  });
});

test("judge(): the node table's verdicts, and null for what the console refuses or reads as empty", async () => {
  const page = await browser.open(fileUrl);
  try {
    const asked = [...cases.map(([, word, pupil]) => [word, entries(pupil)]),
                   ["  carbon and more", entries("Ca Rb O N")],
                   ["", []], ["   \n", []], ["\0co", entries("Co")], ["u".repeat(64), entries("U")]];
    const verdicts = await page.evaluate((list) => list.map(([input, indices]) => window.quillomat.judge(input, indices)),
                                         asked);
    assert.deepEqual(verdicts, [
      ...cases.map(([, , , spellsPrefix, spellsWord, isProgramAnswer, departsAt]) =>
        ({spellsPrefix, spellsWord, isProgramAnswer, departsAt})),
      {spellsPrefix: true, spellsWord: true, isProgramAnswer: true, departsAt: -1},
      null, null, null, null,
    ]);
  } finally {
    await page.close();
  }
});

// What spelling it yourself shows: the verdict, the tiles (and which leave the program's
// choices), the lit cells, and what is said.
function spellState() {
  return {
    verdict: document.getElementById("spell-verdict").textContent,
    tiles: Array.from(document.querySelectorAll("#spell-tiles:not([hidden]) .tile"),
                      (tile) => tile.textContent + (tile.classList.contains("departs") ? " (departs)" : "")),
    chosen: Object.fromEntries(Array.from(document.querySelectorAll("#table [data-chosen]"),
                                          (cell) => [cell.dataset.index, cell.dataset.chosen])),
    said: document.getElementById("spell-said").textContent,
  };
}

describe("spell it yourself", () => {
  let page;
  before(async () => {
    page = await browser.open(fileUrl);
    await type(page, "carbon");
    await page.click("#step-next");
    await page.click("#step-spell");
  });
  after(() => page?.close());

  const cell = (index) => `#table [data-index="${index}"]`;
  const start = lesson.judgeStart;
  // The node table's sentence for the case it names.
  const sentence = (shows) => cases.find((c) => c[0] === shows).at(-1);

  test("carbon clicked as Ca Rb O N is the program's answer; the player's steps give way", async () => {
    const idle = await page.evaluate(() => ({
      count: document.getElementById("step-count").textContent,
      hidden: ["step-next", "step-slider", "step-text", "step-line"]
        .filter((id) => document.getElementById(id).getClientRects().length === 0),
      compared: document.querySelectorAll("[data-compared]").length,
    }));
    assert.deepEqual(idle, {count: player.ready, hidden: ["step-next", "step-slider", "step-text", "step-line"],
                            compared: 0});
    assert.deepEqual(await page.evaluate(spellState), {verdict: start("CARBON"), tiles: [], chosen: {}, said: start("CARBON")});
    for (const index of entries("Ca Rb O N")) await page.click(cell(index));
    const whole = sentence("the program's answer");
    assert.deepEqual(await page.evaluate(spellState), {verdict: whole, tiles: ["Ca", "Rb", "O", "N"],
                                                      chosen: {19: "1", 36: "2", 7: "3", 6: "4"}, said: whole});
  });

  test("the table is one stop of the keyboard, whose arrows, Home and End move among the cells", async () => {
    // [from, key, to]: entries, the same entry where no cell lies that way.
    const moves = [[6, "ArrowRight", 7], [6, "ArrowDown", 14], [14, "ArrowUp", 6], [6, "ArrowLeft", 5],
                   [1, "ArrowDown", 9], [55, "ArrowDown", 87], [88, "ArrowUp", 56], [0, "ArrowLeft", 0],
                   [0, "ArrowUp", 0], [0, "End", 117], [117, "ArrowRight", 117], [117, "Home", 0]];
    for (const [from, key, to] of moves) {
      await page.press(cell(from), key);
      const now = await page.evaluate(() => ({
        focused: Number(document.activeElement.dataset.index),
        stops: Array.from(document.querySelectorAll("#table [tabindex='0']"), (c) => Number(c.dataset.index)),
      }));
      assert.deepEqual(now, {focused: to, stops: [to]}, `${from} ${key}`);
    }
    assert.deepEqual(await page.evaluate(spellState).then((s) => s.tiles), ["Ca", "Rb", "O", "N"], "moving spells nothing");
  });

  test("nag keyed as N Ag departs at its first symbol, with why; undo and clear", async () => {
    await type(page, "nag");
    assert.deepEqual(await page.evaluate(spellState).then((s) => [s.verdict, s.chosen]), [start("NAG"), {}]);
    await page.press(cell(entries("N")[0]), "Enter");
    await page.press(cell(entries("Ag")[0]), "Space");
    assert.deepEqual(await page.evaluate(spellState), {verdict: nagDeparts, tiles: ["N (departs)", "Ag (departs)"],
                                                      chosen: {6: "1", 46: "2"}, said: nagDeparts});
    await page.click("#spell-undo");
    const begun = sentence("a start that leaves the program's choices");
    assert.deepEqual(await page.evaluate(spellState), {verdict: begun, tiles: ["N (departs)"], chosen: {6: "1"},
                                                      said: begun});
    await page.click("#spell-clear");
    assert.deepEqual(await page.evaluate(spellState), {verdict: start("NAG"), tiles: [], chosen: {}, said: start("NAG")});
    // Out of the mode the table lights the program's choice again, and a click spells nothing.
    await page.click("#step-by-comparison");
    await page.click(cell(entries("N")[0]));
    const after = await page.evaluate(() => ({
      chosen: Object.keys(Object.fromEntries(Array.from(document.querySelectorAll("#table [data-chosen]"),
                                                        (c) => [c.dataset.index, 1]))),
      stops: document.querySelectorAll("#table [tabindex]").length,
      box: document.getElementById("spell-box").hidden,
    }));
    assert.deepEqual(after, {chosen: ["10"], stops: 1, box: true});
  });
});
