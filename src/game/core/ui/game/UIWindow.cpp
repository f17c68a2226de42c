#include "game/core/ui/game/UIWindow.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Transform.h"
#include "host/ui/RectTransform.h"

namespace Assets::Scripts::Core::UI {

void UIWindow::Init(UIGameDialogPart* owner, Host::RectTransform* rootPanel, Host::Transform* anchor) {
    mOwner = owner;
    mRootPanel = rootPanel;
    mAnchor = anchor;
    if (rootPanel != nullptr) transform().SetParent(&rootPanel->transform(), false);
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void UIWindow::Declare(ClassTable& table) {
    table.Class<UIWindow>("UIWindow")
        .Field("mHorizontalPadding", &UIWindow::mHorizontalPadding)
        .Field("Panel", &UIWindow::Panel)
        .Field("Pointer", &UIWindow::Pointer);
}

} // namespace Assets::Scripts::Core::UI
