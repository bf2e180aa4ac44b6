// Keeping the player's place when it switches between stepping by comparisons (every step)
// and by decisions (decisions: the step indices of decisionsOf, in order). A step by
// comparisons is a line index, -1 before the first; a place by decisions is an index into
// decisions, -1 before the first.

// The decision that holds line: the first at or after it, the last for a line after all of
// them; -1 for -1.
export function decisionHolding(decisions, line) {
  if (line < 0) return -1;
  const place = decisions.findIndex((decision) => decision >= line);
  return place < 0 ? decisions.length - 1 : place;
}

// From line by comparisons to decisions: {place, from}, where from is line, kept by the page
// so that coming back finds it (toComparisons).
export function toDecisions(decisions, line) {
  return {place: decisionHolding(decisions, line), from: line};
}

// From place by decisions back to comparisons: from, the line the page came from, while place
// is still the decision that holds it; otherwise the decision's own line. So comparison step
// 30 becomes the decision that holds it and then step 30 again, and a place reached by
// stepping through decisions comes back as its decision's line.
export function toComparisons(decisions, place, from) {
  if (place < 0) return -1;
  return from >= 0 && decisionHolding(decisions, from) === place ? from : decisions[place];
}
