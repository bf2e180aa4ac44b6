// Predict: the decisions of the native converter's searches with their choices, answers and
// reasons, the feedback on right and wrong answers, and the tally of first tries.
import {test} from "node:test";
import assert from "node:assert/strict";
import {answerPrediction, choiceLabel, predictions, recordAnswer, tallyText} from "../predict.js";
import {runOf, symbols} from "./lesson_native.mjs";

function predictionsOf(word) {
  const {steps, decisions, characters} = runOf(word);
  return predictions(steps, decisions, characters, symbols);
}

// [word, for each decision: its step, position, the choices' symbols ("" for none), the
// answer, the reason], and the question of the first.
const words = [
  ["carbon", "Co program weźmie teraz, od 1. znaku słowa („CARBON”)?", [
    [22, 0, ["Ca", "C", ""], "Ca", "Program bierze Ca, bo symbol z dwóch liter ma pierwszeństwo przed C."],
    [63, 2, ["Rb", ""], "Rb", "Program bierze Rb: to jedyny symbol, który pasuje do „RB”."],
    [195, 4, ["O", ""], "O", "Program bierze O, bo żaden symbol z dwóch liter nie pasuje do „ON”."],
    [326, 5, ["N", ""], "N", "Program bierze N: „N” to ostatni znak, więc symbol z dwóch liter nie ma tu miejsca."],
  ]],
  ["nag", "Co program weźmie teraz, od 1. znaku słowa („NAG”)?", [
    [13, 0, ["Na", "N", ""], "Na", "Program bierze Na, bo symbol z dwóch liter ma pierwszeństwo przed N."],
    [255, 2, [""], "", "Żaden symbol nie pasuje do „G”, więc program się zatrzymuje: nie wraca do wcześniejszych wyborów."],
  ]],
];

for (const [word, question, expected] of words) {
  test(`the decisions of ${word}: choices, answer and reason`, () => {
    const found = predictionsOf(word);
    assert.equal(found[0].question, question);
    assert.deepEqual(found.map((decision) => [decision.step, decision.position, decision.choices.map((c) => c.symbol),
                                              decision.answer, decision.reason]), expected);
    for (const decision of found) {
      for (const choice of decision.choices) {
        assert.equal(choice.entry < 0 ? "" : symbols[choice.entry], choice.symbol);
      }
    }
  });
}

test("the program's choice is always the first of the choices: the two-letter symbol, then the one-letter one", () => {
  for (const word of ["bacon", "hello", "scan", "b\0b", "nagg", "u".repeat(63), "ArGoN"]) {
    for (const decision of predictionsOf(word)) {
      assert.equal(decision.choices[0].symbol, decision.answer, `${JSON.stringify(word)}, step ${decision.step + 1}`);
      assert.equal(decision.choices.at(-1).symbol, "");
    }
  }
});

test("an answer: right says why, wrong says why not and asks again, a symbol not offered is refused", () => {
  const [carbonFirst] = predictionsOf("carbon");
  const nagLast = predictionsOf("nag")[1];
  const cases = [
    [carbonFirst, "Ca", true, "Dobrze! Program bierze Ca, bo symbol z dwóch liter ma pierwszeństwo przed C."],
    [carbonFirst, "C", false,
     "Nie tym razem. C pasuje, ale program sprawdza najpierw symbole z dwóch liter. Spróbuj jeszcze raz."],
    [carbonFirst, "", false,
     "Nie tym razem. Tu pasuje jakiś symbol, więc program się nie zatrzymuje. Spróbuj jeszcze raz."],
    [nagLast, "", true,
     "Dobrze! Żaden symbol nie pasuje do „G”, więc program się zatrzymuje: nie wraca do wcześniejszych wyborów."],
  ];
  for (const [decision, symbol, right, sentence] of cases) {
    assert.deepEqual(answerPrediction(decision, symbol), {right, sentence}, `${decision.step}: ${symbol}`);
  }
  assert.throws(() => answerPrediction(carbonFirst, "Co"), /not a choice/);
  assert.throws(() => answerPrediction(nagLast, "G"), /not a choice/);
  assert.deepEqual(carbonFirst.choices.map(choiceLabel), ["Ca", "C", "żaden — program się zatrzyma"]);
});

test("the tally counts each decision's first answer only", () => {
  let tally = [];
  assert.equal(tallyText(tally), "Trafione: 0 z 0");
  // Carbon: C first at decision 1, then Ca; then Rb, O and N at once; decision 2 asked again.
  for (const [place, right, shown] of [
    [0, false, "Trafione: 0 z 1"], [0, true, "Trafione: 0 z 1"], [1, true, "Trafione: 1 z 2"],
    [2, true, "Trafione: 2 z 3"], [3, true, "Trafione: 3 z 4"], [1, false, "Trafione: 3 z 4"],
  ]) {
    const before = tally;
    const kept = before.slice();
    tally = recordAnswer(before, place, right);
    assert.equal(tallyText(tally), shown);
    assert.deepEqual(before, kept, "the tally before stays as it was");
  }
  // Answers in any order of the decisions, as after a jump with the slider.
  assert.equal(tallyText(recordAnswer(recordAnswer([], 3, true), 1, false)), "Trafione: 1 z 2");
});
