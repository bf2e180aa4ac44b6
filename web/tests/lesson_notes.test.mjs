// The sentences on what the console makes of the field: a word that stopped at a Polish
// letter, offered without Polish letters (with the native converter's answer for it),
// characters that code page 852 lacks, and text after the one word.
import {test} from "node:test";
import assert from "node:assert/strict";
import {plainOutcome, plainSuggestion, withoutPolishLetters} from "../plain_letters.js";
import {foreignNote, oneWordNote} from "../input_notes.js";
import {runOf, runTool, symbols} from "./lesson_native.mjs";

test("Polish letters lose their marks, small and capital; every other character stays", () => {
  for (const [text, plain] of [
    ["zażółć gęślą jaźń", "zazolc gesla jazn"],
    ["ĄĆĘŁŃÓŚŹŻ", "ACELNOSZZ"],
    ["Łukasz", "Lukasz"],
    ["ßüö€😀 ?", "ßüö€😀 ?"],
  ]) {
    assert.equal(withoutPolishLetters(text), plain, text);
  }
});

// [word, what the page says after the search stopped, the word offered at a click or null].
const suggestions = [
  ["bąk", "„ą” to polska litera, a żaden symbol jej nie ma. Bez polskich liter słowo „bak” da się zapisać: Ba K.", "bak"],
  ["kość", "„ś” to polska litera, a żaden symbol jej nie ma. Bez polskich liter słowo „kosc” da się zapisać: K Os C.",
   "kosc"],
  ["Łukasz", "„Ł” to polska litera, a żaden symbol jej nie ma. Bez polskich liter też się nie da: „Lukasz” " +
   "zatrzymuje się na 6. znaku, „Z”.", null],
  // Stopped at G, before the ą: the Polish letter is not to blame.
  ["nagą", null, null],
  ["carbon", null, null],
];

test("a search stopped at a Polish letter: the plain word, and what the converter makes of it", () => {
  for (const [word, sentence, offer] of suggestions) {
    const {found, currentChar} = runOf(word);
    const plain = plainSuggestion(word, found ? -1 : currentChar);
    if (sentence === null) {
      assert.equal(plain, null, word);
      continue;
    }
    assert.equal(plain, withoutPolishLetters(word), word);
    assert.deepEqual(plainOutcome(Array.from(word)[currentChar], plain, runOf(plain), symbols), {sentence, offer}, word);
  }
});

// The page's encoding of the field, a character a code point, with code page 852 taken from
// the program's own table through the native tool, as the page takes it from the WebAssembly.
const codePage = runTool(["decode"], {input: Buffer.from(Array.from({length: 256}, (_, byte) => byte))})
  .toString("utf8");
const byteOf = new Map(Array.from(codePage, (character, byte) => [character, byte]));
const encode = (text) => Array.from(text, (character) => byteOf.get(character) ?? 0x3f);

test("characters that code page 852 lacks, an emoji of two code points quoted whole", () => {
  assert.equal(byteOf.size, 256);
  for (const [word, sentence] of [
    ["ab😀c", "Znak „😀” nie należy do strony kodowej 852, której używa program, więc program dostaje w jego miejscu „?”."],
    ["👍🏽", "Znaki „👍🏽” nie należą do strony kodowej 852, której używa program, więc program dostaje w ich miejscu " +
     "„?”, jeden za każdy znak."],
    ["a€b😀", "Znaki „€”, „😀” nie należą do strony kodowej 852, której używa program, więc program dostaje w ich " +
     "miejscu „?”, jeden za każdy znak."],
    ["co?", null],
    ["zażółć", null],
    ["", null],
  ]) {
    assert.equal(foreignNote(word, encode(word)), sentence, word);
  }
});

test("text after the word: said with the word, cut when long; blanks alone say nothing", () => {
  for (const [word, rest, sentence] of [
    ["Ala", " ma kota", "Program czyta jedno słowo: „Ala”. Resztę, „ma kota”, pomija."],
    ["co", "\tzz\n", "Program czyta jedno słowo: „co”. Resztę, „zz”, pomija."],
    ["co", " " + "ab".repeat(25), "Program czyta jedno słowo: „co”. Resztę, „" + "ab".repeat(20) + "…”, pomija."],
    // A no-break space is no blank to the console: it starts another word.
    ["co", " \u00a0", "Program czyta jedno słowo: „co”. Resztę, „\u00a0”, pomija."],
    ["carbon", " \t\n\v\f\r", null],
    ["carbon", "", null],
  ]) {
    assert.equal(oneWordNote(word, rest), sentence, JSON.stringify(rest));
  }
});
