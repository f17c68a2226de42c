#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <string>

namespace Assets::Scripts::Core::LevelsLogic {

// One digit window of a code door: the script writes the digit, the content gives the style.
class CodeDisplay : public Host::SceneComponent {
public:
    // Content-set; without one the display shows nothing.
    Host::Text* Text = nullptr;

    void SetText(const std::string& text);
    void SetText(const std::string& text, const Host::Color& color);

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::LevelsLogic
