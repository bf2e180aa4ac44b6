// The characters that steer the direction of text (a right-to-left override, U+202E, among
// them), which would turn the word round on the screen and show nothing of their own: the
// page shows each as a mark with its short name, so that the word reads as the console reads
// it, from left to right, and a character of the word that the page marks is seen.

const marks = new Map(Object.entries({
  "\u061c": "ALM", "\u200e": "LRM", "\u200f": "RLM", "\u202a": "LRE", "\u202b": "RLE", "\u202c": "PDF",
  "\u202d": "LRO", "\u202e": "RLO", "\u2066": "LRI", "\u2067": "RLI", "\u2068": "FSI", "\u2069": "PDI",
}));
const controls = /[\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/;

// Whether text holds such a character.
export function hasBidiControl(text) {
  return controls.test(text);
}

// text in pieces: strings, and for each such character {mark, code}: its short name ("RLO")
// and its code point as Unicode writes it ("U+202E").
export function bidiPieces(text) {
  const pieces = [];
  let plain = "";
  for (const character of text) {
    const mark = marks.get(character);
    if (mark === undefined) {
      plain += character;
      continue;
    }
    if (plain !== "") pieces.push(plain);
    plain = "";
    pieces.push({mark, code: "U+" + character.codePointAt(0).toString(16).toUpperCase().padStart(4, "0")});
  }
  if (plain !== "") pieces.push(plain);
  return pieces;
}
