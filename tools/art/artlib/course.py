"""The course: grass on the ground's edge, bridge planks, spikes, ramps, cannons, the sun,
falling rocks, crows and the sea's creatures."""

from .style import INK, WHITE, PALETTE, Picture, light, dark, mix, star_points, rng


def grass(w, h, hanging=False):
    """A tuft on the ground's top edge (30 x 50 at scale 0.4): blades rise from the bottom,
    with a strip of earth below that overlaps the black fill. The ceiling's tuft hangs."""
    p = Picture(w, h)
    g = "translate(0 %d) scale(1 -1)" % h if hanging else ""
    p.add('<g transform="%s">' % g,
          '<path d="M-2 %d L4 14 L9 30 L13 6 L18 28 L24 12 L32 %d Z" fill="%s" %s/>'
          % (h - 14, h - 14, p.lit("#5cbf3a"), p.stroke(3)),
          '<rect x="-2" y="%d" width="%d" height="16" fill="%s"/>' % (h - 16, w + 4, "#3d8a2a"),
          '<rect x="-2" y="%d" width="%d" height="4" fill="%s"/>' % (h - 6, w + 4, INK),
          '</g>')
    return p.svg()


def plank(w, h, n, bomb=False):
    """A bridge plank (140 x 24); the bomb bridge's planks are charred with a glowing crack."""
    p = Picture(w, h)
    wood = ["#b0773f", "#a46d38", "#b98248", "#9c6432", "#ab7440", "#b37a43"][(n - 1) % 6]
    if bomb:
        wood = mix(wood, "#5a3b2a", 0.45)
    p.add('<rect x="2" y="2" width="%d" height="%d" rx="4" fill="%s" %s/>' % (w - 4, h - 4, p.lit(wood), p.stroke(3)),
          '<path d="M12 9 L60 9 M74 15 L126 15" stroke="%s" stroke-width="2" stroke-opacity="0.5"/>' % dark(wood, 0.4),
          '<circle cx="10" cy="12" r="2.5" fill="%s"/><circle cx="130" cy="12" r="2.5" fill="%s"/>' % (INK, INK))
    if bomb:
        p.add('<path d="M50 3 L58 11 L54 14 L66 21" stroke="%s" stroke-width="3" fill="none"/>' % PALETTE["orange"],
              '<path d="M96 3 L90 12 L98 21" stroke="%s" stroke-width="3" fill="none"/>' % PALETTE["red"])
    return p.svg()


def spike(w, h, weird=False):
    """The spike under a ceiling (66 x 100): a stalactite pointing down."""
    p = Picture(w, h)
    c = "#8d93a0" if not weird else "#8a52c8"
    p.add('<path d="M3 3 L63 3 L36 96 L30 96 Z" fill="%s" %s/>' % (p.lit(c), p.stroke()),
          '<path d="M16 10 L31 70" stroke="%s" stroke-opacity="0.6" stroke-width="4"/>' % WHITE)
    if weird:
        p.add('<circle cx="33" cy="28" r="8" fill="%s" %s/>' % (PALETTE["yellow"], p.stroke(3)),
              '<circle cx="35" cy="28" r="3" fill="%s"/>' % INK)
    return p.svg()


def ramp(w, h):
    p = Picture(w, h)
    p.add('<path d="M4 %d L%d 6 L%d %d Z" fill="%s" %s/>' % (h - 4, w - 6, w - 6, h - 4, p.lit(PALETTE["orange"]), p.stroke()),
          '<path d="M30 %d L%d 20 M56 %d L%d 20" stroke="%s" stroke-width="5"/>' % (h - 6, w - 30, h - 6, w - 10, PALETTE["yellow"]))
    return p.svg()


