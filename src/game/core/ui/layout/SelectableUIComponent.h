#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Event.h"
#include "nodus/base/Subscription.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Host {
class Button;
}

namespace Assets::Scripts::Core::UI {

class UIButton;
class UIControl;

// An element a layout can select, with neighbour links of its own. It passes on the clicks of the button on
// its object (the toolkit's standard one or a UIButton) as OnClickByTargetObject, except those its own
// ManualDown and ManualUp make.
class SelectableUIComponent : public Host::SceneComponent {
public:
    Nodus::Event<SelectableUIComponent*> OnClickByTargetObject;
    Nodus::Event<SelectableUIComponent*> OnSelect;

    // Template-set.
    std::string Name;
    std::int32_t SortIndex = 0;
    SelectableUIComponent* Left = nullptr;
    SelectableUIComponent* Right = nullptr;
    SelectableUIComponent* Top = nullptr;
    SelectableUIComponent* Bottom = nullptr;
    Host::RectTransform* Transform = nullptr;

    // Name, or the object's name while it is empty.
    std::string GetName() const;
    void ManualDown(Host::Object* sender);
    void ManualUp(Host::Object* sender);
    void Select();

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBtnPressed();
    void Button_OnClick(UIControl* control);

    bool mClickedByMe = false;
    Host::Ref<Host::Button> mToolkitButton;
    std::optional<std::uint64_t> mToolkitClick;
    Nodus::Subscription mButtonClick;
};

} // namespace Assets::Scripts::Core::UI
