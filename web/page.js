// The calculator's page: the form, read as the console reads its answers,
// and what the module's runs print, shown as they print it. Every number
// on the page comes from the module, which is the console's own code; the
// page only lays it out and draws the picture.
"use strict";

// ---- The module and its system calls ----

// The module writes through the C library's streams, which end in WASI's
// fd_write; the page keeps standard output (1) and standard error (2)
// apart. There is nothing to read and no file to open.
const wasiErrors = { badDescriptor: 8, notSeekable: 70, notSupported: 52 };

const utf8 = new TextDecoder("utf-8");
const encoder = new TextEncoder();

// What a stream has been given since it was last taken: bytes, copied in
// as they come into one buffer that grows when it must.
class Stream {
  constructor() {
    this.bytes = new Uint8Array(1 << 14);
    this.length = 0;
  }

  append(bytes) {
    if (this.length + bytes.length > this.bytes.length) {
      const larger = new Uint8Array(2 * (this.length + bytes.length));
      larger.set(this.bytes.subarray(0, this.length));
      this.bytes = larger;
    }
    this.bytes.set(bytes, this.length);
    this.length += bytes.length;
  }

  // The text given, as the page shows it; the stream is emptied.
  take() {
    const text = utf8.decode(this.bytes.subarray(0, this.length));
    this.length = 0;
    return text;
  }
}

function moduleImports(streams, memory) {
  return {
    fd_write(descriptor, vectors, count, written) {
      const { view, bytes } = memory();
      let total = 0;
      for (let i = 0; i < count; i++) {
        const start = view.getUint32(vectors + 8 * i, true);
        const length = view.getUint32(vectors + 8 * i + 4, true);
        streams[descriptor]?.append(bytes.subarray(start, start + length));
        total += length;
      }
      view.setUint32(written, total, true);
      return streams[descriptor] ? 0 : wasiErrors.badDescriptor;
    },
    fd_read(descriptor, vectors, count, read) {
      memory().view.setUint32(read, 0, true); // standard input is empty
      return 0;
    },
    fd_close: () => 0,
    fd_seek: () => wasiErrors.notSeekable,
    fd_fdstat_get(descriptor, status) {
      // A character device without the rights to seek: no terminal either,
      // since the console asks its platform file, which says none.
      const { bytes } = memory();
      bytes.fill(0, status, status + 24);
      bytes[status] = 2;
      return 0;
    },
    poll_oneoff: () => wasiErrors.notSupported,
  };
}

// The module's bytes: inlined in the one-file page, else beside the page.
async function moduleBytes() {
  const inlined = document.getElementById("mandrel-module");
  if (inlined) {
    const text = atob(inlined.textContent.trim());
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    return bytes;
  }
  const response = await fetch("mandrel.wasm");
  if (!response.ok) throw new Error(`mandrel.wasm: ${response.status}`);
  return new Uint8Array(await response.arrayBuffer());
}

async function openModule() {
  const streams = { 1: new Stream(), 2: new Stream() };
  let calls = null;
  // Views of the module's memory, made again only when it has grown.
  let views = { buffer: null, view: null, bytes: null };
  const memory = () => {
    const buffer = calls.memory.buffer;
    if (views.buffer !== buffer) views = { buffer, view: new DataView(buffer), bytes: new Uint8Array(buffer) };
    return views;
  };
  const { instance } = await WebAssembly.instantiate(await moduleBytes(), {
    wasi_snapshot_preview1: moduleImports(streams, memory),
  });
  calls = instance.exports;
  calls._initialize();
  return new Module(calls, streams, memory);
}

class Module {
  constructor(calls, streams, memory) {
    this.calls = calls;
    this.streams = streams;
    this.memory = memory;
    this.room = calls.mandrel_room();
    this.roomSize = calls.mandrel_room_size();
  }

  bytes() {
    return this.memory().bytes.subarray(this.room, this.room + this.roomSize);
  }

