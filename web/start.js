// Start-up: the converter loaded, the views made, the page's state, and what each event does
// to it. The functions below take the page as shown: {converter, views, state}.
import {addressWait, fieldText, hashOf, rememberInAddress, textFromAddress} from "./address.js";
import {loadConverter, publish} from "./bridge.js";
import {covering, departure, uncovered} from "./covering.js";
import {elementName} from "./element_names.js";
import {answerSaid} from "./heard.js";
import {notesOf} from "./notes.js";
import {makeNotesView} from "./notes_view.js";
import {toComparisons, toDecisions} from "./place.js";
import {pseudocodeLine} from "./pseudocode.js";
import {makeAnswers} from "./pupil_answers.js";
import {revealAt} from "./reveal.js";
import {keepHash, keptHash} from "./session_text.js";
import {decisionsOf, sentenceOf, showNul, stepsOf} from "./steps.js";
import {linkTexts, player as playerTexts, playerLesson, share as shareTexts} from "./texts.js";
import {splitView, withView} from "./view_address.js";
import {drawFailure, makeViews} from "./views.js";
import {holdResult, layLessonOut} from "./lesson_layout.js";
import {listenPresentation, setPresenting} from "./presentation.js";

// The page's state, all of it; newWord() alone resets it, but for the address's timer.
function initialState() {
  return {
    // The word the console read from the field, as bytes, and whether its search can be
    // played: a word that starts with a 0 byte is no text to the converter, which traces
    // nothing, and a word too long is refused.
    word: new Uint8Array(0),
    searchable: false,
    // The entries that the answer lights, in its order: what the player lights before its
    // first step and at its last.
    chosen: [],
    // The word's trace: {trace, lines, steps, decisions, taken, characters}, made when first
    // asked for.
    run: null,
    // The step shown, as its line of the trace, -1 before the first.
    stepIndex: -1,
    playTimer: 0,
    traceTimer: 0,
    // The address's update, waiting for typing to pause, and the update itself (or null).
    addressTimer: 0,
    remember: null,
    // When the address changed in the last thirty seconds, the oldest first.
    addressTimes: [],
    // The hash as the page last read or wrote it: another one in the address came from
    // outside (a link, the address bar), and its hashchange is on its way.
    addressHash: location.hash,
    // The result as text, for the button that copies it.
    resultText: "",
    // The text that the address carries ({text, read, wordStart}), and whether the page is
    // presenting.
    addressText: {text: "", read: 0, wordStart: 0},
    presenting: false,
    // The word's answer (answerOf), and whether all of it is drawn: mid-step only what the
    // search has decided so far is.
    answered: null,
    revealed: true,
    // The step by comparisons that the player came from when it switched to decisions, kept
    // so that switching back finds it (place.js), or -1.
    placeFrom: -1,
    // How the player steps: "comparison", "decision", "predict" (by decisions, the pupil
    // answering each first) or "spell" (the pupil spells the word, the player stands idle),
    // as the mode's radio says; a new word keeps it.
    stepMode: document.querySelector("input[name=step-mode]:checked")?.value ?? "comparison",
    // Predict: for each decision place whether its first answer was right, and the feedback
    // on the last answer, {stepIndex, sentence}, shown while the player stands at stepIndex.
    tally: [],
    feedback: null,
    // Spell it yourself: the pupil's symbols so far, as entry indices.
    spelling: [],
  };
}

function newWord({converter, state}, word, chosen, answered = null) {
  clearInterval(state.playTimer);
  clearTimeout(state.traceTimer);
  state.word = word;
  state.chosen = chosen;
  state.searchable = word.length > 0 && word.length <= converter.maxTextLength && word[0] !== 0;
  state.run = null;
  state.stepIndex = -1;
  state.playTimer = 0;
  state.traceTimer = 0;
  state.answered = answered;
  state.revealed = true;
  state.placeFrom = -1;
  state.tally = [];
  state.feedback = null;
  state.spelling = [];
}

