// index.html as the build writes it: every {{NAME.KEY}} filled from texts.js and escaped, and
// a page or a texts.js that has lost a text stops the build.
import {test} from "node:test";
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {mkdtempSync, readFileSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import path from "node:path";
import {fileURLToPath} from "node:url";
import {markup} from "../texts.js";

const webDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const work = mkdtempSync(path.join(tmpdir(), "quillomat-fill-"));

// Fills input (a file of web/, or the given markup) and returns the page, or throws with the
// script's message.
function fill(markupText) {
  const input = markupText === undefined ? path.join(webDir, "index.html") : path.join(work, "in.html");
  if (markupText !== undefined) writeFileSync(input, markupText);
  const output = path.join(work, "out.html");
  execFileSync(process.execPath, [path.join(webDir, "fill_page.mjs"), input, output], {stdio: "pipe"});
  return readFileSync(output, "utf8");
}

test("index.html gets every text of the markup, and keeps no placeholder", () => {
  const page = fill();
  assert.doesNotMatch(page, /\{\{|\}\}/);
  for (const [key, text] of Object.entries(markup)) {
    const escaped = text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
    assert.ok(page.includes(escaped), `markup.${key} is not on the page`);
  }
});

test("a page that names a missing text, or leaves texts of the markup out, is refused", () => {
  const all = Object.keys(markup).map((key) => `{{markup.${key}}}`).join("\n");
  for (const [page, message] of [
    [all + "{{markup.noSuchText}}", /\{\{markup\.noSuchText\}\} names no text/],
    [all + "{{player.noSuchText}}", /\{\{player\.noSuchText\}\} names no text/],
    [all + "{{ markup.title }}", /is not of the form/],
    [`{{markup.${Object.keys(markup)[0]}}}`, /uses no \{\{markup\./],
  ]) {
    assert.throws(() => fill(page), (error) => message.test(error.stderr.toString()), page.slice(-40));
  }
});
