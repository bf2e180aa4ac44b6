// A word whose search stopped at a Polish letter, offered again without Polish letters: no
// symbol holds ą or ł, so bąk stops at ą, and bak is Ba K. The page asks the converter
// about the plain word; this model only says which word to ask about and what its answer
// means. Words are as the page decodes the console's bytes, one character a byte.
import {lessonTexts} from "./texts.js";

const plainOf = new Map(Object.entries({
  ą: "a", ć: "c", ę: "e", ł: "l", ń: "n", ó: "o", ś: "s", ź: "z", ż: "z",
  Ą: "A", Ć: "C", Ę: "E", Ł: "L", Ń: "N", Ó: "O", Ś: "S", Ź: "Z", Ż: "Z",
}));

// text with each Polish letter as its letter without the mark (ł as l, Ż as Z); every other
// character stays.
export function withoutPolishLetters(text) {
  return Array.from(text, (character) => plainOf.get(character) ?? character).join("");
}

// The word to offer when the search of word stopped at stopAt (the converter's currentChar,
// -1 for none): the word without Polish letters, or null when it did not stop at one.
export function plainSuggestion(word, stopAt) {
  const characters = Array.from(word);
  return stopAt >= 0 && plainOf.has(characters[stopAt]) ? withoutPolishLetters(word) : null;
}

// What the page says of the plain word, with the converter's answer for it (convert's
// {found, upperText, currentChar, symbolIndices}): {sentence, offer}. offer is the word to
// put in the field at a click, or null when the plain word cannot be spelled either, and
// the sentence says where that one stops. letter is the Polish letter the search stopped at.
export function plainOutcome(letter, plain, conversion, symbols) {
  const opening = lessonTexts.plainLetter(letter);
  if (conversion.found) {
    const spelled = conversion.symbolIndices.map((index) => symbols[index]).join(" ");
    return {sentence: opening + lessonTexts.plainSpelled(plain, spelled), offer: plain};
  }
  const stop = conversion.currentChar;
  return {sentence: opening + lessonTexts.plainStops(plain, stop, Array.from(conversion.upperText)[stop]), offer: null};
}
