// Pupils answer: the predict mode and spelling it yourself, as events on the page's state
// (start.js's record: stepMode, tally, feedback, spelling) and the player's steps. What is
// right comes from the converter through the lesson's model (predict.js, judge.js); nothing
// here decides it.
import {judge, verdictSentence} from "./judge.js";
import {tablePlace} from "./periodic_table.js";
import {answerPrediction, predictions, recordAnswer, tallyText} from "./predict.js";
import {makePredictView} from "./predict_view.js";
import {makeSpellView} from "./spell_view.js";
import {answersTexts} from "./texts.js";

// The entry whose cell an arrow key, Home or End reaches from entry index: the next or the
// previous element, the nearest cell up or down in the same column, the first or the last;
// -1 where there is none that way; undefined for any other key. places maps each cell's
// "row,column" to its entry.
function neighbour(places, index, key) {
  const [row, column] = tablePlace(index + 1);
  const vertical = (step) => {
    for (let r = row + step; r >= 1 && r <= 10; r += step) {
      if (places.has(r + "," + column)) return places.get(r + "," + column);
    }
    return -1;
  };
  switch (key) {
    case "ArrowRight": return index + 1 < places.size ? index + 1 : -1;
    case "ArrowLeft": return index - 1;
    case "ArrowDown": return vertical(1);
    case "ArrowUp": return vertical(-1);
    case "Home": return 0;
    case "End": return places.size - 1;
    default: return undefined;
  }
}

