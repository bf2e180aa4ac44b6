// The page's layout in a browser engine (QUILLOMAT_ENGINE): the lesson on one screen at every
// step, the phone's first screen, nothing clipped at 100 % and 200 %, the table and its names
// fitting, the buttons' size, the compared cell kept in view on a resize, and the
// presentation mode's sizes and keys. A viewport that an engine's window cannot take (WebKit's
// is at least about 450 px wide) is tested at the nearest it takes.
import {test, describe, before, after} from "node:test";
import assert from "node:assert/strict";
import {launch, type, fileUrl} from "./driver.mjs";

let browser;
before(async () => {
  browser = await launch();
});
after(() => browser?.close());

// The four screens of a class, and 1920 × 1080 at 200 % and 1366 × 768 at 150 % as CSS pixels.
const sizes = [{width: 1366, height: 768}, {width: 1920, height: 1080}, {width: 820, height: 1180},
               {width: 390, height: 844}, {width: 960, height: 540}, {width: 911, height: 512}];
const named = ({width, height}) => `${width}×${height}`;

async function opened(viewport, hash = "") {
  return browser.open(fileUrl, {viewport, hash});
}

// Steps the player with its next button, as clicks, from the first step to the last, and after
// each step checks, in the page, that the sentence, the word's marked characters, the next
// button and the compared or matched cell are on the screen, the cell inside the table's box;
// returns the faults, the count of steps and of cells checked.
function everyStepOnOneScreen() {
  const byId = (id) => document.getElementById(id);
  // The viewport without its scroll bars.
  const screen = {left: 0, top: 0, right: document.documentElement.clientWidth,
                  bottom: document.documentElement.clientHeight};
  const inside = (rect, box, slack = 1) => rect.width > 0 && rect.height > 0 && rect.left >= box.left - slack &&
    rect.top >= box.top - slack && rect.right <= box.right + slack && rect.bottom <= box.bottom + slack;
  const tableBox = byId("table").parentElement;
  const faults = [];
  let steps = 0;
  let cells = 0;
  byId("step-first").click();
  for (;;) {
    ++steps;
    const count = byId("step-count").textContent;
    const parts = {sentence: byId("step-text"), next: byId("step-next"),
                   marked: document.querySelector("#step-word .current") ?? byId("step-word")};
    for (const [name, node] of Object.entries(parts)) {
      if (!inside(node.getBoundingClientRect(), screen)) faults.push(`${count} ${name} off the screen`);
    }
    const cell = document.querySelector("#table [data-compared]");
    if (cell !== null) {
      ++cells;
      const box = tableBox.getBoundingClientRect();
      const visible = {left: box.left + tableBox.clientLeft, top: box.top + tableBox.clientTop};
      visible.right = visible.left + tableBox.clientWidth;
      visible.bottom = visible.top + tableBox.clientHeight;
      const rect = cell.getBoundingClientRect();
      if (!inside(rect, visible, 2)) faults.push(`${count} cell ${cell.dataset.index} outside the table's box`);
      if (!inside(rect, screen, 2)) faults.push(`${count} cell ${cell.dataset.index} off the screen`);
    }
    if (/Krok (\d+) z \1\./.test(count)) break;
    byId("step-next").click();
  }
  return {faults: faults.slice(0, 10), steps, cells};
}

describe("the lesson on one screen", () => {
  // carbon's 328 steps and nag's 256, the cells compared or matched among them.
  const words = [{word: "carbon", steps: 328}, {word: "nag", steps: 256}];
  // The screens of a class, and a projector's two, presenting: the mode hides the field, so
  // there the word comes in the address.
  const screens = [...sizes.map((viewport) => ({viewport, presenting: false})),
                   ...sizes.slice(0, 2).map((viewport) => ({viewport, presenting: true}))];
  for (const {viewport, presenting} of screens) {
    test(`${named(viewport)}${presenting ? ", presenting" : ""}: every step of carbon and of nag`, async (t) => {
      const page = await opened(viewport);
      try {
        const got = await page.evaluate(() => [innerWidth, innerHeight]);
        if (got[0] !== viewport.width) t.diagnostic(`the engine's viewport is ${got[0]}×${got[1]}`);
        for (const {word, steps} of words) {
          if (presenting) {
            await page.evaluate((hash) => { location.hash = hash; }, `#${word}&pokaz=1`);
          } else {
            await type(page, word);
          }
          const seen = await page.evaluate(everyStepOnOneScreen);
          assert.deepEqual(seen.faults, [], word);
          assert.equal(seen.steps, steps, word);
          assert.ok(seen.cells > steps * 0.8, `${word}: ${seen.cells} cells`);
        }
      } finally {
        await page.close();
      }
    });
  }
});

