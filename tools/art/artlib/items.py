"""Gems, clay pots, the race's items and the models the rider wears."""

import math

from .style import INK, WHITE, PALETTE, Picture, light, dark, mix, star_points, rng

GLAZES = ["#b8743c", "#c9ced8", "#f5b821", "#3fae49", "#3468c8", "#e8453c", "#8a52c8", "#22a39a", "#f27cb0", "#3a3442"]


def gem(w, h, colour=None):
    """A round cut gem. Without a colour it is drawn in light greys, because the game tints it
    (gem colours, the grey empty slots)."""
    p = Picture(w, h)
    c = colour or "#f4f4f4"
    cx, cy, r = w / 2, h / 2, w / 2 - p.ow - 2
    facets = []
    for i in range(8):
        a0, a1 = math.radians(i * 45 - 90), math.radians(i * 45 - 45)
        shade = mix(c, WHITE, 0.5) if i in (6, 7, 0) else (mix(c, INK, 0.25) if i in (2, 3, 4) else c)
        facets.append('<path d="M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" fill="%s"/>' % (
            cx, cy, cx + r * math.cos(a0), cy + r * math.sin(a0), cx + r * math.cos(a1), cy + r * math.sin(a1), shade))
    p.add('<circle cx="%f" cy="%f" r="%f" fill="%s"/>' % (cx, cy, r, c), *facets,
          '<circle cx="%f" cy="%f" r="%f" fill="%s" %s/>' % (cx, cy, r * 0.5, p.lit(c), p.stroke(2)),
          '<circle cx="%f" cy="%f" r="%f" fill="none" %s/>' % (cx, cy, r, p.stroke()),
          '<ellipse cx="%f" cy="%f" rx="%f" ry="%f" fill="%s" fill-opacity="0.9" transform="rotate(-40 %f %f)"/>'
          % (cx - r * 0.45, cy - r * 0.45, r * 0.22, r * 0.1, WHITE, cx - r * 0.45, cy - r * 0.45))
    return p.svg()


def pot(w, h, glaze, cracks=0, mark=None, band=None):
    """A clay pot with a lid (160 x 160); cracks show it about to break."""
    p = Picture(w, h)
    s = w / 160.0
    st = p.stroke()
    g = p.lit(glaze)
    p.add('<g transform="scale(%f)">' % s,
          '<ellipse cx="80" cy="146" rx="52" ry="8" fill="%s" fill-opacity="0.25"/>' % INK,
          '<path d="M20 70 Q16 140 60 144 L100 144 Q144 140 140 70 Z" fill="%s" %s/>' % (g, st),
          '<path d="M10 70 L150 70" stroke="%s" stroke-width="12" stroke-linecap="round"/>' % INK,
          '<path d="M12 70 L148 70" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % light(glaze, 0.2),
          '<path d="M26 66 Q30 30 80 30 Q130 30 134 66 Z" fill="%s" %s/>' % (g, st),
          '<rect x="68" y="16" width="24" height="16" rx="7" fill="%s" %s/>' % (dark(glaze, 0.15), st),
          '<path d="M36 86 Q36 120 56 132" stroke="%s" stroke-opacity="0.5" stroke-width="7" fill="none" stroke-linecap="round"/>' % WHITE)
    if band:
        p.add('<path d="M22 100 Q80 112 138 100" stroke="%s" stroke-width="9" fill="none"/>' % band)
    if mark:
        p.add(p.text(80, 126, mark, 34, fill=WHITE, outline=6))
    crack = ["M80 72 L72 92 L86 104 L76 124", "M120 76 L110 96 L122 110", "M42 80 L54 98 L44 116",
             "M64 34 L74 50 L66 64", "M100 120 L112 134", "M30 110 L44 128"]
    for d in crack[:cracks]:
        p.add('<path d="%s" stroke="%s" stroke-width="4" fill="none" stroke-linejoin="round"/>' % (d, INK),
              '<path d="%s" stroke="%s" stroke-width="1.5" fill="none"/>' % (d, PALETTE["yellow"]))
    if cracks >= 4:
        p.add('<circle cx="80" cy="90" r="70" fill="%s" fill-opacity="%.2f"/>' % (PALETTE["yellow"], 0.06 * cracks))
    p.add('</g>')
    return p.svg()


def pot_half(w, h, left):
    """A broken pot's half (80 x 160)."""
    p = Picture(w, h)
    t = "" if left else "translate(%d 0) scale(-1 1)" % w
    g = p.lit(GLAZES[0])
    p.add('<g transform="%s">' % t,
          '<path d="M74 30 Q20 34 16 70 Q8 140 50 150 L60 150 L70 120 L56 100 L72 80 L60 56 Z" fill="%s" %s/>' % (g, p.stroke()),
          '<path d="M26 86 Q26 120 42 136" stroke="%s" stroke-opacity="0.5" stroke-width="6" fill="none"/>' % WHITE,
          '</g>')
    return p.svg()


