// What the command-line tools share.
import { fileURLToPath } from 'node:url';
import { ContentError } from './field.mjs';

export const inProject = (path) => fileURLToPath(new URL(`../../../${path}`, import.meta.url));

/** Runs a tool. Faults of the content or the command line are printed without a stack trace. */
export async function runCommand(main) {
  try {
    await main();
  } catch (error) {
    if (!(error instanceof ContentError) && !error.code?.startsWith('ERR_PARSE_ARGS')) throw error;
    console.error(error.message.replace(/^/gm, 'error: '));
    process.exitCode = 1;
  }
}

export function printWarnings(warnings) {
  for (const warning of [...warnings].sort()) console.error(`warning: ${warning}`);
}
