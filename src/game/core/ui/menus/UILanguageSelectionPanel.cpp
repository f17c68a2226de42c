/*
 * Builds one button per language pack, stacks the buttons in a scrolling list and links them for
 * directional navigation. A click previews a language by setting it globally at once, and three
 * stored values track the outcome: the language at showing, the one last clicked and the one
 * applied, if any. Show resets them, Preview and Apply change them, and Deactivate reads them to
 * decide whether to restore the first. The buttons are made once in OnCreated and reused by later
 * showings.
 */
#include "game/core/ui/menus/UILanguageSelectionPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ui/common/UIBackground.h"
#include "game/core/ui/common/UINavigation.h"
#include "game/core/ui/menus/ReturnControls.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/SceneObject.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Assets::Scripts::Core::UI {
namespace UILanguageSelectionPanelParts {

// The control's neighbours, made on it when its template gave it none.
UINavigation& NavigationOf(UIControl& control) {
    if (control.Navigation == nullptr) {
        // An existing component is looked up first, so a second one is added only when the object
        // has none. The result is kept on the control, which makes repeated calls cheap.
        control.Navigation = control.sceneObject().GetComponent<UINavigation>();
        if (control.Navigation == nullptr) control.Navigation = control.sceneObject().AddComponent<UINavigation>();
    }
    return *control.Navigation;
}

} // namespace UILanguageSelectionPanelParts

using Localization::LanguageId;
using Localization::LocalizationManager;
using UILanguageSelectionPanelParts::NavigationOf;

bool UILanguageSelectionPanel_LanguageBtn::Selected() const {
    // The backdrop's own active flag is the stored state, so a button without a backdrop always
    // reads as not selected.
    return SelectedBackground != nullptr && SelectedBackground->sceneObject().activeSelf();
}

void UILanguageSelectionPanel_LanguageBtn::Selected(bool selected) {
    if (SelectedBackground != nullptr) SelectedBackground->sceneObject().SetActive(selected);
}

void UILanguageSelectionPanel_LanguageBtn::Declare(ClassTable& table) {
    table.Class<UILanguageSelectionPanel_LanguageBtn, UIButton>("UILanguageSelectionPanel_LanguageBtn")
        .Field("FlagImage", &UILanguageSelectionPanel_LanguageBtn::FlagImage)
        .Field("Label", &UILanguageSelectionPanel_LanguageBtn::Label)
        .Field("SelectedBackground", &UILanguageSelectionPanel_LanguageBtn::SelectedBackground)
        .Field("Language", &UILanguageSelectionPanel_LanguageBtn::Language);
}

