// Every text that the page's scripts write, in Polish, in one place for whoever reviews or
// translates them; the views and the sentences only choose among them and fill them in. A
// text that takes values is a function of them: numbers as the page counts them, from 1, and
// characters and symbols as they are to be shown. The console's texts are not here: the page
// shows those as the WebAssembly writes them. Node loads this file as it is.

// A piece of the word as a sentence cites it.
export const quote = (text) => `„${text}”`;
// What stands for the rest of a text that is shown only in part.
export const more = "…";

// The player's sentences, one for each kind of step of the search. round is 1 (two-letter
// symbols) or 2 (one-letter ones); sought is the quote characters the round looks for, here
// the quote character being covered.
export const sentences = {
  start: (place, here) => `${place}. znak słowa: ${here}, ostatni. Szukam dla niego symbolu.`,
  startWithNext: (place, here, pair) =>
    `${place}. znak słowa: ${here}. Szukam dla niego symbolu, najpierw z dwóch liter: ${pair}.`,
  passOnLast: (round, here) =>
    `Runda ${round}: ${here} to ostatni znak, więc żaden symbol z dwóch liter nie może pasować. ` +
    "Program i tak porównuje wszystkie.",
  pass: (round, sought) => `Runda ${round}: szukam symbolu ${sought}, porównując po kolei wszystkie symbole układu.`,
  // The first comparison of a round says what the round accepts, before the comparison.
  accepts: (round) => round === 1 ? "Runda 1 przyjmuje tylko symbole z dwóch liter. "
    : `Runda ${round} przyjmuje tylko symbole z jednej litery. `,
  comparison: (symbol, number, sought, outcome) => `Porównuję ${symbol} (nr ${number}) z ${sought}: ${outcome}`,
  matches: "pasuje!",
  differs: "nie pasuje.",
  hasOneLetter: "nie pasuje, bo ma jedną literę.",
  hasTwoLetters: "nie pasuje, bo ma dwie litery.",
  wordEndsAfter: (here) => `nie pasuje, bo po ${here} słowo się kończy.`,
  // goesOn is one of the two below.
  match: (round, symbol, sought, chosen, goesOn) =>
    `Runda ${round}: ${symbol} pasuje do ${sought}. Biorę go jako ${chosen}. symbol wyniku.${goesOn}`,
  goesOnAt: (place, character) => ` Dalej ${place}. znak, ${character}.`,
  wordEnded: " To był koniec słowa.",
  // then is one of the two below.
  passFound: (round, symbol, then) => `Koniec rundy ${round}: wybrany ${symbol}.${then}`,
  nowAt: (place, character) => ` Teraz ${place}. znak, ${character}.`,
  wordWritten: " Całe słowo zapisane symbolami.",
  noTwoLetterSymbol: (sought) =>
    `Koniec rundy 1: żaden symbol z dwóch liter nie pasuje do ${sought}. Teraz runda 2: symbole z jednej litery.`,
  noSymbol: (here) =>
    `Koniec rundy 2: żaden symbol nie pasuje do ${here}. Program nie wraca do wcześniejszych wyborów, ` +
    "więc tu kończy bez wyniku.",
};

// A cell's accessible name, and its places in the answer when chosen: ordinals is a list of
// "1." and the like.
export const cellLabel = (name, symbol, number) => `${name}, ${symbol}, liczba atomowa ${number}`;
export const cellChosen = (ordinals) => ", wybrany: " + (ordinals.length === 1 ? ordinals[0]
  : ordinals.slice(0, -1).join(", ") + " i " + ordinals[ordinals.length - 1]) + " symbol";

// The answer and what explains a failure.
export const answer = {
  chosenBeforeFailure: "Przed zatrzymaniem program wybrał:",
  noneChosen: "Program nie wybrał ani jednego symbolu.",
  coveringExists: "A jednak to słowo da się zapisać:",
  // place: from which symbol of the covering it departs from the program's choices.
  coveringMissed: (place) => "Program bierze najpierw symbol z dwóch liter i nigdy się nie cofa, więc tego zapisu " +
    `nie znajduje. Ten zapis różni się od wyboru programu od ${place}. symbolu (symbole w przerywanej ramce).`,
  // character: the character that no split gets past, at place in the word.
  noCovering: (character, place) => "Tego słowa nie da się zapisać symbolami pierwiastków przy żadnym podziale: " +
    `żaden podział nie przechodzi przez znak ${quote(character)} (${place}. znak słowa).`,
  // The WebAssembly would not start.
  noWebAssembly: "Nie udało się uruchomić WebAssembly w tej przeglądarce, więc strona nie może " +
    "zamieniać słów na symbole. Otwórz ją w nowszej lub innej przeglądarce albo włącz WebAssembly, " +
    "jeśli wyłączają je ustawienia (na przykład tryb zwiększonej ochrony).",
};

// The input as the console reads it. count is the number of blanks, written as Polish writes
// numbers.
export const reading = {
  skipped: (count) => `Pominięte odstępy przed słowem: ${count}. `,
  uncoveredTitle: "Tego znaku nie pokrywa żaden symbol",
  unreadSaid: " Nieprzeczytane: ",
  unreadTitle: "Tej części program nie czyta",
};

