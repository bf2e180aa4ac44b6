// The view of spelling it yourself: the verdict on the pupil's symbols, their tiles, the
// undo and clear buttons, and the table's cells made operable by keyboard. It draws what it
// is given and keeps nothing.

// views are the page's own (views.js): the tiles and the chosen cells are drawn as the
// answer's are.
export function makeSpellView(views) {
  const byId = (id) => document.getElementById(id);
  const box = byId("spell-box");
  const verdictView = byId("spell-verdict");
  const tilesView = byId("spell-tiles");
  const table = byId("table");
  const cells = Array.from(table.querySelectorAll("[data-index]"));
  const saidView = byId("spell-said");
  let operable = false;

  // While the pupil spells, the table is one stop of the keyboard, whose arrow keys move
  // among its cells (makeStop): the cell focused last, or the first; otherwise only the
  // chosen cells are stops, as views.markChosen leaves them.
  function makeOperable(on) {
    if (!on && !operable) return;
    const focused = cells.indexOf(document.activeElement);
    const stop = focused >= 0 ? focused : Math.max(0, cells.findIndex((cell) => cell.dataset.stop !== undefined));
    operable = on;
    cells.forEach((cell, index) => {
      if (on) {
        cell.tabIndex = index === stop ? 0 : -1;
        cell.toggleAttribute("data-stop", index === stop);
      } else if (cell.dataset.chosen === undefined) {
        cell.removeAttribute("tabindex");
      } else {
        cell.tabIndex = 0;
      }
    });
  }

  // The cell of entry index is the table's stop of the keyboard, and with focus, takes it.
  function makeStop(index, focus) {
    if (!operable) return;
    for (const cell of table.querySelectorAll("[data-stop]")) {
      cell.tabIndex = -1;
      delete cell.dataset.stop;
    }
    cells[index].tabIndex = 0;
    cells[index].dataset.stop = "";
    if (focus) cells[index].focus();
  }

  // The verdict, the pupil's symbols (entry indices) as tiles, those from departsAt on marked
  // as leaving the program's choices (-1 for none), and as the table's chosen cells, which
  // are operable when usable.
  function draw({verdict, indices, departsAt, usable}) {
    box.hidden = false;
    verdictView.textContent = verdict;
    views.keepTiles(tilesView, indices, departsAt < 0 ? Infinity : departsAt);
    tilesView.hidden = indices.length === 0;
    views.markChosen(indices);
    makeOperable(usable);
    byId("spell-undo").disabled = !usable;
    byId("spell-clear").disabled = !usable;
  }

  // Returns whether it was shown.
  function hide() {
    const shown = !box.hidden;
    box.hidden = true;
    makeOperable(false);
    return shown;
  }

  // Said once by a screen reader, the same text again included.
  function announce(text) {
    saidView.textContent = saidView.textContent === text ? text + "\u00a0" : text;
  }

  return {table, undo: byId("spell-undo"), clear: byId("spell-clear"), draw, hide, announce, makeStop};
}
