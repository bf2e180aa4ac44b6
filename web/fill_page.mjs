// Writes the page's index.html from web/index.html, whose texts stand in texts.js: each
// {{NAME.KEY}} becomes the text KEY of texts.js's export NAME, escaped for HTML. A name that
// texts.js lacks, or a text of its markup that the page no longer uses, stops the build, so
// that neither file keeps a text the other has dropped.
//   node fill_page.mjs INPUT OUTPUT
import {readFileSync, writeFileSync} from "node:fs";
import * as texts from "./texts.js";

const [input, output] = process.argv.slice(2);
const escapes = {"&": "&amp;", "<": "&lt;", ">": "&gt;", "\"": "&quot;"};
const used = new Set();
const page = readFileSync(input, "utf8").replace(/\{\{(\w+)\.(\w+)\}\}/g, (placeholder, name, key) => {
  const text = Object.hasOwn(texts, name) ? texts[name][key] : undefined;
  if (typeof text !== "string") throw new Error(`${input}: ${placeholder} names no text of texts.js`);
  if (name === "markup") used.add(key);
  return text.replace(/[&<>"]/g, (character) => escapes[character]);
});
const left = page.match(/\{\{[^}]*\}\}/);
if (left) throw new Error(`${input}: ${left[0]} is not of the form {{NAME.KEY}}`);
const unused = Object.keys(texts.markup).filter((key) => !used.has(key));
if (unused.length) throw new Error(`${input} uses no {{markup.${unused.join("}}, {{markup.")}}}`);
writeFileSync(output, page);
