"""Backgrounds: a sky that is deep at the top (white words over it stay readable), a far
landscape by theme, and below the line the course runs on, a deep valley that darkens
downwards, so a hole in the black ground reads as a drop and not as a pillar."""

import math

from .style import INK, WHITE, PALETTE, Picture, light, dark, mix, rng

# theme: (zenith, horizon, far, near, valley, kind)
THEMES = [
    ("#2f7fd0", "#bfe6fb", "#8fc3a0", "#5e9d6b", "#2b4f5e", "hills"),      # meadow
    ("#3a6fc4", "#d6ecf7", "#9aa9c4", "#6f7fa3", "#2c3552", "city"),       # town
    ("#1f86c9", "#c5f0ff", "#7cc6d6", "#3b9bb0", "#1d4a63", "coast"),      # coast
    ("#d9692f", "#ffd7a1", "#d89a6a", "#b06f45", "#4e2b2e", "mesa"),       # desert at evening
    ("#4f74b8", "#eef6ff", "#c9d9ee", "#a5bddb", "#34466e", "peaks"),      # snow
    ("#7b3f9e", "#ffb48a", "#b46a8a", "#824f7a", "#2f2343", "hills"),      # sunset
    ("#142056", "#4a5a9a", "#34406e", "#262f58", "#0f1533", "city"),       # night
    ("#2f8f6a", "#cdeed2", "#6fae7c", "#3f8052", "#1c3b2f", "forest"),     # forest
]


def _far(p, kind, y, colour, w, seed, h=120):
    r = rng(seed)
    if kind == "city":
        parts = []
        x = 0
        while x < w:
            bw = 30 + int(r() * 50)
            bh = 40 + int(r() * h)
            parts.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (x, y - bh, bw + 1, bh + 400, colour))
            for wy in range(y - bh + 10, y - 10, 18):
                for wx in range(x + 6, x + bw - 8, 12):
                    if r() < 0.35:
                        parts.append('<rect x="%d" y="%d" width="5" height="7" fill="%s" fill-opacity="0.55"/>'
                                     % (wx, wy, light(colour, 0.6)))
            x += bw + int(r() * 6)
        return "".join(parts)
    if kind == "forest":
        parts = ['<rect x="0" y="%d" width="%d" height="400" fill="%s"/>' % (y, w, colour)]
        x = -10
        while x < w + 20:
            th = 50 + int(r() * 70)
            parts.append('<path d="M%d %d L%d %d L%d %d Z" fill="%s"/>' % (x - 24, y + 2, x, y - th, x + 24, y + 2, colour))
            x += 22 + int(r() * 16)
        return "".join(parts)
    if kind == "mesa":
        d = "M0 %d " % (y + 400)
        x = 0
        d += "L0 %d " % (y - 30)
        while x < w:
            top = y - 40 - int(r() * 90)
            d += "L%d %d L%d %d L%d %d " % (x + 20, top, x + 80 + int(r() * 60), top, x + 120 + int(r() * 40), y - 20)
            x += 140 + int(r() * 60)
        d += "L%d %d Z" % (w, y + 400)
        return '<path d="%s" fill="%s"/>' % (d, colour)
    # hills, coast, peaks: a curve through random heights
    pts = []
    step = 80 if kind != "peaks" else 110
    for i in range(0, w + step * 2, step):
        amp = h * (1.3 if kind == "peaks" else 0.6)
        pts.append((i, y - 20 - r() * amp))
    d = "M0 %d L%d %d " % (y + 400, -step, pts[0][1])
    if kind == "peaks":
        for (x, hy) in pts:
            d += "L%d %d L%d %d " % (x, hy, x + step / 2, y - 10)
    else:
        for i in range(len(pts) - 1):
            (x0, y0), (x1, y1) = pts[i], pts[i + 1]
            d += "Q%d %d %d %d " % (x0, y0, (x0 + x1) / 2, (y0 + y1) / 2)
    d += "L%d %d Z" % (w + step, y + 400)
    out = '<path d="%s" fill="%s"/>' % (d, colour)
    if kind == "peaks":
        for (x, hy) in pts:
            out += '<path d="M%d %d L%d %d L%d %d Z" fill="%s" fill-opacity="0.9"/>' % (
                x - 18, hy + 26, x, hy, x + 18, hy + 26, WHITE)
    return out


def _clouds(p, w, y0, y1, seed, colour=WHITE, opacity=0.85, n=5):
    r = rng(seed)
    out = []
    for _ in range(n):
        cx, cy, s = r() * w, y0 + r() * (y1 - y0), 0.6 + r() * 0.8
        out.append('<g fill="%s" fill-opacity="%s">' % (colour, opacity) + "".join(
            '<ellipse cx="%.0f" cy="%.0f" rx="%.0f" ry="%.0f"/>' % (cx + dx * s, cy + dy * s, rx * s, ry * s)
            for dx, dy, rx, ry in [(0, 0, 60, 22), (-40, 6, 36, 16), (42, 4, 40, 18), (10, -14, 34, 20)]) + "</g>")
    return "".join(out)