function traceRun({converter, state}) {
  if (state.run === null) {
    const conversion = converter.convertBytes(state.word, true);
    const lines = conversion.trace.split("\n");
    lines.pop(); // after the last line feed
    const steps = stepsOf(lines);
    state.run = {trace: conversion.trace, lines: lines, steps: steps, decisions: decisionsOf(steps),
                 lineIndices: steps.map((step, index) => index),
                 taken: steps.filter((step) => step.kind === "match").map((step) => step.entry),
                 characters: Array.from(conversion.upperText)};
  }
  return state.run;
}

// The explanation of a failure of the word (bytes), whose search chose prefix (entry
// indices): a covering the converter missed and where it departs, or the character that
// stops every split, and, when the console stopped earlier, at stopAt on consoleCharacter,
// the sentence that ties the two.
function explanationOf(converter, word, prefix, stopAt, consoleCharacter) {
  const found = covering(word, converter.symbols);
  if (found !== null) return {covering: found, departure: departure(found, prefix)};
  const place = uncovered(word, converter.symbols);
  const character = converter.decode(word.subarray(place, place + 1));
  const stopsEarlier = place > stopAt
    ? playerLesson.stopsEarlier(consoleCharacter, stopAt + 1, character, place + 1) : null;
  return {covering: null, character, place, stopsEarlier};
}

// The result as text to share: the word, the console's answer, and on success the
// elements with their names and atomic numbers.
function resultText(converter, word, answer, indices) {
  // A 0 byte as the page shows it, never a raw U+0000.
  const lines = [shareTexts.word(showNul(converter.decode(word))), showNul(answer.trimEnd())];
  if (indices !== null) {
    lines.push(indices.map((index) => shareTexts.element(converter.symbols[index], elementName(index), index + 1))
      .join(shareTexts.elementsJoiner));
  }
  return lines.join("\n") + "\n";
}

// How long typing pauses, in milliseconds, before an opened trace follows the word.
const traceFollowDelay = 200;

// The console's answer to text, and what the converter makes of the word it reads: {text,
// answer, word (bytes), read and wordStart (characters of text), conversion (null for a word
// the converter is not given), found, stopAt, the character that stopped it or -1, and
// explanation, what explains a failure or null}.
function answerOf(converter, text) {
  const result = converter.answerBytes(text);
  const word = result.word;
  // read and word are counted in bytes, one a character of the text.
  const conversion = word.length <= converter.maxTextLength && word.length > 0
    ? converter.convertBytes(word, false) : null;
  const found = conversion !== null && conversion.found;
  // The converter stops on a 0 byte only when nothing before it was converted: then no
  // character is to blame.
  const upper = conversion !== null ? Array.from(conversion.upperText) : [];
  const stopAt = conversion !== null && !found && conversion.currentChar < upper.length ? conversion.currentChar : -1;
  const explanation = stopAt >= 0
    ? explanationOf(converter, word, conversion.symbolIndices, stopAt, upper[stopAt]) : null;
  return {text, answer: converter.decode(result.output), word, read: result.read, wordStart: result.read - word.length,
          conversion, found, stopAt, explanation};
}

// The answer drawn: the console's, its tiles, what explains a failure, and the input as read.
function drawAnswered({views}, {text, answer, read, wordStart, conversion, found, stopAt, explanation}) {
  // An empty field shows the instruction and the examples, not the console's message.
  const empty = text === "";
  views.drawStart(empty);
  views.drawAnswer(empty ? "" : answer, found ? conversion.symbolIndices : null);
  views.showAnswer(true);
  views.drawTiles(found || stopAt >= 0 ? conversion.symbolIndices : [], stopAt >= 0);
  views.drawExplanation(explanation);
  views.drawRead(text, read, wordStart, stopAt);
}

// What the answer shows with the player at a step (revealAt): all of it, or mid-step only
// the symbols chosen so far under their caption, with no "Gotowe!", failure, explanation or
// mark on the character that stops the search. The answer's text is kept, hidden.
function drawRevealed(shown, {chosen, final, caption}) {
  const {views, state} = shown;
  if (final) {
    if (!state.revealed && state.answered !== null) drawAnswered(shown, state.answered);
    state.revealed = true;
    return;
  }
  state.revealed = false;
  const {text, read, wordStart} = state.answered;
  views.showAnswer(false);
  views.drawTiles(chosen, false, caption);
  views.drawExplanation(null);
  views.drawRead(text, read, wordStart, -1);
}

