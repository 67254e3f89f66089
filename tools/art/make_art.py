#!/usr/bin/env python3
"""Writes the SVG sources of the game's pictures into assets/ from the templates in artlib/.

    python3 tools/art/make_art.py           # (re)write every generated source
    python3 tools/art/make_art.py --check   # exit 1 when a source differs from what it would write

Each picture the game names "images/foo.png" gets its source "images/foo.svg" beside it,
sized to its entry in assets/sizes.json. Standard library only.
"""

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from artlib import course  # noqa: E402
from artlib import interface  # noqa: E402
from artlib import items  # noqa: E402
from artlib import menu  # noqa: E402
from artlib import onlinedialogs  # noqa: E402
from artlib import options  # noqa: E402
from artlib import ranking  # noqa: E402
from artlib import riders  # noqa: E402
from artlib import riderscreens  # noqa: E402
from artlib import scenery  # noqa: E402
from artlib import stagemap  # noqa: E402
from artlib import title  # noqa: E402

STATIONS = [
    ("01_yoyogi", "代々木"), ("02_harajyuku", "原宿"), ("03_shibuya", "渋谷"), ("04_ebisu", "恵比寿"),
    ("05_meguro", "目黒"), ("06_gotanda", "五反田"), ("07_oosaki", "大崎"), ("08_shinagawa", "品川"),
    ("09_nazo", "幻の新駅"), ("10_tamachi", "田町"), ("11_hamamatsucho", "浜松町"), ("12_sinbashi", "新橋"),
    ("13_yurakucho", "有楽町"), ("14_tokyo", "東京"), ("15_kanda", "神田"), ("16_akihabara", "秋葉原"),
    ("17_uenookachimachi", "御徒町"), ("18_ueno", "上野"), ("19_ugiisudani", "ウグイス谷"), ("20_nippori", "日暮里"),
    ("21_nishinippori", "西日暮里"), ("22_tabata", "田端"), ("23_komagome", "駒込"), ("24_sugamo", "巣鴨"),
    ("25_ootsuka", "大塚"), ("26_ikebukuro", "池袋"), ("27_mejiro", "目白"), ("28_takadababa", "高田馬場"),
    ("29_ookubo", "新大久保"), ("30_shinjuku", "新宿"),
]


def catalogue(sizes):
    """name ("images/foo.png") -> SVG text, for every generated picture."""
    out = {}
    out.update(scenery.pictures(sizes))
    out.update(course.pictures(sizes))
    out.update(items.pictures(sizes))
    out.update(riders.pictures())
    out.update(interface.pictures(sizes))
    out.update(menu.pictures(sizes))
    out.update(riderscreens.pictures(sizes))
    out.update(onlinedialogs.pictures(sizes))
    out.update(ranking.pictures(sizes))
    out.update(options.pictures(sizes))
    out.update(stagemap.pictures(sizes))
    out.update(title.pictures(sizes))
    for stem, name in STATIONS:
        key = "images/%s.png" % stem
        out[key] = interface.station_board(*sizes[key], name)
    return out


def source_path(assets, name):
    return os.path.join(assets, os.path.splitext(name)[0] + ".svg")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--assets", default=os.path.join(HERE, "..", "..", "assets"))
    ap.add_argument("--check", action="store_true", help="compare instead of writing")
    args = ap.parse_args()
    with open(os.path.join(args.assets, "sizes.json"), encoding="utf-8") as f:
        sizes = json.load(f)
    pictures = catalogue(sizes)
    stale = []
    for name, svg in sorted(pictures.items()):
        if name not in sizes:
            print("%s: no entry in sizes.json" % name, file=sys.stderr)
            return 1
        path = source_path(args.assets, name)
        try:
            with open(path, encoding="utf-8") as f:
                current = f.read()
        except OSError:
            current = None
        if current == svg:
            continue
        if args.check:
            stale.append(path)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(svg)
    if stale:
        for path in stale[:20]:
            print("out of date: %s" % os.path.relpath(path, args.assets), file=sys.stderr)
        print("%d generated sources differ; run python3 tools/art/make_art.py" % len(stale), file=sys.stderr)
        return 1
    if not args.check:
        print("%d picture sources in %s" % (len(pictures), os.path.normpath(args.assets)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
