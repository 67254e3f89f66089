"""The riders: one template, many looks.

A look is a handful of choices (jersey colour and pattern, helmet shape and
colour, bicycle colour, skin and hair); the template draws a race picture
(a cyclist on a bicycle, side on, riding to the right) and a portrait (head
and shoulders) from it. Families are lists of looks: the player's riders, the
named riders' levels, and the 288 rivals, where the six of a group always
differ in jersey colour, pattern, helmet and bicycle colour.
"""

from .style import INK, WHITE, PALETTE, Picture, light, dark, mix, rng

SKINS = ["#f6c79a", "#e9b184", "#c98c5e", "#9c6540", "#f3d2b3"]
HAIRS = ["#3a2a20", "#6b4423", "#d9a441", "#2b2233", "#a33b20", "#8d8f99"]
JERSEY = ["#e8453c", "#3468c8", "#3fae49", "#ffd23f", "#8a52c8", "#f39a2b",
          "#22a39a", "#f27cb0", "#263d7a", "#9bd33a", "#9a6235", "#59b7e8"]
PATTERNS = ["plain", "stripe", "hoops", "dots", "sash", "split"]
HELMETS = ["round", "aero", "cap", "crest", "visor", "ridge"]
BIKES = ["#e8453c", "#3468c8", "#f5b821", "#3a3442", "#3fae49", "#c9ced8", "#f27cb0", "#8a52c8"]

# The race picture's geometry (280 x 260): the wheels touch y = 175, where the rider's
# body circle touches the ground at the game's picture scale.
REAR = (80, 137)
FRONT = (200, 137)
WHEEL_R = 38
BB = (136, 142)          # bottom bracket
SEAT = (112, 88)
BAR = (184, 78)
HIP = (112, 80)
SHOULDER = (166, 48)
HEAD = (186, 30)


class Look:
    def __init__(self, jersey, pattern, helmet, helmet_colour, bike, skin, hair, trim=WHITE, number=None,
                 cape=False, glow=None, dark_rider=False):
        self.jersey, self.pattern, self.helmet = jersey, pattern, helmet
        self.helmet_colour, self.bike, self.skin, self.hair = helmet_colour, bike, skin, hair
        self.trim, self.number, self.cape, self.glow, self.dark_rider = trim, number, cape, glow, dark_rider


def _wheel(p, c, sw):
    x, y = c
    return ('<circle cx="%d" cy="%d" r="%d" fill="none" stroke="%s" stroke-width="%d"/>'
            '<circle cx="%d" cy="%d" r="%d" fill="%s" fill-opacity="0.18"/>'
            '<circle cx="%d" cy="%d" r="%d" fill="none" stroke="%s" stroke-width="%d"/>'
            '<path d="M%d %d L%d %d M%d %d L%d %d" stroke="%s" stroke-width="3" opacity="0.7"/>'
            '<circle cx="%d" cy="%d" r="7" fill="%s" %s/>'
            % (x, y, WHEEL_R, INK, sw + 6, x, y, WHEEL_R - 6, WHITE, x, y, WHEEL_R - 8, "#8d93a0", 3,
               x - 26, y, x + 26, y, x, y - 26, x, y + 26, "#8d93a0", x, y, "#c9ced8", p.stroke(3)))


def _pattern(p, look, clip):
    """The jersey's pattern inside the torso clip."""
    t = look.trim
    if look.pattern == "stripe":
        return '<g clip-path="url(#%s)"><path d="M100 40 L200 90" stroke="%s" stroke-width="12"/></g>' % (clip, t)
    if look.pattern == "hoops":
        return ('<g clip-path="url(#%s)"><path d="M120 30 L100 90 M146 24 L126 96" stroke="%s" stroke-width="9"/></g>'
                % (clip, t))
    if look.pattern == "dots":
        dots = "".join('<circle cx="%d" cy="%d" r="6" fill="%s"/>' % (x, y, t)
                       for x, y in [(122, 62), (140, 50), (150, 70), (130, 80), (160, 56)])
        return '<g clip-path="url(#%s)">%s</g>' % (clip, dots)
    if look.pattern == "sash":
        return '<g clip-path="url(#%s)"><path d="M110 90 L170 30" stroke="%s" stroke-width="14"/></g>' % (clip, t)
    if look.pattern == "split":
        return ('<g clip-path="url(#%s)"><path d="M100 20 L170 20 L120 100 L100 100Z" fill="%s"/></g>'
                % (clip, t))
    return ""


