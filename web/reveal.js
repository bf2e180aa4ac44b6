// What the page may show of the answer while the player stands on a step: only what the
// search has decided up to it. Steps are the player's (steps.js's stepsOf).
import {lessonTexts} from "./texts.js";

// With the player at steps[index] (-1 before the first step, or when the player is not in
// use), where lastStop is the index in steps of the mode's last stop (the last step by
// comparisons, the last decision by decisions): {chosen, final, caption}. chosen are the
// entries of the symbols taken so far, in order: the tiles that the answer shows and the
// cells it lights. final is whether the whole result shows as it does without the player:
// "Gotowe!", or the failure with its explanation and the covering. Before the first step and
// from the last stop on, the result is final and chosen is every symbol taken; in between,
// nothing of it shows but the symbols taken so far, under caption (null when final), and
// nothing says how many are to come: no tile of a later symbol, no mark on the character
// that stops the search.
export function revealAt(steps, index, lastStop) {
  const taken = steps.filter((step) => step.kind === "match").map((step) => step.entry);
  if (index < 0 || index >= lastStop) return {chosen: taken, final: true, caption: null};
  const chosen = taken.slice(0, steps[index].chosen);
  return {chosen, final: false, caption: chosen.length > 0 ? lessonTexts.revealSoFar : lessonTexts.revealNothingYet};
}