  // Texts into the room, each ended by a NUL; false when they do not fit.
  // The arguments the page builds are ASCII, copied a byte a character;
  // anything else goes through the encoder.
  put(texts) {
    const room = this.bytes();
    const end = room.length - 1;
    let at = 0;
    for (const text of texts) {
      let i = 0;
      for (; i < text.length && at < end; i++, at++) {
        const code = text.charCodeAt(i);
        if (code >= 0x80) break;
        room[at] = code;
      }
      if (i < text.length) {
        const { read, written } = encoder.encodeInto(text.slice(i), room.subarray(at, end));
        if (read < text.length - i) return false;
        at += written;
      }
      if (at > end) return false; // no room for its NUL
      room[at++] = 0;
    }
    return true;
  }

  // The room's texts, up to count of them.
  texts(count) {
    const room = this.bytes();
    const found = [];
    let at = 0;
    while (found.length < count) {
      const end = room.indexOf(0, at);
      found.push(utf8.decode(room.subarray(at, end)));
      at = end + 1;
    }
    return found;
  }

  text(pointer) {
    const memory = this.memory().bytes;
    return utf8.decode(memory.subarray(pointer, memory.indexOf(0, pointer)));
  }

  // A run of the console on these arguments: its status, what it printed
  // and what it said.
  run(args) {
    if (!this.put(args)) return { status: 2, out: "", err: "the values are too long for the page\n" };
    const status = this.calls.mandrel_run(args.length);
    return { status, out: this.streams[1].take(), err: this.streams[2].take() };
  }

  // A field's answer read as the dialogue reads it typed: the value taken
  // (as an argument's text), how, and the note.
  answer(field, metric, diameter, text) {
    this.put([text.slice(0, 4000)]);
    const how = this.calls.mandrel_answer(field, metric, diameter);
    const [value] = this.texts(1);
    return { how, value, note: this.streams[2].take() };
  }

  question(field, metric, diameter) {
    this.calls.mandrel_question(field, metric, diameter);
    const [text, shownDefault, unit] = this.texts(3);
    return { text, shownDefault, unit };
  }

  materials() {
    const list = [];
    const count = this.calls.mandrel_material_count();
    for (let i = 0; i < count; i++) {
      list.push({
        index: i,
        key: this.text(this.calls.mandrel_material_key(i)),
        name: this.text(this.calls.mandrel_material_name(i)),
        chartWire: this.calls.mandrel_material_chart_wire(i),
      });
    }
    return list;
  }

  curve(material, wireType, wire, metric) {
    const count = this.calls.mandrel_curve(material, wireType, wire, metric);
    const points = new Float64Array(this.calls.memory.buffer, this.calls.mandrel_curve_points(), 3 * count);
    const curve = [];
    for (let i = 0; i < count; i++) {
      curve.push({ index: points[3 * i], chart: points[3 * i + 1], model: points[3 * i + 2] });
    }
    return curve;
  }
}

// ---- The form ----

const field = { wire: 0, spring: 1, mandrel: 2, coils: 3, freeLength: 4, load: 5 };
const diameterNames = ["inside", "outside", "mean"];
const diameterOptions = ["--inside-diameter", "--outside-diameter", "--mean-diameter"];
const wireTypeNames = ["music wire", "phosphor bronze"];

const $ = (id) => document.getElementById(id);

// The notes as the page shows them: the console's lines, without the
// program's name that begins each.
function noteLines(text) {
  return text
    .split("\n")
    .filter((line) => line !== "")
    .map((line) => line.replace(/^mandrel: /, ""));
}

function showNote(element, text) {
  const lines = noteLines(text);
  element.textContent = lines.join("\n");
  element.hidden = lines.length === 0;
}

function state() {
  const wire = $("wire").value.split(":");
  return {
    reverse: document.querySelector('input[name="mode"]:checked').value === "reverse",
    metric: document.querySelector('input[name="units"]:checked').value === "mm" ? 1 : 0,
    material: wire[0] === "material" ? Number(wire[1]) : -1,
    wireType: wire[0] === "chart" ? Number(wire[1]) : 0,
    diameter: Number($("diameter-named").value),
    spring: $("with-spring").checked,
    ends: $("ends").value,
  };
}