def landscape(w, h, theme, seed, horizon, valley=True):
    zen, hor, far, near, deep, kind = theme
    p = Picture(w, h)
    night = kind == "city" and zen == "#142056"
    sky = p.vertical([(0, zen), (0.55, mix(zen, hor, 0.55)), (1, hor)])
    p.add('<rect width="%d" height="%d" fill="%s"/>' % (w, horizon + 40, sky))
    if night:
        r = rng(seed)
        p.add("".join('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="%s" fill-opacity="%.2f"/>'
                      % (r() * w, r() * horizon * 0.8, 1 + r() * 2, WHITE, 0.4 + r() * 0.6) for _ in range(60)))
        p.add('<circle cx="%d" cy="%d" r="38" fill="%s"/>' % (w * 0.78, horizon * 0.3, "#fff3c4"))
    else:
        p.add(_clouds(p, w, horizon * 0.35, horizon * 0.8, seed))
    p.add(_far(p, kind, horizon - 30, mix(far, hor, 0.35), w, seed + 1, h=90))
    p.add(_far(p, "hills" if kind in ("city", "mesa") else kind, horizon + 30, far, w, seed + 2, h=70))
    if valley:
        # the valley under the course: layered cliffs fading into the dark
        top = horizon + 40
        grad = p.vertical([(0, near), (0.25, mix(near, deep, 0.6)), (1, dark(deep, 0.55))])
        p.add('<rect x="0" y="%d" width="%d" height="%d" fill="%s"/>' % (top, w, h - top, grad))
        r = rng(seed + 3)
        for layer in range(4):
            y = top + 60 + layer * 90
            colour = mix(near, deep, 0.35 + layer * 0.2)
            pts = " ".join("%d,%d" % (x, y + int(r() * 24)) for x in range(-20, w + 60, 40))
            p.add('<polyline points="%s" fill="none" stroke="%s" stroke-width="6" stroke-opacity="0.55"/>'
                  % (pts, light(colour, 0.15)))
        p.add('<rect x="0" y="%d" width="%d" height="%d" fill="%s"/>'
              % (top, w, 70, p.vertical([(0, WHITE, 0.35), (1, WHITE, 0)])))
    else:
        p.add('<rect x="0" y="%d" width="%d" height="%d" fill="%s"/>' % (horizon + 40, w, h - horizon - 40, near))
    return p.svg()


def sea(w, h):
    p = Picture(w, h)
    p.add('<rect width="%d" height="%d" fill="%s"/>' % (w, h, p.vertical(
        [(0, "#1f86c9"), (0.4, "#bfeaff"), (0.42, "#46b3d8"), (0.7, "#1d6f9c"), (1, "#0c2f52")])))
    p.add(_clouds(p, w, 120, 380, 91))
    r = rng(5)
    for i in range(12):
        y = 490 + i * 50
        p.add('<path d="%s" fill="none" stroke="%s" stroke-opacity="%.2f" stroke-width="4"/>' % (
            " ".join(("M" if x == -40 else "Q") + "%d %d %d %d" % (x, y - 8 + (x // 40 % 2) * 16, x + 20, y)
                     for x in range(-40, w + 40, 40)).replace("Q", " Q"), WHITE, 0.35 - i * 0.025))
    for _ in range(24):
        p.add('<circle cx="%.0f" cy="%.0f" r="%.0f" fill="none" stroke="%s" stroke-opacity="0.4" stroke-width="2"/>'
              % (r() * w, 600 + r() * 500, 3 + r() * 7, WHITE))
    return p.svg()


def upper_sky(w, h):
    """The band above the sky for high flights: deep blue, fading out at its lower edge."""
    p = Picture(w, h)
    p.add('<rect width="%d" height="%d" fill="%s"/>' % (w, h, p.vertical(
        [(0, "#1b3f8f"), (0.7, "#2f7fd0", 0.8), (1, "#2f7fd0", 0)])))
    r = rng(17)
    p.add("".join('<circle cx="%.0f" cy="%.0f" r="%.1f" fill="%s" fill-opacity="0.7"/>'
                  % (r() * w, r() * h * 0.5, 0.8 + r() * 1.2, WHITE) for _ in range(30)))
    return p.svg()


def pictures(sizes):
    out = {}
    for name in sizes:
        if name.startswith("images/background/back_"):
            n = int(name.rsplit("_", 1)[1].split(".")[0])
            w, h = sizes[name]
            out[name] = landscape(w, h, THEMES[(n - 1) % len(THEMES)], 100 + n, horizon=560)
    for n in range(1, 9):
        name = "images/bg_top%d.png" % n
        w, h = sizes[name]
        out[name] = landscape(w, h, THEMES[(n - 1) % len(THEMES)], 300 + n, horizon=250, valley=False)
    out["images/background_sea.png"] = sea(*sizes["images/background_sea.png"])
    out["images/backImageUpper.png"] = upper_sky(*sizes["images/backImageUpper.png"])
    return out
