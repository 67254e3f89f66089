/*
 * Lays out the loop-line records from the saved best score and best distance, then lets two
 * buttons step through the stations already reached. The picture and the strip both follow
 * m_framed, while m_reached stays as it was at build time. A press goes through next() or back(),
 * which check the limits, to move(), which starts the animations. m_moving blocks a second move
 * until the settle timer clears it.
 */
#include "Script/Scene/Dialog/Records/LoopLineTab.hpp"

#include <string>

#include "Script/Data/SaveData.hpp"
#include "Script/Model/Station.hpp"
#include "Script/Scene/Dialog/Records/RecordTexts.hpp"
#include "Script/Session.hpp"
#include "engine/tween/Easing.hpp"

using engine::DisplayObject;
using engine::display::Prop;

namespace {
// The tab's column, right of the tab buttons (x from the panel's centre).
constexpr double CX = 40;
constexpr double STRIP_Y = 125;
constexpr double STRIP_HALF_WIDTH = 250;
constexpr double PICTURE_Y = -75;
constexpr double PLATE_SCALE = 0.6;
constexpr const char* PLATE = "collection_tab_long.png";
constexpr const char* START_PICTURE = "title_logo.jpg";

void blue(const DisplayObject& t) { t.setFillColor(0, 0, 1); }
void red(const DisplayObject& t) { t.setFillColor(1, 0, 0); }
}  // namespace

LoopLineTab::LoopLineTab(RecordTabContext context) : RecordTab(context) {}

// Content is built after a shared_ptr owns the tab, because buildContent() calls weak_from_this(),
// which gives an empty pointer inside a constructor. The buttons would then do nothing.
std::shared_ptr<LoopLineTab> LoopLineTab::build(RecordTabContext context) {
    std::shared_ptr<LoopLineTab> tab(new LoopLineTab(context));
    tab->buildContent();
    return tab;
}

void LoopLineTab::buildContent() {
    using namespace DrawUtility;
    SaveData& save = m_context.session.saveData();
    const DisplayObject g = group();
    m_bestDistance = save.getNoMissDistance();
    m_reached = Station::reached(m_bestDistance);
    m_framed = m_reached;

    blue(newText(g, "ハイスコア", CX, -335, 26));
    red(newText(g, RecordTexts::withCommas(save.getBestScore()) + "点", CX, -292, 50));
    blue(newText(g, "ミスせずに走り続けた距離", CX, -240, 26));
    red(newText(g, RecordTexts::withCommas(m_bestDistance) + "m", CX, -197, 50));

    // Pictures created while browsing go into this group, so they keep its place in the drawing
    // order instead of landing in front of the texts and plates made below.
    m_pictures = engine::display::newGroup(g);
    showPicture(m_reached);

    newText(g, "DEZovo一周 目標距離", CX, 50, 24).setFillColor(0, 0, 0);
    // The strip, cut at the tab's column: a line behind the plates, the frame plate at the centre.
    const DisplayObject window = engine::display::newGroup(g);
    window.setPosition(CX, STRIP_Y);
    window.setClip(engine::display::Bounds{-STRIP_HALF_WIDTH, -60, STRIP_HALF_WIDTH, 60});
    newImage(window, "ranking_line.png", 0, 0, 1, 1);
    // Scaled a little larger than the 0.6 plates and created before the strip, so just its black
    // edge shows around the plate at the centre.
    m_frame = newImage(window, PLATE, 0, 0, 0.64, 0.66);
    m_frame.setFillColor(0, 0, 0);
    m_frame.setName("framePlate");
    m_strip = engine::display::newGroup(window);
    // Brings the plate of the last reached station to the window's centre: for station 3 the strip
    // stands at -540 and plate 3 at 540 inside it, which adds up to 0.
    m_strip.setX(-PLATE_SPACING * m_reached);
    // Row 0 is the start and is not counted by size(), hence the inclusive bound. A row that
    // cannot be read becomes a default Row rather than ending the loop.
    for (int i = 0; i <= Station::size(); ++i) {
        const auto row = Station::getData(i).value_or(Station::Row{});
        const DisplayObject plate = engine::display::newGroup(m_strip);
        plate.setPosition(PLATE_SPACING * i, 0);
        newImage(plate, PLATE, 0, 0, PLATE_SCALE, PLATE_SCALE);
        const bool isReached = row.distance <= m_bestDistance;
        newText(plate, isReached ? row.station : "???", 0, -10, 28).setFillColor(0, 0, 0);
        newText(plate, std::to_string(row.distance) + "m", 0, 20, 20).setFillColor(0, 0, 0);
    }

    newText(g, RecordTexts::loopLineAchievement(m_reached), CX, 205, 20).setFillColor(0, 0, 0);

    // The handlers hold the tab weakly: the tab keeps its buttons, so a strong pointer in them
    // could keep the tab alive through its own members.
    std::weak_ptr<RecordTab> weak = weak_from_this();
    m_next = newButton(g, "icon_next.png", CX + 218, STRIP_Y, 0.86, 0.86, [weak](Button&) {
        if (auto self = std::static_pointer_cast<LoopLineTab>(weak.lock())) self->next();
    });
    // The negative x scale mirrors the same icon so that it points left.
    m_back = newButton(g, "icon_next.png", CX - 218, STRIP_Y, -0.86, 0.86, [weak](Button&) {
        if (auto self = std::static_pointer_cast<LoopLineTab>(weak.lock())) self->back();
    });
}

