#!/usr/bin/env python3
"""Renders the SVG picture sources of assets/ into PNGs with rsvg-convert (librsvg).

    python3 tools/art/render_art.py --assets assets --out build/rendered [--jobs N]

Each "images/foo.svg" becomes OUT/2x/"images/foo.png", at twice its natural size (crisp up to a
window scale of 2), or OUT/1x/"images/foo.png" at its natural size when the picture is as big
as a screen (a background: its detail is soft anyway, and a 2x copy would cost four times the
memory and decoding time). The engine reads the density from the folder. A source with a real picture beside it
("images/foo.png" or ".jpg" in assets/) is skipped: the real picture wins. Only sources newer
than their PNG are rendered again, in parallel. Standard library only.
"""

import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

DENSE = 2                     # pixels per picture pixel
LARGE_AREA = 640 * 1136 // 2  # from this area on, one pixel per picture pixel

SIZE = re.compile(rb'<svg[^>]*\bwidth="(\d+)"[^>]*\bheight="(\d+)"')


def sources(assets):
    for root, _dirs, files in os.walk(assets):
        for f in sorted(files):
            if f.endswith(".svg"):
                yield os.path.relpath(os.path.join(root, f), assets)


def has_real_picture(assets, rel):
    stem = os.path.splitext(rel)[0]
    return any(os.path.exists(os.path.join(assets, stem + ext)) for ext in (".png", ".jpg"))


def natural_size(src):
    with open(src, "rb") as f:
        m = SIZE.search(f.read(4096))
    return (int(m.group(1)), int(m.group(2))) if m else None


def density(size):
    return 1 if size[0] * size[1] >= LARGE_AREA else DENSE


def render(tool, src, dst):
    size = natural_size(src)
    if not size:
        return "%s: no width and height on its <svg> element" % src
    w, h = size
    scale = density(size)
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    tmp = dst + ".tmp"
    r = subprocess.run([tool, "-w", str(w * scale), "-h", str(h * scale), "-f", "png", "-o", tmp, src],
                       capture_output=True, text=True)
    if r.returncode != 0:
        return "%s: %s" % (src, r.stderr.strip() or "rsvg-convert failed")
    os.replace(tmp, dst)
    return None


FONT = "MotoyaLMaru"  # the game's rounded Japanese font (fonts-motoya-l-maruberi)


def font_is_found(tool):
    """True when librsvg draws words in the game's font: a word set in it must differ from the
    same word set in a family that exists nowhere (which falls back to another font)."""
    probe = ('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="40"><text x="4" y="32" '
             'font-family="%s" font-size="30">まるあ</text></svg>')
    renders = []
    with tempfile.TemporaryDirectory() as tmp:
        for i, family in enumerate((FONT, "No Such Family Anywhere")):
            src = os.path.join(tmp, "probe%d.svg" % i)
            with open(src, "w", encoding="utf-8") as f:
                f.write(probe % family)
            r = subprocess.run([tool, "-f", "png", src], capture_output=True)
            if r.returncode != 0:
                return False
            renders.append(r.stdout)
    return renders[0] != renders[1]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--assets", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    ap.add_argument("--stamp", help="file touched after a successful run")
    args = ap.parse_args()
    tool = shutil.which("rsvg-convert")
    if not tool:
        print("rsvg-convert not found: install librsvg2-bin", file=sys.stderr)
        return 1
    started = time.monotonic()
    todo, skipped, wanted = [], 0, set()
    for rel in sources(args.assets):
        if has_real_picture(args.assets, rel):
            skipped += 1
            continue
        src = os.path.join(args.assets, rel)
        size = natural_size(src)
        if not size:
            print("%s: no width and height on its <svg> element" % src, file=sys.stderr)
            return 1
        dst = os.path.join(args.out, "%dx" % density(size), os.path.splitext(rel)[0] + ".png")
        wanted.add(os.path.normpath(dst))
        if os.path.exists(dst) and os.path.getmtime(dst) >= os.path.getmtime(src):
            continue
        todo.append((src, dst))
    # A rendered picture whose source has gone (or that a real picture now replaces) goes too.
    removed = 0
    for root, _dirs, files in os.walk(args.out):
        for f in files:
            path = os.path.normpath(os.path.join(root, f))
            if f.endswith(".png") and path not in wanted:
                os.remove(path)
                removed += 1
    if todo and not font_is_found(tool):
        print("librsvg does not find the font %s through fontconfig: install fonts-motoya-l-maruberi" % FONT,
              file=sys.stderr)
        return 1
    errors = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for err in pool.map(lambda job: render(tool, *job), todo):
            if err:
                errors.append(err)
    for err in errors:
        print(err, file=sys.stderr)
    if errors:
        return 1
    print("rendered %d pictures (%d up to date, %d with a real picture, %d stale removed) in %.1f s"
          % (len(todo), len(wanted) - len(todo), skipped, removed, time.monotonic() - started))
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("")
    return 0


if __name__ == "__main__":
    sys.exit(main())
