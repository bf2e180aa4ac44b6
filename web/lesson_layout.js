// The lesson laid out on one screen while the player steps: the table, the player's buttons,
// the word with its marked characters and the step's sentence. The page scrolls itself to
// them, never further than it must, so that a pupil who keeps pressing the next button finds
// it where it was; in one column the table's box is made low enough to leave room for the
// player below it. No state of its own: what it needs it reads from the page.

// The space kept free above and below the lesson, in CSS pixels.
const edge = 8;
// The table's box is never made lower than this, however much the player takes.
const lowestTable = 120;

const byId = (id) => document.getElementById(id);

// The parts of the page that the lesson is made of, where they are now; those the page does
// not show are left out. The pseudocode and the program's lines below them may go off the
// screen.
function lessonParts() {
  return ["step-next", "step-word", "step-text", "predict"].map(byId).filter((node) => node !== null &&
    node.getClientRects().length > 0);
}

// The lesson's top and bottom in the viewport, from tableTop down to the lowest of parts.
function extent(parts, tableTop) {
  const rects = parts.map((node) => node.getBoundingClientRect());
  return {top: Math.min(tableTop, ...rects.map((rect) => rect.top)), bottom: Math.max(...rects.map((rect) => rect.bottom))};
}

// Whether the table stands beside the player (and stays in view as the page scrolls) rather
// than above it.
function besideThePlayer(box, next) {
  return next.getBoundingClientRect().left >= box.getBoundingClientRect().right;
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

// The lesson brought onto the screen for the step shown, or, for stepping false, the page
// as it is before the first step. keepCompared keeps the compared cell in the table's view.
// After a resize the page lays the lesson out again but does not scroll (scroll false): a
// phone's screen changes its height as the pupil scrolls.
export function layLessonOut(stepping, keepCompared, scroll = true) {
  const main = document.querySelector("main");
  if (!stepping) {
    if (main.hasAttribute("data-stepping")) {
      delete main.dataset.stepping;
      main.style.removeProperty("--lesson-table-height");
      main.style.removeProperty("--held-result-height");
    }
    return;
  }
  if (!main.hasAttribute("data-stepping")) main.dataset.stepping = "";
  const box = byId("table").parentElement;
  const parts = lessonParts();
  const next = byId("step-next");
  const beside = besideThePlayer(box, next);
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
  keepCompared();
  if (!scroll) return;
  // Beside the player the table stays in view on its own: only the player's parts count.
  const {top, bottom} = extent(parts, beside ? Infinity : box.getBoundingClientRect().top);
  let by = 0;
  if (bottom > innerHeight - edge) by = bottom - innerHeight + edge;
  if (top - by < edge) by = top - edge;
  if (Math.abs(by) >= 1) window.scrollBy({top: by, behavior: "instant"});
}
