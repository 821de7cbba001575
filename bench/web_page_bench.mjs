// The page's benchmark, for reading (these machines are shared): the
// module's size, raw and as gzip -9 sends it; a call of the page against
// the same call compiled for this machine, 10^4 of each side by side (a
// whole run for one spring, and the picture's lines, the engine's alone);
// and the time from navigation until the page answers, the median of 10
// loads in headless Chromium.
//
//   cmake --preset web && cmake --build --preset web
//   cmake --preset bench && cmake --build --preset bench
//   node bench/web_page_bench.mjs build/web/web/site build/bench/bench/mandrel_web_calls_native
import { execFileSync, spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(join(here, "../tests/web/package.json"));
const { chromium } = require("playwright-core");
const { serve } = await import(join(here, "../tests/web/serve.mjs"));

const [site, native] = process.argv.slice(2);
if (!site || !native) {
  console.error("usage: node web_page_bench.mjs SITE_DIR NATIVE_CALLS");
  process.exit(2);
}
const calls = 10000;

const module = readFileSync(join(site, "mandrel.wasm"));
const compressed = execFileSync("gzip", ["-9", "-c", join(site, "mandrel.wasm")]).length;
console.log(`module: ${module.length} bytes, ${compressed} as gzip -9`);

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim(),
  args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync"],
});
const { server, url } = await serve(site);
const page = await browser.newPage();
await page.goto(url);
await page.waitForFunction(() => document.body.dataset.ready === "true");

function nativeCall(kind) {
  const run = spawnSync(native, [kind, String(calls)], { encoding: "utf8", stdio: ["ignore", "ignore", "pipe"] });
  return Number(run.stderr.trim());
}

async function pageCall(kind) {
  return page.evaluate(({ kind, calls }) => {
    const module = window.mandrelPage.module;
    const args = ["--material=music", "--wire-diameter=0.04", "--inside-diameter=0.203", "--stock"];
    const start = performance.now();
    for (let i = 0; i < calls; i++) {
      if (kind === "run") module.run(args);
      else module.curve(0, 0, 0.04, 0);
    }
    return ((performance.now() - start) * 1e6) / calls;
  }, { kind, calls });
}

for (const kind of ["run", "curve"]) {
  // Alternated, three rounds, so that a busy moment falls on both sides.
  const rounds = [];
  for (let round = 0; round < 3; round++) rounds.push([await pageCall(kind), nativeCall(kind)]);
  const best = (side) => Math.min(...rounds.map((r) => r[side]));
  const what = kind === "run" ? "a run for one spring" : "the picture's lines (98 springs)";
  console.log(`${what}: page ${best(0).toFixed(0)} ns, native ${best(1).toFixed(0)} ns, ` +
    `${(best(0) / best(1)).toFixed(2)} times (best of 3 rounds of ${calls})`);
}

const loads = [];
for (let i = 0; i < 10; i++) {
  const fresh = await browser.newPage();
  await fresh.goto(url);
  await fresh.waitForFunction(() => document.body.dataset.ready === "true");
  loads.push(await fresh.evaluate(() => performance.getEntriesByName("mandrel-ready")[0].startTime));
  await fresh.close();
}
loads.sort((a, b) => a - b);
console.log(`ready after navigation: median ${((loads[4] + loads[5]) / 2).toFixed(1)} ms ` +
  `(10 loads, ${loads[0].toFixed(1)} to ${loads[9].toFixed(1)} ms)`);

await browser.close();
server.close();
