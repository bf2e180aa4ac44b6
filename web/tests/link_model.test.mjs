// The link's model under node: the view after the text in the hash, read and written, and the
// marks of the characters that steer the text's direction.
import {test} from "node:test";
import assert from "node:assert/strict";
import {bidiPieces, hasBidiControl} from "../bidi_marks.js";
import {defaultView, splitView, withView} from "../view_address.js";

test("the view after the text: read, and written back as it was", () => {
  const cases = [
    {shows: "an old link: the text alone", hash: "#carbon", textHash: "#carbon", view: {}},
    {shows: "the step with its mode", hash: "#carbon&krok=5&tryb=porownania", textHash: "#carbon",
     view: {step: 5}},
    {shows: "a decision", hash: "#nag&krok=2&tryb=decyzje", textHash: "#nag", view: {step: 2, mode: "decision"}},
    {shows: "predict in the presentation", hash: "#nag&krok=1&tryb=przewiduj&pokaz=1", textHash: "#nag",
     view: {step: 1, mode: "predict", presenting: true}},
    {shows: "spell it yourself, no step", hash: "#co&tryb=sam", textHash: "#co", view: {mode: "spell"}},
    {shows: "the presentation alone", hash: "#co&pokaz=1", textHash: "#co", view: {presenting: true}},
    {shows: "no text, a mode", hash: "#&tryb=decyzje", textHash: "", view: {mode: "decision"}},
    {shows: "nothing at all", hash: "", textHash: "", view: {}},
  ];
  for (const c of cases) {
    const view = {...defaultView, ...c.view};
    assert.deepEqual(splitView(c.hash), {textHash: c.textHash, view}, c.shows);
    assert.equal(withView(c.textHash, view), c.hash, c.shows);
  }
});

test("a tail that is not all view stays text, as old links had it", () => {
  for (const hash of ["#a&b", "#co&krok=x", "#co&krok=5&tryb=inny", "#co&pokaz=2", "#co&krok=5=5", "#co&",
                      "#co&krok=5&&pokaz=1"]) {
    assert.deepEqual(splitView(hash), {textHash: hash, view: defaultView}, hash);
  }
});

test("the order and the mode's default: a step names its mode, comparisons alone name nothing", () => {
  assert.deepEqual(splitView("#co&pokaz=1&tryb=decyzje&krok=3").view, {step: 3, mode: "decision", presenting: true});
  assert.equal(withView("#co", {step: 0, mode: "comparison", presenting: false}), "#co");
  assert.equal(withView("#co", {step: 3, mode: "comparison", presenting: false}), "#co&krok=3&tryb=porownania");
});

test("characters that steer the direction become marks with their names; others stay", () => {
  const cases = [
    ["carbon", ["carbon"]],
    ["\u202ecarbon xyz", [{mark: "RLO", code: "U+202E"}, "carbon xyz"]],
    ["a\u2066b\u2069\u200f", ["a", {mark: "LRI", code: "U+2066"}, "b", {mark: "PDI", code: "U+2069"},
                             {mark: "RLM", code: "U+200F"}]],
    ["\u05d0\u05d1 😀", ["\u05d0\u05d1 😀"]],
  ];
  for (const [text, pieces] of cases) {
    assert.deepEqual(bidiPieces(text), pieces, JSON.stringify(text));
    assert.equal(hasBidiControl(text), pieces.some((piece) => typeof piece !== "string"), JSON.stringify(text));
  }
});
