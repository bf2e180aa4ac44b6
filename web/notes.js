// What the page adds to the console's answer about the field's text: a search stopped at a
// Polish letter, with the same word without Polish letters, which the converter is asked
// about; characters that code page 852 lacks; and text after the one word the console reads.
import {foreignNote, oneWordNote} from "./input_notes.js";
import {plainOutcome, plainSuggestion} from "./plain_letters.js";
import {showNul} from "./steps.js";

// The console's blanks, one code unit each.
function isBlank(code) {
  return (code >= 0x09 && code <= 0x0d) || code === 0x20;
}

// How much of the text after the word the one-word note looks at: it quotes 40 characters.
const restLooked = 100;

// {plain: {sentence, offer} or null, input: the sentences on the field's text}, for an answer
// of start.js's answerOf.
export function notesOf(converter, {text, word, read, wordStart, conversion, stopAt}) {
  const wordText = Array.from(text.slice(wordStart, wordStart + 2 * (read - wordStart))).slice(0, read - wordStart)
    .join("");
  const input = [];
  const foreign = wordText === "" ? null : foreignNote(wordText, word);
  if (foreign !== null) input.push(foreign);
  if (conversion !== null) {
    let restStart = wordStart + wordText.length;
    while (restStart < text.length && isBlank(text.charCodeAt(restStart))) ++restStart;
    const rest = text.slice(restStart, restStart + restLooked);
    const oneWord = oneWordNote(wordText, rest);
    if (oneWord !== null) input.push(oneWord);
  }
  let plain = null;
  if (stopAt >= 0) {
    const decoded = converter.decode(word);
    const suggestion = plainSuggestion(decoded, stopAt);
    if (suggestion !== null) {
      plain = plainOutcome(Array.from(decoded)[stopAt], suggestion,
                           converter.convertBytes(converter.encode(suggestion), false), converter.symbols);
    }
  }
  return {plain, input: input.map(showNul)};
}