// The pupils' modes, answered as a pupil answers, by clicks in the page on a choice or a cell
// first brought into view as a pupil scrolls to it, and after each answer checked as the
// lesson above: predict, every question first answered wrong (where a symbol fits) and then
// right, with the question's whole box on the screen, and from the first right answer on
// the sentence, the marked word and the cell taken too; spelling, with the verdict, the
// tiles, undo and clear and the cell clicked on the screen, the cell inside the table's box.
// Returns the faults and the count of answers checked.
function pupilsOnOneScreen({mode, answers}) {
  const byId = (id) => document.getElementById(id);
  const screen = {left: 0, top: 0, right: document.documentElement.clientWidth,
                  bottom: document.documentElement.clientHeight};
  const inside = (rect, box, slack = 1) => rect.width > 0 && rect.height > 0 && rect.left >= box.left - slack &&
    rect.top >= box.top - slack && rect.right <= box.right + slack && rect.bottom <= box.bottom + slack;
  const tableBox = byId("table").parentElement;
  const faults = [];
  let checked = 0;
  const cellInView = (cell, what) => {
    const box = tableBox.getBoundingClientRect();
    const visible = {left: box.left + tableBox.clientLeft, top: box.top + tableBox.clientTop};
    visible.right = visible.left + tableBox.clientWidth;
    visible.bottom = visible.top + tableBox.clientHeight;
    const rect = cell.getBoundingClientRect();
    if (!inside(rect, visible, 2) || !inside(rect, screen, 2)) faults.push(`${what}: cell ${cell.dataset.index} out of view`);
  };
  const onScreen = (parts, what) => {
    for (const [name, node] of Object.entries(parts)) {
      if (!inside(node.getBoundingClientRect(), screen)) faults.push(`${what}: ${name} off the screen`);
    }
  };
  for (const answer of answers) {
    if (mode === "predict") {
      for (const symbol of answer === "" ? [""] : ["", answer]) {
        const choice = byId("predict").querySelector(`[data-symbol="${symbol}"]`);
        choice.scrollIntoView({block: "nearest", inline: "nearest", behavior: "instant"});
        choice.click();
        ++checked;
        const what = `${symbol || "none"} at ${byId("step-count").textContent}`;
        onScreen({question: byId("predict-box")}, what);
        if (!document.querySelector("main").hasAttribute("data-stepping")) continue;
        onScreen({sentence: byId("step-text"),
                  marked: document.querySelector("#step-word .current") ?? byId("step-word")}, what);
        const cell = document.querySelector("#table [data-compared]");
        if (cell !== null) cellInView(cell, what);
      }
    } else {
      const cell = byId("table").querySelector(`[data-index="${answer}"]`);
      cell.scrollIntoView({block: "nearest", inline: "nearest", behavior: "instant"});
      cell.click();
      ++checked;
      const what = `cell ${answer}, ${byId("spell-verdict").textContent.slice(0, 30)}`;
      onScreen({verdict: byId("spell-verdict"), tiles: byId("spell-tiles"), undo: byId("spell-undo"),
                clear: byId("spell-clear")}, what);
      cellInView(cell, what);
    }
  }
  return {faults: faults.slice(0, 10), checked};
}

describe("the pupils' modes on one screen", () => {
  // Each mode's words and answers: predict's symbols ("" for none), the entries spelled;
  // uuuuuuuuuuuuuuuuuuuu spelled with U again and again, its tiles taking line after line.
  const modes = [
    {mode: "predict", address: "przewiduj", words: [["carbon", ["Ca", "Rb", "O", "N"]], ["nag", ["Na", ""]]]},
    {mode: "spell", address: "sam", words: [["nag", [6, 46]], ["carbon", [19, 36, 7, 6]],
                                            ["u".repeat(20), Array(16).fill(91)]]},
  ];
  for (const viewport of sizes.slice(0, 4)) {
    for (const presenting of [false, true]) {
      for (const {mode, address, words} of modes) {
        test(`${named(viewport)}${presenting ? ", presenting" : ""}: ${mode}, every answer`, async () => {
          for (const [word, answers] of words) {
            const page = await opened(viewport, `#${word}&tryb=${address}${presenting ? "&pokaz=1" : ""}`);
            try {
              const seen = await page.evaluate(pupilsOnOneScreen, {mode, answers});
              assert.deepEqual(seen.faults, [], word);
              assert.ok(seen.checked >= answers.length, `${word}: ${seen.checked} answers checked`);
            } finally {
              await page.close();
            }
          }
        });
      }
    }
  }
});

