/*
 * Lays out an HTML page with litehtml and draws it as display objects. load keeps the page's text,
 * address and width and calls relayout, which parses and renders with this object as litehtml's
 * container; fonts, text widths, stylesheets and picture sizes are asked for through the
 * callbacks. draw sets m_target, and the draw callbacks add their objects to it. Stylesheets and
 * pictures go through the hooks by resolved address, and one that arrives after a layout affects
 * styles or sizes only once relayout runs again.
 */
#include "engine/native/HtmlView.hpp"

#include <litehtml/url.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/text/LineBreaks.hpp"

namespace engine::native {
namespace {

// The page's default look (litehtml needs a master stylesheet; this is the engine's own): blocks,
// headings, paragraphs, lists, links, tables and the elements that are never shown.
constexpr const char* MASTER_CSS = R"(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6,
noframes, ol, p, ul, center, dir, hr, menu, pre, header, footer, section, article, nav, main, aside,
figure, figcaption { display: block; }
head, script, style, title, meta, link, noscript, template, iframe, object, embed { display: none; }
html { background-color: transparent; }
body { margin: 8px; line-height: 1.3; color: #000; }
li { display: list-item; }
h1 { font-size: 2em; margin: 0.67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.75em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 0.83em 0; font-weight: bold; }
h4, h5, h6 { margin: 1.12em 0; font-weight: bold; }
p, blockquote, ul, ol, dl, fieldset, form { margin: 1em 0; }
blockquote { margin-left: 40px; margin-right: 40px; }
ul, ol, dir, menu { padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul, ol ul { list-style-type: circle; }
dd { margin-left: 40px; }
b, strong, th { font-weight: bold; }
i, em, cite, var, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: 0.83em; }
big { font-size: 1.17em; }
sub { vertical-align: sub; font-size: 0.83em; }
sup { vertical-align: super; font-size: 0.83em; }
center { text-align: center; }
pre { white-space: pre; }
br { display: block; }
a { color: #0645ad; text-decoration: underline; }
a:visited { color: #0645ad; }
hr { border-top: 1px solid #999; margin: 0.5em 0; height: 0; }
img { display: inline-block; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 1px; vertical-align: inherit; }
caption { display: table-caption; text-align: center; }
)";

// In CSS pixels. Also stands in when litehtml asks for a size of 0 or less, or passes a font
// handle that is not in m_fonts.
constexpr int DEFAULT_FONT_SIZE = 16;

// litehtml's channels run from 0 to 255, the display's from 0 to 1: 51 becomes 0.2.
display::Color colorOf(const litehtml::web_color& c) {
    return display::Color{c.red / 255.0f, c.green / 255.0f, c.blue / 255.0f, c.alpha / 255.0f};
}

void paint(const DisplayObject& o, const display::Color& c) { o.setFillColor(c.r, c.g, c.b, c.a); }

}  // namespace

HtmlView::HtmlView(DisplayObject measure, std::string font, double zoom, Hooks hooks)
    : m_measure(measure), m_font(std::move(font)), m_zoom(zoom), m_hooks(std::move(hooks)) {
    // Parsed once into the context, which each relayout hands to its new document.
    m_context.load_master_stylesheet(MASTER_CSS);
}

// The document keeps a pointer to this container and calls delete_font on it while being
// destroyed, so it has to go while this object is still whole.
HtmlView::~HtmlView() { m_doc.reset(); }

// Turns a reference from the page into the address used with the hooks. The base is m_base if the
// page set one, otherwise the page's own address; "c.png" on a page at path /a/b.html gives
// /a/c.png. An empty reference gives the base itself.
std::string HtmlView::resolve(const std::string& ref) const {
    if (ref.empty()) return m_base.empty() ? m_url : m_base;
    const litehtml::url base(m_base.empty() ? m_url : m_base);
    return litehtml::resolve(base, litehtml::url(ref)).string();
}

void HtmlView::load(const std::string& html, const std::string& url, int cssWidth) {
    m_html = html;
    m_url = url;
    // Cleared before the layout, or references in the new page would resolve against the previous
    // page's base.
    m_base.clear();
    m_width = std::max(1, cssWidth);
    relayout();
}

// Starts again from the kept text, because litehtml asks for stylesheets while parsing and for
// picture sizes while laying out. The old document goes before m_fonts is cleared, since its font
// handles are positions in that list. Link boxes and the height change with it, and objects
// already drawn stay as they were until the next draw.
void HtmlView::relayout() {
    m_doc.reset();
    m_fonts.clear();
    m_doc = litehtml::document::createFromString(m_html.c_str(), this, &m_context);
    if (m_doc) m_doc->render(m_width);
}

int HtmlView::cssHeight() const { return m_doc ? m_doc->height() : 0; }

// Replaces whatever target holds. The old children are removed even when there is no document, so
// a page that failed to load leaves no earlier one showing.
void HtmlView::draw(DisplayObject target) {
    // litehtml's draw calls carry no display object, so the callbacks find the one to fill here.
    m_target = target;
    while (target.numChildren() > 0) target.child(target.numChildren() - 1).removeSelf();
    if (!m_doc) return;
    const litehtml::position clip(0, 0, m_width, std::max(m_doc->height(), 1));
    m_doc->draw(0, 0, 0, &clip);
    m_target = DisplayObject();
}

// Plays a whole mouse press at one point, in layout pixels. If it lands on a link, litehtml calls
// on_anchor_click, and so the anchorClicked hook, from inside these calls, while m_doc is still in
// use. The redraw boxes are dropped: hover and pressed looks are not repainted.
void HtmlView::click(int x, int y) {
    if (!m_doc) return;
    litehtml::position::vector redraw;
    m_doc->on_mouse_over(x, y, x, y, redraw);
    m_doc->on_lbutton_down(x, y, x, y, redraw);
    m_doc->on_lbutton_up(x, y, x, y, redraw);
    // Ends the hover, so the link does not stay in its hover state for the next draw.
    m_doc->on_mouse_leave(redraw);
}

// Lists the anchors that have an href, with resolved addresses and boxes in layout pixels, as of
// the last layout. A link none of whose pieces has an area is still listed, with a box of all
// zeros.
std::vector<HtmlView::Link> HtmlView::links() const {
    std::vector<Link> out;
    if (!m_doc || !m_doc->root()) return out;
    for (const auto& el : m_doc->root()->select_all("a[href]")) {
        Link l;
        litehtml::tstring text;
        el->get_text(text);
        l.text = text;
        l.url = resolve(el->get_attr("href", ""));
        // An inline link has no box of its own: the union of its pieces' boxes.
        bool any = false;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // Walks the link and everything below it; the order does not matter to a union. Pieces at
        // (10,0) sized 30x16 and (0,16) sized 50x16, as when a link wraps, give the box (0,0)
        // sized 50x32.
        std::vector<litehtml::element::ptr> stack{el};
        while (!stack.empty()) {
            const auto e = stack.back();
            stack.pop_back();
            const litehtml::position p = e->get_placement();
            // Pieces without an area are left out, as their position would stretch the box for
            // nothing visible.
            if (p.width > 0 && p.height > 0) {
                if (!any) {
                    x0 = p.x, y0 = p.y, x1 = p.x + p.width, y1 = p.y + p.height;
                    any = true;
                } else {
                    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
                    x1 = std::max(x1, p.x + p.width), y1 = std::max(y1, p.y + p.height);
                }
            }
            for (std::size_t i = 0; i < e->get_children_count(); ++i) stack.push_back(e->get_child(static_cast<int>(i)));
        }
        l.x = x0;
        l.y = y0;
        l.width = x1 - x0;
        l.height = y1 - y0;
        out.push_back(std::move(l));
    }
    return out;
}

// Measures at the zoomed size the text is drawn with, then divides back, so the layout fits the
// real glyphs: at zoom 2 a size of 16 is measured at 32, and a width of 90 counts as 45. m_measure
// is shared by all measuring, so size and text are set anew each time.
double HtmlView::measureWidth(const std::string& text, int size) const {
    if (text.empty()) return 0;
    m_measure.setFontSize(size * m_zoom);
    m_measure.setText(text);
    return m_measure.width() / m_zoom;
}

double HtmlView::measureHeight(int size) const {
    m_measure.setFontSize(size * m_zoom);
    // One letter rising to the top and one reaching below the baseline, so the height does not
    // depend on the text shown.
    m_measure.setText("Ag");
    return m_measure.height() / m_zoom;
}

// The face name, weight and italic style are ignored: the page uses m_font throughout, and fonts
// differ only in size and line decoration.
litehtml::uint_ptr HtmlView::create_font(const litehtml::tchar_t*, int size, int, litehtml::font_style,
                                         unsigned int decoration, litehtml::font_metrics* fm) {
    Font f;
    f.size = size > 0 ? size : DEFAULT_FONT_SIZE;
    f.underline = (decoration & litehtml::font_decoration_underline) != 0;
    f.strike = (decoration & litehtml::font_decoration_linethrough) != 0;
    f.height = std::max(1, static_cast<int>(std::lround(measureHeight(f.size))));
    // The baseline is taken to lie at 80 percent of the height: a height of 20 gives an ascent of
    // 16 and a descent of 4.
    f.ascent = static_cast<int>(std::lround(f.height * 0.8));
    if (fm) {
        fm->height = f.height;
        fm->ascent = f.ascent;
        fm->descent = f.height - f.ascent;
        fm->x_height = std::max(1, f.size / 2);
        // litehtml draws the spaces between words only when this is set; without it an underline
        // would break at each gap.
        fm->draw_spaces = f.underline || f.strike;
    }
    m_fonts.push_back(f);
    // The handle is the position plus one, so the first font is 1 and 0 stays free to mean no
    // font. Users of a handle check its range and subtract one.
    return static_cast<litehtml::uint_ptr>(m_fonts.size());
}

void HtmlView::delete_font(litehtml::uint_ptr) {}  // fonts live as long as the document

int HtmlView::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
    const int size = hFont > 0 && hFont <= m_fonts.size() ? m_fonts[hFont - 1].size : DEFAULT_FONT_SIZE;
    // litehtml lays out in whole pixels, so the width is rounded to the nearest one.
    return static_cast<int>(std::lround(measureWidth(text ? text : "", size)));
}

void HtmlView::draw_text(litehtml::uint_ptr, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                         litehtml::web_color color, const litehtml::position& pos) {
    if (!m_target.isValid() || !text || !*text) return;
    const Font f = hFont > 0 && hFont <= m_fonts.size() ? m_fonts[hFont - 1] : Font{};
    auto t = display::newText(m_target, text, u(pos.x), u(pos.y), m_font, f.size * m_zoom, 0,
                              display::Node::Align::Left);
    // Places by the top left corner, which is what litehtml's position means.
    t.setAnchor(0, 0);
    paint(t, colorOf(color));
    t.setName("page text");
    auto line = [&](double y) {
        // At least as wide as the box litehtml reserved, so the lines under neighbouring words
        // meet even where the drawn text is a little narrower. The thickness never falls below 1,
        // which keeps the line visible at small zooms.
        auto r = display::newRect(m_target, u(pos.x), y, std::max(t.width(), u(pos.width)), std::max(1.0, m_zoom));
        r.setAnchor(0, 0.5);
        paint(r, colorOf(color));
        r.setName("page text line");
    };
    if (f.underline) line(u(pos.y) + u(f.ascent) + m_zoom * 1.5);
    if (f.strike) line(u(pos.y) + u(f.height) * 0.55);
}

// Multiplies before dividing, as 96 / 72 alone would be 1 in whole numbers. The remainder is
// dropped: 12 points give 16 pixels, 10 points give 13.
int HtmlView::pt_to_px(int pt) const { return pt * 96 / 72; }
int HtmlView::get_default_font_size() const { return DEFAULT_FONT_SIZE; }
const litehtml::tchar_t* HtmlView::get_default_font_name() const { return m_font.c_str(); }

// Squares and circles have shapes of their own; any other type that arrives here becomes a filled
// disc.
void HtmlView::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) {
    if (!m_target.isValid() || marker.marker_type == litehtml::list_style_type_none) return;
    const double side = u(std::max(2, marker.pos.width));
    const double cx = u(marker.pos.x) + side / 2, cy = u(marker.pos.y) + u(marker.pos.height) / 2;
    DisplayObject o;
    if (marker.marker_type == litehtml::list_style_type_square) {
        o = display::newRect(m_target, cx, cy, side * 0.8, side * 0.8);
    } else {
        // A radius of 0.4 gives a diameter of 0.8 of the side, the same extent as the square: 8
        // for a side of 10.
        o = display::newCircle(m_target, cx, cy, side * 0.4);
        if (marker.marker_type == litehtml::list_style_type_circle) {
            // A circle marker is only a ring: clear inside, with the marker's colour on the
            // stroke. It returns early because the paint at the end would fill it.
            o.setFillColor(0, 0, 0, 0);
            const auto c = colorOf(marker.color);
            o.setStrokeColor(c.r, c.g, c.b, c.a);
            o.setStrokeWidth(m_zoom);
            o.setName("page list marker");
            return;
        }
    }
    paint(o, colorOf(marker.color));
    o.setName("page list marker");
}

void HtmlView::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool) {
    if (!src || !*src || !m_hooks.wantImage) return;
    // Only announces the picture. The address is resolved as in get_image_size and
    // draw_background, so the three agree on the key under which the picture is known.
    m_hooks.wantImage(resolve(src));
    (void)baseurl;
}

// A picture the hook does not have yet counts as 0 by 0, so the layout gives it no natural size
// until a relayout after its arrival.
void HtmlView::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t*, litehtml::size& sz) {
    sz.width = sz.height = 0;
    if (!src || !*src || !m_hooks.picture) return;
    if (const auto p = m_hooks.picture(resolve(src))) {
        sz.width = p->width;
        sz.height = p->height;
    }
}

