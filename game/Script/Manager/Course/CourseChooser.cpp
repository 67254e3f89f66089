// The chooser: each call decides one chunk at the build cursor and realises it. It carries the
// course's character — the item stretches and their schedule, the temporary stretch modes
// (mountain, steep slope, motor, pot, gold pot, flat), steps and holes with their cooldowns,
// fixed patterns, cannons, bridges, gimmick segments and the default slope.
//
// A call draws r (1 to 2147483647) first and takes the first branch that applies: a running
// mountain or steep-slope stretch, the motor, pot or gold-pot stretch, the flat mode, else the
// normal decision (item, step or hole, big pattern, small pattern, cannon or bridge with a
// gimmick segment, default slope, title limit, cooldowns).
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "Script/Data/GameData.hpp"
#include "Script/Session.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/Course/CourseBackdrop.hpp"
#include "Script/Manager/Course/CourseChooser.hpp"
#include "Script/Manager/Course/CourseLook.hpp"
#include "Script/Manager/Course/CoursePiece.hpp"
#include "Script/Model/Skill.hpp"
#include "engine/core/Assert.hpp"
#include "engine/app/Runtime.hpp"

using engine::DisplayObject;
using namespace CoursePieces;

namespace {

constexpr std::int64_t R_MAX = 2147483647;

// itemIndex: "propeller" 1, "motor" 2, "cave" 3, "rockfall" 4, "sea" 5; 0 otherwise.
int itemIndex(std::string_view itemName) {
    if (itemName == "propeller") return 1;
    if (itemName == "motor") return 2;
    if (itemName == "cave") return 3;
    if (itemName == "rockfall") return 4;
    if (itemName == "sea") return 5;
    return 0;
}

}  // namespace

CourseChooser::CourseChooser(const Parts& parts)
    : m_rt(parts.rt),
      m_run(parts.run),
      m_isTitle(parts.isTitle),
      m_stretch(parts.stretch),
      m_meters(parts.meters),
      m_builders(parts.builders),
      m_gimmicks(parts.gimmicks),
      m_random(parts.random),
      m_timers(parts.timers) {
    // The sea item belongs only to challenge races of certain prefecture groups.
    double n = SaveData::active().getChallengeNo();
    if (n > 288) n -= 288;
    const double g = std::ceil(n / 6);
    const bool seaGroup = (g >= 15 && g <= 22) || (g >= 63 && g <= 70) || g == 39 || g == 87;
    if (seaGroup && GameData::active().stageType == "nomal")
        m_run.itemNames = {"propeller", "motor", "cave", "rockfall", "sea", "db"};
    else
        m_run.itemNames = {"propeller", "motor", "cave", "rockfall", "db"};
}

// A: mountain, B: steep slope — 50-px slopes along the stretch's direction, now and then a hole.
void CourseChooser::stretch(List& list, const StretchRecord& record, const char* kind) {
    list.push_back(slope(50, static_cast<double>(draw(5, 10) * record.d), kind));
    if (draw(1, record.holeRate) == 1) {
        const double w = static_cast<double>(draw(20, 100));
        if (w >= 80) m_gimmicks.addGemParabola(list, parabolaRequest(-50, -10, -45, 9.3, w + 50, "motor"));
        list.push_back(hole(w, 10, kind));
    }
}

// C: the motor stretch — long gaps with gem trails, until 10 m before its end.
void CourseChooser::motor(List& list, std::int64_t r) {
    CourseStretch& s = m_stretch;
    const engine::display::Vec2 cursor = m_builders.cursor();
    // The course has always built past this point long before the player's distance clears the
    // end metre; without one the stretch simply ends.
    const double e = s.itemEndMetre ? (*s.itemEndMetre - 10) * 20 : -1e300;
    if (e < cursor.x + 250) {
        s.isMotor = false;
        const double dy = static_cast<double>(r % 10 - 5);
        for (int i = 0; i < 10; ++i) list.push_back(slope(50, dy, "flat"));
        return;
    }
    list.push_back(slope(150, 0, "motor"));
    const double gap = (cursor.x + 500 < e && draw(1, 2) == 1) ? 500 : 250;
    engine::display::Vec2 end;
    if (gap == 250) {
        end = m_gimmicks.addGemParabola(list, parabolaRequest(-50, -10, -30, 14, 300, "motor"));
    } else {
        const engine::display::Vec2 first = m_gimmicks.addGemParabola(list, parabolaRequest(-50, -10, -30, 14, 200, "motor"));
        end = m_gimmicks.addGemParabola(list, parabolaRequest(first.x, first.y, -30, 14, 300, "motor"));
    }
    if (draw(1, 3) == 1) list.push_back(bigGem(end.x, end.y, "motor"));
    list.push_back(hole(gap, 50, "motor"));
}

