// Spell it yourself: the pupil's symbols, as entry indices into the converter's table, judged
// against the word and the program's own choices. The word is the one the console read, as
// the page decodes it, one character a byte (convert's upperText, or the word decoded): it
// ends at its first 0 byte, as the converter's text does, and a to z count as A to Z, as the
// converter upper-cases them; no other character changes case. symbols are the converter's
// entries as the page has them ("He", "H"); program is the converter's symbolIndices.
import {asciiUpper} from "./ascii_upper.js";
import {lessonTexts} from "./texts.js";

function wordCharacters(word) {
  return Array.from(asciiUpper(String(word).split("\0")[0]));
}

// How far the pupil's symbols spell the word: the characters they cover, and the place in
// indices of the first symbol that does not fit where it stands (-1 when all fit). An index
// that is no entry of the table fits nowhere.
function walk(characters, indices, symbols) {
  let covered = 0;
  for (let place = 0; place < indices.length; ++place) {
    const symbol = symbols[indices[place]];
    const letters = symbol === undefined ? null : Array.from(asciiUpper(symbol));
    if (letters === null || letters.some((letter, i) => characters[covered + i] !== letter)) {
      return {covered, misfit: place};
    }
    covered += letters.length;
  }
  return {covered, misfit: -1};
}

// The verdict on the pupil's spelling: {spellsPrefix, spellsWord, isProgramAnswer, departsAt}.
// spellsPrefix: the symbols spell the start of the word, true for none; spellsWord: they spell
// all of it; isProgramAnswer: they are the program's own answer; departsAt: the place in
// indices of the first symbol that is not the program's choice at that place, a place after
// the program stopped included, or -1.
export function judge(word, program, indices, symbols) {
  const characters = wordCharacters(word);
  const {covered, misfit} = walk(characters, indices, symbols);
  const spellsPrefix = misfit < 0;
  const spellsWord = spellsPrefix && covered === characters.length;
  // Past the program's last symbol, program[place] is undefined, so every place there departs.
  const departsAt = indices.findIndex((index, place) => index !== program[place]);
  // The program's indices spell the whole word only when its search succeeded.
  return {spellsPrefix, spellsWord, isProgramAnswer: spellsWord && departsAt < 0 && indices.length === program.length,
          departsAt};
}

// The verdict in a sentence or two, for the pupil as they go and at the end (nag, N Ag: "Całe
// słowo zapisane: N Ag. N Ag to poprawny zapis, ale program wybrał Na, bo symbol z dwóch liter
// ma pierwszeństwo. Potem ...").
export function verdictSentence(word, program, indices, symbols) {
  const characters = wordCharacters(word);
  const {covered, misfit} = walk(characters, indices, symbols);
  const verdict = judge(word, program, indices, symbols);
  const written = (places) => places.map((index) => symbols[index] ?? "?").join(" ");
  if (indices.length === 0) return lessonTexts.judgeStart(characters.join(""));
  if (!verdict.spellsPrefix) {
    return lessonTexts.judgeMisfit(symbols[indices[misfit]] ?? "?", characters.slice(0, covered).join(""),
                                   characters.slice(covered).join(""));
  }
  const spelled = written(indices);
  const parts = [verdict.spellsWord ? lessonTexts.judgeWhole(spelled)
    : lessonTexts.judgePrefix(spelled, characters.slice(0, covered).join(""), characters.slice(covered).join(""))];
  if (verdict.isProgramAnswer) {
    parts.push(lessonTexts.judgeProgramAnswer);
  } else if (verdict.departsAt >= 0) {
    // Up to the departure the pupil and the program took the same symbols, so they stand at
    // the same character; the pupil's symbol fits there, so the program found one too, and
    // took the two-letter one.
    parts.push(lessonTexts.judgeDeparts(spelled, verdict.spellsWord, symbols[program[verdict.departsAt]]));
    const programCovered = walk(characters, program, symbols).covered;
    if (programCovered < characters.length) parts[1] += lessonTexts.judgeProgramStopped(characters[programCovered]);
  }
  return parts.join(" ");
}

// window.quillomat.judge(input, indices), but for reading the input: null for a word the
// console refuses (longer than maxTextLength) or reads as empty (no word, or a 0 byte first),
// else judge() of the word against convert(wordBytes), the converter's {upperText,
// symbolIndices} for it. wordBytes are the bytes of the word that the console read.
export function judgeConsoleWord(wordBytes, maxTextLength, convert, indices, symbols) {
  if (wordBytes.length === 0 || wordBytes.length > maxTextLength || wordBytes[0] === 0) return null;
  const conversion = convert(wordBytes);
  return judge(conversion.upperText, conversion.symbolIndices, Array.from(indices, Number), symbols);
}
