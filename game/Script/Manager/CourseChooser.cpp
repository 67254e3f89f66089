// The chooser: each call decides one chunk at the build cursor and realises it. It carries the
// course's character — the item stretches and their schedule, the temporary stretch modes
// (mountain, steep slope, motor, pot, gold pot, flat), steps and holes with their cooldowns,
// fixed patterns, cannons, bridges, gimmick segments and the default slope.
//
// A call draws r (1 to 2147483647) first and takes the first branch that applies: a running
// mountain or steep-slope stretch, the motor, pot or gold-pot stretch, the flat mode, else the
// normal decision (item, step or hole, big pattern, small pattern, cannon or bridge with a
// gimmick segment, default slope, title limit, cooldowns).
#include <string>
#include <utility>

#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/CourseManager.hpp"
#include "Script/Manager/CoursePiece.hpp"
#include "Script/Model/Skill.hpp"
#include "engine/core/Assert.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/tween/Easing.hpp"

using engine::DisplayObject;
using namespace CoursePieces;

std::int64_t CourseManager::draw(std::int64_t lo, std::int64_t hi) {
    if (m_randomForTesting) return m_randomForTesting(lo, hi);
    return engine::Runtime::active().random().integer(lo, hi);
}

namespace {

constexpr std::int64_t R_MAX = 2147483647;

bool allColours(const CourseState& s, int colour) {
    return s.superDropNumColor1 == colour && s.superDropNumColor2 == colour && s.superDropNumColor3 == colour;
}

}  // namespace

struct CourseManager::ChooserImpl {
    using List = std::vector<CoursePiece>;

    // A: mountain, B: steep slope — 50-px slopes along the stretch's direction, now and then a hole.
    static void stretch(CourseManager& c, List& list, const StretchRecord& record, const char* kind) {
        list.push_back(slope(50, static_cast<double>(c.draw(5, 10) * record.d), kind));
        if (c.draw(1, record.holeRate) == 1) {
            const double w = static_cast<double>(c.draw(20, 100));
            if (w >= 80) c.addGemParabola(list, parabolaRequest(-50, -10, -45, 9.3, w + 50, "motor"));
            list.push_back(hole(w, 10, kind));
        }
    }

    // C: the motor stretch — long gaps with gem trails, until 10 m before its end.
    static void motor(CourseManager& c, List& list, std::int64_t r) {
        CourseState& s = c.m_s;
        // The course has always built past this point long before the player's distance clears the
        // end metre; without one the stretch simply ends.
        const double e = s.itemEndMetre ? (*s.itemEndMetre - 10) * 20 : -1e300;
        if (e < s.cursor.x + 250) {
            s.isMotor = false;
            const double dy = static_cast<double>(r % 10 - 5);
            for (int i = 0; i < 10; ++i) list.push_back(slope(50, dy, "flat"));
            return;
        }
        list.push_back(slope(150, 0, "motor"));
        const double gap = (s.cursor.x + 500 < e && c.draw(1, 2) == 1) ? 500 : 250;
        engine::display::Vec2 end;
        if (gap == 250) {
            end = c.addGemParabola(list, parabolaRequest(-50, -10, -30, 14, 300, "motor"));
        } else {
            const engine::display::Vec2 first = c.addGemParabola(list, parabolaRequest(-50, -10, -30, 14, 200, "motor"));
            end = c.addGemParabola(list, parabolaRequest(first.x, first.y, -30, 14, 300, "motor"));
        }
        if (c.draw(1, 3) == 1) list.push_back(bigGem(end.x, end.y, "motor"));
        list.push_back(hole(gap, 50, "motor"));
    }

    static bool reachedEnd(const CourseState& s) {
        return !s.itemEndMetre || s.cursor.x + 50 > *s.itemEndMetre * 20;
    }

    // The cannon shot that ends a pot stretch: its parabola spans the gap the shot crosses.
    static void potFinale(CourseManager& c, List& list, bool withCannon, double lastDx) {
        if (withCannon) list.push_back(cannon(150, 0, "db"));
        c.addGemParabola(list, parabolaRequest(20, -90, -48, 22.2, 1000, "db"));
        list.push_back(hole(1000, 0, "db"));
        list.push_back(slope(lastDx, -10, "db"));
    }

    // The gem column of a pot stretch, the slope under it and now and then a small hole.
    static void potColumn(CourseManager& c, List& list, int count) {
        const double s = static_cast<double>(c.draw(10, 20));
        for (int i = 1; i <= count; ++i) list.push_back(gem(25, -5 - 10.0 * i, "db"));
        list.push_back(slope(50, s, "db"));
        if (c.draw(1, 5) == 1) list.push_back(hole(50, 50, "db"));
    }