def _helmet(p, look, cx, cy, r, side=True):
    """A helmet over a head at (cx, cy) of radius r, seen from the side (facing right)."""
    hc = p.lit(look.helmet_colour)
    st = p.stroke()
    kind = look.helmet
    if kind == "aero":
        shape = ('<path d="M%f %f Q%f %f %f %f Q%f %f %f %f Z" fill="%s" %s/>'
                 % (cx - r * 1.9, cy - r * 0.1, cx - r * 0.6, cy - r * 1.6, cx + r * 0.9, cy - r * 0.7,
                    cx + r * 1.2, cy - r * 0.1, cx - r * 1.9, cy - r * 0.1, hc, st))
    elif kind == "cap":
        shape = ('<path d="M%f %f A%f %f 0 0 1 %f %f Z" fill="%s" %s/>'
                 '<path d="M%f %f L%f %f" stroke="%s" stroke-width="%f" stroke-linecap="round"/>'
                 % (cx - r * 1.05, cy - r * 0.15, r * 1.05, r * 1.0, cx + r * 1.05, cy - r * 0.15, hc, st,
                    cx + r * 0.6, cy - r * 0.2, cx + r * 1.7, cy - r * 0.05, INK, r * 0.35))
    else:
        shape = ('<path d="M%f %f A%f %f 0 0 1 %f %f Q%f %f %f %f Z" fill="%s" %s/>'
                 % (cx - r * 1.15, cy + r * 0.1, r * 1.15, r * 1.1, cx + r * 1.1, cy - r * 0.1,
                    cx, cy - r * 0.25, cx - r * 1.15, cy + r * 0.1, hc, st))
    extra = ""
    if kind == "crest":
        extra = ('<path d="M%f %f Q%f %f %f %f" stroke="%s" stroke-width="%f" fill="none" stroke-linecap="round"/>'
                 % (cx - r * 0.9, cy - r * 0.5, cx, cy - r * 1.5, cx + r * 0.8, cy - r * 0.6, look.trim, r * 0.3))
    elif kind == "visor":
        extra = ('<path d="M%f %f L%f %f L%f %f Z" fill="%s" fill-opacity="0.85" %s/>'
                 % (cx + r * 0.3, cy - r * 0.25, cx + r * 1.25, cy - r * 0.1, cx + r * 1.0, cy + r * 0.35,
                    "#59b7e8", p.stroke(3)))
    elif kind == "ridge":
        extra = ''.join('<path d="M%f %f L%f %f" stroke="%s" stroke-width="%f" stroke-linecap="round"/>'
                        % (cx - r * 0.6 + i * r * 0.5, cy - r * 0.95, cx - r * 0.8 + i * r * 0.5, cy - r * 0.35,
                           look.trim, r * 0.16) for i in range(3))
    elif kind == "round":
        extra = ('<path d="M%f %f A%f %f 0 0 1 %f %f" stroke="%s" stroke-width="%f" fill="none"/>'
                 % (cx - r * 0.7, cy - r * 0.5, r * 0.9, r * 0.8, cx + r * 0.4, cy - r * 0.9, look.trim, r * 0.22))
    # the light from the upper left
    shine = ('<path d="M%f %f Q%f %f %f %f" stroke="%s" stroke-opacity="0.55" stroke-width="%f" fill="none" '
             'stroke-linecap="round"/>' % (cx - r * 0.75, cy - r * 0.35, cx - r * 0.55, cy - r * 0.85,
                                            cx - r * 0.1, cy - r * 0.95, WHITE, r * 0.18))
    return shape + extra + shine


