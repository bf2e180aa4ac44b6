// The page's views: the answer, the input as read, the periodic table and the player. They
// draw what they are given and keep nothing; user text reaches the DOM only as text, never as
// markup.
import {hasBidiControl} from "./bidi_marks.js";
import {elementName} from "./element_names.js";
import {makeAnnouncer} from "./heard.js";
import {markedNodes} from "./marks_view.js";
import {seriesPlaces, tablePlace} from "./periodic_table.js";
import {makePseudocodeView} from "./pseudocode_view.js";
import {showNul} from "./steps.js";
import {answer as answerTexts, cellChosen, cellLabel as cellLabelText, more, player as playerTexts, reading}
  from "./texts.js";

// How many characters of the input past what the console read are shown, as never read.
const unreadShown = 200;
// How long the share's confirmation stays, in milliseconds.
const shareStatusTime = 8000;

function element(tag, className, text) {
  const node = document.createElement(tag);
  if (className) node.className = className;
  if (text !== undefined) node.textContent = text;
  return node;
}

// A node's text, attribute or hidden state, written only when it changes: a write of the
// same value still has the browser work out the node's style and layout again, and the
// page writes on every keystroke.
function setText(node, text) {
  if (node.textContent !== text) node.textContent = text;
}

function setAttribute(node, name, value) {
  if (node.getAttribute(name) !== value) node.setAttribute(name, value);
}

function setHidden(node, hidden) {
  if (node.hidden !== hidden) node.hidden = hidden;
}

// About how wide name is, in em, in a sans-serif font as wide as DejaVu Sans (the widest
// that the page meets): f, i, j, l, r and t are narrow, m and w wide.
function nameWidth(name) {
  return Array.from(name).reduce((sum, letter) => sum + (/[fijlrt]/.test(letter) ? 0.4 : /[mw]/.test(letter) ? 0.97 : 0.64),
                                 0);
}

