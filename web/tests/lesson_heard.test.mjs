// What a screen reader hears of the answer: the console's first line and the elements' names
// after a success, the console's message and the explanation's first sentence after a
// failure; and a live region that speaks only when calls to it pause.
import {test} from "node:test";
import assert from "node:assert/strict";
import {answerSaid, firstSentence, makeAnnouncer} from "../heard.js";
import {answer as answerTexts} from "../texts.js";
import {entries, symbols} from "./lesson_native.mjs";
import {consoleTexts} from "./pipe_cases.mjs";

const {failure} = consoleTexts;

// [what it shows, the console's answer, the symbols of a success or null, the explanation, what is said].
const answers = [
  ["a success, each symbol with its element", consoleTexts.done + "\n\nCa Rb O N ", "Ca Rb O N", null,
   consoleTexts.done + " Ca, wapń; Rb, rubid; O, tlen; N, azot"],
  ["a covering missed: its first sentence alone", failure("G"), null, {covering: entries("N Ag"), departure: 0},
   consoleTexts.failure("G").trimEnd() + " Program bierze najpierw symbol z dwóch liter i nigdy się nie " +
   "cofa, więc tego zapisu nie znajduje."],
  ["no split: its one sentence, whose \"4. znak\" ends nothing", failure("R"), null,
   {covering: null, character: "t", place: 3, stopsEarlier: "Program zatrzymał się na „R”."},
   consoleTexts.failure("R").trimEnd() + " " + answerTexts.noCovering("t", 4)],
  ["a 0 byte stopping every split, as the page writes it", failure("\0"), null,
   {covering: null, character: "\0", place: 0}, consoleTexts.failure("␀").trimEnd() + " " +
   answerTexts.noCovering("␀", 1)],
  ["a message with nothing to explain", consoleTexts.tooLong, null, null,
   consoleTexts.tooLong.trimEnd()],
];

test("the answer as one announcement", () => {
  for (const [what, answer, written, explanation, said] of answers) {
    assert.equal(answerSaid(answer, written === null ? null : entries(written), symbols, explanation), said, what);
  }
});

test("a first sentence ends at a stop that a capital letter follows", () => {
  const cases = [
    ["Jedno. Drugie.", "Jedno."],
    ["Do 3. znaku słowa. Potem", "Do 3. znaku słowa."],
    ["Czy tak? Tak!", "Czy tak?"],
    ["Bez kropki", "Bez kropki"],
  ];
  for (const [text, first] of cases) assert.equal(firstSentence(text), first, text);
});

test("the live region speaks once a run of calls pauses, and a step again only after a clear", async () => {
  const region = {textContent: "old"};
  const said = makeAnnouncer(region, 20);
  const pause = () => new Promise((resolve) => setTimeout(resolve, 60));
  for (let step = 1; step <= 20; ++step) said.say("sentence " + step, step);
  // Emptied at once: the old text is not left to be read while the pupil steps.
  assert.equal(region.textContent, "");
  await pause();
  assert.equal(region.textContent, "sentence 20");
  // The same step is not said again; another step with the same sentence is.
  said.say("sentence 20", 20);
  assert.equal(region.textContent, "sentence 20");
  said.say("sentence 20", 21);
  assert.equal(region.textContent, "");
  await pause();
  assert.equal(region.textContent, "sentence 20");
  said.clear();
  said.say("sentence 20", 21);
  await pause();
  assert.equal(region.textContent, "sentence 20");
  said.say("x", 1);
  said.clear();
  await pause();
  assert.equal(region.textContent, "");
});
