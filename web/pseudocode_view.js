// The greedy rule beside the player, one item of #pseudocode a line, with the line that the
// step shown carries out marked: aria-current="step" for a screen reader, and for the eye a
// frame, a heavier weight and a pointer, so that it is not told by colour alone.
import {pseudocodeLines} from "./pseudocode.js";

// The view over list (the <ol> #pseudocode), filled with the rule's lines. draw(line) marks
// item line, or none for -1.
export function makePseudocodeView(list) {
  const items = pseudocodeLines.map((text, index) => {
    const item = document.createElement("li");
    item.dataset.line = String(index);
    item.textContent = text;
    return item;
  });
  list.replaceChildren(...items);
  let marked = -1;
  function draw(line) {
    if (line === marked) return;
    if (marked >= 0) items[marked].removeAttribute("aria-current");
    if (line >= 0) items[line].setAttribute("aria-current", "step");
    marked = line;
  }
  return {draw};
}
