#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"
#include "host/ui/EventSystem.h"

#include <vector>

namespace Assets::Scripts::Core::UI {

class UIScreenInputButton;

// Keeps the on-screen buttons that listen to a pointer release on its rectangle.
class UIClickArea_PointerUpListener : public Host::SceneComponent, public Host::IPointerUpHandler {
public:
    void AddListener(UIScreenInputButton* button) { mListeners.push_back(button); }
    // The first occurrence only.
    void RemoveListener(UIScreenInputButton* button);
    const std::vector<UIScreenInputButton*>& Listeners() const { return mListeners; }

    void OnPointerUp(Host::PointerEventData&) override {}

    static void Declare(ClassTable& table);

private:
    std::vector<UIScreenInputButton*> mListeners;
};

} // namespace Assets::Scripts::Core::UI