describe("the phone's first screen", () => {
  // What must be on the first screen once the word is typed: the answer, and its tiles or the
  // first sentence of its explanation.
  const cases = [
    {word: "carbon", shows: ["#word", "#answer", "#answer-tiles"]},
    {word: "nag", shows: ["#word", "#answer", "#explain > :not([hidden])"]},
    {word: "żaba", shows: ["#word", "#answer", "#explain > :not([hidden])"]},
  ];
  for (const c of cases) {
    test(`390×844, ${c.word} typed: ${c.shows.join(", ")} on screen, unscrolled`, async () => {
      const page = await opened({width: 390, height: 844});
      try {
        await type(page, c.word);
        const off = await page.evaluate((selectors) => {
          const bottom = document.documentElement.clientHeight;
          return selectors.filter((selector) => {
            const node = document.querySelector(selector);
            const rect = node?.getBoundingClientRect();
            return !rect || rect.height === 0 || rect.top < 0 || rect.bottom > bottom;
          }).concat(scrollY === 0 ? [] : [`scrolled to ${scrollY}`]);
        }, c.shows);
        assert.deepEqual(off, []);
      } finally {
        await page.close();
      }
    });
  }
});

// Every element of the page that clips what it holds and holds more than it shows, but the
// boxes that scroll by design (the table's, on a narrow screen, and the whole trace's), and the
// page's sideways scroll.
function clipped() {
  const scrolling = new Set([document.getElementById("table").parentElement, document.getElementById("trace-text")]);
  const faults = [];
  for (const node of document.querySelectorAll("main *")) {
    // A field scrolls its own text, as every field does.
    // What is there for a screen reader alone, a pixel wide, is not seen to be clipped.
    const rect = node.getBoundingClientRect();
    if (scrolling.has(node) || node.matches("input, select") || node.closest(".visually-hidden") ||
        node.getClientRects().length === 0 || (rect.width <= 1 && rect.height <= 1)) continue;
    const style = getComputedStyle(node);
    if (style.overflowX === "visible" && style.overflowY === "visible") continue;
    if (node.scrollWidth > node.clientWidth + 1 || node.scrollHeight > node.clientHeight + 1) {
      faults.push(`${node.id || node.className || node.tagName} ${node.dataset.name ?? node.textContent.slice(0, 20)}: ` +
                  `${node.scrollWidth}×${node.scrollHeight} in ${node.clientWidth}×${node.clientHeight}`);
    }
  }
  if (document.documentElement.scrollWidth > document.documentElement.clientWidth) {
    faults.push(`the page scrolls sideways: ${document.documentElement.scrollWidth} px`);
  }
  return faults.slice(0, 10);
}

describe("nothing clipped", () => {
  // 100 % and 200 % of 1920×1080, 150 % of 1366×768, and a phone.
  const viewports = [{width: 1920, height: 1080}, {width: 960, height: 540}, {width: 911, height: 512},
                     {width: 390, height: 844}];
  const texts = ["nag", "carbon", "c".repeat(63), "bartosz", "xx".repeat(31) + " " + "y".repeat(300)];
  for (const viewport of viewports) {
    test(`${named(viewport)}: the result, the explanation and the cells hold all they say`, async () => {
      const page = await opened(viewport);
      try {
        for (const text of texts) {
          await type(page, text, {paste: true});
          assert.deepEqual(await page.evaluate(clipped), [], text.slice(0, 10));
        }
        // Mid-step too.
        await type(page, "nag");
        await page.click("#step-first");
        await page.click("#step-next");
        assert.deepEqual(await page.evaluate(clipped), [], "nag, step 2");
        // The pupils' modes, whose question and verdict quote the word, on the longest words.
        for (const mode of ["#step-predict", "#step-spell"]) {
          await page.click(mode);
          for (const text of ["u".repeat(63), "xx".repeat(31)]) {
            await type(page, text, {paste: true});
            assert.deepEqual(await page.evaluate(clipped), [], `${mode} ${text.slice(0, 10)}`);
          }
        }
      } finally {
        await page.close();
      }
    });
  }
});

