// Spell it yourself: judge() and its sentence for a table of spellings, against the native
// converter's own answer for each word, and the page's wrapper for what the console reads.
import {test} from "node:test";
import assert from "node:assert/strict";
import {judge, judgeConsoleWord, verdictSentence} from "../judge.js";
import {cases} from "./judge_cases.mjs";
import {bytesOf, entries, runOf, symbols} from "./lesson_native.mjs";

for (const [shows, word, pupil, spellsPrefix, spellsWord, isProgramAnswer, departsAt, sentence] of cases) {
  test(`judge: ${shows} (${JSON.stringify(word)}: ${pupil || "none"})`, () => {
    const {upperText, symbolIndices} = runOf(word);
    assert.deepEqual(judge(upperText, symbolIndices, entries(pupil), symbols),
                     {spellsPrefix, spellsWord, isProgramAnswer, departsAt});
    // The word as the console read it, before the converter upper-cased it, judges the same.
    assert.deepEqual(judge(word, symbolIndices, entries(pupil), symbols),
                     {spellsPrefix, spellsWord, isProgramAnswer, departsAt});
    assert.equal(verdictSentence(upperText, symbolIndices, entries(pupil), symbols), sentence);
  });
}

test("judge: an index that is no entry of the table spells nothing", () => {
  const {upperText, symbolIndices} = runOf("carbon");
  for (const indices of [[19, 118], [19, -1], [19, 1.5], [19, NaN]]) {
    assert.deepEqual(judge(upperText, symbolIndices, indices, symbols),
                     {spellsPrefix: false, spellsWord: false, isProgramAnswer: false, departsAt: 1}, String(indices));
  }
});

test("the wrapper: null for what the console refuses or reads as empty, else the verdict", () => {
  const refused = () => assert.fail("the converter is not asked about a word the console does not convert");
  for (const bytes of [[], [0], [0, 0x63, 0x6f], bytesOf("u".repeat(64))]) {
    assert.equal(judgeConsoleWord(Uint8Array.from(bytes), 63, refused, [], symbols), null, String(bytes));
  }
  const convert = (bytes) => runOf(String.fromCharCode(...bytes));
  // Indices come from another page as anything array-like; they are read as numbers.
  assert.deepEqual(judgeConsoleWord(Uint8Array.from(bytesOf("carbon")), 63, convert, ["19", "36", "7", "6"], symbols),
                   {spellsPrefix: true, spellsWord: true, isProgramAnswer: true, departsAt: -1});
  assert.deepEqual(judgeConsoleWord(Uint8Array.from(bytesOf("u".repeat(63))), 63, convert, entries("U"), symbols),
                   {spellsPrefix: true, spellsWord: false, isProgramAnswer: false, departsAt: -1});
});