// Adds a picture and makes it the current one without removing the last, which move() has to fade
// out and delete. Station 0 has no row picture and gets the dimmed start picture; since back()
// stops at station 1, browsing cannot return to it.
void LoopLineTab::showPicture(int station) {
    using namespace DrawUtility;
    if (station > 0) {
        const auto row = Station::getData(station).value_or(Station::Row{});
        m_picture = newImage(m_pictures, row.imagename, CX, PICTURE_Y, 2.5, 2.5);
    } else {
        m_picture = newImage(m_pictures, START_PICTURE, CX, PICTURE_Y, 0.65, 0.65);
        m_picture.setAlpha(0.3);
    }
    m_picture.setName("stationPicture");
}

// Tests the range before the lookup, and refuses when the row is missing or farther than the best
// distance. A refusal leaves all state as it was, so a press during a move is dropped, not queued.
bool LoopLineTab::next() {
    if (m_moving || m_framed + 1 > Station::size()) return false;
    const auto row = Station::getData(m_framed + 1);
    if (!row || m_bestDistance < row->distance) return false;
    return move(1);
}

bool LoopLineTab::back() {
    if (m_moving || m_framed - 1 < 1) return false;
    return move(-1);
}

// Relies on its callers for the range and for m_moving being false. m_framed changes first because
// both the slide target and the new picture are taken from it.
bool LoopLineTab::move(int step) {
    m_moving = true;
    m_frame.setVisible(false);
    m_framed += step;

    engine::TweenParams slide;
    slide.timeMs = SLIDE_MS;
    // The target is absolute, not relative to the current position, so repeated moves add no
    // error: framing station 4 gives -720.
    slide.to = {{Prop::X, -PLATE_SPACING * m_framed}};
    m_context.transitions.to(m_strip, std::move(slide));

    // The old handle is copied before showPicture() overwrites m_picture. Without the copy, the
    // fade and the removal would hit the new picture.
    const DisplayObject old = m_picture;
    engine::TweenParams fade;
    fade.timeMs = FADE_MS;
    fade.to = {{Prop::Alpha, 0}};
    fade.onComplete = [old](engine::NodeId) { old.removeSelf(); };
    m_context.transitions.to(old, std::move(fade));
    showPicture(m_framed);  // in front of the one that fades out

    std::weak_ptr<RecordTab> weak = weak_from_this();
    // The delay outlasts both the 400 ms slide and the 200 ms fade, so the frame comes back around
    // a strip at rest and no two moves overlap.
    m_context.timers.set(
        SETTLE_MS,
        [weak](const engine::TimerEvent&) {
            auto self = std::static_pointer_cast<LoopLineTab>(weak.lock());
            if (!self) return;
            self->m_frame.setVisible(true);
            self->m_moving = false;
        },
        1);
    return true;
}