def race_picture(look):
    """The rider on the bicycle, 280 x 260, riding to the right."""
    p = Picture(280, 260)
    p.ow = 7  # shown at scale 0.22: a heavy line keeps the outline about 1.5 px on screen
    st = p.stroke()
    clip = p.uid("torso")
    torso = "M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (
        HIP[0] - 16, HIP[1] + 10, HIP[0] - 8, 40, SHOULDER[0] - 4, SHOULDER[1] - 16,
        SHOULDER[0] + 14, SHOULDER[1] + 8, 140, 84, HIP[0] + 14, HIP[1] + 16)
    p.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (clip, torso))
    bike = look.bike
    frame = "M%d %d L%d %d L%d %d L%d %d Z M%d %d L%d %d M%d %d L%d %d" % (
        REAR[0], REAR[1], BB[0], BB[1], SEAT[0] + 60, SEAT[1] + 4, SEAT[0], SEAT[1] + 6,
        SEAT[0] + 60, SEAT[1] + 4, FRONT[0], FRONT[1], SEAT[0], SEAT[1] + 6, BB[0], BB[1])
    body = []
    if look.glow:
        body.append('<ellipse cx="140" cy="110" rx="130" ry="100" fill="%s" fill-opacity="0.25"/>' % look.glow)
    if look.cape:
        body.append('<path d="M%d %d Q%d %d %d %d L%d %d Z" fill="%s" %s/>'
                    % (SHOULDER[0] - 20, SHOULDER[1] - 4, 90, 30, 40, 70, 96, 78, look.trim, st))
    skin = look.skin if not look.dark_rider else "#5a5066"
    body += [
        # the far leg, in shade
        '<path d="M%d %d L%d %d L%d %d" fill="none" stroke="%s" stroke-width="22" stroke-linejoin="round" '
        'stroke-linecap="round"/>' % (HIP[0], HIP[1] + 6, 118, 120, 124, 160, dark(look.jersey, 0.5)),
        _wheel(p, REAR, 4), _wheel(p, FRONT, 4),
        '<path d="%s" fill="none" stroke="%s" stroke-width="16" stroke-linejoin="round"/>' % (frame, INK),
        '<path d="%s" fill="none" stroke="%s" stroke-width="9" stroke-linejoin="round"/>' % (frame, bike),
        '<path d="M%d %d L%d %d" stroke="%s" stroke-width="8"/>' % (FRONT[0], FRONT[1], BAR[0] - 4, BAR[1] + 6, INK),
        '<path d="M%d %d Q%d %d %d %d" stroke="%s" stroke-width="8" fill="none" stroke-linecap="round"/>'
        % (BAR[0] - 8, BAR[1], BAR[0] + 12, BAR[1] - 6, BAR[0] + 10, BAR[1] + 14, INK),
        '<path d="M%d %d L%d %d" stroke="%s" stroke-width="10" stroke-linecap="round"/>'
        % (SEAT[0] - 14, SEAT[1] - 2, SEAT[0] + 10, SEAT[1] - 2, INK),
        '<circle cx="%d" cy="%d" r="10" fill="%s" %s/>' % (BB[0], BB[1], "#c9ced8", p.stroke(4)),
        # the near leg: thigh and shin in shorts' ink, shoe
        '<path d="M%d %d L%d %d L%d %d" fill="none" stroke="%s" stroke-width="30" stroke-linejoin="round" '
        'stroke-linecap="round"/>' % (HIP[0], HIP[1] + 4, 158, 104, 148, 150, INK),
        '<path d="M%d %d L%d %d" fill="none" stroke="%s" stroke-width="16" stroke-linecap="round"/>'
        % (HIP[0], HIP[1] + 4, 156, 104, "#3a3442"),
        '<path d="M%d %d L%d %d" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round"/>'
        % (156, 106, 148, 146, skin),
        '<path d="M%d %d L%d %d" stroke="%s" stroke-width="14" stroke-linecap="round"/>' % (140, 156, 160, 156, INK),
        # torso
        '<path d="%s" fill="%s" %s/>' % (torso, p.lit(look.jersey), st),
        _pattern(p, look, clip),
        '<path d="%s" fill="none" %s/>' % (torso, st),
    ]
    if look.number is not None:
        body.append(p.text(132, 78, str(look.number), 24, fill=WHITE, outline=5))
    body += [
        # arm to the handlebar
        '<path d="M%d %d L%d %d L%d %d" fill="none" stroke="%s" stroke-width="22" stroke-linejoin="round" '
        'stroke-linecap="round"/>' % (SHOULDER[0] - 2, SHOULDER[1] + 2, 176, 66, BAR[0] + 2, BAR[1] - 2, INK),
        '<path d="M%d %d L%d %d" fill="none" stroke="%s" stroke-width="10" stroke-linecap="round"/>'
        % (SHOULDER[0] - 2, SHOULDER[1] + 2, 176, 66, look.jersey),
        '<path d="M%d %d L%d %d" fill="none" stroke="%s" stroke-width="10" stroke-linecap="round"/>'
        % (176, 66, BAR[0] + 2, BAR[1] - 2, skin),
        # head and helmet
        '<circle cx="%d" cy="%d" r="19" fill="%s" %s/>' % (HEAD[0], HEAD[1] + 6, skin, st),
        '<circle cx="%d" cy="%d" r="3.5" fill="%s"/>' % (HEAD[0] + 10, HEAD[1] + 4, INK),
        _helmet(p, look, HEAD[0] - 2, HEAD[1] + 4, 22),
    ]
    p.add(*body)
    return p.svg()


