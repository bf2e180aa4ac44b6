// The greedy rule as a few lines of pseudocode, and the line that each step of the player
// carries out. Steps are the player's (steps.js's stepsOf): {kind, pass, matched, ...}.
import {lessonTexts} from "./texts.js";

// One string a line, in order; the page draws each as an item of #pseudocode.
export const pseudocodeLines = lessonTexts.pseudocode;

// What a step does, by what the player's step says: a new position ("start"), the start of
// the two-letter round or of the one-letter round ("pass" 0 or 1), a comparison, a match, the
// end of a round after a match or without one ("passEnd"), and no symbol found (the end of
// round 2 without a match, where the search stops).
export function stepKind(step) {
  switch (step.kind) {
    case "start":
      return "position";
    case "pass":
      return step.pass === 0 ? "twoLetterRound" : "oneLetterRound";
    case "comparison":
    case "match":
      return step.kind;
    case "passEnd":
      return step.pass === 1 && !step.matched ? "noSymbol" : "roundEnd";
    default:
      throw new Error("not a step of the player: " + JSON.stringify(step));
  }
}

// The line each kind of step lights. A comparison and a match light the line of their own
// round: [in round 1, in round 2].
export const lineOfKind = Object.freeze({
  position: 0,
  twoLetterRound: 1,
  comparison: Object.freeze([1, 3]),
  match: Object.freeze([2, 4]),
  oneLetterRound: 3,
  roundEnd: 5,
  noSymbol: 6,
});

// The index in pseudocodeLines of the line that step carries out: the one that carries
// aria-current="step" while the player shows it.
export function pseudocodeLine(step) {
  const line = lineOfKind[stepKind(step)];
  return typeof line === "number" ? line : line[step.pass];
}
