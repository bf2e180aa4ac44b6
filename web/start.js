"use strict";
// Start-up: the converter loaded, the views made, the page's state, and what each event does
// to it. The state is one record, and newWord() alone resets it.
(function (page) {
  function start(converter) {
    const views = page.makeViews(converter.symbols);
    const {controls, field} = views;

    const state = {
      // The word the console read from the field, as bytes, and whether its search can be
      // played: a word that starts with a 0 byte is no text to the converter, which traces
      // nothing, and a word too long is refused.
      word: new Uint8Array(0),
      searchable: false,
      // The word's trace: {trace, lines, steps, characters}, made when first asked for.
      run: null,
      // The step shown, -1 before the first.
      stepIndex: -1,
      playTimer: 0,
      traceTimer: 0,
      addressTimer: 0,
    };

    function newWord(word) {
      clearInterval(state.playTimer);
      clearTimeout(state.traceTimer);
      state.word = word;
      state.searchable = word.length > 0 && word.length <= converter.maxTextLength && word[0] !== 0;
      state.run = null;
      state.stepIndex = -1;
      state.playTimer = 0;
      state.traceTimer = 0;
    }

    function traceRun() {
      if (state.run === null) {
        const conversion = converter.convertBytes(state.word, true);
        const lines = conversion.trace.split("\n");
        lines.pop(); // after the last line feed
        state.run = {trace: conversion.trace, lines: lines, steps: page.stepsOf(lines),
                     characters: Array.from(conversion.upperText)};
      }
      return state.run;
    }

    function update() {
      const text = field.value;
      const result = converter.answerBytes(text);
      const word = result.word;
      const answer = converter.decode(result.output);

      // read and word are counted in bytes, one a character of the text.
      const conversion = word.length <= converter.maxTextLength && word.length > 0
        ? converter.convertBytes(word, false) : null;
      const found = conversion !== null && conversion.found;
      views.drawAnswer(answer, found ? conversion.symbols : null);
      views.markChosen(found ? conversion.symbolIndices : []);
      // The converter stops on a 0 byte only when nothing before it was converted: then no
      // character is to blame.
      const stopAt = conversion !== null && !found &&
        conversion.currentChar < Array.from(conversion.upperText).length ? conversion.currentChar : -1;
      views.drawRead(text, result.read, result.read - word.length, stopAt);

      newWord(word);
      views.drawPlaying(false);
      views.drawPlayerIdle(state.searchable, state.searchable
        ? "Naciśnij „>”, aby zobaczyć pierwszy krok szukania."
        : word.length > converter.maxTextLength ? "Słowo jest za długie, program go nie przeszukuje."
          : "Brak słowa do przeszukania.");
      // An opened trace follows the word, once its answer is drawn.
      if (views.traceDetails.open) state.traceTimer = setTimeout(showWholeTrace, 0);

      // Chromium refuses more than a few hundred address changes in ten seconds, which a held
      // key can reach, so the address follows the field once typing pauses.
      clearTimeout(state.addressTimer);
      state.addressTimer = setTimeout(() => page.rememberInAddress(text, result.read, word.length), 150);
    }

    function showWholeTrace() {
      views.drawWholeTrace(state.searchable ? traceRun().trace : "");
    }

    function show(index) {
      // The first step of a word fills an opened trace too.
      if (state.run === null && views.traceDetails.open) showWholeTrace();
      const run = traceRun();
      const count = run.steps.length;
      state.stepIndex = Math.max(0, Math.min(count - 1, index));
      const step = run.steps[state.stepIndex];
      views.drawStep({
        index: state.stepIndex, count: count, line: run.lines[state.stepIndex],
        sentence: page.sentenceOf(run.steps, state.stepIndex, run.characters, converter.symbols),
        characters: run.characters, position: step.position, letters: step.letters,
        compared: step.kind === "comparison" || step.kind === "match" ? step.entry : -1,
      });
    }

    function pause() {
      clearInterval(state.playTimer);
      state.playTimer = 0;
      views.drawPlaying(false);
    }

    function tick() {
      show(state.stepIndex + 1);
      if (state.stepIndex >= state.run.steps.length - 1) pause();
    }

    function play() {
      if (state.run !== null && state.stepIndex >= state.run.steps.length - 1) state.stepIndex = -1;
      views.drawPlaying(true);
      state.playTimer = setInterval(tick, 1000 / Number(controls.speed.value));
      tick();
    }

    // Every control of the player stops playing, but play itself and the speed.
    const stepTo = (index) => {
      pause();
      show(index);
    };
    controls.first.addEventListener("click", () => stepTo(0));
    controls.prev.addEventListener("click", () => stepTo(state.stepIndex - 1));
    controls.next.addEventListener("click", () => stepTo(state.stepIndex + 1));
    controls.last.addEventListener("click", () => stepTo(Infinity));
    controls.play.addEventListener("click", () => (state.playTimer ? pause() : play()));
    // A new speed takes over from the next step; the current one stays.
    controls.speed.addEventListener("change", () => {
      if (!state.playTimer) return;
      clearInterval(state.playTimer);
      state.playTimer = setInterval(tick, 1000 / Number(controls.speed.value));
    });
    controls.slider.addEventListener("input", () => stepTo(Number(controls.slider.value) - 1));
    views.player.addEventListener("keydown", (event) => {
      if (event.key !== "ArrowLeft" && event.key !== "ArrowRight") return;
      if (!state.searchable) return;
      event.preventDefault();
      stepTo(state.stepIndex + (event.key === "ArrowLeft" ? -1 : 1));
    });
    views.traceDetails.addEventListener("toggle", () => {
      if (views.traceDetails.open) showWholeTrace();
    });

    field.addEventListener("input", update);
    window.addEventListener("hashchange", () => {
      const text = page.textFromAddress();
      if (text !== field.value) {
        field.value = text;
        update();
      }
    });
    if (location.hash) field.value = page.textFromAddress();
    update();

    // The first long trace also compiles the trace's code paths, the steps' included; a
    // short one while the page is idle does that in advance, so the first press of the
    // player is as quick as any other.
    (window.requestIdleCallback || setTimeout)(() => {
      const lines = converter.convertBytes(converter.encode("u".repeat(16)), true).trace.split("\n");
      page.stepsOf(lines.slice(0, -1));
    });
  }

  // A refused WebAssembly and an error thrown while starting, in start() too, end here.
  Promise.resolve()
    .then(page.loadConverter)
    .then((converter) => {
      start(converter);
      page.publish(converter);
    })
    .catch((error) => {
      page.drawFailure();
      console.error(error);
    });
})(typeof module === "object" ? module.exports : (self.quillomatPage = self.quillomatPage || {}));
