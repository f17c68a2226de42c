#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector2.h"

#include <cstddef>
#include <span>
#include <vector>

namespace Assets::Scripts::Core::UI {

class UIScreenInputButton;

// The game screen's touch input: once per frame it casts the mouse's left button and every finger on the
// screen onto the on-screen buttons' areas, presses the buttons hit and releases every other one. A hit on
// an exact area presses its owner; one on an approximate area presses the active button nearest the touch.
class UIGameInputPart : public Host::SceneComponent {
public:
    // Template-set: the buttons this part drives.
    std::vector<UIScreenInputButton*> Buttons;

    // One frame of hit-testing with the given points held (screen units).
    void HitTest(std::span<const Host::Vector2> points);
    // The button for the point, or none.
    UIScreenInputButton* ButtonAt(Host::Vector2 point) const;

    // Its place in the play screen's show and cover: covered, every button is let go.
    void ManualAwake() {}
    void OnShow() {}
    void OnDeactivate() { HitTest({}); }
    // Whether the play screen's view mode shows the on-screen controls.
    bool Visibility() const { return mVisible; }
    void Visibility(bool visible) { mVisible = visible; }

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<bool> mHit;
    std::vector<Host::Vector2> mPoints;
    bool mVisible = true;
};

} // namespace Assets::Scripts::Core::UI
