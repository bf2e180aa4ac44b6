"use strict";
// Start-up: the converter loaded, the views made, the page's state, and what each event does
// to it. The functions below take the page as shown: {converter, views, state}.
(function (page) {
  // The page's state, all of it; newWord() alone resets it, but for the address's timer.
  function initialState() {
    return {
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
      // The address's update, waiting for typing to pause, and the update itself (or null).
      addressTimer: 0,
      remember: null,
      // When the address changed in the last ten seconds, the oldest first.
      addressTimes: [],
      // The result as text, for the button that copies it.
      resultText: "",
    };
  }

  function newWord({converter, state}, word) {
    clearInterval(state.playTimer);
    clearTimeout(state.traceTimer);
    state.word = word;
    state.searchable = word.length > 0 && word.length <= converter.maxTextLength && word[0] !== 0;
    state.run = null;
    state.stepIndex = -1;
    state.playTimer = 0;
    state.traceTimer = 0;
  }

  function traceRun({converter, state}) {
    if (state.run === null) {
      const conversion = converter.convertBytes(state.word, true);
      const lines = conversion.trace.split("\n");
      lines.pop(); // after the last line feed
      state.run = {trace: conversion.trace, lines: lines, steps: page.stepsOf(lines),
                   characters: Array.from(conversion.upperText)};
    }
    return state.run;
  }

  // The explanation of a failure of the word (bytes), whose search chose prefix (entry
  // indices): a covering the converter missed and where it departs, or the character that
  // stops every split.
  function explanationOf(converter, word, prefix) {
    const covering = page.covering(word, converter.symbols);
    if (covering !== null) return {prefix, covering, departure: page.departure(covering, prefix)};
    const place = page.uncovered(word, converter.symbols);
    return {prefix, covering: null, character: converter.decode(word.subarray(place, place + 1)), place};
  }

  // The result as text to share: the word, the console's answer, and on success the
  // elements with their names and atomic numbers.
  function resultText(converter, word, answer, indices) {
    const lines = ["Słowo: „" + converter.decode(word) + "”", answer.trimEnd()];
    if (indices !== null) {
      lines.push(indices.map((index) => converter.symbols[index] + " – " + page.elementName(index) +
                                        " (" + (index + 1) + ")").join(", "));
    }
    return lines.join("\n") + "\n";
  }

  // The text answered as the console answers it, and the player set for its word: the
  // field's text, or the address's, which may hold line breaks that the field cannot.
  function update(shown, text = shown.views.field.value) {
    const {converter, views, state} = shown;
    const result = converter.answerBytes(text);
    const word = result.word;
    const answer = converter.decode(result.output);

    // read and word are counted in bytes, one a character of the text.
    const conversion = word.length <= converter.maxTextLength && word.length > 0
      ? converter.convertBytes(word, false) : null;
    const found = conversion !== null && conversion.found;
    // An empty field shows the instruction and the examples, not the console's message.
    const empty = text === "";
    views.drawStart(empty);
    views.drawAnswer(empty ? "" : answer, found ? conversion.symbolIndices : null);
    views.markChosen(conversion !== null ? conversion.symbolIndices : []);
    // The converter stops on a 0 byte only when nothing before it was converted: then no
    // character is to blame.
    const stopAt = conversion !== null && !found &&
      conversion.currentChar < Array.from(conversion.upperText).length ? conversion.currentChar : -1;
    views.drawExplanation(stopAt >= 0 ? explanationOf(converter, word, conversion.symbolIndices) : null);
    views.drawRead(text, result.read, result.read - word.length, stopAt);

    newWord(shown, word);
    views.drawPlaying(false);
    views.drawPlayerIdle(state.searchable, state.searchable
      ? "Naciśnij „>”, aby zobaczyć pierwszy krok szukania."
      : word.length > converter.maxTextLength ? "Słowo jest za długie, program go nie przeszukuje."
        : "Brak słowa do przeszukania.");
    // An opened trace follows the word, once its answer is drawn.
    if (views.traceDetails.open) state.traceTimer = setTimeout(() => showWholeTrace(shown), 0);

    // The address follows as soon as the answer is drawn, so that a reload right after a
    // keystroke keeps it (the browser takes the address to reload before the page hears of
    // it). Chromium refuses more
    // than 200 address changes in ten seconds, which a held key can reach: after 100 changes
    // in ten seconds, changes come at most one in 125 ms, the last of a run when it pauses or
    // when the page is left or hidden.
    clearTimeout(state.addressTimer);
    state.remember = () => {
      clearTimeout(state.addressTimer);
      state.remember = null;
      state.addressTimes.push(performance.now());
      page.rememberInAddress(text, result.read, result.read - word.length);
    };
    const now = performance.now();
    const times = state.addressTimes;
    while (times.length > 0 && times[0] <= now - 10000) times.shift();
    const wait = times.length < 100 ? 0 : times[times.length - 1] + 125 - now;
    state.addressTimer = setTimeout(state.remember, Math.max(0, wait));
    state.resultText = resultText(converter, word, answer, found ? conversion.symbolIndices : null);
  }

  function showWholeTrace(shown) {
    shown.views.drawWholeTrace(shown.state.searchable ? traceRun(shown).trace : "");
  }

  // Step index of the word's trace, kept within its steps.
  function show(shown, index) {
    const {converter, views, state} = shown;
    // The first step of a word fills an opened trace too.
    if (state.run === null && views.traceDetails.open) showWholeTrace(shown);
    const run = traceRun(shown);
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

  function pause({views, state}) {
    clearInterval(state.playTimer);
    state.playTimer = 0;
    views.drawPlaying(false);
  }

  function tick(shown) {
    show(shown, shown.state.stepIndex + 1);
    if (shown.state.stepIndex >= shown.state.run.steps.length - 1) pause(shown);
  }

  // Playing steps on from the current one, from the first after the last, at the speed chosen.
  function play(shown) {
    const {views, state} = shown;
    if (state.run !== null && state.stepIndex >= state.run.steps.length - 1) state.stepIndex = -1;
    views.drawPlaying(true);
    playOn(shown);
    tick(shown);
  }

  function playOn(shown) {
    clearInterval(shown.state.playTimer);
    shown.state.playTimer = setInterval(() => tick(shown), 1000 / Number(shown.views.controls.speed.value));
  }

  function listen(shown) {
    const {views, state} = shown;
    const {controls, field} = views;
    // Every control of the player stops playing, but play itself and the speed.
    const stepTo = (index) => {
      pause(shown);
      show(shown, index);
    };
    controls.first.addEventListener("click", () => stepTo(0));
    controls.prev.addEventListener("click", () => stepTo(state.stepIndex - 1));
    controls.next.addEventListener("click", () => stepTo(state.stepIndex + 1));
    controls.last.addEventListener("click", () => stepTo(Infinity));
    controls.play.addEventListener("click", () => (state.playTimer ? pause(shown) : play(shown)));
    // A new speed takes over from the next step; the current one stays.
    controls.speed.addEventListener("change", () => {
      if (state.playTimer) playOn(shown);
    });
    controls.slider.addEventListener("input", () => stepTo(Number(controls.slider.value) - 1));
    views.player.addEventListener("keydown", (event) => {
      if (event.key !== "ArrowLeft" && event.key !== "ArrowRight") return;
      if (!state.searchable) return;
      event.preventDefault();
      stepTo(state.stepIndex + (event.key === "ArrowLeft" ? -1 : 1));
    });
    views.traceDetails.addEventListener("toggle", () => {
      if (views.traceDetails.open) showWholeTrace(shown);
    });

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
    views.share.link.addEventListener("click", () => {
      flush();
      copy(views, location.href, "Skopiowano link do tego słowa.");
    });
    views.share.result.addEventListener("click", () => {
      copy(views, state.resultText, "Skopiowano wynik.");
    });
  }

  // Copies text with the clipboard API, or, where that is refused, with a selected field and
  // the older copy command; the confirmation, or the refusal, is announced politely.
  function copy(views, text, done) {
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
      views.drawShareStatus(copied ? done : "Przeglądarka nie pozwoliła skopiować. Zaznacz i skopiuj sam: " + text);
    };
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).then(() => views.drawShareStatus(done), fallback);
    } else {
      fallback();
    }
  }

  // The address's text answered; the field shows it as it can.
  function fromAddress(shown) {
    const text = page.textFromAddress();
    if (text !== shown.views.field.value) {
      shown.views.field.value = page.fieldText(text);
      update(shown, text);
    }
  }

  function start(converter) {
    const shown = {converter: converter, views: page.makeViews(converter.symbols), state: initialState()};
    listen(shown);
    shown.views.enable();
    const text = page.textFromAddress();
    shown.views.field.value = page.fieldText(text);
    update(shown, text);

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
