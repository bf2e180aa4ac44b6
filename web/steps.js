"use strict";
// The converter's trace as the player shows it: each line a step, and each step a sentence.
// What a line means is decided here alone, once for the whole trace, from how the line starts
// and the lines before it. No DOM: node loads this file as it is.
(function (page) {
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
  function stepsOf(lines) {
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

  const nulGlyph = "\u2400"; // ␀, how the page shows a 0 byte

  function showNul(text) {
    return text.replace(/\0/g, nulGlyph);
  }

  function quote(text) {
    return "„" + showNul(text) + "”";
  }

  // What step index of steps does, in a sentence: characters are the word's, upper-cased, one
  // a character, and symbols the table's entries as people write them.
  function sentenceOf(steps, index, characters, symbols) {
    const step = steps[index];
    const here = characters[step.position] || "";
    const after = characters[step.position + 1] || "\0";
    const symbol = step.entry >= 0 ? symbols[step.entry] : "";
    let text;
    switch (step.kind) {
      case "start":
        text = "Znak " + (step.position + 1) + " słowa: " + quote(here) +
          (after === "\0" ? ", ostatni." : ", po nim " + quote(after) + ".");
        break;
      case "pass":
        text = step.pass === 0
          ? "Przebieg 1: szukam symbolu z dwóch liter dla " + quote(here + after) + "."
          : "Przebieg 2: szukam symbolu z jednej litery dla " + quote(here) + ".";
        break;
      case "comparison":
        text = "Porównanie " + (step.entry + 1) + " ze " + symbols.length + ": " + symbol + " wobec " +
          quote(step.pass === 0 ? here + after : here) + (step.matched ? ", pasuje." : ", nie pasuje.");
        break;
      case "match":
        text = symbol + " pasuje do " + quote(step.letters === 2 ? here + after : here) + ": symbol " +
          step.chosen + " wyniku.";
        break;
      default:
        if (step.matched) {
          text = "Koniec przebiegu " + (step.pass + 1) + ": znaleziony symbol " + symbol + ".";
        } else {
          text = step.pass === 0
            ? "Koniec przebiegu 1: żaden symbol z dwóch liter nie pasuje."
            : "Koniec przebiegu 2: żaden symbol nie pasuje do " + quote(here) + ", słowa nie da się zapisać.";
        }
    }
    // The search ends on the end of a pass: one that found a symbol for the last character,
    // or one that found none.
    if (index === steps.length - 1 && step.matched) text += " Całe słowo zapisane symbolami.";
    return text;
  }

  page.stepsOf = stepsOf;
  page.sentenceOf = sentenceOf;
  page.showNul = showNul;
})(typeof module === "object" ? module.exports : (self.quillomatPage = self.quillomatPage || {}));
