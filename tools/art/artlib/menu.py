"""The main menu's and the lives flow's pictures: the menu's plates and buttons, the coloured
hearts, the level bar's steps, the repair-shop character, the no-lives and heal buttons, the
speech bubbles, and the tutorial's first how-to-play page."""

from .style import INK, PALETTE, WHITE, Picture, dark, light, mix, star_points

# The level bar's steps: the picture's stem -> how full it is drawn.
LEVEL_BAR_STEPS = [0, 10, 20, 30, 40, 50, 60, 70, 75, 80, 85, 90, 92, 95, 98]


def _plate(p, w, h, colour, rim=None):
    """A rounded plate with a drop shadow, lit from the upper left."""
    r = (h - 10) / 2
    p.add('<rect x="6" y="8" width="%d" height="%d" rx="%d" fill="%s" fill-opacity="0.3"/>' % (w - 8, h - 10, r, INK),
          '<rect x="3" y="3" width="%d" height="%d" rx="%d" fill="%s" %s/>' % (w - 8, h - 10, r, p.lit(colour, 0.6), p.stroke()))
    if rim:
        p.add('<rect x="10" y="10" width="%d" height="%d" rx="%d" fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.8"/>'
              % (w - 22, h - 24, max(r - 7, 2), rim))


def plate(w, h, colour=PALETTE["cream"], rim=PALETTE["orange"]):
    p = Picture(w, h)
    _plate(p, w, h, colour, rim)
    return p.svg()


def level_star(w, h):
    p = Picture(w, h)
    c = w / 2
    p.add('<polygon points="%s" fill="%s" fill-opacity="0.3"/>' % (star_points(c + 2, c + 3, c - 3, c * 0.45), INK),
          '<polygon points="%s" fill="%s" %s/>' % (star_points(c, c, c - 4, c * 0.45), p.lit(PALETTE["yellow"]), p.stroke()),
          p.text(c, c + 7, "Lv", 18, outline=3))
    return p.svg()


def level_bar(w, h, percent):
    """The level bar: an ink trough, filled from the left as far as the step says."""
    p = Picture(w, h)
    r = h / 2 - 1
    p.add('<rect x="1" y="1" width="%d" height="%d" rx="%d" fill="%s" %s/>' % (w - 2, h - 2, r, mix(INK, WHITE, 0.25), p.stroke(2)))
    fill = (w - 8) * percent / 100.0
    if fill > 0:
        p.add('<rect x="4" y="4" width="%.1f" height="%d" rx="%d" fill="%s"/>'
              % (max(fill, h - 8), h - 8, (h - 8) / 2, p.vertical([(0, light(PALETTE["lime"], 0.4)), (0.6, PALETTE["lime"]), (1, PALETTE["green"])])),
              '<path d="M8 6 L%.1f 6" stroke="%s" stroke-opacity="0.6" stroke-width="2" stroke-linecap="round"/>' % (max(fill - 4, 9), WHITE))
    return p.svg()


def coloured_heart(w, h, colour, mark=None):
    """A heart of the race type it stands for: red for an ordinary race, other colours with a
    mark for the special ones."""
    p = Picture(w, h)
    s = w / 200.0
    p.add('<g transform="scale(%f)"><path d="M100 176 C40 130 12 100 12 66 C12 36 36 16 62 16 C80 16 94 26 100 40 '
          'C106 26 120 16 138 16 C164 16 188 36 188 66 C188 100 160 130 100 176 Z" fill="%s" %s/>'
          '<path d="M40 60 Q44 38 66 34" stroke="%s" stroke-width="12" fill="none" stroke-linecap="round"/>'
          % (s, p.lit(colour), p.stroke(8), WHITE))
    if mark == "star":
        p.add('<polygon points="%s" fill="%s" %s/>' % (star_points(100, 92, 42, 18), PALETTE["yellow"], p.stroke(5)))
    elif mark == "bolt":
        p.add('<path d="M112 42 L70 104 L98 104 L84 150 L132 82 L104 82 Z" fill="%s" %s/>' % (PALETTE["yellow"], p.stroke(5)))
    p.add('</g>')
    return p.svg()


