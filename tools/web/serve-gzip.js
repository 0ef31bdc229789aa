// serve-gzip.js: serves a folder on 127.0.0.1, gzipping what it sends (but
// PNGs) as most web servers do: for measuring the page as a player's
// browser gets it (docs/PERFORMANCE.md). python3's http.server sends every
// file as it is.
//   node tools/web/serve-gzip.js FOLDER PORT
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

function fail(message) {
  console.error('serve-gzip.js: ' + message);
  process.exit(2);
}

const [folder, portText] = process.argv.slice(2);
if (!folder || !portText || process.argv.length > 4) fail('usage: node serve-gzip.js FOLDER PORT');
const root = path.resolve(folder);
if (!fs.existsSync(root) || !fs.statSync(root).isDirectory()) fail(folder + ' is not a folder');
const port = /^[0-9]+$/.test(portText) ? Number(portText) : NaN;
if (!(port >= 1 && port <= 65535)) fail('the port ' + JSON.stringify(portText) + ' is not a number 1..65535');

const types = {'.html': 'text/html', '.htm': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
               '.wasm': 'application/wasm', '.png': 'image/png', '.webmanifest': 'application/manifest+json'};

http.createServer((request, response) => {
  let name;
  try {
    name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  } catch (error) {
    response.writeHead(400).end();
    return;
  }
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(root, path.normalize(name));
  if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    response.writeHead(404).end();
    return;
  }
  const body = fs.readFileSync(file);
  const type = types[path.extname(file)] || 'application/octet-stream';
  if (/\bgzip\b/.test(request.headers['accept-encoding'] || '') && type !== 'image/png') {
    response.writeHead(200, {'Content-Type': type, 'Content-Encoding': 'gzip'});
    response.end(zlib.gzipSync(body, {level: 9}));
  } else {
    response.writeHead(200, {'Content-Type': type});
    response.end(body);
  }
}).on('error', (error) => fail(String(error.message))).listen(port, '127.0.0.1');
