// The race scene: registration, creation in its order, the layers and the world group, show and
// destroy.
#include "Script/Scene/Game/Game.hpp"
#include "Script/Session.hpp"

#include <algorithm>
#include <cmath>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Model/CharacterLevel.hpp"
#include "Script/Model/Skill.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/tween/Easing.hpp"

using engine::DisplayObject;

namespace Game {
namespace {

// startMusic draws 1 to 5, so the repeats are weights: "tavesko" and "tavesko2" each have two
// chances in five, "2rd_theme" one. The draw's upper bound must follow the array's length.
constexpr const char* RACE_TUNES[] = {"tavesko", "tavesko2", "2rd_theme", "tavesko", "tavesko2"};
// destroy picks one with a draw from 1 to 3, which must match the number of entries.
constexpr const char* TITLE_TUNES[] = {"title", "title_2rd", "zorbek_bgm"};
constexpr double BANNER_PERCENT_ANDROID = 80;

// The search resumes after the inserted text, so a replacement that contains the searched word
// can't loop. The searched word must not be empty.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

}  // namespace

void registerScene(engine::Runtime& rt, Session& session, GameEnv env) {
    if (!env.services) env.services = RaceServices::makeGameServices(session.online());
    if (!env.dialogs) env.dialogs = RaceDialogs::makeGameDialogs(session);
    if (rt.scenes().isRegistered(SCENE_NAME)) return;
    // The factory keeps a copy of env, so the scenes of later visits share the same services and
    // dialogs through its shared pointers.
    rt.scenes().registerScene(SCENE_NAME,
                              [&rt, &session, env] { return std::make_unique<RaceScene>(rt, session, env); });
}

// m_run refers to the session's own course state, so what the race changes there is changed in the
// session.
RaceScene::RaceScene(engine::Runtime& rt, Session& session, GameEnv env)
    : m_rt(rt), m_session(session), m_env(std::move(env)), m_run(session.course()), m_loops(rt), m_timers(rt), m_transitions(rt) {}

RaceScene::~RaceScene() = default;

// The steps build on each other: the layers give the world and the HUD, the progress needs the
// setup and the HUD, the post-race chain needs the course's meters, the player needs the course,
// and the input needs the player. Moving a step up can hand a part an empty pointer.
void RaceScene::create(const nlohmann::json&) {
    // 1. The registries are members, made with the scene. 2-3.
    m_rt.physics().setGravity(0, GRAVITY_Y);
    m_rt.physics().start();
    m_run.updateTolviExp(1, 1);
    // 4.
    makeLayers();
    m_setup = RaceSetup::read();
    m_progress =
        std::make_unique<RaceProgress>(m_setup, m_run, *m_hud, guarded([this](int entry) { sendGhost(entry); }));
    // Changes the scale field from 3 to 1 after one second; the group's own scale is not set here.
    m_timers.set(ZOOM_MS, guarded([this](const engine::TimerEvent&) { m_world->scale = m_world->defaultScale; }), 1);
    // 5-9.
    makeCourse();
    m_postRace = std::make_unique<PostRaceChain>(
        PostRaceChain::Links{m_rt, m_session, m_run, *m_env.services, *m_env.dialogs, m_dialogLayer, m_course->meters(),
                             m_guard});
    makeHudTexts();
    if (m_setup.riderNo == 6) shuffleGuestVoices();
    m_run.terms.initTerms();
    m_run.terms.setIsTermClear(1, false);
    m_run.terms.setIsTermClear(2, false);
    makeLadderHud();
    // 10.
    Broadcast::init(Broadcast::Category::greet, m_rt.random());
    m_pacing = m_timers.set(FIRST_PACING_MS, guarded([this](const engine::TimerEvent&) { pacingStep(); }), 1);
    // 11-14.
    showBanner();
    makePlayer();
    startSpeedRamp();
    // Places the world so that the player appears at screen height 650 under the opening zoom. For
    // a player at y = 100 the group goes to 650 - 300 = 350, and 350 + 100 * 3 is 650 again.
    m_world->group.setY(START_PLAYER_SCREEN_Y - m_player->y() * START_ZOOM);
    m_course->camera().setCameraTarget(m_player);
    m_course->setPlayer(m_player);
    // 15-18.
    makeInput();
    m_loops.add(guarded([this](const engine::FrameEvent&) { frame(); }));
    startMusic();
    reportPage();
}

void RaceScene::makeLayers() {
    const DisplayObject v(view());
    m_bgLayer = engine::display::newGroup(v);
    m_bgLayer.setName("backgroundLayer");
    m_world = WorldGroup::make(WorldGroup::Mode::Race, v);
    m_world->scale = START_ZOOM;
    m_world->defaultScale = 1;
    // The group's scale is set along with the field, so the first picture is already zoomed in.
    m_world->group.setScale(START_ZOOM, START_ZOOM);
    m_hudLayer = engine::display::newGroup(v);
    m_hudLayer.setName("hudLayer");
    m_topLayer = engine::display::newGroup(v);
    m_topLayer.setName("topLayer");
    m_dialogLayer = engine::display::newGroup(v);
    m_dialogLayer.setName("dialogLayer");
    m_hud = std::make_unique<RaceHud>(m_hudLayer, m_rt.screen().contentWidth, m_timers, m_transitions);
}

void RaceScene::makeCourse() {
    CourseOptions options;
    options.topLayer = m_topLayer;
    options.broadcast = m_broadcast;
    options.chooser = m_env.courseChooser;
    m_course = std::make_shared<CourseManager>(m_rt, m_run, "run", m_world, std::move(options));
    m_course->backdrop().createBG(m_bgLayer);
    m_course->builders().createRoad(m_rt.screen().contentWidth, 0);
    m_course->start();
}

void RaceScene::makeHudTexts() {
    // Stays empty when the stage item has no row, and createTexts then gets no name.
    std::optional<std::string> name;
    if (const auto row = Skill::getData(m_setup.stageItem)) {
        name = row->name;
        if (m_setup.stageItem == Skill::DAKADAMA_X4)
            name = replaceAll(replaceAll(*name, "おにぎり", "でか玉"), "グラサン", "でか玉");
    }
    m_hud->createTexts(name);
}

void RaceScene::shuffleGuestVoices() {
    const double level = SaveData::active().getTolviHaveNo(6);
    // This reseeds the runtime's generator, so later draws from it, such as the banner's and the
    // tune's, follow from this seed too.
    m_rt.random().reseed(static_cast<std::uint64_t>(m_rt.wallClock().now()));
    // A whole level from 1 to 9 opens level + 2 voices, so level 1 gives 3 and level 9 gives 11;
    // any other value gives 12. There are thus at least the three voices read at the end.
    const int n = level >= 1 && level <= 9 && level == std::floor(level) ? static_cast<int>(level) + 2 : 12;
    std::vector<int> voices(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) voices[static_cast<std::size_t>(i)] = i + 1;
    // A shuffle from the back: each place swaps with a random one at or before it. Both numbers
    // count from 1, hence the - 1 in the indexes. The three voices taken afterwards are therefore
    // different from each other.
    for (int i = n; i >= 2; --i) {
        const auto j = m_rt.random().integer(1, i);
        std::swap(voices[static_cast<std::size_t>(i - 1)], voices[static_cast<std::size_t>(j - 1)]);
    }
    GameData::active().oskarelJump1 = voices[0];
    GameData::active().oskarelJump2 = voices[1];
    GameData::active().oskarelJump3 = voices[2];
}

void RaceScene::makeLadderHud() {
    const RaceScoring::Ladder& l = m_setup.ladder;
    // The row covers start to last, both included; the target and the big-gem panel are made for
    // other races too.
    if (m_setup.challengeRace) {
        std::vector<RaceHud::RowEntry> row;
        for (int i = l.start; i <= l.last; ++i)
            row.push_back({RaceScoring::rivalPicture(i), RaceScoring::rowSlot(i)});
        m_hud->createChallengeRow(row);
    }
    m_hud->createTarget(m_setup.relievedTarget, RaceScoring::rivalPicture(l.saved));
    m_hud->createBigGemPanel();
}

void RaceScene::showBanner() {
    RaceServices& s = *m_env.services;
    s.hideBanner();
    s.hideInterstitialOnly();
    if (SystemUtility::isAndroid()) {
        // On Android the banner shows in about 80 races of 100; on other platforms there is no
        // draw and it is requested each time.
        if (m_rt.random().integer(1, 100) <= BANNER_PERCENT_ANDROID)
            s.showBanner("playing_banner", static_cast<int>(SaveData::active().getBannerAdSelectAndroid(1)));
    } else {
        s.showBanner("playing_banner", static_cast<int>(SaveData::active().getBannerAdSelect(1)));
    }
}

void RaceScene::makePlayer() {
    m_riders = std::make_unique<CharacterManager>(m_rt, m_run);
    m_player = m_riders->addPlayer(m_world, m_course, guarded([this](const Riders::RiderEvent& e) { onRiderEvent(e); }));
    m_player->setMaxSpeed(GameConst::PLAYER_BASIC_SPEED);
}

void RaceScene::makeInput() {
    // The crash flag is passed as a function, so the input reads its current value and not the one
    // at creation.
    m_input = std::make_unique<RaceInput>(RaceInput::Links{m_hudLayer, m_rt.screen(), m_timers, m_transitions, m_guard,
                                                           m_player, [this] { return m_crashed; },
                                                           [this] { pauseRace(); }});
}

void RaceScene::startMusic() {
    const auto i = m_rt.random().integer(1, 5);
    m_session.audio().playBGM(RACE_TUNES[i - 1]);
}

void RaceScene::reportPage() {
    if (m_setup.challengeRace) {
        // Capped at the number of rivals: with 10 rivals a saved position of 12 reports "stage10".
        // A race with neither a challenge nor a stage type reports nothing.
        const int n = std::min(m_setup.ladder.saved, static_cast<int>(m_setup.rivals.size()));
        m_env.services->asyncUpdateUserAccessPage("stage" + std::to_string(n));
    } else if (!m_setup.stageType.empty()) {
        m_env.services->asyncUpdateUserAccessPage(m_setup.stageType);
    }
}

void RaceScene::show(engine::ScenePhase phase, const nlohmann::json&) {
    if (phase == engine::ScenePhase::Will) {
        m_setup.potBonusPercent = CharacterLevel::getCharacterDonabeBonus(m_setup.riderNo);
        return;
    }
    // After a crash the scene neither unlocks the input nor listens for the application's resume.
    if (m_crashed) return;
    m_input->setInput(true);
    m_resumeSlot = m_session.resumeEventListener().install(guarded([this] { pauseRace(); }));
}

void RaceScene::destroy() {
    // Ends the lifetime before anything is taken apart, so a guarded callback set off by the steps
    // below does nothing.
    m_lifetime.end();
    m_resumeSlot.reset();
    // The riders, the course and the input are checked because they are empty until create has
    // made them.
    if (m_riders) m_riders->dispose();
    if (m_course) m_course->dispose();
    m_transitions.cancelAll();
    m_timers.cancelAll();
    m_loops.clearAll();
    m_dialogLayer.removeSelf();
    if (m_input) m_input->remove();
    m_setup.rivals.clear();
    m_session.audio().stopAllSE();
    for (const char* name : {"propeller", "crow", "motor"}) m_session.audio().stopSE(name);
    // The race tune is stopped before a title tune starts, so the music carries on into the next
    // scene.
    m_session.audio().stopBGM(m_session.audio().getCurentBGMTrack());
    m_session.audio().playBGM(TITLE_TUNES[m_rt.random().integer(1, 3) - 1]);
}

}  // namespace Game
