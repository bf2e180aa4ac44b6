// The page's window.quillomat against the native program and converter: the same answers to
// the pipe tests' inputs, and the same traces.
import {test, before, after} from "node:test";
import assert from "node:assert/strict";
import {spawn, execFileSync} from "node:child_process";
import {readFileSync} from "node:fs";
import path from "node:path";
import {launch, fileUrl, sourceDir} from "./driver.mjs";
import {decode, golden, pipeCases} from "./pipe_cases.mjs";

// The debug build's program and its converter's tool.
const program = path.join(sourceDir, "build/debug/quillomat");
const tool = path.join(sourceDir, "build/debug/tests/quillomat_native_tool");

// What the native program writes after its start screen for the input: it reads, answers
// and then waits, so the read stops once the expected length has come and a little more,
// or after 5 s with whatever came.
function nativeAnswer(input, end, expectedSize) {
  const startScreen = readFileSync(path.join(golden, "start_screen.txt"));
  return new Promise((resolve, reject) => {
    const child = spawn(program, [], {stdio: ["pipe", "pipe", "inherit"]});
    const chunks = [];
    let size = 0;
    const finish = () => {
      clearTimeout(deadline);
      child.kill();
      const output = Buffer.concat(chunks);
      assert.deepEqual(output.subarray(0, startScreen.length), startScreen);
      resolve(output.subarray(startScreen.length));
    };
    const deadline = setTimeout(finish, 5000);
    let timer;
    child.stdout.on("data", (chunk) => {
      chunks.push(chunk);
      size += chunk.length;
      if (size >= startScreen.length + expectedSize && !timer) timer = setTimeout(finish, 200);
    });
    child.on("error", reject);
    child.stdin.on("error", () => {});
    child.stdin.write(input);
    if (end === "closes") child.stdin.end();
  });
}

let browser;
let page;
before(async () => {
  browser = await launch();
  page = await browser.open(fileUrl);
});
after(() => browser?.close());

for (const c of pipeCases) {
  test(`answer() is the native program's answer: ${c.shows}`, async () => {
    // A byte that the pipe test repeats forever, the page gets a megabyte of, made in the page:
    // a megabyte of 0 bytes is six of JSON escapes to the driver, which WebKit's once dropped.
    const size = c.end === "repeats" ? 1 << 20 : c.input.length;
    const input = c.end === "repeats" ? Buffer.alloc(size, c.input) : c.input;
    const native = await nativeAnswer(input, c.end, c.result.length);
    assert.deepEqual(native, c.result);
    const answer = await page.evaluate(([pattern, length]) =>
      window.quillomat.answer(pattern.repeat(Math.ceil(length / pattern.length)).slice(0, length)),
    [decode(c.input), size]);
    assert.equal(answer, decode(native));
  });
}

// Words whose traces show each way of the search: two letters, one letter, failure on the
// first and on a later character, a 0 byte, the longest accepted word and the worst one.
const traceWords = [
  ["co", "636f"],
  ["carbon", Buffer.from("carbon").toString("hex")],
  ["hh", "6868"],
  ["nag", "6e6167"],
  ["żaba", "be616261"],
  ["empty", ""],
  ["a 0 byte after a symbol", "620062"],
  ["63 letters, the worst", "75".repeat(63)],
  ["64 letters, refused", "63".repeat(64)],
];

for (const [shows, hex] of traceWords) {
  test(`convert() traces as the native converter does: ${shows}`, async () => {
    const bytes = Buffer.from(hex, "hex");
    const native = execFileSync(tool, ["trace", hex], {maxBuffer: 1 << 24}).toString("utf8");
    const result = await page.evaluate((text) => window.quillomat.convert(text, true), decode(bytes));
    assert.equal(result.trace, native);
    const silent = await page.evaluate((text) => window.quillomat.convert(text, false), decode(bytes));
    assert.equal(silent.trace, "");
    assert.deepEqual({...silent, trace: result.trace}, result);
  });
}

test("convert() returns the whole record of a conversion", async () => {
  const convert = (text) => page.evaluate((t) => window.quillomat.convert(t, false), text);
  assert.deepEqual(await convert("Bacon"), {found: true, upperText: "BACON", currentChar: 5, symbolCount: 3,
    symbolIndices: [55, 26, 6], symbols: ["Ba", "Co", "N"], trace: ""});
  assert.deepEqual(await convert("nag"), {found: false, upperText: "NAG", currentChar: 2, symbolCount: 1,
    symbolIndices: [10], symbols: ["Na"], trace: ""});
  assert.deepEqual(await convert("b\0x"), {found: true, upperText: "B", currentChar: 1, symbolCount: 1,
    symbolIndices: [4], symbols: ["B"], trace: ""});
  assert.deepEqual(await convert("c".repeat(64)), {found: false, upperText: "", currentChar: 0, symbolCount: 0,
    symbolIndices: [], symbols: [], trace: ""});
  assert.equal((await convert("😀x")).upperText, "?X");
});