bool CourseChooser::reachedEnd() const {
    const CourseStretch& s = m_stretch;
    return !s.itemEndMetre || m_builders.cursor().x + 50 > *s.itemEndMetre * 20;
}

// The cannon shot that ends a pot stretch: its parabola spans the gap the shot crosses.
void CourseChooser::potFinale(List& list, bool withCannon, double lastDx) {
    if (withCannon) list.push_back(cannon(150, 0, "db"));
    m_gimmicks.addGemParabola(list, parabolaRequest(20, -90, -48, 22.2, 1000, "db"));
    list.push_back(hole(1000, 0, "db"));
    list.push_back(slope(lastDx, -10, "db"));
}

// The gem column of a pot stretch, the slope under it and now and then a small hole.
void CourseChooser::potColumn(List& list, int count) {
    const double s = static_cast<double>(draw(10, 20));
    for (int i = 1; i <= count; ++i) list.push_back(gem(25, -5 - 10.0 * i, "db"));
    list.push_back(slope(50, s, "db"));
    if (draw(1, 5) == 1) list.push_back(hole(50, 50, "db"));
}

// D: the clay-pot stretch.
void CourseChooser::pot(List& list) {
    CourseStretch& s = m_stretch;
    if (reachedEnd()) {
        s.isDB = false;
        list.push_back(slope(250, 10));
        potFinale(list, !s.isSea, 220);
        list.push_back(slope(50, 0, "db"));
        return;
    }
    potColumn(list, m_meters.allColours(2) ? 21 : 13);
}

// E: the gold clay-pot stretch; a chain flag makes the next decision place one more pot.
void CourseChooser::goldPot(List& list) {
    CourseStretch& s = m_stretch;
    if (reachedEnd()) {
        s.isDBGold = false;
        m_meters.setDBgoldContinue(m_meters.dbGoldContinue() + 1);
        list.push_back(slope(150, 10));
        potFinale(list, true, 80);
        if (m_meters.dbGoldStartFlg()) {
            s.milestoneGate = true;
            s.itemDue = true;
            s.dbAppearFlg = true;
            m_meters.setDBGoldStartFlg(false);
        }
        return;
    }
    // An item falling due during a gold stretch is dropped.
    s.itemDue = false;
    s.dbAppearFlg = false;
    potColumn(list, 15);
}

// The length of an item stretch in metres (the motor's is drawn). Every pot, also one opened
// with three blue big gems, runs 300 m, or 600 m with the longer-pot stage item.
double CourseChooser::stretchLength(const std::string& item) const {
    if (item == "propeller" || item == "rockfall") return 70;
    if (item == "motor") return static_cast<double>(draw(250, 400));
    if (item == "cave") return 250;
    if (item == "sea") return 200;
    return CourseLook::isArmed(Skill::LONGER_MAGIC_POT) ? 600 : 300;
}

// G.1: the item, its stretch record, its sign and what its stretch adds.
void CourseChooser::item(List& list) {
    CourseStretch& s = m_stretch;
    s.itemDue = false;
    const std::vector<std::string>& names = m_run.itemNames;
    ENGINE_ASSERT(names.size() >= 2, "decideCourseType: the course's item list holds the items and the pot");
    std::string item;
    if (s.dbAppearFlg) {
        s.dbAppearFlg = false;
        item = names.back();
        const bool gold = m_meters.allColours(3);
        s.isDBGold = gold;
        s.isDB = !gold;
    } else {
        engine::Runtime& rt = m_rt;
        rt.random().reseed(static_cast<std::uint64_t>(rt.wallClock().now()));
        std::vector<std::string> candidates;
        for (std::size_t i = 0; i + 1 < names.size(); ++i)
            if (static_cast<int>(i + 1) != s.lastItemIndex) candidates.push_back(names[i]);
        const std::string& picked =
            candidates[static_cast<std::size_t>(draw(1, static_cast<std::int64_t>(candidates.size())) - 1)];
        int number = itemIndex(picked);
        // A course never opens its random items with the rockfall.
        if (names[static_cast<std::size_t>(number - 1)] == "rockfall" && s.lastItemIndex == 0)
            number = static_cast<int>(draw(1, 3));
        s.lastItemIndex = number;
        item = names[static_cast<std::size_t>(number - 1)];
    }

    if (item == "db") {
        m_meters.setBigDB(m_meters.excite() >= 50);
        if (!m_meters.isBigDB() && static_cast<int>(SaveData::active().getTolviCurrentNo()) == 4) {
            int chance = 10;
            switch (static_cast<int>(SaveData::active().getTolviHaveNo(4))) {
            case 2: chance = 11; break;
            case 3: chance = 13; break;
            case 4: chance = 15; break;
            case 5: chance = 18; break;
            default: break;
            }
            if (draw(1, 20) <= chance) m_meters.setBigDB(true);
        }
        if (m_meters.isBigDB()) item = "db2";
    }

    ItemCourse course;
    course.item = item;
    course.distance = GameData::active().scoreDistance;
    course.length = stretchLength(item);
    s.itemCourse = course;
    list.push_back(CoursePieces::item(200, "item"));

    if (item == "propeller") {
        GimmickRequest request;
        request.type = GimmickType::Propeller;
        m_gimmicks.addGimmick(list, request);
        m_builders.blockGrow();
    } else if (item == "motor") {
        s.isMotor = true;
        for (int i = 0; i < 20; ++i) list.push_back(slope(50, -3, "flat"));
    } else if (item == "cave") {
        s.flatFlg = true;
        m_timers.set(
            500,
            [&s](const engine::TimerEvent&) {
                s.isCave = true;
                s.flatFlg = false;
            },
            1);
    } else if (item == "sea") {
        s.flatFlg = true;
        m_timers.set(
            10,
            [&s](const engine::TimerEvent&) {
                s.isSea = true;
                s.flatFlg = false;
            },
            1);
        m_timers.set(
            1300,
            [&run = m_run](const engine::TimerEvent&) {
                // A plain engine tween: the course's pause does not stop the backdrop's move.
                CourseBackdrop::raiseSea(run);
            },
            1);
    } else if (item == "rockfall") {
        GimmickRequest request;
        request.type = GimmickType::Rockfall;
        m_gimmicks.addGimmick(list, request);
    } else {  // the pots
        s.flatFlg = true;
        m_timers.set(2000, [&s](const engine::TimerEvent&) { s.flatFlg = false; }, 1);
    }
}

