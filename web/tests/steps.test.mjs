// The player's model under node, with no browser: the steps of the native converter's traces,
// each checked against what its line and the lines around it print, and the sentences of a
// few steps.
import {test} from "node:test";
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import path from "node:path";
import {fileURLToPath} from "node:url";
import {decisionsOf, sentenceOf, stepsOf} from "../steps.js";
import {quote, sentences} from "../texts.js";

// The debug build's tool, unless CTest names the tool of its own build (QUILLOMAT_NATIVE_TOOL)
// and, for a cross build, the emulator's runner that starts it (QUILLOMAT_RUNNER).
const sourceDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const tool = process.env.QUILLOMAT_NATIVE_TOOL || path.join(sourceDir, "build/debug/tests/quillomat_native_tool");
const [command, ...toolWords] = process.env.QUILLOMAT_RUNNER ? [process.env.QUILLOMAT_RUNNER, tool] : [tool];

// The native converter's trace of the bytes written in hex, as lines without line feeds.
function nativeLines(hex) {
  const trace = execFileSync(command, [...toolWords, "trace", hex], {maxBuffer: 1 << 24}).toString("utf8");
  assert.ok(trace === "" || trace.endsWith("\n"));
  return trace.split("\n").slice(0, -1);
}

// Each line in full, as the converter writes it, with what it prints.
const lineForms = [
  ["start", /^Rozpoczęto przetwarzanie znaku '(?<current>.)' \(następny: '(?<next>.)'\)$/],
  ["pass", /^foundSymbol = 0; o = (?<pass>[01])$/],
  ["comparison", /^Pierwiastek: (?<entry>..); Znaki: (?<current>.)(?<next>.); currentChar = (?<position>\d+); o = (?<pass>[01]); s = (?<index>\d+)$/],
  ["match", /^Pierwiastek (?<entry>..) pasuje do znaków '(?<current>.)' i '(?<next>.)'!$/],
  ["match", /^Pierwiastek (?<entry>.) {2}pasuje do znaku '(?<current>.)'!$/],
  ["passEnd", /^o = (?<ended>[12])$/],
];

function readLine(line) {
  for (const [kind, form] of lineForms) {
    const found = form.exec(line);
    if (found) return {kind, ...found.groups};
  }
  throw new Error("no form of line fits " + JSON.stringify(line));
}

// Words with each way of the search, and the entries the converter takes for each: two
// letters, one letter, a failure after a symbol, a 0 byte after a symbol, a 0 byte first
// (no text, no trace) and the worst 63-byte word.
const words = [
  {shows: "co", hex: "636f", taken: [26], found: true, lines: 31},
  {shows: "carbon", hex: Buffer.from("carbon").toString("hex"), taken: [19, 36, 7, 6], found: true},
  {shows: "nag", hex: "6e6167", taken: [10], found: false},
  {shows: "a 0 byte after a symbol", hex: "620062", taken: [4], found: true},
  {shows: "a 0 byte first", hex: "0063", taken: [], found: false, lines: 0},
  {shows: "u 63 times, the worst", hex: "75".repeat(63), taken: Array(63).fill(91), found: true, lines: 13608},
];

for (const word of words) {
  test(`the steps say what the native trace's lines say: ${word.shows}`, () => {
    const lines = nativeLines(word.hex);
    const read = lines.map(readLine);
    const steps = stepsOf(lines);
    assert.equal(steps.length, lines.length);
    if (word.lines !== undefined) assert.equal(lines.length, word.lines);

    // The comparison that each line belongs to: the one after the start of a character or
    // of a pass, the one before a match or the end of a pass.
    const comparisonNear = (i, direction) => {
      let j = i;
      while (read[j].kind !== "comparison") j += direction;
      return read[j];
    };
    let matches = 0;
    read.forEach((line, i) => {
      const step = steps[i];
      const where = `line ${i + 1}: ${JSON.stringify(lines[i])}`;
      assert.equal(step.kind, line.kind, where);
      if (line.kind === "match") ++matches;
      assert.equal(step.chosen, matches, where);
      const near = comparisonNear(i, line.kind === "start" || line.kind === "pass" ? 1 : -1);
      assert.equal(step.position, Number(near.position), where);
      assert.equal(step.pass, line.kind === "passEnd" ? Number(line.ended) - 1 : Number(near.pass), where);
      const next = read[i + 1];
      const before = read[i - 1];
      switch (line.kind) {
        case "comparison":
          assert.equal(step.entry, Number(line.index), where);
          assert.equal(step.matched, next?.kind === "match", where);
          assert.equal(step.letters, line.pass === "0" && line.next !== "\0" ? 2 : 1, where);
          break;
        case "match":
          // The match follows the comparison that matched, and names its entry.
          assert.equal(before.kind, "comparison", where);
          assert.equal(before.entry.replace("\0", ""), line.entry, where);
          assert.equal(step.entry, Number(before.index), where);
          assert.equal(step.matched, true, where);
          assert.equal(step.letters, line.next === undefined ? 1 : 2, where);
          break;
        case "passEnd":
          assert.equal(step.matched, before.kind === "match", where);
          assert.equal(step.entry, before.kind === "match" ? Number(read[i - 2].index) : -1, where);
          break;
        default:
          assert.equal(step.entry, -1, where);
          assert.equal(step.matched, false, where);
      }
      // A character starts where the symbol before it ended.
      if (line.kind === "start" && matches > 0) {
        const lastMatch = read.slice(0, i).findLastIndex((earlier) => earlier.kind === "match");
        const letters = read[lastMatch].next === undefined ? 1 : 2;
        assert.equal(step.position, Number(read[lastMatch - 1].position) + letters, where);
      }
    });
    assert.deepEqual(steps.filter((step) => step.kind === "match").map((step) => step.entry), word.taken);
    assert.equal(steps.length > 0 && steps.at(-1).matched, word.found);
  });
}

