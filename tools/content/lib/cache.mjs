import { createHash, randomUUID } from 'node:crypto';
import { mkdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { deserialize, serialize } from 'node:v8';

export const hashOf = (...inputs) => createHash('sha256').update(JSON.stringify(inputs)).digest('hex').slice(0, 32);

/** Stands for the code in these files among a result's inputs, so that changing the code remakes the result. */
export const versionOf = (...files) => hashOf(...files.map((file) => readFileSync(file, 'utf8')));

/** Results on disk under the hash of their inputs. Several builds may share one folder at the same time. */
export class Cache {
  constructor(folder) {
    this.folder = folder;
    mkdirSync(folder, { recursive: true });
  }

  async remember(inputs, make) {
    const file = join(this.folder, hashOf(inputs));
    try {
      return deserialize(readFileSync(file));
    } catch {
      // Absent or unreadable: either way it is made afresh.
    }
    const result = await make();
    const draft = `${file}.${randomUUID()}`;
    writeFileSync(draft, serialize(result));
    renameSync(draft, file);
    return result;
  }
}