def portrait(look, w=200, h=200, hatena=False):
    """Head and shoulders facing the viewer, lit from the upper left."""
    p = Picture(w, h)
    s = w / 200.0
    st = p.stroke()
    cx = w / 2
    body = ['<circle cx="%f" cy="%f" r="%f" fill="%s" %s/>'
            % (cx, h / 2, w / 2 - p.ow, p.radial([(0, light(look.jersey, 0.75)), (1, light(look.jersey, 0.45))],
                                                 cx=0.4, cy=0.35, r=0.7), st)]
    clip = p.uid("disc")
    p.defs.append('<clipPath id="%s"><circle cx="%f" cy="%f" r="%f"/></clipPath>' % (clip, cx, h / 2, w / 2 - p.ow))
    skin = look.skin if not look.dark_rider else "#5a5066"
    inner = [
        '<path d="M%f %f Q%f %f %f %f L%f %f Z" fill="%s" %s/>'
        % (cx - 80 * s, h, cx - 70 * s, 130 * s, cx, 128 * s, cx + 80 * s, h, p.lit(look.jersey), st),
        '<path d="M%f %f Q%f %f %f %f Q%f %f %f %f Z" fill="%s" %s/>'
        % (cx - 80 * s, h, cx - 70 * s, 130 * s, cx, 128 * s, cx + 70 * s, 130 * s, cx + 80 * s, h, p.lit(look.jersey), st),
    ]
    if look.pattern in ("stripe", "sash", "split"):
        inner.append('<path d="M%f %f L%f %f" stroke="%s" stroke-width="%f"/>'
                     % (cx - 60 * s, h, cx + 20 * s, 128 * s, look.trim, 14 * s))
    elif look.pattern == "hoops":
        inner.append('<path d="M%f %f Q%f %f %f %f" stroke="%s" stroke-width="%f" fill="none"/>'
                     % (cx - 75 * s, 165 * s, cx, 150 * s, cx + 75 * s, 165 * s, look.trim, 12 * s))
    elif look.pattern == "dots":
        inner += ['<circle cx="%f" cy="%f" r="%f" fill="%s"/>' % (cx + dx * s, dy * s, 7 * s, look.trim)
                  for dx, dy in [(-40, 170), (0, 160), (40, 172), (-20, 190), (25, 192)]]
    inner += [
        '<path d="M%f %f L%f %f" stroke="%s" stroke-width="%f" stroke-linecap="round"/>'
        % (cx, 118 * s, cx, 140 * s, skin, 26 * s),
        '<ellipse cx="%f" cy="%f" rx="%f" ry="%f" fill="%s" %s/>' % (cx, 92 * s, 40 * s, 44 * s, skin, st),
        '<circle cx="%f" cy="%f" r="%f" fill="%s"/>' % (cx - 14 * s, 96 * s, 5 * s, INK),
        '<circle cx="%f" cy="%f" r="%f" fill="%s"/>' % (cx + 14 * s, 96 * s, 5 * s, INK),
        '<path d="M%f %f Q%f %f %f %f" stroke="%s" stroke-width="%f" fill="none" stroke-linecap="round"/>'
        % (cx - 12 * s, 114 * s, cx, 122 * s, cx + 12 * s, 114 * s, INK, 3.5 * s),
        '<ellipse cx="%f" cy="%f" rx="%f" ry="%f" fill="%s" fill-opacity="0.35"/>'
        % (cx - 26 * s, 108 * s, 8 * s, 5 * s, PALETTE["red"]),
        '<ellipse cx="%f" cy="%f" rx="%f" ry="%f" fill="%s" fill-opacity="0.35"/>'
        % (cx + 26 * s, 108 * s, 8 * s, 5 * s, PALETTE["red"]),
    ]
    # helmet seen from the front
    hc = p.lit(look.helmet_colour)
    if look.helmet == "cap":
        inner.append('<path d="M%f %f A%f %f 0 0 1 %f %f Z" fill="%s" %s/>'
                     % (cx - 44 * s, 80 * s, 44 * s, 40 * s, cx + 44 * s, 80 * s, hc, st))
        inner.append('<path d="M%f %f Q%f %f %f %f" stroke="%s" stroke-width="%f" fill="none" stroke-linecap="round"/>'
                     % (cx - 30 * s, 80 * s, cx, 74 * s, cx + 50 * s, 84 * s, INK, 10 * s))
    else:
        top = 34 if look.helmet == "aero" else 40
        inner.append('<path d="M%f %f Q%f %f %f %f Q%f %f %f %f Z" fill="%s" %s/>'
                     % (cx - 50 * s, 86 * s, cx - 46 * s, top * s, cx, top * s, cx + 46 * s, top * s,
                        cx + 50 * s, 86 * s, hc, st))
        if look.helmet in ("ridge", "round"):
            inner.append('<path d="M%f %f L%f %f M%f %f L%f %f" stroke="%s" stroke-width="%f" stroke-linecap="round"/>'
                         % (cx - 16 * s, 46 * s, cx - 20 * s, 78 * s, cx + 16 * s, 46 * s, cx + 20 * s, 78 * s,
                            look.trim, 7 * s))
        elif look.helmet == "crest":
            inner.append('<path d="M%f %f L%f %f" stroke="%s" stroke-width="%f" stroke-linecap="round"/>'
                         % (cx, 30 * s, cx, 78 * s, look.trim, 10 * s))
        elif look.helmet == "visor":
            inner.append('<path d="M%f %f Q%f %f %f %f L%f %f Q%f %f %f %f Z" fill="#59b7e8" fill-opacity="0.8" %s/>'
                         % (cx - 44 * s, 80 * s, cx, 70 * s, cx + 44 * s, 80 * s, cx + 40 * s, 98 * s,
                            cx, 90 * s, cx - 40 * s, 98 * s, p.stroke(3)))
        inner.append('<path d="M%f %f Q%f %f %f %f" stroke="%s" stroke-opacity="0.6" stroke-width="%f" fill="none" '
                     'stroke-linecap="round"/>' % (cx - 34 * s, 70 * s, cx - 30 * s, 50 * s, cx - 10 * s, 46 * s,
                                                    WHITE, 6 * s))
    if look.number is not None:
        inner.append(p.text(cx, 182 * s, str(look.number), 30 * s, outline=5 * s))
    body.append('<g clip-path="url(#%s)">%s</g>' % (clip, "".join(inner)))
    body.append('<circle cx="%f" cy="%f" r="%f" fill="none" %s/>' % (cx, h / 2, w / 2 - p.ow, st))
    if hatena:
        body = ['<circle cx="%f" cy="%f" r="%f" fill="%s" %s/>' % (cx, h / 2, w / 2 - p.ow, p.lit("#8d93a0"), st),
                p.text(cx, h * 0.7, "?", h * 0.6, fill=WHITE, outline=max(3, round(h / 25)))]
    p.add(*body)
    return p.svg()


