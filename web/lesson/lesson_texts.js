// Every Polish text of the lesson's model, in one record, so that a translator sees them all
// and the page's texts can take them in as they are. A text that holds the word or a symbol
// is a function of those parts, already written as the page shows them.

// A piece of the word as the page quotes it.
function quoted(text) {
  return "„" + text + "”";
}

// "1.", "2." ...: an ordinal as Polish writes it in figures.
function ordinal(number) {
  return number + ".";
}

export const lessonTexts = Object.freeze({
  // The greedy rule, one line of plain pseudocode an item of #pseudocode.
  pseudocode: Object.freeze([
    "Weź pierwszy znak słowa bez symbolu. Nie ma takiego? Słowo jest zapisane.",
    "Runda 1: porównuj po kolei każdy symbol układu z tym znakiem i następnym.",
    "Pasuje symbol z dwóch liter? Weź go i przejdź za oba znaki.",
    "Runda 2: porównuj po kolei każdy symbol układu z samym tym znakiem.",
    "Pasuje symbol z jednej litery? Weź go i przejdź za ten znak.",
    "Koniec rundy. Jest symbol? Wróć do pierwszego wiersza. Nie ma? Przejdź do rundy 2.",
    "W rundzie 2 nic nie pasuje? Zatrzymaj się bez wyniku: program nie wraca do wcześniejszych wyborów.",
  ]),

  // The answer's place while the player stands between its first step and its last.
  revealSoFar: "Do tego kroku program wybrał:",
  revealNothingYet: "Do tego kroku program nie wybrał jeszcze żadnego symbolu.",

  // Spell it yourself: the verdict on the pupil's symbols, as the pupil goes and at the end.
  judgeStart: (word) => "Klikaj w tablicy symbole, które po kolei zapisują słowo " + quoted(word) + ".",
  judgeMisfit: (symbol, done, rest) => rest === ""
    ? symbol + " to już za dużo: słowo " + quoted(done) + " jest zapisane bez niego."
    : symbol + " tu nie pasuje: " + (done === "" ? "słowo zaczyna się od " : "po " + quoted(done) + " słowo ma dalej ") +
      quoted(rest) + ".",
  judgePrefix: (spelled, done, rest) => spelled + " zapisuje początek słowa, " + quoted(done) + ". Zostało " +
    quoted(rest) + ".",
  judgeWhole: (spelled) => "Całe słowo zapisane: " + spelled + ".",
  judgeProgramAnswer: "To dokładnie odpowiedź programu.",
  // Where the pupil's symbols leave the program's choices; the program's symbol there has two
  // letters, since a fitting symbol of the pupil's at the same place would have been taken.
  judgeDeparts: (spelled, whole, programSymbol) => spelled + (whole ? " to poprawny zapis" : " to dobry początek") +
    ", ale program wybrał " + programSymbol + ", bo symbol z dwóch liter ma pierwszeństwo.",
  judgeProgramStopped: (character) => " Potem program nie znalazł symbolu dla " + quoted(character) +
    " i zatrzymał się, bo nie wraca do wcześniejszych wyborów.",

  // Predict: the question before a decision, the choices, the feedback and the tally.
  predictQuestion: (position, rest) => "Co program weźmie teraz, od " + ordinal(position + 1) + " znaku słowa (" +
    quoted(rest) + ")?",
  predictNone: "żaden — program się zatrzyma",
  predictRight: "Dobrze! ",
  predictWrong: "Nie tym razem. ",
  predictTryAgain: " Spróbuj jeszcze raz.",
  // The reasons, each for the choice the program makes.
  reasonTwoOverOne: (two, one) => "Program bierze " + two + ", bo symbol z dwóch liter ma pierwszeństwo przed " +
    one + ".",
  reasonTwoOnly: (two, letters) => "Program bierze " + two + ": to jedyny symbol, który pasuje do " + quoted(letters) +
    ".",
  reasonOneLast: (one, character) => "Program bierze " + one + ": " + quoted(character) +
    " to ostatni znak, więc symbol z dwóch liter nie ma tu miejsca.",
  reasonOneOnly: (one, letters) => "Program bierze " + one + ", bo żaden symbol z dwóch liter nie pasuje do " +
    quoted(letters) + ".",
  reasonNone: (character) => "Żaden symbol nie pasuje do " + quoted(character) +
    ", więc program się zatrzymuje: nie wraca do wcześniejszych wyborów.",
  // Why a wrong choice is wrong, without giving the right one away.
  wrongOneLetter: (one) => one + " pasuje, ale program sprawdza najpierw symbole z dwóch liter.",
  wrongNone: "Tu pasuje jakiś symbol, więc program się nie zatrzymuje.",
  tally: (right, answered) => "Trafione: " + right + " z " + answered,

  // The same word without Polish letters, when the search stopped at one.
  plainLetter: (letter) => quoted(letter) + " to polska litera, a żaden symbol jej nie ma.",
  plainSpelled: (plain, symbols) => " Bez polskich liter słowo " + quoted(plain) + " da się zapisać: " + symbols + ".",
  plainStops: (plain, position, character) => " Bez polskich liter też się nie da: " + quoted(plain) +
    " zatrzymuje się na " + ordinal(position + 1) + " znaku, " + quoted(character) + ".",
  plainOffer: (plain) => "Wpisz " + quoted(plain),

  // What the console does with what the field holds.
  foreign: (runs, count) => (count === 1 ? "Znak " : "Znaki ") + runs.map(quoted).join(", ") +
    (count === 1 ? " nie należy" : " nie należą") + " do strony kodowej 852, której używa program, więc program " +
    "dostaje " + (count === 1 ? "w jego miejscu „?”." : "w ich miejscu „?”, jeden za każdy znak."),
  oneWord: (word, rest) => "Program czyta jedno słowo: " + quoted(word) + ". Resztę, " + quoted(rest) +
    ", pomija.",
});
