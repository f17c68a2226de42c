#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::Core::UI {

class UIGameDialogPart;

// A window of the dialog layer shown next to an object of the world: the layer makes it from a template,
// keeps it under its panel and removes it again.
class UIWindow : public Host::SceneComponent {
public:
    float mHorizontalPadding = 70.0f;
    // Template-set: the window body and its speech pointer.
    Host::RectTransform* Panel = nullptr;
    Host::RectTransform* Pointer = nullptr;

    // Takes the window under the root panel at unit scale, pointing at the anchor (none: the panel's origin).
    virtual void Init(UIGameDialogPart* owner, Host::RectTransform* rootPanel, Host::Transform* anchor);
    // Shows its content again in the current language.
    virtual void UpdateLocalization() {}

    Host::Transform* GetAnchor() const { return mAnchor; }
    UIGameDialogPart* Owner() const { return mOwner; }

    static void Declare(ClassTable& table);

private:
    UIGameDialogPart* mOwner = nullptr;
    Host::RectTransform* mRootPanel = nullptr;
    Host::Transform* mAnchor = nullptr;
};

} // namespace Assets::Scripts::Core::UI
