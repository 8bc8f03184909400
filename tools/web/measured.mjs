// A server of the site started on its own, for the tools that measure what clients cost it. Linux only, since the
// figures come from /proc.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import { inProject } from '../content/lib/command.mjs';

// Starts SCRIPT (tools/web/serve.mjs unless named) on FOLDER, on any free port of the loopback address.
export async function startMeasured(folder, script = inProject('tools/web/serve.mjs')) {
  const server = spawn(process.execPath, [script, folder], { env: { ...process.env, HOST: '127.0.0.1', PORT: '0' } });
  const port = await new Promise((resolve, reject) => {
    server.stdout.on('data', (text) => /:(\d+)\//.test(text) && resolve(Number(/:(\d+)\//.exec(text)[1])));
    server.on('exit', () => reject(new Error('the server stopped')));
  });
  const status = () => String(fs.readFileSync(`/proc/${server.pid}/status`));
  return {
    port,
    // Its resident memory and the peak of it, as the system words them (`VmRSS`, `VmHWM`).
    memory: () => Object.fromEntries(status().split('\n').filter((line) => /^Vm(RSS|HWM):/.test(line))
      .map((line) => line.split(/:\s+/))),
    // In MB, now.
    residentMb: () => Number(/^VmRSS:\s+(\d+)/m.exec(status())[1]) / 1024,
    descriptors: () => fs.readdirSync(`/proc/${server.pid}/fd`).length,
    stop: () => server.kill(),
  };
}
