// Predict: at each decision of the search, before the page shows it, the pupil says what the
// program takes next. The decisions come from the player's steps (steps.js's stepsOf and
// decisionsOf), so the right answer is the converter's own; the choices are the symbols of
// the table that match at the decision's position. characters are the word's as the converter
// upper-cased them (its upperText, one character a byte), symbols the converter's entries as
// the page has them ("He", "H").
import {asciiUpper} from "./ascii_upper.js";
import {lessonTexts} from "./texts.js";

// Each decision: {step, position, question, choices, answer, reason}. step is the index in
// steps of the decision (a match, or the end of the round where the search stops); choices
// are {symbol, entry}, the two-letter symbol on the character and the next, then the
// one-letter symbol on the character, where the table has them, then none ({symbol: "",
// entry: -1}), which the page draws as buttons of #predict with data-symbol set to symbol;
// answer is the symbol that the program takes there, "" for none.
export function predictions(steps, decisions, characters, symbols) {
  const entryOf = new Map(symbols.map((symbol, entry) => [asciiUpper(symbol), entry]));
  const length = characters.length;
  return decisions.map((index) => {
    const step = steps[index];
    const position = step.position;
    const here = characters[position];
    const last = position + 1 >= length;
    const two = last ? undefined : entryOf.get(here + characters[position + 1]);
    const one = entryOf.get(here);
    const choices = [two, one].filter((entry) => entry !== undefined).map((entry) => ({symbol: symbols[entry], entry}));
    choices.push({symbol: "", entry: -1});
    const answer = step.kind === "match" ? symbols[step.entry] : "";
    let reason;
    if (answer === "") {
      reason = lessonTexts.reasonNone(here);
    } else if (step.entry === two) {
      reason = one !== undefined ? lessonTexts.reasonTwoOverOne(answer, symbols[one])
        : lessonTexts.reasonTwoOnly(answer, here + characters[position + 1]);
    } else {
      reason = last ? lessonTexts.reasonOneLast(answer, here)
        : lessonTexts.reasonOneOnly(answer, here + characters[position + 1]);
    }
    return {step: index, position, question: lessonTexts.predictQuestion(position, characters.slice(position).join("")),
            choices, answer, reason};
  });
}

// The text of a choice's button: the symbol, or the words for none.
export function choiceLabel(choice) {
  return choice.symbol === "" ? lessonTexts.predictNone : choice.symbol;
}

// The pupil's answer symbol ("" for none) to decision: {right, sentence}. A right answer says
// why the program takes it; a wrong one says why not, without giving the right one away, and
// asks for another try: the search moves on only at a right answer. A symbol that is not one
// of the decision's choices is refused.
export function answerPrediction(decision, symbol) {
  const choice = decision.choices.find((candidate) => candidate.symbol === symbol);
  if (choice === undefined) throw new Error("not a choice of this decision: " + JSON.stringify(symbol));
  if (symbol === decision.answer) return {right: true, sentence: lessonTexts.predictRight + decision.reason};
  // The program takes the first choice, so a wrong one is the one-letter symbol under a
  // two-letter one, or none where some symbol fits.
  const why = symbol === "" ? lessonTexts.wrongNone : lessonTexts.wrongOneLetter(symbol);
  return {right: false, sentence: lessonTexts.predictWrong + why + lessonTexts.predictTryAgain};
}

// The tally after an answer at decision place: tally[place] holds whether its first answer was
// right, and later answers at that place change nothing. Returns a new array.
export function recordAnswer(tally, place, right) {
  const next = tally.slice();
  if (next[place] === undefined) next[place] = right;
  return next;
}

// The tally in words: "Trafione: 3 z 4", the decisions answered right at the first try of
// those answered.
export function tallyText(tally) {
  const answered = tally.filter((right) => right !== undefined);
  return lessonTexts.tally(answered.filter(Boolean).length, answered.length);
}
