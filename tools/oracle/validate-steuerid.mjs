// Reads one identification number a line and prints, a line each, 1 when
// validate-steuerid accepts it, else 0 ("exception" when it throws).
import * as readline from 'node:readline';
import steuerid from 'validate-steuerid';

const lines = readline.createInterface({ input: process.stdin });
for await (const line of lines) {
  let answer;
  try {
    answer = steuerid.isSteuerIdValid(line) ? '1' : '0';
  } catch (e) {
    answer = 'exception';
  }
  console.log(answer);
}
