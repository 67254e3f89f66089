"""The start-up and title screens' pictures: the splash, the title logo, the game-service
buttons, the bonus-time notice and the boost roulette's wheels."""

import math

from .style import INK, WHITE, PALETTE, Picture, light, dark, mix, star_points


# ---- splash ----------------------------------------------------------------

def splash(w, h):
    """The studio's splash: paper white with the kestrel mark and its name in the middle."""
    p = Picture(w, h)
    cx, cy = w / 2, h / 2 - 40
    p.add('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (w, h, p.vertical([(0, WHITE), (1, PALETTE["cream"])])),
          '<circle cx="%f" cy="%f" r="130" fill="%s" fill-opacity="0.3"/>' % (cx + 8, cy + 10, INK),
          '<circle cx="%f" cy="%f" r="130" fill="%s" %s/>' % (cx, cy, p.lit(PALETTE["sky"]), p.stroke()),
          # a kestrel in flight: two swept wings and a fanned tail
          '<path d="M%f %f Q%f %f %f %f Q%f %f %f %f Q%f %f %f %f Q%f %f %f %f Z" fill="%s" %s/>'
          % (cx - 100, cy - 10, cx - 40, cy - 60, cx, cy - 20, cx + 40, cy - 60, cx + 100, cy - 10,
             cx + 40, cy - 20, cx + 10, cy + 30, cx - 40, cy - 20, cx - 100, cy - 10,
             p.lit(PALETTE["brown"]), p.stroke()),
          '<path d="M%f %f L%f %f L%f %f Z" fill="%s" %s/>'
          % (cx - 14, cy + 24, cx + 14, cy + 24, cx, cy + 80, p.lit(PALETTE["orange"]), p.stroke()),
          '<circle cx="%f" cy="%f" r="6" fill="%s"/>' % (cx + 6, cy - 18, INK),
          '<path d="M%f %f A110 110 0 0 1 %f %f" stroke="%s" stroke-opacity="0.6" stroke-width="10" fill="none" stroke-linecap="round"/>'
          % (cx - 100, cy - 40, cx - 40, cy - 104, WHITE),
          p.text(cx, cy + 220, "KESTRUNE", 64, fill=PALETTE["navy"], outline=0, extra='letter-spacing="6"'),
          p.text(cx, cy + 270, "GAMES", 30, fill=PALETTE["grey"], outline=0, extra='letter-spacing="12"'))
    return p.svg()


# ---- title logo ------------------------------------------------------------

def title_logo(w, h):
    """The built-in title logo: the game's name over a wheel, "3rd" on a red badge."""
    p = Picture(w, h)
    cx = w / 2
    # the wheel behind the words
    wheel_y, r = 200, 140
    spokes = "".join('<path d="M%f %f L%f %f"/>' % (cx, wheel_y, cx + r * 0.88 * math.cos(math.radians(a)),
                                                      wheel_y + r * 0.88 * math.sin(math.radians(a)))
                     for a in range(0, 360, 30))
    p.add('<circle cx="%f" cy="%f" r="%f" fill="%s" fill-opacity="0.3"/>' % (cx + 8, wheel_y + 10, r, INK),
          '<circle cx="%f" cy="%f" r="%f" fill="%s" %s/>' % (cx, wheel_y, r, p.lit(PALETTE["yellow"], 0.8), p.stroke()),
          '<circle cx="%f" cy="%f" r="%f" fill="none" stroke="%s" stroke-width="18"/>' % (cx, wheel_y, r - 14, dark(PALETTE["black"], 0.1)),
          '<g stroke="%s" stroke-width="4" stroke-opacity="0.6">%s</g>' % (INK, spokes),
          '<circle cx="%f" cy="%f" r="20" fill="%s" %s/>' % (cx, wheel_y, p.lit(PALETTE["silver"]), p.stroke()))
    # the speed lines on the left
    for i, y in enumerate((120, 160, 200)):
        p.add('<path d="M%d %d L%d %d" stroke="%s" stroke-width="10" stroke-linecap="round"/>'
              % (20 + i * 10, y, 110 + i * 6, y, PALETTE["sky"]))
    p.add(p.text(cx, 230, "ざんどる", 120, fill=PALETTE["orange"], outline=16),
          p.text(cx, 325, "バイクレース", 58, fill=PALETTE["sky"], outline=10))
    # the "3rd" badge at the upper right
    bx, by = w - 92, 104
    p.add('<polygon points="%s" fill="%s" %s/>' % (star_points(bx, by, 70, 54, 12), p.lit(PALETTE["red"]), p.stroke()),
          p.text(bx, by + 16, "3rd", 44, outline=6))
    return p.svg()


