"use strict";
// The page's views: the answer, the input as read, the periodic table, the player and the
// address. They draw what they are given and keep nothing; user text reaches the DOM only as
// text, never as markup.
(function (page) {
  function element(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  // The views over the page's elements, with the table drawn for the converter's symbols.
  function makeViews(symbols) {
    const byId = (id) => document.getElementById(id);
    const answerView = byId("answer");
    const readView = byId("read");
    const table = byId("table");
    const controls = {
      first: byId("step-first"),
      prev: byId("step-prev"),
      play: byId("step-play"),
      next: byId("step-next"),
      last: byId("step-last"),
      speed: byId("step-speed"),
      slider: byId("step-slider"),
    };
    const countView = byId("step-count");
    const wordView = byId("step-word");
    const lineView = byId("step-line");
    const sentenceView = byId("step-text");
    const saidView = byId("step-said");
    const traceDetails = byId("trace");
    const traceView = byId("trace-text");
    const traceAll = traceView.firstElementChild;
    const traceWindow = traceAll.firstElementChild;
    const modeInputs = Array.from(document.querySelectorAll("input[name=step-mode]"));

    // One cell an element, at its place, and a cell for each of the two series below.
    const cells = symbols.map((symbol, index) => {
      const cell = element("div", "cell");
      cell.dataset.index = String(index);
      const [row, column] = page.tablePlace(index + 1);
      cell.style.gridRow = String(row);
      cell.style.gridColumn = String(column);
      cell.append(element("span", "number", String(index + 1)), element("span", "symbol", symbol));
      return cell;
    });
    const series = page.seriesPlaces.map(([row, column, text]) => {
      const gap = element("div", "cell series", text);
      gap.style.gridRow = String(row);
      gap.style.gridColumn = String(column);
      gap.setAttribute("aria-hidden", "true");
      return gap;
    });
    table.replaceChildren(...cells, ...series);

    // The chosen cells carry their places in the answer, "1 2" for a symbol taken twice.
    function markChosen(indices) {
      for (const cell of table.querySelectorAll("[data-chosen]")) delete cell.dataset.chosen;
      const places = new Map();
      indices.forEach((index, place) => {
        places.set(index, (places.has(index) ? places.get(index) + " " : "") + (place + 1));
      });
      for (const [index, value] of places) cells[index].dataset.chosen = value;
    }

    // The cell of the entry compared or matched, or none for -1, kept in the table's view.
    function markCompared(index) {
      for (const cell of table.querySelectorAll("[data-compared]")) delete cell.dataset.compared;
      if (index >= 0) {
        cells[index].dataset.compared = "";
        keepInView(cells[index]);
      }
    }

    // The table scrolls in its own box, whatever the page's layout: a cell outside the box's
    // visible part, or only partly inside, is brought to its middle, by the box's own scroll
    // and never the page's. The margin leaves room for the cell's outline.
    function keepInView(cell) {
      const box = table.parentElement;
      const boxRect = box.getBoundingClientRect();
      const cellRect = cell.getBoundingClientRect();
      const margin = 6;
      const left = cellRect.left - boxRect.left - box.clientLeft;
      const top = cellRect.top - boxRect.top - box.clientTop;
      if (left < margin || left + cellRect.width > box.clientWidth - margin) {
        box.scrollLeft += left + cellRect.width / 2 - box.clientWidth / 2;
      }
      if (top < margin || top + cellRect.height > box.clientHeight - margin) {
        box.scrollTop += top + cellRect.height / 2 - box.clientHeight / 2;
      }
    }

    // The answer's tiles from the count-th on are shown as still to come, and none for
    // Infinity; their text stays the console's.
    function showChosenUpTo(count) {
      answerView.querySelectorAll(".tile").forEach((tile, place) => tile.toggleAttribute("data-coming", place >= count));
    }

    // The console's answer; after a success its symbols, at its end, become tiles.
    function drawAnswer(answer, symbolsFound) {
      const parts = [];
      const tail = symbolsFound ? symbolsFound.map((symbol) => symbol + " ").join("") : "";
      if (symbolsFound && answer.endsWith(tail)) {
        parts.push(document.createTextNode(answer.slice(0, answer.length - tail.length)));
        for (const symbol of symbolsFound) {
          parts.push(element("span", "tile", symbol), document.createTextNode(" "));
        }
      } else {
        parts.push(document.createTextNode(answer));
      }
      answerView.classList.toggle("failed", !symbolsFound);
      answerView.replaceChildren(...parts);
    }

    // The input as the console reads it: the skipped blanks and the word, the character that
    // stopped the conversion (stopAt in the word, or -1), and the rest, which it never reads.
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
        parts.push(element("span", "word", page.showNul(wordCharacters.slice(0, stopAt).join(""))));
        const uncovered = element("mark", "uncovered", page.showNul(wordCharacters[stopAt]));
        uncovered.title = "Tego znaku nie pokrywa żaden symbol";
        parts.push(uncovered);
        parts.push(element("span", "word", page.showNul(wordCharacters.slice(stopAt + 1).join(""))));
      } else {
        parts.push(element("span", "word", page.showNul(wordCharacters.join(""))));
      }
      const rest = characters.slice(readCharacters);
      if (rest.length > 0) {
        const shown = page.showNul(rest.slice(0, 200).join("")) +
          (rest.length > 200 || taken.length < text.length ? "…" : "");
        const unread = element("span", "unread", shown);
        unread.title = "Tej części program nie czyta";
        parts.push(element("span", "visually-hidden", " Nieprzeczytane: "), unread);
      }
      readView.replaceChildren(...parts);
    }

    // Text with each 0 byte as a mark of the page's own: the mark's text is ␀, as the page
    // writes a 0 byte, and the style sheet draws it as "NUL" in a box, since many machines
    // have no font with ␀.
    function withNulMarks(text) {
      const parts = text.split("\0");
      const nodes = [document.createTextNode(parts[0])];
      for (let i = 1; i < parts.length; ++i) {
        nodes.push(element("span", "nul", page.showNul("\0")), document.createTextNode(parts[i]));
      }
      return nodes;
    }

    // Which way the player steps: by each comparison (each line the program writes), or by
    // each decision.
    function byDecision() {
      return modeInputs.some((input) => input.checked && input.value === "decision");
    }

    // The slider before the first step: at 0, with a place for each step of the mode once the
    // word's steps are known (places), none before.
    function drawSliderRange(places) {
      controls.slider.min = "0";
      controls.slider.max = String(places);
      controls.slider.value = "0";
      controls.slider.removeAttribute("aria-valuetext");
    }

    // The player before its first step: usable or not, and why not.
    function drawPlayerIdle(usable, message, places = 0) {
      for (const name of ["first", "prev", "play", "next", "last", "slider"]) {
        controls[name].disabled = !usable;
      }
      drawSliderRange(places);
      countView.textContent = message;
      wordView.replaceChildren();
      lineView.textContent = "";
      sentenceView.textContent = "";
      markCompared(-1);
    }

    // Line index of count as step place of places (a decision, or each line): its line, its
    // sentence, the word's characters with those the step concerns marked, and the entry
    // compared or matched lit (or none for -1).
    function drawStep({index, count, place, places, decision, line, sentence, characters, position, letters,
                       compared}) {
      controls.slider.min = "0";
      controls.slider.max = String(places);
      controls.slider.value = String(place + 1);
      controls.slider.setAttribute("aria-valuetext", (decision ? "decyzja " : "krok ") + (place + 1) + " z " + places);
      countView.textContent = decision
        ? "Decyzja " + (place + 1) + " z " + places + " (wiersz " + (index + 1) + " z " + count + ")."
        : "Krok " + (index + 1) + " z " + count + ".";
      lineView.replaceChildren(...withNulMarks(line));
      sentenceView.textContent = sentence;
      markCompared(compared);
      wordView.replaceChildren(...characters.map((character, i) => {
        const current = i >= position && i < position + letters;
        const mark = element(current ? "mark" : "span", current ? "current" : "");
        mark.append(...withNulMarks(character));
        return mark;
      }));
    }

    // Said once by a screen reader: the polite live region holds the sentence given.
    function announce(sentence) {
      if (saidView.textContent !== sentence) saidView.textContent = sentence;
    }

    function drawPlaying(playing) {
      controls.play.textContent = playing ? "Pauza" : "Odtwarzaj";
    }

    // The lines that the program writes, in a box that scrolls: only the lines in its view,
    // and a screenful either side, are drawn, at their place in a block as tall as all of
    // them, so that scrolling and typing cost the same for 30 lines and for 13 600. Called
    // again when the box scrolls or changes size. A line never wraps, so each is as tall as
    // the style sheet's line height.
    function drawWholeTrace(lines) {
      const lineHeight = parseFloat(getComputedStyle(traceWindow).lineHeight) || 24;
      const screen = Math.ceil(traceView.clientHeight / lineHeight) || 20;
      const first = Math.max(0, Math.min(lines.length - 1, Math.floor(traceView.scrollTop / lineHeight) - screen));
      const end = Math.min(lines.length, first + 3 * screen);
      traceAll.style.height = lines.length * lineHeight + "px";
      traceWindow.style.top = first * lineHeight + "px";
      traceWindow.dataset.first = String(first);
      const nodes = [];
      for (let i = Math.max(first, 0); i < end; ++i) nodes.push(...withNulMarks(lines[i] + "\n"));
      traceWindow.replaceChildren(...nodes);
    }

    return {
      controls, player: byId("player"), field: byId("word"), traceDetails, traceView, modeInputs,
      markChosen, markCompared, showChosenUpTo, drawAnswer, drawRead, drawPlayerIdle, drawSliderRange, drawStep,
      drawPlaying, drawWholeTrace, announce, byDecision,
    };
  }

  // The answer's place says that the converter could not start.
  function drawFailure() {
    document.getElementById("answer").textContent = "Nie udało się uruchomić konwertera w tej przeglądarce.";
  }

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

  // The text that the address carries. A run of escapes that is not UTF-8, and a "%" that
  // starts no escape, stay as typed; the rest of the address still decodes.
  function textFromAddress() {
    return location.hash.slice(1).replace(/(?:%[0-9A-Fa-f]{2})+/g, (run) => {
      try {
        return decodeURIComponent(run);
      } catch {
        return run;
      }
    });
  }

  page.makeViews = makeViews;
  page.drawFailure = drawFailure;
  page.rememberInAddress = rememberInAddress;
  page.textFromAddress = textFromAddress;
})(typeof module === "object" ? module.exports : (self.quillomatPage = self.quillomatPage || {}));
