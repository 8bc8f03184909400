// How much memory the site's server holds for readers who stop: node tools/web/unread.mjs FOLDER PATH [COUNT [SERVE]]
// Starts SERVE (tools/web/serve.mjs unless named) on the loopback address, opens COUNT connections (1,500 unless
// named, at most 5,000) that each ask for PATH in the site and never read past the first bytes, and prints the
// server's memory. Linux only, since the figures come from /proc.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import { setTimeout as sleep } from 'node:timers/promises';
import { inProject } from '../content/lib/command.mjs';

const [folder, wanted, count = '1500', script = inProject('tools/web/serve.mjs')] = process.argv.slice(2);
const readers = Math.min(Number(count), 5000);
// Long enough for the server to fill what it sends to each of them.
const settleMs = 2000;

const server = spawn(process.execPath, [script, folder], { env: { ...process.env, HOST: '127.0.0.1', PORT: '0' } });
const port = await new Promise((resolve, reject) => {
  server.stdout.on('data', (text) => /:(\d+)\//.test(text) && resolve(Number(/:(\d+)\//.exec(text)[1])));
  server.on('exit', () => reject(new Error('the server stopped')));
});
const memory = () => Object.fromEntries(String(fs.readFileSync(`/proc/${server.pid}/status`)).split('\n')
  .filter((line) => /^Vm(RSS|HWM):/.test(line)).map((line) => line.split(/:\s+/)));

const idle = memory();
const sockets = [];
for (let i = 0; i < readers; ++i) {
  sockets.push(await new Promise((resolve, reject) => {
    const socket = net.connect(port, '127.0.0.1', () => socket.write(`GET ${wanted} HTTP/1.1\r\nHost: here\r\n\r\n`));
    socket.once('data', () => resolve(socket.pause())).on('error', reject);
  }));
}
await sleep(settleMs);
const loaded = memory();
console.log(JSON.stringify({ readers, idle, loaded }));
sockets.forEach((socket) => socket.destroy());
server.kill();