// Paints the colour first and the picture after it. litehtml sends img elements through here too,
// so this is where the page's pictures appear. If the hook has no picture, the colour alone is
// drawn.
void HtmlView::draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) {
    if (!m_target.isValid()) return;
    const litehtml::position& box = bg.clip_box;
    if (bg.color.alpha > 0 && box.width > 0 && box.height > 0) {
        auto r = display::newRect(m_target, u(box.x), u(box.y), u(box.width), u(box.height));
        r.setAnchor(0, 0);
        paint(r, colorOf(bg.color));
        r.setName("page background");
    }
    if (bg.image.empty() || !m_hooks.picture) return;
    const auto p = m_hooks.picture(resolve(bg.image));
    if (!p) return;
    // A side litehtml leaves at 0 falls back to the picture's own size, each side by itself.
    const double w = bg.image_size.width > 0 ? bg.image_size.width : p->width;
    const double h = bg.image_size.height > 0 ? bg.image_size.height : p->height;
    auto img = display::newImage(m_target, p->documentsName, display::BaseDir::Documents);
    img.setAnchor(0, 0);
    img.setPosition(u(bg.position_x), u(bg.position_y));
    img.setWidth(u(static_cast<int>(w)));
    img.setHeight(u(static_cast<int>(h)));
    img.setName("page image");
}

