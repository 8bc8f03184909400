// Serves the browser version: node tools/web/serve.mjs FOLDER
// PORT chooses the port. HOST=0.0.0.0 lets a phone on the same network in.
import { serve } from './server.mjs';

const host = process.env.HOST ?? '127.0.0.1';
const server = await serve(process.argv[2] ?? 'build/web', Number(process.env.PORT ?? 8080), host);
console.log(`Little Scenes is at http://${host}:${server.address().port}/`);
