/*
 * Shows and hides an error message by switching a root object and filling a label. Each reference
 * is checked on its own, so a missing label still lets the screen appear. Hide leaves the old
 * message in the label until the next Show replaces it.
 */
#include "game/core/ui/widgets/UIErrorScreen.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/ui/Text.h"

namespace Assets::Scripts::Core::UI {

void UIErrorScreen::Show(const std::string& errorMessage) {
    if (Root != nullptr) Root->SetActive(true);
    if (MessageLabel != nullptr) MessageLabel->text = errorMessage;
}

void UIErrorScreen::Hide() {
    if (Root != nullptr) Root->SetActive(false);
}

void UIErrorScreen::Declare(ClassTable& table) {
    table.Class<UIErrorScreen>("UIErrorScreen")
        .Field("Root", &UIErrorScreen::Root)
        .Field("MessageLabel", &UIErrorScreen::MessageLabel);
}

} // namespace Assets::Scripts::Core::UI
