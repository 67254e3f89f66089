#pragma once
// HtmlView: litehtml's document container of the engine. It lays a page out with litehtml and
// draws it as display objects (texts, rectangles, circles, images) into a group, so the engine's
// renderer draws pages like anything else: text with the engine's fonts and metrics, pictures
// through the image lookup of the documents directory. Lengths are CSS pixels times
// WebPopup::ZOOM in content units.
//
// Internal to the web popup (WebPopup.cpp): this header includes litehtml.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <litehtml/litehtml.h>

#include "engine/display/Object.hpp"

namespace engine::native {

class HtmlView final : public litehtml::document_container {
public:
    struct Picture {
        std::string documentsName;  // the file's name in the documents directory
        int width = 0, height = 0;
    };
    struct Hooks {
        // An image or stylesheet the page names (absolute address).
        std::function<void(const std::string& url)> wantImage;
        std::function<void(const std::string& url)> wantStylesheet;
        // A downloaded picture when it is ready and passed the check.
        std::function<std::optional<Picture>(const std::string& url)> picture;
        // The text of a downloaded stylesheet.
        std::function<std::optional<std::string>(const std::string& url)> stylesheet;
        // A link was clicked (absolute address, as written in the page, resolved).
        std::function<void(const std::string& url)> anchorClicked;
    };

    // `measure` is a hidden text node used to measure text; `font` the engine font name.
    HtmlView(DisplayObject measure, std::string font, double zoom, Hooks hooks);
    ~HtmlView();

    // Parses a page (its address resolves relative links) and lays it out `cssWidth` wide.
    void load(const std::string& html, const std::string& url, int cssWidth);
    // Lays the page out again (after an image or stylesheet arrived).
    void relayout();
    // Draws the page into `target` (its children are replaced).
    void draw(DisplayObject target);
    [[nodiscard]] bool hasPage() const { return m_doc != nullptr; }
    [[nodiscard]] int cssHeight() const;
    // A click at a point of the page (CSS pixels): follows a link there through anchorClicked.
    void click(int cssX, int cssY);

    struct Link {
        std::string text, url;
        double x = 0, y = 0, width = 0, height = 0;  // CSS pixels, page coordinates
    };
    [[nodiscard]] std::vector<Link> links() const;
    [[nodiscard]] std::string resolve(const std::string& ref) const;

    // litehtml::document_container
    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr hFont) override;
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                   litehtml::web_color color, const litehtml::position& pos) override;
    int pt_to_px(int pt) const override;
    int get_default_font_size() const override;
    const litehtml::tchar_t* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool redraw_on_ready) override;
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos,
                      bool root) override;
    void set_caption(const litehtml::tchar_t* caption) override;
    void set_base_url(const litehtml::tchar_t* base_url) override;
    void link(const std::shared_ptr<litehtml::document>& doc, const litehtml::element::ptr& el) override;
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
    void set_cursor(const litehtml::tchar_t* cursor) override;
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override;
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool valid_x,
                  bool valid_y) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* tag_name,
                                                      const litehtml::string_map& attributes,
                                                      const std::shared_ptr<litehtml::document>& doc) override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;
    // Words as the Unicode line-breaking rules cut them (engine/text/LineBreaks.hpp), so Japanese
    // text, which has no spaces, wraps between its characters as it should.
    void split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& on_word,
                    const std::function<void(const litehtml::tchar_t*)>& on_space) override;

private:
    struct Font {
        int size = 16;
        bool underline = false;
        bool strike = false;
        int height = 16, ascent = 13;
    };
    [[nodiscard]] double measureWidth(const std::string& text, int size) const;
    [[nodiscard]] double measureHeight(int size) const;
    [[nodiscard]] double u(int cssPx) const { return cssPx * m_zoom; }

    DisplayObject m_measure;
    std::string m_font;
    double m_zoom;
    Hooks m_hooks;
    litehtml::context m_context;
    std::shared_ptr<litehtml::document> m_doc;
    std::string m_html, m_url, m_base;
    int m_width = 0;
    std::vector<Font> m_fonts;  // handle = index + 1
    DisplayObject m_target;
};

}  // namespace engine::native
