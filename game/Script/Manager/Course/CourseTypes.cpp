/*
 * Turns the two course enums into fixed text through one overload each; the results are string
 * literals, so a caller may keep the pointer and must not free it.
 */
#include "Script/Manager/Course/CourseTypes.hpp"

const char* toString(PieceType type) {
    switch (type) {
    case PieceType::Slope: return "slope";
    case PieceType::Step: return "step";
    case PieceType::Hole: return "hole";
    case PieceType::Score: return "score";
    case PieceType::Item: return "item";
    case PieceType::JumpRamp: return "jumpramp";
    case PieceType::Cannon: return "cannon";
    case PieceType::Corn: return "corn";
    case PieceType::Corn90: return "corn90";
    case PieceType::Bridge: return "bridge";
    case PieceType::ScoreBridgeLeft: return "scorebridgeleft";
    case PieceType::ScoreBridgeRight: return "scorebridgeright";
    }
    // Reached only by a value outside the enumerators, such as a cast 12; leaving out a default
    // case lets compilers warn about an enumerator without text.
    return "slope";
}

const char* toString(GimmickType type) {
    switch (type) {
    case GimmickType::UpDown: return "updown";
    // Same text as PieceType::Step, so the string alone does not tell which enum it came from.
    case GimmickType::Step: return "step";
    case GimmickType::Steps: return "steps";
    case GimmickType::Mountain: return "mountain";
    // The one text here with a capital letter; comparisons must match case.
    case GimmickType::SteepSlope: return "steepSlope";
    case GimmickType::Propeller: return "propeller";
    case GimmickType::Rockfall: return "rockfall";
    }
    return "updown";
}
