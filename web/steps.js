// The converter's trace as the player shows it: each line a step, and each step a sentence.
// What a line means is decided here alone, once for the whole trace, from how the line starts
// and the lines before it. No DOM: node loads this file as it is.
import {quote as quoteText, sentences} from "./texts.js";

// How the converter starts each kind of line (conversion/trace.cpp). A match starts as a
// comparison does, less the colon.
const startText = "Rozpoczęto przetwarzanie znaku '";
const passText = "foundSymbol = 0; o = ";
const comparisonText = "Pierwiastek: ";
const matchText = "Pierwiastek ";
const passEndText = "o = ";
// The steps of a trace, one a line (each line without its line feed). A step is
// { kind, position, pass, entry, matched, letters, chosen }:
// - kind: "start" (of a character), "pass" (its start), "comparison" (with an entry of the
//   table), "match" (that entry is taken) or "passEnd";
// - position: where in the word the character being covered stands, from 0;
// - pass: 0 while two-letter symbols are sought, 1 while one-letter ones are;
// - entry: the index in the table compared or taken, or for the end of a pass that found
//   a symbol that symbol's; -1 otherwise;
// - matched: for a comparison, that the entry matches; for a match, true; for the end of a
//   pass, that the pass found a symbol;
// - letters: how many characters of the word, from position, the step concerns: two while
//   a two-letter symbol is sought, except on the word's last character;
// - chosen: how many symbols have been chosen once the step is done.
// The words that the console reads hold no line feed, so a line never spans two.
export function stepsOf(lines) {
  const steps = [];
  let position = 0;
  let nextPosition = 0;
  let last = false;
  let pass = 0;
  let chosen = 0;
  for (const line of lines) {
    const before = steps[steps.length - 1];
    let kind;
    let entry = -1;
    let matched = false;
    if (line.startsWith(comparisonText)) {
      // A pass compares the entries in the table's order, from the first, at the position
      // and in the pass that the lines before set.
      kind = "comparison";
      entry = before.kind === "comparison" ? before.entry + 1 : 0;
    } else if (line.startsWith(matchText)) {
      // The comparison just before is the one that matched.
      kind = "match";
      before.matched = true;
      entry = before.entry;
      matched = true;
      ++chosen;
      nextPosition = position + (pass === 0 ? 2 : 1);
    } else if (line.startsWith(startText)) {
      // The line ends with the character after this one, a 0 byte after the last.
      kind = "start";
      position = nextPosition;
      last = line.endsWith("\0')");
      pass = 0;
    } else if (line.startsWith(passText)) {
      kind = "pass";
      pass = Number(line.slice(passText.length));
    } else if (line.startsWith(passEndText)) {
      // "o = 1" ends the first pass, "o = 2" the second.
      kind = "passEnd";
      pass = Number(line.slice(passEndText.length)) - 1;
      matched = before.kind === "match";
      entry = matched ? before.entry : -1;
    } else {
      throw new Error("not a line of the converter's trace: " + JSON.stringify(line));
    }
    const letters = kind !== "start" && pass === 0 && !last ? 2 : 1;
    steps.push({kind, position, pass, entry, matched, letters, chosen});
  }
  return steps;
}

const nulGlyph = "\u2400"; // ␀, how the page writes a 0 byte; the views draw it as a mark

export function showNul(text) {
  return text.replace(/\0/g, nulGlyph);
}

function quote(text) {
  return quoteText(showNul(text));
}

// The steps where the search decides: each symbol taken, and the step where it gives up.
export function decisionsOf(steps) {
  const decisions = [];
  steps.forEach((step, index) => {
    if (step.kind === "match") decisions.push(index);
  });
  if (steps.length > 0 && !steps[steps.length - 1].matched) decisions.push(steps.length - 1);
  return decisions;
}

// What step index of steps does, in a sentence for a pupil: which characters, which round,
// what is compared, what follows. characters are the word's, upper-cased, one a character
// (the word ends at a 0 byte), and symbols the table's entries as people write them.
export function sentenceOf(steps, index, characters, symbols) {
  const step = steps[index];
  const end = characters.indexOf("\0");
  const length = end >= 0 ? end : characters.length;
  const here = characters[step.position] || "";
  const last = step.position + 1 >= length;
  const sought = quote(step.letters === 2 ? here + characters[step.position + 1] : here);
  const symbol = step.entry >= 0 ? symbols[step.entry] : "";
  const round = step.pass + 1;
  // Where the search goes on after a symbol taken at this step.
  const next = step.position + (step.pass === 0 ? 2 : 1);
  switch (step.kind) {
    case "start":
      return last ? sentences.start(step.position + 1, quote(here))
        : sentences.startWithNext(step.position + 1, quote(here), quote(here + characters[step.position + 1]));
    case "pass":
      return step.pass === 0 && last ? sentences.passOnLast(round, quote(here)) : sentences.pass(round, sought);
    case "comparison": {
      // The first comparison of a round says what the round accepts.
      const accepts = step.entry !== 0 ? "" : sentences.accepts(round);
      let outcome = sentences.differs;
      if (step.matched) {
        outcome = sentences.matches;
      } else if (step.pass === 0 && symbol.length === 1) {
        outcome = sentences.hasOneLetter;
      } else if (step.pass === 1 && symbol.length === 2) {
        outcome = sentences.hasTwoLetters;
      } else if (step.pass === 0 && last) {
        outcome = sentences.wordEndsAfter(quote(here));
      }
      return accepts + sentences.comparison(symbol, step.entry + 1, sought, outcome);
    }
    case "match":
      return sentences.match(round, symbol, sought, step.chosen,
                             next < length ? sentences.goesOnAt(next + 1, quote(characters[next])) : sentences.wordEnded);
    default:
      if (step.matched) {
        return sentences.passFound(round, symbol,
                                   next < length ? sentences.nowAt(next + 1, quote(characters[next])) : sentences.wordWritten);
      }
      return step.pass === 0 ? sentences.noTwoLetterSymbol(sought) : sentences.noSymbol(quote(here));
  }
}
