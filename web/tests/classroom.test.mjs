// The page for a class, in a browser engine (QUILLOMAT_ENGINE): the elements' names on tiles
// and cells, a failure explained, covering() against every split, the first screen, the
// address with line breaks, blanks by the million, the address kept on leaving, sharing, and
// the page's folder.
import {test, describe, before, after} from "node:test";
import assert from "node:assert/strict";
import {readdirSync} from "node:fs";
import path from "node:path";
import {launch, serve, type, until, fileUrl, pageDir} from "./driver.mjs";
import {answer as answerTexts, cellChosen, cellLabel, more, reading, share} from "../texts.js";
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

const {failure} = consoleTexts;

// What the page shows of the result: the answer's text, its tiles or those chosen before a
// failure, the covering's tiles, the lit cells with their places, and the explanation's text.
// Hidden tiles, which the page keeps for when they are shown again, are not shown.
function result(page) {
  return page.evaluate(() => {
    const tilesIn = (selector) => Array.from(document.querySelectorAll(selector + " .tile"), (tile) => tile.textContent);
    const explain = document.getElementById("explain");
    const row = tilesIn("#answer-tiles:not([hidden])");
    const failed = !document.getElementById("answer-found").hidden;
    return {
      answer: document.getElementById("answer").textContent,
      tiles: failed ? [] : row,
      prefix: failed ? row : [],
      covering: tilesIn("#explain:not([hidden]) .covering:not([hidden])"),
      departs: Array.from(document.querySelectorAll("#explain:not([hidden]) .covering .tile.departs"), (tile) => tile.textContent),
      chosen: Object.fromEntries(Array.from(document.querySelectorAll("#table [data-chosen]"),
                                            (cell) => [cell.querySelector(".symbol").textContent,
                                                       cell.dataset.chosen])),
      uncovered: document.querySelector("#read .uncovered")?.textContent ?? "",
      why: explain.hidden ? "" : explain.querySelector(".why").textContent,
    };
  });
}

describe("names", () => {
  let page;
  before(async () => {
    page = await browser.open(fileUrl);
  });
  after(() => page.close());

  test("carbon's tiles and cells: number, symbol and name, and the cells' names say where", async () => {
    await type(page, "carbon");
    const shown = await page.evaluate(() => ({
      answer: document.getElementById("answer").textContent,
      tiles: Array.from(document.querySelectorAll("#answer-tiles:not([hidden]) .tile"),
                        (tile) => [tile.dataset.number, tile.textContent, tile.dataset.name]),
      cells: Object.fromEntries(["19", "36", "0", "117"].map((index) => {
        const cell = document.querySelector(`#table [data-index="${index}"]`);
        return [index, [cell.querySelector(".number").textContent, cell.querySelector(".symbol").textContent,
                        cell.querySelector(".name").dataset.name, cell.getAttribute("aria-label"), cell.tabIndex]];
      })),
      names: [0, 19, 117, 118].map((index) => window.quillomat.elementName(index) ?? "none"),
    }));
    assert.equal(shown.answer, consoleTexts.done + "\n\nCa Rb O N ");
    assert.deepEqual(shown.tiles, [["20", "Ca", "wapń"], ["37", "Rb", "rubid"], ["8", "O", "tlen"], ["7", "N", "azot"]]);
    assert.deepEqual(shown.cells, {
      19: ["20", "Ca", "wapń", cellLabel("wapń", "Ca", 20) + cellChosen(["1."]), 0],
      36: ["37", "Rb", "rubid", cellLabel("rubid", "Rb", 37) + cellChosen(["2."]), 0],
      0: ["1", "H", "wodór", cellLabel("wodór", "H", 1), -1],
      117: ["118", "Og", "oganeson", cellLabel("oganeson", "Og", 118), -1],
    });
    assert.deepEqual(shown.names, ["wodór", "wapń", "oganeson", "none"]);
  });

  // A symbol used many times shows three places, over none of the cell's other texts; its
  // name and its focus give them all.
  const places = [
    {word: "hh", index: 0, chosen: "1 2", short: "1, 2", label: cellLabel("wodór", "H", 1) + cellChosen(["1.", "2."])},
    {word: "conco", index: 26, chosen: "1 3", short: "1, 3",
     label: cellLabel("kobalt", "Co", 27) + cellChosen(["1.", "3."])},
    {word: "ccccc", index: 5, chosen: "1 2 3 4 5", short: "1, 2, 3" + more,
     label: cellLabel("węgiel", "C", 6) + cellChosen(["1.", "2.", "3.", "4.", "5."])},
  ];
  for (const c of places) {
    test(`${c.word}: the places of ${c.index + 1} shown as "${c.short}"`, async () => {
      await type(page, c.word);
      const cell = await page.evaluate((index) => {
        const node = document.querySelector(`#table [data-index="${index}"]`);
        const place = document.querySelector(`#table-places [data-index="${index}"]`).getBoundingClientRect();
        const covered = Array.from(node.querySelectorAll(".number, .symbol, .name"))
          .filter((text) => getComputedStyle(text).visibility === "visible")
          .filter((text) => {
            const rect = text.getBoundingClientRect();
            // The text's own width, not its line's.
            const range = document.createRange();
            range.selectNodeContents(text);
            const inner = text.classList.contains("name") ? rect : range.getBoundingClientRect();
            return inner.left < place.right && place.left < inner.right && rect.top < place.bottom && place.top < rect.bottom;
          }).map((text) => text.className);
        node.focus();
        return {chosen: node.dataset.chosen, short: node.dataset.placesShort, all: node.dataset.places,
                label: node.getAttribute("aria-label"), focused: document.activeElement === node, covered};
      }, String(c.index));
      assert.deepEqual(cell, {chosen: c.chosen, short: c.short, all: c.chosen.split(" ").join(", "), label: c.label,
                              focused: true, covered: []});
    });
  }
});