// Each typed field: its input, its note, the field number it answers.
const typedFields = [
  { input: "wire-diameter", field: field.wire },
  { input: "spring-diameter", field: field.spring },
  { input: "mandrel-diameter", field: field.mandrel },
  { input: "active-coils", field: field.coils },
  { input: "free-length", field: field.freeLength },
  { input: "load", field: field.load },
];

// Labels and placeholders are the console's questions and defaults.
function labelFields(module, now) {
  for (const typed of typedFields) {
    const question = module.question(typed.field, now.metric, now.diameter);
    const input = $(typed.input);
    $(`${typed.input}-label`).textContent = question.unit ? `${question.text} (${question.unit})` : question.text;
    input.placeholder = typed.field === field.load ? "none" : question.shownDefault;
  }
}

// Each field read as the console reads it typed; its note beside it.
function readFields(module, now) {
  const values = {};
  for (const typed of typedFields) {
    const input = $(typed.input);
    const note = $(`${typed.input}-note`);
    if (typed.field === field.load) {
      // The console takes a load only as given, never asked: as typed, or
      // none; the run says what it makes of it.
      values[typed.field] = input.value.trim() === "" ? null : input.value.trim();
      showNote(note, "");
      continue;
    }
    const read = module.answer(typed.field, now.metric, now.diameter, input.value);
    values[typed.field] = read.value;
    showNote(note, read.note);
  }
  return values;
}

function wireArguments(module, now, values) {
  const args = [];
  if (now.metric) args.push("--metric");
  if (now.material >= 0) {
    args.push(`--material=${module.materialList[now.material].key}`);
  } else {
    args.push(`--wire-type=${now.wireType}`);
  }
  args.push(`--wire-diameter=${values[field.wire]}`);
  return args;
}

function springArguments(now, values) {
  const args = ["--spring", `--active-coils=${values[field.coils]}`, `--free-length=${values[field.freeLength]}`,
    `--ends=${now.ends}`];
  if (values[field.load] !== null) args.push(`--load=${values[field.load]}`);
  return args;
}

// The console's arguments for what the form asks.
function runArguments(module, now, values) {
  const args = wireArguments(module, now, values);
  if (now.diameter === 1) args.push("--outside");
  if (now.diameter === 2) args.push("--mean");
  if (now.reverse) {
    args.push("--reverse", `--mandrel-diameter=${values[field.mandrel]}`);
    return args;
  }
  args.push(`${diameterOptions[now.diameter]}=${values[field.spring]}`, "--stock");
  if (now.spring) args.push(...springArguments(now, values));
  return args;
}

// A run's lines, and its notes under them: but for those already beside
// the field they are about (a negative diameter, said of the value the
// field gave the run).
function showRun(run, linesElement, notesElement, besideFields = new Set()) {
  linesElement.textContent = run.out;
  notesElement.replaceChildren(
    ...noteLines(run.err).filter((line) => !besideFields.has(line)).map((line) => {
      const item = document.createElement("li");
      item.textContent = line;
      return item;
    }),
  );
}