// G.2: a step or a hole, each with its cooldown; "" when the tried one is not allowed.
std::string CourseChooser::stepOrHole(List& list, std::int64_t r, const ChooserOptions& options) {
    CourseStretch& s = m_stretch;
    if (draw(1, 3) <= 2) {
        if (s.lastPiece.type == PieceType::Hole || s.cooldown.step > 0) return {};
        s.cooldown.step = 3;
        double dy = 0;
        if (m_isTitle) {
            dy = 20;
        } else if (r % 7 == 0) {
            dy = 40 + static_cast<double>(draw(1, 5)) * 10;  // a drop of 50 to 90 px
        } else {
            double h = static_cast<double>(draw(20, 30));
            if (draw(1, 2) == 1 && !options.limit) h = -h;  // a step up
            dy = h;
        }
        if (GameData::active().scoreDistance <= 500 && dy < 0)
            m_gimmicks.addGemParabola(list, parabolaRequest(-50, -20, -45, 9, 80, "motor"));
        list.push_back(step(0, dy, "step"));
        return "step";
    }
    if (s.lastPiece.type == PieceType::Step || s.cooldown.hole > 0) return {};
    s.cooldown.hole = 1;
    double w = 0;
    if (options.limit)
        w = static_cast<double>((5 + r % 3) * 10);
    else if (draw(1, 5) == 1)
        w = static_cast<double>((5 + r % 10) * 10);
    else
        w = static_cast<double>(draw(10, 30));
    if (w >= 80) {
        // Two arcs whose trail ends at the far edge, like the single arc of a narrower hole.
        const engine::display::Vec2 end = m_gimmicks.addGemParabola(list, parabolaRequest(-50, -10, -45, 9, 0.6 * w, "motor", 30));
        m_gimmicks.addGemParabola(list, parabolaRequest(end.x, end.y, -45, 9, 0.4 * w + 50, "motor"));
    } else if (w >= 30) {
        m_gimmicks.addGemParabola(list, parabolaRequest(-50, -10, -45, 9, w + 50, "motor"));
    }
    list.push_back(hole(w, 0, "hole"));
    list.push_back(slope(120, -3, "slope"));
    return "hole";
}

// G.5: a random cannon shot.
void CourseChooser::cannonChunk(List& list) {
    CourseStretch& s = m_stretch;
    list.push_back(slope(200, 0, "cannon"));
    list.push_back(cannon(150, 0, "cannon"));
    list.push_back(hole(1050, 0, "cannon"));
    if (draw(1, 10) == 1) {
        list.push_back(slope(200, -10, "cannon"));
        list.push_back(cannon(150, 0, "cannon"));
        list.push_back(hole(1050, 0, "cannon"));
    } else if (draw(1, 3) == 1) {
        list.push_back(slope(120, -10, "cannon"));
        list.push_back(slope(50, 0, "cannon"));
        list.push_back(step(0, 25, "cannon"));
        list.push_back(slope(200, 0, "cannon"));
    } else {
        list.push_back(slope(220, -10, "cannon"));
        list.push_back(slope(50, 0, "cannon"));
    }
    s.cannonOk = false;
    m_timers.set(1000, [&s](const engine::TimerEvent&) { s.cannonOk = true; }, 1);
}

