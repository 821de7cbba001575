// The calculator's page in a real browser (Debian's chromium, driven by
// playwright-core), served on loopback and opened from disk as one file.
// Each case is typed into the form as a user would, and what the page
// shows is held to what the native program prints for the same values:
// the result lines byte for byte, each note, the status.
//
//   node page_test.mjs SITE_DIR ONE_FILE_PAGE NATIVE_MANDREL
import { spawnSync, execFileSync } from "node:child_process";
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "./serve.mjs";

const [site, oneFile, native] = process.argv.slice(2);
if (!site || !oneFile || !native) {
  console.error("usage: node page_test.mjs SITE_DIR ONE_FILE_PAGE NATIVE_MANDREL");
  process.exit(2);
}

// The browser on PATH, or where CHROMIUM says; playwright downloads none.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no chromium on PATH (on Debian: apt-get install chromium), nor CHROMIUM set");
}

let browser;
let served;
before(async () => {
  served = await serve(site);
  browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
  });
});
after(async () => {
  await browser?.close();
  served?.server.close();
});

async function openPage(url, width = 1280) {
  const page = await browser.newPage({ viewport: { width, height: 900 } });
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.ready);
  assert.equal(await page.evaluate(() => document.body.dataset.ready), "true", errors.join("\n"));
  page.errors = errors;
  return page;
}

// ---- The form, as a user fills it ----

const defaults = {
  in: { wire: "0.04", spring: ["0.203", "0.283", "0.243"], mandrel: "0.18", coils: "8", freeLength: "0.75" },
  mm: { wire: "1", spring: ["5", "7", "6"], mandrel: "4.434", coils: "8", freeLength: "19" },
};

async function chooseWire(page, wire) {
  if (wire.startsWith("chart:")) {
    await page.selectOption("#wire", wire);
    return;
  }
  const key = wire.slice("material:".length);
  const value = await page.evaluate((key) => [...document.querySelectorAll("#wire option")]
    .find((option) => option.textContent.endsWith(`(${key})`))?.value, key);
  assert.ok(value, `no material ${key} on the page`);
  await page.selectOption("#wire", value);
}

async function fillForm(page, form) {
  await page.check(`input[name="mode"][value="${form.reverse ? "reverse" : "mandrel"}"]`);
  await page.check(`input[name="units"][value="${form.mm ? "mm" : "in"}"]`);
  await chooseWire(page, form.wire ?? "chart:0");
  await page.selectOption("#diameter-named", String(form.diameter ?? 0));
  await page.fill("#wire-diameter", form.wireDiameter ?? "");
  if (form.reverse) {
    await page.fill("#mandrel-diameter", form.mandrel ?? "");
    return;
  }
  await page.fill("#spring-diameter", form.spring ?? "");
  await page.setChecked("#with-spring", Boolean(form.springNumbers));
  if (form.springNumbers) {
    await page.fill("#active-coils", form.springNumbers.coils ?? "");
    await page.fill("#free-length", form.springNumbers.freeLength ?? "");
    await page.selectOption("#ends", form.springNumbers.ends ?? "closed-ground");
    await page.fill("#load", form.springNumbers.load ?? "");
  }
}

// What the page shows: the result lines, the notes beside the fields (in
// the order the console asks them) and under the result, the status.
async function shown(page) {
  return page.evaluate(() => {
    const visible = (element) => element && !element.hidden && element.offsetParent !== null;
    const fields = ["wire-diameter", "spring-diameter", "mandrel-diameter", "active-coils", "free-length"];
    const notes = [];
    for (const id of fields) {
      const note = document.getElementById(`${id}-note`);
      if (visible(note)) notes.push(...note.textContent.split("\n"));
    }
    for (const item of document.querySelectorAll("#run-notes li")) notes.push(item.textContent);
    return {
      out: document.getElementById("result-lines").textContent,
      notes,
      status: Number(document.getElementById("result").dataset.status),
      working: document.getElementById("working").textContent,
    };
  });
}

// ---- The native program for the same values ----

const diameterWords = ["inside", "outside", "mean"];

