#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <string>

namespace Assets::Scripts::Core::UI {

// A row of the leaderboard.
class UILeaderBoardUserCell : public Host::SceneComponent {
public:
    // Template-set.
    Host::Text* UserPosition = nullptr;
    Host::Text* UserNameLabel = nullptr;
    Host::Text* UserScoreLabel = nullptr;

    // The rows are filled by the leaderboard screen itself.
    void UpdateInfo() {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
