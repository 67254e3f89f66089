"""The house style of the game's pictures: palette, outline widths, light, words.

Every picture is drawn with these helpers so that the whole set keeps one look:
flat colour fields with a soft gradient lit from the upper left, one dark ink
outline whose width depends on the picture's size, and words in the game's
rounded Japanese font with an ink outline.
"""

from xml.sax.saxutils import escape

# ---- palette ---------------------------------------------------------------
INK = "#2b2233"          # every outline, and the darkest shade
WHITE = "#fffdf6"        # paper white (never pure #fff, so flashes stand out)
SHADOW = "#2b2233"       # drop shadows: INK at low opacity

PALETTE = {
    "red": "#e8453c", "orange": "#f39a2b", "yellow": "#ffd23f", "lime": "#9bd33a",
    "green": "#3fae49", "teal": "#22a39a", "sky": "#59b7e8", "blue": "#3468c8",
    "navy": "#263d7a", "purple": "#8a52c8", "pink": "#f27cb0", "brown": "#9a6235",
    "earth": "#6b4a2e", "grey": "#8d93a0", "silver": "#c9ced8", "black": "#3a3442",
    "gold": "#f5b821", "cream": "#fff1c9", "skin": "#f6c79a", "white": WHITE,
}

# ---- outline widths (in the picture's own pixels, at its natural size) -----
def outline_width(w, h):
    """Thin 2 px below 64 px, regular 4 px up to 300 px, heavy 6 px above."""
    side = min(w, h)
    if side < 64:
        return 2
    if side <= 300:
        return 4
    return 6

# The rounded Japanese font the game's texts use (found through fontconfig).
FONT = "MotoyaLMaru"


def hexrgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Colour a moved a fraction t towards colour b."""
    ra, ga, ba = hexrgb(a)
    rb, gb, bb = hexrgb(b)
    return "#%02x%02x%02x" % (round(ra + (rb - ra) * t), round(ga + (gb - ga) * t), round(ba + (bb - ba) * t))


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


def dark(c, t=0.3):
    return mix(c, INK, t)


class Picture:
    """One SVG document of a given natural size; gradients are collected as defs."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0
        self.ow = outline_width(w, h)

    def uid(self, stem):
        self._ids += 1
        return "%s%d" % (stem, self._ids)

    def lit(self, colour, strength=1.0):
        """A fill lit from the upper left: lighter there, darker at the lower right."""
        gid = self.uid("lit")
        self.defs.append(
            '<linearGradient id="%s" x1="0" y1="0" x2="0.7" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>'
            % (gid, light(colour, 0.35 * strength), colour, dark(colour, 0.25 * strength)))
        return "url(#%s)" % gid

    def vertical(self, stops):
        """A top-to-bottom gradient through [(offset, colour[, opacity])...]."""
        gid = self.uid("v")
        parts = []
        for s in stops:
            op = ' stop-opacity="%s"' % s[2] if len(s) > 2 else ""
            parts.append('<stop offset="%s" stop-color="%s"%s/>' % (s[0], s[1], op))
        self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>' % (gid, "".join(parts)))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self.uid("r")
        parts = []
        for s in stops:
            op = ' stop-opacity="%s"' % s[2] if len(s) > 2 else ""
            parts.append('<stop offset="%s" stop-color="%s"%s/>' % (s[0], s[1], op))
        f = ""
        if fx is not None:
            f = ' fx="%s" fy="%s"' % (fx, fy)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                         % (gid, cx, cy, r, f, "".join(parts)))
        return "url(#%s)" % gid

    def add(self, *elements):
        self.body.extend(elements)
        return self

    def stroke(self, width=None):
        """The ink outline attributes."""
        return 'stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
            INK, self.ow if width is None else width)

    def text(self, x, y, words, size, fill=WHITE, outline=None, anchor="middle", weight=None, extra=""):
        """Words in the rounded font, with an ink outline painted under the fill."""
        ow = outline if outline is not None else max(2, round(size / 7))
        return ('<text x="%s" y="%s" font-family="%s" font-size="%s" text-anchor="%s" fill="%s" '
                'stroke="%s" stroke-width="%s" stroke-linejoin="round" paint-order="stroke" %s>%s</text>'
                % (x, y, FONT, size, anchor, fill, INK, ow, extra, escape(words)))

    def svg(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '<defs>%s</defs>\n%s\n</svg>\n' % (self.w, self.h, self.w, self.h, "".join(self.defs), "\n".join(self.body)))


def star_points(cx, cy, outer, inner, n=5, rot=-90):
    import math
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rot + i * 180.0 / n)
        pts.append("%.1f,%.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return " ".join(pts)


def rng(seed):
    """A small deterministic generator (the generator's output never changes between runs)."""
    state = [seed * 2654435761 % 4294967296 or 1]

    def nxt():
        x = state[0]
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        state[0] = x & 0xFFFFFFFF
        return state[0] / 4294967296.0
    return nxt
