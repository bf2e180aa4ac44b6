// eslint over the page's scripts, its tests and its benchmark: the recommended rules.
import js from "@eslint/js";
import globals from "globals";

export default [
  {ignores: ["node_modules/"]},
  js.configs.recommended,
  // The page's scripts: ES modules, for the browser, which the build bundles into one script.
  {
    files: ["*.js"],
    languageOptions: {sourceType: "module", globals: globals.browser},
  },
  // The tests and the benchmark run under node, and hand functions to the page, which run there.
  {
    files: ["**/*.mjs"],
    languageOptions: {sourceType: "module", globals: {...globals.node, ...globals.browser}},
  },
];
