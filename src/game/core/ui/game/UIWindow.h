#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/gameplay/IDialogLayer.h"
#include "host/core/Fwd.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"

namespace Assets::Scripts::Core::UI {

class UIGameDialogPart;

// A window of the dialog layer shown next to an object of the world: it follows the screen point of its
// anchor, keeps inside the layer horizontally and aims its pointer at the anchor. The layer makes it from a
// template, keeps it under its panel and removes it again.
class UIWindow : public Host::SceneComponent, public Gameplay::IDialogWindow {
public:
    float mHorizontalPadding = 70.0f;
    // Template-set: the window body and its speech pointer.
    Host::RectTransform* Panel = nullptr;
    Host::RectTransform* Pointer = nullptr;

    // Takes the window under the root panel at unit scale, pointing at the anchor (none: the panel's origin),
    // and places it once.
    virtual void Init(UIGameDialogPart* owner, Host::RectTransform* rootPanel, Host::Transform* anchor);
    // The anchor's point in the root panel, x and y from its lower left corner.
    virtual Host::Vector3 CalculateLocalPosition();
    // Shows its content again in the current language and places the window.
    virtual void UpdateLocalization() { ManualUpdate(); }
    // Places the window and its pointer for the anchor's point now.
    void ManualUpdate();

    // None once the anchor's object is gone.
    Host::Transform* GetAnchor() const;
    UIGameDialogPart* Owner() const { return mOwner; }
    Host::RectTransform* RootPanel() const { return mRootPanel; }

    // The screen point of a world point by the camera of the layer's level, in the root panel (x and y from
    // its lower left corner).
    Host::Vector3 ProjectToRoot(const Host::Vector3& world) const;

    static void Declare(ClassTable& table);

private:
    UIGameDialogPart* mOwner = nullptr;
    Host::RectTransform* mRootPanel = nullptr;
    Host::Ref<Host::SceneObject> mAnchor;
};

// The transform of a watched object; none once it is gone.
Host::Transform* WatchedTransform(const Host::Ref<Host::SceneObject>& object);
// A watch on the transform's object; none for none.
Host::Ref<Host::SceneObject> Watch(Host::Transform* transform);

} // namespace Assets::Scripts::Core::UI