    // D: the clay-pot stretch.
    static void pot(CourseManager& c, List& list) {
        CourseState& s = c.m_s;
        if (reachedEnd(s)) {
            s.isDB = false;
            list.push_back(slope(250, 10));
            potFinale(c, list, !s.isSea, 220);
            list.push_back(slope(50, 0, "db"));
            return;
        }
        potColumn(c, list, allColours(s, 2) ? 21 : 13);
    }

    // E: the gold clay-pot stretch; a chain flag makes the next decision place one more pot.
    static void goldPot(CourseManager& c, List& list) {
        CourseState& s = c.m_s;
        if (reachedEnd(s)) {
            s.isDBGold = false;
            s.dbGoldContinue += 1;
            list.push_back(slope(150, 10));
            potFinale(c, list, true, 80);
            if (s.dbGoldStartFlg) {
                s.milestoneGate = true;
                s.itemDue = true;
                s.dbAppearFlg = true;
                s.dbGoldStartFlg = false;
            }
            return;
        }
        // An item falling due during a gold stretch is dropped.
        s.itemDue = false;
        s.dbAppearFlg = false;
        potColumn(c, list, 15);
    }

    // The length of an item stretch in metres (the motor's is drawn). Every pot, also one opened
    // with three blue big gems, runs 300 m, or 600 m with the longer-pot stage item.
    static double stretchLength(CourseManager& c, const std::string& item) {
        if (item == "propeller" || item == "rockfall") return 70;
        if (item == "motor") return static_cast<double>(c.draw(250, 400));
        if (item == "cave") return 250;
        if (item == "sea") return 200;
        return static_cast<int>(SaveData::getSkillNo()) == Skill::LONGER_MAGIC_POT ? 600 : 300;
    }

    // G.1: the item, its stretch record, its sign and what its stretch adds.
    static void item(CourseManager& c, List& list) {
        CourseState& s = c.m_s;
        s.itemDue = false;
        std::vector<std::string>& names = itemNames();
        ENGINE_ASSERT(names.size() >= 2, "decideCourseType: the course's item list holds the items and the pot");
        std::string item;
        if (s.dbAppearFlg) {
            s.dbAppearFlg = false;
            item = names.back();
            const bool gold = allColours(s, 3);
            s.isDBGold = gold;
            s.isDB = !gold;
        } else {
            engine::Runtime& rt = engine::Runtime::active();
            rt.random().reseed(static_cast<std::uint64_t>(rt.wallClock().now()));
            std::vector<std::string> candidates;
            for (std::size_t i = 0; i + 1 < names.size(); ++i)
                if (static_cast<int>(i + 1) != s.lastItemIndex) candidates.push_back(names[i]);
            const std::string& picked =
                candidates[static_cast<std::size_t>(c.draw(1, static_cast<std::int64_t>(candidates.size())) - 1)];
            int number = itemIndex(picked);
            // A course never opens its random items with the rockfall.
            if (names[static_cast<std::size_t>(number - 1)] == "rockfall" && s.lastItemIndex == 0)
                number = static_cast<int>(c.draw(1, 3));
            s.lastItemIndex = number;
            item = names[static_cast<std::size_t>(number - 1)];
        }

        if (item == "db") {
            s.dbTimer.cancel();
            s.isBigDB = s.excite >= 50;
            if (!s.isBigDB && static_cast<int>(SaveData::getTolviCurrentNo()) == 4) {
                int chance = 10;
                switch (static_cast<int>(SaveData::getTolviHaveNo(4))) {
                case 2: chance = 11; break;
                case 3: chance = 13; break;
                case 4: chance = 15; break;
                case 5: chance = 18; break;
                default: break;
                }
                if (c.draw(1, 20) <= chance) s.isBigDB = true;
            }
            if (s.isBigDB) item = "db2";
        }

        ItemCourse course;
        course.item = item;
        course.distance = GameData::scoreDistance;
        course.length = stretchLength(c, item);
        s.itemCourse = course;
        list.push_back(CoursePieces::item(200, "item"));

        if (item == "propeller") {
            GimmickRequest request;
            request.type = GimmickType::Propeller;
            c.addGimmick(list, request);
            s.growBlock = true;
        } else if (item == "motor") {
            s.isMotor = true;
            for (int i = 0; i < 20; ++i) list.push_back(slope(50, -3, "flat"));
        } else if (item == "cave") {
            s.flatFlg = true;
            c.m_timers.set(
                500,
                [&c](const engine::TimerEvent&) {
                    c.m_s.isCave = true;
                    c.m_s.flatFlg = false;
                },
                1);
        } else if (item == "sea") {
            s.flatFlg = true;
            c.m_timers.set(
                10,
                [&c](const engine::TimerEvent&) {
                    c.m_s.isSea = true;
                    c.m_s.flatFlg = false;
                },
                1);
            c.m_timers.set(
                1300,
                [](const engine::TimerEvent&) {
                    // A plain engine tween: the course's pause does not stop the backdrop's move.
                    const DisplayObject sea = seaBack();
                    if (!sea) return;
                    engine::TweenParams params;
                    params.timeMs = 1500;
                    params.easing = engine::easing::linear;
                    params.to = {{engine::display::Prop::Y, 0}};
                    engine::Runtime::active().tweens().to(sea.id(), std::move(params));
                },
                1);
        } else if (item == "rockfall") {
            GimmickRequest request;
            request.type = GimmickType::Rockfall;
            c.addGimmick(list, request);
        } else {  // the pots
            s.flatFlg = true;
            c.m_timers.set(2000, [&c](const engine::TimerEvent&) { c.m_s.flatFlg = false; }, 1);
        }
    }

