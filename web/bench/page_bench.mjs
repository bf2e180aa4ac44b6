// The page's figures in each browser engine, the page served from its folder on 127.0.0.1:
//   node web/bench/page_bench.mjs PAGE_DIR
// QUILLOMAT_ENGINES (a comma-separated list, all of chromium, firefox and webkit by default)
// chooses the engines, which run one after another.
// - input to answer drawn: an input event on #word with a 63-byte word, until the answer,
//   its tiles and the table's marks are laid out (the handler runs synchronously, so a forced
//   layout right after it ends the measure); beside it, window.quillomat.answer() alone;
// - building the trace and showing its first step, for the worst 63-byte word;
// - a keystroke with the whole trace open on the worst word, and the open trace following
//   the word once typing pauses;
// - a pasted megabyte, from the input event to the too-long line drawn;
// - 16 MiB of blanks then co, from the input event to its answer drawn, and the WebAssembly's
//   memory before and after (in Chromium);
// - the gzipped size of the page's folder, each file as a server would send it;
// - Lighthouse's scores, performance among them, in Chromium.
import {readdirSync, readFileSync} from "node:fs";
import {gzipSync} from "node:zlib";
import path from "node:path";
import {engines, launch, serve, until} from "../tests/driver.mjs";
import {lighthouseReport, scoresOf} from "../tests/lighthouse.mjs";

const pageDir = path.resolve(process.argv[2] || "build/web");
const chosen = (process.env.QUILLOMAT_ENGINES || engines.join(",")).split(",").map((name) => name.trim());
const server = await serve(pageDir);

// The WebAssembly's memory, kept where the figures can read its size; Chromium's driver
// alone runs a script before the page's own.
function keepMemory() {
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = async function (...args) {
    const result = await instantiate.apply(this, args);
    const instance = result.instance || result;
    self.quillomatMemory = Object.values(instance.exports).find((value) => value instanceof WebAssembly.Memory);
    return result;
  };
}

