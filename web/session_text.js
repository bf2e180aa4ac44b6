// The hash the address would hold, kept in the tab's sessionStorage on every change: a browser
// refuses many address changes in a row, so the address itself is paced (address.js), and a
// reload takes the address as it stands, before the page hears of it. Each entry of the
// history gets a name of its own in its state, which a reload keeps and a new navigation does
// not have: the kept hash is preferred only by the entry it was kept for, so that a link
// opened in the same tab still opens the link's word.

const keyPrefix = "quillomat.hash.";

// The current entry's name, given to it now when it has none (a new navigation, or a hash
// changed from outside, which makes a new entry).
export function entryName() {
  const state = history.state;
  if (state !== null && typeof state === "object" && typeof state.entry === "string") return state.entry;
  const entry = Date.now().toString(36) + "-" + Math.random().toString(36).slice(2);
  try {
    history.replaceState({...(state !== null && typeof state === "object" ? state : {}), entry}, "");
  } catch (error) {
    console.info("The history entry is not named: " + error.message);
  }
  return entry;
}

// sessionStorage, or null where the browser keeps none (storage turned off): then the address
// alone carries the text.
function storage() {
  try {
    return window.sessionStorage;
  } catch {
    return null;
  }
}

// The hash kept for the entry named entry.
export function keepHash(entry, hash) {
  try {
    storage()?.setItem(keyPrefix + entry, hash);
  } catch {
    // Full or refused: the address still follows, paced.
  }
}

// The hash kept for the entry, or null when none was.
export function keptHash(entry) {
  try {
    return storage()?.getItem(keyPrefix + entry) ?? null;
  } catch {
    return null;
  }
}