// The console's arguments for a form, every value given as it was typed
// (or its default, where the field was left empty); with asked, the typed
// values are left to be asked and answered on standard input instead.
function nativeRun(form, extra = []) {
  const units = form.mm ? defaults.mm : defaults.in;
  const diameter = form.diameter ?? 0;
  const args = [];
  const answers = [];
  const value = (option, typed, fallback) => {
    if (form.asked) {
      answers.push(typed ?? "");
    } else {
      args.push(`${option}=${typed || fallback}`);
    }
  };
  if (form.mm) args.push("--metric");
  const wire = form.wire ?? "chart:0";
  args.push(wire.startsWith("chart:") ? `--wire-type=${wire.slice(6)}` : `--material=${wire.slice(9)}`);
  if (diameter === 1) args.push("--outside");
  if (diameter === 2) args.push("--mean");
  value("--wire-diameter", form.wireDiameter, units.wire);
  if (form.reverse) {
    args.push("--reverse");
    value("--mandrel-diameter", form.mandrel, units.mandrel);
  } else {
    value(`--${diameterWords[diameter]}-diameter`, form.spring, units.spring[diameter]);
    args.push("--stock");
    const spring = form.springNumbers;
    if (spring) {
      args.push("--spring", `--ends=${spring.ends ?? "closed-ground"}`);
      value("--active-coils", spring.coils, units.coils);
      value("--free-length", spring.freeLength, units.freeLength);
      if (spring.load) args.push(`--load=${spring.load}`);
    }
  }
  args.push(...extra);
  const run = spawnSync(native, args, { input: answers.map((answer) => `${answer}\n`).join(""), encoding: "utf8" });
  const notes = run.stderr.split("\n").filter((line) => line !== "").map((line) => line.replace(/^mandrel: /, ""));
  return { args, out: run.stdout, notes, status: run.status };
}

// ---- The cases ----

const materials = ["music", "hard-drawn", "oil-tempered", "chrome-vanadium", "chrome-silicon", "stainless-302",
  "phosphor-bronze"];

const cases = [
  // Every wire, in both units, with its defaults and with values typed.
  ...["chart:0", "chart:1", ...materials.map((key) => `material:${key}`)].flatMap((wire) => [
    { name: `${wire} in inches`, form: { wire, wireDiameter: "0.062", spring: "0.5" } },
    { name: `${wire} in millimetres`, form: { wire, mm: true, wireDiameter: "1.6", spring: "12" } },
  ]),
  { name: "the defaults", form: {} },
  { name: "the defaults in millimetres", form: { mm: true } },
  { name: "fractions and another unit", form: { wireDiameter: "1/32", spring: "5mm" } },
  { name: "fractions with a unit", form: { wireDiameter: "3/64 in", spring: "0.25in" } },
  { name: "a decimal comma", form: { mm: true, wireDiameter: "0,8", spring: "5,5" } },
  { name: "a comma that groups digits", form: { mm: true, wireDiameter: "1", spring: "1,234" } },
  { name: "the outside diameter", form: { wire: "material:music", diameter: 1, wireDiameter: "0.04", spring: "0.3" } },
  { name: "the mean diameter", form: { wire: "chart:1", diameter: 2, wireDiameter: "0.05", spring: "0.4" } },
  { name: "off the chart", form: { wireDiameter: "0.02", spring: "0.5" } },
  { name: "strength extrapolated", form: { wire: "material:music", wireDiameter: "0.3", spring: "2" } },
  { name: "a wire of 0: no result", form: { wireDiameter: "0", spring: "0.2" } },
  { name: "a negative diameter: no result", form: { wire: "material:music", wireDiameter: "0.04", spring: "-1" } },
  { name: "no coil forms", form: { wire: "material:music", wireDiameter: "0.04", spring: "40" } },
  { name: "no number typed: the default", form: { asked: true, wireDiameter: "o.035", spring: "0.2" } },
  { name: "text after the number", form: { asked: true, wireDiameter: "0.04 thick", spring: "0.203" } },
  { name: "reverse on the chart", form: { reverse: true, wire: "chart:1", wireDiameter: "0.04", mandrel: "0.18" } },
  { name: "reverse of a material, outside, in mm",
    form: { reverse: true, mm: true, wire: "material:stainless-302", diameter: 1, wireDiameter: "1", mandrel: "4" } },
  { name: "reverse: a mandrel that winds none", form: { reverse: true, wireDiameter: "0.04", mandrel: "10" } },
  { name: "the spring's numbers",
    form: { wire: "material:music", wireDiameter: "0.04", spring: "0.203",
      springNumbers: { coils: "8", freeLength: "0.75", load: "2" } } },
  ...["closed", "plain-ground", "plain"].map((ends) => ({ name: `the spring's numbers, ends ${ends}`,
    form: { wire: "chart:0", wireDiameter: "0.04", spring: "0.203", springNumbers: { coils: "10", freeLength: "1", ends } } })),
  { name: "the spring's numbers in mm",
    form: { mm: true, wire: "material:oil-tempered", wireDiameter: "1", spring: "9",
      springNumbers: { coils: "6", freeLength: "30", load: "10" } } },
  { name: "a spring that buckles",
    form: { wire: "material:music", wireDiameter: "0.04", spring: "0.203", springNumbers: { coils: "8", freeLength: "1.5" } } },
  { name: "a load past solid",
    form: { wire: "material:music", wireDiameter: "0.04", spring: "0.203",
      springNumbers: { coils: "8", freeLength: "0.75", load: "20" } } },
  { name: "a load that pulls: refused",
    form: { wire: "material:music", wireDiameter: "0.04", spring: "0.203",
      springNumbers: { coils: "8", freeLength: "0.75", load: "-2" } } },
  { name: "a load that is no force: refused",
    form: { wire: "chart:0", wireDiameter: "0.04", spring: "0.203",
      springNumbers: { coils: "8", freeLength: "0.75", load: "2mm" } } },
  { name: "a load with its unit", form: { mm: true, wire: "chart:0", wireDiameter: "1", spring: "5",
    springNumbers: { coils: "8", freeLength: "19", load: "3 N" } } },
  { name: "values beyond the calculation's range", form: { wireDiameter: "1e300", spring: "1e308" } },
  { name: "a free length shorter than solid: refused",
    form: { wire: "material:music", wireDiameter: "0.04", spring: "0.203", springNumbers: { coils: "8", freeLength: "0.2" } } },
];

