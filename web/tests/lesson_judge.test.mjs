// Spell it yourself: judge() and its sentence for a table of spellings, against the native
// converter's own answer for each word, and the page's wrapper for what the console reads.
import {test} from "node:test";
import assert from "node:assert/strict";
import {judge, judgeConsoleWord, verdictSentence} from "../judge.js";
import {bytesOf, entries, runOf, symbols} from "./lesson_native.mjs";

const nagDeparts = "Całe słowo zapisane: N Ag. N Ag to poprawny zapis, ale program wybrał Na, bo symbol z dwóch " +
  "liter ma pierwszeństwo. Potem program nie znalazł symbolu dla „G” i zatrzymał się, bo nie wraca do " +
  "wcześniejszych wyborów.";

// [what it shows, word, the pupil's symbols, spellsPrefix, spellsWord, isProgramAnswer, departsAt, sentence].
const cases = [
  ["the program's answer", "carbon", "Ca Rb O N", true, true, true, -1,
   "Całe słowo zapisane: Ca Rb O N. To dokładnie odpowiedź programu."],
  ["no symbols yet", "carbon", "", true, false, false, -1,
   "Klikaj w tablicy symbole, które po kolei zapisują słowo „CARBON”."],
  ["a start, the program's own", "carbon", "Ca Rb", true, false, false, -1,
   "Ca Rb zapisuje początek słowa, „CARB”. Zostało „ON”."],
  ["another spelling of the whole word", "carbon", "C Ar B O N", true, true, false, 0,
   "Całe słowo zapisane: C Ar B O N. C Ar B O N to poprawny zapis, ale program wybrał Ca, bo symbol z dwóch " +
   "liter ma pierwszeństwo."],
  ["a wrong symbol inside the word", "carbon", "Ca B", false, false, false, 1,
   "B tu nie pasuje: po „CA” słowo ma dalej „RBON”."],
  ["a wrong first symbol", "carbon", "Co", false, false, false, 0, "Co tu nie pasuje: słowo zaczyna się od „CARBON”."],
  ["one symbol too many", "carbon", "Ca Rb O N N", false, false, false, 4,
   "N to już za dużo: słowo „CARBON” jest zapisane bez niego."],
  ["a word the program cannot spell, spelled", "nag", "N Ag", true, true, false, 0, nagDeparts],
  ["the program's choices up to where it stopped", "nag", "Na", true, false, false, -1,
   "Na zapisuje początek słowa, „NA”. Zostało „G”."],
  ["a start that leaves the program's choices", "nag", "N", true, false, false, 0,
   "N zapisuje początek słowa, „N”. Zostało „AG”. N to dobry początek, ale program wybrał Na, bo symbol z dwóch " +
   "liter ma pierwszeństwo. Potem program nie znalazł symbolu dla „G” i zatrzymał się, bo nie wraca do " +
   "wcześniejszych wyborów."],
  ["a symbol after the program stopped departs", "nag", "Na Ga", false, false, false, 1,
   "Ga tu nie pasuje: po „NA” słowo ma dalej „G”."],
  ["a to z count as A to Z", "CarBoN", "Ca Rb O N", true, true, true, -1,
   "Całe słowo zapisane: Ca Rb O N. To dokładnie odpowiedź programu."],
  ["the word ends at a 0 byte", "co\0zz", "Co", true, true, true, -1,
   "Całe słowo zapisane: Co. To dokładnie odpowiedź programu."],
  // ß upper-cases to SS in Unicode, but the converter changes only a to z.
  ["only a to z change case", "ß", "S S", false, false, false, 0, "S tu nie pasuje: słowo zaczyna się od „ß”."],
  // The converter leaves ą as it is, and the sentence quotes the word as the player does.
  ["a Polish letter fits no symbol", "bąk", "B K", false, false, false, 1, "K tu nie pasuje: po „B” słowo ma dalej „ąK”."],
];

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