# ---- game-service buttons ----------------------------------------------------

def _trophy(p, w, h):
    cx = w / 2
    return ('<path d="M%f 22 L%f 22 L%f 42 Q%f 54 %f 54 Q%f 54 %f 42 Z" fill="%s" %s/>'
            % (cx - 18, cx + 18, cx + 16, cx + 10, cx, cx - 10, cx - 16, p.lit(PALETTE["gold"]), p.stroke(3))
            + '<path d="M%f 54 L%f 62 M%f 62 L%f 62" %s fill="none"/>' % (cx, cx, cx - 12, cx + 12, p.stroke(4)))


def _controller(p, w, h):
    cx, cy = w / 2, h / 2
    return ('<rect x="%f" y="%f" width="48" height="26" rx="13" fill="%s" %s/>' % (cx - 24, cy - 13, WHITE, p.stroke(3))
            + '<path d="M%f %f L%f %f M%f %f L%f %f" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
            % (cx - 15, cy, cx - 5, cy, cx - 10, cy - 5, cx - 10, cy + 5, INK)
            + '<circle cx="%f" cy="%f" r="3.5" fill="%s"/><circle cx="%f" cy="%f" r="3.5" fill="%s"/>'
            % (cx + 10, cy - 3, PALETTE["red"], cx + 16, cy + 4, PALETTE["blue"]))


def service_button(w, h, colour, glyph):
    """The title's game-service button: a round tile with the service's sign (leaderboards)."""
    p = Picture(w, h)
    c = w / 2
    p.add('<circle cx="%f" cy="%f" r="%f" fill="%s" fill-opacity="0.3"/>' % (c + 2, c + 3, c - 4, INK),
          '<circle cx="%f" cy="%f" r="%f" fill="%s" %s/>' % (c, c, c - 4, p.lit(colour), p.stroke()),
          glyph(p, w, h),
          '<path d="M%f %f A%f %f 0 0 1 %f %f" stroke="%s" stroke-opacity="0.6" stroke-width="4" fill="none" stroke-linecap="round"/>'
          % (c - 26, c - 12, c - 12, c - 12, c - 10, c - 28, WHITE))
    return p.svg()


# ---- bonus-time notice -------------------------------------------------------

def bonustime(w, h):
    """The bonus-time notice: the hours, a clock, and what they give."""
    p = Picture(w, h)
    ow = p.ow
    p.add('<rect x="%d" y="%d" width="%d" height="%d" rx="30" fill="%s" fill-opacity="0.35"/>' % (12, 16, w - 16, h - 20, INK),
          '<rect x="%d" y="%d" width="%d" height="%d" rx="30" fill="%s" %s/>' % (ow, ow, w - 16, h - 20, p.lit(PALETTE["cream"], 0.6), p.stroke()),
          # the header band
          '<path d="M30 40 L%d 40 L%d 80 L%d 120 L30 120 L50 80 Z" fill="%s" %s/>' % (w - 30, w - 50, w - 30, p.lit(PALETTE["orange"]), p.stroke()),
          p.text(w / 2, 100, "ボーナスタイム", 52, outline=8))
    # the clock
    cx, cy, r = w / 2, 250, 88
    ticks = "".join('<path d="M%f %f L%f %f"/>' % (cx + (r - 10) * math.cos(math.radians(a)), cy + (r - 10) * math.sin(math.radians(a)),
                                                     cx + (r - 22) * math.cos(math.radians(a)), cy + (r - 22) * math.sin(math.radians(a)))
                    for a in range(0, 360, 30))
    p.add('<circle cx="%f" cy="%f" r="%f" fill="%s" fill-opacity="0.3"/>' % (cx + 6, cy + 8, r, INK),
          '<circle cx="%f" cy="%f" r="%f" fill="%s" %s/>' % (cx, cy, r, p.lit(PALETTE["sky"]), p.stroke()),
          '<circle cx="%f" cy="%f" r="%f" fill="%s" %s/>' % (cx, cy, r - 16, WHITE, p.stroke(3)),
          '<g stroke="%s" stroke-width="4" stroke-linecap="round">%s</g>' % (INK, ticks),
          '<path d="M%f %f L%f %f M%f %f L%f %f" stroke="%s" stroke-width="8" stroke-linecap="round"/>'
          % (cx, cy, cx, cy - 50, cx, cy, cx + 34, cy + 10, INK),
          '<circle cx="%f" cy="%f" r="8" fill="%s"/>' % (cx, cy, PALETTE["red"]))
    # the hours and what they give
    p.add('<rect x="50" y="366" width="%d" height="70" rx="35" fill="%s" %s/>' % (w - 100, p.lit(PALETTE["red"]), p.stroke()),
          p.text(w / 2, 415, "12時台・19時台", 40, outline=6),
          p.text(w / 2, 490, "体力が全回復！", 40, fill=PALETTE["orange"], outline=6),
          p.text(w / 2, 550, "レースで体力がへらない！", 32, fill=PALETTE["green"], outline=5))
    for x, y in ((70, 250), (w - 70, 250), (90, 170), (w - 90, 330)):
        p.add('<polygon points="%s" fill="%s" %s/>' % (star_points(x, y, 18, 8), PALETTE["yellow"], p.stroke(2)))
    return p.svg()


