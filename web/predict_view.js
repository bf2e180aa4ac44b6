// The predict mode's view: the question before a decision, one button a choice in #predict, the
// feedback on the last answer, the tally, and what a screen reader hears of them. It draws
// what it is given and keeps nothing.
import {choiceLabel} from "./predict.js";

export function makePredictView() {
  const byId = (id) => document.getElementById(id);
  const box = byId("predict-box");
  const questionView = byId("predict-question");
  const choicesView = byId("predict");
  const feedbackView = byId("predict-feedback");
  const tallyView = byId("predict-tally");
  const saidView = byId("predict-said");

  // The question and its choices (key names the decision, so that the buttons of the same
  // decision are kept, and with them the focus), the feedback and the tally, "" for none.
  function draw({key, question, choices, feedback, tally}) {
    box.hidden = false;
    questionView.textContent = question;
    if (choicesView.dataset.key !== String(key)) {
      choicesView.dataset.key = String(key);
      choicesView.replaceChildren(...choices.map((choice) => {
        const button = document.createElement("button");
        button.type = "button";
        button.dataset.symbol = choice.symbol;
        button.textContent = choiceLabel(choice);
        return button;
      }));
    }
    choicesView.hidden = choices.length === 0;
    feedbackView.textContent = feedback;
    feedbackView.hidden = feedback === "";
    tallyView.textContent = tally;
    tallyView.hidden = tally === "";
  }

  function hide() {
    if (!box.hidden) box.hidden = true;
  }

  // After an answer moved on, the focus goes to the next question's first choice, or to the
  // feedback once there is no question left.
  function focusAnswer() {
    (choicesView.querySelector("button") || feedbackView).focus();
  }

  // Said once by a screen reader, the same text again included.
  function announce(text) {
    saidView.textContent = saidView.textContent === text ? text + "\u00a0" : text;
  }

  return {choicesView, draw, hide, focusAnswer, announce};
}