// G.5: a gimmick segment (their sea forms in the sea).
void CourseChooser::gimmick(List& list) {
    const CourseStretch& s = m_stretch;
    GimmickRequest request;
    if (s.isSea) {
        switch (draw(1, 5)) {
        case 1: request = {GimmickType::UpDown, 100}; break;
        case 2: request = {GimmickType::Steps, std::nullopt}; break;
        case 3: request = {GimmickType::Mountain, std::nullopt}; break;
        case 4: request = {GimmickType::SteepSlope, std::nullopt}; break;
        default: request = {GimmickType::Step, 100}; break;
        }
        m_gimmicks.addGimmick(list, request);
        return;
    }
    if (draw(1, 5) > 2) return;
    if (draw(1, 2) == 1) {
        switch (draw(1, 4)) {
        case 1: request = {GimmickType::UpDown, 250}; break;
        case 2: request = {GimmickType::Steps, std::nullopt}; break;
        case 3: request = {GimmickType::Mountain, std::nullopt}; break;
        default: request = {GimmickType::SteepSlope, std::nullopt}; break;
        }
        m_gimmicks.addGimmick(list, request);
    } else if (s.lastPiece.type != PieceType::Hole && s.lastPiece.type != PieceType::Step) {
        m_gimmicks.addGimmick(list, {GimmickType::Step, 100});
    }
}

// G: the normal decision.
void CourseChooser::normal(List& list, std::int64_t r, const ChooserOptions& options) {
    CourseStretch& s = m_stretch;
    std::string label;

    if (s.itemDue) {
        item(list);
        label = "item";
    }

    if (label.empty() && r % 1000 <= 700) label = stepOrHole(list, r, options);

    if (!m_isTitle && label.empty() && s.bigPatternOk) {
        s.bigPatternOk = false;
        m_timers.set(
            1000.0 * static_cast<double>(draw(10, 15)), [&s](const engine::TimerEvent&) { s.bigPatternOk = true; }, 1);
        // While an item stretch is pending the slot is used up and no pattern is built.
        if (!s.itemEndMetre) {
            const std::vector<int> patterns = m_gimmicks.bigPatternList();
            const int number =
                patterns[static_cast<std::size_t>(draw(1, static_cast<std::int64_t>(patterns.size())) - 1)];
            label = m_gimmicks.addBigPattern(list, number);
        }
    }

    if (!m_isTitle && label.empty() && draw(1, 250) < 30)
        label = m_gimmicks.addSmallPattern(list, static_cast<int>(draw(1, 4)));

    if (label.empty()) {
        if (draw(1, 250) < 50) {
            if (s.cannonOk && GameData::active().scoreDistance > 50 && !m_isTitle && draw(1, 10) == 1 && !s.isSea) {
                label = "cannon";
                cannonChunk(list);
            }
            if (label.empty() && draw(1, 10) <= 5) {
                label = "bridge";
                if (s.isCave && draw(1, 3) == 1) list.push_back(bigGem(150, -50, "bridge"));
                list.push_back(bridge(300, 0, "bridge"));
            }
        }
        // Also after a cannon or bridge of this step; a segment sets no label.
        if (!m_isTitle && !s.dbAppearFlg) gimmick(list);
    }

    if (label.empty()) {
        label = "slope";
        const double dx = r % 50 == 1 ? 260 : static_cast<double>((5 + r % 5) * 10);
        const double dy = static_cast<double>((r % 3) * 10 - 10);
        list.push_back(slope(dx, dy, "slope"));
    }

    // The title course stays near y 0.
    if (options.limit && !list.empty()) {
        if (m_builders.cursor().y > *options.limit)
            list.back().yValue = -10;
        else if (m_builders.cursor().y < -*options.limit)
            list.back().yValue = 10;
    }

    if (label != "step" && label != "hole") {
        s.cooldown.step -= 1;
        s.cooldown.hole -= 1;
    }
}

std::vector<CoursePiece> CourseChooser::decideChunk(const ChooserOptions& options) {
    const CourseStretch& s = m_stretch;
    std::vector<CoursePiece> list;
    const std::int64_t r = draw(1, R_MAX);
    if (s.mountain.is)
        stretch(list, s.mountain, "mountain");
    else if (s.steepSlope.is)
        stretch(list, s.steepSlope, "steepSlope");
    else if (s.isMotor)
        motor(list, r);
    else if (s.isDB)
        pot(list);
    else if (s.isDBGold)
        goldPot(list);
    else if (s.flatFlg)
        list.push_back(slope(50, static_cast<double>(r % 10 - 5), "flat"));
    else
        normal(list, r, options);
    return list;
}