def gear_button(w, h):
    p = Picture(w, h)
    c = w / 2
    import math
    teeth = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = c - 10 if i % 2 == 0 else c - 20
        teeth.append("%.1f,%.1f" % (c + r * math.cos(a), c + r * math.sin(a)))
    p.add('<circle cx="%f" cy="%f" r="%f" fill="%s" fill-opacity="0.3"/>' % (c + 3, c + 4, c - 6, INK),
          '<circle cx="%f" cy="%f" r="%f" fill="%s" %s/>' % (c, c, c - 6, p.lit(PALETTE["blue"]), p.stroke()),
          '<polygon points="%s" fill="%s" %s/>' % (" ".join(teeth), p.lit(PALETTE["silver"]), p.stroke(3)),
          '<circle cx="%f" cy="%f" r="%f" fill="%s" %s/>' % (c, c, c * 0.22, p.lit(PALETTE["blue"]), p.stroke(3)))
    return p.svg()


def option_button(w, h):
    """The option button: a toolbox tile with its name."""
    p = Picture(w, h)
    p.add('<rect x="8" y="10" width="%d" height="%d" rx="22" fill="%s" fill-opacity="0.3"/>' % (w - 12, h - 14, INK),
          '<rect x="5" y="5" width="%d" height="%d" rx="22" fill="%s" %s/>' % (w - 12, h - 14, p.lit(PALETTE["teal"]), p.stroke()),
          '<rect x="30" y="34" width="60" height="40" rx="6" fill="%s" %s/>' % (p.lit(PALETTE["red"]), p.stroke(3)),
          '<path d="M46 34 L46 26 L74 26 L74 34" fill="none" %s/>' % p.stroke(4),
          '<rect x="30" y="48" width="60" height="6" fill="%s"/>' % dark(PALETTE["red"], 0.3),
          p.text(w / 2 - 1, h - 20, "オプション", 17, outline=4))
    return p.svg()


def play_button(w, h):
    p = Picture(w, h)
    _plate(p, w, h, PALETTE["orange"])
    p.add('<path d="M30 %d L30 %d L62 %d Z" fill="%s" %s/>' % (h / 2 - 24, h / 2 + 16, h / 2 - 4, WHITE, p.stroke(4)),
          '<path d="M24 18 Q60 8 %d 14" stroke="%s" stroke-opacity="0.5" stroke-width="6" fill="none" stroke-linecap="round"/>' % (w - 40, WHITE),
          p.text(w / 2 + 22, h / 2 + 14, "PLAY", 50, outline=7))
    return p.svg()


def boost_button(w, h):
    """The boost video: a film clapper with a play mark and the words."""
    p = Picture(w, h)
    c = w / 2
    p.add('<circle cx="%f" cy="%f" r="%f" fill="%s" fill-opacity="0.3"/>' % (c + 6, c + 8, c - 12, INK),
          '<circle cx="%f" cy="%f" r="%f" fill="%s" %s/>' % (c, c, c - 12, p.lit(PALETTE["pink"]), p.stroke(10)),
          '<rect x="80" y="92" width="140" height="96" rx="12" fill="%s" %s/>' % (p.lit("#3a3442", 1.5), p.stroke(8)),
          '<path d="M80 92 L96 60 L236 74 L220 100 Z" fill="%s" %s/>' % (WHITE, p.stroke(8)),
          '<path d="M126 112 L126 168 L176 140 Z" fill="%s"/>' % PALETTE["yellow"],
          p.text(c, 244, "経験値UP", 44, outline=9),
          '<path d="M64 96 Q80 56 124 40" stroke="%s" stroke-opacity="0.6" stroke-width="14" fill="none" stroke-linecap="round"/>' % WHITE)
    return p.svg()


