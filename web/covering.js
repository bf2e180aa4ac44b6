// Coverings of a word by element symbols, for explaining a failure of the greedy converter:
// a covering it missed, where that covering leaves its choices, or the character that stops
// every split. The converter stays greedy; this is the page's own search.
//
// covering() and uncovered() take the word as bytes (an array or a typed array of 0 to 255)
// and see it as the converter does: up to the first 0 byte, with a to z counting as A to Z,
// so the word's own bytes and the converter's upper-cased text give the same answers.
// symbols is the converter's table in its order (entry 0 is H), one string a symbol, in
// upper case or as people write it ("HE" or "He"). Positions are byte indices into the word.

// Upper-cases only a to z, as the converter does: code page 852's letters stay as they are.
function upperByte(byte) {
  return byte >= 0x61 && byte <= 0x7a ? byte - 0x20 : byte;
}

function wordOf(bytes) {
  const word = [];
  for (const byte of bytes) {
    if (byte === 0) break;
    word.push(upperByte(byte));
  }
  return word;
}

// The entry index of each symbol: one-letter symbols by their byte, two-letter ones by
// first byte * 256 + second byte.
function indexSymbols(symbols) {
  const one = new Map();
  const two = new Map();
  symbols.forEach((symbol, index) => {
    const text = String(symbol);
    const first = upperByte(text.charCodeAt(0));
    if (text.length === 1) one.set(first, index);
    if (text.length === 2) two.set(first * 256 + upperByte(text.charCodeAt(1)), index);
  });
  return {one, two};
}

// The symbols that can start at position p: the two-letter entry (or undefined), then the
// one-letter entry (or undefined). A two-letter symbol needs a second byte inside the word.
function symbolsAt(word, table, p) {
  const two = p + 1 < word.length ? table.two.get(word[p] * 256 + word[p + 1]) : undefined;
  return [two, table.one.get(word[p])];
}

// rest[p] is true when the bytes from p to the end can be covered; rest[word.length] is.
function coverableRests(word, table) {
  const rest = new Array(word.length + 1).fill(false);
  rest[word.length] = true;
  for (let p = word.length - 1; p >= 0; --p) {
    const [two, one] = symbolsAt(word, table, p);
    rest[p] = (two !== undefined && rest[p + 2]) || (one !== undefined && rest[p + 1]);
  }
  return rest;
}

// A covering of the whole word as entry indices, or null when there is none or the word is
// empty (the converter covers no empty text either). Of all coverings it returns the one
// whose choices agree longest with the greedy converter's: at each position it takes the
// two-letter symbol when the rest can still be covered after it, else the one-letter one.
// That is the greedy rule with a look ahead, so a word the converter covers gets the
// converter's own answer, and after a departure the covering stays as greedy as it can.
export function covering(bytes, symbols) {
  const word = wordOf(bytes);
  const table = indexSymbols(symbols);
  const rest = coverableRests(word, table);
  if (word.length === 0 || !rest[0]) return null;
  const indices = [];
  for (let p = 0; p < word.length;) {
    const [two, one] = symbolsAt(word, table, p);
    if (two !== undefined && rest[p + 2]) {
      indices.push(two);
      p += 2;
    } else {
      indices.push(one);
      p += 1;
    }
  }
  return indices;
}

// Where covering (entry indices) departs from greedy, the converter's symbolIndices: the
// index of covering's first symbol that differs from greedy's at that place, a place past
// greedy's end included; -1 when the two are the same.
export function departure(covering, greedy) {
  for (let i = 0; i < Math.max(covering.length, greedy.length); ++i) {
    if (covering[i] !== greedy[i]) return i;
  }
  return -1;
}

// When the word has no covering, the position of the character no split gets past: the
// furthest position up to which some sequence of symbols spells the word. No symbol starts
// there, or it would reach further, so every split of the word stops at or before this
// character. It need not be a byte that no symbol holds: in a and g, A and G are letters of
// Al and Ga, yet nothing covers them here; in nagg the converter stops at the first G (after
// Na), N Ag gets past it, and the second G is the character reported. -1 when a covering
// exists or the word is empty.
export function uncovered(bytes, symbols) {
  const word = wordOf(bytes);
  const table = indexSymbols(symbols);
  // reached[p] is true when some sequence of symbols spells the first p bytes.
  const reached = new Array(word.length + 1).fill(false);
  reached[0] = true;
  let furthest = 0;
  for (let p = 0; p < word.length; ++p) {
    if (!reached[p]) continue;
    furthest = p;
    const [two, one] = symbolsAt(word, table, p);
    if (two !== undefined) reached[p + 2] = true;
    if (one !== undefined) reached[p + 1] = true;
  }
  // The empty word counts as reached at its end, so it too gives -1.
  return reached[word.length] ? -1 : furthest;
}
