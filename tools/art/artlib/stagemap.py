"""The rival ladder's screens: the stage map of Japan (100 tiles), its rings, window and buttons,
the pre-race item choice (panel, slots, item icons) and the big-gem lottery's pictures.

The map is one drawing cut into 10 x 10 tiles of 320 x 226: tile i shows the part of the map
group centred at (320 * (i % 10), 226 * (i // 10)). Each prefecture stands where the game's
offset table puts it under the marker, at ((1576 - x) / 1.1, (990 - y) / 1.1) for the table's
row (x, y), so the marker always lands on its prefecture."""

import math

from .style import INK, WHITE, PALETTE, Picture, light, dark, mix, star_points, rng

# The game's PREFECTURE_MAP_OFFSETS, prefectures 1-47 of the tour.
OFFSETS = [
    (-462, -520), (-436, -560), (-324, -526), (-264, -608), (-84, -612), (-52, -504), (110, -588),
    (62, -686), (148, -708), (228, -776), (414, -778), (484, -732), (547, -813), (660, -800),
    (910, -886), (1018, -953), (932, -1006), (1064, -1073), (1424, -1214), (1158, -926), (1139, -866),
    (1038, -834), (886, -728), (750, -626), (687, -674), (524, -555), (502, -630), (340, -600),
    (210, -658), (208, -584), (90, -483), (14, -385), (-90, -375), (-218, -433), (-360, -252),
    (-558, -88), (-621, 114), (-694, 251), (-1008, 702), (-800, 92), (-711, -94), (-606, -252),
    (-526, -360), (-392, -392), (-442, -468), (-594, -446), (-591, -534),
]
NAMES = ["東京", "神奈川", "山梨", "静岡", "愛知", "岐阜", "滋賀", "三重", "奈良", "和歌山", "徳島", "香川",
         "高知", "愛媛", "大分", "熊本", "宮崎", "鹿児島", "沖縄", "長崎", "佐賀", "福岡", "山口", "島根", "広島",
         "鳥取", "岡山", "兵庫", "大阪", "京都", "福井", "石川", "富山", "長野", "新潟", "山形", "秋田", "青森",
         "北海道", "岩手", "宮城", "福島", "栃木", "群馬", "埼玉", "茨城", "千葉"]

TILE_W, TILE_H = 320, 226
MAP_X0, MAP_Y0 = -TILE_W / 2, -TILE_H / 2
MAP_W, MAP_H = TILE_W * 10, TILE_H * 10

# The islands, as loops of prefectures around their coasts.
HONSHU = [38, 40, 41, 42, 46, 47, 1, 2, 4, 5, 8, 10, 29, 28, 27, 25, 23, 24, 26, 30, 31, 32, 33, 35, 36, 37]
HONSHU_INNER = [[43, 44, 34, 6, 7, 9], [45, 3], [42, 43]]
SHIKOKU = [11, 12, 14, 13]
KYUSHU = [22, 21, 20, 16, 18, 17, 15]
SEA = "#59b7e8"
LAND = "#9bd33a"
LAND_WIDTH = 120


def point(k):
    x, y = OFFSETS[k - 1]
    return ((1576 - x) / 1.1, (990 - y) / 1.1)


def _path(ks, closed=True):
    pts = [point(k) for k in ks]
    d = "M%.1f %.1f " % pts[0] + " ".join("L%.1f %.1f" % p for p in pts[1:])
    return d + (" Z" if closed else "")


def _blob(cx, cy, r, bumps, seed):
    rnd = rng(seed)
    pts = []
    for i in range(bumps):
        a = 2 * math.pi * i / bumps
        rr = r * (0.8 + 0.35 * rnd())
        pts.append((cx + rr * math.cos(a), cy + rr * 0.75 * math.sin(a)))
    return "M%.1f %.1f " % pts[0] + " ".join("L%.1f %.1f" % p for p in pts[1:]) + " Z"