function comparesWithNative(page, form, label) {
  return (async () => {
    await fillForm(page, form);
    const onPage = await shown(page);
    const expected = nativeRun(form);
    const what = `${label}: mandrel ${expected.args.join(" ")}`;
    if (form.asked) {
      assert.ok(expected.out.endsWith(onPage.out) && onPage.out !== "", `${what}\npage:\n${onPage.out}\nnative:\n${expected.out}`);
    } else {
      assert.equal(onPage.out, expected.out, what);
    }
    assert.deepEqual(onPage.notes, expected.notes, what);
    assert.equal(onPage.status, expected.status, what);
    assert.deepEqual(page.errors, [], what);
  })();
}

test("the page gives the native program's results, notes and status", async () => {
  const page = await openPage(served.url);
  for (const { name, form } of cases) await comparesWithNative(page, form, name);
  await page.close();
});

test("the working is the native program's --explain", async () => {
  const page = await openPage(served.url);
  for (const form of [
    { wire: "material:music", wireDiameter: "0.04", spring: "0.203", springNumbers: { coils: "8", freeLength: "0.75" } },
    { wire: "chart:1", mm: true, wireDiameter: "1", spring: "6" },
    { reverse: true, wire: "material:chrome-silicon", wireDiameter: "0.1", mandrel: "0.5" },
  ]) {
    await fillForm(page, form);
    const expected = nativeRun(form, ["--explain"]);
    assert.equal((await shown(page)).working, expected.out, expected.args.join(" "));
  }
  await page.close();
});

test("a table for the wire is the native program's --table", async () => {
  const page = await openPage(served.url);
  for (const [form, args] of [
    [{ wire: "chart:0", wireDiameter: "0.04" }, ["--wire-type=0", "--wire-diameter=0.04", "--table"]],
    [{ wire: "material:phosphor-bronze", mm: true, wireDiameter: "0,5" },
      ["--metric", "--material=phosphor-bronze", "--wire-diameter=0,5", "--table"]],
    [{ wire: "chart:1", wireDiameter: "0" }, ["--wire-type=1", "--wire-diameter=0", "--table"]],
  ]) {
    await fillForm(page, form);
    await page.click("#show-table");
    const run = spawnSync(native, args, { encoding: "utf8" });
    assert.equal(await page.textContent("#table"), run.stdout, args.join(" "));
    const notes = await page.$$eval("#table-notes li", (items) => items.map((item) => item.textContent));
    assert.deepEqual(notes, run.stderr.split("\n").filter(Boolean).map((line) => line.replace(/^mandrel: /, "")));
  }
  await page.close();
});

