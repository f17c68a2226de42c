#include "game/core/ui/comics/UILogoPart.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"

namespace Assets::Scripts::Core::UI {

void UILogoPart::Declare(ClassTable& table) {
    table.Class<UILogoPart, UIPart>("UILogoPart").Field("LogoPanel", &UILogoPart::LogoPanel);
}

void UILogoPanel::Declare(ClassTable& table) {
    table.Class<UILogoPanel, UIPanel>("UILogoPanel");
}

} // namespace Assets::Scripts::Core::UI
