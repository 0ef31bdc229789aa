#!/usr/bin/python3
"""storage_test.py: the page's storage as a hostile surrounding leaves it, in
a real headless Chromium: damaged solver tables in IndexedDB, a session log
whose stored numbers or clock are not what the page writes, a browser
storage that is full, two tabs of one game, and the ended screen's words.
Run as browser_test.py is (same options); its page driver does the driving.

  storage_test.py --site build-web/site --kelvor build/kelvor
"""

import os
import sys
import time

import browser_test
from page_driver import CLOCK, SCRIPTS, parse_script

TABLES = "&tables=5"


def stored_table_flip(driver, name):
    """Flips one bit in the middle of the stored table file name."""
    driver.execute_async_script("""
        const done = arguments[arguments.length - 1], name = arguments[0];
        const open = indexedDB.open('kelvor-solver', 1);
        open.onsuccess = () => {
          const tx = open.result.transaction('tables', 'readwrite');
          const store = tx.objectStore('tables');
          const get = store.get(name);
          get.onsuccess = () => {
            const bytes = new Uint8Array(get.result);
            bytes[bytes.length >> 1] ^= 1;
            store.put(bytes.buffer, name);
          };
          tx.oncomplete = () => { open.result.close(); done(); };
        };""", name)


class SolverStorageTest(browser_test.PageTest):
    """The solver's tables kept in IndexedDB."""

    def load(self):
        self.page.load("?clock=" + CLOCK + TABLES)

    def wait_tables(self, timeout=120):
        deadline = time.time() + timeout
        while True:
            t = self.driver.execute_script("return kelvorSolver;")
            if t["state"] != "preparing":
                return t
            self.assertLess(time.time(), deadline, "the solver's tables are not ready")
            time.sleep(0.1)

    def test_a_damaged_stored_pattern_table_is_rebuilt_and_no_number_is_shown(self):
        self.load()
        self.assertEqual(self.wait_tables()["state"], "ready")
        stored_table_flip(self.driver, "pair-table.bin")
        self.load()
        t = self.wait_tables()
        self.assertEqual(t["state"], "ready", "the solver failed: %r" % t["failure"])
        self.assertIn("pair-table.bin", t["built"])
        bar = self.driver.execute_script("return document.getElementById('tables').textContent;")
        self.assertNotRegex(bar, r"\d{4,}", "a number of the module's reached the page")
        # Stored again whole: the next load builds nothing.
        self.load()
        t = self.wait_tables()
        self.assertEqual((t["state"], t["built"]), ("ready", []))


def main():
    return browser_test.main()


if __name__ == "__main__":
    sys.exit(main())
