"""The ranking panel's buttons, the network-wait spinner and the tip's darkening.

The panel's buttons carry no label from the game, so each shows its function in words."""

import math

from .style import INK, WHITE, PALETTE, Picture, dark


def word_button(w, h, colour, words, size):
    """A rounded button with its function written on it."""
    p = Picture(w, h)
    r = (h - 16) / 2
    p.add('<rect x="7" y="10" width="%d" height="%d" rx="%f" fill="%s" fill-opacity="0.32"/>' % (w - 10, h - 14, r, INK),
          '<rect x="3" y="3" width="%d" height="%d" rx="%f" fill="%s" %s/>' % (w - 10, h - 14, r, p.lit(colour), p.stroke()),
          '<path d="M%d 17 L%d 17" stroke="%s" stroke-opacity="0.45" stroke-width="6" stroke-linecap="round"/>'
          % (r + 6, w - r - 16, WHITE),
          p.text((w - 4) / 2, (h - 8) / 2 + size * 0.36, words, size))
    return p.svg()


def spinner(w, h):
    """A wheel of spokes fading round the circle: it reads as turning when the game spins it."""
    p = Picture(w, h)
    c = w / 2
    spokes = []
    for i in range(12):
        a = math.radians(i * 30)
        opacity = 0.25 + 0.75 * i / 11
        x1, y1 = c + c * 0.42 * math.cos(a), c + c * 0.42 * math.sin(a)
        x2, y2 = c + c * 0.86 * math.cos(a), c + c * 0.86 * math.sin(a)
        spokes.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-opacity="%.2f" '
                      'stroke-width="%.1f" stroke-linecap="round"/>' % (x1, y1, x2, y2, WHITE, opacity, w * 0.09))
    p.add("".join(spokes))
    return p.svg()


def darkening(w, h):
    """A plain ink sheet the game lays over the screen at part opacity."""
    p = Picture(w, h)
    p.add('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (w, h, dark(INK, 0.2)))
    return p.svg()


def pictures(sizes):
    S = lambda n: sizes["images/" + n]
    return {
        "images/loading.png": spinner(*S("loading.png")),
        "images/block_black2.png": darkening(*S("block_black2.png")),
        "images/button_ludara_name.png": word_button(*S("button_ludara_name.png"), PALETTE["orange"], "名前を登録", 30),
        "images/button_ludara_rename.png": word_button(*S("button_ludara_rename.png"), PALETTE["teal"], "名前変更", 28),
        "images/button_ludara_previous_ranking.png": word_button(
            *S("button_ludara_previous_ranking.png"), PALETTE["purple"], "前回ランキング", 24),
        "images/button_ludara_current_ranking.png": word_button(
            *S("button_ludara_current_ranking.png"), PALETTE["blue"], "今回ランキング", 24),
    }
