// Takes the README's screenshot of the real page: carbon answered, and the player on the
// comparison that finds Ca.
//   node web/tests/screenshot.mjs OUTPUT.png
import path from "node:path";
import {launch, type, fileUrl} from "./driver.mjs";

const output = path.resolve(process.argv[2] || "doc/web.png");
const browser = await launch("chromium");
try {
  const page = await browser.open(fileUrl, {viewport: {width: 1000, height: 800}});
  await type(page, "carbon");
  await page.click("#step-first");
  while (!(await page.text("#step-text")).includes("Ca wobec")) await page.click("#step-next");
  await page.raw.playwright.screenshot({path: output, fullPage: true});
  console.log("wrote " + output);
} finally {
  await browser.close();
}