// Runs in the page.
const measure = () => {
  const field = document.getElementById("word");
  const answer = document.getElementById("answer");
  const median = (times) => times.sort((a, b) => a - b)[Math.floor(times.length / 2)];
  const quantile = (times, q) => times.sort((a, b) => a - b)[Math.floor(times.length * q)];
  // The engine lays out a field that holds a long text when asked about the field itself (a
  // question about the body alone leaves it undone in WebKit): that is the engine's work
  // whatever page holds the field, done before the event, apart from the page's.
  const layOutField = () => {
    field.getBoundingClientRect();
    document.body.getBoundingClientRect();
  };
  // Both 63 bytes: one covered by 32 symbols, one that fails on its last character.
  const words = ["co".repeat(31) + "n", "co".repeat(31) + "q"];
  const drawn = [];
  const bare = [];
  // performance.now() counts in steps of 0.1 ms in Chromium and of 1 ms in Firefox and WebKit,
  // so the mean over all events goes beside the median.
  const all = performance.now();
  for (let i = 0; i < 1000; ++i) {
    field.value = words[i % 2];
    const start = performance.now();
    field.dispatchEvent(new Event("input"));
    answer.getBoundingClientRect();
    document.getElementById("table").getBoundingClientRect();
    drawn.push(performance.now() - start);
    const startBare = performance.now();
    window.quillomat.answer(words[i % 2]);
    bare.push(performance.now() - startBare);
  }
  const allTime = performance.now() - all;
  // Every position tries all 118 two-letter entries and then the one-letter ones as far as U.
  const worst = "u".repeat(63);
  const traced = [];
  for (let i = 0; i < 30; ++i) {
    field.value = worst;
    field.dispatchEvent(new Event("input"));
    // The word's answer laid out, as the frames between typing and the press lay it out.
    answer.getBoundingClientRect();
    const start = performance.now();
    document.getElementById("step-next").click();
    document.getElementById("step-line").getBoundingClientRect();
    traced.push(performance.now() - start);
  }
  const steps = document.getElementById("step-count").textContent;
  // Typing with the whole trace open on u×63: each keystroke until its answer and the
  // trace's box are laid out. The box follows the word once typing pauses, which is timed
  // apart: the word's steps found and the lines in view drawn, as when the trace is opened.
  const details = document.getElementById("trace");
  const traceBox = document.getElementById("trace-text");
  details.open = true;
  const typedOpen = [];
  for (let i = 0; i < 200; ++i) {
    field.value = i % 2 ? worst : worst.slice(1);
    const start = performance.now();
    field.dispatchEvent(new Event("input"));
    answer.getBoundingClientRect();
    traceBox.getBoundingClientRect();
    typedOpen.push(performance.now() - start);
  }
  const opened = [];
  for (let i = 0; i < 20; ++i) {
    field.value = i % 2 ? worst : worst.slice(1);
    field.dispatchEvent(new Event("input"));
    const start = performance.now();
    details.dispatchEvent(new Event("toggle"));
    traceBox.getBoundingClientRect();
    opened.push(performance.now() - start);
  }
  details.open = false;
  // A pasted megabyte: the console reads 64 bytes of it.
  const megabyte = "h".repeat(1 << 20);
  const pasted = [];
  const fieldLayout = [];
  for (let i = 0; i < 30; ++i) {
    field.value = i % 2 ? megabyte : "co";
    // The engine's own layout of a megabyte in the field, apart from the page's work.
    const startField = performance.now();
    layOutField();
    if (i % 2) fieldLayout.push(performance.now() - startField);
    const start = performance.now();
    field.dispatchEvent(new Event("input"));
    answer.getBoundingClientRect();
    document.getElementById("read").getBoundingClientRect();
    if (i % 2) pasted.push(performance.now() - start);
  }
  // 16 MiB of blanks, then co: the blanks never reach the WebAssembly, whose memory stays.
  const blanks = " ".repeat(1 << 24) + "co";
  const flooded = [];
  const floodFieldLayout = [];
  const memory = () => (self.quillomatMemory ? self.quillomatMemory.buffer.byteLength : null);
  const memoryBefore = memory();
  for (let i = 0; i < 20; ++i) {
    field.value = i % 2 ? blanks : "co";
    const startField = performance.now();
    layOutField();
    if (i % 2) floodFieldLayout.push(performance.now() - startField);
    const start = performance.now();
    field.dispatchEvent(new Event("input"));
    answer.getBoundingClientRect();
    document.getElementById("read").getBoundingClientRect();
    if (i % 2) flooded.push(performance.now() - start);
  }
  const floodAnswer = answer.textContent;
  // WebKit's field holds at most 524288 characters: there the blanks alone arrive.
  const floodHeld = field.value.length === blanks.length;
  return {
    floodMedian: median(flooded), floodMax: Math.max(...flooded), floodAnswer, floodHeld,
    floodFieldLayoutMedian: median(floodFieldLayout),
    memoryBefore, memoryAfter: memory(),
    pastedMedian: median(pasted), pastedMax: Math.max(...pasted), fieldLayoutMedian: median(fieldLayout),
    answerDrawnMedian: median(drawn), answerDrawnP95: quantile(drawn, 0.95),
    answerAloneMedian: median(bare), bothMean: allTime / 1000,
    traceFirstStepMedian: median(traced), traceFirstStepMax: Math.max(...traced),
    traceBytes: window.quillomat.convert(worst, true).trace.length,
    typedOpenMedian: median(typedOpen), typedOpenP95: quantile(typedOpen, 0.95),
    openedMedian: median(opened), openedMax: Math.max(...opened),
    steps: steps,
  };
};

