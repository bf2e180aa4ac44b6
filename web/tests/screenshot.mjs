// Takes the README's screenshots of the real page: nag's failure explained, with the symbol
// chosen before it lit and the covering that the program misses, at 1366 × 768 and on a
// phone 390 px wide (the whole page, beside the first as NAME-phone.png).
//   node web/tests/screenshot.mjs OUTPUT.png
import path from "node:path";
import {launch, type, fileUrl} from "./driver.mjs";

const output = path.resolve(process.argv[2] || "doc/web.png");
const phone = output.replace(/\.png$/, "") + "-phone.png";
const browser = await launch("chromium");
try {
  for (const [file, viewport, fullPage] of [[output, {width: 1366, height: 768}, false],
                                            [phone, {width: 390, height: 844}, true]]) {
    const page = await browser.open(fileUrl, {viewport});
    await type(page, "nag");
    await page.raw.playwright.screenshot({path: file, fullPage});
    console.log("wrote " + file);
    await page.close();
  }
} finally {
  await browser.close();
}
