// A bound on a test file as a whole. A test's own timeout fails that test, but cannot end what the test left
// running: an open() that never returns, say, keeps the file's process alive for ever, and with it the whole run.
// So once the file has run for its bound, its process is killed, which fails the file. Browsers that it started end
// with it, since they hear the process through a pipe.
import path from 'node:path';

export function endsWithin(ms) {
  setTimeout(() => {
    process.stderr.write(`${path.basename(process.argv[1])} did not end within ${ms / 1000} s, so it is stopped\n`);
    process.kill(process.pid, 'SIGKILL');
  }, ms).unref();
}
