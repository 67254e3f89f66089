"""Effects, the race's HUD, buttons, panels and the dialogs' pictures.

Rules of role: effects are translucent and leave a clear middle, so they never hide what
lies beneath; a button the game labels carries no word; one it does not label shows its
function by an icon (or its word)."""

import math

from .style import INK, WHITE, PALETTE, Picture, light, dark, mix, star_points, rng

# ---- effects -------------------------------------------------------------

def shiny(w, h):
    """Turning rays behind a reward: faint, and open in the middle."""
    p = Picture(w, h)
    c = w / 2
    fill = p.radial([(0, PALETTE["yellow"], 0), (0.3, PALETTE["yellow"], 0), (0.45, "#fff3c4", 0.45),
                     (1, "#fff3c4", 0)])
    rays = "".join('<path d="M%f %f L%f %f L%f %f Z" transform="rotate(%d %f %f)"/>'
                   % (c, c, c - 16, 0, c + 16, 0, a, c, c) for a in range(0, 360, 30))
    p.add('<g fill="%s">%s</g>' % (fill, rays))
    return p.svg()


def smoke(w, h):
    p = Picture(w, h)
    p.add('<g fill="%s" fill-opacity="0.55">' % "#e9e6ef",
          '<circle cx="20" cy="28" r="14"/><circle cx="32" cy="22" r="12"/><circle cx="30" cy="34" r="10"/></g>',
          '<g fill="none" stroke="%s" stroke-opacity="0.35" stroke-width="2">' % INK,
          '<circle cx="20" cy="28" r="14"/><circle cx="32" cy="22" r="12"/></g>')
    return p.svg()


def sparkle(w, h):
    p = Picture(w, h)
    c = w / 2
    p.add('<circle cx="%f" cy="%f" r="%f" fill="%s"/>' % (c, c, c, p.radial([(0, "#fff3c4", 0.7), (1, "#fff3c4", 0)])),
          '<path d="M%f 2 Q%f %f %f %f Q%f %f %f %f Q%f %f %f %f Q%f %f %f 2 Z" fill="%s" fill-opacity="0.9"/>'
          % (c, c + 3, c - 3, w - 2, c, c + 3, c + 3, c, h - 2, c - 3, c + 3, 2, c, c - 3, c - 3, c, WHITE))
    return p.svg()


def blast(w, h):
    p = Picture(w, h)
    c = w / 2
    p.add('<polygon points="%s" fill="%s" fill-opacity="0.75"/>' % (star_points(c, c, c - 2, c * 0.55, 10), PALETTE["orange"]),
          '<polygon points="%s" fill="%s" fill-opacity="0.8"/>' % (star_points(c, c, c * 0.7, c * 0.35, 8, -70), PALETTE["yellow"]),
          '<circle cx="%f" cy="%f" r="%f" fill="%s" fill-opacity="0.6"/>' % (c, c, c * 0.25, WHITE))
    return p.svg()


def propeller_blur(w, h):
    p = Picture(w, h)
    p.add('<ellipse cx="%f" cy="%f" rx="%f" ry="%f" fill="%s"/>' % (w / 2, h / 2, w / 2 - 2, h / 2 - 6, p.radial(
        [(0, WHITE, 0.6), (0.7, "#c9ced8", 0.35), (1, "#c9ced8", 0)])),
          '<path d="M6 %f Q%f %f %f %f" stroke="%s" stroke-opacity="0.5" stroke-width="3" fill="none"/>'
          % (h / 2, w / 2, 4, w - 6, h / 2, WHITE))
    return p.svg()


def cave_light(w, h):
    """The darkness around the lamp's light: clear in the middle, black at the edge (it meets
    the black panels the game puts around it)."""
    p = Picture(w, h)
    p.add('<rect width="%d" height="%d" fill="%s"/>' % (w, h, p.radial(
        [(0, "#000000", 0), (0.32, "#000000", 0), (0.7, "#000000", 0.85), (0.8, "#000000", 1)])))
    return p.svg()


def whiteout(w, h):
    p = Picture(w, h)
    p.add('<circle cx="%f" cy="%f" r="%f" fill="%s"/>' % (w / 2, h / 2, w / 2, p.radial(
        [(0, "#ffffff", 1), (0.75, "#ffffff", 0.9), (1, "#ffffff", 0)])))
    return p.svg()