// The player set for the word, before its first step. After a failure the symbols chosen
// before it are lit too.
function resetPlayer(shown, answered) {
  const {word, conversion} = answered;
  newWord(shown, word, conversion !== null ? conversion.symbolIndices : [], answered);
  shown.views.drawPlaying(false);
  drawIdle(shown);
}

// An opened trace follows the word once typing pauses: the trace of a long word takes
// longer than a keystroke.
function followTrace(shown) {
  const {views, state} = shown;
  if (views.traceDetails.open) {
    views.drawWholeTrace([]);
    state.traceTimer = setTimeout(() => showWholeTrace(shown), traceFollowDelay);
  }
}

// The view that the address carries: the step shown, as its number in the mode, the mode and
// the presentation.
function viewOf({views, state}) {
  const step = state.stepIndex < 0 || state.run === null ? 0
    : stopsOf(state.run, views).findLastIndex((line) => line <= state.stepIndex) + 1;
  return {step, mode: state.stepMode, presenting: state.presenting};
}

// The address follows in the same event, once the answer is drawn, so that a reload right
// after a keystroke keeps it (the browser takes the address to reload before the page hears
// of it); when browsers would refuse so many changes, it follows later (addressWait), the
// last of a run when typing pauses, and at once when the page is left or hidden. What it is
// to hold is kept for a reload at once, whatever the wait (session_text.js).
function followAddress(shown) {
  const {state} = shown;
  const {text, read, wordStart} = state.addressText;
  const hash = withView(hashOf(text, read, wordStart), viewOf(shown));
  keepHash(hash);
  clearTimeout(state.addressTimer);
  state.remember = () => {
    clearTimeout(state.addressTimer);
    state.remember = null;
    // A hash set from outside since the page last looked wins over this earlier text.
    if (location.hash !== state.addressHash) return;
    state.addressTimes.push(performance.now());
    rememberInAddress(hash);
    state.addressHash = location.hash;
  };
  const wait = addressWait(state.addressTimes, performance.now());
  if (wait > 0) {
    state.addressTimer = setTimeout(state.remember, wait);
  } else {
    state.remember();
  }
}

// The text answered as the console answers it, and the player set for its word: the
// field's text, or the address's, which may hold line breaks that the field cannot.
function update(shown, text = shown.views.field.value) {
  const answered = answerOf(shown.converter, text);
  drawAnswered(shown, answered);
  const notes = notesOf(shown.converter, answered);
  shown.notes.drawPlain(notes.plain);
  shown.notes.drawInput(notes.input);
  resetPlayer(shown, answered);
  followTrace(shown);
  shown.state.resultText = resultText(shown.converter, answered.word, answered.answer,
                                      answered.found ? answered.conversion.symbolIndices : null);
  // Said once typing pauses; a new word also empties the step's region.
  shown.views.announceAnswer(text === "" ? "" : shown.answers.saidForWord() ?? answerSaid(answered.answer,
    answered.found ? answered.conversion.symbolIndices : null, shown.converter.symbols, answered.explanation));
  shown.state.addressText = {text, read: answered.read, wordStart: answered.wordStart};
  followAddress(shown);
}

// The player before its first step, with the whole answer lit.
function drawIdle(shown) {
  const {converter, views, state} = shown;
  const word = state.word;
  drawRevealed(shown, {chosen: state.chosen, final: true, caption: null});
  views.markChosen(state.chosen);
  views.drawPlayerIdle(state.searchable, state.searchable
    ? playerTexts.ready : word.length > converter.maxTextLength ? playerTexts.tooLong : playerTexts.noWord,
  state.run === null ? 0 : stopsOf(state.run, views).length);
  shown.answers.draw(false);
  layOut(shown, false);
}

// The lesson laid out on one screen (lesson_layout.js): the step shown with its compared
// cell, the pupil's spelling with the cell spelled last, the first question of predict, or,
// before the first step, nothing; scroll, when the page may scroll to it.
function layOut(shown, scroll) {
  const {views, state} = shown;
  if (state.stepIndex >= 0) {
    layLessonOut("stepping", views.keepComparedInView, scroll);
  } else if (state.searchable && state.stepMode === "spell") {
    layLessonOut("spelling", () => views.keepCellInView(state.spelling.at(-1)), scroll);
  } else if (state.searchable && state.stepMode === "predict") {
    layLessonOut("asking", () => null, scroll);
  } else {
    layLessonOut("", () => null, scroll);
  }
}

