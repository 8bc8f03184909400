// Turns content/ into the files that the game loads: node tools/content/build.mjs [--out DIR] [--lenient]
import { parseArgs } from 'node:util';
import { inProject, printWarnings, runCommand } from './lib/command.mjs';
import { buildContent } from './pipeline.mjs';

await runCommand(async () => {
  const { values } = parseArgs({ options: { out: { type: 'string' }, lenient: { type: 'boolean' } } });
  const { output, warnings } = await buildContent({
    source: inProject('content'),
    cacheFolder: inProject('build/content-cache'),
    lenient: values.lenient,
  });
  printWarnings(warnings);
  const changes = output.writeTo(values.out ?? inProject('build/content'));
  console.log(`content: ${output.files.size} files, ${(output.size / 1e6).toFixed(2)} MB, ${changes} changed`);
});
