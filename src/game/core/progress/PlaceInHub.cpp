/*
 * Maps hub levels to their ids and back by comparing against the progress id constants; it keeps
 * no state.
 */
#include "game/core/progress/PlaceInHub.h"

#include "game/core/CMDefinesProgress.h"

namespace Assets::Scripts::Core {

namespace Progress = CMDefines::Progress;

Nodus::GuidEx PlaceInHub::GetLevelId(Level level) {
    // There is no default label: a number such as 7 matches no case and reaches the final return.
    switch (level) {
    case Level::Terminal:
        return Progress::TerminalLevelId;
    case Level::SpareKeyRoom:
        return Progress::SpareKeyRoomLevelId;
    case Level::ComputingNode:
        return Progress::ComputingNodeLevelId;
    case Level::Workshop:
        break;
    }
    return Progress::WorkshopLevelId;
}

PlaceInHub::Level PlaceInHub::GetLevel(Nodus::GuidEx levelId) {
    if (levelId == Progress::TerminalLevelId) return Level::Terminal;
    if (levelId == Progress::SpareKeyRoomLevelId) return Level::SpareKeyRoom;
    if (levelId == Progress::ComputingNodeLevelId) return Level::ComputingNode;
    return Level::Workshop;
}

// Tells the real workshop id from a foreign one, which GetLevel maps to Workshop as well.
bool PlaceInHub::IsLevelOfHub(Nodus::GuidEx levelId) {
    return levelId == Progress::WorkshopLevelId || levelId == Progress::TerminalLevelId ||
           levelId == Progress::SpareKeyRoomLevelId || levelId == Progress::ComputingNodeLevelId;
}

} // namespace Assets::Scripts::Core
