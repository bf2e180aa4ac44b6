// One Lighthouse run over the page, in a Chromium of its own (chrome-launcher gives it a fresh
// profile; as root it needs --no-sandbox), and the scores that the audit and the benchmark
// read from it.
import lighthouse from "lighthouse";
import * as chromeLauncher from "chrome-launcher";
import {executablePath, offlineFlags} from "./engines/chromium.mjs";

export async function lighthouseReport(url) {
  const chrome = await chromeLauncher.launch({
    chromePath: executablePath,
    chromeFlags: ["--headless=new", "--no-sandbox", ...offlineFlags],
  });
  try {
    return (await lighthouse(url, {port: chrome.port, logLevel: "error"})).lhr;
  } finally {
    await chrome.kill();
  }
}

// The categories' scores, SEO also without the robots.txt audit: connect-src 'none' keeps
// Lighthouse from reading robots.txt. `short` names each scored audit below 1.
export function scoresOf(lhr) {
  const scores = Object.fromEntries(Object.entries(lhr.categories).map(([id, c]) => [id, c.score]));
  const seo = lhr.categories.seo.auditRefs.filter((ref) => ref.weight > 0 && ref.id !== "robots-txt");
  scores.seoWithoutRobotsTxt = seo.reduce((sum, ref) => sum + ref.weight * lhr.audits[ref.id].score, 0) /
    seo.reduce((sum, ref) => sum + ref.weight, 0);
  const short = Object.values(lhr.audits)
    .filter((audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== "informative")
    .map((audit) => `${audit.id}: ${audit.score}`)
    .join(", ");
  return {scores, short};
}
