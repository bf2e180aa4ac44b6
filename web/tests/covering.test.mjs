// covering(), departure() and uncovered() against a brute-force search of every split of the
// word, with the greedy converter's choices written out for each word.
import {test} from "node:test";
import assert from "node:assert/strict";
import {covering, departure, uncovered} from "../covering.js";

// The converter's table in its order, upper case, and as the page receives it.
const symbols = ("H HE LI BE B C N O F NE NA MG AL SI P S CL AR K CA SC TI V CR MN FE CO NI CU ZN " +
  "GA GE AS SE BR KR RB SR Y ZR NB MO TC RU RH PD AG CD IN SN SB TE I XE CS BA LA CE PR ND PM SM " +
  "EU GD TB DY HO ER TM YB LU HF TA W RE OS IR PT AU HG TL PB BI PO AT RN FR RA AC TH PA U NP PU " +
  "AM CM BK CF ES FM MD NO LR RF DB SG BH HS MT DS RG CN NH FL MC LV TS OG").split(" ");
const displaySymbols = symbols.map((symbol) => symbol[0] + symbol.slice(1).toLowerCase());

// One byte a character: the words are ASCII, save \xBE, which is ż in code page 852.
const bytes = (text) => Uint8Array.from(text, (character) => character.charCodeAt(0));
// The word as the converter sees it: up to the first 0 byte, in upper case.
const wordOf = (text) => text.split("\0")[0].toUpperCase();
const indices = (written) => (written === "" ? [] : written.split(" ").map((s) => displaySymbols.indexOf(s)));
const written = (entries) => entries && entries.map((index) => displaySymbols[index]).join(" ");

// Every split of the word into pieces of one or two bytes whose pieces are all symbols, as
// entry indices, and the furthest position up to which some such split of a start of the word
// gets. A piece that is no symbol ends that split: nothing after it can mend it.
function bruteForce(word) {
  const coverings = [];
  let furthest = 0;
  (function split(at, pieces) {
    furthest = Math.max(furthest, at);
    if (at === word.length) coverings.push(pieces);
    for (const length of [1, 2]) {
      const index = at + length <= word.length ? symbols.indexOf(word.slice(at, at + length)) : -1;
      if (index >= 0) split(at + length, [...pieces, index]);
    }
  })(0, []);
  return {coverings, furthest};
}

// How many first choices two sequences of entries share.
function agreement(a, b) {
  let i = 0;
  while (i < a.length && i < b.length && a[i] === b[i]) ++i;
  return i;
}

// What covering() and uncovered() must give, checked against the brute force and the greedy
// choices; the empty word counts as having no covering, as the converter covers no empty text.
function assertAgainstBruteForce(text, greedy) {
  const word = wordOf(text);
  const found = covering(bytes(text), symbols);
  const {coverings, furthest} = bruteForce(word);
  if (word === "" || coverings.length === 0) {
    assert.equal(found, null);
    assert.equal(uncovered(bytes(text), symbols), word === "" ? -1 : furthest);
    return found;
  }
  assert.equal(found.map((index) => symbols[index]).join(""), word);
  assert.equal(agreement(found, greedy), Math.max(...coverings.map((c) => agreement(c, greedy))));
  if (written(greedy).replaceAll(" ", "").toUpperCase() === word) assert.deepEqual(found, greedy);
  assert.equal(uncovered(bytes(text), symbols), -1);
  return found;
}

// [word, the converter's greedy choices up to its end or failure, the covering expected, where
// it departs from them, the position of the character no split gets past].
const cases = [
  ["carbon", "Ca Rb O N", "Ca Rb O N", -1, -1],
  ["bacon", "Ba Co N", "Ba Co N", -1, -1],
  ["co", "Co", "Co", -1, -1],
  // Greedy fails, a covering exists.
  ["nag", "Na", "N Ag", 0, -1],
  ["scan", "Sc", "S Ca N", 0, -1],
  ["carbonag", "Ca Rb O Na", "Ca Rb O N Ag", 3, -1],
  // The covering goes back past the last two-letter choice (Ga) to the one before it.
  ["bagag", "Ba Ga", "B Ag Ag", 0, -1],
  ["u".repeat(60) + "nag", "U ".repeat(60) + "Na", "U ".repeat(60) + "N Ag", 60, -1],
  // No covering: a byte no symbol holds, or letters of symbols that no split can use.
  ["hello", "He", null, -1, 2],
  ["a", "", null, -1, 0],
  ["g", "", null, -1, 0],
  ["12", "", null, -1, 0],
  ["\xBEABA", "", null, -1, 0],
  ["nagg", "Na", null, -1, 3],
  ["u".repeat(62) + "a", "U ".repeat(61) + "U", null, -1, 62],
  // A 0 byte ends the word.
  ["co\0zz", "Co", "Co", -1, -1],
  ["na\0g", "Na", "Na", -1, -1],
  ["\0co", "", null, -1, -1],
];

// A case's name, with 0xBE shown as ż and long runs shortened: u×60nag, U×60 N Ag.
function caseName(text, expected, departsAt, stopsAt) {
  const word = JSON.stringify(text.replace("\xBE", "ż")
    .replace(/(.)\1{9,}/g, (run, letter) => `${letter}×${run.length}`));
  if (expected === null) return `${word}: no covering, stopped at ${stopsAt}`;
  const cover = expected
    .replace(/(\S+ )\1{9,}/g, (run, symbol) => `${symbol.trim()}×${run.length / symbol.length} `);
  return `${word}: ${cover}` + (departsAt < 0 ? ", the greedy answer" : `, departing at symbol ${departsAt}`);
}

for (const [text, greedyText, expected, departsAt, stopsAt] of cases) {
  test(caseName(text, expected, departsAt, stopsAt), () => {
    assert.ok(text.length <= 63);
    const greedy = indices(greedyText);
    const found = assertAgainstBruteForce(text, greedy);
    assert.equal(written(found), expected);
    assert.deepEqual(covering(bytes(text), displaySymbols), found);
    assert.deepEqual(covering(bytes(text.toUpperCase()), symbols), found);
    if (found) assert.equal(departure(found, greedy), departsAt);
    assert.equal(uncovered(bytes(text), symbols), stopsAt);
  });
}

// The converter's rule, for the sweep below: the two-letter symbol when one matches, else the
// one-letter one, never going back.
function greedyChoices(word) {
  const choices = [];
  for (let at = 0; at < word.length;) {
    const two = at + 1 < word.length ? symbols.indexOf(word.slice(at, at + 2)) : -1;
    const index = two >= 0 ? two : symbols.indexOf(word[at]);
    if (index < 0) break;
    choices.push(index);
    at += symbols[index].length;
  }
  return choices;
}

test("every word of up to 5 letters from A B C E G N O R S: covering and uncovered as brute force", () => {
  const letters = "ABCEGNORS";
  let words = [""];
  for (let length = 1; length <= 5; ++length) {
    words = words.flatMap((word) => Array.from(letters, (letter) => word + letter));
    for (const word of words) assertAgainstBruteForce(word, greedyChoices(word));
  }
});

test("departure: the first place the covering differs, a place past the greedy end included", () => {
  for (const [cover, greedy, at] of [
    ["Ca Rb O N", "Ca Rb O N", -1],
    ["N Ag", "Na", 0],
    ["Ca Rb O N Ag", "Ca Rb O Na", 3],
    ["Co", "", 0],
    ["Ca Rb", "Ca", 1],
  ]) {
    assert.equal(departure(indices(cover), indices(greedy)), at, `${cover} from ${greedy}`);
  }
});
