#pragma once
// Shared fixture of the race tests: a headless runtime with a fixed seed and wall clock (local
// time at +09:00), the shipped content and models, a fresh save, the toast layer and sounds, and
// stand-ins for the race's dialogs and services that record what the race asked of them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../../CoreTestSupport.hpp"
#include "Script/Session.hpp"
#include "../../Model/ModelTestSupport.hpp"
#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Manager/AudioManager.hpp"
#include "Script/Manager/LifeTimer.hpp"
#include "Script/Model/GoldItem.hpp"
#include "Script/Model/Nankyoku.hpp"
#include "Script/Model/PlayerLevel.hpp"
#include "Script/Model/Skill.hpp"
#include "Script/Model/Station.hpp"
#include "Script/Scene/Game/RaceDialogs.hpp"
#include "Script/Scene/Game/RaceServices.hpp"
#include "Script/Util/Toast.hpp"

namespace race_test {

// Records every dialog the race opens; each closes when the test says (or at once).
class RecordingDialogs final : public RaceDialogs {
public:
    bool closeAtOnce = false;
    std::vector<std::string> opened;
    std::vector<Closed> pending;
    ResultValues result;

    void openPause(engine::DisplayObject, Closed c) override { add("pause", std::move(c)); }
    void openResult(engine::DisplayObject, const ResultValues& v, Closed c) override {
        result = v;
        add("result", std::move(c));
    }
    void openLevelup(engine::DisplayObject, Closed c) override { add("levelup", std::move(c)); }
    void openDonabeEvent(engine::DisplayObject, int, int, int, Closed c) override { add("donabeEvent", std::move(c)); }
    void openYamanotesen(engine::DisplayObject, Closed c) override { add("yamanotesen", std::move(c)); }
    void openNankyoku(engine::DisplayObject, Closed c) override { add("nankyoku", std::move(c)); }
    void openNextChallenge(engine::DisplayObject, int beaten, int next, Closed c) override {
        add("nextChallenge " + std::to_string(beaten) + " " + std::to_string(next), std::move(c));
    }
    void openCharity(engine::DisplayObject, Closed c) override { add("charity", std::move(c)); }

    // Closes the oldest open dialog; false when none is open.
    bool closeNext() {
        if (pending.empty()) return false;
        Closed c = std::move(pending.front());
        pending.erase(pending.begin());
        c();
        return true;
    }

private:
    void add(std::string name, Closed c) {
        opened.push_back(std::move(name));
        if (closeAtOnce)
            c();
        else
            pending.push_back(std::move(c));
    }
};

class RecordingServices final : public RaceServices {
public:
    std::vector<std::string> calls;
    std::string rateAnswer = "later";
    void sendHiscore(long long s) override { calls.push_back("hiscore " + std::to_string(s)); }
    void sendDistance(double m) override { calls.push_back("distance " + std::to_string(static_cast<long long>(m))); }
    void unlockLongRideAchievement(double m, const std::string& type) override {
        calls.push_back("longRide " + std::to_string(static_cast<long long>(m)) + " " + type);
    }
    void asyncUpdateUserAccessPage(const std::string& page) override { calls.push_back("page " + page); }
    void showBanner(const std::string& type, int) override { calls.push_back("banner " + type); }
    void showRateDialog(std::function<void(const std::string&)> answer) override {
        calls.push_back("rate");
        answer(rateAnswer);
    }
};

// The loading scene's model set-up and a fresh save on the active runtime.
inline void prepareModels() {
    model_test::loadContent();
    Station::init();
    Nankyoku::init();
    Skill::init();
    PlayerLevel::init();
    GoldItem::init();
    SaveData::active().init();
    GameData::active().init();
    GameData::active().tolviSkillName.reset();
    GameData::active().tolviSkillValue = 0;
    Toast::createLayer();
    Session::active().audio().init();
    Session::active().lives().load();
}

}  // namespace race_test