# ---- boost roulette ------------------------------------------------------------

ROULETTE_COLOURS = [PALETTE["red"], PALETTE["yellow"], PALETTE["blue"], PALETTE["green"],
                    PALETTE["orange"], PALETTE["purple"], PALETTE["sky"], PALETTE["pink"]]


def roulette(w, h, ratio):
    """The boost roulette's wheel stopped on the multiplier won: eight segments with the numbers
    2 to 4, the pointer on top and "×ratio" in the hub."""
    p = Picture(w, h)
    cx, cy, r = w / 2, h / 2 + 20, w / 2 - 40
    p.add('<circle cx="%f" cy="%f" r="%f" fill="%s" fill-opacity="0.3"/>' % (cx + 12, cy + 16, r + 14, INK),
          '<circle cx="%f" cy="%f" r="%f" fill="%s" %s/>' % (cx, cy, r + 14, p.lit(PALETTE["gold"]), p.stroke()))
    numbers = [2, 3, 4, 2, 3, 4, 2, 3]
    # the segment under the pointer (at the top) shows the multiplier won
    top = numbers.index(ratio)
    for i in range(8):
        a0 = math.radians(-90 - 22.5 + (i - top) * 45)
        a1 = a0 + math.radians(45)
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        colour = ROULETTE_COLOURS[i]
        p.add('<path d="M%f %f L%f %f A%f %f 0 0 1 %f %f Z" fill="%s" %s/>'
              % (cx, cy, x0, y0, r, r, x1, y1, p.lit(colour), p.stroke(4)))
        am = (a0 + a1) / 2
        tx, ty = cx + r * 0.7 * math.cos(am), cy + r * 0.7 * math.sin(am)
        p.add(p.text("%.1f" % tx, "%.1f" % (ty + 22), str(numbers[i]), 64, outline=8))
    p.add('<circle cx="%f" cy="%f" r="%f" fill="%s" %s/>' % (cx, cy, r * 0.36, p.lit(WHITE, 0.6), p.stroke()),
          p.text(cx, cy + 36, "×%d" % ratio, 100, fill=PALETTE["red"], outline=10),
          # the pointer
          '<path d="M%f %f L%f %f L%f %f Z" fill="%s" %s/>'
          % (cx - 40, 16, cx + 40, 16, cx, 110, p.lit(PALETTE["red"]), p.stroke()),
          '<path d="M%f %f A%f %f 0 0 1 %f %f" stroke="%s" stroke-opacity="0.5" stroke-width="14" fill="none" stroke-linecap="round"/>'
          % (cx - r * 0.8, cy - r * 0.3, r * 0.85, r * 0.85, cx - r * 0.3, cy - r * 0.8, WHITE))
    return p.svg()


def pictures(sizes):
    S = lambda n: sizes["images/" + n]
    out = {
        "images/Default_Splash.png": splash(*S("Default_Splash.png")),
        "images/Default_Splash_ios960.png": splash(*S("Default_Splash_ios960.png")),
        "images/title_logo.jpg": title_logo(*S("title_logo.jpg")),
        "images/gamecenter80x80.png": service_button(*S("gamecenter80x80.png"), PALETTE["purple"], _trophy),
        "images/google80x80.png": service_button(*S("google80x80.png"), PALETTE["green"], _controller),
        "images/tips_bonustime.png": bonustime(*S("tips_bonustime.png")),
    }
    for ratio in (2, 3, 4):
        out["images/roulette/r%d.png" % ratio] = roulette(*S("roulette/r%d.png" % ratio), ratio)
    return out
