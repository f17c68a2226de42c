/*
 * Declares a screen whose references are plain pointers, null until set from outside, and whose
 * Show and Hide switch the root object, not this component.
 */
#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <string>

namespace Assets::Scripts::Core::UI {

// A screen with an error message.
class UIErrorScreen : public Host::SceneComponent {
public:
    // Template-set.
    Host::SceneObject* Root = nullptr;
    Host::Text* MessageLabel = nullptr;

    void Show(const std::string& errorMessage);
    void Hide();

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