def bubble(w, h, colour=WHITE, tail="left"):
    """A speech bubble whose tail points down on the left (or the right)."""
    p = Picture(w, h)
    body_h = h * 0.78
    tx = w * 0.22 if tail == "left" else w * 0.78
    p.add('<path d="M%f %f L%f %f L%f %f Z" fill="%s" %s/>' % (tx - 18, body_h - 10, tx - 26, h - 4, tx + 22, body_h - 10, colour, p.stroke()),
          '<rect x="4" y="4" width="%d" height="%d" rx="%d" fill="%s" %s/>' % (w - 8, body_h - 4, min(body_h / 2, 40), colour, p.stroke()),
          '<path d="M%f %f L%f %f" stroke="%s" stroke-width="%d"/>' % (tx - 14, body_h - 3, tx + 18, body_h - 3, colour, p.ow + 2))
    return p.svg()


def _mechanic(p, x, y, s, bow=0, mouth="smile"):
    """The repair-shop character: an old mechanic with a white beard, goggles on his cap and a
    spanner, drawn at (x, y) of a 200 × 200 frame scaled by s; `bow` tilts him forward."""
    g = '<g transform="translate(%f %f) scale(%f) rotate(%d 100 170)">' % (x, y, s, bow)
    g += '<ellipse cx="100" cy="190" rx="62" ry="8" fill="%s" fill-opacity="0.25"/>' % INK
    # overalls and arms
    g += '<path d="M52 188 Q50 128 100 120 Q150 128 148 188 Z" fill="%s" %s/>' % (p.lit(PALETTE["blue"]), p.stroke())
    g += '<rect x="78" y="136" width="44" height="30" rx="6" fill="%s" %s/>' % (light(PALETTE["blue"], 0.3), p.stroke(3))
    g += '<path d="M148 150 L170 126" stroke="%s" stroke-width="14" stroke-linecap="round"/>' % INK
    g += '<path d="M148 150 L170 126" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % PALETTE["blue"]
    g += '<path d="M166 132 L186 108 M178 100 L194 116" stroke="%s" stroke-width="9" stroke-linecap="round"/>' % INK
    g += '<path d="M166 132 L186 108 M178 100 L194 116" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % PALETTE["silver"]
    # head, beard, nose
    g += '<circle cx="100" cy="82" r="40" fill="%s" %s/>' % (p.lit(PALETTE["skin"]), p.stroke())
    g += '<path d="M62 88 Q64 132 100 134 Q136 132 138 88 Q120 104 100 100 Q80 104 62 88 Z" fill="%s" %s/>' % (WHITE, p.stroke(3))
    g += '<ellipse cx="100" cy="92" rx="10" ry="8" fill="%s" %s/>' % (mix(PALETTE["skin"], PALETTE["red"], 0.3), p.stroke(3))
    g += '<path d="M78 78 Q84 74 90 78 M110 78 Q116 74 122 78" stroke="%s" stroke-width="4" fill="none" stroke-linecap="round"/>' % INK
    if mouth == "sorry":
        g += '<path d="M90 116 Q100 110 110 116" stroke="%s" stroke-width="4" fill="none" stroke-linecap="round"/>' % INK
        g += '<path d="M132 64 Q138 74 134 80" stroke="%s" stroke-width="4" fill="none" stroke-linecap="round"/>' % PALETTE["sky"]
    else:
        g += '<path d="M88 112 Q100 122 112 112" stroke="%s" stroke-width="4" fill="none" stroke-linecap="round"/>' % INK
    # cap with goggles
    g += '<path d="M58 70 Q60 34 100 32 Q140 34 142 70 Z" fill="%s" %s/>' % (p.lit(PALETTE["red"]), p.stroke())
    g += '<path d="M136 66 L162 70" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % INK
    g += '<circle cx="84" cy="50" r="11" fill="%s" %s/><circle cx="116" cy="50" r="11" fill="%s" %s/>' % (
        light(PALETTE["sky"], 0.4), p.stroke(3), light(PALETTE["sky"], 0.4), p.stroke(3))
    g += '<path d="M95 50 L105 50" stroke="%s" stroke-width="4"/>' % INK
    g += '</g>'
    return g


