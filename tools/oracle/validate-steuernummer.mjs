// Reads one tax number a line and prints, a line each, "ok" or the name of
// the first error validate-steuernummer finds.
import * as readline from 'node:readline';
import { defaultErrors, validateSteuernummer } from 'validate-steuernummer';

const names = new Map(Object.entries(defaultErrors).map(([name, text]) => [text, name]));
const lines = readline.createInterface({ input: process.stdin });
for await (const line of lines) {
  let answer;
  try {
    const error = validateSteuernummer(line);
    answer = error === undefined ? 'ok' : names.get(error) ?? 'unknown';
  } catch (e) {
    answer = 'exception';
  }
  console.log(answer);
}
