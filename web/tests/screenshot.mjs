// Takes the README's screenshot of the real page: carbon answered, and the player on the
// comparison that finds Ca.
//   node web/tests/screenshot.mjs OUTPUT.png
import path from "node:path";
import {launch, open, type, fileUrl} from "./browser.mjs";

const output = path.resolve(process.argv[2] || "doc/web.png");
const browser = await launch();
try {
  const page = await open(browser, fileUrl, {viewport: {width: 1000, height: 800}});
  await type(page, "carbon");
  await page.click("#step-first");
  while (!(await page.textContent("#step-text")).includes("Ca wobec")) await page.click("#step-next");
  await page.screenshot({path: output, fullPage: true});
  console.log("wrote " + output);
} finally {
  await browser.close();
}