def cannon(w, h, ugly=False):
    p = Picture(w, h)
    c = "#3a3442" if not ugly else "#6b4a2e"
    p.add('<g transform="rotate(-35 70 80)"><rect x="40" y="52" width="90" height="44" rx="10" fill="%s" %s/>'
          '<rect x="118" y="46" width="16" height="56" rx="5" fill="%s" %s/></g>' % (p.lit(c), p.stroke(), dark(c, 0.2), p.stroke()),
          '<path d="M22 130 L38 80 L88 80 L110 130 Z" fill="%s" %s/>' % (p.lit(PALETTE["brown"]), p.stroke()),
          '<circle cx="64" cy="118" r="16" fill="%s" %s/>' % (p.lit(PALETTE["silver"]), p.stroke()))
    if ugly:
        p.add('<circle cx="60" cy="70" r="7" fill="%s"/><circle cx="82" cy="58" r="7" fill="%s"/>' % (PALETTE["red"], PALETTE["red"]))
    return p.svg()


def sun(w, h):
    p = Picture(w, h)
    c = w / 2
    rays = "".join('<path d="M%d %d L%d %d L%d %d Z" fill="%s" transform="rotate(%d %d %d)"/>'
                   % (c - 12, 40, c, 4, c + 12, 40, PALETTE["orange"], a, c, c) for a in range(0, 360, 30))
    p.add(rays, '<circle cx="%d" cy="%d" r="58" fill="%s" %s/>' % (c, c, p.lit(PALETTE["yellow"]), p.stroke()),
          '<circle cx="%d" cy="%d" r="5" fill="%s"/><circle cx="%d" cy="%d" r="5" fill="%s"/>' % (c - 18, c - 8, INK, c + 18, c - 8, INK),
          '<path d="M%d %d Q%d %d %d %d" stroke="%s" stroke-width="4" fill="none" stroke-linecap="round"/>'
          % (c - 20, c + 14, c, c + 30, c + 20, c + 14, INK))
    return p.svg()


def rock(w, h):
    p = Picture(w, h)
    p.add('<path d="M14 40 L40 8 L86 6 L114 40 L106 92 L64 106 L18 94 Z" fill="%s" %s/>' % (p.lit("#8a7a6a"), p.stroke()),
          '<path d="M40 30 L62 40 L58 70 M80 24 L92 56" stroke="%s" stroke-width="4" fill="none"/>' % dark("#8a7a6a", 0.4))
    return p.svg()


def crow(w, h, wings_up):
    p = Picture(w, h)
    wing = "M44 36 Q30 4 6 10 Q26 26 40 44 Z" if wings_up else "M44 38 Q28 62 6 60 Q24 46 40 34 Z"
    p.add('<ellipse cx="54" cy="40" rx="30" ry="16" fill="%s" %s/>' % (p.lit("#3a3442"), p.stroke(3)),
          '<circle cx="80" cy="30" r="12" fill="%s" %s/>' % (p.lit("#3a3442"), p.stroke(3)),
          '<path d="M90 28 L100 33 L90 36 Z" fill="%s" %s/>' % (PALETTE["orange"], p.stroke(2)),
          '<circle cx="83" cy="28" r="3" fill="%s"/>' % PALETTE["yellow"],
          '<path d="%s" fill="%s" %s/>' % (wing, "#4a4454", p.stroke(3)),
          '<path d="M26 42 L8 50 L26 48 Z" fill="#3a3442" %s/>' % p.stroke(2))
    return p.svg()


def fish(w, h, colour, n):
    p = Picture(w, h)
    rx, ry = w * 0.36, h * 0.32
    cx, cy = w * 0.45, h / 2
    p.add('<path d="M%f %f L%f %f L%f %f Z" fill="%s" %s/>' % (cx + rx * 0.8, cy, w - 3, cy - ry, w - 3, cy + ry, dark(colour, 0.1), p.stroke(3)),
          '<ellipse cx="%f" cy="%f" rx="%f" ry="%f" fill="%s" %s/>' % (cx, cy, rx, ry, p.lit(colour), p.stroke(3)),
          '<circle cx="%f" cy="%f" r="%f" fill="%s"/>' % (cx - rx * 0.55, cy - ry * 0.2, max(2, h * 0.06), INK))
    if n % 2:
        p.add('<path d="M%f %f L%f %f" stroke="%s" stroke-width="3"/>' % (cx, cy - ry * 0.9, cx, cy + ry * 0.9, WHITE))
    return p.svg()


