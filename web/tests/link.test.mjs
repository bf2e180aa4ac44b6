// The link and the reload, in a browser engine (QUILLOMAT_ENGINE): the step, the mode and the
// presentation carried by the address and opened again, old links, the page opened from a
// file, a reload after typing faster than the address may follow, what the copy buttons copy
// and where the focus ends, a word that would turn the text round, and the notes on a word
// that stops at a Polish letter, on a character outside code page 852 and on a second word.
import {test, describe, before, after} from "node:test";
import assert from "node:assert/strict";
import {launch, serve, type, until, fileUrl} from "./driver.mjs";
import {lessonTexts, linkTexts, player, share} from "../texts.js";
import {consoleTexts} from "./pipe_cases.mjs";
import {recordClipboard} from "./clipboard.mjs";

let browser;
let server;
before(async () => {
  browser = await launch();
  server = await serve();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// Clicks a copy button and waits for its status: {status, copied, focused (the id of the
// element with the focus)}.
async function copyWith(page, button) {
  await page.evaluate(() => { document.getElementById("share-status").textContent = ""; });
  await page.click(button);
  await until(page, () => document.getElementById("share-status").textContent !== "");
  return page.evaluate(() => ({
    status: document.getElementById("share-status").textContent,
    copied: window.copied,
    focused: document.activeElement?.id ?? "",
  }));
}

// Where the player stands.
function stepShown(page) {
  return page.evaluate(() => ({
    count: document.getElementById("step-count").textContent,
    sentence: document.getElementById("step-text").textContent,
    line: document.getElementById("step-line").textContent,
    mode: document.querySelector("input[name=step-mode]:checked").value,
    compared: Array.from(document.querySelectorAll("#table [data-compared]"), (cell) => cell.dataset.index),
    chosen: Array.from(document.querySelectorAll("#table [data-chosen]"), (cell) => cell.dataset.index),
  }));
}

describe("the link", () => {
  // [what it shows, the word, the mode's input or none, presses of Next, the hash copied].
  const cases = [
    ["by comparison, step 5", "carbon", null, 5, "#carbon&krok=5&tryb=porownania"],
    ["by decision, decision 2", "carbon", "#step-by-decision", 2, "#carbon&krok=2&tryb=decyzje"],
    ["a failure's last decision", "nag", "#step-by-decision", 2, "#nag&krok=2&tryb=decyzje"],
    ["by decision, before the first step", "bacon", "#step-by-decision", 0, "#bacon&tryb=decyzje"],
  ];
  for (const [shows, word, mode, presses, hash] of cases) {
    test(`${shows}: copied with the step and the mode, and opened at the same step`, async () => {
      const page = await browser.open(server.url);
      await type(page, word);
      if (mode !== null) await page.click(mode);
      for (let i = 0; i < presses; ++i) await page.click("#step-next");
      const before = await stepShown(page);
      await recordClipboard(page);
      const {status, copied} = await copyWith(page, "#share-link");
      assert.equal(status, share.linkCopied);
      assert.deepEqual(copied, [server.url + "index.html" + hash]);
      await page.close();

      const opened = await browser.open(server.url, {hash});
      assert.equal(await opened.value("#word"), word);
      assert.deepEqual(await stepShown(opened), before);
      if (presses === 0) assert.equal(before.count, player.ready);
      // The address keeps the view, so that a reload opens it too.
      assert.equal(await opened.evaluate(() => location.hash), hash);
      await opened.close();
    });
  }

  test("predict, spell it yourself and the presentation travel in the link as they came", async () => {
    for (const hash of ["#nag&krok=1&tryb=przewiduj&pokaz=1", "#carbon&tryb=sam", "#co&pokaz=1"]) {
      const page = await browser.open(server.url, {hash});
      await recordClipboard(page);
      // The presentation mode shows no share buttons, so there the button is pressed from the
      // page's own script.
      let copied;
      if (hash.includes("pokaz=1")) {
        await page.evaluate(() => document.getElementById("share-link").click());
        await until(page, () => document.getElementById("share-status").textContent !== "");
        copied = await page.evaluate(() => window.copied);
      } else {
        copied = (await copyWith(page, "#share-link")).copied;
      }
      assert.deepEqual(copied, [server.url + "index.html" + hash], hash);
      await page.close();
    }
  });

  test("old links open as before: the word before the first step, and a hand-typed & is text", async () => {
    for (const [hash, field] of [["#carbon", "carbon"], ["#a&b", "a&b"], ["#co&krok=x", "co&krok=x"]]) {
      const page = await browser.open(fileUrl, {hash});
      assert.equal(await page.value("#word"), field, hash);
      assert.equal((await stepShown(page)).count, player.ready, hash);
      await page.close();
    }
  });

  test("opened from a file, the page says the link works only on this computer", async () => {
    const page = await browser.open(fileUrl, {hash: "#carbon"});
    await recordClipboard(page);
    const {status, copied} = await copyWith(page, "#share-link");
    assert.equal(status, linkTexts.fileLinkCopied);
    assert.deepEqual(copied, [fileUrl + "index.html#carbon"]);
    await page.close();
  });
});

// Reloads the page, or loads url in its tab, and waits for the new page's converter.
async function reload(page, url = null) {
  await page.evaluate((to) => {
    window.beforeReload = true;
    setTimeout(() => (to === null ? location.reload() : location.assign(to)), 0);
  }, url);
  for (const deadline = Date.now() + 20000; ;) {
    const loaded = await page.evaluate(() => window.beforeReload === undefined && window.quillomat !== undefined)
      .catch(() => false);
    if (loaded) return;
    if (Date.now() > deadline) throw new Error("the page did not load again");
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

describe("a reload", () => {
  test("right after 60 characters typed fast keeps all of them; a link opened later opens its word", async () => {
    const page = await browser.open(server.url);
    const typed = "carbon".repeat(10);
    await type(page, typed);
    // The address, paced after 50 changes, is behind the field.
    await reload(page);
    assert.equal(await page.value("#word"), typed);
    assert.equal(await page.text("#answer"), await page.evaluate((text) => window.quillomat.answer(text), typed));
    // A new page load in the same tab: the link's word, not the one typed.
    await reload(page, server.url + "index.html?again#nag");
    assert.equal(await page.value("#word"), "nag");
    await reload(page);
    assert.equal(await page.value("#word"), "nag");
    await page.close();
  });

  test("keeps the step: a reload after stepping opens the same step", async () => {
    const page = await browser.open(fileUrl, {hash: "#bacon"});
    for (let i = 0; i < 3; ++i) await page.click("#step-next");
    const before = await stepShown(page);
    await reload(page);
    assert.deepEqual(await stepShown(page), before);
    await page.close();
  });
});

describe("copying", () => {
  test("the result of a word with a 0 byte holds the page's ␀, never a raw U+0000", async () => {
    const page = await browser.open(server.url);
    await type(page, "c\0o", {paste: true});
    await recordClipboard(page);
    const {copied} = await copyWith(page, "#share-result");
    assert.equal(copied.length, 1);
    assert.ok(!copied[0].includes("\0"), JSON.stringify(copied[0]));
    assert.ok(copied[0].startsWith(share.word("c␀o") + "\n"), JSON.stringify(copied[0]));
    await page.close();
  });

  for (const button of ["#share-result", "#share-link"]) {
    test(`${button}, the clipboard API refused: the focus comes back to the button`, async () => {
      const page = await browser.open(server.url, {hash: "#nag"});
      await recordClipboard(page, true);
      await page.focus(button);
      assert.equal((await copyWith(page, button)).focused, button.slice(1));
      await page.close();
    });
  }
});

describe("a word that steers its direction", () => {
  test("a right-to-left override shows as a mark, and the read-out stays left to right", async () => {
    const page = await browser.open(fileUrl, {hash: "#%E2%80%AEcarbon%20xyz"});
    const shown = await page.evaluate(() => {
      const read = document.getElementById("read");
      const uncovered = read.querySelector(".uncovered");
      // The left edges of the first and the last letter of carbon, as drawn.
      const edge = (node, offset) => {
        const range = document.createRange();
        range.setStart(node, offset);
        range.setEnd(node, offset + 1);
        return range.getBoundingClientRect().left;
      };
      const after = read.querySelector(".uncovered + .word").firstChild;
      return {
        controls: /[\u202a-\u202e\u2066-\u2069]/.test(read.textContent),
        mark: uncovered.textContent,
        markWidth: uncovered.getBoundingClientRect().width,
        after: after.data,
        leftToRight: edge(after, 0) < edge(after, 5),
        unreadAfterWord: read.querySelector(".unread").getBoundingClientRect().left >
          read.querySelector(".uncovered + .word").getBoundingClientRect().left,
      };
    });
    assert.deepEqual(shown, {controls: false, mark: "RLO", markWidth: shown.markWidth, after: "carbon",
                             leftToRight: true, unreadAfterWord: true});
    assert.ok(shown.markWidth > 4, `the mark is ${shown.markWidth} px wide`);
    await page.close();
  });
});

describe("notes", () => {
  let page;
  before(async () => {
    page = await browser.open(fileUrl);
  });
  after(() => page.close());

  function notes() {
    return page.evaluate(() => {
      const plain = document.querySelector("#explain:not([hidden]) .plain:not([hidden])");
      const offer = plain?.querySelector(".plain-offer:not([hidden])");
      const input = document.getElementById("notes");
      return {
        plain: plain ? plain.firstChild.textContent : null,
        offer: offer ? offer.textContent : null,
        input: input.hidden ? [] : Array.from(input.children, (note) => note.textContent),
        answer: document.getElementById("answer").textContent,
        console: window.quillomat.answer(document.getElementById("word").value),
      };
    });
  }

  // [word, the plain-letter sentence or null, the word offered or null, the notes on the input].
  const cases = [
    ["bąk", "„ą” to polska litera, a żaden symbol jej nie ma. Bez polskich liter słowo „bak” da się zapisać: Ba K.",
     "bak", []],
    ["kość", "„ś” to polska litera, a żaden symbol jej nie ma. Bez polskich liter słowo „kosc” da się zapisać: " +
     "K Os C.", "kosc", []],
    ["Łukasz", "„Ł” to polska litera, a żaden symbol jej nie ma. Bez polskich liter też się nie da: „Lukasz” " +
     "zatrzymuje się na 6. znaku, „Z”.", null, []],
    ["b😀", null, null, [lessonTexts.foreign(["😀"], 1)]],
    ["Ala ma kota", null, null, [lessonTexts.oneWord("Ala", "ma kota")]],
    ["carbon", null, null, []],
  ];
  for (const [word, plain, offer, input] of cases) {
    test(`${word}: ${plain === null ? "no plain word" : offer === null ? "the plain word stops too" : "offered"}` +
         `${input.length ? ", a note on the input" : ""}; the console's answer unchanged`, async () => {
      await type(page, word);
      const shown = await notes();
      assert.deepEqual(shown, {plain, offer: offer === null ? null : lessonTexts.plainOffer(offer), input,
                               answer: shown.console, console: shown.console});
    });
  }

  test("the offer, clicked, types the plain word and answers it", async () => {
    await type(page, "bąk");
    await page.click("#explain .plain-offer");
    assert.equal(await page.value("#word"), "bak");
    assert.equal(await page.text("#answer"), consoleTexts.done + "\n\nBa K ");
    assert.equal(await page.evaluate(() => document.activeElement.id), "word");
  });
});
