// Sentences on what the console makes of the field's text that the answer alone does not
// show: characters that its code page lacks, and text after the one word it reads.
import {lessonTexts} from "./texts.js";

const replacementByte = 0x3f; // "?", the byte of a character that code page 852 lacks

// The console's blanks, which end a word: tab, line feed, vertical tab, form feed, carriage
// return and space, and no other space of Unicode's.
const blanks = /^[\t\n\v\f\r ]+|[\t\n\v\f\r ]+$/g;

// The sentence on characters of the word that code page 852 lacks, or null when it has them
// all. wordText is the word as the field holds it, and wordBytes what the page encoded it to,
// one byte a character (a code point): a character that became "?" and was no "?" is one the
// code page lacks. Neighbours are quoted together, so that an emoji of several code points
// stays whole.
export function foreignNote(wordText, wordBytes) {
  const characters = Array.from(wordText);
  const runs = [];
  let count = 0;
  let previous = -2;
  characters.forEach((character, i) => {
    if (wordBytes[i] !== replacementByte || character === "?") return;
    if (previous === i - 1) runs[runs.length - 1] += character;
    else runs.push(character);
    previous = i;
    ++count;
  });
  return count === 0 ? null : lessonTexts.foreign(runs, count);
}

// The sentence on text after the word, or null when only blanks follow it. word is the word
// as the field holds it, rest the field's text after it; a long rest is cut to its first 40
// characters.
export function oneWordNote(word, rest) {
  const after = Array.from(rest.replace(blanks, ""));
  if (after.length === 0) return null;
  return lessonTexts.oneWord(word, after.length > 40 ? after.slice(0, 40).join("") + "…" : after.join(""));
}
