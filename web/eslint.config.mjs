// eslint over the page's scripts, its tests and its benchmark: the recommended rules.
import js from "@eslint/js";
import globals from "globals";

export default [
  {ignores: ["node_modules/"]},
  js.configs.recommended,
  // The page's classic scripts: each keeps its names inside its own function and hands on
  // only what it sets on self.quillomatPage (module.exports when node loads it).
  {
    files: ["*.js"],
    languageOptions: {sourceType: "script", globals: {...globals.browser, module: "readonly"}},
    rules: {"no-implicit-globals": "error", strict: ["error", "global"]},
  },
  // The build's own script, under node.
  {
    files: ["*.cjs"],
    languageOptions: {sourceType: "commonjs", globals: globals.node},
  },
  // The tests and the benchmark run under node, and hand functions to the page, which run there.
  {
    files: ["**/*.mjs"],
    languageOptions: {sourceType: "module", globals: {...globals.node, ...globals.browser}},
  },
];