// The lines where the player stops: each decision, or every line.
function stopsOf(run, views) {
  return views.byDecision() ? run.decisions : run.lineIndices;
}

function showWholeTrace(shown) {
  const {views, state} = shown;
  if (!state.searchable) {
    views.drawWholeTrace([]);
    return;
  }
  views.drawWholeTrace(traceRun(shown).lines);
  // The word's steps are known now, so the slider can reach them.
  if (state.stepIndex < 0) views.drawSliderRange(stopsOf(state.run, views).length);
}

// The stop of the mode at place, or before the first for -1; said, when taken by a button,
// a key or the slider, through the live region.
function showPlace(shown, place, said) {
  const run = traceRun(shown);
  const stops = stopsOf(run, shown.views);
  if (place < 0) {
    shown.state.stepIndex = -1;
    drawIdle(shown);
    followAddress(shown);
    return;
  }
  show(shown, stops[Math.min(place, stops.length - 1)], said);
}

// The place of the stop that a move reaches from the step shown: the first stop after it
// (delta > 0) or the last before it, kept within the stops.
function placeAfter(shown, delta) {
  const {state, views} = shown;
  const stops = stopsOf(traceRun(shown), views);
  if (delta < 0) return Math.max(0, stops.findLastIndex((line) => line < state.stepIndex));
  const next = stops.findIndex((line) => line > state.stepIndex);
  return next < 0 ? stops.length - 1 : next;
}

// Line index of the word's trace, kept within its lines.
function show(shown, index, said) {
  const {converter, views, state} = shown;
  holdResult();
  // The first step of a word fills an opened trace too.
  if (state.run === null && views.traceDetails.open) showWholeTrace(shown);
  const run = traceRun(shown);
  const count = run.steps.length;
  state.stepIndex = Math.max(0, Math.min(count - 1, index));
  const step = run.steps[state.stepIndex];
  const stops = stopsOf(run, views);
  const place = Math.max(0, stops.findLastIndex((line) => line <= state.stepIndex));
  // Nothing ahead of time: only the symbols taken so far are lit and shown, and the whole
  // result only from the mode's last stop.
  const reveal = revealAt(run.steps, state.stepIndex, stops[stops.length - 1]);
  views.markChosen(reveal.chosen);
  drawRevealed(shown, reveal);
  const sentence = sentenceOf(run.steps, state.stepIndex, run.characters, converter.symbols);
  views.drawStep({
    index: state.stepIndex, count: count, place: place, places: stops.length, decision: views.byDecision(),
    line: run.lines[state.stepIndex], sentence: sentence,
    characters: run.characters, position: step.position, letters: step.letters,
    compared: step.kind === "comparison" || step.kind === "match" ? step.entry : -1,
    rule: pseudocodeLine(step),
  });
  if (said) views.announce(sentence, state.stepIndex);
  shown.answers.draw(said);
  // While playing, the address keeps the step where play started, until the pause.
  if (!state.playTimer) followAddress(shown);
  layOut(shown, true);
}

function atLastStop(shown) {
  const {state, views} = shown;
  const stops = stopsOf(traceRun(shown), views);
  return state.stepIndex >= stops[stops.length - 1];
}

// Playing stops; a pause says the step where it stopped.
function pause(shown, said) {
  const {views, state} = shown;
  clearInterval(state.playTimer);
  state.playTimer = 0;
  views.drawPlaying(false);
  if (said && state.stepIndex >= 0) show(shown, state.stepIndex, true);
}

// While playing nothing is said: the steps come too fast to hear.
function tick(shown) {
  showPlace(shown, placeAfter(shown, 1), false);
  if (atLastStop(shown)) pause(shown, true);
}

// Playing steps on from the current one, from the first after the last, at the speed chosen.
function play(shown) {
  const {views, state} = shown;
  if (state.stepIndex >= 0 && atLastStop(shown)) state.stepIndex = -1;
  views.drawPlaying(true);
  playOn(shown);
  tick(shown);
}

