#pragma once

#include "game/core/ui/UIPanel.h"
#include "host/core/Fwd.h"

#include <string>
#include <string_view>
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Core::UI {

// The common screen that tells the player what went wrong.
class UIErrorPanel : public UIPanel {
public:
    // Template-set.
    Host::Text* ErrorLabel = nullptr;

    // Writes the text into the label.
    void LogError(std::string_view text);
    // What the label shows; empty without a label.
    std::string Message() const;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
