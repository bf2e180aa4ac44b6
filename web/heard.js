// What a screen reader hears, and when: the answer once typing pauses, said with the
// elements' names, and the player's step once stepping pauses. answerSaid and firstSentence
// need no DOM; node loads them as they are.
import {elementName} from "./element_names.js";
import {showNul} from "./steps.js";
import {answer as answerTexts, playerLesson} from "./texts.js";

// How long typing or stepping pauses, in milliseconds, before a live region speaks.
export const pauseDelay = 500;

// The first sentence of text: up to the first full stop, question or exclamation mark that a
// space and a capital letter follow ("3. znak" is no end), or the whole text.
export function firstSentence(text) {
  const end = text.search(/[.!?](?=\s+\p{Lu})/u);
  return end < 0 ? text : text.slice(0, end + 1);
}

// The explanation's sentence, as the answer's view writes it: the program's choices that miss
// a covering, or the character that stops every split; "" for none.
function explanationSentence(explanation) {
  if (explanation === null) return "";
  const {covering, departure, character, place} = explanation;
  return covering !== null ? answerTexts.coveringMissed(departure + 1)
    : answerTexts.noCovering(showNul(character), place + 1);
}

// The answer as one announcement: after a success the console's first line and each symbol
// with its element's name (indices, entries of symbols); otherwise the console's message and,
// after a failure that the page explains (explanation, as the answer's view takes it, or
// null), the explanation's first sentence.
export function answerSaid(answer, indices, symbols, explanation) {
  const message = answer.trim();
  if (indices !== null) {
    const head = message.split("\n")[0];
    return head + " " + indices.map((index) => playerLesson.saidElement(symbols[index], elementName(index)))
      .join(playerLesson.saidElementsJoiner);
  }
  const why = firstSentence(explanationSentence(explanation));
  return showNul(why === "" ? message : message + " " + why);
}

// A polite live region that speaks only once a run of calls pauses for delay milliseconds:
// say(text, key) empties the region at once, silently, and writes text after the pause, so a
// pupil who types or steps quickly hears only where they stop, and a step whose sentence
// equals the last one said is still heard. The same key again (the same step, by default the
// same text), with nothing cleared in between, is no new announcement. clear() empties the
// region and forgets what was said.
export function makeAnnouncer(region, delay = pauseDelay) {
  let timer = 0;
  let last = null;
  function clear() {
    clearTimeout(timer);
    last = null;
    if (region.textContent !== "") region.textContent = "";
  }
  function say(text, key = text) {
    if (key === last) return;
    clear();
    last = key;
    timer = setTimeout(() => {
      region.textContent = text;
    }, delay);
  }
  return {say, clear};
}
