#pragma once
// CourseStretch: the schedule of one course — the current item stretch and its metres, the
// temporary stretch modes (cave, sea, motor, pot, gold pot, flat, mountain, steep slope), the
// slots that let items and patterns come (item due, big pattern, cannon, forced pot), the
// chooser's cooldowns and the last realised record, and the milestone gate.
//
// Ownership: a plain record owned by the CourseManager and shared by reference with the parts
// that keep the schedule: the chooser decides with it and opens stretches, the realiser sets the
// item metres and the last record, the ground builders end the cave and sea stretches at their
// end metre, and the per-frame milestones open and close the slots. A replacement chooser gets it
// as the real one does (CourseManager::ChunkBuilder).
#include <optional>

#include "Script/Manager/Course/CourseTypes.hpp"

struct CourseStretch {
    CoursePiece lastPiece{PieceType::Slope, 0, 0, {}, false, false};
    Cooldown cooldown;
    bool flatFlg = false;
    bool isCave = false, isSea = false, isMotor = false, isDB = false, isDBGold = false;
    StretchRecord mountain;
    StretchRecord steepSlope;
    bool itemDue = false;
    bool bigPatternOk = false;
    bool cannonOk = true;
    bool dbAppearFlg = false;
    bool milestoneGate = true;  // milestones fire only while true
    std::optional<ItemCourse> itemCourse;
    std::optional<double> itemStartMetre;
    std::optional<double> itemEndMetre;
    int lastItemIndex = 0;
};