def item_icon(w, h, kind):
    """A race item: a bubble holding the thing it gives."""
    p = Picture(w, h)
    st = p.stroke()
    p.add('<circle cx="50" cy="50" r="44" fill="%s" fill-opacity="0.85" %s/>' % (p.radial(
        [(0, WHITE), (1, "#bfeaff")], cx=0.35, cy=0.3, r=0.75), st))
    if kind == "motor":
        p.add('<rect x="24" y="36" width="52" height="34" rx="8" fill="%s" %s/>' % (p.lit(PALETTE["red"]), st),
              '<path d="M34 36 L34 28 M50 36 L50 28 M66 36 L66 28" stroke="%s" stroke-width="5"/>' % INK,
              '<circle cx="50" cy="53" r="8" fill="%s" %s/>' % (PALETTE["silver"], p.stroke(3)))
    elif kind == "propeller":
        p.add('<path d="M50 50 L50 74" stroke="%s" stroke-width="6"/>' % INK,
              '<ellipse cx="34" cy="40" rx="18" ry="7" fill="%s" %s/>' % (p.lit(PALETTE["yellow"]), p.stroke(3)),
              '<ellipse cx="66" cy="40" rx="18" ry="7" fill="%s" %s/>' % (p.lit(PALETTE["red"]), p.stroke(3)),
              '<circle cx="50" cy="40" r="6" fill="%s" %s/>' % (PALETTE["silver"], p.stroke(3)))
    elif kind == "cave":
        p.add('<path d="M26 64 Q26 30 50 30 Q74 30 74 64 Z" fill="%s" %s/>' % (p.lit(PALETTE["yellow"]), st),
              '<circle cx="50" cy="46" r="9" fill="%s" %s/>' % (WHITE, p.stroke(3)),
              '<path d="M50 46 L86 30 L86 62 Z" fill="%s" fill-opacity="0.5"/>' % PALETTE["yellow"])
    elif kind == "riderGrow":
        p.add('<path d="M50 22 L72 48 L58 48 L58 76 L42 76 L42 48 L28 48 Z" fill="%s" %s/>' % (p.lit(PALETTE["green"]), st))
    elif kind == "rockfall":
        p.add('<path d="M26 62 Q26 30 50 30 Q74 30 74 62 Z" fill="%s" %s/>' % (p.lit(PALETTE["silver"]), st),
              '<path d="M22 64 L78 64" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % INK,
              '<path d="M40 40 L46 34" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % WHITE)
    elif kind == "sea":
        p.add('<path d="M20 58 Q35 46 50 58 T80 58 L80 76 L20 76 Z" fill="%s" %s/>' % (p.lit(PALETTE["sky"]), st),
              '<circle cx="40" cy="36" r="7" fill="none" stroke="%s" stroke-width="3"/>' % PALETTE["blue"],
              '<circle cx="58" cy="28" r="5" fill="none" stroke="%s" stroke-width="3"/>' % PALETTE["blue"])
    p.add('<path d="M24 34 Q30 20 44 16" stroke="%s" stroke-width="6" fill="none" stroke-linecap="round"/>' % WHITE)
    return p.svg()


def model(w, h, kind):
    """What the rider wears or carries while an item works."""
    p = Picture(w, h)
    st = p.stroke()
    if kind == "met":  # a hard hat against falling rocks (200 x 160)
        p.add('<path d="M30 120 Q30 30 100 30 Q170 30 170 120 Z" fill="%s" %s/>' % (p.lit(PALETTE["yellow"]), st),
              '<path d="M14 122 L186 122" stroke="%s" stroke-width="18" stroke-linecap="round"/>' % INK,
              '<path d="M18 122 L182 122" stroke="%s" stroke-width="10" stroke-linecap="round"/>' % PALETTE["orange"],
              '<path d="M100 34 L100 118" stroke="%s" stroke-width="10"/>' % light(PALETTE["yellow"], 0.3),
              '<path d="M56 60 Q64 44 80 40" stroke="%s" stroke-width="8" fill="none" stroke-linecap="round"/>' % WHITE)
    elif kind == "cave":  # a headlamp (200 x 160)
        p.add('<path d="M40 120 Q40 50 100 50 Q160 50 160 120 Z" fill="%s" %s/>' % (p.lit(PALETTE["silver"]), st),
              '<circle cx="100" cy="78" r="22" fill="%s" %s/>' % (PALETTE["yellow"], st),
              '<circle cx="94" cy="72" r="7" fill="%s"/>' % WHITE)
    elif kind in ("motor", "motor2"):  # a motor on the bicycle (200 x 200)
        c = PALETTE["red"] if kind == "motor" else PALETTE["blue"]
        p.add('<rect x="40" y="70" width="120" height="80" rx="16" fill="%s" %s/>' % (p.lit(c), st),
              '<path d="M60 70 L60 50 M90 70 L90 50 M120 70 L120 50" stroke="%s" stroke-width="10"/>' % INK,
              '<circle cx="100" cy="110" r="20" fill="%s" %s/>' % (PALETTE["silver"], st),
              '<path d="M160 120 L186 130 L186 100 Z" fill="%s" %s/>' % (PALETTE["grey"], st))
    elif kind == "rod":  # the propeller's rod (40 x 200)
        p.add('<rect x="12" y="4" width="16" height="192" rx="6" fill="%s" %s/>' % (p.lit(PALETTE["grey"]), p.stroke(3)))
    elif kind == "wing":  # the propeller's blades (300 x 50)
        p.add('<ellipse cx="78" cy="25" rx="72" ry="17" fill="%s" %s/>' % (p.lit(PALETTE["yellow"]), st),
              '<ellipse cx="222" cy="25" rx="72" ry="17" fill="%s" %s/>' % (p.lit(PALETTE["red"]), st),
              '<circle cx="150" cy="25" r="14" fill="%s" %s/>' % (PALETTE["silver"], st))
    return p.svg()


def exp_star(w, h):
    p = Picture(w, h)
    p.add('<polygon points="%s" fill="%s" %s/>' % (star_points(w / 2, h / 2 + 2, w * 0.46, w * 0.2), p.lit(PALETTE["yellow"]), p.stroke()),
          p.text(w / 2, h * 0.62, "EXP", h * 0.2, fill=WHITE, outline=3))
    return p.svg()


def ticket(w, h):
    p = Picture(w, h)
    p.add('<path d="M3 6 L57 6 L57 15 A5 5 0 0 0 57 25 L57 34 L3 34 L3 25 A5 5 0 0 0 3 15 Z" fill="%s" %s/>'
          % (p.lit(PALETTE["pink"]), p.stroke()),
          '<path d="M40 8 L40 32" stroke="%s" stroke-width="2" stroke-dasharray="3 3"/>' % WHITE,
          '<polygon points="%s" fill="%s"/>' % (star_points(21, 20, 9, 4), PALETTE["yellow"]))
    return p.svg()


def heart(w, h):
    p = Picture(w, h)
    s = w / 200.0
    p.add('<g transform="scale(%f)"><path d="M100 176 C40 130 12 100 12 66 C12 36 36 16 62 16 C80 16 94 26 100 40 '
          'C106 26 120 16 138 16 C164 16 188 36 188 66 C188 100 160 130 100 176 Z" fill="%s" %s/>'
          '<path d="M40 60 Q44 38 66 34" stroke="%s" stroke-width="12" fill="none" stroke-linecap="round"/></g>'
          % (s, p.lit(PALETTE["red"]), p.stroke(8), WHITE))
    return p.svg()


def pictures(sizes):
    S = lambda n: sizes["images/" + n]
    out = {
        "images/item_score.png": gem(*S("item_score.png")),
        "images/item_score_green.png": gem(*S("item_score_green.png"), PALETTE["green"]),
        "images/item_db.png": pot(*S("item_db.png"), GLAZES[0]),
        "images/item_db_111.png": pot(*S("item_db_111.png"), GLAZES[1], band=PALETTE["blue"]),
        "images/item_db_222.png": pot(*S("item_db_222.png"), GLAZES[2], band=PALETTE["red"]),
        "images/item_db_event03_1.png": pot(*S("item_db_event03_1.png"), PALETTE["pink"], band=WHITE),
        "images/item_db_event03_2.png": pot(*S("item_db_event03_2.png"), PALETTE["pink"], cracks=3, band=WHITE),
        "images/donabe_left.png": pot_half(*S("donabe_left.png"), True),
        "images/donabe_right.png": pot_half(*S("donabe_right.png"), False),
        "images/exp_star.png": exp_star(*S("exp_star.png")),
        "images/gacha_ticket.png": ticket(*S("gacha_ticket.png")),
        "images/button_heart.png": heart(*S("button_heart.png")),
        "images/model_met.png": model(*S("model_met.png"), "met"),
        "images/model_cave.png": model(*S("model_cave.png"), "cave"),
        "images/model_motor.png": model(*S("model_motor.png"), "motor"),
        "images/model_motor2.png": model(*S("model_motor2.png"), "motor2"),
        "images/model_propeller_rod.png": model(*S("model_propeller_rod.png"), "rod"),
        "images/model_propeller_wing.png": model(*S("model_propeller_wing.png"), "wing"),
    }
    for kind in ["cave", "motor", "propeller", "riderGrow", "rockfall", "sea"]:
        out["images/item_%s.png" % kind] = item_icon(*S("item_%s.png" % kind), kind)
    for d in range(10):
        for n in range(1, 7):
            name = "images/item_db_gold%d_%d.png" % (d, n)
            out[name] = pot(*sizes[name], GLAZES[d], cracks=n - 1, band=PALETTE["gold"])
    return out
