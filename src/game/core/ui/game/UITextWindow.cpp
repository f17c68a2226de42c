/*
 * Sizes a window's body around the text it shows. Init turns the template layout into margins, and
 * each UpdateText adds them to the text's preferred size, so Init has to come first for the
 * margins to count. Speech windows keep the text's id and pass through the same UpdateText, both
 * when the id is set and when the localization is updated.
 */
#include "game/core/ui/game/UITextWindow.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextConstantsManager.h"
#include "host/content/ClassTableFields.h"
#include "host/ui/Font.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace Assets::Scripts::Core::UI {

namespace {

// An explicitly set area wins; the result is null when the area and the text are both unset.
Host::RectTransform* AreaOf(Host::RectTransform* area, const Host::Text* text) {
    if (area != nullptr || text == nullptr) return area;
    return text->sceneObject().GetComponent<Host::RectTransform>();
}

} // namespace

void UITextWindow::Init(UIGameDialogPart* owner, Host::RectTransform* rootPanel, Host::Transform* anchor) {
    if (const Host::RectTransform* area = AreaOf(SpeechTextArea, SpeechText)) {
        // The pivot splits the size delta between the two edges: at position 0, delta -20 and
        // pivot 0.5, the minimum is 10 and the maximum -10.
        mInitialTextAreaOffsetMin = area->anchoredPosition - Host::Vector2{area->sizeDelta.x * area->pivot.x,
                                                                           area->sizeDelta.y * area->pivot.y};
        mInitialTextAreaOffsetMax =
            area->anchoredPosition + Host::Vector2{area->sizeDelta.x * (1.0f - area->pivot.x),
                                                   area->sizeDelta.y * (1.0f - area->pivot.y)};
    }
    // Comes after the measuring, so nothing it does to the layout can enter the stored margins.
    UIWindow::Init(owner, rootPanel, anchor);
}

void UITextWindow::UpdateText(const std::string& text) {
    if (SpeechText == nullptr) return;
    const std::string shown = Localization::TextConstantsManager::ProcessText(text);
    const Host::Font& font = Host::Font::Of(*SpeechText);
    font.RequestCharactersInTexture(shown.size(), SpeechText->fontSize, SpeechText->fontStyle);
    SpeechText->text = shown;
    if (Panel == nullptr) return;
    // Subtracting the maximum edge adds its margin, since an inset there is negative: a preferred
    // width of 200 with edges 10 and -10 gives 220.
    Panel->SetSizeWithCurrentAnchors(Host::RectTransform::Axis::Horizontal,
                                     SpeechText->preferredWidth() + mInitialTextAreaOffsetMin.x -
                                         mInitialTextAreaOffsetMax.x);
    Panel->SetSizeWithCurrentAnchors(Host::RectTransform::Axis::Vertical,
                                     SpeechText->preferredHeight() + mInitialTextAreaOffsetMin.y -
                                         mInitialTextAreaOffsetMax.y);
}

void UITextWindow::Declare(ClassTable& table) {
    table.Class<UITextWindow, UIWindow>("UITextWindow")
        .Field("SpeechText", &UITextWindow::SpeechText)
        .Field("SpeechTextArea", &UITextWindow::SpeechTextArea);
}

void UISpeechWindow::SetTextId(const Nodus::GuidEx& id) {
    mTextId = id;
    UpdateText(Localization::LocalizationManager::GetText(id));
}

void UISpeechWindow::SetBorderColor(const Host::Color& color) {
    if (BackImg != nullptr) BackImg->color = color;
    if (PointerImg != nullptr) PointerImg->color = color;
}

// Works from the stored id, so text put in directly through UpdateText is replaced by that of the
// id.
void UISpeechWindow::UpdateLocalization() {
    UpdateText(Localization::LocalizationManager::GetText(mTextId));
}

void UISpeechWindow::Declare(ClassTable& table) {
    table.Class<UISpeechWindow, UITextWindow>("UISpeechWindow")
        .Field("BackImg", &UISpeechWindow::BackImg)
        .Field("PointerImg", &UISpeechWindow::PointerImg);
}

// Adds no fields; those of the speech window are registered with the base class.
void UIDialog::Declare(ClassTable& table) {
    table.Class<UIDialog, UISpeechWindow>("UIDialog");
}

void UIMonolog::Declare(ClassTable& table) {
    table.Class<UIMonolog, UISpeechWindow>("UIMonolog");
}

} // namespace Assets::Scripts::Core::UI
