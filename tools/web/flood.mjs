// What a flood of requests whose answers are never read costs the site's server, and its other clients meanwhile:
// node tools/web/flood.mjs FOLDER PATH [SERVE…]
// For each SERVE in turn (tools/web/serve.mjs unless named): starts it on the loopback address, opens 4 connections
// that each send 5,000 requests for PATH at once and never read an answer, and for 10 s asks for the site's front page
// on connections of its own, one after another. Prints for each the most descriptors and resident memory that the
// server held, and how long the front page took; a page not answered within 5 s counts as failed. Linux only.
import http from 'node:http';
import net from 'node:net';
import { setTimeout as sleep } from 'node:timers/promises';
import { startMeasured } from './measured.mjs';

const [folder, wanted, ...scripts] = process.argv.slice(2);
const connections = 4;
const requests = 5000;
const floodMs = 10_000;
const patienceMs = 5000;

// The time that the front page takes on a connection of its own, or undefined if it fails.
function askFrontPage(port) {
  const start = performance.now();
  return new Promise((resolve) => {
    const request = http.get({ port, host: '127.0.0.1', path: '/', agent: false, timeout: patienceMs }, (response) => {
      response.resume().on('end', () => resolve(response.statusCode === 200 ? performance.now() - start : undefined));
    });
    request.on('timeout', () => request.destroy()).on('error', () => resolve(undefined));
  });
}

async function measure(script) {
  const server = await startMeasured(folder, script);
  const idle = { descriptors: server.descriptors(), residentMb: server.residentMb() };
  const peak = { ...idle };
  const sample = setInterval(() => {
    peak.descriptors = Math.max(peak.descriptors, server.descriptors());
    peak.residentMb = Math.max(peak.residentMb, server.residentMb());
  }, 50);
  const flood = Array.from({ length: connections }, () => {
    const socket = net.connect(server.port, '127.0.0.1').pause().on('error', () => {});
    socket.write(`GET ${wanted} HTTP/1.1\r\nHost: here\r\n\r\n`.repeat(requests));
    return socket;
  });
  const times = [];
  let failed = 0;
  for (const until = performance.now() + floodMs; performance.now() < until;) {
    const time = await askFrontPage(server.port);
    if (time === undefined) ++failed;
    else times.push(time);
    await sleep(100);
  }
  clearInterval(sample);
  flood.forEach((socket) => socket.destroy());
  server.stop();
  times.sort((a, b) => a - b);
  const ms = (fraction) => (times.length ? Math.round(times[Math.floor((times.length - 1) * fraction)] * 10) / 10 : null);
  return {
    server: script ?? 'tools/web/serve.mjs',
    idle,
    peak: { descriptors: peak.descriptors, residentMb: Math.round(peak.residentMb) },
    frontPage: { answered: times.length, failed, medianMs: ms(0.5), worstMs: ms(1) },
  };
}

for (const script of scripts.length ? scripts : [undefined]) console.log(JSON.stringify(await measure(script)));