    // G.2: a step or a hole, each with its cooldown; "" when the tried one is not allowed.
    static std::string stepOrHole(CourseManager& c, List& list, std::int64_t r, const ChooserOptions& options) {
        CourseState& s = c.m_s;
        if (c.draw(1, 3) <= 2) {
            if (s.lastPiece.type == PieceType::Hole || s.cooldown.step > 0) return {};
            s.cooldown.step = 3;
            double dy = 0;
            if (s.isTitle) {
                dy = 20;
            } else if (r % 7 == 0) {
                dy = 40 + static_cast<double>(c.draw(1, 5)) * 10;  // a drop of 50 to 90 px
            } else {
                double h = static_cast<double>(c.draw(20, 30));
                if (c.draw(1, 2) == 1 && !options.limit) h = -h;  // a step up
                dy = h;
            }
            if (GameData::scoreDistance <= 500 && dy < 0)
                c.addGemParabola(list, parabolaRequest(-50, -20, -45, 9, 80, "motor"));
            list.push_back(step(0, dy, "step"));
            return "step";
        }
        if (s.lastPiece.type == PieceType::Step || s.cooldown.hole > 0) return {};
        s.cooldown.hole = 1;
        double w = 0;
        if (options.limit)
            w = static_cast<double>((5 + r % 3) * 10);
        else if (c.draw(1, 5) == 1)
            w = static_cast<double>((5 + r % 10) * 10);
        else
            w = static_cast<double>(c.draw(10, 30));
        if (w >= 80) {
            // Two arcs whose trail ends at the far edge, like the single arc of a narrower hole.
            const engine::display::Vec2 end = c.addGemParabola(list, parabolaRequest(-50, -10, -45, 9, 0.6 * w, "motor", 30));
            c.addGemParabola(list, parabolaRequest(end.x, end.y, -45, 9, 0.4 * w + 50, "motor"));
        } else if (w >= 30) {
            c.addGemParabola(list, parabolaRequest(-50, -10, -45, 9, w + 50, "motor"));
        }
        list.push_back(hole(w, 0, "hole"));
        list.push_back(slope(120, -3, "slope"));
        return "hole";
    }

    // G.5: a random cannon shot.
    static void cannonChunk(CourseManager& c, List& list) {
        CourseState& s = c.m_s;
        list.push_back(slope(200, 0, "cannon"));
        list.push_back(cannon(150, 0, "cannon"));
        list.push_back(hole(1050, 0, "cannon"));
        if (c.draw(1, 10) == 1) {
            list.push_back(slope(200, -10, "cannon"));
            list.push_back(cannon(150, 0, "cannon"));
            list.push_back(hole(1050, 0, "cannon"));
        } else if (c.draw(1, 3) == 1) {
            list.push_back(slope(120, -10, "cannon"));
            list.push_back(slope(50, 0, "cannon"));
            list.push_back(step(0, 25, "cannon"));
            list.push_back(slope(200, 0, "cannon"));
        } else {
            list.push_back(slope(220, -10, "cannon"));
            list.push_back(slope(50, 0, "cannon"));
        }
        s.cannonOk = false;
        c.m_timers.set(1000, [&c](const engine::TimerEvent&) { c.m_s.cannonOk = true; }, 1);
    }