void UILanguageSelectionPanel::OnCreated() {
    UIPanel::OnCreated();
    ReturnOnClick(*this, {Background, CloseBtn});
    if (ApplyBtn != nullptr) ApplyBtn->OnClick.Add([this](UIControl*) { Apply(); });
    // Closing and applying are already wired by now, so a panel without a list still works; the
    // button vector stays empty and the loops over it do nothing.
    if (LanguageBtnTemplate == nullptr || ScrollRect == nullptr || ScrollRect->content == nullptr) return;

    Host::RectTransform& content = *ScrollRect->content;
    const int count = LocalizationManager::LanguagesCount();
    Host::RectTransform* templateRect = LanguageBtnTemplate->RectTransform();
    const float height = templateRect != nullptr ? templateRect->height() : 0.0f;
    const Host::Vector2 offset = LanguageBtnPlacementOffset;
    const float spacing = LanguageBtnPlacementSpacing;
    // Three buttons 100 high with an offset and spacing of 20 need 40 + 300 + 40 = 380. The max
    // keeps an empty list from subtracting a gap.
    content.SetSizeWithCurrentAnchors(Host::RectTransform::Axis::Vertical,
                                      2.0f * offset.y + static_cast<float>(count) * height +
                                          static_cast<float>(std::max(count - 1, 0)) * spacing);

    for (int i = 0; i < count; ++i) {
        const LocalizationManager::LanguagePackDesc desc = LocalizationManager::GetPackDesc(i);
        auto* button = Host::Instantiate(*LanguageBtnTemplate, &content.sceneObject().transform(), false);
        if (Host::RectTransform* rect = button->RectTransform()) {
            // The width is set before it is read back below, because the horizontal position
            // depends on it.
            rect->SetSizeWithCurrentAnchors(Host::RectTransform::Axis::Horizontal, content.width() - 2.0f * offset.x);
            const float w = rect->width(), h = rect->height();
            // The pivot terms turn the wanted top left corner into a pivot position. With height
            // 100, offset and spacing 20 and a pivot of 0.5, the rows land at y = -70, -190 and
            // -310.
            rect->anchoredPosition = {rect->pivot.x * w + offset.x,
                                      -offset.y - (h + spacing) * static_cast<float>(i) - rect->pivot.y * h};
        }
        button->Language = desc.Language;
        if (button->Label != nullptr) button->Label->text = desc.NativeName;
        if (button->FlagImage != nullptr) {
            Common::SpriteReference flag = desc.NativeFlag;
            button->FlagImage->sprite = flag.Value();
        }
        // The lambda holds the button's pointer by value, so each click previews its own language.
        button->OnClick.Add([this, button](UIControl*) { Preview(*button); });
        button->sceneObject().SetActive(true);
        mAvailableLanguageBtns.push_back(button);
    }

    // Linking takes a second pass because a button's lower neighbour does not exist yet while the
    // first loop creates it.
    for (std::size_t i = 0; i < mAvailableLanguageBtns.size(); ++i) {
        UINavigation& navigation = NavigationOf(*mAvailableLanguageBtns[i]);
        navigation.Top = i > 0 ? mAvailableLanguageBtns[i - 1] : nullptr;
        navigation.Bottom = i + 1 < mAvailableLanguageBtns.size() ? mAvailableLanguageBtns[i + 1] : nullptr;
    }
    // front() and back() below need at least one button.
    if (mAvailableLanguageBtns.empty()) return;
    // Joins the list's open ends to the close button above and the apply button below, replacing
    // the nulls the loop left there.
    if (CloseBtn != nullptr) {
        NavigationOf(*CloseBtn).Bottom = mAvailableLanguageBtns.front();
        NavigationOf(*mAvailableLanguageBtns.front()).Top = CloseBtn;
    }
    if (ApplyBtn != nullptr) {
        NavigationOf(*mAvailableLanguageBtns.back()).Bottom = ApplyBtn;
        NavigationOf(*ApplyBtn).Top = mAvailableLanguageBtns.back();
    }
}

void UILanguageSelectionPanel::MarkSelected(LanguageId language) {
    for (UILanguageSelectionPanel_LanguageBtn* button : mAvailableLanguageBtns)
        button->Selected(button->Language == language);
}

void UILanguageSelectionPanel::Show(Host::Object* sender) {
    // Clears the apply of an earlier showing; otherwise Deactivate would take this showing as
    // applied and keep a mere preview.
    mAppliedSelectedLanguage.reset();
    mInitiallySelectedLanguage = mNewSelectedLanguage = LocalizationManager::GetLanguage();
    MarkSelected(mInitiallySelectedLanguage);
    for (UILanguageSelectionPanel_LanguageBtn* button : mAvailableLanguageBtns)
        if (button->Language == mInitiallySelectedLanguage) ManualSelect(button);
    UIPanel::Show(sender);
}

void UILanguageSelectionPanel::Preview(UILanguageSelectionPanel_LanguageBtn& button) {
    // mInitiallySelectedLanguage is left alone here, so any number of previews can still be
    // undone.
    mNewSelectedLanguage = button.Language;
    LocalizationManager::SetLanguage(mNewSelectedLanguage);
    MarkSelected(mNewSelectedLanguage);
    if (ApplyBtn == nullptr) return;
    // Moving up from apply leads back to the language just clicked rather than to the last row.
    // The flag marks this link as temporary until apply loses the selection.
    NavigationOf(*ApplyBtn).Top = &button;
    mApplyBtnTempNavigationActivated = true;
    ManualSelect(ApplyBtn);
}

