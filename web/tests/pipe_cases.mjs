// The program's answers over a pipe, as tests/golden/pipe_cases.txt pins them for the
// program's own tests, and the console's texts as the page shows them, taken from there, so
// that the page's tests hold no copy of a text of the console.
import {readFileSync} from "node:fs";
import path from "node:path";
import {fileURLToPath} from "node:url";
import {runTool} from "./lesson_native.mjs";

export const golden = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../tests/golden");

// Code page 852 bytes as text, by the native program's own table.
export function decode(bytes) {
  return runTool(["decode"], {input: bytes}).toString("utf8");
}

// \n, \t, \0, \\ and \xHH, as in pipe_cases.txt.
function unescape(field) {
  return Buffer.from(field.replace(/\\(x[0-9A-Fa-f]{2}|.)/g, (_, e) =>
    e[0] === "x" ? String.fromCharCode(parseInt(e.slice(1), 16))
      : {n: "\n", t: "\t", "0": "\0"}[e] ?? e), "latin1");
}

// {shows, end, input, result}, the last two as bytes.
export const pipeCases = readFileSync(path.join(golden, "pipe_cases.txt"), "latin1").split("\n")
  .filter((line) => line && !line.startsWith("#"))
  .map((line) => {
    const [shows, end, input, result] = line.split("\t");
    if (!["open", "closes", "repeats"].includes(end)) {
      throw new Error(`pipe_cases.txt: "${shows}" ends its input "${end}", not open, closes or repeats`);
    }
    return {shows, end, input: unescape(input), result: unescape(result)};
  });

const answerOf = (shows) => decode(pipeCases.find((pipeCase) => pipeCase.shows === shows).result);

// The console's answers, each as it writes it, line feed included: done begins a success
// ("Gotowe!", then an empty line and the symbols), failure names the character that no
// symbol covers.
const failed = answerOf("failure");
export const consoleTexts = Object.freeze({
  done: answerOf("success").split("\n")[0],
  failure: (character) => failed.replace("'G'", `'${character}'`),
  tooLong: answerOf("a word of 64 bytes and nothing after it yet"),
  noText: answerOf("no input"),
});
