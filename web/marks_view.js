// Text drawn with each character that steers the text's direction as a visible mark: a box
// with its short name, whose title says what it is.
import {bidiPieces} from "./bidi_marks.js";
import {linkTexts} from "./texts.js";

// The nodes that show text: text nodes, and a span.bidi for each such character.
export function markedNodes(text) {
  return bidiPieces(text).map((piece) => {
    if (typeof piece === "string") return document.createTextNode(piece);
    const mark = document.createElement("span");
    mark.className = "bidi";
    mark.textContent = piece.mark;
    mark.title = linkTexts.bidiMarkTitle(piece.code);
    return mark;
  });
}

// A sentence with each quoted piece („…”) isolated, so that a word written right to left
// cannot turn the sentence's own words round it, and with the marks above.
export function sentenceNodes(sentence) {
  const nodes = [];
  let last = 0;
  for (const quoted of sentence.matchAll(/„([^”]*)”/g)) {
    nodes.push(document.createTextNode(sentence.slice(last, quoted.index + 1)));
    const isolated = document.createElement("bdi");
    isolated.append(...markedNodes(quoted[1]));
    nodes.push(isolated);
    last = quoted.index + quoted[0].length - 1;
  }
  nodes.push(...markedNodes(sentence.slice(last)));
  return nodes;
}