void UILanguageSelectionPanel::Apply() {
    // Recorded before the return, so that a Deactivate caused by leaving finds the value and keeps
    // the language.
    mAppliedSelectedLanguage = mNewSelectedLanguage;
    LocalizationManager::SetLanguage(mNewSelectedLanguage);
    OnLanguageSelected.Raise(this);
    ReturnFromPanel(*this);
}

// Leaving without an apply undoes the preview.
void UILanguageSelectionPanel::Deactivate() {
    UIPanel::Deactivate();
    if (!mAppliedSelectedLanguage) LocalizationManager::SetLanguage(mInitiallySelectedLanguage);
}

void UILanguageSelectionPanel::PointApplyUpAtLast() {
    if (ApplyBtn != nullptr && !mAvailableLanguageBtns.empty())
        NavigationOf(*ApplyBtn).Top = mAvailableLanguageBtns.back();
}

void UILanguageSelectionPanel::OnSelectableChanged(UIControl* old) {
    // Only a move away from apply, with the temporary link in place, restores the normal one.
    if (old != nullptr && old == ApplyBtn && mApplyBtnTempNavigationActivated) {
        mApplyBtnTempNavigationActivated = false;
        PointApplyUpAtLast();
    }
    for (UILanguageSelectionPanel_LanguageBtn* button : mAvailableLanguageBtns)
        if (Selected() == button) ScrollTo(*button);
}

void UILanguageSelectionPanel::PointerClickableItem_OnPointerClick(UIControl* control) {
    UIPanel::PointerClickableItem_OnPointerClick(control);
    // The flag is not cleared here; if it is set, the next move away from apply just writes the
    // same link again.
    PointApplyUpAtLast();
}

// A list no taller than its viewport has nowhere to go and stays at its top.
void UILanguageSelectionPanel::ScrollTo(const UILanguageSelectionPanel_LanguageBtn& button) {
    if (ScrollRect == nullptr || ScrollRect->content == nullptr || ScrollRect->viewport == nullptr) return;
    const Host::RectTransform* rect = button.RectTransform();
    if (rect == nullptr) return;
    // Rows lie below the top at negative y, so the absolute value is the distance down the
    // content.
    const float y = std::fabs(rect->anchoredPosition.y);
    const float total = ScrollRect->content->height();
    const float half = ScrollRect->viewport->height() / 2.0f;
    float d = 0.0f;
    // This case also keeps the division below from having a zero or negative divisor.
    if (total - 2.0f * half <= 0.0f)
        d = 0.0f;
    else if (y > total - half)
        d = 1.0f;
    else if (y >= half)
        d = (y - half) / (total - 2.0f * half);
    // The scroll position runs from 1 at the top to 0 at the bottom, hence the flip. With content
    // 380 and viewport 200, rows at 70, 190 and 310 give d = 0, 90 / 180 = 0.5 and 1, so the
    // middle row is centred and the outer ones stop at the ends.
    ScrollRect->SetVerticalNormalizedPosition(1.0f - d);
}

void UILanguageSelectionPanel::Declare(ClassTable& table) {
    table.Class<UILanguageSelectionPanel, UIPanel>("UILanguageSelectionPanel")
        .Field("Background", &UILanguageSelectionPanel::Background)
        .Field("CloseBtn", &UILanguageSelectionPanel::CloseBtn)
        .Field("ApplyBtn", &UILanguageSelectionPanel::ApplyBtn)
        .Field("ScrollRect", &UILanguageSelectionPanel::ScrollRect)
        .Field("LanguageBtnTemplate", &UILanguageSelectionPanel::LanguageBtnTemplate)
        .Field("LanguageBtnPlacementOffset", &UILanguageSelectionPanel::LanguageBtnPlacementOffset)
        .Field("LanguageBtnPlacementSpacing", &UILanguageSelectionPanel::LanguageBtnPlacementSpacing);
}

} // namespace Assets::Scripts::Core::UI
