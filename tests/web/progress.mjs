// The stored progress, signed without the game's help. The native tests hold their build to the same OpenSSL.
import { createHmac } from 'node:crypto';
import fs from 'node:fs';
import { inProject } from '../../tools/content/lib/command.mjs';

const { keyPhrase } = JSON.parse(fs.readFileSync(inProject('content/settings.json')));

export const signature = (installId, key, value) =>
  createHmac('sha256', keyPhrase).update(`Prefs|${installId}|${key}|${value}`).digest('hex');

export function signedProgress(values) {
  const installId = '0123456789abcdef0123456789abcdef';
  const preferences = { progress_install_id: installId };
  for (const [key, value] of Object.entries(values))
    Object.assign(preferences, { [key]: value, [`${key}_sig`]: signature(installId, key, value) });
  return JSON.stringify(preferences);
}
