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
// symbols) or 2 (one-letter ones); sought is the quoted characters the round looks for, here
// the quoted character being covered.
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
