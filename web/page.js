// The page over the converter and the dialogue, which run as WebAssembly (quillomat.js).
// Everything the page shows comes from what they return; the page only encodes the user's
// text into code page 852, decodes their bytes and draws them. User text reaches the DOM only
// as text, never as markup.
"use strict";

(function () {
  // Where the elements 1 to 118 stand in the table: [row, column], rows 1 to 7 for the
  // periods and 9 and 10 for the lanthanides and actinides.
  function tablePlace(atomicNumber) {
    const z = atomicNumber;
    if (z === 1) return [1, 1];
    if (z === 2) return [1, 18];
    if (z <= 4) return [2, z - 2];
    if (z <= 10) return [2, z + 8];
    if (z <= 12) return [3, z - 10];
    if (z <= 18) return [3, z];
    if (z <= 36) return [4, z - 18];
    if (z <= 54) return [5, z - 36];
    if (z <= 56) return [6, z - 54];
    if (z <= 71) return [9, z - 54];
    if (z <= 86) return [6, z - 68];
    if (z <= 88) return [7, z - 86];
    if (z <= 103) return [10, z - 86];
    return [7, z - 100];
  }

  const replacementByte = 0x3f; // "?", for characters that code page 852 lacks
  const nulGlyph = "\u2400"; // ␀, how the page shows a 0 byte

  // The converter in WebAssembly, with code page 852 taken from the program's own table.
  function makeConverter(module) {
    const decodeTable = new Uint16Array(256);
    const encodeTable = new Map();
    for (let byte = 0; byte < 256; ++byte) {
      const codePoint = module._quillomatCodePoint(byte);
      decodeTable[byte] = codePoint;
      encodeTable.set(codePoint, byte);
    }
    const utf16 = new TextDecoder("utf-16le");
    const maxTextLength = module._quillomatMaxTextLength();

    // Each character becomes its byte; one that the code page lacks, a surrogate pair
    // included, becomes one "?".
    function encode(text) {
      const bytes = new Uint8Array(text.length);
      let size = 0;
      for (const character of text) {
        const codePoint = character.codePointAt(0);
        const byte = codePoint < 0x80 ? codePoint : encodeTable.get(codePoint);
        bytes[size++] = byte === undefined ? replacementByte : byte;
      }
      return bytes.subarray(0, size);
    }

    function decode(bytes) {
      const units = new Uint16Array(bytes.length);
      for (let i = 0; i < bytes.length; ++i) units[i] = decodeTable[bytes[i]];
      return utf16.decode(units);
    }

    // The heap can grow during any call, so its view is taken afresh after each one.
    function setInput(bytes) {
      const address = module._quillomatInput(bytes.length);
      module.HEAPU8.set(bytes, address);
    }

    function outputBytes() {
      const address = module._quillomatOutput();
      return module.HEAPU8.slice(address, address + module._quillomatOutputSize());
    }

    const symbols = [];
    for (let i = 0, count = module._quillomatSymbolCount(); i < count; ++i) {
      module._quillomatSymbol(i);
      symbols.push(decode(outputBytes()));
    }

    // The console's answer to the input, with the bytes it read: [leading blanks and word],
    // and the word's own bytes. The console reads only the start of a long input, so only a
    // start is handed over, and more of it only when the reading used all of that start.
    function answerBytes(text) {
      for (let length = 4096; ; length *= 16) {
        const whole = length >= text.length;
        const bytes = encode(whole ? text : text.slice(0, length));
        setInput(bytes);
        const read = module._quillomatAnswer();
        if (whole || read < bytes.length) {
          const wordSize = module._quillomatWordSize();
          return {
            output: outputBytes(),
            read: read,
            word: bytes.slice(read - wordSize, read),
          };
        }
      }
    }

    // convertText on the bytes: the conversion record, and the trace's bytes undecoded.
    function convertRaw(bytes, trace) {
      setInput(bytes);
      const found = module._quillomatConvert(trace ? 1 : 0) === 1;
      const traceBytes = outputBytes();
      if (bytes.length > maxTextLength) {
        // Refused: the converter leaves its record as it was, so the answer is the zeroed one.
        return {found: false, upperText: "", currentChar: 0, symbolCount: 0, symbolIndices: [],
                symbols: [], traceBytes: traceBytes};
      }
      // ConversionState: symbolIndices (64 int32), currentChar, symbolCount, upperText (64 bytes).
      const state = module._quillomatState();
      const words = new Int32Array(module.HEAPU8.buffer, state, maxTextLength + 3);
      const symbolCount = words[maxTextLength + 2];
      const symbolIndices = Array.from(words.subarray(0, symbolCount));
      const upper = module.HEAPU8.subarray(state + 4 * (maxTextLength + 3),
                                           state + 4 * (maxTextLength + 3) + maxTextLength + 1);
      const end = upper.indexOf(0);
      return {
        found: found,
        upperText: decode(upper.subarray(0, end < 0 ? upper.length : end)),
        currentChar: words[maxTextLength + 1],
        symbolCount: symbolCount,
        symbolIndices: symbolIndices,
        symbols: symbolIndices.map((index) => symbols[index]),
        traceBytes: traceBytes,
      };
    }

    function convertBytes(bytes, trace) {
      const {traceBytes, ...conversion} = convertRaw(bytes, trace);
      return {...conversion, trace: decode(traceBytes)};
    }

    // The lines of a trace, each decoded only when it is asked for: the longest trace has
    // 13608 of them. byte(i, k) is the k-th byte of line i.
    function traceLines(bytes) {
      const starts = [0];
      for (let end = bytes.indexOf(10); end >= 0; end = bytes.indexOf(10, end + 1)) starts.push(end + 1);
      return {
        length: starts.length - 1,
        at: (i) => decode(bytes.subarray(starts[i], starts[i + 1] - 1)),
        byte: (i, k) => bytes[starts[i] + k],
        text: () => decode(bytes),
      };
    }

    return {encode, decode, answerBytes, convertRaw, convertBytes, traceLines, symbols, maxTextLength};
  }

  function element(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  function showNul(text) {
    return text.replace(/\0/g, nulGlyph);
  }

  function start(converter) {
    const field = document.getElementById("word");
    const answerView = document.getElementById("answer");
    const readView = document.getElementById("read");
    const table = document.getElementById("table");
    const cells = [];

    converter.symbols.forEach((symbol, index) => {
      const cell = element("div", "cell");
      cell.dataset.index = String(index);
      const [row, column] = tablePlace(index + 1);
      cell.style.gridRow = String(row);
      cell.style.gridColumn = String(column);
      cell.append(element("span", "number", String(index + 1)), element("span", "symbol", symbol));
      cells.push(cell);
    });
    for (const [row, text] of [[6, "57–71"], [7, "89–103"]]) {
      const gap = element("div", "cell series", text);
      gap.style.gridRow = String(row);
      gap.style.gridColumn = "3";
      gap.setAttribute("aria-hidden", "true");
      cells.push(gap);
    }
    table.replaceChildren(...cells);

    let chosenCells = [];
    let comparedCell = null;
    // The word the console read, as bytes, and what the player made of it (built on demand).
    let word = new Uint8Array(0);
    let steps = null;
    let stepIndex = -1;

    function markChosen(indices) {
      for (const cell of chosenCells) delete cell.dataset.chosen;
      chosenCells = [];
      const places = new Map();
      indices.forEach((index, place) => {
        places.set(index, (places.has(index) ? places.get(index) + " " : "") + (place + 1));
      });
      for (const [index, value] of places) {
        cells[index].dataset.chosen = value;
        chosenCells.push(cells[index]);
      }
    }

    // The input as the console reads it: the skipped blanks and the word, the character that
    // stopped the conversion, and the rest, which it never reads.
    function drawRead(text, readCharacters, wordStart, stopAt) {
      // A character takes at most two code units: enough of the text for what was read and
      // 200 characters after it, however long the text is.
      const taken = text.slice(0, 2 * readCharacters + 400);
      const characters = Array.from(taken);
      const parts = [];
      const skipped = characters.slice(0, wordStart).join("");
      if (skipped) parts.push(element("span", "skipped", skipped));
      const wordCharacters = characters.slice(wordStart, readCharacters);
      if (stopAt >= 0 && stopAt < wordCharacters.length) {
        parts.push(element("span", "word", showNul(wordCharacters.slice(0, stopAt).join(""))));
        const uncovered = element("mark", "uncovered", showNul(wordCharacters[stopAt]));
        uncovered.title = "Tego znaku nie pokrywa żaden symbol";
        parts.push(uncovered);
        parts.push(element("span", "word", showNul(wordCharacters.slice(stopAt + 1).join(""))));
      } else {
        parts.push(element("span", "word", showNul(wordCharacters.join(""))));
      }
      const rest = characters.slice(readCharacters);
      if (rest.length > 0) {
        const shown = showNul(rest.slice(0, 200).join("")) + (rest.length > 200 || taken.length < text.length ? "…" : "");
        const unread = element("span", "unread", shown);
        unread.title = "Tej części program nie czyta";
        parts.push(element("span", "visually-hidden", " Nieprzeczytane: "), unread);
      }
      readView.replaceChildren(...parts);
    }

    function update() {
      const text = field.value;
      const result = converter.answerBytes(text);
      word = result.word;
      const answer = converter.decode(result.output);

      // read and word are counted in bytes, one a character of the text.
      const conversion = word.length <= converter.maxTextLength && word.length > 0
        ? converter.convertBytes(word, false) : null;
      const found = conversion !== null && conversion.found;

      // The symbols at the end of the answer become tiles; the rest of it stays text.
      const parts = [];
      const tail = found ? conversion.symbols.map((symbol) => symbol + " ").join("") : "";
      if (found && answer.endsWith(tail)) {
        parts.push(document.createTextNode(answer.slice(0, answer.length - tail.length)));
        for (const symbol of conversion.symbols) {
          parts.push(element("span", "tile", symbol), document.createTextNode(" "));
        }
      } else {
        parts.push(document.createTextNode(answer));
      }
      answerView.classList.toggle("failed", !found);
      answerView.replaceChildren(...parts);
      markChosen(found ? conversion.symbolIndices : []);
      // The converter stops on a 0 byte only when nothing before it was converted: then no
      // character is to blame.
      const stopAt = conversion !== null && !found &&
        conversion.currentChar < Array.from(conversion.upperText).length ? conversion.currentChar : -1;
      drawRead(text, result.read, result.read - word.length, stopAt);
      resetPlayer();
      // Chromium refuses more than a few hundred address changes in ten seconds, which a held
      // key can reach, so the address follows the field once typing pauses.
      clearTimeout(addressTimer);
      addressTimer = setTimeout(() => rememberInAddress(text, result.read, word.length), 150);
    }
    let addressTimer = 0;

    // The address carries the text. A text too long for an address carries the part the
    // console reads, and when blanks by the thousand before the word make even that too long,
    // the word alone: each gives the same answer.
    function rememberInAddress(text, read, wordSize) {
      const encode = (part) => encodeURIComponent(part.toWellFormed ? part.toWellFormed() : part);
      let encoded = text.length <= 8000 ? encode(text) : "";
      if (text.length > 8000 || encoded.length > 8000) {
        const readPart = Array.from(text.slice(0, 2 * read)).slice(0, read);
        encoded = encode(readPart.join(""));
        if (encoded.length > 8000) encoded = encode(readPart.slice(read - wordSize).join(""));
      }
      const hash = encoded ? "#" + encoded : "";
      if (location.hash !== hash) {
        history.replaceState(null, "", hash || location.pathname + location.search);
      }
    }

    // A run of escapes that is not UTF-8, and a "%" that starts no escape, stay as typed; the
    // rest of the address still decodes.
    function textFromAddress() {
      return location.hash.slice(1).replace(/(?:%[0-9A-Fa-f]{2})+/g, (run) => {
        try {
          return decodeURIComponent(run);
        } catch (error) {
          return run;
        }
      });
    }

    // --- The player over the trace of convertText(word, true): one step a line. ---
    const controls = {
      first: document.getElementById("step-first"),
      prev: document.getElementById("step-prev"),
      play: document.getElementById("step-play"),
      next: document.getElementById("step-next"),
      last: document.getElementById("step-last"),
      speed: document.getElementById("step-speed"),
      slider: document.getElementById("step-slider"),
    };
    const player = document.getElementById("player");
    const countView = document.getElementById("step-count");
    const wordView = document.getElementById("step-word");
    const lineView = document.getElementById("step-line");
    const sentenceView = document.getElementById("step-text");
    const traceDetails = document.getElementById("trace");
    const traceView = document.getElementById("trace-text");
    const symbolTotal = converter.symbols.length;
    let playTimer = 0;
    let traceTimer = 0;

    function resetPlayer() {
      pause();
      clearTimeout(traceTimer);
      steps = null;
      stepIndex = -1;
      setComparedCell(null);
      // A word that starts with a 0 byte is no text to the converter, which traces nothing.
      const usable = word.length > 0 && word.length <= converter.maxTextLength && word[0] !== 0;
      for (const name of ["first", "prev", "play", "next", "last", "slider"]) {
        controls[name].disabled = !usable;
      }
      controls.slider.min = "0";
      controls.slider.max = "0";
      controls.slider.value = "0";
      controls.slider.removeAttribute("aria-valuetext");
      countView.textContent = usable
        ? "Naciśnij „>”, aby zobaczyć pierwszy krok szukania."
        : word.length > converter.maxTextLength ? "Słowo jest za długie, program go nie przeszukuje."
          : "Brak słowa do przeszukania.";
      wordView.replaceChildren();
      lineView.textContent = "";
      sentenceView.textContent = "";
      traceView.textContent = "";
      // An opened trace follows the word, once its answer is drawn.
      if (traceDetails.open) traceTimer = setTimeout(showWholeTrace, 0);
    }

    function showWholeTrace() {
      if (steps === null && !controls.first.disabled) steps = buildSteps();
      traceView.textContent = steps === null ? "" : steps.lines.text();
    }

    // The trace as lines. What a line means, where in the word it is and which entry it
    // concerns is read from the line and its neighbours when it is shown, so even the longest
    // trace is ready at once.
    function buildSteps() {
      const conversion = converter.convertRaw(word, true);
      return {lines: converter.traceLines(conversion.traceBytes), upper: Array.from(conversion.upperText),
              found: conversion.found};
    }

    // A line's kind from its first bytes: "Rozpoczęto…", "foundSymbol = …", "o = …",
    // "Pierwiastek: …" for a comparison and "Pierwiastek …" for a match.
    function kindOf(lines, i) {
      switch (lines.byte(i, 0)) {
        case 0x52: return "start";
        case 0x66: return "pass";
        case 0x6f: return "passEnd";
        default: return lines.byte(i, 11) === 0x3a ? "comparison" : "match";
      }
    }

    function comparisonNumbers(line) {
      const numbers = /; currentChar = (\d+); o = (\d+); s = (\d+)$/.exec(line);
      return {position: Number(numbers[1]), pass: Number(numbers[2]), entry: Number(numbers[3])};
    }

    function stepAt(lines, upper, i) {
      const kind = kindOf(lines, i);
      // The comparison that the line belongs to: the next one for the start of a character or
      // of a pass, the one before for a match or the end of a pass.
      const ahead = kind === "start" || kind === "pass";
      let j = i;
      while (j >= 0 && j < lines.length && kindOf(lines, j) !== "comparison") j += ahead ? 1 : -1;
      const near = j >= 0 && j < lines.length ? comparisonNumbers(lines.at(j)) : {position: 0, pass: 0, entry: -1};
      const line = lines.at(i);
      const step = {line: line, kind: kind, position: near.position, pass: near.pass, entry: -1};
      if (kind === "comparison") {
        step.entry = near.entry;
        step.matches = i + 1 < lines.length && kindOf(lines, i + 1) === "match";
      } else if (kind === "match") {
        step.entry = near.entry;
        step.place = 0;
        for (let k = i; k >= 0; --k) if (kindOf(lines, k) === "start") ++step.place;
      } else if (kind === "passEnd") {
        step.endedPass = Number(line.slice(4));
        step.entry = i > 0 && kindOf(lines, i - 1) === "match" ? near.entry : -1;
      }
      step.width = kind === "start" || step.pass === 1 ? 1 : 2;
      if (kind === "passEnd") step.width = step.endedPass === 1 ? 2 : 1;
      if (upper[step.position + 1] === undefined) step.width = 1;
      return step;
    }

    function quote(text) {
      return "„" + showNul(text) + "”";
    }

    function sentence(step, upper) {
      const here = upper[step.position] || "";
      const after = upper[step.position + 1] || "\0";
      const target = step.width === 2 ? here + after : here;
      const symbol = step.entry >= 0 ? converter.symbols[step.entry] : "";
      switch (step.kind) {
        case "start":
          return "Znak " + (step.position + 1) + " słowa: " + quote(here) +
            (after === "\0" ? ", ostatni." : ", po nim " + quote(after) + ".");
        case "pass":
          return step.pass === 0
            ? "Przebieg 1: szukam symbolu z dwóch liter dla " + quote(here + after) + "."
            : "Przebieg 2: szukam symbolu z jednej litery dla " + quote(here) + ".";
        case "comparison":
          return "Porównanie " + (step.entry + 1) + " ze " + symbolTotal + ": " + symbol + " wobec " +
            quote(step.pass === 0 ? here + after : here) + (step.matches ? ", pasuje." : ", nie pasuje.");
        case "match":
          return symbol + " pasuje do " + quote(target) + ": symbol " + step.place + " wyniku.";
        case "passEnd":
          if (step.entry >= 0) return "Koniec przebiegu " + step.endedPass + ": znaleziony symbol " + symbol + ".";
          return step.endedPass === 1
            ? "Koniec przebiegu 1: żaden symbol z dwóch liter nie pasuje."
            : "Koniec przebiegu 2: żaden symbol nie pasuje do " + quote(here) + ", słowa nie da się zapisać.";
        default:
          return "";
      }
    }

    function setComparedCell(cell) {
      if (comparedCell) delete comparedCell.dataset.compared;
      comparedCell = cell;
      if (cell) cell.dataset.compared = "";
    }

    function show(index) {
      if (steps === null) {
        steps = buildSteps();
        controls.slider.max = String(steps.lines.length);
        controls.slider.min = "1";
        if (traceDetails.open) traceView.textContent = steps.lines.text();
      }
      const count = steps.lines.length;
      if (count === 0) return;
      stepIndex = Math.max(0, Math.min(count - 1, index));
      const step = stepAt(steps.lines, steps.upper, stepIndex);
      controls.slider.value = String(stepIndex + 1);
      controls.slider.setAttribute("aria-valuetext", "krok " + (stepIndex + 1) + " z " + count);
      countView.textContent = "Krok " + (stepIndex + 1) + " z " + count + ".";
      lineView.textContent = showNul(step.line);
      let text = sentence(step, steps.upper);
      if (stepIndex === count - 1) {
        text += steps.found ? " Całe słowo zapisane symbolami." : "";
      }
      sentenceView.textContent = text;
      setComparedCell(step.entry >= 0 && (step.kind === "comparison" || step.kind === "match")
        ? cells[step.entry] : null);
      const letters = steps.upper.map((character, i) => {
        const current = i >= step.position && i < step.position + step.width;
        return element(current ? "mark" : "span", current ? "current" : "", showNul(character));
      });
      wordView.replaceChildren(...letters);
    }

    function pause() {
      if (playTimer) clearInterval(playTimer);
      playTimer = 0;
      controls.play.textContent = "Odtwarzaj";
    }

    function tick() {
      show(stepIndex + 1);
      if (stepIndex >= steps.lines.length - 1) pause();
    }

    function play() {
      if (steps !== null && stepIndex >= steps.lines.length - 1) stepIndex = -1;
      controls.play.textContent = "Pauza";
      playTimer = setInterval(tick, 1000 / Number(controls.speed.value));
      tick();
    }

    controls.first.addEventListener("click", () => { pause(); show(0); });
    controls.prev.addEventListener("click", () => { pause(); show(stepIndex - 1); });
    controls.next.addEventListener("click", () => { pause(); show(stepIndex + 1); });
    controls.last.addEventListener("click", () => { pause(); show(Infinity); });
    controls.play.addEventListener("click", () => (playTimer ? pause() : play()));
    // A new speed takes over from the next step; the current one stays.
    controls.speed.addEventListener("change", () => {
      if (!playTimer) return;
      clearInterval(playTimer);
      playTimer = setInterval(tick, 1000 / Number(controls.speed.value));
    });
    controls.slider.addEventListener("input", () => { pause(); show(Number(controls.slider.value) - 1); });
    player.addEventListener("keydown", (event) => {
      if (event.key !== "ArrowLeft" && event.key !== "ArrowRight") return;
      if (controls.first.disabled) return;
      event.preventDefault();
      pause();
      show(stepIndex + (event.key === "ArrowLeft" ? -1 : 1));
    });
    traceDetails.addEventListener("toggle", () => {
      if (traceDetails.open) showWholeTrace();
    });

    field.addEventListener("input", update);
    window.addEventListener("hashchange", () => {
      const text = textFromAddress();
      if (text !== field.value) {
        field.value = text;
        update();
      }
    });
    if (location.hash) field.value = textFromAddress();
    update();

    // The first long trace also compiles the trace's code paths; a short one while the page is
    // idle does that in advance, so the first press of the player is as quick as any other.
    (window.requestIdleCallback || setTimeout)(() => converter.convertBytes(converter.encode("u".repeat(16)), true));
  }

  function publish(converter) {
    window.quillomat = Object.freeze({
      // What the console program writes after its prompt when its standard input holds input.
      answer(input) {
        return converter.decode(converter.answerBytes(String(input)).output);
      },
      // convertText on text from a zeroed state.
      convert(text, trace) {
        return converter.convertBytes(converter.encode(String(text)), Boolean(trace));
      },
    });
  }

  function fail() {
    document.getElementById("answer").textContent = "Nie udało się uruchomić konwertera w tej przeglądarce.";
  }

  try {
    const encoded = atob(quillomatWasm);
    const wasmBinary = new Uint8Array(encoded.length);
    for (let i = 0; i < encoded.length; ++i) wasmBinary[i] = encoded.charCodeAt(i);
    createQuillomat({wasmBinary: wasmBinary}).then((module) => {
      const converter = makeConverter(module);
      start(converter);
      publish(converter);
    }, fail);
  } catch (error) {
    fail();
  }
})();