// The job sheet's heading: what the spring is, in words, each value as it
// was typed (the note beside its field says how it was read), or the
// default an empty field took.
function describe(module, now) {
  const unit = now.metric ? "mm" : "in";
  const typed = (id) => {
    const text = $(id).value.trim();
    if (text === "") return `${$(id).placeholder} ${unit}`;
    return /[a-z"]/i.test(text) ? text : `${text} ${unit}`;
  };
  const parts = [now.material >= 0 ? module.materialList[now.material].name : wireTypeNames[now.wireType],
    `wire ${typed("wire-diameter")}`];
  if (now.reverse) {
    parts.push(`mandrel ${typed("mandrel-diameter")}`);
    return parts.join(", ");
  }
  parts.push(`${diameterNames[now.diameter]} diameter ${typed("spring-diameter")}`);
  if (now.spring) {
    const coils = $("active-coils").value.trim() || $("active-coils").placeholder;
    parts.push(`${coils} active coils`, `free length ${typed("free-length")}`,
      `ends ${$("ends").selectedOptions[0].textContent}`);
    if ($("load").value.trim() !== "") parts.push(`load ${$("load").value.trim()}`);
  }
  return parts.join(", ");
}

function update(module) {
  const now = state();
  document.body.classList.toggle("reverse", now.reverse);
  document.body.classList.toggle("with-spring", now.spring && !now.reverse);
  labelFields(module, now);
  const values = readFields(module, now);
  const args = runArguments(module, now, values);
  const run = module.run(args);
  const besideFields = new Set(typedFields.flatMap((typed) => noteLines($(`${typed.input}-note`).textContent)));
  showRun(run, $("result-lines"), $("run-notes"), besideFields);
  $("result").dataset.status = String(run.status);
  const working = module.run([...args, "--explain"]);
  $("working").textContent = working.out;
  $("job-spring").textContent = describe(module, now);
  $("job-date").textContent = new Date().toISOString().slice(0, 10);
  drawPicture(module, now, values, run);
  $("table").textContent = "";
  $("table-notes").replaceChildren();
}

function showTable(module) {
  const now = state();
  const values = readFields(module, now);
  const args = wireArguments(module, now, values);
  args.push("--table");
  showRun(module.run(args), $("table"), $("table-notes"));
}

// ---- The picture: the mandrel against the spring index ----

const svgNamespace = "http://www.w3.org/2000/svg";
const plot = { width: 640, height: 360, left: 64, right: 16, top: 16, bottom: 48 };

function svg(name, attributes, text) {
  const element = document.createElementNS(svgNamespace, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
  if (text !== undefined) element.textContent = text;
  return element;
}

// A step of 1, 2 or 5 times a power of ten that gives some five ticks.
function tickStep(span) {
  const rough = span / 5;
  const power = 10 ** Math.floor(Math.log10(rough));
  for (const step of [1, 2, 5, 10]) if (step * power >= rough) return step * power;
  return 10 * power;
}

function linePath(points, key, x, y) {
  let path = "";
  let pen = "M";
  for (const point of points) {
    const value = point[key];
    if (!Number.isFinite(value)) {
      pen = "M";
      continue;
    }
    path += `${pen}${x(point.index).toFixed(1)},${y(value).toFixed(1)}`;
    pen = "L";
  }
  return path;
}

function axes(group, x, y, top, unit) {
  const step = tickStep(top);
  for (let value = 0; value <= top + 1e-12; value += step) {
    group.append(svg("line", { x1: plot.left, x2: plot.width - plot.right, y1: y(value), y2: y(value), class: "grid" }));
    group.append(svg("text", { x: plot.left - 6, y: y(value) + 4, class: "tick y" }, String(+value.toPrecision(6))));
  }
  for (let index = 4; index <= 16; index += 2) {
    group.append(svg("text", { x: x(index), y: plot.height - plot.bottom + 18, class: "tick x" }, String(index)));
  }
  for (const edge of [5, 15]) {
    group.append(svg("line", { x1: x(edge), x2: x(edge), y1: plot.top, y2: plot.height - plot.bottom, class: "chart-edge" }));
  }
  group.append(svg("text", { x: (plot.left + plot.width - plot.right) / 2, y: plot.height - 8, class: "axis" },
    "spring index (mean diameter / wire diameter)"));
  const middle = (plot.top + plot.height - plot.bottom) / 2;
  group.append(svg("text", { x: 14, y: middle, class: "axis", transform: `rotate(-90 14 ${middle})` },
    `mandrel (${unit})`));
}

function drawPicture(module, now, values, run) {
  const picture = $("picture");
  const wire = Number(values[field.wire]);
  const curve = Number.isFinite(wire) && wire > 0 ? module.curve(now.material, now.wireType, wire, now.metric) : [];
  let top = 0;
  for (const point of curve) top = Math.max(top, Number.isFinite(point.chart) ? point.chart : 0,
    Number.isFinite(point.model) ? point.model : 0);
  const group = svg("g", {});
  const unit = now.metric ? "mm" : "in";
  if (top > 0 && Number.isFinite(top)) {
    top = Math.ceil(top / tickStep(top)) * tickStep(top);
    const x = (index) => plot.left + ((index - 4) / 12) * (plot.width - plot.left - plot.right);
    const y = (value) => plot.height - plot.bottom - (value / top) * (plot.height - plot.top - plot.bottom);
    axes(group, x, y, top, unit);
    group.append(svg("path", { d: linePath(curve, "chart", x, y), class: "chart-line", id: "chart-line" }));
    group.append(svg("path", { d: linePath(curve, "model", x, y), class: "model-line", id: "model-line" }));
    const spot = springSpot(now, values, run);
    if (spot && spot.mandrel >= 0 && spot.mandrel <= top) {
      group.append(svg("circle", { cx: x(spot.index), cy: y(spot.mandrel), r: 5, class: "this-spring", id: "this-spring" }));
    }
  }
  const chartWire = now.material >= 0 ? module.materialList[now.material].chartWire : now.wireType;
  const chartName = chartWire >= 0 ? `chart's line for ${wireTypeNames[chartWire]}`
    : "chart's line for music wire (this material has none)";
  const modelName = now.material >= 0 ? `model for ${module.materialList[now.material].name}`
    : `model for ${wireTypeNames[now.wireType]}'s strength and size`;
  $("legend-chart").textContent = chartName;
  $("legend-model").textContent = modelName;
  picture.querySelector("g")?.remove();
  picture.append(group);
}

// This spring on the picture, where it lies on it: its index from the
// values it was given, its mandrel as the result line shows it.
function springSpot(now, values, run) {
  const mandrel = /^Recommended mandrel diameter = (-?[0-9.]+)/m.exec(run.out);
  const wire = Number(values[field.wire]);
  const wiresToMean = [1, -1, 0][now.diameter]; // from the inside, the outside or the mean diameter
  const mean = Number(values[field.spring]) + wiresToMean * wire;
  const index = mean / wire;
  if (now.reverse || !mandrel || !(index >= 4 && index <= 16)) return null;
  return { index, mandrel: Number(mandrel[1]) };
}

// ---- Start ----

function fillWires(module) {
  const select = $("wire");
  const options = [
    ["chart:0", "music wire (the chart)"],
    ["chart:1", "phosphor bronze (the chart)"],
    ...module.materialList.map((material) => [`material:${material.index}`, `${material.name} (${material.key})`]),
  ];
  select.replaceChildren(...options.map(([value, text]) => new Option(text, value)));
}

async function start() {
  try {
    const module = await openModule();
    module.materialList = module.materials();
    window.mandrelPage = { module, update: () => update(module) };
    fillWires(module);
    $("spring").addEventListener("input", () => update(module));
    $("spring").addEventListener("change", () => update(module));
    $("spring").addEventListener("submit", (event) => event.preventDefault());
    $("show-table").addEventListener("click", () => showTable(module));
    $("print").addEventListener("click", () => window.print());
    // The working belongs on the job sheet, opened or not.
    let wasOpen = false;
    window.addEventListener("beforeprint", () => {
      wasOpen = $("working-section").open;
      $("working-section").open = true;
    });
    window.addEventListener("afterprint", () => {
      $("working-section").open = wasOpen;
    });
    update(module);
    document.body.dataset.ready = "true";
    performance.mark("mandrel-ready"); // the page answers from here on
  } catch (error) {
    // Opened from disk, a browser will not fetch the module beside the
    // page: the one-file page holds it.
    const fromDisk = location.protocol === "file:" && !document.getElementById("mandrel-module");
    $("result-lines").textContent = fromDisk
      ? "Opened from disk, this page cannot load its module: open mandrel.html, the page in one file, instead."
      : `The calculator could not start: ${error.message}`;
    document.body.dataset.ready = "failed";
  }
}

document.addEventListener("DOMContentLoaded", start);