// The player's controls and where it stands.
export const player = {
  play: "Odtwarzaj",
  pause: "Pauza",
  ready: "Naciśnij „>”, aby zobaczyć pierwszy krok szukania.",
  tooLong: "Słowo jest za długie, program go nie przeszukuje.",
  noWord: "Brak słowa do przeszukania.",
  // The slider's value as said, and the count shown: by decision place of places (on line
  // of lines), or by line.
  decisionValue: (place, places) => `decyzja ${place} z ${places}`,
  stepValue: (place, places) => `krok ${place} z ${places}`,
  decisionCount: (place, places, line, lines) => `Decyzja ${place} z ${places} (wiersz ${line} z ${lines}).`,
  stepCount: (line, lines) => `Krok ${line} z ${lines}.`,
};

// Sharing: the result as text (the word, the console's answer, and on success each element),
// and what a copy says.
export const share = {
  word: (word) => `Słowo: ${quote(word)}`,
  element: (symbol, name, number) => `${symbol} – ${name} (${number})`,
  elementsJoiner: ", ",
  linkCopied: "Skopiowano link do tego słowa.",
  resultCopied: "Skopiowano wynik.",
  refused: (text) => `Przeglądarka nie pozwoliła skopiować. Zaznacz tekst i skopiuj go samodzielnie: ${text}`,
};

// The page's markup, index.html, whose texts the build writes in from here ({{markup.NAME}},
// or another text of this file by its name, as {{player.play}}); they stand there before the
// scripts run, and with JavaScript off.
export const markup = {
  title: "Quillomat: słowo z symboli pierwiastków",
  description: "Quillomat zapisuje słowo symbolami pierwiastków chemicznych i pokazuje krok po kroku, jak szuka ich w układzie okresowym.",
  intro: "Słowo zapisane symbolami pierwiastków chemicznych, tak jak w programie konsolowym: od lewej, symbol z dwóch liter ma pierwszeństwo, a raz wybrany symbol zostaje.",
  noScript: "Ta strona potrzebuje JavaScriptu. Włącz go w przeglądarce i wczytaj stronę ponownie, aby zapisywać słowa symbolami pierwiastków.",
  tableTitle: "Układ okresowy",
  tableBox: "Układ okresowy, przewijany w poziomie",
  elements: "Pierwiastki",
  prompt: "Podaj text do konwersji:",
  result: "Wynik",
  start: "Wpisz słowo, a program zapisze je symbolami pierwiastków. Możesz też wybrać przykład:",
  copyLink: "Kopiuj link",
  copyResult: "Kopiuj wynik",
  playerTitle: "Krok po kroku",
  firstStep: "Pierwszy krok",
  previousStep: "Poprzedni krok",
  nextStep: "Następny krok",
  lastStep: "Ostatni krok",
  speed: "Tempo",
  speedThird: "1 krok co 3 sekundy",
  speed1: "1 krok na sekundę",
  speed2: "2 kroki na sekundę",
  speed10: "10 kroków na sekundę",
  speed50: "50 kroków na sekundę",
  speed250: "250 kroków na sekundę",
  step: "Krok",
  stepBy: "Przechodź",
  byComparison: "po jednym porównaniu",
  byDecision: "po jednej decyzji",
  ruleTitle: "Reguła programu",
  programWrites: "Program wypisuje:",
  wholeTrace: "Wszystkie wiersze, które wypisuje program",
  traceBox: "Wiersze programu",
};

// The presentation mode, for a projector: the toggle that turns it on and off (its
// aria-pressed says which), in index.html.
export const presentation = {
  toggle: "Pokaz na rzutniku",
};

