"""The option hub's buttons, the how-to-play pages after the first and the name editor's panel.

The hub's buttons carry no label from the game: each shows its function by an icon and its name."""

from .style import INK, WHITE, PALETTE, Picture, light, star_points
from . import interface


def _scaled(glyph, k):
    return lambda p: '<g transform="scale(%.4f)">%s</g>' % (k, glyph(p))


def _capsule(p):
    return ('<path d="M36 52 A24 24 0 0 1 84 52 Z" fill="%s" %s/><path d="M36 52 A24 24 0 0 0 84 52 Z" fill="%s" %s/>'
            '<circle cx="60" cy="52" r="6" fill="%s" %s/>'
            % (PALETTE["red"], p.stroke(3), WHITE, p.stroke(3), PALETTE["yellow"], p.stroke(2)))


def _bicycle(p):
    return ('<circle cx="36" cy="58" r="16" fill="none" stroke="%s" stroke-width="6"/>'
            '<circle cx="84" cy="58" r="16" fill="none" stroke="%s" stroke-width="6"/>'
            '<path d="M36 58 L52 34 L76 34 L84 58 M52 34 L62 58 L76 34 M48 26 L58 26" fill="none" stroke="%s" '
            'stroke-width="5" stroke-linejoin="round" stroke-linecap="round"/>' % (WHITE, WHITE, PALETTE["yellow"]))


def _pencil(p):
    return ('<path d="M34 78 L40 60 L76 24 L88 36 L52 72 Z" fill="%s" %s/><path d="M34 78 L40 60 L52 72 Z" fill="%s" %s/>'
            % (PALETTE["yellow"], p.stroke(3), PALETTE["cream"], p.stroke(3)))


def _question(p):
    return ('<circle cx="60" cy="48" r="28" fill="%s" %s/>' % (WHITE, p.stroke(3))
            + p.text(60, 62, "?", 40, fill=PALETTE["orange"], outline=0))


def _envelope(p):
    return ('<rect x="28" y="28" width="64" height="44" rx="4" fill="%s" %s/><path d="M28 30 L60 54 L92 30" fill="none" %s/>'
            % (WHITE, p.stroke(3), p.stroke(3)))


HUB_BUTTONS = [
    ("お知らせ", PALETTE["blue"], interface._info),
    ("ランキング", PALETTE["navy"], interface._podium),
    ("記録", PALETTE["purple"], interface._medal),
    ("ガチャ", PALETTE["orange"], _capsule),
    ("キャラ選択", PALETTE["green"], _bicycle),
    ("名前変更", PALETTE["teal"], _pencil),
    ("遊び方", PALETTE["pink"], _question),
    ("お問い合わせ", PALETTE["sky"], _envelope),
]


def hub_button(w, h, words, colour, glyph):
    return interface.icon_tile(w, h, colour, _scaled(glyph, w / 120.0), words)


def _card(w, h, caption):
    """A how-to-play card: sky over a green road, the caption at the bottom."""
    p = Picture(w, h)
    sky = p.vertical([(0, PALETTE["sky"]), (1, light(PALETTE["sky"], 0.5))])
    p.add('<rect x="3" y="3" width="%d" height="%d" rx="18" fill="%s" %s/>' % (w - 6, h - 6, sky, p.stroke()),
          '<path d="M3 %d L%d %d L%d %d Q%d %d %d %d L21 %d Q3 %d 3 %d Z" fill="%s" %s/>'
          % (h - 90, w - 3, h - 90, w - 3, h - 21, w - 3, h - 3, w - 21, h - 3, h - 3, h - 3, h - 21,
             PALETTE["green"], p.stroke()))
    return p, (lambda: p.text(w / 2, h - 30, caption, 28))


def _gem(x, y, s, colour):
    return ('<polygon points="%.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f" fill="%s" stroke="%s" stroke-width="3" '
            'stroke-linejoin="round"/>' % (x, y - s, x + s * 0.8, y, x, y + s, x - s * 0.8, y, colour, INK))


def _rider(x, y, jersey):
    return ('<circle cx="%.1f" cy="%.1f" r="16" fill="none" stroke="%s" stroke-width="5"/>'
            '<circle cx="%.1f" cy="%.1f" r="16" fill="none" stroke="%s" stroke-width="5"/>'
            '<path d="M%.1f %.1f L%.1f %.1f" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
            '<circle cx="%.1f" cy="%.1f" r="15" fill="%s" stroke="%s" stroke-width="4"/>'
            % (x - 22, y, INK, x + 22, y, INK, x - 22, y, x + 22, y, INK, x, y - 34, jersey, INK))


def explanation(w, h, page):
    if page == 2:
        p, caption = _card(w, h, "ジェムを集めてスコアアップ！")
        p.add(_rider(90, h - 110, PALETTE["red"]),
              "".join(_gem(170 + i * 50, h - 150 - (i % 2) * 20, 16, PALETTE["teal"]) for i in range(4)))
    elif page == 3:
        p, caption = _card(w, h, "ライバルのスコアを超えろ！")
        p.add(_rider(120, h - 110, PALETTE["red"]), _rider(260, h - 110, PALETTE["purple"]),
              p.text(w / 2, 70, "VS", 48, fill=PALETTE["yellow"]))
    elif page == 4:
        p, caption = _card(w, h, "アイテムで有利に走ろう")
        p.add(_rider(110, h - 110, PALETTE["red"]),
              '<rect x="220" y="%d" width="70" height="70" rx="14" fill="%s" %s/>' % (h - 190, PALETTE["gold"], p.stroke(4)),
              p.text(255, h - 138, "?", 44, fill=WHITE))
    else:
        p, caption = _card(w, h, "でか玉3つで土鍋モード！")
        p.add("".join('<circle cx="%d" cy="%d" r="26" fill="%s" %s/>' % (120 + i * 80, h - 150, c, p.stroke(4))
                      for i, c in enumerate([PALETTE["red"], PALETTE["blue"], PALETTE["gold"]])),
              '<polygon points="%s" fill="%s"/>' % (star_points(w - 60, 60, 26, 11), PALETTE["yellow"]))
    p.add(caption())
    return p.svg()


def pictures(sizes):
    S = lambda n: sizes["images/" + n]
    out = {"images/dialog_back1.png": interface.panel(*S("dialog_back1.png"))}
    for i, (words, colour, glyph) in enumerate(HUB_BUTTONS, start=1):
        name = "button_top%d.png" % i
        out["images/" + name] = hub_button(*S(name), words, colour, glyph)
    for page in range(2, 6):
        name = "explanation_%d.png" % page
        out["images/" + name] = explanation(*S(name), page)
    return out
