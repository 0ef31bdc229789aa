// site.js: makes the page's folder from a browser build: the page and its
// script, the module (.js + .wasm), the help pages, PNG icons decoded from
// the executable's icon resource, the web app manifest, and a service worker
// whose cache name is a digest of all of them. Run by the build:
//   node site.js --name NAME --page DIR --module MODULE.js --icon-tool TOOL.js --out DIR [HELP FILES...]
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

function fail(message) {
  console.error('site.js: ' + message);
  process.exit(2);
}

function parseArguments(argv) {
  const options = {help: []};
  const names = {'--name': 'name', '--page': 'page', '--module': 'module', '--icon-tool': 'iconTool', '--out': 'out',
                 '--solver': 'solver', '--solver-scripts': 'solverScripts'};
  for (let i = 0; i < argv.length; i++) {
    const key = names[argv[i]];
    if (key) {
      if (i + 1 >= argv.length) fail(argv[i] + ' needs a value');
      options[key] = argv[++i];
    } else if (argv[i].startsWith('--')) {
      fail('unknown option ' + argv[i]);
    } else {
      options.help.push(argv[i]);
    }
  }
  for (const key of Object.values(names)) if (!options[key]) fail('missing --' + key.replace(/[A-Z]/g, (c) => '-' + c.toLowerCase()));
  return options;
}

// ---- PNG ----

const crcTable = new Uint32Array(256).map((_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

// An 8-bit RGBA PNG of size x size pixels.
function png(rgba, size) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8;  // bits a channel
  header[9] = 6;  // RGBA
  const rows = Buffer.alloc(size * (size * 4 + 1));
  for (let y = 0; y < size; y++) {
    rows[y * (size * 4 + 1)] = 0;  // no filter
    rgba.copy(rows, y * (size * 4 + 1) + 1, y * size * 4, (y + 1) * size * 4);
  }
  const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  return Buffer.concat([signature, chunk('IHDR', header), chunk('IDAT', zlib.deflateSync(rows, {level: 9})),
                        chunk('IEND', Buffer.alloc(0))]);
}

// The icon at each size, and a maskable one for launchers that cut icons to
// a shape of their own: the 32-pixel image enlarged inside the safe zone on
// the manifest's background colour.
async function writeIcons(toolPath, out, background) {
  const tool = await require(path.resolve(toolPath))();
  const written = [];
  const write = (name, address, size) => {
    const rgba = Buffer.from(tool.HEAPU8.subarray(address, address + size * size * 4));
    fs.writeFileSync(path.join(out, name), png(rgba, size));
    written.push(name);
  };
  for (const size of [16, 32, 192, 512]) {
    const address = tool._kelvor_icon_rgba(size);
    if (!address) fail('the executable has no icon to decode at ' + size + ' pixels');
    write('icon-' + size + '.png', address, size);
  }
  const colour = /^#([0-9a-f]{6})$/i.exec(background || '');
  if (!colour) fail('the manifest\'s background_color is not #RRGGBB: ' + JSON.stringify(background));
  const address = tool._kelvor_icon_maskable_rgba(512, 32, parseInt(colour[1], 16));
  if (!address) fail('the executable has no 32-pixel icon to make the maskable icon of');
  write('icon-maskable-512.png', address, 512);
  return written;
}

// ---- The folder ----

function fill(text, values) {
  return text.replace(/@([A-Z]+)@/g, (whole, key) => (key in values ? values[key] : whole));
}

async function main() {
  const options = parseArguments(process.argv.slice(2));
  const out = options.out;
  fs.rmSync(out, {recursive: true, force: true});
  fs.mkdirSync(out, {recursive: true});
  const values = {NAME: options.name};
  const files = [];

  for (const name of ['index.html', 'manifest.webmanifest']) {
    fs.writeFileSync(path.join(out, name), fill(fs.readFileSync(path.join(options.page, name), 'utf8'), values));
    files.push(name);
  }
  const wasm = options.module.replace(/\.js$/, '.wasm');
  // The solver's worker: its module and the page's and worker's scripts beside it.
  const solverFiles = options.solver ? [options.solver, options.solver.replace(/\.js$/, '.wasm'),
    ...['solver-worker.js', 'solver-page.js'].map((name) => path.join(options.solverScripts, name))] : [];
  const pageScripts = ['host.js', 'session.js', 'palette.js', 'keys.js'].map((name) => path.join(options.page, name));
  for (const source of [...pageScripts, options.module, wasm, ...solverFiles, ...options.help]) {
    const name = path.basename(source);
    fs.copyFileSync(source, path.join(out, name));
    files.push(name);
  }
  const manifest = JSON.parse(fs.readFileSync(path.join(out, 'manifest.webmanifest'), 'utf8'));
  files.push(...(await writeIcons(options.iconTool, out, manifest.background_color)));

  // The cache is named after everything it holds.
  const digest = crypto.createHash('sha256');
  for (const name of files.slice().sort()) digest.update(name + '\0').update(fs.readFileSync(path.join(out, name)));
  const prefix = options.name.toLowerCase() + '-';
  const worker = fill(fs.readFileSync(path.join(options.page, 'sw.js'), 'utf8'), {
    CACHE: prefix + digest.digest('hex').slice(0, 16),
    PREFIX: prefix,
    FILES: JSON.stringify(['./', ...files]),
  });
  fs.writeFileSync(path.join(out, 'sw.js'), worker);
}

main().catch((error) => fail(String(error && error.stack ? error.stack : error)));
