// For the tests of the copy buttons.

// The clipboard API replaced by one that records what it is given, or refuses it; the copy
// command's copy event, where the fallback runs, is recorded too.
export function recordClipboard(page, refuse = false) {
  return page.evaluate((refused) => {
    window.copied = [];
    Object.defineProperty(navigator, "clipboard", {configurable: true, value: {
      writeText: (text) => {
        if (refused) return Promise.reject(new Error("refused"));
        window.copied.push(text);
        return Promise.resolve();
      },
    }});
    document.addEventListener("copy", () => window.copied.push(document.activeElement.value));
  }, refuse);
}
