"use strict";
// Joins the page's scripts, in the order given, into the one script the page loads:
//   node join_scripts.cjs OUTPUT SCRIPT...
// Their comments are for whoever reads the source and are left out of the page, where they
// would be two fifths of what every visitor downloads. Only comments go: acorn (Debian's, on
// the NODE_PATH that emscripten's own tools need too) finds them, so no string or regular
// expression that looks like one is touched. A block comment leaves a space, so that the
// tokens on either side stay apart, and a line left blank is dropped. A template literal
// over several lines could hold a blank line of its own, so one stops the build.
const {readFileSync, writeFileSync} = require("node:fs");
const acorn = require("acorn");

function withoutComments(code, file) {
  const comments = [];
  const tokens = [];
  acorn.parse(code, {
    ecmaVersion: "latest",
    onComment: (block, text, start, end) => comments.push({block, start, end}),
    onToken: tokens,
  });
  for (const token of tokens) {
    if (token.type === acorn.tokTypes.template && code.slice(token.start, token.end).includes("\n")) {
      throw new Error(`${file}: a template literal over several lines; write it on one line`);
    }
  }
  let kept = "";
  let at = 0;
  for (const {block, start, end} of comments) {
    kept += code.slice(at, start) + (block ? " " : "");
    at = end;
  }
  kept += code.slice(at);
  return kept.split("\n").filter((line) => line.trim() !== "").map((line) => line.trimEnd()).join("\n") + "\n";
}

const [output, ...scripts] = process.argv.slice(2);
writeFileSync(output, scripts.map((file) => withoutComments(readFileSync(file, "utf8"), file)).join(""));