// The lesson: the pseudocode, predict, spell it yourself, the answer mid-step and the notes on
// what the console does not read.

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
  judgeStart: (word) => "Klikaj w tablicy symbole, które po kolei zapisują słowo " + quote(word) + ".",
  judgeMisfit: (symbol, done, rest) => rest === ""
    ? symbol + " to już za dużo: słowo " + quote(done) + " jest zapisane bez niego."
    : symbol + " tu nie pasuje: " + (done === "" ? "słowo zaczyna się od " : "po " + quote(done) + " słowo ma dalej ") +
      quote(rest) + ".",
  judgePrefix: (spelled, done, rest) => spelled + " zapisuje początek słowa, " + quote(done) + ". Zostało " +
    quote(rest) + ".",
  judgeWhole: (spelled) => "Całe słowo zapisane: " + spelled + ".",
  judgeProgramAnswer: "To dokładnie odpowiedź programu.",
  // Where the pupil's symbols leave the program's choices; the program's symbol there has two
  // letters, since a fitting symbol of the pupil's at the same place would have been taken.
  judgeDeparts: (spelled, whole, programSymbol) => spelled + (whole ? " to poprawny zapis" : " to dobry początek") +
    ", ale program wybrał " + programSymbol + ", bo symbol z dwóch liter ma pierwszeństwo.",
  judgeProgramStopped: (character) => " Potem program nie znalazł symbolu dla " + quote(character) +
    " i zatrzymał się, bo nie wraca do wcześniejszych wyborów.",

  // Predict: the question before a decision, the choices, the feedback and the tally.
  predictQuestion: (position, rest) => "Co program weźmie teraz, od " + ordinal(position + 1) + " znaku słowa (" +
    quote(rest) + ")?",
  predictNone: "żaden — program się zatrzyma",
  predictRight: "Dobrze! ",
  predictWrong: "Nie tym razem. ",
  predictTryAgain: " Spróbuj jeszcze raz.",
  // The reasons, each for the choice the program makes.
  reasonTwoOverOne: (two, one) => "Program bierze " + two + ", bo symbol z dwóch liter ma pierwszeństwo przed " +
    one + ".",
  reasonTwoOnly: (two, letters) => "Program bierze " + two + ": to jedyny symbol, który pasuje do " + quote(letters) +
    ".",
  reasonOneLast: (one, character) => "Program bierze " + one + ": " + quote(character) +
    " to ostatni znak, więc symbol z dwóch liter nie ma tu miejsca.",
  reasonOneOnly: (one, letters) => "Program bierze " + one + ", bo żaden symbol z dwóch liter nie pasuje do " +
    quote(letters) + ".",
  reasonNone: (character) => "Żaden symbol nie pasuje do " + quote(character) +
    ", więc program się zatrzymuje: nie wraca do wcześniejszych wyborów.",
  // Why a wrong choice is wrong, without giving the right one away.
  wrongOneLetter: (one) => one + " pasuje, ale program sprawdza najpierw symbole z dwóch liter.",
  wrongNone: "Tu pasuje jakiś symbol, więc program się nie zatrzymuje.",
  tally: (right, answered) => "Trafione: " + right + " z " + answered,

  // The same word without Polish letters, when the search stopped at one.
  plainLetter: (letter) => quote(letter) + " to polska litera, a żaden symbol jej nie ma.",
  plainSpelled: (plain, symbols) => " Bez polskich liter słowo " + quote(plain) + " da się zapisać: " + symbols + ".",
  plainStops: (plain, position, character) => " Bez polskich liter też się nie da: " + quote(plain) +
    " zatrzymuje się na " + ordinal(position + 1) + " znaku, " + quote(character) + ".",
  plainOffer: (plain) => "Wpisz " + quote(plain),

  // What the console does with what the field holds.
  foreign: (runs, count) => (count === 1 ? "Znak " : "Znaki ") + runs.map(quote).join(", ") +
    (count === 1 ? " nie należy" : " nie należą") + " do strony kodowej 852, której używa program, więc program " +
    "dostaje " + (count === 1 ? "w jego miejscu „?”." : "w ich miejscu „?”, jeden za każdy znak."),
  oneWord: (word, rest) => "Program czyta jedno słowo: " + quote(word) + ". Resztę, " + quote(rest) +
    ", pomija.",
});

// The link, the page opened from a file, and the marks of characters that steer the text's
// direction.
export const linkTexts = Object.freeze({
  // Kopiuj link on a page opened from a file: the address names a file of this computer.
  fileLinkCopied: "Strona jest otwarta z pliku, więc skopiowany link do niej działa tylko na tym komputerze. " +
    "Aby podzielić się słowem, umieść stronę na serwerze WWW.",
  // code: the character's code point, as "U+202E".
  bidiMarkTitle: (code) => `Znak sterujący kierunkiem tekstu (${code})`,
});

// The player in a lesson: what a screen reader hears of the answer, and the sentence that
// ties the console's letter to the explanation's when they differ.
export const playerLesson = Object.freeze({
  // The elements of a success as said after the console's "Gotowe!": "Ca, wapń; Rb, rubid".
  saidElement: (symbol, name) => symbol + ", " + name,
  saidElementsJoiner: "; ",
  // consoleCharacter as the console upper-cases it, at consolePlace; character, at place, is
  // where every split stops. The console stops earlier because of its own choices.
  stopsEarlier: (consoleCharacter, consolePlace, character, place) => "Program zatrzymał się na " +
    quote(consoleCharacter) + " (" + ordinal(consolePlace) + " znak słowa), bo nie wraca do wcześniejszych wyborów; " +
    "inny podział przechodzi przez " + quote(consoleCharacter) + ", ale żaden nie przechodzi przez " +
    quote(character) + " (" + ordinal(place) + " znak słowa).",
});

// Pupils answer: predict and spell it yourself, as the page runs them (their sentences are
// lessonTexts's).
export const answersTexts = Object.freeze({
  // The two modes beside the player's others (after "Przechodź"), and the buttons of the
  // pupil's spelling.
  byPrediction: "przewidując każdą decyzję",
  bySpelling: "układając słowo samodzielnie",
  undo: "Cofnij symbol",
  clear: "Wyczyść",
  // Predict, once the last decision has been answered.
  predictEnd: "To była ostatnia decyzja programu.",
  // Spell it yourself, with no word to spell.
  spellNoWord: "Wpisz słowo, a potem zapisz je sam, klikając symbole w tablicy.",
  spellTooLong: "Słowo jest za długie: program go nie zapisuje, więc nie ma z czym porównać zapisu.",
});
