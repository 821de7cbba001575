// Makes the page one self-contained file, to open from disk where a
// browser will not fetch a module beside it: the style, the script and
// the module (as base64) written into the HTML.
//
//   node inline_page.mjs SITE_DIR OUTPUT.html
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [site, output] = process.argv.slice(2);
if (!site || !output) {
  console.error("usage: node inline_page.mjs SITE_DIR OUTPUT.html");
  process.exit(2);
}

const read = (name) => readFileSync(join(site, name), "utf8");
let html = read("index.html");

// Each of the three is replaced once, by a function so that no "$" in
// what is inlined is taken for a replacement pattern.
function inline(pattern, text) {
  if (!pattern.test(html)) {
    console.error(`inline_page: ${pattern} is not in index.html`);
    process.exit(1);
  }
  html = html.replace(pattern, () => text);
}

// A "</" in a script or style would end its element early.
const guarded = (text) => text.replace(/<\/(script|style)/gi, "<\\/$1");

const module = readFileSync(join(site, "mandrel.wasm")).toString("base64");
inline(/<link rel="stylesheet" href="page.css">/, `<style>\n${guarded(read("page.css"))}</style>`);
inline(/<script src="page.js" defer><\/script>/,
  `<script id="mandrel-module" type="application/octet-stream">${module}</script>\n` +
  `<script>\n${guarded(read("page.js"))}</script>`);
writeFileSync(output, html);