// The views over the page's elements, with the table drawn for the converter's symbols.
export function makeViews(symbols) {
  const byId = (id) => document.getElementById(id);
  const answerView = byId("answer");
  const answerTiles = byId("answer-tiles");
  const foundView = byId("answer-found");
  const readView = byId("read");
  const table = byId("table");
  const placesLayer = byId("table-places");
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
  // The step and the answer are each said once the pupil pauses.
  const stepSaid = makeAnnouncer(saidView);
  const answerSaid = makeAnnouncer(byId("answer-said"));
  const pseudocode = makePseudocodeView(byId("pseudocode"));
  const traceDetails = byId("trace");
  const traceView = byId("trace-text");
  const traceAll = traceView.firstElementChild;
  const traceWindow = traceAll.firstElementChild;
  const modeInputs = Array.from(document.querySelectorAll("input[name=step-mode]"));
  const field = byId("word");
  const explainView = byId("explain");
  const examples = Array.from(document.querySelectorAll("#start [data-word]"));
  const share = {link: byId("share-link"), result: byId("share-result")};
  const shareStatus = byId("share-status");
  const startView = byId("start");

  // A cell's accessible name: the element's name, its symbol and its atomic number, and
  // where the symbol stands in the answer when it is chosen.
  function cellLabel(index, places) {
    const label = cellLabelText(elementName(index), symbols[index], index + 1);
    return places.length === 0 ? label : label + cellChosen(places.map((place) => place + "."));
  }

  // One cell an element, at its place, and a cell for each of the two series below.
  const cells = symbols.map((symbol, index) => {
    const cell = element("div", "cell");
    cell.dataset.index = String(index);
    cell.setAttribute("role", "listitem");
    cell.setAttribute("aria-label", cellLabel(index, []));
    const [row, column] = tablePlace(index + 1);
    cell.style.gridRow = String(row);
    cell.style.gridColumn = String(column);
    // The name, long and small, is drawn from data-name, so that it adds no small text of
    // the page's own; the cell's accessible name holds it.
    const name = element("span", "name");
    name.dataset.name = elementName(index);
    // The style sheet sizes a long name down to fit its column.
    name.style.setProperty("--name-width", nameWidth(elementName(index)).toFixed(2));
    cell.append(element("span", "number", String(index + 1)), element("span", "symbol", symbol), name);
    return cell;
  });
  const series = seriesPlaces.map(([row, column, text]) => {
    const gap = element("div", "cell series", text);
    gap.style.gridRow = String(row);
    gap.style.gridColumn = String(column);
    gap.setAttribute("aria-hidden", "true");
    return gap;
  });
  table.replaceChildren(...cells, ...series);

  // The chosen cells carry their places in the answer, "1 2" for a symbol taken twice, and
  // show at most three of them ("1, 5, 9…") on the layer of places over the table; the whole
  // list is in the cell's name, and shown when the cell, which a chosen cell alone can be,
  // has the focus. Only cells whose places change are touched: a keystroke changes one or
  // two of them.
  function markChosen(indices) {
    const places = new Map();
    indices.forEach((index, place) => {
      if (!places.has(index)) places.set(index, []);
      places.get(index).push(place + 1);
    });
    for (const cell of table.querySelectorAll("[data-chosen]")) {
      const index = Number(cell.dataset.index);
      if (places.has(index)) continue;
      delete cell.dataset.chosen;
      delete cell.dataset.places;
      delete cell.dataset.placesShort;
      cell.removeAttribute("tabindex");
      cell.setAttribute("aria-label", cellLabel(index, []));
    }
    for (const label of Array.from(placesLayer.children)) {
      if (!places.has(Number(label.dataset.index))) label.remove();
    }
    for (const [index, list] of places) {
      const cell = cells[index];
      const chosen = list.join(" ");
      if (cell.dataset.chosen === chosen) continue;
      cell.dataset.chosen = chosen;
      cell.dataset.places = list.join(", ");
      cell.dataset.placesShort = list.length > 3 ? list.slice(0, 3).join(", ") + more : cell.dataset.places;
      cell.tabIndex = 0;
      cell.setAttribute("aria-label", cellLabel(index, list));
      let label = placesLayer.querySelector(`[data-index="${index}"]`);
      if (label === null) {
        label = element("span", "place");
        label.dataset.index = String(index);
        label.style.gridRow = cell.style.gridRow;
        label.style.gridColumn = cell.style.gridColumn;
        placesLayer.append(label);
      }
      label.textContent = cell.dataset.placesShort;
      label.toggleAttribute("data-many", list.length > 1);
    }
  }

  // The cell of the entry compared or matched, or none for -1, kept in the table's view.
  function markCompared(index) {
    for (const cell of table.querySelectorAll("[data-compared]")) delete cell.dataset.compared;
    if (index >= 0) {
      cells[index].dataset.compared = "";
      keepInView(cells[index]);
    }
  }

  // The compared cell, if any, brought into the table's view again, as after a resize; it is
  // returned, or null.
  function keepComparedInView() {
    const cell = table.querySelector("[data-compared]");
    if (cell !== null) keepInView(cell);
    return cell;
  }

  // The cell of entry index, or none for undefined, kept in the table's view and returned.
  function keepCellInView(index) {
    if (index === undefined) return null;
    keepInView(cells[index]);
    return cells[index];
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

  // A tile shows entry index: its symbol as text, its atomic number and name drawn from
  // data- attributes, so that a tile's text is the symbol alone.
  function showOnTile(node, index) {
    node.textContent = symbols[index];
    node.dataset.index = String(index);
    node.dataset.number = String(index + 1);
    node.dataset.name = elementName(index);
  }

  // The tiles of entries indices, each followed by a space, at the end of container. Tiles
  // already there are kept and changed only where their entry differs: a tile made anew is
  // styled and laid out with its number and name, and a keystroke changes at most the last
  // few symbols of a word. Tiles from place departsFrom on are marked as departing.
  function keepTiles(container, indices, departsFrom = Infinity) {
    const present = Array.from(container.children).filter((node) => node.classList.contains("tile"));
    indices.forEach((index, place) => {
      let node = present[place];
      if (node === undefined) {
        node = element("span", "tile");
        container.append(node, " ");
      }
      if (node.dataset.index !== String(index)) showOnTile(node, index);
      if (node.classList.contains("departs") !== place >= departsFrom) node.classList.toggle("departs");
    });
    for (const node of present.slice(indices.length)) {
      node.nextSibling.remove();
      node.remove();
    }
  }

  // The console's answer. After a success its symbols, at its end, are also the tiles
  // beside it (drawTiles); the answer's text keeps them, and the line breaks before them, as
  // hidden text: for a screen reader, and for whoever reads the answer's text.
  const answerHead = document.createTextNode("");
  const answerSymbols = element("span", "visually-hidden");
  function drawAnswer(answer, indices) {
    const tail = indices ? indices.map((index) => symbols[index] + " ").join("") : "";
    answerView.classList.toggle("failed", !indices && answer !== "");
    if (indices && answer.endsWith(tail)) {
      const head = answer.slice(0, answer.length - tail.length);
      const shown = head.trimEnd();
      if (answerView.firstChild !== answerHead || answerView.childNodes.length !== 2) {
        answerView.replaceChildren(answerHead, answerSymbols);
      }
      if (answerHead.data !== shown) answerHead.data = shown;
      setText(answerSymbols, head.slice(shown.length) + tail);
    } else if (answerView.childElementCount > 0 || answerView.textContent !== answer) {
      answerView.textContent = answer;
    }
  }

  // The tiles beside the answer, of entries indices: after a success the answer's symbols,
  // after a failure the symbols chosen before it, which a sentence introduces. One row
  // serves both, and keeps its tiles while hidden, so that a word typed and corrected
  // changes a tile or two and lays out no others. A caption, mid-step, introduces the
  // symbols chosen so far instead.
  function drawTiles(indices, beforeFailure, caption = null) {
    setText(foundView, caption !== null ? caption
      : indices.length > 0 ? answerTexts.chosenBeforeFailure : answerTexts.noneChosen);
    setHidden(foundView, !beforeFailure && caption === null);
    keepTiles(answerTiles, indices);
    setHidden(answerTiles, indices.length === 0);
  }

  // After a failure: a covering the converter missed, and from which of its symbols it
  // departs from the converter's choices, or the character that stops every split, at its
  // place from 0, with stopsEarlier, the sentence that ties it to the console's earlier
  // letter, or null; null for none of these. Its parts are made once and kept.
  const coveringPart = {view: element("p", "covering", answerTexts.coveringExists), tiles: element("span", "tiles")};
  coveringPart.view.append(coveringPart.tiles);
  const whyView = element("p", "why");
  const stopsEarlierView = element("p", "why stops-earlier");
  explainView.replaceChildren(coveringPart.view, whyView, stopsEarlierView);
  function drawExplanation(explanation) {
    if (explanation === null) {
      setHidden(explainView, true);
      return;
    }
    const {covering, departure, character, place, stopsEarlier = null} = explanation;
    setHidden(coveringPart.view, covering === null);
    keepTiles(coveringPart.tiles, covering || [], departure);
    setText(whyView, covering !== null ? answerTexts.coveringMissed(departure + 1)
      : answerTexts.noCovering(showNul(character), place + 1));
    setText(stopsEarlierView, stopsEarlier === null ? "" : showNul(stopsEarlier));
    setHidden(stopsEarlierView, stopsEarlier === null);
    setHidden(explainView, false);
  }

  // With an empty field, the instruction and the examples instead of an answer.
  function drawStart(empty) {
    setHidden(startView, !empty);
  }

  // The console's answer shown, or hidden, its text kept, while the player stands between
  // its first step and its last; hidden, the answer's live region holds nothing of it either.
  function showAnswer(shown) {
    setHidden(answerView, !shown);
    if (!shown) answerSaid.clear();
  }

  // The input as the console reads it: how many blanks it skipped (they are counted, not
  // drawn, as they may be millions), the word, the character that stopped the conversion
  // (stopAt in the word, or -1), and the rest, which it never reads. read and wordStart count
  // characters of text; the blanks are one code unit each.
  const readParts = {
    skipped: element("span", "skipped"),
    word: element("span", "word"),
    uncovered: element("mark", "uncovered"),
    after: element("span", "word"),
    unreadSaid: element("span", "visually-hidden", reading.unreadSaid),
    unread: element("span", "unread"),
  };
  readParts.uncovered.title = reading.uncoveredTitle;
  readParts.unread.title = reading.unreadTitle;
  readView.replaceChildren(...Object.values(readParts));
  function drawRead(text, read, wordStart, stopAt) {
    // A character takes at most two code units: enough of the text for what was read and
    // unreadShown characters after it, however long the text is.
    const taken = text.slice(wordStart, wordStart + 2 * (read - wordStart + unreadShown));
    const characters = Array.from(taken);
    const readCharacters = read - wordStart;
    const wordCharacters = characters.slice(0, readCharacters);
    const stopped = stopAt >= 0 && stopAt < wordCharacters.length;
    const rest = characters.slice(readCharacters);
    const parts = {
      skipped: wordStart > 0 ? reading.skipped(wordStart.toLocaleString("pl")) : "",
      word: wordCharacters.slice(0, stopped ? stopAt : wordCharacters.length).join(""),
      uncovered: stopped ? wordCharacters[stopAt] : "",
      after: stopped ? wordCharacters.slice(stopAt + 1).join("") : "",
      unread: rest.length === 0 ? ""
        : rest.slice(0, unreadShown).join("") +
          (rest.length > unreadShown || taken.length < text.length - wordStart ? more : ""),
    };
    for (const [name, shown] of Object.entries(parts)) {
      // A character that steers the text's direction is shown as a mark, and steers nothing.
      if (hasBidiControl(shown)) readParts[name].replaceChildren(...markedNodes(showNul(shown)));
      else setText(readParts[name], showNul(shown));
      setHidden(readParts[name], shown === "");
    }
    setHidden(readParts.unreadSaid, parts.unread === "");
  }

  // Text with each 0 byte as a mark of the page's own: the mark's text is ␀, as the page
  // writes a 0 byte, and the style sheet draws it as "NUL" in a box, since many machines
  // have no font with ␀.
  function withNulMarks(text) {
    const parts = text.split("\0");
    const nodes = [document.createTextNode(parts[0])];
    for (let i = 1; i < parts.length; ++i) {
      nodes.push(element("span", "nul", showNul("\0")), document.createTextNode(parts[i]));
    }
    return nodes;
  }

  // Which way the player steps: by each comparison (each line the program writes), or by
  // each decision, as predict does too.
  function byDecision() {
    return modeInputs.some((input) => input.checked && (input.value === "decision" || input.value === "predict"));
  }

  // The slider before the first step: at 0, with a place for each step of the mode once the
  // word's steps are known (places), none before.
  function drawSliderRange(places) {
    setAttribute(controls.slider, "max", String(places));
    controls.slider.value = "0";
    controls.slider.removeAttribute("aria-valuetext");
  }

  // The player before its first step: usable or not, and why not.
  function drawPlayerIdle(usable, message, places = 0) {
    for (const name of ["first", "prev", "play", "next", "last", "slider"]) {
      controls[name].disabled = !usable;
    }
    drawSliderRange(places);
    setText(countView, message);
    if (wordView.firstChild) wordView.replaceChildren();
    setText(lineView, "");
    setText(sentenceView, "");
    markCompared(-1);
    pseudocode.draw(-1);
  }

  // Line index of count as step place of places (a decision, or each line): its line, its
  // sentence, the word's characters with those the step concerns marked, the entry
  // compared or matched lit (or none for -1), and the rule's line that it carries out.
  function drawStep({index, count, place, places, decision, line, sentence, characters, position, letters,
                     compared, rule}) {
    setAttribute(controls.slider, "max", String(places));
    controls.slider.value = String(place + 1);
    controls.slider.setAttribute("aria-valuetext", decision ? playerTexts.decisionValue(place + 1, places)
      : playerTexts.stepValue(place + 1, places));
    countView.textContent = decision
      ? playerTexts.decisionCount(place + 1, places, index + 1, count) : playerTexts.stepCount(index + 1, count);
    lineView.replaceChildren(...withNulMarks(line));
    sentenceView.textContent = sentence;
    markCompared(compared);
    pseudocode.draw(rule);
    wordView.replaceChildren(...characters.map((character, i) => {
      const current = i >= position && i < position + letters;
      const mark = element(current ? "mark" : "span", current ? "current" : "");
      mark.append(...withNulMarks(character));
      return mark;
    }));
  }

  // Said once by a screen reader, when stepping pauses: the polite live region holds the
  // sentence of step index. The same step again is not said again, unless the region was
  // cleared (a new word) in between; another step with the same sentence is.
  function announce(sentence, index) {
    stepSaid.say(sentence, index);
  }

  // A new word: the step's region holds nothing of the last word, and the answer is said
  // once typing pauses ("" says nothing).
  function announceAnswer(text) {
    stepSaid.clear();
    if (text === "") {
      answerSaid.clear();
    } else {
      answerSaid.say(text);
    }
  }

  // The answer's region says nothing more of this word, what it was about to say included.
  function silenceAnswer() {
    answerSaid.clear();
  }

  function drawPlaying(playing) {
    setText(controls.play, playing ? playerTexts.pause : playerTexts.play);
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

  // The share's confirmation, announced politely, and gone after a while.
  let shareTimer = 0;
  function drawShareStatus(text) {
    clearTimeout(shareTimer);
    shareStatus.textContent = text;
    shareTimer = setTimeout(() => {
      shareStatus.textContent = "";
    }, shareStatusTime);
  }

  // The field and the share buttons, disabled while the converter loads; the player's
  // controls follow its state.
  function enable() {
    for (const control of [field, share.link, share.result, controls.speed, ...modeInputs, ...examples]) {
      control.disabled = false;
    }
  }

  return {
    controls, player: byId("player"), field, traceDetails, traceView, modeInputs, examples, share,
    markChosen, markCompared, keepComparedInView, keepCellInView, drawAnswer, drawTiles, drawExplanation, drawStart, drawRead, drawPlayerIdle,
    drawSliderRange, drawStep, drawPlaying, drawWholeTrace, announce, byDecision, drawShareStatus, enable,
    showAnswer, announceAnswer, silenceAnswer, keepTiles,
  };
}

// The answer's place says that the converter could not start, why, and what to try; the
// controls, disabled in the page as it loads, stay so.
export function drawFailure() {
  const answer = document.getElementById("answer");
  answer.classList.add("failed");
  answer.textContent = answerTexts.noWebAssembly;
  document.getElementById("start").hidden = true;
}