const ms = (value) => value.toFixed(3) + " ms";
for (const engine of chosen) {
  const browser = await launch(engine);
  let figures;
  try {
    const page = await browser.open(server.url);
    if (page.raw.playwright) {
      await page.raw.playwright.addInitScript(keepMemory);
      await page.raw.playwright.reload();
      await until(page, () => window.quillomat !== undefined);
    }
    figures = await page.evaluate(measure);
    await page.close();
  } finally {
    await browser.close();
  }
  console.log(`${browser.version}:`);
  console.log(`  input to answer drawn, 63-byte word: median ${ms(figures.answerDrawnMedian)}, ` +
              `95th percentile ${ms(figures.answerDrawnP95)} (1000 events; limit 2 ms median)`);
  console.log(`    window.quillomat.answer() alone: median ${ms(figures.answerAloneMedian)}; ` +
              `mean of the two together ${ms(figures.bothMean)}`);
  console.log(`  trace and first step, worst 63-byte word: median ${ms(figures.traceFirstStepMedian)}, ` +
              `worst ${ms(figures.traceFirstStepMax)} (30 runs, ${figures.traceBytes} characters, ` +
              `${figures.steps.replace(/^Krok 1 z (\d+)\.$/, "$1 steps")}; limit 50 ms)`);
  console.log(`  keystroke to answer drawn, whole trace open, u×63: median ${ms(figures.typedOpenMedian)}, ` +
              `95th percentile ${ms(figures.typedOpenP95)} (200 keystrokes; limit 16 ms median in Chromium, ` +
              `50 ms in WebKit)`);
  console.log(`    the open trace following the word once typing pauses: median ${ms(figures.openedMedian)}, ` +
              `worst ${ms(figures.openedMax)} (20 words)`);
  console.log(`  a pasted megabyte to the too-long line drawn: median ${ms(figures.pastedMedian)}, ` +
              `worst ${ms(figures.pastedMax)} (15 pastes; the engine's own layout of the field ` +
              `holding it, before the event: median ${ms(figures.fieldLayoutMedian)})`);
  const memory = figures.memoryBefore === null ? "WebAssembly memory measured in Chromium only"
    : `WebAssembly memory ${figures.memoryBefore} B before, ${figures.memoryAfter} B after (limit: unchanged)`;
  console.log(`  16 MiB of blanks then co to its answer drawn: median ${ms(figures.floodMedian)}, ` +
              `worst ${ms(figures.floodMax)} (10 pastes; limit 100 ms; the engine's own layout of the ` +
              `field holding them, before the event: median ${ms(figures.floodFieldLayoutMedian)}); ${memory}` +
              (!figures.floodHeld ? "; the field holds only the start of the blanks"
                : figures.floodAnswer === "Gotowe!\n\nCo " ? "" : `; WRONG ANSWER ${JSON.stringify(figures.floodAnswer)}`));
}
// Lighthouse's performance score varies from run to run with the machine's load: three runs.
const performanceScores = [];
for (let run = 0; run < 3; ++run) {
  const {scores, short} = scoresOf(await lighthouseReport(server.url + "index.html#carbon"));
  performanceScores.push(scores.performance * 100);
  if (run === 2) console.log(`Lighthouse (mobile, simulated throttling): ${JSON.stringify(scores)}; below 1: ${short}`);
}
console.log(`Lighthouse performance: ${performanceScores.join(", ")} (3 runs; limit 95)`);
await server.close();

// The whole folder, which is what gets published; a file there that no page asked the
// server for is named as such.
const loadedNames = new Set(server.served.map((request) => path.basename(request.path)));
let gzipped = 0;
let raw = 0;
const files = [];
for (const name of readdirSync(pageDir).sort()) {
  const bytes = readFileSync(path.join(pageDir, name));
  const size = gzipSync(bytes, {level: 9}).length;
  files.push(`${name} ${bytes.length} B, ${size} B gzipped${loadedNames.has(name) ? "" : ", not loaded by the page"}`);
  raw += bytes.length;
  gzipped += size;
}
console.log(`the page's folder: ${raw} B, ${gzipped} B gzipped = ${(gzipped / 1024).toFixed(1)} KiB (limit 100 KiB)`);
for (const file of files) console.log("  " + file);