test("a line that the converter does not write is refused", () => {
  assert.throws(() => stepsOf(["Rozpoczęto przetwarzanie znaku 'C' (następny: 'O')", "foundSymbol = 0; o = 0",
                               "Znaki: CO"]), /not a line of the converter's trace/);
});

// The display forms of the table's entries, as the page has them from the converter.
const symbols = Array.from({length: 118}, (_, index) => `#${index + 1}`);
Object.assign(symbols, {0: "H", 1: "He", 4: "B", 6: "N", 7: "O", 10: "Na", 19: "Ca", 26: "Co", 36: "Rb"});

const traceOf = {co: "636f", nag: "6e6167", carbon: Buffer.from("carbon").toString("hex"), "b\0b": "620062"};

test("the sentences of the steps: the first, the rounds and what they accept, a match, each end, a 0 byte", () => {
  const [s, q] = [sentences, quote];
  const cases = [
    ["co", 0, s.startWithNext(1, q("C"), q("CO"))],
    ["co", 1, s.pass(1, q("CO"))],
    ["co", 2, s.accepts(1) + s.comparison("H", 1, q("CO"), s.hasOneLetter)],
    ["co", 3, s.comparison("He", 2, q("CO"), s.differs)],
    ["co", 28, s.comparison("Co", 27, q("CO"), s.matches)],
    ["co", 29, s.match(1, "Co", q("CO"), 1, s.wordEnded)],
    ["co", 30, s.passFound(1, "Co", s.wordWritten)],
    ["carbon", 22, s.match(1, "Ca", q("CA"), 1, s.goesOnAt(3, q("R")))],
    ["carbon", 23, s.passFound(1, "Ca", s.nowAt(3, q("R")))],
    ["carbon", 185, s.noTwoLetterSymbol(q("ON"))],
    ["carbon", 186, s.pass(2, q("O"))],
    ["carbon", 188, s.comparison("He", 2, q("O"), s.hasTwoLetters)],
    ["carbon", 195, s.match(2, "O", q("O"), 3, s.goesOnAt(6, q("N")))],
    ["carbon", 327, s.passFound(2, "N", s.wordWritten)],
    ["nag", 15, s.start(3, q("G"))],
    ["nag", 16, s.passOnLast(1, q("G"))],
    ["nag", 18, s.comparison("He", 2, q("G"), s.wordEndsAfter(q("G")))],
    ["nag", 137, s.accepts(2) + s.comparison("H", 1, q("G"), s.differs)],
    ["nag", 255, s.noSymbol(q("G"))],
    // The word ends at a 0 byte: B is its last character, whatever follows.
    ["b\0b", 0, s.start(1, q("B"))],
    ["b\0b", 127, s.match(2, "B", q("B"), 1, s.wordEnded)],
    ["b\0b", 128, s.passFound(2, "B", s.wordWritten)],
  ];
  const traces = {};
  for (const [word, index, sentence] of cases) {
    traces[word] ??= stepsOf(nativeLines(traceOf[word]));
    assert.equal(sentenceOf(traces[word], index, Array.from(word.toUpperCase()), symbols), sentence,
                 `${JSON.stringify(word)}, step ${index + 1}`);
  }
});

test("the decisions: each symbol taken, and the end of a search that fails", () => {
  const cases = [
    ["carbon", [22, 63, 195, 326]],
    ["nag", [13, 255]],
    ["co", [29]],
    ["b\0b", [127]],
  ];
  for (const [word, decisions] of cases) {
    assert.deepEqual(decisionsOf(stepsOf(nativeLines(traceOf[word]))), decisions, word);
  }
  assert.deepEqual(decisionsOf([]), []);
});
