// The view in the address, after the text: #carbon&krok=5&tryb=decyzje&pokaz=1 opens carbon at
// its fifth decision, on the projector. The text's own percent-encoding never holds a raw
// "&", so the view starts at the first one; a hash whose tail is not all view, as an old link
// with a "&" typed by hand, is all text, as it always was.

// The player's modes as the address names them: the step-mode values of the page's state.
const modeNames = Object.freeze({comparison: "porownania", decision: "decyzje", predict: "przewiduj", spell: "sam"});
const modesByName = new Map(Object.entries(modeNames).map(([mode, name]) => [name, mode]));

// The view when the address names none: before the first step, by comparison, on the page.
export const defaultView = Object.freeze({step: 0, mode: "comparison", presenting: false});

// One part of the view: [field, value], or null for a part that is not one.
function viewPart(part) {
  const [key, value, extra] = part.split("=");
  if (extra !== undefined || value === undefined) return null;
  if (key === "krok" && /^\d{1,6}$/.test(value)) return ["step", Number(value)];
  if (key === "tryb" && modesByName.has(value)) return ["mode", modesByName.get(value)];
  if (key === "pokaz" && value === "1") return ["presenting", true];
  return null;
}

// The hash split in two: {textHash, the part that carries the text ("#carbon", or "" for
// none), view: {step (the step's number in the mode, from 1; 0 before the first), mode,
// presenting}}.
export function splitView(hash) {
  const start = hash.indexOf("&");
  if (start >= 0) {
    const parts = hash.slice(start + 1).split("&").map(viewPart);
    if (parts.every((part) => part !== null)) {
      const textHash = hash.slice(0, start);
      return {textHash: textHash === "#" ? "" : textHash, view: {...defaultView, ...Object.fromEntries(parts)}};
    }
  }
  return {textHash: hash, view: {...defaultView}};
}

// The hash of textHash (from hashOf) and view: the step with its mode, a mode other than
// comparisons without a step, and the presentation, each only where it is not the default.
export function withView(textHash, {step, mode, presenting}) {
  let tail = "";
  if (step > 0 || mode !== defaultView.mode) {
    if (step > 0) tail += "&krok=" + step;
    tail += "&tryb=" + (modeNames[mode] ?? modeNames.comparison);
  }
  if (presenting) tail += "&pokaz=1";
  return tail === "" ? textHash : (textHash || "#") + tail;
}