describe("the table", () => {
  // Each width: whether the whole table fits its box, and whether every name fits its cell.
  const widths = [
    {width: 820, height: 1180, fits: true},
    {width: 960, height: 540, fits: true},
    {width: 1024, height: 768, fits: true, names: true},
    {width: 1279, height: 800, fits: true, names: true},
    {width: 1366, height: 768, fits: true, names: true},
    {width: 1440, height: 900, fits: true, names: true},
    {width: 1920, height: 1080, fits: true, names: true},
  ];
  for (const c of widths) {
    test(`${named(c)}: ${c.names ? "every name fits its cell, and " : ""}all 18 columns fit the box`, async () => {
      const page = await opened(c, "#carbon");
      try {
        const shown = await page.evaluate(() => {
          const box = document.getElementById("table").parentElement;
          const cut = Array.from(document.querySelectorAll("#table .cell[data-index]")).filter((cell) => {
            const name = cell.querySelector(".name");
            // The name's text, and a pixel clear of the cell's border on either side.
            const range = document.createRange();
            range.selectNodeContents(name);
            const text = name.getBoundingClientRect();
            const inner = cell.getBoundingClientRect();
            return name.scrollWidth > name.clientWidth || text.left < inner.left + cell.clientLeft ||
              text.right > inner.right - cell.clientLeft;
          }).map((cell) => cell.querySelector(".name").dataset.name);
          const last = document.querySelector('#table [data-index="117"]').getBoundingClientRect();
          const boxRect = box.getBoundingClientRect();
          return {cut, overflow: box.scrollWidth - box.clientWidth, lastInside: last.right <= boxRect.right + 1};
        });
        assert.deepEqual({overflow: shown.overflow <= 1, lastInside: shown.lastInside}, {overflow: true, lastInside: true});
        if (c.names) assert.deepEqual(shown.cut, []);
      } finally {
        await page.close();
      }
    });
  }

  test("buttons are at least 44×44 px, at a phone's width and at 1366 px", async () => {
    for (const viewport of [{width: 390, height: 844}, {width: 1366, height: 768}]) {
      const page = await opened(viewport, "#carbon");
      try {
        const small = await page.evaluate(() => Array.from(document.querySelectorAll("main button"))
          .filter((button) => button.getClientRects().length > 0)
          .map((button) => [button.id || button.textContent, button.getBoundingClientRect()])
          .filter(([, rect]) => rect.width < 44 || rect.height < 44)
          .map(([name, rect]) => `${name}: ${rect.width}×${rect.height}`));
        assert.deepEqual(small, [], named(viewport));
      } finally {
        await page.close();
      }
    }
  });

  test("a resize mid-step, 1920 to 320 px, keeps the compared cell in the table's view", async () => {
    const page = await opened({width: 1920, height: 1080}, "#og");
    try {
      // og's search compares Og, the last cell of the table, just before it matches.
      await page.click("#step-first");
      await page.evaluate(() => {
        while (document.querySelector('#table [data-compared][data-index="117"]') === null) {
          document.getElementById("step-next").click();
        }
      });
      await page.resize({width: 320, height: 700});
      const inView = async () => page.evaluate(() => {
        const box = document.getElementById("table").parentElement;
        const b = box.getBoundingClientRect();
        const c = document.querySelector("#table [data-compared]").getBoundingClientRect();
        return {width: innerWidth, inside: c.left >= b.left - 1 && c.right <= b.left + box.clientWidth + 2 &&
          c.top >= b.top - 1 && c.bottom <= b.top + box.clientHeight + 2};
      });
      // A resize event comes after the engine's own frame.
      for (let i = 0; i < 50 && !(await inView()).inside; ++i) await new Promise((resolve) => setTimeout(resolve, 20));
      const seen = await inView();
      assert.equal(seen.inside, true, `at ${seen.width} px`);
    } finally {
      await page.close();
    }
  });
});

