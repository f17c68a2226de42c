#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/camera/CameraController.h"
#include "game/core/ui/UIPanel.h"
#include "host/core/Fwd.h"

#include <vector>

namespace Assets::Scripts::Core {
class ScreenInputDefaults;
}

namespace Assets::Scripts::Core::UI {

class UIButton;
class UIScreenInputSetupItem;

// The touch layout editor: one draggable copy per on-screen control over the running game, one common
// scale, and Apply storing only what differs from the defaults.
class UIScreenInputSetupPanel : public UIPanel {
public:
    CullingTypes mPreviousCullingMask = CullingTypes::DrawAll;
    // Template-set.
    const ScreenInputDefaults* Defaults = nullptr;
    std::vector<UIScreenInputSetupItem*> Controls;
    UIButton* CloseBtn = nullptr;
    UIButton* ApplyBtn = nullptr;
    UIButton* ResetBtn = nullptr;
    Host::Slider* ScaleSlider = nullptr;

    void Show(Host::Object* sender) override;
    void Hide() override;

    void ApplyDefaults();
    void ApplyConfig();
    void ResetBtn_OnClick();
    void ApplyBtn_OnClick();

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;

private:
    void UserTouchInfo_OnScaleChanged(float scale);
    void ReturnToPrevious();
    float SliderValue() const;
};

} // namespace Assets::Scripts::Core::UI
