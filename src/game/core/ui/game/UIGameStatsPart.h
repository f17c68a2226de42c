#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::Core::UI {

enum class UIGamePanel_ViewMode : std::int32_t;

// The run's timer, loot counter and item icons on the play screen. Here: its place in the play screen's
// show, cover and view mode.
class UIGameStatsPart : public Host::SceneComponent {
public:
    // Template-set: the timer's panel, shown in the play view.
    Host::SceneObject* TimerPanel = nullptr;

    void ManualAwake() {}
    void OnShow() { mShown = true; }
    void OnDeactivate() { mShown = false; }
    // Normal shows the timer panel.
    void ChangeViewMode(UIGamePanel_ViewMode mode);
    bool Visibility() const;
    void Visibility(bool visible);
    bool Shown() const { return mShown; }

    static void Declare(ClassTable& table);

private:
    bool mShown = false;
};

} // namespace Assets::Scripts::Core::UI
