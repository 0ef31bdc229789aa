#!/usr/bin/env python3
"""The page's icon files against the desktop's, pixel for pixel.

The desktop build's icon files (build/dist/icons/16.png and 32.png, written
from the program's icon resource and compared with it by the install tests)
are the reference: the page's icon-16.png and icon-32.png are the same
images, icon-192.png and icon-512.png the 32-pixel image enlarged six and
sixteen times, and icon-maskable-512.png the 32-pixel image enlarged by the
largest whole factor that keeps it inside the safe zone (the centred circle
of 40% of the size in radius), centred on the manifest's background colour,
every pixel opaque. The manifest lists each file with its size.

    tests/web/icons_test.py --site build-web/site --icons build/dist/icons
"""

import argparse
import json
import math
import os
import sys
import unittest

import page_driver


def read_rgba(path):
    return page_driver.read_png(path, "rgba")


def pixel(rgba, width, x, y):
    i = (y * width + x) * 4
    return tuple(rgba[i:i + 4])


def mismatches(expected, actual, size):
    """Pixels that differ, transparent ones alike whatever colour they keep;
    (count, first (x, y))."""
    count, first = 0, None
    for y in range(size):
        for x in range(size):
            a, b = expected(x, y), pixel(actual, size, x, y)
            same = a == b or (a[3] == 0 and b[3] == 0)
            if not same:
                count += 1
                first = first or (x, y)
    return count, first


class PageIcons(unittest.TestCase):
    site = icons = None

    def reference(self, size):
        width, height, rgba = read_rgba(os.path.join(self.icons, "%d.png" % size))
        self.assertEqual((width, height), (size, size))
        return lambda x, y: pixel(rgba, size, x, y)

    def page_icon(self, name, size):
        width, height, rgba = read_rgba(os.path.join(self.site, name))
        self.assertEqual((width, height), (size, size), name)
        return rgba

    def test_each_size_is_the_icon_enlarged_by_whole_pixels(self):
        for name, size, source in [("icon-16.png", 16, 16), ("icon-32.png", 32, 32),
                                   ("icon-192.png", 192, 32), ("icon-512.png", 512, 32)]:
            with self.subTest(name):
                ref = self.reference(source)
                factor = size // source
                count, first = mismatches(lambda x, y: ref(x // factor, y // factor), self.page_icon(name, size), size)
                self.assertEqual(count, 0, "%s: %d pixels differ, the first at %s" % (name, count, first))

    def test_the_maskable_icon_lies_in_the_safe_zone_on_the_background(self):
        with open(os.path.join(self.site, "manifest.webmanifest")) as f:
            manifest = json.load(f)
        background = manifest["background_color"]
        fill = (int(background[1:3], 16), int(background[3:5], 16), int(background[5:7], 16), 255)
        size, source = 512, 32
        factor = max(f for f in range(1, size // source + 1) if source * f / math.sqrt(2) <= 0.4 * size)
        self.assertEqual(factor, 9)
        offset = (size - source * factor) // 2
        ref = self.reference(source)

        def expected(x, y):
            ix, iy = x - offset, y - offset
            if 0 <= ix < source * factor and 0 <= iy < source * factor:
                p = ref(ix // factor, iy // factor)
                if p[3] == 255:
                    return p
            return fill

        count, first = mismatches(expected, self.page_icon("icon-maskable-512.png", size), size)
        self.assertEqual(count, 0, "%d pixels differ, the first at %s" % (count, first))

    def test_the_manifest_lists_every_icon_with_its_size(self):
        with open(os.path.join(self.site, "manifest.webmanifest")) as f:
            listed = {(i["src"], i["sizes"], i.get("purpose", "any")) for i in json.load(f)["icons"]}
        self.assertEqual(listed, {("icon-192.png", "192x192", "any"), ("icon-512.png", "512x512", "any"),
                                  ("icon-maskable-512.png", "512x512", "maskable")})


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--site", required=True, help="the page's folder (build-web/site)")
    parser.add_argument("--icons", required=True, help="the desktop build's icon files (build/dist/icons)")
    args, rest = parser.parse_known_args()
    for folder in (args.site, args.icons):
        if not os.path.isdir(folder):
            sys.exit("icons_test: %s is not a folder (build it first: scripts/web --no-serve, scripts/build)" % folder)
    PageIcons.site, PageIcons.icons = args.site, args.icons
    unittest.main(argv=[sys.argv[0]] + rest)


if __name__ == "__main__":
    main()