def mechanic(w, h):
    p = Picture(w, h)
    p.add(_mechanic(p, 0, 0, w / 200.0))
    return p.svg()


def mechanic_sorry(w, h):
    """Two frames of 200 × 200: the mechanic bows to say sorry."""
    p = Picture(w, h)
    # Drawn small in the middle of each frame: the screens set texts just above and below it.
    p.add(_mechanic(p, 32, 34, 0.68, bow=0, mouth="sorry"), _mechanic(p, 232, 34, 0.68, bow=10, mouth="sorry"))
    return p.svg()


def two_frame_button(w, h, words, colour, frame_w):
    """A sheet of two frames of one wide button: the second frame a little brighter, so that the
    button blinks as it plays."""
    p = Picture(w, h)
    fh = h
    for i, c in enumerate([colour, light(colour, 0.25)]):
        x0 = i * frame_w
        r = (fh - 20) / 2
        p.add('<rect x="%d" y="12" width="%d" height="%d" rx="%d" fill="%s" fill-opacity="0.3"/>' % (x0 + 10, frame_w - 16, fh - 18, r, INK),
              '<rect x="%d" y="6" width="%d" height="%d" rx="%d" fill="%s" %s/>' % (x0 + 6, frame_w - 16, fh - 18, r, p.lit(c), p.stroke()),
              coloured_heart_inline(p, x0 + 24, 26, 0.45),
              p.text(x0 + frame_w / 2 + 36, fh / 2 + 18, words, 50, outline=8),
              '<path d="M%d 24 L%d 24" stroke="%s" stroke-opacity="0.45" stroke-width="8" stroke-linecap="round"/>' % (x0 + 130, x0 + frame_w - 60, WHITE))
    return p.svg()


def coloured_heart_inline(p, x, y, s):
    return ('<g transform="translate(%f %f) scale(%f)"><path d="M100 176 C40 130 12 100 12 66 C12 36 36 16 62 16 C80 16 94 26 100 40 '
            'C106 26 120 16 138 16 C164 16 188 36 188 66 C188 100 160 130 100 176 Z" fill="%s" %s/>'
            '<path d="M70 88 L100 58 L130 88 M100 58 L100 130" stroke="%s" stroke-width="16" fill="none" stroke-linecap="round"/></g>'
            % (x, y, s, PALETTE["red"], p.stroke(8), WHITE))


def recommend_button(w, h):
    p = Picture(w, h)
    _plate(p, w, h, PALETTE["purple"])
    p.add('<rect x="22" y="20" width="64" height="64" rx="14" fill="%s" %s/>' % (p.lit(PALETTE["yellow"]), p.stroke(3)),
          '<polygon points="%s" fill="%s" %s/>' % (star_points(54, 52, 22, 10), PALETTE["red"], p.stroke(2)),
          p.text(w / 2 + 40, h / 2 + 10, "おすすめゲーム", 36, outline=6))
    return p.svg()


def life_bubble(w, h):
    p = Picture(w, h)
    p.add('<path d="M12 %f L4 %f L26 %f Z" fill="%s" %s/>' % (h - 18, h - 4, h - 20, WHITE, p.stroke(2)),
          '<rect x="8" y="4" width="%d" height="%d" rx="%d" fill="%s" %s/>' % (w - 12, h - 18, (h - 18) / 2, WHITE, p.stroke(2)))
    return p.svg()


