// The address: the text the page answers, carried in its hash, so that a link or a reload
// opens the same answer; written as the text changes, read when the page opens and when the
// hash changes from outside. The view that may follow the text is view_address.js's.
import {splitView} from "./view_address.js";

// The longest hash the page writes, in characters of its percent-encoding, and the most
// blanks before the word that a shortened one keeps.
const maxAddressLength = 8000;
const maxBlanksKept = 2000;
// Browsers refuse many address changes in a row (Chromium more than 200 in ten seconds,
// WebKit more than 100 in thirty), which a held key can reach: after changesBeforePacing
// changes in pacingWindow milliseconds, the address changes at most once in pacedInterval.
const pacingWindow = 30000;
const changesBeforePacing = 50;
const pacedInterval = 1000;

// How many milliseconds from now the address may change again, 0 or less for at once; times
// are when it changed, the oldest first, and those older than the window are dropped from it.
export function addressWait(times, now) {
  while (times.length > 0 && times[0] <= now - pacingWindow) times.shift();
  return times.length < changesBeforePacing ? 0 : times[times.length - 1] + pacedInterval - now;
}

// The hash that carries the text, "" for none. A text too long for an address carries the
// part the console reads, and when blanks by the thousand before the word make even that too
// long, the word alone: each gives the same answer. read and wordStart count characters, the
// blanks before the word one code unit each.
export function hashOf(text, read, wordStart) {
  const encode = (part) => encodeURIComponent(part.toWellFormed ? part.toWellFormed() : part);
  let encoded = text.length <= maxAddressLength ? encode(text) : "";
  if (text.length > maxAddressLength || encoded.length > maxAddressLength) {
    const word = Array.from(text.slice(wordStart, wordStart + 2 * (read - wordStart))).slice(0, read - wordStart).join("");
    encoded = wordStart <= maxBlanksKept ? encode(text.slice(0, wordStart) + word) : "";
    if (encoded === "" || encoded.length > maxAddressLength) encoded = encode(word);
  }
  return encoded ? "#" + encoded : "";
}

// The address carries hash, replacing the current entry of the history.
export function rememberInAddress(hash) {
  if (location.hash !== hash) {
    // A browser that refuses the change, having had too many, throws; the address then
    // stays as it was until the next change.
    try {
      history.replaceState(null, "", hash || location.pathname + location.search);
    } catch (error) {
      console.info("The address is not updated: " + error.message);
    }
  }
}

// The field cannot hold a line break, which the console reads as a blank: the field shows
// it as the space that it is to the console's reading.
export function fieldText(text) {
  return text.replace(/[\n\r]/g, " ");
}

// The text that the hash carries, the address's by default. A run of escapes that is not
// UTF-8, and a "%" that starts no escape, stay as typed; the rest of the address still decodes.
export function textFromAddress(hash = location.hash) {
  return splitView(hash).textHash.slice(1).replace(/(?:%[0-9A-Fa-f]{2})+/g, (run) => {
    try {
      return decodeURIComponent(run);
    } catch {
      return run;
    }
  });
}
