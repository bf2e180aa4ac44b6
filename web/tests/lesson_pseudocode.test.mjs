// The greedy rule as pseudocode: each kind of step lights one line, and what the line says
// agrees with the step's sentence, over every step of the native converter's searches.
import {test} from "node:test";
import assert from "node:assert/strict";
import {pseudocodeLines, pseudocodeLine, stepKind} from "../pseudocode.js";
import {runOf, sentenceOf, symbols} from "./lesson_native.mjs";

// [line, what the line itself says, what the sentence of every step that lights it says].
const agreement = [
  [0, /^Weź pierwszy znak słowa bez symbolu\. Nie ma takiego\? Słowo jest zapisane/, /^\d+\. znak słowa: „.”/],
  [1, /^Runda 1: porównuj .* z tym znakiem i następnym/,
   /^Runda 1: (szukam symbolu „..”|„.” to ostatni znak)|^(Runda 1 przyjmuje tylko symbole z dwóch liter\. )?Porównuję \S+ \(nr \d+\) z „[^”]+”: (pasuje!|nie pasuje(, bo ma jedną literę|, bo po „.” słowo się kończy)?\.)$/],
  [2, /^Pasuje symbol z dwóch liter\? Weź go/, /^Runda 1: \S\S pasuje do „..”\. Biorę go/],
  [3, /^Runda 2: porównuj .* z samym tym znakiem/,
   /^Runda 2: szukam symbolu „.”|^(Runda 2 przyjmuje tylko symbole z jednej litery\. )?Porównuję \S+ \(nr \d+\) z „.”: (pasuje!|nie pasuje(, bo ma dwie litery)?\.)$/],
  [4, /^Pasuje symbol z jednej litery\? Weź go/, /^Runda 2: \S pasuje do „.”\. Biorę go/],
  [5, /^Koniec rundy\. Jest symbol\? Wróć do pierwszego wiersza\. Nie ma\? Przejdź do rundy 2/,
   /^Koniec rundy 1: |^Koniec rundy 2: wybrany \S\./],
  [6, /^W rundzie 2 nic nie pasuje\? Zatrzymaj się bez wyniku/, /^Koniec rundy 2: żaden symbol nie pasuje .* kończy bez wyniku\.$/],
];

test("at most seven lines, each said in the table of agreement", () => {
  assert.ok(pseudocodeLines.length <= 7);
  assert.ok(Object.isFrozen(pseudocodeLines));
  assert.deepEqual(agreement.map(([line]) => line), pseudocodeLines.map((_, line) => line));
  for (const [line, says] of agreement) assert.match(pseudocodeLines[line], says);
});

// Each kind of step, where the native search of carbon or nag has it: [word, step, kind, line].
const kinds = [
  ["carbon", 0, "position", 0],
  ["carbon", 1, "twoLetterRound", 1],
  ["carbon", 2, "comparison", 1],
  ["carbon", 22, "match", 2],
  ["carbon", 23, "roundEnd", 5],
  ["carbon", 185, "roundEnd", 5],
  ["carbon", 186, "oneLetterRound", 3],
  ["carbon", 188, "comparison", 3],
  ["carbon", 195, "match", 4],
  ["carbon", 196, "roundEnd", 5],
  ["nag", 255, "noSymbol", 6],
];

test("each kind of step and its line", () => {
  const runs = {carbon: runOf("carbon"), nag: runOf("nag")};
  for (const [word, index, kind, line] of kinds) {
    const step = runs[word].steps[index];
    assert.equal(stepKind(step), kind, `${word}, step ${index + 1}`);
    assert.equal(pseudocodeLine(step), line, `${word}, step ${index + 1}`);
  }
});

// Two-letter and one-letter symbols, the last character, a failure at the end and at the
// start, and a word that ends at a 0 byte.
const words = ["carbon", "nag", "bacon", "co", "b\0b", "hello", "qco"];

test("every step lights one line, the same for its kind every time, and its sentence agrees with it", () => {
  const linesOfKind = new Map();
  const lit = new Set();
  for (const word of words) {
    const {steps, characters} = runOf(word);
    steps.forEach((step, index) => {
      const line = pseudocodeLine(step);
      const where = `${JSON.stringify(word)}, step ${index + 1}`;
      assert.ok(Number.isInteger(line) && line >= 0 && line < pseudocodeLines.length, where);
      assert.match(sentenceOf(steps, index, characters, symbols), agreement[line][2], where);
      // A comparison and a match light the line of their round; every other kind one line.
      const kind = stepKind(step) + (step.kind === "comparison" || step.kind === "match" ? step.pass : "");
      if (!linesOfKind.has(kind)) linesOfKind.set(kind, line);
      assert.equal(line, linesOfKind.get(kind), where);
      lit.add(line);
    });
  }
  assert.equal(lit.size, pseudocodeLines.length, "every line is lit by some step");
});

test("a step that the player does not make is refused", () => {
  assert.throws(() => stepKind({kind: "backtrack", pass: 0}), /not a step of the player/);
});
