// For the lesson's model tests: what the native converter makes of a word, as the page gets
// it from the WebAssembly, through the player's own model (steps.js) and the native test tool
// (build/debug/tests/quillomat_native_tool, made by the debug build).
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import path from "node:path";
import {fileURLToPath} from "node:url";

import {decisionsOf, sentenceOf, stepsOf} from "../steps.js";

export {decisionsOf, sentenceOf, stepsOf};

// The debug build's tool, unless CTest names the tool of its own build (QUILLOMAT_NATIVE_TOOL)
// and, for a cross build, the emulator's runner that starts it (QUILLOMAT_RUNNER).
const sourceDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const tool = process.env.QUILLOMAT_NATIVE_TOOL || path.join(sourceDir, "build/debug/tests/quillomat_native_tool");
const [command, ...toolWords] = process.env.QUILLOMAT_RUNNER ? [process.env.QUILLOMAT_RUNNER, tool] : [tool];

// What the tool writes for words, with options as execFileSync takes them.
export function runTool(words, options = {}) {
  return execFileSync(command, [...toolWords, ...words], {maxBuffer: 1 << 24, ...options});
}

// The native trace of bytes, as lines without their line feeds.
function nativeLines(bytes) {
  const trace = runTool(["trace", Buffer.from(bytes).toString("hex")]).toString("utf8");
  assert.ok(trace === "" || trace.endsWith("\n"));
  return trace.split("\n").slice(0, -1);
}

// The converter's table as people write it, read from its own trace: a character that no
// symbol holds is compared with every entry, in order, in round 1.
export const symbols = nativeLines([0x71]).slice(2, 120).map((line) => {
  const [first, second] = line.slice("Pierwiastek: ".length);
  return second === "\0" ? first : first + second.toLowerCase();
});

// Code page 852's bytes of the Polish letters that the tests' words hold; the rest is ASCII.
const polishBytes = new Map([["ą", 0xa5], ["ć", 0x86], ["ę", 0xa9], ["ł", 0x88], ["ń", 0xe4], ["ó", 0xa2],
                             ["ś", 0x98], ["ź", 0xab], ["ż", 0xbe], ["Ł", 0x9d], ["ß", 0xe1]]);
export const bytesOf = (word) => Array.from(word, (character) => polishBytes.get(character) ?? character.charCodeAt(0));

// The search of word, as the page has it: its steps, decisions and sentences' characters, and
// the converter's answer (upperText up to the 0 byte, found, currentChar, symbolIndices), the
// last from the trace's matches and where the search stood last.
export function runOf(word) {
  const steps = stepsOf(nativeLines(bytesOf(word)));
  const characters = Array.from(word.split("\0")[0].replace(/[a-z]/g, (letter) => letter.toUpperCase()));
  const symbolIndices = steps.filter((step) => step.kind === "match").map((step) => step.entry);
  const found = steps.length > 0 && steps.at(-1).matched;
  const currentChar = found ? characters.length : steps.at(-1).position;
  return {steps, decisions: decisionsOf(steps), characters, upperText: characters.join(""), found, currentChar,
          symbolIndices};
}

// Entry indices of symbols written with spaces ("N Ag"); "" for none.
export const entries = (written) => (written === "" ? [] : written.split(" ").map((symbol) => {
  const index = symbols.indexOf(symbol);
  assert.ok(index >= 0, symbol);
  return index;
}));
