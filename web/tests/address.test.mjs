// The address's model under node: the hash that carries a text, shortened to what the console
// reads when the text is too long for an address, and the pacing of its changes.
import {test} from "node:test";
import assert from "node:assert/strict";
import {addressWait, hashOf} from "../address.js";

test("the hash carries the text, or when too long the part the console reads, or the word alone", () => {
  // read and wordStart as the console reads each text: where its word ends and starts.
  const cases = [
    {shows: "a word", text: "carbon", read: 6, wordStart: 0, hash: "#carbon"},
    {shows: "no text, no hash", text: "", read: 0, wordStart: 0, hash: ""},
    {shows: "a line break and what follows kept", text: "co\nzz", read: 2, wordStart: 0, hash: "#co%0Azz"},
    {shows: "a lone surrogate as U+FFFD", text: "a\ud800", read: 2, wordStart: 0, hash: "#a%EF%BF%BD"},
    {shows: "a text too long: the blanks and the 64 characters read", text: "  " + "h".repeat(10000), read: 66,
     wordStart: 2, hash: "#%20%20" + "h".repeat(64)},
    {shows: "short, but too long encoded: the characters read", text: "ż".repeat(3000), read: 64, wordStart: 0,
     hash: "#" + "%C5%BC".repeat(64)},
    {shows: "blanks by the thousand: the word alone", text: " ".repeat(3000) + "co " + "x".repeat(6000), read: 3002,
     wordStart: 3000, hash: "#co"},
    {shows: "blanks few enough are kept", text: " ".repeat(2000) + "co " + "x".repeat(6000), read: 2002,
     wordStart: 2000, hash: "#" + "%20".repeat(2000) + "co"},
  ];
  for (const c of cases) assert.equal(hashOf(c.text, c.read, c.wordStart), c.hash, c.shows);
});

test("after 50 changes in 30 s the address waits until a second after the last; older ones are forgotten", () => {
  const now = 100000;
  // Changes every 100 ms up to the given time.
  const changes = (count, last) => Array.from({length: count}, (_, i) => last - 100 * (count - 1 - i));
  const cases = [
    {shows: "49 changes: at once", times: changes(49, now - 200), wait: 0, kept: 49},
    {shows: "the 50th change 200 ms ago: 800 ms more", times: changes(50, now - 200), wait: 800, kept: 50},
    {shows: "the 50th change over a second ago: at once", times: changes(50, now - 1500), wait: -500, kept: 50},
    {shows: "50 changes, the oldest 30 s ago: it is forgotten", times: [now - 30000, ...changes(49, now - 200)],
     wait: 0, kept: 49},
  ];
  for (const c of cases) {
    const times = [...c.times];
    assert.equal(addressWait(times, now), c.wait, c.shows);
    assert.deepEqual(times, c.times.slice(c.times.length - c.kept), c.shows);
  }
});