function playOn(shown) {
  clearInterval(shown.state.playTimer);
  shown.state.playTimer = setInterval(() => tick(shown),
                                      Math.round(1000 / Number(shown.views.controls.speed.value)));
}

function listen(shown) {
  const {views, state} = shown;
  const {controls, field} = views;
  // Every control of the player stops playing, but play itself and the speed, and the step
  // it takes is said.
  const stepTo = (place) => {
    pause(shown, false);
    showPlace(shown, place, true);
  };
  controls.first.addEventListener("click", () => stepTo(0));
  controls.prev.addEventListener("click", () => stepTo(placeAfter(shown, -1)));
  controls.next.addEventListener("click", () => stepTo(placeAfter(shown, 1)));
  controls.last.addEventListener("click", () => stepTo(Infinity));
  controls.play.addEventListener("click", () => (state.playTimer ? pause(shown, true) : play(shown)));
  // A new speed takes over from the next step; the current one stays.
  controls.speed.addEventListener("change", () => {
    if (state.playTimer) playOn(shown);
  });
  // The slider's range needs the word's steps, found when the slider is first touched, so
  // that typing never waits for them; 0 stands before the first step.
  const reachSteps = () => {
    if (state.searchable && state.stepIndex < 0) views.drawSliderRange(stopsOf(traceRun(shown), views).length);
  };
  controls.slider.addEventListener("focus", reachSteps);
  controls.slider.addEventListener("pointerdown", reachSteps);
  controls.slider.addEventListener("input", () => stepTo(Number(controls.slider.value) - 1));
  // The mode's stops change under the step shown: by decision, it moves on to the decision
  // that holds it; back by comparison, it returns to the step it came from while that
  // decision still holds it, else it stays on the decision's line.
  for (const input of views.modeInputs) {
    input.addEventListener("change", () => {
      state.stepMode = input.value;
      // The pupils' modes wait for the pupil, and spelling it yourself shows no step of the
      // program's.
      if (state.stepMode === "predict" || state.stepMode === "spell") pause(shown, false);
      if (state.stepMode === "spell" && state.stepIndex >= 0) showPlace(shown, -1, false);
      if (!state.searchable) return;
      if (state.stepIndex < 0) {
        if (state.run !== null) views.drawSliderRange(stopsOf(state.run, views).length);
        return;
      }
      const {decisions} = traceRun(shown);
      let place;
      if (views.byDecision()) {
        const moved = toDecisions(decisions, state.stepIndex);
        state.placeFrom = moved.from;
        place = moved.place;
      } else {
        const at = Math.max(0, decisions.findLastIndex((line) => line <= state.stepIndex));
        place = toComparisons(decisions, at, state.placeFrom);
      }
      if (state.playTimer) {
        show(shown, views.byDecision() ? decisions[place] : place, false);
      } else {
        stepTo(place);
      }
    });
  }
  views.player.addEventListener("keydown", (event) => {
    if (event.key !== "ArrowLeft" && event.key !== "ArrowRight") return;
    // The mode's radio buttons and the speed's menu move among their own choices.
    if (!state.searchable || event.target.name === "step-mode" || event.target === controls.speed) return;
    event.preventDefault();
    stepTo(placeAfter(shown, event.key === "ArrowLeft" ? -1 : 1));
  });
  listenPresentation(shown, (delta) => stepTo(placeAfter(shown, delta)), () => followAddress(shown));
  views.traceDetails.addEventListener("toggle", () => {
    if (views.traceDetails.open) showWholeTrace(shown);
  });
  // The opened trace draws the lines in its view as it scrolls or changes size.
  const redrawTrace = () => {
    if (views.traceDetails.open && state.run !== null) views.drawWholeTrace(state.run.lines);
  };
  views.traceView.addEventListener("scroll", redrawTrace);
  window.addEventListener("resize", redrawTrace);
  // A resize mid-step keeps the lesson laid out and the compared cell in the table's view.
  window.addEventListener("resize", () => layOut(shown, false));

  field.addEventListener("input", () => update(shown));
  window.addEventListener("hashchange", () => fromAddress(shown));
  // Leaving or hiding the page right after a keystroke still leaves it in the address.
  const flush = () => {
    if (state.remember) state.remember();
  };
  window.addEventListener("pagehide", flush);
  document.addEventListener("visibilitychange", flush);
  for (const example of views.examples) {
    example.addEventListener("click", () => {
      field.value = example.dataset.word;
      update(shown);
      field.focus();
    });
  }
  // A page opened from a file has an address that names a file of this computer.
  views.share.link.addEventListener("click", () => {
    flush();
    copy(views, views.share.link, location.href,
         location.protocol === "file:" ? linkTexts.fileLinkCopied : shareTexts.linkCopied);
  });
  views.share.result.addEventListener("click", () => {
    copy(views, views.share.result, state.resultText, shareTexts.resultCopied);
  });
  for (const input of views.modeInputs) {
    input.addEventListener("change", () => {
      if (input.checked) state.stepMode = input.value;
      followAddress(shown);
    });
  }
  shown.notes.offer.addEventListener("click", () => {
    field.value = shown.notes.offer.dataset.word;
    update(shown);
    field.focus();
  });
}

