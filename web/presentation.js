// The presentation mode, for a projector: the word, the table, the step's sentence and the
// player, large, and nothing else; a presenter's remote steps the player with its keys. The
// mode is the page's state's `presenting`, turned on and off by setPresenting() alone.

// What a key does in the mode: "next", "back", "leave", or null for a key that the focused
// control uses itself, or one that is not the mode's. target is the focused element as
// {tag, type}: its tag name and, for an input, its type, or "editable" for an element whose
// text can be edited.
export function presentationMove(key, {tag, type = ""}) {
  if (key === "Escape") return "leave";
  const move = {PageDown: "next", " ": "next", ArrowRight: "next", PageUp: "back", ArrowLeft: "back"}[key] ?? null;
  if (move === null) return null;
  const name = tag.toLowerCase();
  // The field, the slider, a menu and the mode's radio buttons use all of these keys; a
  // button or a summary uses Space to press itself.
  if (name === "input" || name === "select" || name === "textarea" || type === "editable") return null;
  if ((name === "button" || name === "summary") && key === " ") return null;
  return move;
}

const toggleId = "present";

// The mode turned on or off: the page's state, the style sheet's layout (main's
// data-presenting) and the toggle's aria-pressed; the compared cell stays in the table's
// view at its new size. shown is the page as start.js holds it, {views, state}.
export function setPresenting(shown, on) {
  shown.state.presenting = on;
  const main = document.querySelector("main");
  if (on) {
    main.dataset.presenting = "";
  } else {
    delete main.dataset.presenting;
  }
  document.getElementById(toggleId).setAttribute("aria-pressed", String(on));
  shown.views.keepComparedInView();
  if (on) window.scrollTo({top: 0, behavior: "instant"});
}

// The toggle and the keys of the mode. step(delta) steps the player back (-1) or on (1) as its
// buttons do; toggled() follows a change that the toggle or Escape made (the address keeps it).
export function listenPresentation(shown, step, toggled) {
  const toggle = document.getElementById(toggleId);
  toggle.disabled = false;
  toggle.addEventListener("click", () => {
    setPresenting(shown, !shown.state.presenting);
    toggled();
  });
  document.addEventListener("keydown", (event) => {
    // A key that a control of the page took already (the player's own arrows) is done.
    if (!shown.state.presenting || event.defaultPrevented || event.altKey || event.ctrlKey || event.metaKey) return;
    const target = event.target instanceof Element ? event.target : document.body;
    const move = presentationMove(event.key, {
      tag: target.tagName,
      type: target.isContentEditable ? "editable" : target.getAttribute("type") ?? "",
    });
    if (move === null) return;
    event.preventDefault();
    if (move === "leave") {
      setPresenting(shown, false);
      toggled();
    } else if (shown.state.searchable) {
      step(move === "next" ? 1 : -1);
    }
  });
}
