// How much memory the site's server holds for readers who stop: node tools/web/unread.mjs FOLDER PATH [COUNT [SERVE]]
// Starts SERVE (tools/web/serve.mjs unless named) on the loopback address, opens COUNT connections (1,500 unless
// named, at most 5,000) that each ask for PATH in the site and never read past the first bytes, and prints the
// server's memory. Linux only, since the figures come from /proc.
import net from 'node:net';
import { setTimeout as sleep } from 'node:timers/promises';
import { startMeasured } from './measured.mjs';

const [folder, wanted, count = '1500', script] = process.argv.slice(2);
const readers = Math.min(Number(count), 5000);
// Long enough for the server to fill what it sends to each of them.
const settleMs = 2000;

const server = await startMeasured(folder, script);
const idle = server.memory();
const sockets = [];
for (let i = 0; i < readers; ++i) {
  sockets.push(await new Promise((resolve, reject) => {
    const socket = net.connect(server.port, '127.0.0.1', () => socket.write(`GET ${wanted} HTTP/1.1\r\nHost: here\r\n\r\n`));
    socket.once('data', () => resolve(socket.pause())).on('error', reject);
  }));
}
await sleep(settleMs);
const loaded = server.memory();
console.log(JSON.stringify({ readers, idle, loaded }));
sockets.forEach((socket) => socket.destroy());
server.stop();