def bubble(w, h):
    p = Picture(w, h)
    p.add('<circle cx="50" cy="50" r="44" fill="%s" fill-opacity="0.25" stroke="%s" stroke-width="3"/>' % ("#bfeaff", WHITE),
          '<path d="M26 38 Q30 24 44 20" stroke="%s" stroke-width="6" fill="none" stroke-linecap="round"/>' % WHITE)
    return p.svg()


def seaweed(w, h, n):
    p = Picture(w, h)
    c = ["#3fae49", "#22a39a", "#9bd33a"][n - 1]
    p.add('<path d="M30 148 Q10 110 30 80 Q50 50 28 6 Q56 40 42 80 Q30 112 40 148 Z" fill="%s" %s/>' % (p.lit(c), p.stroke(3)))
    return p.svg()


def sea_sign(w, h):
    """The board that announces the sea stretch; the game writes its words over it."""
    p = Picture(w, h)
    p.add('<rect x="92" y="70" width="16" height="48" fill="%s" %s/>' % (p.lit(PALETTE["brown"]), p.stroke()),
          '<rect x="6" y="8" width="188" height="70" rx="10" fill="%s" %s/>' % (p.lit(PALETTE["cream"]), p.stroke()),
          '<path d="M20 62 Q40 52 60 62 T100 62 T140 62 T180 62" stroke="%s" stroke-width="4" fill="none"/>' % PALETTE["sky"])
    return p.svg()


def sea_end(w, h):
    """The buoy at the end of the sea stretch."""
    p = Picture(w, h)
    p.add('<path d="M30 70 L40 20 L80 20 L90 70 Z" fill="%s" %s/>' % (p.lit(PALETTE["red"]), p.stroke()),
          '<path d="M34 50 L86 50" stroke="%s" stroke-width="10"/>' % WHITE,
          '<path d="M33 50 L87 50" stroke="%s" stroke-width="0"/>' % INK,
          '<circle cx="60" cy="14" r="9" fill="%s" %s/>' % (PALETTE["yellow"], p.stroke(3)),
          '<ellipse cx="60" cy="76" rx="52" ry="14" fill="%s" %s/>' % (p.lit("#46b3d8"), p.stroke(3)))
    return p.svg()


def pictures(sizes):
    S = lambda n: sizes["images/" + n]
    out = {
        "images/ground_grass.png": grass(*S("ground_grass.png")),
        "images/ground_grass2.png": grass(*S("ground_grass2.png"), hanging=True),
        "images/eff_trap.png": spike(*S("eff_trap.png")),
        "images/eff_trap2.png": spike(*S("eff_trap2.png"), weird=True),
        "images/gimmick_jumpramp.png": ramp(*S("gimmick_jumpramp.png")),
        "images/gimmick_cannon.png": cannon(*S("gimmick_cannon.png")),
        "images/gimmick_cannon2.png": cannon(*S("gimmick_cannon2.png"), ugly=True),
        "images/gimmick_sun.png": sun(*S("gimmick_sun.png")),
        "images/rockfall.png": rock(*S("rockfall.png")),
        "images/crow.png": crow(*S("crow.png"), True),
        "images/crow2.png": crow(*S("crow2.png"), False),
        "images/sea_air.png": bubble(*S("sea_air.png")),
        "images/item_sea_sign.png": sea_sign(*S("item_sea_sign.png")),
        "images/item_sea_end.png": sea_end(*S("item_sea_end.png")),
    }
    for i in range(1, 7):
        out["images/gimmick_bridge_%d.png" % i] = plank(*S("gimmick_bridge_%d.png" % i), i)
        out["images/gimmick_bridgebom_%d.png" % i] = plank(*S("gimmick_bridgebom_%d.png" % i), i, bomb=True)
    for i, c in enumerate([PALETTE["orange"], PALETTE["pink"], PALETTE["yellow"], PALETTE["sky"]], 1):
        out["images/sea_fish%d.png" % i] = fish(*S("sea_fish%d.png" % i), c, i)
    for i in range(1, 4):
        out["images/sea_wakame%d.png" % i] = seaweed(*S("sea_wakame%d.png" % i), i)
    return out