test("the one-file page opened from disk works as the served one", async () => {
  const page = await openPage(pathToFileURL(oneFile).href);
  for (const { name, form } of cases.filter((c) => /defaults|fractions|numbers in mm|reverse on/.test(c.name))) {
    await comparesWithNative(page, form, `from disk, ${name}`);
  }
  await page.close();
});

test("the served page opened from disk says to open the one-file page", async () => {
  const page = await browser.newPage();
  await page.goto(pathToFileURL(`${site}/index.html`).href);
  await page.waitForFunction(() => document.body.dataset.ready);
  assert.equal(await page.evaluate(() => document.body.dataset.ready), "failed");
  assert.match(await page.textContent("#result-lines"), /open mandrel\.html, the page in one file/);
  await page.close();
});

test("every field has a label, and the page is used by keyboard alone", async () => {
  const page = await openPage(served.url);
  const unlabelled = await page.$$eval("input, select", (controls) =>
    controls.filter((control) => control.labels.length === 0 || control.labels[0].textContent.trim() === "")
      .map((control) => control.id || control.name));
  assert.deepEqual(unlabelled, []);
  // From the top of the page: Tab to the wire diameter, type; on to the
  // spring's diameter, type; to the table's button, Enter.
  await page.keyboard.press("Tab");
  const reached = [];
  for (let i = 0; i < 20 && reached.at(-1) !== "wire-diameter"; i++) {
    reached.push(await page.evaluate(() => document.activeElement.id || document.activeElement.name));
    if (reached.at(-1) !== "wire-diameter") await page.keyboard.press("Tab");
  }
  assert.equal(reached.at(-1), "wire-diameter", `the focus went ${reached.join(", ")}`);
  await page.keyboard.type("0.05");
  for (let i = 0; i < 5 && (await page.evaluate(() => document.activeElement.id)) !== "spring-diameter"; i++) {
    await page.keyboard.press("Tab");
  }
  await page.keyboard.type("3/8");
  const expected = nativeRun({ wireDiameter: "0.05", spring: "3/8" });
  assert.equal(await page.textContent("#result-lines"), expected.out);
  for (let i = 0; i < 30 && (await page.evaluate(() => document.activeElement.id)) !== "show-table"; i++) {
    await page.keyboard.press("Tab");
  }
  assert.equal(await page.evaluate(() => document.activeElement.id), "show-table");
  await page.keyboard.press("Enter");
  assert.match(await page.textContent("#table"), /^Mandrel diameters for a wire of 0.05 in/);
  await page.close();
});

test("the picture has the chart's line and the model's, and the spring on them", async () => {
  const page = await openPage(served.url);
  await fillForm(page, { wire: "material:music", wireDiameter: "0.04", spring: "0.203" });
  const lines = await page.evaluate(() => ["chart-line", "model-line"].map((id) =>
    (document.getElementById(id)?.getAttribute("d") ?? "").split("L").length));
  assert.ok(lines[0] > 40 && lines[1] > 40, `points: ${lines}`);
  assert.ok(await page.$("#this-spring"));
  // A material with no chart line of its own is drawn against music wire's.
  await fillForm(page, { wire: "material:chrome-silicon", wireDiameter: "0.1", spring: "0.6" });
  assert.ok((await page.getAttribute("#chart-line", "d")).split("L").length > 40);
  assert.ok((await page.getAttribute("#model-line", "d")).split("L").length > 40);
  assert.match(await page.textContent("#legend-chart"), /music wire \(this material has none\)/);
  await page.close();
});

test("at 320 px the page needs no sideways scrolling, and it prints as a job sheet", async () => {
  const page = await openPage(served.url, 320);
  await fillForm(page, { wire: "material:music", wireDiameter: "0.04", spring: "0.203",
    springNumbers: { coils: "8", freeLength: "0.75" } });
  assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= 320),
    `${await page.evaluate(() => document.documentElement.scrollWidth)} px wide`);
  await page.emulateMedia({ media: "print" });
  assert.ok(await page.isVisible(".job-sheet"));
  assert.equal(await page.textContent("#job-spring"),
    "music wire, wire 0.04 in, inside diameter 0.203 in, 8 active coils, free length 0.75 in, ends closed and ground");
  assert.ok(!(await page.isVisible("#print")));
  assert.ok(await page.isVisible("#working"));
  await page.close();
});