def _land_shapes():
    """(path, closed) of every island, in map coordinates."""
    shapes = [(_path(HONSHU), True), (_path(SHIKOKU), True), (_path(KYUSHU), True)]
    shapes += [(_path(ks, False), False) for ks in HONSHU_INNER]
    hx, hy = point(39)
    shapes.append((_blob(hx + 30, hy - 10, 170, 11, 39), True))
    ox, oy = point(19)
    shapes.append(("M%.1f %.1f L%.1f %.1f" % (ox - 40, oy + 30, ox + 40, oy - 30), False))
    return shapes


def _sea_marks():
    """Waves and small islands scattered over the sea (fixed by the generator's seed)."""
    rnd = rng(2801)
    marks = []
    for _ in range(240):
        x = MAP_X0 + rnd() * MAP_W
        y = MAP_Y0 + rnd() * MAP_H
        near = min(math.hypot(x - point(k)[0], y - point(k)[1]) for k in range(1, 48))
        if near < 150:
            continue
        marks.append((x, y, rnd()))
    return marks


def _map_body():
    """[(x, y or None, element)]: the drawing in map coordinates; an element with a place is kept
    only in the tiles near it, the others (sea and land) are in every tile."""
    body = []
    body.append((None, None, '<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (MAP_X0, MAP_Y0, MAP_W, MAP_H, "url(#sea)")))
    for x, y, t in _sea_marks():
        if t < 0.8:
            body.append((x, y, '<path d="M%.1f %.1f q10 -8 20 0 q10 8 20 0" stroke="%s" stroke-opacity="0.45" stroke-width="4" '
                        'fill="none" stroke-linecap="round"/>' % (x - 20, y, WHITE)))
        else:
            body.append((x, y, '<ellipse cx="%.1f" cy="%.1f" rx="14" ry="9" fill="%s" stroke="%s" stroke-width="3"/>'
                        % (x, y, LAND, INK)))
    shapes = _land_shapes()
    # The coast: a shallow band, the ink rim, then the land.
    for width, colour, opacity in ((LAND_WIDTH + 70, light(SEA, 0.45), 0.7), (LAND_WIDTH + 12, INK, 1), (LAND_WIDTH, LAND, 1)):
        for d, closed in shapes:
            fill = colour if closed else "none"
            body.append((None, None, '<path d="%s" fill="%s" fill-opacity="%s" stroke="%s" stroke-opacity="%s" stroke-width="%d" '
                        'stroke-linejoin="round" stroke-linecap="round"/>' % (d, fill, opacity, colour, opacity, width)))
    # Light from the upper left on the land, hills, then the prefectures' dots and names.
    for d, closed in shapes:
        body.append((None, None, '<path d="%s" fill="none" stroke="%s" stroke-opacity="0.35" stroke-width="%d" stroke-linejoin="round" '
                    'stroke-linecap="round" transform="translate(-14 -14)"/>' % (d, light(LAND, 0.5), LAND_WIDTH - 60)))
    rnd = rng(47)
    for k in range(1, 48):
        x, y = point(k)
        if rnd() < 0.6:
            hx, hy = x + 30 + rnd() * 20, y - 30 - rnd() * 10
            body.append((hx, hy, '<path d="M%.1f %.1f l18 -26 l18 26 Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
                        % (hx, hy, dark(LAND, 0.35), INK)))
            body.append((hx, hy, '<path d="M%.1f %.1f l6 -9 l6 9" fill="%s"/>' % (hx + 12, hy - 17, WHITE)))
    for k in range(1, 48):
        x, y = point(k)
        body.append((x, y, '<circle cx="%.1f" cy="%.1f" r="9" fill="%s" stroke="%s" stroke-width="3"/>' % (x, y, PALETTE["red"], INK)))
        body.append((x, y, '<text x="%.1f" y="%.1f" font-family="MotoyaLMaru" font-size="22" text-anchor="middle" fill="%s" '
                    'stroke="%s" stroke-width="5" stroke-linejoin="round" paint-order="stroke">%s</text>'
                    % (x, y + 34, WHITE, INK, NAMES[k - 1])))
    return body


def map_tiles():
    """name -> SVG of the 100 tiles: each is the whole drawing seen through its tile's window."""
    body = _map_body()
    near = 70  # a placed element's reach from its point (the names are the widest)
    sea = ('<linearGradient id="sea" gradientUnits="userSpaceOnUse" x1="%d" y1="%d" x2="%d" y2="%d">'
           '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
           % (MAP_X0, MAP_Y0, MAP_X0 + MAP_W, MAP_Y0 + MAP_H, light(SEA, 0.25), dark(SEA, 0.2)))
    out = {}
    for i in range(100):
        x0 = TILE_W * (i % 10) - TILE_W / 2
        y0 = TILE_H * (i // 10) - TILE_H / 2
        seen = "\n".join(e for x, y, e in body
                         if x is None or (x0 - near <= x <= x0 + TILE_W + near and y0 - near <= y <= y0 + TILE_H + near))
        out["images/main_map/main_map%d.jpg" % i] = (
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%d %d %d %d">\n'
            '<defs>%s</defs>\n%s\n</svg>\n' % (TILE_W, TILE_H, x0, y0, TILE_W, TILE_H, sea, seen))
    return out


# ---- the map's controls -------------------------------------------------------

def ring(w, h, colour):
    """A city's ring (and the marker): a bold coloured ring around a paper middle."""
    p = Picture(w, h)
    c, r = w / 2, w / 2 - 10
    p.add('<circle cx="%f" cy="%f" r="%f" fill="%s" fill-opacity="0.3"/>' % (c + 4, c + 5, r, INK),
          '<circle cx="%f" cy="%f" r="%f" fill="%s" fill-opacity="0.85" %s/>' % (c, c, r, WHITE, p.stroke()),
          '<circle cx="%f" cy="%f" r="%f" fill="none" stroke="%s" stroke-width="14"/>' % (c, c, r - 12, p.lit(colour)),
          '<circle cx="%f" cy="%f" r="%f" fill="none" %s/>' % (c, c, r - 21, p.stroke(3)),
          '<circle cx="%f" cy="%f" r="%f" fill="%s" %s/>' % (c, c, 12, colour, p.stroke(3)),
          '<path d="M%f %f A%f %f 0 0 1 %f %f" stroke="%s" stroke-opacity="0.7" stroke-width="5" fill="none" stroke-linecap="round"/>'
          % (c - r + 16, c - 6, r - 14, r - 14, c - 6, c - r + 16, WHITE))
    return p.svg()


def window(w, h):
    """The detail's window: paper with a rim (the game shows it at 80 % opacity over the map)."""
    p = Picture(w, h)
    p.add('<rect x="8" y="10" width="%d" height="%d" rx="22" fill="%s" fill-opacity="0.3"/>' % (w - 12, h - 14, INK),
          '<rect x="4" y="4" width="%d" height="%d" rx="22" fill="%s" %s/>' % (w - 12, h - 14, p.lit(WHITE, 0.4), p.stroke()),
          '<rect x="14" y="14" width="%d" height="%d" rx="14" fill="none" stroke="%s" stroke-width="3" stroke-opacity="0.6"/>'
          % (w - 32, h - 34, PALETTE["sky"]))
    return p.svg()


def long_button(w, h, colour):
    """A dark rounded button the game writes a white word on."""
    p = Picture(w, h)
    r = (h - 16) / 2
    p.add('<rect x="7" y="10" width="%d" height="%d" rx="%f" fill="%s" fill-opacity="0.3"/>' % (w - 10, h - 14, r, INK),
          '<rect x="3" y="3" width="%d" height="%d" rx="%f" fill="%s" %s/>' % (w - 10, h - 14, r, p.lit(colour, 1.2), p.stroke()),
          '<path d="M%d 18 L%d 18" stroke="%s" stroke-opacity="0.4" stroke-width="6" stroke-linecap="round"/>' % (r + 6, w - r - 10, WHITE))
    return p.svg()


def left_button(w, h):
    """The MAP control: a button pointing left (back to the map)."""
    p = Picture(w, h)
    d = "M4 %f L40 6 L%d 6 Q%d 6 %d 26 L%d %d Q%d %d %d %d L40 %d Z" % (
        h / 2, w - 24, w - 6, w - 6, w - 6, h - 26, w - 6, h - 6, w - 24, h - 6, h - 6)
    p.add('<path d="%s" fill="%s" fill-opacity="0.3" transform="translate(4 5)"/>' % (d, INK),
          '<path d="%s" fill="%s" %s/>' % (d, p.lit(PALETTE["teal"], 1.2), p.stroke()),
          '<path d="M48 20 L%d 20" stroke="%s" stroke-opacity="0.4" stroke-width="6" stroke-linecap="round"/>' % (w - 30, WHITE))
    return p.svg()


def blind_rival(w, h):
    """A rival not met yet: a dark silhouette with a question mark."""
    p = Picture(w, h)
    c = w / 2
    p.add('<circle cx="%f" cy="%f" r="%f" fill="%s" %s/>' % (c, c, c - 8, p.lit(PALETTE["silver"], 0.6), p.stroke()),
          '<circle cx="%f" cy="%f" r="%f" fill="%s"/>' % (c, c * 0.8, c * 0.38, PALETTE["black"]),
          '<path d="M%f %f Q%f %f %f %f Z" fill="%s"/>' % (c - c * 0.62, w - 24, c, c * 0.95, c + c * 0.62, w - 24, PALETTE["black"]),
          p.text(c, c * 0.8 + 26, "?", 76, fill=PALETTE["yellow"], outline=8))
    return p.svg()


def mystery_rival(w, h):
    """The rival beyond the ladder (and a later lap's unknown rival): a masked face in a dark ring."""
    p = Picture(w, h)
    c = w / 2
    p.add('<circle cx="%f" cy="%f" r="%f" fill="%s" %s/>' % (c, c, c - 8, p.lit(PALETTE["purple"]), p.stroke()),
          '<circle cx="%f" cy="%f" r="%f" fill="%s" %s/>' % (c, c * 0.9, c * 0.5, p.lit(PALETTE["skin"]), p.stroke()),
          '<path d="M%f %f Q%f %f %f %f L%f %f Q%f %f %f %f Z" fill="%s" %s/>'
          % (c - c * 0.52, c * 0.8, c, c * 0.62, c + c * 0.52, c * 0.8, c + c * 0.5, c * 1.0, c, c * 0.86,
             c - c * 0.5, c * 1.0, PALETTE["black"], p.stroke(3)),
          '<circle cx="%f" cy="%f" r="7" fill="%s"/><circle cx="%f" cy="%f" r="7" fill="%s"/>'
          % (c - 20, c * 0.84, WHITE, c + 20, c * 0.84, WHITE),
          p.text(c, w - 30, "???", 34, fill=PALETTE["yellow"], outline=6))
    return p.svg()


def item_button(w, h):
    """The item button: a gift box with the word アイテム (the game writes nothing on it)."""
    p = Picture(w, h)
    s = w / 300.0
    p.add('<g transform="scale(%f)">' % s,
          '<rect x="20" y="20" width="260" height="260" rx="50" fill="%s" %s/>' % (p.lit(PALETTE["orange"]), p.stroke(8)),
          '<rect x="80" y="100" width="140" height="110" rx="10" fill="%s" %s/>' % (p.lit(PALETTE["red"]), p.stroke(7)),
          '<rect x="70" y="80" width="160" height="36" rx="8" fill="%s" %s/>' % (p.lit(PALETTE["red"]), p.stroke(7)),
          '<rect x="136" y="80" width="28" height="130" fill="%s" %s/>' % (PALETTE["yellow"], p.stroke(5)),
          '<path d="M150 80 Q120 40 104 66 Q100 80 150 80 Q180 40 196 66 Q200 80 150 80 Z" fill="%s" %s/>' % (PALETTE["yellow"], p.stroke(5)),
          p.text(150, 262, "アイテム", 46, outline=8),
          '</g>')
    return p.svg()


def boost_button(w, h):
    """The map's boost button: a video screen with EXP UP, and a paper plate below for the game's label."""
    p = Picture(w, h)
    s = w / 240.0
    p.add('<g transform="scale(%f)">' % s,
          '<rect x="20" y="14" width="200" height="150" rx="28" fill="%s" %s/>' % (p.lit(PALETTE["purple"]), p.stroke(6)),
          '<rect x="40" y="34" width="160" height="100" rx="14" fill="%s" %s/>' % (p.lit(PALETTE["navy"]), p.stroke(4)),
          '<path d="M104 54 L140 84 L104 114 Z" fill="%s" %s/>' % (WHITE, p.stroke(4)),
          p.text(120, 160, "EXP UP", 34, fill=PALETTE["yellow"], outline=6),
          '<rect x="30" y="170" width="180" height="50" rx="20" fill="%s" %s/>' % (PALETTE["cream"], p.stroke(5)),
          '</g>')
    return p.svg()


# ---- the pre-race item choice -----------------------------------------------------

def item_panel(w, h):
    """The item choice's panel: a tall cream panel with an orange header band."""
    p = Picture(w, h)
    p.add('<rect x="14" y="18" width="%d" height="%d" rx="36" fill="%s" fill-opacity="0.35"/>' % (w - 20, h - 24, INK),
          '<rect x="6" y="6" width="%d" height="%d" rx="36" fill="%s" %s/>' % (w - 20, h - 24, p.lit(PALETTE["cream"], 0.6), p.stroke()),
          '<path d="M6 42 Q6 6 42 6 L%d 6 Q%d 6 %d 42 L%d 110 L6 110 Z" fill="%s" %s/>'
          % (w - 50, w - 14, w - 14, w - 14, p.lit(PALETTE["orange"]), p.stroke()),
          p.text(40, 76, "アイテム", 40, anchor="start", outline=6),
          '<rect x="24" y="130" width="%d" height="%d" rx="22" fill="none" stroke="%s" stroke-width="3" stroke-opacity="0.6"/>'
          % (w - 56, h - 170, PALETTE["orange"]))
    return p.svg()


def name_box(w, h):
    p = Picture(w, h)
    p.add('<rect x="4" y="4" width="%d" height="%d" rx="%d" fill="%s" %s/>' % (w - 8, h - 8, (h - 8) / 2, WHITE, p.stroke()))
    return p.svg()


def speech_box(w, h):
    p = Picture(w, h)
    p.add('<path d="M30 6 L%d 6 Q%d 6 %d 30 L%d %d Q%d %d %d %d L70 %d L40 %d L44 %d L30 %d Q6 %d 6 %d L6 30 Q6 6 30 6 Z" '
          'fill="%s" %s/>' % (w - 30, w - 6, w - 6, w - 6, h - 30, w - 6, h - 14, w - 30, h - 14, h - 14, h - 2, h - 14,
                              h - 14, h - 14, h - 38, WHITE, p.stroke()))
    return p.svg()


def slot_back(w, h):
    p = Picture(w, h)
    p.add('<rect x="8" y="10" width="%d" height="%d" rx="26" fill="%s" fill-opacity="0.3"/>' % (w - 12, h - 14, INK),
          '<rect x="4" y="4" width="%d" height="%d" rx="26" fill="%s" %s/>' % (w - 12, h - 14, p.lit(PALETTE["silver"], 0.8), p.stroke()))
    return p.svg()


def gem_video_button(w, h):
    """The big-gem video button: a play mark and でか玉 (the game writes nothing on it)."""
    p = Picture(w, h)
    p.add('<rect x="6" y="8" width="%d" height="%d" rx="22" fill="%s" fill-opacity="0.3"/>' % (w - 8, h - 10, INK),
          '<rect x="3" y="3" width="%d" height="%d" rx="22" fill="%s" %s/>' % (w - 8, h - 10, p.lit(PALETTE["green"], 1.2), p.stroke()),
          '<circle cx="32" cy="%f" r="18" fill="%s" %s/>' % (h / 2 - 2, WHITE, p.stroke(3)),
          '<path d="M26 %f L42 %f L26 %f Z" fill="%s"/>' % (h / 2 - 12, h / 2 - 2, h / 2 + 8, PALETTE["red"]),
          p.text(w / 2 + 18, h / 2 - 8, "動画で", 20, outline=4),
          p.text(w / 2 + 18, h / 2 + 20, "でか玉", 26, fill=PALETTE["yellow"], outline=5))
    return p.svg()


def _gem(p, cx, cy, r, colour):
    return ('<circle cx="%f" cy="%f" r="%f" fill="%s" %s/>' % (cx, cy, r, p.lit(colour), p.stroke(5))
            + '<ellipse cx="%f" cy="%f" rx="%f" ry="%f" fill="%s" fill-opacity="0.8"/>' % (cx - r * 0.4, cy - r * 0.4, r * 0.25, r * 0.14, WHITE))


def _glyph(p, kind):
    """The picture of one stage item on a 160 x 160 canvas."""
    st = p.stroke(5)
    if kind == 1:   # higher jumps: a spring and an arrow up
        return ('<path d="M50 130 L110 130 M56 118 L104 106 M56 106 L104 94 M56 94 L104 82 M56 82 L104 70" stroke="%s" stroke-width="9" stroke-linecap="round"/>' % INK
                + '<path d="M80 16 L112 54 L92 54 L92 66 L68 66 L68 54 L48 54 Z" fill="%s" %s/>' % (p.lit(PALETTE["red"]), st))
    if kind == 2:   # longer clay pot: a pot and a clock
        return ('<path d="M30 80 Q28 134 62 136 L98 136 Q132 134 130 80 Z" fill="%s" %s/>' % (p.lit(PALETTE["brown"]), st)
                + '<path d="M24 80 L136 80" stroke="%s" stroke-width="10" stroke-linecap="round"/>' % INK
                + '<circle cx="110" cy="46" r="30" fill="%s" %s/>' % (WHITE, st)
                + '<path d="M110 46 L110 28 M110 46 L124 52" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % INK)
    if kind == 3:   # bigger lights: a lamp with rays
        rays = "".join('<path d="M%f %f L%f %f" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
                       % (80 + 46 * math.cos(a), 66 + 46 * math.sin(a), 80 + 62 * math.cos(a), 66 + 62 * math.sin(a), PALETTE["orange"])
                       for a in [math.radians(d) for d in range(200, 350, 30)])
        return (rays + '<circle cx="80" cy="70" r="34" fill="%s" %s/>' % (p.lit(PALETTE["yellow"]), st)
                + '<rect x="64" y="102" width="32" height="30" rx="6" fill="%s" %s/>' % (PALETTE["grey"], st))
    if kind == 4:   # no rival at 800 m: a face under a no-entry sign
        return ('<circle cx="80" cy="80" r="46" fill="%s" %s/>' % (p.lit(PALETTE["skin"]), st)
                + '<circle cx="64" cy="72" r="6" fill="%s"/><circle cx="96" cy="72" r="6" fill="%s"/>' % (INK, INK)
                + '<circle cx="80" cy="80" r="62" fill="none" stroke="%s" stroke-width="14"/>' % PALETTE["red"]
                + '<path d="M36 36 L124 124" stroke="%s" stroke-width="14" stroke-linecap="round"/>' % PALETTE["red"])
    if kind == 5:   # bike repair: a wrench over a wheel
        return ('<circle cx="80" cy="88" r="48" fill="none" stroke="%s" stroke-width="10"/>' % INK
                + '<circle cx="80" cy="88" r="8" fill="%s"/>' % INK
                + '<path d="M36 132 L110 58" stroke="%s" stroke-width="20" stroke-linecap="round"/>' % INK
                + '<path d="M36 132 L110 58" stroke="%s" stroke-width="12" stroke-linecap="round"/>' % PALETTE["silver"]
                + '<circle cx="118" cy="50" r="22" fill="%s" %s/>' % (PALETTE["silver"], st)
                + '<rect x="112" y="22" width="14" height="26" fill="%s" transform="rotate(45 118 50)"/>' % WHITE)
    if kind in (9, 10):  # two or four times the big gems
        return _gem(p, 64, 74, 40, PALETTE["blue"]) + p.text(116, 138, "×2" if kind == 9 else "×4", 52, fill=PALETTE["yellow"], outline=8)
    if kind in (11, 12):  # two or four times the experience
        return ('<polygon points="%s" fill="%s" %s/>' % (star_points(64, 72, 50, 22), p.lit(PALETTE["yellow"]), st)
                + p.text(116, 138, "×2" if kind == 11 else "×4", 52, fill=PALETTE["yellow"], outline=8))
    if kind == 14:  # big gems of two colours only
        return _gem(p, 56, 80, 34, PALETTE["red"]) + _gem(p, 104, 80, 34, PALETTE["blue"])
    if kind == 13:  # longer growth: a big wheel and +6
        return ('<circle cx="66" cy="82" r="50" fill="none" stroke="%s" stroke-width="12"/>' % INK
                + '<circle cx="66" cy="82" r="50" fill="none" stroke="%s" stroke-width="6"/>' % PALETTE["green"]
                + '<path d="M66 32 L66 132 M16 82 L116 82" stroke="%s" stroke-width="4"/>' % INK
                + p.text(118, 140, "+6", 48, fill=PALETTE["pink"], outline=8))
    if kind == 15:  # score up
        return ('<path d="M80 14 L130 70 L100 70 L100 110 L60 110 L60 70 L30 70 Z" fill="%s" %s/>' % (p.lit(PALETTE["green"]), st)
                + p.text(80, 146, "SCORE", 34, fill=PALETTE["yellow"], outline=6))
    # a miss: a grey cloud with a sad face
    return ('<path d="M30 110 Q10 110 14 88 Q18 66 44 70 Q50 38 84 42 Q116 44 118 74 Q146 72 146 96 Q146 114 124 114 Z" fill="%s" %s/>'
            % (p.lit(PALETTE["silver"]), st)
            + '<circle cx="64" cy="84" r="5" fill="%s"/><circle cx="100" cy="84" r="5" fill="%s"/>' % (INK, INK)
            + '<path d="M66 104 Q82 94 98 104" stroke="%s" stroke-width="5" fill="none" stroke-linecap="round"/>' % INK)


def item_icon(w, h, kind, framed):
    """A stage item's picture: on a round coloured tile for the item choice, bare for the lottery."""
    p = Picture(w, h)
    s = w / 160.0
    p.add('<g transform="scale(%f)">' % s)
    if framed:
        p.add('<circle cx="80" cy="80" r="72" fill="%s" %s/>' % (p.lit(PALETTE["sky"], 0.8), p.stroke(6)))
    p.add(_glyph(p, kind), '</g>')
    return p.svg()


# ---- the big-gem lottery -----------------------------------------------------------

def lottery_sign(w, h, second):
    """The lottery's title picture: a drum of gems (the second draw shows the drum with a swap arrow)."""
    p = Picture(w, h)
    p.add('<ellipse cx="%f" cy="%f" rx="%f" ry="14" fill="%s" fill-opacity="0.3"/>' % (w / 2 + 4, h - 16, w / 2 - 30, INK),
          '<polygon points="%s" fill="%s" %s/>' % (
              " ".join("%.1f,%.1f" % (w / 2 + 60 * math.cos(math.radians(a)), 76 + 60 * math.sin(math.radians(a))) for a in range(0, 360, 45)),
              p.lit(PALETTE["red"]), p.stroke()),
          '<path d="M%f 76 L%f 140 M%f 76 L%f 140" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % (w / 2 - 30, w / 2 - 56, w / 2 + 30, w / 2 + 56, INK),
          _gem(p, w / 2, 76, 22, PALETTE["yellow"]),
          _gem(p, w / 2 + 82, 120, 14, PALETTE["blue"]), _gem(p, w / 2 - 84, 116, 14, PALETTE["green"]))
    if second:
        p.add('<path d="M30 40 Q40 10 70 16" stroke="%s" stroke-width="8" fill="none" stroke-linecap="round"/>' % PALETTE["orange"],
              '<path d="M62 4 L76 18 L58 28 Z" fill="%s"/>' % PALETTE["orange"],
              p.text(w - 44, 40, "2回目", 26, outline=5))
    else:
        p.add(p.text(w - 40, 40, "くじ", 30, outline=5))
    return p.svg()


SIZES = {
    "images/main_map/main_map%d.jpg": [320, 226],
    "images/map_ringr.png": [120, 120],
    "images/map_ringb.png": [120, 120],
    "images/map_ringg.png": [120, 120],
    "images/map_window.png": [340, 290],
    "images/button_short.png": [240, 100],
    "images/button_short_red.png": [240, 100],
    "images/button_left.png": [200, 110],
    "images/char_blind_q.png": [200, 200],
    "images/button_game_item.png": [300, 300],
    "images/button_exp_up_mini.png": [240, 240],
    "images/result_backiritem.png": [640, 900],
    "images/txt_wide.png": [560, 70],
    "images/txtwin_fukidasi.png": [600, 110],
    "images/button_dbget.png": [150, 100],
    "images/lot_item0.png": [160, 160],
    "images/lot.png": [240, 160],
    "images/lot_second.png": [240, 160],
}
# The item choice's slots use "lot_item10r" for item 10; the not-enough-gems notice names every
# item as "lot_item<id>".
SLOT_ITEMS = dict([(k, str(k)) for k in range(1, 16)] + [("10r", "10r")])


def pictures(sizes):
    S = lambda n: sizes["images/" + n]
    out = map_tiles()
    out.update({
        "images/map_ringr.png": ring(*S("map_ringr.png"), PALETTE["red"]),
        "images/map_ringb.png": ring(*S("map_ringb.png"), PALETTE["blue"]),
        "images/map_ringg.png": ring(*S("map_ringg.png"), PALETTE["grey"]),
        "images/map_window.png": window(*S("map_window.png")),
        "images/button_short.png": long_button(*S("button_short.png"), PALETTE["navy"]),
        "images/button_short_red.png": long_button(*S("button_short_red.png"), PALETTE["red"]),
        "images/button_left.png": left_button(*S("button_left.png")),
        "images/char_blind_q.png": blind_rival(*S("char_blind_q.png")),
        "images/rival/rival289.png": mystery_rival(*S("rival/rival289.png")),
        "images/button_game_item.png": item_button(*S("button_game_item.png")),
        "images/button_exp_up_mini.png": boost_button(*S("button_exp_up_mini.png")),
        "images/result_backiritem.png": item_panel(*S("result_backiritem.png")),
        "images/txt_wide.png": name_box(*S("txt_wide.png")),
        "images/txtwin_fukidasi.png": speech_box(*S("txtwin_fukidasi.png")),
        "images/button_dbget.png": gem_video_button(*S("button_dbget.png")),
        "images/lot_item0.png": slot_back(*S("lot_item0.png")),
        "images/lot.png": lottery_sign(*S("lot.png"), False),
        "images/lot_second.png": lottery_sign(*S("lot_second.png"), True),
    })
    for kind, stem in SLOT_ITEMS.items():
        name = "images/lot_item%s.png" % stem
        out[name] = item_icon(*sizes[name], 10 if kind == "10r" else kind, True)
    for kind in range(0, 6):
        name = "images/lot_%02d.png" % kind
        out[name] = item_icon(*sizes[name], kind, False)
    return out