describe("the presentation mode", () => {
  test("at 1920×1080: the sentence and the symbols 32 px, names and numbers 16 px, the compared cell framed and filled, and nothing else", async () => {
    const page = await opened({width: 1920, height: 1080}, "#carbon");
    try {
      await page.click("#present");
      // The third step compares H.
      await page.click("#step-first");
      await page.click("#step-next");
      await page.click("#step-next");
      const shown = await page.evaluate(() => {
        const size = (node) => parseFloat(getComputedStyle(node).fontSize);
        const smallest = (selector) => Math.min(...Array.from(document.querySelectorAll(selector), size));
        const compared = document.querySelector("#table [data-compared]");
        const plain = document.querySelector("#table .cell:not([data-compared]):not([data-chosen])");
        return {
          pressed: document.getElementById("present").getAttribute("aria-pressed"),
          sentence: size(document.getElementById("step-text")) >= 32,
          symbols: smallest("#table .symbol") >= 32,
          numbers: smallest("#table .number") >= 16,
          names: smallest("#table .name") >= 16,
          frame: parseFloat(getComputedStyle(compared).outlineWidth) >= 5,
          fill: getComputedStyle(compared).backgroundColor !== getComputedStyle(plain).backgroundColor,
          shown: ["#step-word", "#step-text", "#table", "#step-next", "#present"].filter((s) => {
            const rect = document.querySelector(s).getBoundingClientRect();
            return rect.height === 0 || rect.bottom > innerHeight;
          }),
          hidden: [".intro", "h1", "#word", ".share", "#answer", "#answer-tiles", "#explain", "#step-line", "#trace"]
            .filter((s) => {
              // Seen: more than a screen reader's pixel.
              const rect = document.querySelector(s).getBoundingClientRect();
              return rect.width > 1 && rect.height > 1;
            }),
        };
      });
      assert.deepEqual(shown, {pressed: "true", sentence: true, symbols: true, numbers: true, names: true, frame: true,
                               fill: true, shown: [], hidden: []});
    } finally {
      await page.close();
    }
  });

  test("the address turns the mode on, and the toggle and Escape write it back", async () => {
    const page = await opened({width: 1920, height: 1080}, "#carbon&krok=3&pokaz=1");
    try {
      const mode = () => page.evaluate(() => [document.querySelector("main").hasAttribute("data-presenting"),
                                              document.getElementById("present").getAttribute("aria-pressed"),
                                              location.hash]);
      assert.deepEqual(await mode(), [true, "true", "#carbon&krok=3&tryb=porownania&pokaz=1"]);
      await page.click("#present");
      assert.deepEqual(await mode(), [false, "false", "#carbon&krok=3&tryb=porownania"]);
      await page.click("#present");
      await page.evaluate(() => document.activeElement.blur());
      await page.raw.press("Escape");
      assert.deepEqual(await mode(), [false, "false", "#carbon&krok=3&tryb=porownania"]);
    } finally {
      await page.close();
    }
  });

  test("a remote's keys step the player, but in a control that uses them; Escape leaves; the page never scrolls", async () => {
    const page = await opened({width: 1920, height: 1080}, "#carbon");
    try {
      await page.click("#present");
      const step = () => page.evaluate(() => [document.getElementById("step-count").textContent, scrollX, scrollY]);
      const onBody = () => page.evaluate(() => document.activeElement.blur());
      const count = (n) => [`Krok ${n} z 328.`, 0, 0];
      // Each key, pressed with the focus where it is given, and the step it reaches.
      const keys = [
        [onBody, "PageDown", 1], [onBody, "Space", 2], [onBody, "ArrowRight", 3], [onBody, "PageUp", 2],
        [onBody, "ArrowLeft", 1], [onBody, "PageDown", 2],
        // The next button takes Space itself: one step, not two.
        [() => page.focus("#step-next"), "Space", 3],
        [() => page.focus("#present"), "PageDown", 4],
        // The speed's menu uses these keys itself (the field is not shown in the mode), its
        // arrows too, which out of the menu are the player's own.
        [() => page.focus("#step-speed"), "PageUp", 4],
        [() => page.focus("#step-speed"), "ArrowLeft", 4],
      ];
      for (const [focus, key, reached] of keys) {
        await focus();
        await page.raw.press(key);
        assert.deepEqual(await step(), count(reached), key);
      }
      await onBody();
      await page.raw.press("Escape");
      assert.deepEqual(await page.evaluate(() => [document.getElementById("present").getAttribute("aria-pressed"),
                                                  document.querySelector("main").hasAttribute("data-presenting")]),
                       ["false", false]);
      // Out of the mode the keys are the page's own again.
      await page.raw.press("PageDown");
      assert.equal((await step())[0], "Krok 4 z 328.");
    } finally {
      await page.close();
    }
  });
});
