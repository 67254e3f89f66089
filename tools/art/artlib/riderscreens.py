"""The rider selection's, the rider gacha's and the records screen's own pictures: the wide
header plate, the grey button, the gacha's title, the records screen's tab buttons and its
station plate.

Rules of role as elsewhere: plates and buttons the game writes on carry no word of their own;
the tab buttons show their function by an icon; the gacha's title is a word picture."""

from .interface import icon_tile, _medal
from .style import INK, WHITE, PALETTE, Picture, light, dark, star_points


def wide_plate(w, h):
    """The header plate the rider selection writes its title on: a navy banner."""
    p = Picture(w, h)
    r = (h - 16) / 2
    p.add('<rect x="8" y="10" width="%d" height="%d" rx="%d" fill="%s" fill-opacity="0.3"/>' % (w - 10, h - 12, r, INK),
          '<rect x="3" y="3" width="%d" height="%d" rx="%d" fill="%s" %s/>' % (w - 10, h - 12, r, p.lit(PALETTE["navy"], 1.2), p.stroke()),
          '<rect x="14" y="13" width="%d" height="%d" rx="%d" fill="none" stroke="%s" stroke-width="3" stroke-opacity="0.8"/>'
          % (w - 32, h - 32, r - 10, PALETTE["gold"]),
          '<path d="M%d 20 L%d 20" stroke="%s" stroke-opacity="0.3" stroke-width="6" stroke-linecap="round"/>' % (50, w - 60, WHITE))
    return p.svg()


def grey_button(w, h):
    """The long button of an action that is not open: the black button's shape in grey."""
    p = Picture(w, h)
    r = (h - 16) / 2
    p.add('<rect x="6" y="10" width="%d" height="%d" rx="%d" fill="%s" fill-opacity="0.25"/>' % (w - 8, h - 12, r, INK),
          '<rect x="3" y="3" width="%d" height="%d" rx="%d" fill="%s" %s/>' % (w - 8, h - 12, r, p.lit(PALETTE["grey"], 0.8), p.stroke()),
          '<path d="M%d 16 L%d 16" stroke="%s" stroke-opacity="0.3" stroke-width="6" stroke-linecap="round"/>' % (40, w - 50, WHITE))
    return p.svg()


def gacha_title(w, h):
    """The gacha's title: "キャラガチャ" on a gold capsule with a star at each end."""
    p = Picture(w, h)
    p.add('<rect x="6" y="10" width="%d" height="%d" rx="%d" fill="%s" fill-opacity="0.3"/>' % (w - 8, h - 14, (h - 14) / 2, INK),
          '<rect x="2" y="4" width="%d" height="%d" rx="%d" fill="%s" %s/>' % (w - 8, h - 14, (h - 14) / 2, p.lit(PALETTE["gold"]), p.stroke()),
          '<polygon points="%s" fill="%s" %s/>' % (star_points(20, h / 2 - 3, 11, 5), PALETTE["red"], p.stroke(2)),
          '<polygon points="%s" fill="%s" %s/>' % (star_points(w - 26, h / 2 - 3, 11, 5), PALETTE["red"], p.stroke(2)),
          p.text(w / 2 - 3, h / 2 + 6, "キャラガチャ", 22, outline=4))
    return p.svg()


def station_plate(w, h):
    """A loop-line station's plate in the records' strip: paper white, a lime band under the
    name the game writes on it; tinted black it is the frame around the station shown."""
    p = Picture(w, h)
    p.add('<rect x="4" y="4" width="%d" height="%d" rx="14" fill="%s" %s/>' % (w - 8, h - 8, p.lit(WHITE, 0.4), p.stroke()),
          '<rect x="6" y="%d" width="%d" height="12" fill="%s"/>' % (h - 34, w - 12, PALETTE["lime"]))
    return p.svg()


def _train(p):
    """A loop-line carriage on a ring of track."""
    return ('<circle cx="50" cy="52" r="30" fill="none" stroke="%s" stroke-width="5" stroke-dasharray="6 5"/>' % WHITE
            + '<rect x="26" y="34" width="48" height="30" rx="8" fill="%s" %s/>' % (WHITE, p.stroke(3))
            + '<rect x="32" y="40" width="14" height="10" rx="2" fill="%s"/><rect x="54" y="40" width="14" height="10" rx="2" fill="%s"/>'
            % (PALETTE["sky"], PALETTE["sky"])
            + '<circle cx="36" cy="66" r="5" fill="%s"/><circle cx="64" cy="66" r="5" fill="%s"/>' % (INK, INK))


def _penguin(p):
    """A penguin on an ice floe."""
    return ('<path d="M18 72 L82 72 L74 82 L26 82 Z" fill="%s" %s/>' % (light(PALETTE["sky"], 0.6), p.stroke(3))
            + '<ellipse cx="50" cy="48" rx="18" ry="24" fill="%s" %s/>' % (INK, p.stroke(2))
            + '<ellipse cx="50" cy="54" rx="11" ry="16" fill="%s"/>' % WHITE
            + '<path d="M45 36 L55 36 L50 43 Z" fill="%s"/>' % PALETTE["orange"]
            + '<circle cx="44" cy="31" r="2.5" fill="%s"/><circle cx="56" cy="31" r="2.5" fill="%s"/>' % (WHITE, WHITE))


def _pot(p):
    """A golden clay pot with its lid."""
    return ('<path d="M22 46 Q22 80 50 80 Q78 80 78 46 Z" fill="%s" %s/>' % (p.lit(PALETTE["gold"]), p.stroke(3))
            + '<path d="M20 46 Q50 26 80 46 Z" fill="%s" %s/>' % (light(PALETTE["gold"], 0.3), p.stroke(3))
            + '<circle cx="50" cy="32" r="5" fill="%s" %s/>' % (PALETTE["brown"], p.stroke(2))
            + '<path d="M32 58 Q40 64 50 60" stroke="%s" stroke-width="3" fill="none" stroke-linecap="round"/>' % dark(PALETTE["gold"], 0.4))


def pictures(sizes):
    S = lambda n: sizes["images/" + n]
    return {
        "images/button_wide.png": wide_plate(*S("button_wide.png")),
        "images/mydialog_button_gray.png": grey_button(*S("mydialog_button_gray.png")),
        "images/gacha_title.png": gacha_title(*S("gacha_title.png")),
        "images/collection_tab_long.png": station_plate(*S("collection_tab_long.png")),
        "images/icon_yamanote_3.png": icon_tile(*S("icon_yamanote_3.png"), PALETTE["lime"], _train),
        "images/icon_nankyoku_3.png": icon_tile(*S("icon_nankyoku_3.png"), PALETTE["sky"], _penguin),
        "images/icon_zisseki_2.png": icon_tile(*S("icon_zisseki_2.png"), PALETTE["purple"], _medal),
        "images/icon_donabe.png": icon_tile(*S("icon_donabe.png"), PALETTE["brown"], _pot),
    }
