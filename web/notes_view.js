// The notes beside the console's answer: under the explanation of a failure, the same word
// without Polish letters and, when it can be spelled, a button that types it; below the
// answer, the sentences on what the console makes of the field's text.
import {sentenceNodes} from "./marks_view.js";
import {lessonTexts} from "./texts.js";

export function makeNotesView() {
  const plain = document.createElement("p");
  plain.className = "plain";
  const sentence = document.createElement("span");
  const offer = document.createElement("button");
  offer.type = "button";
  offer.className = "plain-offer";
  plain.append(sentence, " ", offer);
  plain.hidden = true;
  document.getElementById("explain").append(plain);
  const inputView = document.getElementById("notes");

  // The note on the plain word ({sentence, offer}), or none for null.
  function drawPlain(outcome) {
    plain.hidden = outcome === null;
    if (outcome === null) return;
    sentence.replaceChildren(...sentenceNodes(outcome.sentence));
    offer.hidden = outcome.offer === null;
    if (outcome.offer !== null) {
      offer.dataset.word = outcome.offer;
      offer.textContent = lessonTexts.plainOffer(outcome.offer);
    }
  }

  // The sentences on the field's text, none for an empty list. A keystroke usually changes
  // none of them, so they are drawn again only when they change.
  let shown = "";
  function drawInput(sentences) {
    const joined = sentences.join("\n");
    if (joined === shown) return;
    shown = joined;
    inputView.replaceChildren(...sentences.map((text) => {
      const note = document.createElement("p");
      note.append(...sentenceNodes(text));
      return note;
    }));
    inputView.hidden = sentences.length === 0;
  }

  return {offer, drawPlain, drawInput};
}
