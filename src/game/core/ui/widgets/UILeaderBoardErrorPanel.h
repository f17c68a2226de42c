#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <string>

namespace Assets::Scripts::Core::UI {

// Tells why the leaderboard cannot be shown.
class UILeaderBoardErrorPanel : public Host::SceneComponent {
public:
    // Template-set.
    Host::Text* ErrorLabel = nullptr;

    void ShowMessage(const std::string& text);
    void SetActive(bool value);

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