// The pupils' modes over shown ({converter, views, state}), with the player's own moves:
// {traceRun, show, pause, layOut}. Returns {draw(said)}, which the page calls whenever the
// player has drawn a step or its idle state (said, when that step is announced), and
// saidForWord().
export function makeAnswers(shown, player) {
  const {converter, views, state} = shown;
  const predictView = makePredictView();
  const spellView = makeSpellView(views);
  const main = document.querySelector("main");
  const places = new Map(converter.symbols.map((symbol, index) => [tablePlace(index + 1).join(","), index]));

  // The decisions with their choices, and the place among them that the pupil is asked
  // about: the one after the decision shown, the first before the first step.
  function askedNow() {
    const run = player.traceRun(shown);
    const decisions = predictions(run.steps, run.decisions, run.characters, converter.symbols);
    const place = state.stepIndex < 0 ? 0 : run.decisions.filter((line) => line <= state.stepIndex).length;
    return {decisions, place, decision: decisions[place]};
  }

  const questionOf = (decision) => (decision === undefined ? answersTexts.predictEnd : decision.question);

  function drawPredict(said) {
    if (!state.searchable) {
      predictView.hide();
      return;
    }
    const {decision} = askedNow();
    // The feedback stays while the player stands where the answer left it.
    const feedback = state.feedback !== null && state.feedback.stepIndex === state.stepIndex ? state.feedback.sentence : "";
    predictView.draw({
      key: decision === undefined ? -1 : decision.step, question: questionOf(decision),
      choices: decision === undefined ? [] : decision.choices, feedback,
      tally: state.tally.some((right) => right !== undefined) ? tallyText(state.tally) : "",
    });
    if (said) predictView.announce(questionOf(decision));
  }

  // A wrong answer leaves the search where it is; a right one moves it to the decision.
  function answer(symbol) {
    const {place, decision} = askedNow();
    if (decision === undefined) return;
    const {right, sentence} = answerPrediction(decision, symbol);
    state.tally = recordAnswer(state.tally, place, right);
    state.feedback = {stepIndex: right ? decision.step : state.stepIndex, sentence};
    const focused = predictView.choicesView.contains(document.activeElement);
    if (right) {
      player.pause(shown, false);
      player.show(shown, decision.step, false);
    } else {
      // The feedback grows the question's box, which stays on the screen with the step.
      drawPredict(false);
      player.layOut(shown, true);
    }
    const next = askedNow().decision;
    predictView.announce([sentence, tallyText(state.tally) + ".", right ? questionOf(next) : ""].join(" ").trim());
    if (right && focused) predictView.focusAnswer();
  }

  // The pupil's spelling judged against the word and the program's own answer.
  function drawSpell() {
    if (!state.searchable) {
      spellView.draw({verdict: state.word.length > converter.maxTextLength ? answersTexts.spellTooLong
        : answersTexts.spellNoWord, indices: [], departsAt: -1, usable: false});
      return "";
    }
    const conversion = converter.convertBytes(state.word, false);
    const verdict = verdictSentence(conversion.upperText, conversion.symbolIndices, state.spelling, converter.symbols);
    const {departsAt} = judge(conversion.upperText, conversion.symbolIndices, state.spelling, converter.symbols);
    spellView.draw({verdict, indices: state.spelling, departsAt, usable: true});
    return verdict;
  }

  function spell(spelling) {
    if (state.stepMode !== "spell" || !state.searchable) return;
    state.spelling = spelling;
    spellView.announce(drawSpell());
    player.layOut(shown, true);
  }

  function draw(said) {
    if (main.dataset.stepMode !== state.stepMode) main.dataset.stepMode = state.stepMode;
    // Asked before the first decision, the pupil sees nothing of the answer: no lit cell, and
    // the result box keeps the console's answer out of sight (page.css) until the player
    // reaches its end.
    const asking = state.stepMode === "predict" && state.searchable && state.stepIndex < 0;
    if (main.hasAttribute("data-asking") !== asking) main.toggleAttribute("data-asking", asking);
    if (asking) views.markChosen([]);
    if (state.stepMode === "predict") {
      drawPredict(said);
    } else {
      predictView.hide();
    }
    if (state.stepMode === "spell") {
      drawSpell();
    } else if (spellView.hide() && state.stepIndex < 0) {
      // Out of the mode before a step, the table lights the program's answer again.
      views.markChosen(state.chosen);
    }
  }

  predictView.choicesView.addEventListener("click", (event) => {
    const button = event.target.closest("button[data-symbol]");
    if (button !== null) answer(button.dataset.symbol);
  });
  const cellOf = (event) => event.target.closest("[data-index]");
  spellView.table.addEventListener("click", (event) => {
    const cell = cellOf(event);
    if (cell !== null) spell([...state.spelling, Number(cell.dataset.index)]);
  });
  spellView.table.addEventListener("keydown", (event) => {
    const cell = cellOf(event);
    if (cell === null || state.stepMode !== "spell") return;
    const index = Number(cell.dataset.index);
    const next = event.key === "Enter" || event.key === " " ? index : neighbour(places, index, event.key);
    if (next === undefined) return;
    // Space and the arrows would scroll the page or the table's box.
    event.preventDefault();
    if (next === index) {
      spell([...state.spelling, index]);
    } else if (next >= 0) {
      spellView.makeStop(next, true);
    }
  });
  // A cell focused otherwise, by a click say, is the stop from then on.
  spellView.table.addEventListener("focusin", (event) => {
    const cell = cellOf(event);
    if (cell !== null) spellView.makeStop(Number(cell.dataset.index), false);
  });
  spellView.undo.addEventListener("click", () => spell(state.spelling.slice(0, -1)));
  spellView.clear.addEventListener("click", () => spell([]));
  // The page's own handler has moved the player for the new mode; a mode taken before the
  // first step is drawn here, its question or its verdict said.
  for (const input of views.modeInputs) {
    input.addEventListener("change", () => {
      const pupils = state.stepMode === "predict" || state.stepMode === "spell";
      // The answer that a word typed just before, or opened with a link to the mode, is about
      // to say would give away what the pupil is to find.
      if (pupils) views.silenceAnswer();
      if (state.stepIndex >= 0 && state.stepMode === "predict") return;
      draw(false);
      if (state.stepMode === "predict" && state.searchable) predictView.announce(questionOf(askedNow().decision));
      if (state.stepMode === "spell") spellView.announce(drawSpell());
      // The table comes onto the screen with the question or the pupil's spelling.
      player.layOut(shown, pupils);
    });
  }

  // What a new word says in the pupils' modes, in place of the console's answer, which would
  // give away what the pupil is to find: the first question, or the spelling's verdict; null
  // in the other modes, or for a word without a search.
  function saidForWord() {
    if (!state.searchable) return null;
    if (state.stepMode === "predict") return questionOf(askedNow().decision);
    if (state.stepMode === "spell") return drawSpell();
    return null;
  }

  return {draw, saidForWord};
}