describe("a failure explained", () => {
  let page;
  before(async () => {
    page = await browser.open(fileUrl);
  });
  after(() => page.close());

  const {coveringMissed: why, noCovering: none} = answerTexts;
  const cases = [
    {word: "nag", answer: failure("G"), prefix: ["Na"], covering: ["N", "Ag"], departs: ["N", "Ag"],
     chosen: {Na: "1"}, uncovered: "g", why: why(1), indices: [6, 46]},
    // The covering keeps Co, the greedy choice, and departs at the second symbol.
    {word: "conag", answer: failure("G"), prefix: ["Co", "Na"], covering: ["Co", "N", "Ag"], departs: ["N", "Ag"],
     chosen: {Co: "1", Na: "2"}, uncovered: "g", why: why(2),
     indices: [26, 6, 46]},
    {word: "a", answer: failure("A"), prefix: [], covering: [], departs: [], chosen: {}, uncovered: "a",
     why: none("a", 1), indices: null},
    {word: "żaba", answer: failure("ż"), prefix: [], covering: [], departs: [], chosen: {}, uncovered: "ż",
     why: none("ż", 1), indices: null},
    // The converter stops at the first g, after Na; N Ag gets past it, and the second g stops every split.
    {word: "nagg", answer: failure("G"), prefix: ["Na"], covering: [], departs: [], chosen: {Na: "1"}, uncovered: "g",
     why: none("g", 4), indices: null},
    {word: "12", answer: failure("1"), prefix: [], covering: [], departs: [], chosen: {}, uncovered: "1",
     why: none("1", 1), indices: null},
    // A success explains nothing, and its covering is the answer itself.
    {word: "carbon", answer: consoleTexts.done + "\n\nCa Rb O N ", tiles: ["Ca", "Rb", "O", "N"], prefix: [], covering: [],
     departs: [], chosen: {Ca: "1", Rb: "2", O: "3", N: "4"}, uncovered: "", why: "", indices: [19, 36, 7, 6]},
  ];
  const shows = async (c) => {
    const {tiles, ...shown} = await result(page);
    assert.deepEqual(tiles, c.tiles ?? [], c.word);
    assert.deepEqual(shown, {answer: c.answer, prefix: c.prefix, covering: c.covering, departs: c.departs,
                             chosen: c.chosen, uncovered: c.uncovered, why: c.why}, c.word);
  };
  for (const c of cases) {
    test(c.word, async () => {
      await type(page, c.word);
      await shows(c);
      assert.deepEqual(await page.evaluate((word) => window.quillomat.covering(word), c.word), c.indices);
    });
  }

  // The page keeps its tiles from word to word and changes only those that differ: each word
  // put in at once in place of another, in both orders, shows what it shows when typed.
  test("each word in place of the one before", async () => {
    for (const c of [...cases, ...cases.slice().reverse()]) {
      await page.fill("#word", c.word);
      await shows(c);
    }
  });

  test("the explanation's tiles are outside #answer, whose text stays the console's", async () => {
    await type(page, "nag");
    assert.equal(await page.evaluate(() => document.querySelector("#answer #explain, #answer .explain")), null);
    assert.equal(await page.text("#answer"), await page.evaluate(() => window.quillomat.answer("nag")));
  });
});

