// The lesson laid out on one screen while the player steps, while the pupil is asked to
// predict or spells: the table and what the pupil looks at and presses next. The page scrolls
// itself to them, never further than it must, so that a pupil who keeps pressing finds the
// button where it was; in one column the table's box is made low enough to leave room for
// them below it. No state of its own: what it needs it reads from the page.

// The space kept free above and below the lesson, in CSS pixels.
const edge = 8;
// The table's box is never made lower than this, however much the player takes.
const lowestTable = 120;

const byId = (id) => document.getElementById(id);

const shown = (node) => node !== null && node.getClientRects().length > 0;

// The parts of the page that the lesson is made of, where they are now: while stepping, the
// word, the sentence and the next button, or in predict, whose answers take the search on,
// the question with its choices in place of the button; before predict's first answer, the
// question; while spelling, the verdict, the pupil's tiles and the undo and clear buttons.
// The pseudocode and the program's lines below them may go off the screen.
function lessonParts(lesson) {
  if (lesson === "spelling") return [byId("spell-box")].filter(shown);
  const asking = byId("predict-box");
  if (lesson === "asking") return [asking].filter(shown);
  return [byId("step-word"), byId("step-text"), shown(asking) ? asking : byId("step-next")].filter(shown);
}

// The lesson's top and bottom in the viewport, from tableTop down to the lowest of parts.
function extent(parts, tableTop) {
  const rects = parts.map((node) => node.getBoundingClientRect());
  return {top: Math.min(tableTop, ...rects.map((rect) => rect.top)), bottom: Math.max(...rects.map((rect) => rect.bottom))};
}

// Whether the table stands beside the player (and stays in view as the page scrolls) rather
// than above it.
function besideThePlayer(box, player) {
  return player.getBoundingClientRect().left >= box.getBoundingClientRect().right;
}

// The result's height held, before the first step is drawn, for as long as the player steps:
// mid-step the result shows only the symbols chosen so far, and a tile that comes would push
// the player down under the pupil's finger.
export function holdResult() {
  const main = document.querySelector("main");
  if (main.hasAttribute("data-stepping")) return;
  const height = document.querySelector(".result").getBoundingClientRect().height;
  main.style.setProperty("--held-result-height", height + "px");
}

// The lesson brought onto the screen: "stepping", for the step shown, "spelling", for the
// pupil's spelling, "asking", for predict's first question, or "" for the page as it is
// before the first step. keepCell keeps the lesson's cell in the table's view, the compared
// one or the one spelled last, and returns it, or null. The page lays the lesson out again
// after a resize, or as the pupil types, but does not scroll then (scroll false): a phone's
// screen changes its height as the pupil scrolls, and the field stays where the pupil types.
export function layLessonOut(lesson, keepCell, scroll = true) {
  const main = document.querySelector("main");
  if (lesson !== "stepping" && main.hasAttribute("data-stepping")) {
    delete main.dataset.stepping;
    main.style.removeProperty("--held-result-height");
  }
  if (lesson === "") {
    if (main.style.getPropertyValue("--lesson-table-height") !== "") main.style.removeProperty("--lesson-table-height");
    return;
  }
  if (lesson === "stepping" && !main.hasAttribute("data-stepping")) main.dataset.stepping = "";
  const box = byId("table").parentElement;
  const parts = lessonParts(lesson);
  if (parts.length === 0) return;
  const beside = besideThePlayer(box, byId("player"));
  if (!beside) {
    // What the player takes below the table, and what the screen leaves for the table.
    const boxRect = box.getBoundingClientRect();
    const below = extent(parts, boxRect.bottom).bottom - boxRect.bottom;
    const height = Math.max(lowestTable, Math.floor(innerHeight - below - 2 * edge));
    const value = height + "px";
    if (main.style.getPropertyValue("--lesson-table-height") !== value) {
      main.style.setProperty("--lesson-table-height", value);
    }
  }
  const cell = keepCell();
  if (!scroll) return;
  // Beside the player the table stays in view on its own: only the player's parts count.
  // Where the whole table and the lesson cannot both fit, the lesson keeps the table's cell,
  // if it has one.
  let {top, bottom} = extent(parts, beside ? Infinity : box.getBoundingClientRect().top);
  if (!beside && bottom - top > innerHeight - 2 * edge) {
    ({top, bottom} = extent(parts, cell === null ? Infinity : cell.getBoundingClientRect().top));
  }
  let by = 0;
  if (bottom > innerHeight - edge) by = bottom - innerHeight + edge;
  if (top - by < edge) by = top - edge;
  if (Math.abs(by) >= 1) window.scrollBy({top: by, behavior: "instant"});
}