// Copies text with the clipboard API, or, where that is refused, with a selected field and
// the older copy command; the confirmation, or the refusal, is announced politely. The
// focus, which the selected field takes, goes back to button.
function copy(views, button, text, done) {
  const fallback = () => {
    const area = document.createElement("textarea");
    area.value = text;
    area.setAttribute("readonly", "");
    area.className = "visually-hidden";
    document.body.append(area);
    area.select();
    let copied = false;
    try {
      copied = document.execCommand("copy");
    } catch {
      copied = false;
    }
    area.remove();
    button.focus();
    views.drawShareStatus(copied ? done : shareTexts.refused(text));
  };
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(text).then(() => views.drawShareStatus(done), fallback);
  } else {
    fallback();
  }
}

// The mode of a view, chosen in Przechodź as a click chooses it, so that the mode's own
// handlers (the player's, the pupils' answers) follow.
function applyMode({views, state}, {mode}) {
  state.stepMode = mode;
  const input = views.modeInputs.find((choice) => choice.value === mode);
  if (input && !input.checked) {
    input.checked = true;
    input.dispatchEvent(new Event("change"));
  }
}

// The hash's text answered, and its view shown: the field shows the text as it can, and the
// player stands on the view's step. A text already answered keeps its player where the view
// names no other step.
function openHash(shown, hash) {
  const {views, state} = shown;
  const {view} = splitView(hash);
  const text = textFromAddress(hash);
  if (view.presenting !== state.presenting) setPresenting(shown, view.presenting);
  applyMode(shown, view);
  if (text !== state.addressText.text) {
    views.field.value = fieldText(text);
    update(shown, text);
  }
  if (state.searchable && viewOf(shown).step !== view.step) showPlace(shown, view.step - 1, false);
  followAddress(shown);
}

// The address's text answered, and its view shown: the hash changed from outside.
function fromAddress(shown) {
  shown.state.addressHash = location.hash;
  openHash(shown, location.hash);
}

function start(converter) {
  const shown = {converter: converter, views: makeViews(converter.symbols), notes: makeNotesView(),
                 state: initialState()};
  listen(shown);
  shown.answers = makeAnswers(shown, {traceRun, show, pause, layOut});
  shown.views.enable();
  // A reload opens what the address was to hold, which can be ahead of the address when it
  // was paced.
  const hash = keptHash() ?? location.hash;
  const text = textFromAddress(hash);
  shown.views.field.value = fieldText(text);
  update(shown, text);
  openHash(shown, hash);

  // The first long trace also compiles the trace's code paths, the steps' included; a
  // short one while the page is idle does that in advance, so the first press of the
  // player is as quick as any other.
  (window.requestIdleCallback || setTimeout)(() => {
    const lines = converter.convertBytes(converter.encode("u".repeat(16)), true).trace.split("\n");
    stepsOf(lines.slice(0, -1));
  });
}

// A refused WebAssembly and an error thrown while starting, in start() too, end here.
Promise.resolve()
  .then(loadConverter)
  .then((converter) => {
    start(converter);
    publish(converter);
  })
  .catch((error) => {
    drawFailure();
    console.error(error);
  });
