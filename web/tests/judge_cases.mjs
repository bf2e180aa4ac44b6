// Spell it yourself: a table of spellings with the verdict on each, for judge() under node
// (lesson_judge.test.mjs) and window.quillomat.judge() in the browser (answers.test.mjs).

export const nagDeparts = "Całe słowo zapisane: N Ag. N Ag to poprawny zapis, ale program wybrał Na, bo symbol z dwóch " +
  "liter ma pierwszeństwo. Potem program nie znalazł symbolu dla „G” i zatrzymał się, bo nie wraca do " +
  "wcześniejszych wyborów.";

// [what it shows, word, the pupil's symbols, spellsPrefix, spellsWord, isProgramAnswer, departsAt, sentence].
export const cases = [
  ["the program's answer", "carbon", "Ca Rb O N", true, true, true, -1,
   "Całe słowo zapisane: Ca Rb O N. To dokładnie odpowiedź programu."],
  ["no symbols yet", "carbon", "", true, false, false, -1,
   "Klikaj w tablicy symbole, które po kolei zapisują słowo „CARBON”."],
  ["a start, the program's own", "carbon", "Ca Rb", true, false, false, -1,
   "Ca Rb zapisuje początek słowa, „CARB”. Zostało „ON”."],
  ["another spelling of the whole word", "carbon", "C Ar B O N", true, true, false, 0,
   "Całe słowo zapisane: C Ar B O N. C Ar B O N to poprawny zapis, ale program wybrał Ca, bo symbol z dwóch " +
   "liter ma pierwszeństwo."],
  ["a wrong symbol inside the word", "carbon", "Ca B", false, false, false, 1,
   "B tu nie pasuje: po „CA” słowo ma dalej „RBON”."],
  ["a wrong first symbol", "carbon", "Co", false, false, false, 0, "Co tu nie pasuje: słowo zaczyna się od „CARBON”."],
  ["one symbol too many", "carbon", "Ca Rb O N N", false, false, false, 4,
   "N to już za dużo: słowo „CARBON” jest zapisane bez niego."],
  ["a word the program cannot spell, spelled", "nag", "N Ag", true, true, false, 0, nagDeparts],
  ["the program's choices up to where it stopped", "nag", "Na", true, false, false, -1,
   "Na zapisuje początek słowa, „NA”. Zostało „G”."],
  ["a start that leaves the program's choices", "nag", "N", true, false, false, 0,
   "N zapisuje początek słowa, „N”. Zostało „AG”. N to dobry początek, ale program wybrał Na, bo symbol z dwóch " +
   "liter ma pierwszeństwo. Potem program nie znalazł symbolu dla „G” i zatrzymał się, bo nie wraca do " +
   "wcześniejszych wyborów."],
  ["a symbol after the program stopped departs", "nag", "Na Ga", false, false, false, 1,
   "Ga tu nie pasuje: po „NA” słowo ma dalej „G”."],
  ["a to z count as A to Z", "CarBoN", "Ca Rb O N", true, true, true, -1,
   "Całe słowo zapisane: Ca Rb O N. To dokładnie odpowiedź programu."],
  ["the word ends at a 0 byte", "co\0zz", "Co", true, true, true, -1,
   "Całe słowo zapisane: Co. To dokładnie odpowiedź programu."],
  // ß upper-cases to SS in Unicode, but the converter changes only a to z.
  ["only a to z change case", "ß", "S S", false, false, false, 0, "S tu nie pasuje: słowo zaczyna się od „ß”."],
  // The converter leaves ą as it is, and the sentence quotes the word as the player does.
  ["a Polish letter fits no symbol", "bąk", "B K", false, false, false, 1, "K tu nie pasuje: po „B” słowo ma dalej „ąK”."],
];
