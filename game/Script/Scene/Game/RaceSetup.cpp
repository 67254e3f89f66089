// Reading a race's setup from the save and the race record.
#include "Script/Scene/Game/RaceSetup.hpp"
#include "Script/Session.hpp"

#include "Script/Data/GameData.hpp"
#include "Script/Data/SaveData.hpp"
#include "Script/Model/RiderNumber.hpp"
#include "Script/Model/Skill.hpp"

namespace Game {

RaceSetup RaceSetup::read() {
    RaceSetup s;
    s.rivals = Challenge::get(Challenge::RIVALS);
    const int count = static_cast<int>(s.rivals.size());
    // The ladder and the relieved target use the same saved number and rival count, so they agree
    // on whether the race is past the end.
    s.ladder = RaceScoring::ladder(SaveData::active().getChallengeNo(), count);
    s.relievedTarget = RaceScoring::relievedTarget(s.rivals, SaveData::active().getChallengeNo(), SaveData::active().getChallengeCnt());
    s.riderNo = RiderNumber::of(SaveData::active().getTolviCurrentNo());
    const double item = SaveData::active().getSkillNo();
    // A number without a skill row becomes 0, so no stage item bonus applies.
    s.stageItem = Skill::getData(item) ? static_cast<int>(item) : 0;
    s.stageType = GameData::active().stageType;
    s.challengeRace = s.stageType == "nomal";
    s.playerLevel = SaveData::active().getLevel();
    // Rider numbers above 15 pass level 0, which riderSkill ignores for them.
    const RaceScoring::RiderSkill skill =
        RaceScoring::riderSkill(s.riderNo, s.riderNo <= 15 ? SaveData::active().getTolviHaveNo(s.riderNo) : 0);
    // Assigned even when empty, to clear the previous race's skill. The value then keeps its old
    // number, so readers must test the name first.
    GameData::active().tolviSkillName = skill.name;
    if (skill.name) GameData::active().tolviSkillValue = skill.value;
    return s;
}

}  // namespace Game
