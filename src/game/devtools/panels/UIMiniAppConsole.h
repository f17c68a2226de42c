#pragma once

#include "game/core/ui/common/UIButton.h"

namespace Assets::Scripts::DevTools {

// The small button that opens the log console; the interface root follows its OnClick.
class UIMiniAppConsole : public Core::UI::UIButton {
public:
    void ManualAwake() { mAwake = true; }
    bool IsAwake() const { return mAwake; }

    static void Declare(ClassTable& table);

private:
    bool mAwake = false;
};

} // namespace Assets::Scripts::DevTools