test("covering() agrees with every split of the word, for the word the console reads", async () => {
  const page = await browser.open(fileUrl);
  const words = ["nag", "conag", "carbon", "bacon", "a", "g", "żaba", "12", "nagg", "snag", "hehe", "xenon",
                 "cscs", "ban", "nab", "bina", "agag", "scone", "nagnag", "bisnag", "honk", "pies", "Nag", "c".repeat(20)];
  const problems = await page.evaluate((list) => {
    const symbols = Array.from(document.querySelectorAll("#table [data-index] .symbol"), (cell) => cell.textContent.toUpperCase());
    // Every split of word into symbols, as lists of entry indices.
    function splits(word) {
      if (word === "") return [[]];
      const all = [];
      for (const length of [2, 1]) {
        const index = symbols.indexOf(word.slice(0, length));
        if (length <= word.length && index >= 0) {
          for (const rest of splits(word.slice(length))) all.push([index, ...rest]);
        }
      }
      return all;
    }
    const departure = (a, b) => {
      let i = 0;
      while (i < Math.max(a.length, b.length) && a[i] === b[i]) ++i;
      return i;
    };
    const found = [];
    for (const word of list) {
      const all = splits(word.toUpperCase());
      const greedy = window.quillomat.convert(word).symbolIndices;
      const covering = window.quillomat.covering(word);
      // Blanks before the word and a second word change nothing.
      const read = window.quillomat.covering(" \t\n" + word + " x");
      if (JSON.stringify(read) !== JSON.stringify(covering)) found.push(`${word}: ${read} read from blanks and a second word`);
      if (all.length === 0) {
        if (covering !== null) found.push(`${word}: ${covering} where no split exists`);
        continue;
      }
      if (!all.some((split) => split.join() === covering?.join())) {
        found.push(`${word}: ${covering} is none of its ${all.length} splits`);
        continue;
      }
      const longest = Math.max(...all.map((split) => departure(split, greedy)));
      if (departure(covering, greedy) !== longest) found.push(`${word}: ${covering} departs before ${longest}`);
    }
    return found;
  }, words);
  assert.deepEqual(problems, []);
  await page.close();
});

describe("the first screen", () => {
  test("an empty field shows the instruction and examples, carbon first, and no message", async () => {
    const page = await browser.open(fileUrl);
    const first = () => page.evaluate(() => ({
      start: !document.getElementById("start").hidden,
      examples: Array.from(document.querySelectorAll("#start [data-word]"), (button) => [button.dataset.word, button.disabled]),
      answer: document.getElementById("answer").textContent,
      explain: document.getElementById("explain").hidden,
    }));
    const examples = [["carbon", false], ["pies", false], ["bacon", false], ["nag", false]];
    assert.deepEqual(await first(), {start: true, examples, answer: "", explain: true});
    // answer() itself is the console's, unchanged.
    assert.equal(await page.evaluate(() => window.quillomat.answer("")), consoleTexts.noText);
    for (const [word] of examples) {
      await page.click(`#start [data-word="${word}"]`);
      assert.equal(await page.value("#word"), word);
      assert.equal(await page.text("#answer"), await page.evaluate((w) => window.quillomat.answer(w), word));
      assert.equal(await page.evaluate(() => document.getElementById("start").hidden), true);
      await page.fill("#word", "");
      assert.deepEqual(await first(), {start: true, examples, answer: "", explain: true});
    }
    // Blanks alone are no longer an empty field: the console's message is the answer.
    await page.fill("#word", "  ");
    assert.equal(await page.text("#answer"), consoleTexts.noText);
    await page.close();
  });

  // The result takes its content's height, so what is below the word as read moves; the
  // field and the word under it stay, once the instruction has made way.
  test("typing a 63-letter word moves neither the field nor the word as read", async () => {
    const page = await browser.open(fileUrl, {viewport: {width: 390, height: 844}});
    const places = () => page.evaluate(() => ["#word", "#read"].map(
      (selector) => document.querySelector(selector).getBoundingClientRect().top + scrollY));
    await page.fill("#word", "c");
    const before = await places();
    for (const word of ["c".repeat(63), "nag", "co".repeat(31) + "q", "żaba"]) {
      await page.fill("#word", word);
      assert.deepEqual(await places(), before, word);
    }
    await page.close();
  });
});

