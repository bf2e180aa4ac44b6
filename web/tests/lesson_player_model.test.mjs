// The player's part of the lesson: what the answer may show at a step, and the place kept
// across the switch between comparisons and decisions, over the native converter's searches.
import {test} from "node:test";
import assert from "node:assert/strict";
import {revealAt} from "../reveal.js";
import {decisionHolding, toComparisons, toDecisions} from "../place.js";
import {runOf, symbols} from "./lesson_native.mjs";

const written = (indices) => indices.map((index) => symbols[index]).join(" ");

// [word, mode, step index (-1 before the first), the symbols shown, whether the result is final].
const reveals = [
  ["carbon", "comparisons", -1, "Ca Rb O N", true],
  ["carbon", "comparisons", 1, "", false],
  ["carbon", "comparisons", 4, "", false],
  ["carbon", "comparisons", 22, "Ca", false],
  ["carbon", "comparisons", 23, "Ca", false],
  // Every symbol is taken, but the search has not said that it is done.
  ["carbon", "comparisons", 326, "Ca Rb O N", false],
  ["carbon", "comparisons", 327, "Ca Rb O N", true],
  ["carbon", "decisions", 22, "Ca", false],
  ["carbon", "decisions", 195, "Ca Rb O", false],
  ["carbon", "decisions", 326, "Ca Rb O N", true],
  ["nag", "comparisons", -1, "Na", true],
  ["nag", "comparisons", 2, "", false],
  ["nag", "comparisons", 13, "Na", false],
  ["nag", "comparisons", 254, "Na", false],
  ["nag", "comparisons", 255, "Na", true],
  ["nag", "decisions", 13, "Na", false],
  ["nag", "decisions", 255, "Na", true],
  // One decision: the first step is the last.
  ["co", "decisions", 29, "Co", true],
];

test("what the answer shows at a step: the symbols taken so far, and the whole result only at the end", () => {
  for (const [word, mode, index, shown, final] of reveals) {
    const {steps, decisions} = runOf(word);
    const lastStop = mode === "decisions" ? decisions.at(-1) : steps.length - 1;
    const {chosen, ...rest} = revealAt(steps, index, lastStop);
    const caption = final ? null : shown === "" ? "Do tego kroku program nie wybrał jeszcze żadnego symbolu."
      : "Do tego kroku program wybrał:";
    assert.deepEqual({shown: written(chosen), ...rest}, {shown, final, caption}, `${word} by ${mode}, step ${index + 1}`);
  }
});

test("comparison step 30 of carbon becomes its decision, and comes back as step 30", () => {
  const {decisions} = runOf("carbon");
  const there = toDecisions(decisions, 29);
  assert.deepEqual(there, {place: 1, from: 29});
  assert.equal(toComparisons(decisions, there.place, there.from), 29);
  // Stepping on by decisions leaves step 30 behind: back, the decision's own line.
  assert.equal(toComparisons(decisions, 2, there.from), 195);
  // After the last decision, the last one holds the step.
  assert.deepEqual(toDecisions(decisions, 327), {place: 3, from: 327});
  assert.deepEqual(toDecisions(decisions, -1), {place: -1, from: -1});
  assert.equal(toComparisons(decisions, -1, -1), -1);
});

test("every step round-trips through its decision, and every decision through its line", () => {
  for (const word of ["carbon", "nag", "bacon", "b\0b"]) {
    const {steps, decisions} = runOf(word);
    steps.forEach((_, line) => {
      const {place, from} = toDecisions(decisions, line);
      // The decision holds the step: it is at or after it, and the one before is before it.
      assert.ok(decisions[place] >= line || place === decisions.length - 1, `${word}, step ${line + 1}`);
      assert.ok(place === 0 || decisions[place - 1] < line, `${word}, step ${line + 1}`);
      assert.equal(toComparisons(decisions, place, from), line, `${word}, step ${line + 1}`);
    });
    decisions.forEach((decision, place) => {
      assert.equal(toComparisons(decisions, place, -1), decision);
      assert.equal(decisionHolding(decisions, decision), place);
    });
  }
});
