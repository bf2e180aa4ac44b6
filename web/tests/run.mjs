// Runs the page's tests in every browser engine, side by side where the machine has the cores:
//   node tests/run.mjs [--engines-only]
// QUILLOMAT_ENGINES (a comma-separated list, all of chromium, firefox and webkit by default)
// chooses the engines. The page, player and native tests run once in each of them, and every
// other test file once, in Chromium (Lighthouse and axe-core), unless --engines-only: first and
// alone, since Lighthouse times the page. Each run's output is shown whole as it ends, and
// the last line counts all of them.
import {spawn} from "node:child_process";
import {readdirSync} from "node:fs";
import {availableParallelism} from "node:os";
import path from "node:path";
import {fileURLToPath} from "node:url";
import {engines} from "./driver.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const perEngine = ["page.test.mjs", "player.test.mjs", "classroom.test.mjs", "native.test.mjs", "link.test.mjs",
                   "lesson_player.test.mjs", "answers.test.mjs", "layout.test.mjs"];

const chosen = (process.env.QUILLOMAT_ENGINES || engines.join(",")).split(",").map((name) => name.trim());
const unknown = chosen.filter((name) => !engines.includes(name));
if (unknown.length || !chosen.length) {
  console.error(`QUILLOMAT_ENGINES=${process.env.QUILLOMAT_ENGINES}: each must be one of ${engines.join(", ")}`);
  process.exit(2);
}

const runs = chosen.map((engine) => ({name: engine, engine, files: perEngine}));
const once = process.argv.includes("--engines-only") ? []
  : readdirSync(here).filter((file) => file.endsWith(".test.mjs") && !perEngine.includes(file)).sort();

// Each run's browsers take several processes, and node runs its files side by side too.
const sideBySide = Math.max(1, Math.floor(availableParallelism() / 3));

function run({name, engine, files}) {
  const started = Date.now();
  return new Promise((resolve) => {
    const child = spawn(process.execPath, ["--test", "--test-reporter=tap", ...files.map((f) => path.join(here, f))],
                        {env: {...process.env, QUILLOMAT_ENGINE: engine}, stdio: ["ignore", "pipe", "pipe"]});
    let output = "";
    child.stdout.on("data", (chunk) => { output += chunk; });
    child.stderr.on("data", (chunk) => { output += chunk; });
    child.on("close", (code) => {
      const count = (word) => Number(output.match(new RegExp(`^# ${word} (\\d+)$`, "m"))?.[1] ?? 0);
      const seconds = ((Date.now() - started) / 1000).toFixed(0);
      console.log(`──── ${name}: ${files.join(" ")} (${seconds} s)\n${output}`);
      // A run that fails before its tests count none of them, and still fails.
      resolve({name, passed: count("pass"), failed: count("fail") || (code === 0 ? 0 : 1), seconds});
    });
  });
}

const results = [];
if (once.length) results.push(await run({name: "chromium, once", engine: "chromium", files: once}));
const waiting = [...runs];
await Promise.all(Array.from({length: Math.min(sideBySide, runs.length)}, async () => {
  while (waiting.length) results.push(await run(waiting.shift()));
}));

for (const {name, passed, failed, seconds} of results) {
  console.log(`${name}: ${passed} passed, ${failed} failed (${seconds} s)`);
}
const passed = results.reduce((sum, r) => sum + r.passed, 0);
const failed = results.reduce((sum, r) => sum + r.failed, 0);
console.log(`${passed} passed, ${failed} failed`);
process.exitCode = failed ? 1 : 0;