# ---- families --------------------------------------------------------------

def player_look(n):
    """The player's own riders 1 to 15, each its own jersey and helmet."""
    r = rng(1000 + n)
    j = JERSEY[(n * 5) % len(JERSEY)]
    return Look(jersey=j, pattern=PATTERNS[n % 6], helmet=HELMETS[(n * 2) % 6],
                helmet_colour=WHITE if n % 3 else PALETTE["yellow"], bike=BIKES[n % len(BIKES)],
                skin=SKINS[n % len(SKINS)], hair=HAIRS[n % len(HAIRS)],
                trim=WHITE if j not in ("#ffd23f", "#9bd33a") else INK, cape=n in (11, 12, 13, 14, 15),
                glow=PALETTE["yellow"] if n in (11, 12, 13, 14, 15) else None)


def level_look(base, level, levels):
    """A named rider's level picture: the look grows brighter and gains trim with the level."""
    look = player_look(base)
    t = (level - 1) / max(1, levels - 1)
    look.helmet_colour = mix(PALETTE["silver"], PALETTE["gold"], t)
    look.pattern = PATTERNS[(base + level) % 6]
    look.number = level
    if level == levels:
        look.glow = PALETTE["yellow"]
    return look


def rival_look(n):
    """Rival n of 288: within its group of six, every slot has its own jersey colour, pattern,
    helmet and bicycle colour; the group's offset shuffles which slot gets which."""
    group, slot = (n - 1) // 6, (n - 1) % 6
    r = rng(7919 * n)
    jersey = JERSEY[(slot * 2 + group) % len(JERSEY)]
    pattern = PATTERNS[(slot + group) % 6]
    helmet = HELMETS[(slot + 2 * group) % 6]
    bike = BIKES[(slot + 3 * group) % len(BIKES)]
    trim = WHITE if jersey not in ("#ffd23f", "#9bd33a", "#59b7e8") else INK
    helmet_colour = [WHITE, PALETTE["black"], PALETTE["silver"], PALETTE["red"], PALETTE["yellow"], PALETTE["blue"]][
        (slot + group * 5) % 6]
    return Look(jersey, pattern, helmet, helmet_colour, bike, SKINS[int(r() * len(SKINS))],
                HAIRS[int(r() * len(HAIRS))], trim=trim, number=n)


