"""The online dialogs' pictures: the rewarded-video button, the transfer dialogs' text area, the
review invitation, the notice page's close button and the check box of the review prompt."""

from .style import INK, PALETTE, WHITE, Picture, light, star_points


def video_button(w, h):
    """The video offers' button: a green bar with a play mark and its words."""
    p = Picture(w, h)
    r = (h - 16) / 2
    p.add('<rect x="8" y="12" width="%d" height="%d" rx="%f" fill="%s" fill-opacity="0.3"/>' % (w - 10, h - 14, r, INK),
          '<rect x="4" y="4" width="%d" height="%d" rx="%f" fill="%s" %s/>' % (w - 10, h - 14, r, p.lit(PALETTE["green"]), p.stroke()),
          '<path d="M%d 18 L%d 18" stroke="%s" stroke-opacity="0.4" stroke-width="6" stroke-linecap="round"/>' % (40, w - 60, WHITE))
    cx, cy, cr = 20 + r, 4 + (h - 14) / 2, r - 10
    p.add('<circle cx="%f" cy="%f" r="%f" fill="%s" %s/>' % (cx, cy, cr, WHITE, p.stroke(3)),
          '<path d="M%f %f L%f %f L%f %f Z" fill="%s" %s/>'
          % (cx - cr * 0.35, cy - cr * 0.5, cx + cr * 0.55, cy, cx - cr * 0.35, cy + cr * 0.5, PALETTE["red"], p.stroke(3)))
    p.add(p.text(cx + cr + (w - cx - cr) / 2 - 6, cy + 14, "動画を見る", 40))
    return p.svg()


def text_area(w, h):
    """A white field with a sunken edge, on which the transfer dialogs write their texts."""
    p = Picture(w, h)
    p.add('<rect x="3" y="3" width="%d" height="%d" rx="12" fill="%s" %s/>' % (w - 6, h - 6, WHITE, p.stroke(3)),
          '<path d="M14 9 L%d 9" stroke="%s" stroke-opacity="0.25" stroke-width="5" stroke-linecap="round"/>' % (w - 14, INK))
    return p.svg()


def review_invitation(w, h):
    """Five stars over a speech balloon that asks for a review in the store."""
    p = Picture(w, h)
    p.add('<rect x="12" y="92" width="%d" height="%d" rx="30" fill="%s" fill-opacity="0.3"/>' % (w - 18, h - 120, INK),
          '<path d="M6 86 H%d Q%d 86 %d 116 V%d Q%d %d %d %d H%d L%d %d L%d %d H36 Q6 %d 6 %d V116 Q6 86 36 86 Z" fill="%s" %s/>'
          % (w - 36, w - 6, w - 6, h - 58, w - 6, h - 28, w - 36, h - 28, w / 2 + 30, w / 2, h - 4, w / 2 - 20, h - 28,
             h - 28, h - 58, p.lit(PALETTE["cream"], 0.6), p.stroke()))
    step = (w - 60) / 5
    for i in range(5):
        cx = 30 + step * (i + 0.5)
        p.add('<polygon points="%s" fill="%s" %s/>' % (star_points(cx, 48, 38, 16), p.lit(PALETTE["gold"]), p.stroke(4)))
    p.add(p.text(w / 2, 150, "いつも遊んでくれて", 34, fill=PALETTE["navy"], outline=0),
          p.text(w / 2, 196, "ありがとう！", 40, fill=PALETTE["red"], outline=0),
          p.text(w / 2, 240, "レビューで応援してね！", 32, fill=INK, outline=0))
    return p.svg()


def close_button(w, h):
    """The notice page's round close button: a red disc with a white cross."""
    p = Picture(w, h)
    c = w / 2
    p.add('<circle cx="%f" cy="%f" r="%f" fill="%s" fill-opacity="0.3"/>' % (c + 4, c + 5, c - 8, INK),
          '<circle cx="%f" cy="%f" r="%f" fill="%s" %s/>' % (c, c, c - 8, p.lit(PALETTE["red"]), p.stroke()),
          '<path d="M%f %f L%f %f M%f %f L%f %f" stroke="%s" stroke-width="16" stroke-linecap="round"/>'
          % (c - 24, c - 24, c + 24, c + 24, c + 24, c - 24, c - 24, c + 24, WHITE),
          '<path d="M%f %f A%f %f 0 0 1 %f %f" stroke="%s" stroke-opacity="0.6" stroke-width="6" fill="none" stroke-linecap="round"/>'
          % (c - 38, c - 14, c - 18, c - 18, c - 14, c - 38, light(PALETTE["red"], 0.7)))
    return p.svg()


def check_box_sheet(w, h):
    """Two frames side by side: the empty box (off) and the ticked box (on)."""
    p = Picture(w, h)
    f = h
    for i in range(2):
        x = i * f
        p.add('<rect x="%f" y="12" width="%f" height="%f" rx="14" fill="%s" %s/>' % (x + 12, f - 24, f - 24, WHITE, p.stroke()))
        if i == 1:
            p.add('<path d="M%f %f L%f %f L%f %f" stroke="%s" stroke-width="16" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
                  % (x + 26, 50, x + 44, 70, x + 80, 24, INK),
                  '<path d="M%f %f L%f %f L%f %f" stroke="%s" stroke-width="9" fill="none" stroke-linecap="round" stroke-linejoin="round"/>'
                  % (x + 26, 50, x + 44, 70, x + 80, 24, PALETTE["green"]))
    return p.svg()


def pictures(sizes):
    S = lambda n: sizes["images/" + n]
    return {
        "images/button_ad_movie.png": video_button(*S("button_ad_movie.png")),
        "images/txt_area.png": text_area(*S("txt_area.png")),
        "images/review.png": review_invitation(*S("review.png")),
        "images/button_close.png": close_button(*S("button_close.png")),
        "images/widget-radio-checkbox.png": check_box_sheet(*S("widget-radio-checkbox.png")),
    }