    // G.5: a gimmick segment (their sea forms in the sea).
    static void gimmick(CourseManager& c, List& list) {
        CourseState& s = c.m_s;
        GimmickRequest request;
        if (s.isSea) {
            switch (c.draw(1, 5)) {
            case 1: request = {GimmickType::UpDown, 100}; break;
            case 2: request = {GimmickType::Steps, std::nullopt}; break;
            case 3: request = {GimmickType::Mountain, std::nullopt}; break;
            case 4: request = {GimmickType::SteepSlope, std::nullopt}; break;
            default: request = {GimmickType::Step, 100}; break;
            }
            c.addGimmick(list, request);
            return;
        }
        if (c.draw(1, 5) > 2) return;
        if (c.draw(1, 2) == 1) {
            switch (c.draw(1, 4)) {
            case 1: request = {GimmickType::UpDown, 250}; break;
            case 2: request = {GimmickType::Steps, std::nullopt}; break;
            case 3: request = {GimmickType::Mountain, std::nullopt}; break;
            default: request = {GimmickType::SteepSlope, std::nullopt}; break;
            }
            c.addGimmick(list, request);
        } else if (s.lastPiece.type != PieceType::Hole && s.lastPiece.type != PieceType::Step) {
            c.addGimmick(list, {GimmickType::Step, 100});
        }
    }

    // G: the normal decision.
    static void normal(CourseManager& c, List& list, std::int64_t r, const ChooserOptions& options) {
        CourseState& s = c.m_s;
        std::string label;

        if (s.itemDue) {
            item(c, list);
            label = "item";
        }

        if (label.empty() && r % 1000 <= 700) label = stepOrHole(c, list, r, options);

        if (!s.isTitle && label.empty() && s.bigPatternOk) {
            s.bigPatternOk = false;
            c.m_timers.set(
                1000.0 * static_cast<double>(c.draw(10, 15)),
                [&c](const engine::TimerEvent&) { c.m_s.bigPatternOk = true; }, 1);
            // While an item stretch is pending the slot is used up and no pattern is built.
            if (!s.itemEndMetre) {
                const std::vector<int> patterns = c.bigPatternList();
                const int number =
                    patterns[static_cast<std::size_t>(c.draw(1, static_cast<std::int64_t>(patterns.size())) - 1)];
                label = c.addBigPattern(list, number);
            }
        }

        if (!s.isTitle && label.empty() && c.draw(1, 250) < 30)
            label = c.addSmallPattern(list, static_cast<int>(c.draw(1, 4)));

        if (label.empty()) {
            if (c.draw(1, 250) < 50) {
                if (s.cannonOk && GameData::scoreDistance > 50 && !s.isTitle && c.draw(1, 10) == 1 && !s.isSea) {
                    label = "cannon";
                    cannonChunk(c, list);
                }
                if (label.empty() && c.draw(1, 10) <= 5) {
                    label = "bridge";
                    if (s.isCave && c.draw(1, 3) == 1) list.push_back(bigGem(150, -50, "bridge"));
                    list.push_back(bridge(300, 0, "bridge"));
                }
            }
            // Also after a cannon or bridge of this step; a segment sets no label.
            if (!s.isTitle && !s.dbAppearFlg) gimmick(c, list);
        }

        if (label.empty()) {
            label = "slope";
            const double dx = r % 50 == 1 ? 260 : static_cast<double>((5 + r % 5) * 10);
            const double dy = static_cast<double>((r % 3) * 10 - 10);
            list.push_back(slope(dx, dy, "slope"));
        }

        // The title course stays near y 0.
        if (options.limit && !list.empty()) {
            if (s.cursor.y > *options.limit)
                list.back().yValue = -10;
            else if (s.cursor.y < -*options.limit)
                list.back().yValue = 10;
        }

        if (label != "step" && label != "hole") {
            s.cooldown.step -= 1;
            s.cooldown.hole -= 1;
        }
    }
};

std::vector<CoursePiece> CourseManager::decideChunk(const ChooserOptions& options) {
    std::vector<CoursePiece> list;
    const std::int64_t r = draw(1, R_MAX);
    if (m_s.mountain.is)
        ChooserImpl::stretch(*this, list, m_s.mountain, "mountain");
    else if (m_s.steepSlope.is)
        ChooserImpl::stretch(*this, list, m_s.steepSlope, "steepSlope");
    else if (m_s.isMotor)
        ChooserImpl::motor(*this, list, r);
    else if (m_s.isDB)
        ChooserImpl::pot(*this, list);
    else if (m_s.isDBGold)
        ChooserImpl::goldPot(*this, list);
    else if (m_s.flatFlg)
        list.push_back(slope(50, static_cast<double>(r % 10 - 5), "flat"));
    else
        ChooserImpl::normal(*this, list, r, options);
    return list;
}

void CourseManager::decideCourseType(const ChooserOptions& options) { realizePieces(decideChunk(options)); }