def star_streak(w, h):
    """The fever's shooting star: a bright star with a fading trail to the left."""
    p = Picture(w, h)
    trail = p.vertical([(0, PALETTE["yellow"], 0), (1, PALETTE["yellow"], 0)])
    gid = p.uid("trail")
    p.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#fff3c4" '
                  'stop-opacity="0"/><stop offset="1" stop-color="#ffd23f" stop-opacity="0.8"/></linearGradient>' % gid)
    p.add('<path d="M0 %f L%f %f L%f %f Z" fill="url(#%s)"/>' % (h / 2, w - 60, h / 2 - 26, w - 60, h / 2 + 26, gid))
    for i, x in enumerate(range(80, w - 80, 90)):
        p.add('<polygon points="%s" fill="%s" fill-opacity="%.2f"/>' % (star_points(x, h / 2 + (-1) ** i * 20, 10, 4), WHITE,
                                                                        0.3 + 0.1 * i))
    p.add('<polygon points="%s" fill="%s" %s/>' % (star_points(w - 60, h / 2, 54, 24), p.lit(PALETTE["yellow"]), p.stroke()))
    return p.svg()


def burst_words(w, h, words, colour, size):
    """A comic burst that carries a word."""
    p = Picture(w, h)
    pts = []
    r = rng(len(words) * 31 + w)
    for i in range(22):
        a = math.radians(i * 360 / 22)
        k = 1.0 if i % 2 == 0 else 0.78
        pts.append("%.1f,%.1f" % (w / 2 + (w / 2 - 6) * k * math.cos(a), h / 2 + (h / 2 - 6) * k * math.sin(a)))
    p.add('<polygon points="%s" fill="%s" %s/>' % (" ".join(pts), p.lit(colour), p.stroke()),
          p.text(w / 2, h / 2 + size * 0.36, words, size, fill=WHITE, outline=max(3, size // 6)))
    return p.svg()


def sparkle_badge(w, h):
    """A flashy badge the game writes a count on."""
    p = Picture(w, h)
    p.add('<rect x="4" y="6" width="%d" height="%d" rx="%d" fill="%s" %s/>' % (w - 8, h - 12, (h - 12) / 2, p.lit(PALETTE["red"]), p.stroke()),
          '<polygon points="%s" fill="%s"/>' % (star_points(14, 12, 9, 4), PALETTE["yellow"]),
          '<polygon points="%s" fill="%s"/>' % (star_points(w - 12, h - 12, 8, 3), PALETTE["yellow"]),
          '<path d="M16 20 Q24 12 40 12" stroke="%s" stroke-opacity="0.6" stroke-width="4" fill="none" stroke-linecap="round"/>' % WHITE)
    return p.svg()


# ---- buttons and icons ----------------------------------------------------

def round_button(w, h):
    """The round button's face; its icon is a separate picture laid over it."""
    p = Picture(w, h)
    c = w / 2
    p.add('<circle cx="%f" cy="%f" r="%f" fill="%s" fill-opacity="0.3"/>' % (c + 3, c + 4, c - 6, INK),
          '<circle cx="%f" cy="%f" r="%f" fill="%s" %s/>' % (c, c, c - 8, p.lit(PALETTE["green"]), p.stroke()),
          '<circle cx="%f" cy="%f" r="%f" fill="%s" %s/>' % (c, c, c - 20, p.lit(WHITE, 0.5), p.stroke(2)),
          '<path d="M%f %f A%f %f 0 0 1 %f %f" stroke="%s" stroke-opacity="0.7" stroke-width="5" fill="none" stroke-linecap="round"/>'
          % (c - 36, c - 16, c - 14, c - 14, c - 12, c - 38, WHITE))
    return p.svg()


def kind_icon(w, h, kind):
    p = Picture(w, h)
    st = 'stroke="%s" stroke-width="4" stroke-linejoin="round"' % INK
    if kind == "close":
        p.add('<path d="M16 16 L48 48 M48 16 L16 48" stroke="%s" stroke-width="16" stroke-linecap="round"/>' % INK,
              '<path d="M16 16 L48 48 M48 16 L16 48" stroke="%s" stroke-width="9" stroke-linecap="round"/>' % PALETTE["red"])
    elif kind == "next":
        p.add('<path d="M20 12 L52 32 L20 52 Z" fill="%s" %s/>' % (PALETTE["green"], st))
    elif kind == "pause":
        p.add('<rect x="16" y="12" width="12" height="40" rx="3" fill="%s" %s/>' % (PALETTE["blue"], st),
              '<rect x="36" y="12" width="12" height="40" rx="3" fill="%s" %s/>' % (PALETTE["blue"], st))
    elif kind == "run":
        p.add('<path d="M8 22 L34 22 L34 12 L58 32 L34 52 L34 42 L8 42 Z" fill="%s" %s/>' % (PALETTE["orange"], st))
    return p.svg()


def arrow_button(w, h):
    p = Picture(w, h)
    c = w / 2
    p.add('<circle cx="%f" cy="%f" r="%f" fill="%s" %s/>' % (c, c, c - 4, p.lit(PALETTE["orange"]), p.stroke()),
          '<path d="M30 20 L56 40 L30 60 Z" fill="%s" %s/>' % (WHITE, p.stroke(3)))
    return p.svg()


def text_button(w, h):
    """The long button the game writes its label on: dark, so white words stand out."""
    p = Picture(w, h)
    p.add('<rect x="6" y="10" width="%d" height="%d" rx="%d" fill="%s" fill-opacity="0.3"/>' % (w - 8, h - 12, (h - 16) / 2, INK),
          '<rect x="3" y="3" width="%d" height="%d" rx="%d" fill="%s" %s/>' % (w - 8, h - 12, (h - 16) / 2, p.lit("#3a3442", 1.4), p.stroke()),
          '<path d="M%d 16 L%d 16" stroke="%s" stroke-opacity="0.35" stroke-width="6" stroke-linecap="round"/>' % (40, w - 50, WHITE))
    return p.svg()


def icon_tile(w, h, colour, glyph, words=None):
    """A square button that shows its function: an icon and, with words, its name."""
    p = Picture(w, h)
    p.add('<rect x="6" y="6" width="%d" height="%d" rx="22" fill="%s" %s/>' % (w - 12, h - 12, p.lit(colour), p.stroke()),
          glyph(p))
    if words:
        p.add(p.text(w / 2, h - 18, words, 18 if len(words) <= 4 else 15, outline=4))
    return p.svg()


def _podium(p):
    return ('<rect x="18" y="50" width="20" height="26" fill="%s" %s/><rect x="40" y="30" width="20" height="46" fill="%s" %s/>'
            '<rect x="62" y="58" width="20" height="18" fill="%s" %s/>'
            % (PALETTE["silver"], p.stroke(3), PALETTE["gold"], p.stroke(3), "#c98c5e", p.stroke(3)))


def _medal(p):
    return ('<path d="M36 14 L46 44 M64 14 L54 44" stroke="%s" stroke-width="10"/><circle cx="50" cy="58" r="20" fill="%s" %s/>'
            '<polygon points="%s" fill="%s"/>' % (PALETTE["red"], PALETTE["gold"], p.stroke(3),
                                                 star_points(50, 58, 11, 5), WHITE))


def _bird(p):
    return ('<path d="M14 40 Q20 58 40 58 Q60 58 62 36 L70 28 L62 28 Q56 20 46 24 Q40 28 42 38 Q28 36 14 40 Z" '
            'fill="%s"/>' % WHITE)


def _chat(p):
    return ('<path d="M10 28 Q10 12 30 12 Q50 12 50 28 Q50 42 30 42 L22 50 L22 42 Q10 40 10 28 Z" fill="%s"/>' % WHITE
            + p.text(30, 32, "LINE", 10, fill=PALETTE["green"], outline=0))


def _info(p):
    return ('<circle cx="60" cy="48" r="26" fill="%s" %s/>' % (WHITE, p.stroke(3)) + p.text(60, 60, "i", 36, fill=PALETTE["blue"], outline=0))


def _lot(p):
    return ('<rect x="36" y="22" width="48" height="56" rx="6" fill="%s" %s/>' % (WHITE, p.stroke(3))
            + p.text(60, 62, "?", 40, fill=PALETTE["red"], outline=0))


def _book(p):
    return ('<path d="M26 28 L58 34 L58 78 L26 72 Z M94 28 L62 34 L62 78 L94 72 Z" fill="%s" %s/>' % (WHITE, p.stroke(3)))


# ---- panels and dialog pictures --------------------------------------------

def panel(w, h, header=None):
    """A dialog's panel: cream paper with an ink rim, lit from the upper left."""
    p = Picture(w, h)
    ow = p.ow
    p.add('<rect x="%d" y="%d" width="%d" height="%d" rx="28" fill="%s" fill-opacity="0.35"/>' % (10, 14, w - 14, h - 18, INK),
          '<rect x="%d" y="%d" width="%d" height="%d" rx="28" fill="%s" %s/>' % (ow, ow, w - 14, h - 18, p.lit(PALETTE["cream"], 0.6), p.stroke()),
          '<rect x="%d" y="%d" width="%d" height="%d" rx="20" fill="none" stroke="%s" stroke-width="3" stroke-opacity="0.7"/>'
          % (ow + 12, ow + 12, w - 38, h - 42, PALETTE["orange"]))
    if header:
        p.add(header(p))
    return p.svg()


def levelup_panel(w, h):
    def header(p):
        return ('<path d="M20 30 L380 30 L366 58 L380 86 L20 86 L34 58 Z" fill="%s" %s/>' % (p.lit(PALETTE["red"]), p.stroke())
                + p.text(200, 72, "レベルアップ!", 38, outline=6))
    return panel(w, h, header)


def divider(w, h):
    p = Picture(w, h)
    p.add('<rect x="0" y="1" width="%d" height="4" rx="2" fill="%s"/>' % (w, p.vertical([(0, PALETTE["orange"]), (1, dark(PALETTE["orange"], 0.3))])))
    return p.svg()


def ribbon(w, h):
    """The result screen's title plate: a ribbon between chequered flags."""
    p = Picture(w, h)
    p.add('<path d="M10 40 L60 40 L60 100 L10 100 L28 70 Z M390 40 L340 40 L340 100 L390 100 L372 70 Z" fill="%s" %s/>'
          % (dark(PALETTE["red"], 0.2), p.stroke()),
          '<rect x="40" y="20" width="320" height="70" rx="10" fill="%s" %s/>' % (p.lit(PALETTE["red"]), p.stroke()))
    for side in (0, 1):
        x0 = 60 if side == 0 else 296
        for i in range(4):
            for j in range(3):
                if (i + j) % 2 == 0:
                    p.add('<rect x="%d" y="%d" width="11" height="11" fill="%s"/>' % (x0 + i * 11, 38 + j * 11, WHITE))
        p.add('<rect x="%d" y="38" width="44" height="33" fill="none" %s/>' % (x0, p.stroke(2)))
    p.add('<path d="M120 30 L280 30" stroke="%s" stroke-opacity="0.5" stroke-width="5" stroke-linecap="round"/>' % WHITE,
          p.text(200, 70, "リザルト", 36, outline=6))
    return p.svg()


def balloon(w, h):
    p = Picture(w, h)
    p.add('<path d="M20 14 L180 14 Q196 14 196 30 L196 84 Q196 100 180 100 L70 100 L40 126 L46 100 L20 100 Q4 100 4 84 L4 30 Q4 14 20 14 Z" '
          'fill="%s" %s/>' % (p.lit(PALETTE["yellow"]), p.stroke()))
    return p.svg()


def heart_frame(w, h):
    """The HUD's big-gem panel: a dark translucent plate (white words read on it)."""
    p = Picture(w, h)
    p.add('<rect x="3" y="3" width="%d" height="%d" rx="%d" fill="%s" fill-opacity="0.45" stroke="%s" stroke-width="3" stroke-opacity="0.8"/>'
          % (w - 6, h - 6, (h - 6) / 2, INK, WHITE))
    return p.svg()


def jump_hint(w, h):
    """The hint under the course at the start: a finger tapping, and the words."""
    p = Picture(w, h)
    p.add('<rect x="4" y="4" width="%d" height="%d" rx="%d" fill="%s" fill-opacity="0.5"/>' % (w - 8, h - 8, (h - 8) / 2, INK),
          '<circle cx="62" cy="48" r="22" fill="none" stroke="%s" stroke-width="4" stroke-opacity="0.8"/>' % WHITE,
          '<circle cx="62" cy="48" r="34" fill="none" stroke="%s" stroke-width="3" stroke-opacity="0.45"/>' % WHITE,
          '<path d="M56 50 L56 88 Q56 104 72 106 L92 106 Q104 104 104 90 L104 72 Q104 64 96 64 Q90 64 88 70 Q88 60 80 60 '
          'Q74 60 72 66 L72 50 Q72 42 64 42 Q56 42 56 50 Z" fill="%s" %s/>' % (PALETTE["skin"], p.stroke(3)),
          p.text(w / 2 + 50, h / 2 + 12, "タップでジャンプ", 32, outline=5))
    return p.svg()


def station_board(w, h, name):
    """A loop-line station's name board."""
    p = Picture(w, h)
    p.add('<rect x="3" y="3" width="%d" height="%d" rx="6" fill="%s" %s/>' % (w - 6, h - 6, WHITE, p.stroke(3)),
          '<rect x="3" y="%d" width="%d" height="10" fill="%s"/>' % (h - 22, w - 6, PALETTE["lime"]),
          p.text(w / 2, h * 0.52, name, min(26, (w - 16) / max(1, len(name))), fill=INK, outline=0))
    return p.svg()


def penguin_notice(w, h):
    """The South Pole notice's picture: a penguin with a flag on an ice floe. Its upper and
    lower edges stay clear, where the notice's headline and its distance line run."""
    p = Picture(w, h)
    p.add('<g transform="translate(0 -22)">',
          '<ellipse cx="150" cy="178" rx="130" ry="16" fill="%s" %s/>' % (p.lit("#dff4ff"), p.stroke()),
          '<path d="M206 60 L206 170" stroke="%s" stroke-width="6"/>' % INK,
          '<path d="M206 62 L262 76 L206 92 Z" fill="%s" %s/>' % (PALETTE["red"], p.stroke(3)),
          '<ellipse cx="140" cy="128" rx="40" ry="48" fill="%s" %s/>' % (p.lit("#3a3442"), p.stroke()),
          '<ellipse cx="140" cy="136" rx="26" ry="36" fill="%s"/>' % WHITE,
          '<circle cx="128" cy="104" r="5" fill="%s"/><circle cx="152" cy="104" r="5" fill="%s"/>' % (WHITE, WHITE),
          '<circle cx="129" cy="105" r="2.5" fill="%s"/><circle cx="151" cy="105" r="2.5" fill="%s"/>' % (INK, INK),
          '<path d="M132 114 L148 114 L140 124 Z" fill="%s" %s/>' % (PALETTE["orange"], p.stroke(2)),
          '<path d="M100 126 L80 150 M180 126 L204 96" stroke="%s" stroke-width="12" stroke-linecap="round"/>' % "#3a3442",
          '<path d="M124 174 L118 180 M156 174 L162 180" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % PALETTE["orange"],
          '<polygon points="%s" fill="%s" %s/>' % (star_points(60, 110, 18, 8), PALETTE["yellow"], p.stroke(2)),
          '<polygon points="%s" fill="%s" %s/>' % (star_points(250, 130, 14, 6), PALETTE["yellow"], p.stroke(2)),
          '</g>')
    return p.svg()


def record_badge(w, h):
    p = Picture(w, h)
    p.add('<polygon points="%s" fill="%s" %s/>' % (star_points(w / 2, h / 2, w / 2 - 3, w / 2 - 9, 12), p.lit(PALETTE["red"]), p.stroke(2)),
          p.text(w / 2, h / 2 + 6, "NEW", 16, outline=3))
    return p.svg()


def dust_burst(w, h):
    """Behind the beaten rival: a grey cloud of dust."""
    p = Picture(w, h)
    r = rng(3)
    puffs = "".join('<circle cx="%.0f" cy="%.0f" r="%.0f"/>' % (80 + 52 * math.cos(a), 80 + 52 * math.sin(a), 26 + r() * 8)
                    for a in [i * math.pi / 4 for i in range(8)])
    p.add('<g fill="%s" %s>%s</g>' % (p.lit("#c9ced8"), p.stroke(3), puffs),
          '<circle cx="80" cy="80" r="56" fill="%s"/>' % p.lit("#c9ced8"))
    return p.svg()


def knockout(w, h):
    """The dizzy stars over the beaten rival."""
    p = Picture(w, h)
    p.add('<ellipse cx="40" cy="44" rx="34" ry="14" fill="none" stroke="%s" stroke-width="3" stroke-dasharray="6 5"/>' % INK)
    for x, y in [(12, 40), (40, 28), (68, 44)]:
        p.add('<polygon points="%s" fill="%s" %s/>' % (star_points(x, y, 11, 5), PALETTE["yellow"], p.stroke(2)))
    return p.svg()


def versus(w, h):
    """Between the beaten rival and the player: a lightning 'WIN'."""
    p = Picture(w, h)
    p.add('<path d="M20 60 L90 20 L84 48 L180 40 L110 100 L118 72 L20 80 Z" fill="%s" %s/>' % (p.lit(PALETTE["yellow"]), p.stroke()),
          p.text(100, 74, "WIN", 36, fill=PALETTE["red"], outline=6))
    return p.svg()


def gem_plate(w, h):
    """The explanation's big-gem label: three big gems and the word."""
    p = Picture(w, h)
    p.add('<rect x="3" y="3" width="%d" height="%d" rx="%d" fill="%s" %s/>' % (w - 6, h - 6, (h - 6) / 2, p.lit(PALETTE["cream"]), p.stroke()))
    for i, c in enumerate([PALETTE["red"], PALETTE["green"], PALETTE["blue"]]):
        p.add('<circle cx="%d" cy="30" r="14" fill="%s" %s/>' % (30 + i * 32, p.lit(c), p.stroke(2)))
    p.add(p.text(150, 40, "でか玉", 28, fill=PALETTE["red"], outline=4))
    return p.svg()


def pictures(sizes):
    S = lambda n: sizes["images/" + n]
    out = {
        "images/effect_shiny.png": shiny(*S("effect_shiny.png")),
        "images/effect_smoke.png": smoke(*S("effect_smoke.png")),
        "images/effect_4star.png": sparkle(*S("effect_4star.png")),
        "images/effect_cannon.png": blast(*S("effect_cannon.png")),
        "images/effect_propeller.png": propeller_blur(*S("effect_propeller.png")),
        "images/eff_cave.png": cave_light(*S("eff_cave.png")),
        "images/whiteout_maru.png": whiteout(*S("whiteout_maru.png")),
        "images/star_02.png": star_streak(*S("star_02.png")),
        "images/koukaon02.png": burst_words(*S("koukaon02.png"), "継続!!", PALETTE["pink"], 40),
        "images/bikabika.png": sparkle_badge(*S("bikabika.png")),
        "images/button_true.png": round_button(*S("button_true.png")),
        "images/icon_next.png": arrow_button(*S("icon_next.png")),
        "images/mydialog_button_black.png": text_button(*S("mydialog_button_black.png")),
        "images/icon_rank.png": icon_tile(*S("icon_rank.png"), PALETTE["blue"], _podium),
        "images/icon_zisseki.png": icon_tile(*S("icon_zisseki.png"), PALETTE["purple"], _medal),
        "images/twitterbutton_72x72.png": icon_tile(*S("twitterbutton_72x72.png"), PALETTE["sky"], _bird),
        "images/linebutton_36x60.png": icon_tile(*S("linebutton_36x60.png"), PALETTE["green"], _chat),
        "images/button_infomation.png": icon_tile(*S("button_infomation.png"), PALETTE["blue"], _info, "お知らせ"),
        "images/button_lot_icon_ja.png": icon_tile(*S("button_lot_icon_ja.png"), PALETTE["orange"], _lot, "くじ"),
        "images/button_collection_ja.png": icon_tile(*S("button_collection_ja.png"), PALETTE["teal"], _book, "コレクション"),
        "images/dialog_back.png": panel(*S("dialog_back.png")),
        "images/dialog_back_result.png": panel(*S("dialog_back_result.png")),
        "images/dialog_levelup.png": levelup_panel(*S("dialog_levelup.png")),
        "images/ranking_line.png": divider(*S("ranking_line.png")),
        "images/result_normal.png": ribbon(*S("result_normal.png")),
        "images/result_balloon2.png": balloon(*S("result_balloon2.png")),
        "images/frame_heart.png": heart_frame(*S("frame_heart.png")),
        "images/jumpbutton.png": jump_hint(*S("jumpbutton.png")),
        "images/achievement_ja.png": penguin_notice(*S("achievement_ja.png")),
        "images/badge.png": record_badge(*S("badge.png")),
        "images/winner_1.png": versus(*S("winner_1.png")),
        "images/winner_2.png": dust_burst(*S("winner_2.png")),
        "images/winner_3.png": knockout(*S("winner_3.png")),
        "images/donabe_explain_dekadama.png": gem_plate(*S("donabe_explain_dekadama.png")),
        "images/donabematuri.png": burst_words(*S("donabematuri.png"), "土鍋まつり", PALETTE["orange"], 48),
    }
    for kind in ["close", "next", "pause", "run"]:
        out["images/button_kind_%s.png" % kind] = kind_icon(*S("button_kind_%s.png" % kind), kind)
    return out