// Draws each side as a plain filled bar inside the box, whatever the visible style; dashed or
// double borders come out solid.
void HtmlView::draw_borders(litehtml::uint_ptr, const litehtml::borders& b, const litehtml::position& p, bool) {
    if (!m_target.isValid()) return;
    auto side = [&](const litehtml::border& border, double x, double y, double w, double h) {
        if (border.width <= 0 || border.style == litehtml::border_style_none ||
            border.style == litehtml::border_style_hidden || border.color.alpha == 0)
            return;
        auto r = display::newRect(m_target, x, y, w, h);
        r.setAnchor(0, 0);
        paint(r, colorOf(border.color));
        r.setName("page border");
    };
    side(b.top, u(p.x), u(p.y), u(p.width), u(b.top.width));
    // The bar lies inside the lower edge: a box at y 10, 30 high, with a border of 2 has it start
    // at 38. The right side is placed the same way.
    side(b.bottom, u(p.x), u(p.y + p.height - b.bottom.width), u(p.width), u(b.bottom.width));
    side(b.left, u(p.x), u(p.y), u(b.left.width), u(p.height));
    side(b.right, u(p.x + p.width - b.right.width), u(p.y), u(b.right.width), u(p.height));
}

void HtmlView::set_caption(const litehtml::tchar_t*) {}