describe("the address", () => {
  // The hash decoded is the text answered; the field shows line breaks as spaces, and the
  // address keeps what the console reads.
  const cases = [
    {hash: "#co%0Azz", field: "co zz", answer: consoleTexts.done + "\n\nCo "},
    {hash: "#%0D%0Aco", field: "  co", answer: consoleTexts.done + "\n\nCo "},
    {hash: "#%09co%0Anag", field: "\tco nag", answer: consoleTexts.done + "\n\nCo "},
    {hash: "#na%0Dg", field: "na g", answer: consoleTexts.done + "\n\nNa "},
    {hash: "#%0A%0Anag", field: "  nag", answer: failure("G")},
  ];
  for (const c of cases) {
    test(`${c.hash} answers as answer() does`, async () => {
      const page = await browser.open(fileUrl, {hash: c.hash});
      const shown = await page.evaluate(() => ({
        field: document.getElementById("word").value,
        answer: document.getElementById("answer").textContent,
        console: window.quillomat.answer(decodeURIComponent(location.hash.slice(1))),
      }));
      assert.deepEqual(shown, {field: c.field, answer: c.answer, console: c.answer});
      await new Promise((resolve) => setTimeout(resolve, 300));
      assert.equal(await page.evaluate(() => location.hash), c.hash);
      await page.close();
    });
  }

  test("the last keystroke is in the address at once, and after a held key when the page is left", async () => {
    const page = await browser.open(fileUrl);
    await page.focus("#word");
    await page.raw.typeKeys("carbon");
    assert.equal(await page.evaluate(() => location.hash), "#carbon");
    // 150 keys at once: the address changes are slowed, and leaving the page catches up.
    await page.raw.typeKeys("c".repeat(150));
    await page.evaluate(() => {
      window.dispatchEvent(new Event("pagehide"));
    });
    assert.equal(await page.evaluate(() => location.hash), "#carbon" + "c".repeat(150));
    await page.close();
  });
});

test("16 MiB of blanks before the word: counted, not drawn, and the word answered", async () => {
  const page = await browser.open(fileUrl);
  const shown = await page.evaluate(() => {
    const field = document.getElementById("word");
    field.value = " ".repeat(1 << 24) + "co x";
    field.dispatchEvent(new Event("input"));
    // WebKit's field holds at most 524288 characters, so there the blanks alone arrive.
    const held = field.value;
    return {
      whole: held.length === (1 << 24) + 4,
      blanks: held.length - held.trimStart().length,
      answer: document.getElementById("answer").textContent,
      console: window.quillomat.answer(held),
      skipped: document.querySelector("#read .skipped").textContent,
      read: document.getElementById("read").textContent.length,
    };
  });
  assert.equal(shown.answer, shown.console);
  if (shown.whole) assert.equal(shown.answer, consoleTexts.done + "\n\nCo ");
  assert.equal(shown.skipped, reading.skipped(shown.blanks.toLocaleString("pl")));
  assert.ok(shown.read < 100, `the read-out holds ${shown.read} characters`);
  if (shown.whole) await until(page, () => location.hash === "#co");
  await page.close();
});

describe("share", () => {
  // The clipboard API replaced by one that records, or refuses; a refusal falls back to the
  // copy command, whose copy event is recorded too.
  const cases = [
    {button: "#share-link", refuse: false, status: share.linkCopied, copied: (url) => url + "index.html#nag"},
    {button: "#share-result", refuse: false, status: share.resultCopied,
     copied: () => share.word("nag") + "\n" + failure("G")},
    {button: "#share-result", refuse: true, status: share.resultCopied,
     copied: () => share.word("nag") + "\n" + failure("G")},
  ];
  for (const c of cases) {
    test(`${c.button}${c.refuse ? ", the clipboard API refused" : ""}`, async () => {
      const page = await browser.open(server.url);
      await type(page, "nag");
      await recordClipboard(page, c.refuse);
      await page.click(c.button);
      await until(page, () => document.getElementById("share-status").textContent !== "");
      const status = await page.text("#share-status");
      const copied = await page.evaluate(() => window.copied);
      if (c.refuse && status !== c.status) {
        // An engine that refuses the copy command too: the text is shown to copy by hand.
        assert.equal(status, share.refused(c.copied(server.url)));
      } else {
        assert.equal(status, c.status);
        assert.deepEqual(copied, [c.copied(server.url)]);
      }
      assert.equal(await page.attribute("#share-status", "role"), "status");
      await page.close();
    });
  }
});

test("the page's folder holds index.html and the files it loads, nothing else", async () => {
  const page = await browser.open(server.url, {hash: "#carbon"});
  const loaded = new Set(server.served.filter((request) => request.status === 200)
    .map((request) => request.path.slice(1)));
  await page.close();
  // An unpacked zip adds its README.txt and LICENSE.txt.
  const extra = process.env.QUILLOMAT_WEB_DIR ? ["LICENSE.txt", "README.txt"] : [];
  assert.deepEqual(readdirSync(pageDir).sort(), [...loaded, ...extra].sort());
  assert.deepEqual([...loaded].sort(), ["index.html", "page.css", "page.js", "quillomat.js"]);
  assert.ok(path.isAbsolute(pageDir));
});
