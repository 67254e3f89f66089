// The race scene: registration, creation in its order, the layers and the world group, show and
// destroy.
#include "Script/Scene/Game/Game.hpp"

#include <algorithm>
#include <cmath>

#include "Script/Data/GameConst.hpp"
#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Model/CharacterLevel.hpp"
#include "Script/Model/RiderNumber.hpp"
#include "Script/Model/Skill.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/tween/Easing.hpp"

using engine::DisplayObject;

namespace Game {
namespace {

constexpr const char* RACE_TUNES[] = {"tavesko", "tavesko2", "2rd_theme", "tavesko", "tavesko2"};
constexpr const char* TITLE_TUNES[] = {"title", "title_2rd", "zorbek_bgm"};
constexpr double TAP_MARGIN = 90;
constexpr double BANNER_PERCENT_ANDROID = 80;

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

}  // namespace

void registerScene(engine::Runtime& rt, GameEnv env) {
    if (!env.services) env.services = RaceServices::makeGameServices();
    if (!env.dialogs) env.dialogs = RaceDialogs::makeGameDialogs();
    if (rt.scenes().isRegistered(SCENE_NAME)) return;
    rt.scenes().registerScene(SCENE_NAME, [&rt, env] { return std::make_unique<RaceScene>(rt, env); });
}

RaceScene::RaceScene(engine::Runtime& rt, GameEnv env)
    : m_rt(rt), m_env(std::move(env)), m_loops(rt), m_timers(rt), m_transitions(rt) {}

RaceScene::~RaceScene() = default;

void RaceScene::create(const nlohmann::json&) {
    // 1. The registries are members, made with the scene. 2-3.
    m_rt.physics().setGravity(0, GRAVITY_Y);
    m_rt.physics().start();
    CourseManager::updateTolviExp(1, 1);
    // 4.
    makeLayers();
    readRace();
    m_timers.set(ZOOM_MS, guarded([this](const engine::TimerEvent&) { m_world->scale = m_world->defaultScale; }), 1);
    // 5-9.
    makeCourse();
    makeHudTexts();
    if (m_s.riderNo == 6) shuffleGuestVoices();
    CharacterManager::terms().initTerms();
    CharacterManager::terms().setIsTermClear(1, false);
    CharacterManager::terms().setIsTermClear(2, false);
    makeLadderHud();
    // 10.
    Broadcast::init(Broadcast::Category::greet, m_rt.random());
    m_pacing = m_timers.set(FIRST_PACING_MS, guarded([this](const engine::TimerEvent&) { pacingStep(); }), 1);
    // 11-14.
    showBanner();
    makePlayer();
    startSpeedRamp();
    m_world->group.setY(START_PLAYER_SCREEN_Y - m_player->y() * START_ZOOM);
    m_course->setCameraTarget(m_player);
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
    m_world->group.setScale(START_ZOOM, START_ZOOM);
    m_hudLayer = engine::display::newGroup(v);
    m_hudLayer.setName("hudLayer");
    m_topLayer = engine::display::newGroup(v);
    m_topLayer.setName("topLayer");
    m_dialogLayer = engine::display::newGroup(v);
    m_dialogLayer.setName("dialogLayer");
    m_hud = std::make_unique<RaceHud>(m_hudLayer, m_rt.screen().contentWidth, m_timers, m_transitions);
}

void RaceScene::readRace() {
    m_s.rivals = Challenge::get(Challenge::RIVALS);
    const int count = static_cast<int>(m_s.rivals.size());
    m_s.ladder = RaceScoring::ladder(SaveData::getChallengeNo(), count);
    m_s.relievedTarget = RaceScoring::relievedTarget(m_s.rivals, SaveData::getChallengeNo(), SaveData::getChallengeCnt());
    m_s.riderNo = RiderNumber::of(SaveData::getTolviCurrentNo());
    const double item = SaveData::getSkillNo();
    m_s.stageItem = Skill::getData(item) ? static_cast<int>(item) : 0;
    m_s.stageType = GameData::stageType;
    m_s.challengeRace = m_s.stageType == "nomal";
    m_s.playerLevel = SaveData::getLevel();
    m_s.nextGhost = m_s.ladder.start;
    m_s.nextBeat = m_s.ladder.start;
    const RaceScoring::RiderSkill skill =
        RaceScoring::riderSkill(m_s.riderNo, m_s.riderNo <= 15 ? SaveData::getTolviHaveNo(m_s.riderNo) : 0);
    GameData::tolviSkillName = skill.name;
    if (skill.name) GameData::tolviSkillValue = skill.value;
}

void RaceScene::makeCourse() {
    CourseOptions options;
    options.topLayer = m_topLayer;
    options.broadcast = m_broadcast;
    options.chooser = m_env.courseChooser;
    m_course = std::make_shared<CourseManager>("run", m_world, std::move(options));
    m_course->createBG(m_bgLayer);
    m_course->createRoad(m_rt.screen().contentWidth, 0);
    m_course->start();
}

void RaceScene::makeHudTexts() {
    std::optional<std::string> name;
    if (const auto row = Skill::getData(m_s.stageItem)) {
        name = row->name;
        if (m_s.stageItem == Skill::DAKADAMA_X4)
            name = replaceAll(replaceAll(*name, "おにぎり", "でか玉"), "グラサン", "でか玉");
    }
    m_hud->createTexts(name);
}

void RaceScene::shuffleGuestVoices() {
    const double level = SaveData::getTolviHaveNo(6);
    m_rt.random().reseed(static_cast<std::uint64_t>(m_rt.wallClock().now()));
    const int n = level >= 1 && level <= 9 && level == std::floor(level) ? static_cast<int>(level) + 2 : 12;
    std::vector<int> voices(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) voices[static_cast<std::size_t>(i)] = i + 1;
    for (int i = n; i >= 2; --i) {
        const auto j = m_rt.random().integer(1, i);
        std::swap(voices[static_cast<std::size_t>(i - 1)], voices[static_cast<std::size_t>(j - 1)]);
    }
    GameData::oskarelJump1 = voices[0];
    GameData::oskarelJump2 = voices[1];
    GameData::oskarelJump3 = voices[2];
}

void RaceScene::makeLadderHud() {
    const RaceScoring::Ladder& l = m_s.ladder;
    if (m_s.challengeRace) {
        std::vector<RaceHud::RowEntry> row;
        for (int i = l.start; i <= l.last; ++i)
            row.push_back({RaceScoring::rivalPicture(i), RaceScoring::rowSlot(i)});
        m_hud->createChallengeRow(row);
    }
    m_hud->createTarget(m_s.relievedTarget, RaceScoring::rivalPicture(l.saved));
    m_hud->createBigGemPanel();
}

void RaceScene::showBanner() {
    RaceServices& s = *m_env.services;
    s.hideBanner();
    s.hideInterstitialOnly();
    if (SystemUtility::isAndroid()) {
        if (m_rt.random().integer(1, 100) <= BANNER_PERCENT_ANDROID)
            s.showBanner("playing_banner", static_cast<int>(SaveData::getBannerAdSelectAndroid(1)));
    } else {
        s.showBanner("playing_banner", static_cast<int>(SaveData::getBannerAdSelect(1)));
    }
}

void RaceScene::makePlayer() {
    m_riders = std::make_unique<CharacterManager>(m_rt);
    m_player = m_riders->addPlayer(m_world, m_course, guarded([this](const Riders::RiderEvent& e) { onRiderEvent(e); }));
    m_player->setMaxSpeed(GameConst::PLAYER_BASIC_SPEED);
}

void RaceScene::makeInput() {
    m_timers.set(INPUT_LOCK_MS, guarded([this](const engine::TimerEvent&) { m_s.inputLocked = false; }), 1);
    const engine::Screen& screen = m_rt.screen();
    m_tapArea = engine::display::newRect(m_hudLayer, screen.contentWidth / 2, screen.contentHeight / 2,
                                         screen.contentWidth, screen.contentHeight + 2 * TAP_MARGIN);
    m_tapArea.setName("tapArea");
    m_tapArea.setVisible(false);
    m_tapArea.setTouchHandler(guardedTouch());
    m_jumpHint = DrawUtility::newImage(m_hudLayer, "jumpbutton.png", screen.contentWidth / 2, screen.contentHeight - 160);
    engine::TweenParams fade;
    fade.timeMs = JUMP_HINT_FADE_MS;
    fade.to = {{engine::display::Prop::Alpha, 0}};
    m_transitions.to(m_jumpHint, std::move(fade));
    m_pauseButton = DrawUtility::newCircleButton(m_hudLayer, "pause", 45, 45, 0.5, 0.5,
                                                 guarded([this](DrawUtility::Button&) { pauseRace(); }));
    setInput(false);
}

engine::display::TouchHandler RaceScene::guardedTouch() {
    return m_lifetime.guard([this](const engine::TouchEvent& e) { return onTap(e); }, true);
}

void RaceScene::setInput(bool on) {
    m_s.inputOn = on;
    m_tapArea.setHitTestable(on);
    if (m_pauseButton) m_pauseButton->setEnabled(on);
}

void RaceScene::startMusic() {
    const auto i = m_rt.random().integer(1, 5);
    AudioManager::playBGM(RACE_TUNES[i - 1]);
}

void RaceScene::reportPage() {
    if (m_s.challengeRace) {
        const int n = std::min(m_s.ladder.saved, static_cast<int>(m_s.rivals.size()));
        m_env.services->asyncUpdateUserAccessPage("stage" + std::to_string(n));
    } else if (!m_s.stageType.empty()) {
        m_env.services->asyncUpdateUserAccessPage(m_s.stageType);
    }
}

void RaceScene::show(engine::ScenePhase phase, const nlohmann::json&) {
    if (phase == engine::ScenePhase::Will) {
        m_s.potBonusPercent = CharacterLevel::getCharacterDonabeBonus(m_s.riderNo);
        return;
    }
    if (m_s.crashed) return;
    setInput(true);
    m_resumeSlot = SystemUtility::resumeEventListener().install(guarded([this] { pauseRace(); }));
}

void RaceScene::destroy() {
    m_lifetime.end();
    m_resumeSlot.reset();
    if (m_riders) m_riders->dispose();
    if (m_course) m_course->dispose();
    m_transitions.cancelAll();
    m_timers.cancelAll();
    m_loops.clearAll();
    m_dialogLayer.removeSelf();
    m_tapArea.removeSelf();
    if (m_pauseButton) m_pauseButton->group.removeSelf();
    m_s.rivals.clear();
    AudioManager::stopAllSE();
    for (const char* name : {"propeller", "crow", "motor"}) AudioManager::stopSE(name);
    AudioManager::stopBGM(AudioManager::getCurentBGMTrack());
    AudioManager::playBGM(TITLE_TUNES[m_rt.random().integer(1, 3) - 1]);
}

}  // namespace Game