// Resolves against m_url and not the previous m_base, so parsing the same page again in a relayout
// gives the same base. An empty address goes back to the page's own.
void HtmlView::set_base_url(const litehtml::tchar_t* base_url) {
    // A <base> inside the page: relative links resolve against it (still through the filter).
    m_base = base_url && *base_url ? litehtml::resolve(litehtml::url(m_url), litehtml::url(base_url)).string()
                                   : std::string();
}

void HtmlView::link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr& el) {
    // <link rel="stylesheet" href="...">: fetched by the popup, parsed at the next layout.
    if (!el || !m_hooks.wantStylesheet) return;
    // The empty default keeps a missing attribute from being a null pointer, which std::string and
    // the test of *href below could not take.
    const char* rel = el->get_attr("rel", "");
    const char* href = el->get_attr("href", "");
    std::string r(rel);
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The whole value has to match, in any letter case: "StyleSheet" is fetched, "alternate
    // stylesheet" is not.
    if (r == "stylesheet" && *href) m_hooks.wantStylesheet(resolve(href));
}

void HtmlView::on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) {
    if (url && m_hooks.anchorClicked) m_hooks.anchorClicked(resolve(url));
}

void HtmlView::set_cursor(const litehtml::tchar_t*) {}

// The casts to unsigned char are needed because bytes of UTF-8 text above 127 are negative where
// char is signed, and toupper and tolower do not accept those. Other transforms, such as
// capitalize, leave the text as it is.
void HtmlView::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
    // ASCII only: the pages are Japanese, where case does not apply.
    if (tt == litehtml::text_transform_uppercase)
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (tt == litehtml::text_transform_lowercase)
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Called while the page is being parsed, so it cannot wait for a download. A sheet the hook
// already holds is handed over at once; otherwise it is requested, text stays untouched, and the
// page is laid out without it until the next relayout. The same address can reach wantStylesheet
// from link as well.
void HtmlView::import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) {
    const std::string absolute = resolve(url);
    if (m_hooks.stylesheet) {
        if (auto css = m_hooks.stylesheet(absolute)) {
            text = *css;
            // References inside the sheet are relative to the sheet's own address, not the page's.
            baseurl = absolute;
            return;
        }
    }
    if (m_hooks.wantStylesheet) m_hooks.wantStylesheet(absolute);
}

