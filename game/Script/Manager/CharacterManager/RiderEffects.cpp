// Landing smoke, sparkle stars, cannon puffs and wing puffs.
#include "Script/Manager/CharacterManager/RiderEffects.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "Script/Data/GameConst.hpp"
#include "Script/Manager/CharacterManager/RiderTypes.hpp"
#include "engine/tween/Easing.hpp"

namespace RiderEffects {

namespace {

using engine::display::Prop;

// Makes effect pictures along one path: picture loads and places an image, then fadeAway hands its
// end values to the caller's TransitionManager and removes the image on completion. Rotation and
// tint are set between the two steps, before the tween begins. scaleTo stands apart, as it tweens
// an object that already exists and leaves it in place.
engine::DisplayObject picture(engine::DisplayObject parent, const char* name, double x, double y, double scale) {
    engine::DisplayObject p = engine::display::newImage(parent, std::string(GameConst::IMAGE_DIR) + name);
    p.setPosition(x, y);
    p.setScale(scale, scale);
    return p;
}

// Tweens the picture and removes it at the end.
void fadeAway(TransitionManager& tweens, engine::DisplayObject p, double ms, engine::easing::Fn easing,
              std::vector<std::pair<Prop, double>> to) {
    engine::TweenParams params;
    params.timeMs = ms;
    params.easing = easing;
    params.to = std::move(to);
    params.onComplete = [p](engine::NodeId) { p.removeSelf(); };
    tweens.to(p, std::move(params));
}

}  // namespace

void smoke(engine::DisplayObject layer, TransitionManager& tweens, double x, double y) {
    for (const auto& offset : Riders::SMOKE_OFFSETS) {
        engine::DisplayObject puff = picture(layer, "effect_smoke.png", x, y, 0.8);
        // Y grows downward, so subtracting an offset lifts the puff. From (100, 200) the offsets
        // {20, 10} and {30, 0} lead to (80, 190) and (70, 200).
        fadeAway(tweens, puff, 2000, engine::easing::outExpo,
                 {{Prop::X, x - offset[0]}, {Prop::Y, y - offset[1]}, {Prop::Rotation, 180}, {Prop::Alpha, 0}});
    }
}

void star(engine::DisplayObject layer, TransitionManager& tweens, engine::Random& random, double x, double y) {
    const double a = static_cast<double>(random.integer(1, 360)) * std::numbers::pi / 180.0;
    // The angle runs clockwise from straight up: 90 degrees puts the star at (x + 20, y), and 180
    // degrees at (x, y + 20).
    engine::DisplayObject s = picture(layer, "effect_4star.png", x + 20 * std::sin(a), y - 20 * std::cos(a), 0.5);
    // The bounds 0 and 2 match the three entries of STAR_COLOURS and must change with the table's
    // size.
    const auto& c = Riders::STAR_COLOURS[static_cast<std::size_t>(random.integer(0, 2))];
    s.setFillColor(c[0], c[1], c[2], 0.5);
    fadeAway(tweens, s, 3000, engine::easing::outExpo,
             {{Prop::Rotation, 180}, {Prop::XScale, 0.6}, {Prop::YScale, 0.6}, {Prop::Alpha, 0}});
}

void cannonPuff(engine::DisplayObject layer, TransitionManager& tweens, double x, double y, double angleRadians) {
    // The unequal factors place the puff on an ellipse: angle 0 gives (x, y - 20), and a quarter
    // turn gives (x - 40, y).
    engine::DisplayObject p = picture(layer, "effect_cannon.png", x - 40 * std::sin(angleRadians),
                                      y - 20 * std::cos(angleRadians), 0.1);
    p.setRotation(angleRadians * 180.0 / std::numbers::pi);
    // Only the vertical scale grows, from 0.1 to 0.5, so the puff stretches along its own turned
    // axis while its width stays at 0.1.
    fadeAway(tweens, p, 1000, engine::easing::outQuad, {{Prop::YScale, 0.5}, {Prop::Alpha, 0}});
}

void wingPuffs(engine::DisplayObject group, TransitionManager& tweens, double x, double y, double puffMs) {
    engine::DisplayObject left = picture(group, "effect_propeller.png", x, y, 0.3);
    fadeAway(tweens, left, puffMs, engine::easing::outExpo, {{Prop::X, x - 50}, {Prop::Alpha, 0}});
    engine::DisplayObject right = picture(group, "effect_propeller.png", x, y, 0.3);
    // Turned before its tween starts, so the same image serves both sides, each puff facing
    // opposite to the other.
    right.setRotation(180);
    fadeAway(tweens, right, puffMs, engine::easing::outExpo, {{Prop::X, x + 50}, {Prop::Alpha, 0}});
}

void scaleTo(TransitionManager& tweens, engine::DisplayObject target, double ms, double to) {
    engine::TweenParams p;
    p.timeMs = ms;
    // Both axes get the same target, so a target scaled unevenly ends up even.
    p.to = {{Prop::XScale, to}, {Prop::YScale, to}};
    tweens.to(target, std::move(p));
}

}  // namespace RiderEffects
