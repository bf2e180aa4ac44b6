// The hash the address would hold, kept in the tab's sessionStorage on every change: a browser
// refuses many address changes in a row, so the address itself is paced (address.js), and a
// reload takes the address as it stands, before the page hears of it. Only a reload prefers
// the kept hash: it reloads the tab's current entry, whose page is the last to have kept one
// (a page opened in the tab, by a link or by going back, keeps its own at once), while any
// other load opens its address, so that a link opened in the same tab opens the link's word.
// The history entry's own state would name the entry better, but WebKit drops it on reload.

const key = "quillomat.hash";

// sessionStorage, or null where the browser keeps none (storage turned off): then the address
// alone carries the text.
function storage() {
  try {
    return window.sessionStorage;
  } catch {
    return null;
  }
}

// Whether this page was loaded by a reload.
function reloaded() {
  const [navigation] = performance.getEntriesByType?.("navigation") ?? [];
  return navigation !== undefined ? navigation.type === "reload" : performance.navigation?.type === 1;
}

// Keeps hash for a reload.
export function keepHash(hash) {
  try {
    storage()?.setItem(key, hash);
  } catch {
    // Full or refused: the address still follows, paced.
  }
}

// The hash kept before this page's reload, or null when it was not reloaded or none was kept.
export function keptHash() {
  if (!reloaded()) return null;
  try {
    return storage()?.getItem(key) ?? null;
  } catch {
    return null;
  }
}