void HtmlView::set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) {}
void HtmlView::del_clip() {}

void HtmlView::get_client_rect(litehtml::position& client) const {
    client.x = 0;
    client.y = 0;
    client.width = m_width;
    // m_doc is still empty while createFromString runs, so a question during parsing gets a height
    // of 1.
    client.height = std::max(1, m_doc ? m_doc->height() : 1);
}

std::shared_ptr<litehtml::element> HtmlView::create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                            const std::shared_ptr<litehtml::document>&) {
    return nullptr;  // litehtml's own elements
}

// Media queries see the layout width, not the screen's. The height is set to twice the width, so a
// page 400 wide is told 400 by 800 and matches portrait rules.
void HtmlView::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = m_width;
    media.height = m_width * 2;
    media.device_width = m_width;
    media.device_height = m_width * 2;
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    media.resolution = 96;
}

// litehtml can wrap a line only between the pieces handed over here, so text without spaces, such
// as Japanese, has to be cut at each place where a break is allowed. Each whitespace character is
// passed on by itself.
void HtmlView::split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& on_word,
                          const std::function<void(const litehtml::tchar_t*)>& on_space) {
    if (!text) return;
    const std::string_view all(text);
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; };
    std::size_t i = 0;
    while (i < all.size()) {
        if (isSpace(all[i])) {
            // The callbacks take a null-terminated string, which a view into the text is not,
            // hence the short-lived copies.
            on_space(std::string(1, all[i]).c_str());
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < all.size() && !isSpace(all[j])) ++j;
        const std::string_view run = all.substr(i, j - i);
        std::size_t from = 0;
        // Positions are byte offsets into the run, in rising order: 3 and 6 in a run of 6 bytes
        // give two words of 3 bytes. Text is handed on only up to a listed position, so the loop
        // relies on the last one being the run's end. The test skips a position that would give an
        // empty word.
        for (std::size_t at : text::lineBreakOpportunities(run)) {
            if (at > from) on_word(std::string(run.substr(from, at - from)).c_str());
            from = at;
        }
        i = j;
    }
}

// litehtml tests :lang selectors against this fixed answer.
void HtmlView::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
    language = "ja";
    culture = "JP";
}

}  // namespace engine::native
