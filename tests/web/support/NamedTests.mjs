// What every browser test file shares: one test by its name (SPINYARD_WEB_TEST, as ctest runs
// them) or all of them, and one browser with its server for the file's tests.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launch } from './GamePage.mjs';

// A name that matches none of the file's tests fails rather than passing with nothing run:
// call endOfTests() after the file's last test.
export function namedTests() {
  const only = process.env.SPINYARD_WEB_TEST;
  const titles = new Set();
  return {
    browserTest(title, body) {
      titles.add(title);
      test(title, { skip: Boolean(only) && only !== title }, body);
    },
    endOfTests() {
      if (only && !titles.has(only)) test('the test SPINYARD_WEB_TEST names', () => assert.fail(`no browser test is named "${only}"`));
    },
  };
}

// The browser and the server (launch()) of the file's tests, there once the tests run.
export function launchedForTheseTests() {
  const session = {};
  before(async () => Object.assign(session, await launch()));
  after(async () => session.close?.());
  return session;
}