def enemy_look():
    """The chasing rider: dark, with a red visor."""
    return Look(jersey="#3a3442", pattern="sash", helmet="visor", helmet_colour="#3a3442", bike=PALETTE["red"],
                skin="#c9ced8", hair=INK, trim=PALETTE["red"], dark_rider=True)


def title_look():
    """The title screen's riders and the companion."""
    return Look(jersey=PALETTE["sky"], pattern="hoops", helmet="round", helmet_colour=WHITE, bike=PALETTE["yellow"],
                skin=SKINS[0], hair=HAIRS[1])


def pictures():
    """Every rider picture: name -> SVG text."""
    out = {}
    for n in range(1, 16):
        look = player_look(n)
        out["images/player%d.png" % n] = portrait(look, 100, 100)
        if n in (1, 2, 3, 4, 10):
            out["images/rider%d.png" % n] = race_picture(look)
        if 11 <= n <= 15:
            out["images/trovanel/p%d.png" % n] = race_picture(look)
            out["images/trovanel/%d.png" % n] = portrait(look, 200, 200)
    out["images/playerhatena.png"] = portrait(player_look(10), 100, 100, hatena=True)
    for base, stem, levels in [(5, "rider_drenhal", 20), (7, "rider_pelquin", 10), (8, "rider_fumbrel", 10)]:
        for level in range(1, levels + 1):
            out["images/%s%d.png" % (stem, level)] = race_picture(level_look(base, level, levels))
    out["images/rider_oskarel11.png"] = race_picture(player_look(6))
    for level in range(1, 9):
        look = level_look(9, level, 8)
        out["images/zorbek/rider_zorbek%d.png" % level] = race_picture(look)
        out["images/zorbek/rival%d.png" % level] = portrait(look, 200, 200)
    for n in range(1, 289):
        look = rival_look(n)
        out["images/tolvi/tolvi%d.png" % n] = race_picture(look)
        out["images/rival/rival%d.png" % n] = portrait(look, 200, 200)
    out["images/enemy.png"] = race_picture(enemy_look())
    out["images/rider.png"] = race_picture(title_look())
    return out