def how_to_jump(w, h):
    """The first how-to-play page: tap anywhere to jump, tap again in the air for a second jump."""
    p = Picture(w, h)
    p.add('<rect x="4" y="4" width="%d" height="%d" rx="20" fill="%s" %s/>' % (w - 8, h - 8, p.vertical([(0, light(PALETTE["sky"], 0.3)), (1, PALETTE["sky"])]), p.stroke()),
          '<rect x="4" y="%d" width="%d" height="%d" fill="%s" %s/>' % (h - 70, w - 8, 66, p.lit(PALETTE["green"]), p.stroke()),
          '<path d="M60 %d Q120 %d 180 %d Q240 %d 300 %d" stroke="%s" stroke-width="5" stroke-dasharray="12 10" fill="none"/>'
          % (h - 86, h - 200, h - 150, h - 250, h - 86, WHITE))
    for x, y in [(60, h - 96), (180, h - 160), (300, h - 96)]:
        p.add('<circle cx="%d" cy="%d" r="18" fill="%s" %s/>' % (x, y, p.lit(PALETTE["orange"]), p.stroke(3)))
    for x, y, words in [(110, 52, "タップでジャンプ"), (w - 150, 96, "もう一回で二段ジャンプ")]:
        p.add(p.text(x, y, words, 22, fill=PALETTE["yellow"], outline=5))
    # the finger tapping
    p.add('<path d="M%d %d q0 -34 14 -34 q14 0 14 34 l0 20 q0 24 -24 24 q-22 0 -26 -22 Z" fill="%s" %s/>'
          % (w - 80, h - 110, PALETTE["skin"], p.stroke(3)),
          '<path d="M%d %d a26 26 0 0 1 52 0" stroke="%s" stroke-width="4" fill="none"/>' % (w - 92, h - 150, WHITE))
    return p.svg()


def pictures(sizes):
    S = lambda n: sizes["images/" + n]
    out = {
        "images/button_heart_dovrik.png": coloured_heart(*S("button_heart_dovrik.png"), PALETTE["blue"], "bolt"),
        "images/button_heart_selvan.png": coloured_heart(*S("button_heart_selvan.png"), PALETTE["purple"], "star"),
        "images/level_plate.png": plate(*S("level_plate.png")),
        "images/level_star.png": level_star(*S("level_star.png")),
        "images/dekatama_plate.png": plate(*S("dekatama_plate.png")),
        "images/movieBoostDis.png": plate(*S("movieBoostDis.png"), WHITE, PALETTE["pink"]),
        "images/button_setting.png": gear_button(*S("button_setting.png")),
        "images/menu_button2.png": option_button(*S("menu_button2.png")),
        "images/play_button.png": play_button(*S("play_button.png")),
        "images/movieBoost.png": boost_button(*S("movieBoost.png")),
        "images/life_fukidashi.png": life_bubble(*S("life_fukidashi.png")),
        "images/quorrin_message.png": mechanic(*S("quorrin_message.png")),
        "images/sumanee.png": mechanic_sorry(*S("sumanee.png")),
        "images/button_repair_heal1.png": two_frame_button(*S("button_repair_heal1.png"), "動画でトルヴィ全回復", PALETTE["red"], 737),
        "images/button_repair_heal2.png": two_frame_button(*S("button_repair_heal2.png"), "全回復する!", PALETTE["green"], 425),
        "images/button_recommend_dx1.png": recommend_button(*S("button_recommend_dx1.png")),
        "images/lifepresent_fukidashi.png": bubble(*S("lifepresent_fukidashi.png"), PALETTE["cream"]),
        "images/tuto_hukidasi.png": bubble(*S("tuto_hukidasi.png")),
        "images/explanation_1.png": how_to_jump(*S("explanation_1.png")),
    }
    for step in LEVEL_BAR_STEPS:
        name = "images/level_bar_%d.png" % step
        out[name] = level_bar(*S("level_bar_%d.png" % step), step)
    return out
