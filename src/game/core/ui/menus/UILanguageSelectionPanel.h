#pragma once

#include "game/core/localization/LocalizationManager.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/ui/common/UIButton.h"
#include "host/core/Fwd.h"
#include "host/core/Vector2.h"
#include "nodus/base/Event.h"

#include <optional>
#include <vector>

namespace Host {
class ScrollRect;
}

namespace Assets::Scripts::Core::UI {

class UIBackground;

// One language of the list: its flag, its own name, and a backdrop shown while it is the chosen one.
class UILanguageSelectionPanel_LanguageBtn : public UIButton {
public:
    // Template-set.
    Host::Image* FlagImage = nullptr;
    Host::Text* Label = nullptr;
    Host::Image* SelectedBackground = nullptr;
    Localization::LanguageId Language = Localization::LanguageId::English;

    bool Selected() const;
    void Selected(bool selected);

    static void Declare(ClassTable& table);
};

// The list of language packs. A click switches the whole interface at once as a preview; apply keeps it,
// while leaving any other way puts back the language the panel was shown with.
class UILanguageSelectionPanel : public UIPanel {
public:
    Nodus::Event<UILanguageSelectionPanel*> OnLanguageSelected;

    // Template-set.
    UIBackground* Background = nullptr;
    UIButton* CloseBtn = nullptr;
    UIButton* ApplyBtn = nullptr;
    Host::ScrollRect* ScrollRect = nullptr;
    UILanguageSelectionPanel_LanguageBtn* LanguageBtnTemplate = nullptr;
    Host::Vector2 LanguageBtnPlacementOffset{20.0f, 20.0f};
    float LanguageBtnPlacementSpacing = 20.0f;

    const std::vector<UILanguageSelectionPanel_LanguageBtn*>& LanguageButtons() const {
        return mAvailableLanguageBtns;
    }

    void Show(Host::Object* sender) override;
    void Deactivate() override;

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;
    void OnSelectableChanged(UIControl* old) override;
    void PointerClickableItem_OnPointerClick(UIControl* control) override;

private:
    void Preview(UILanguageSelectionPanel_LanguageBtn& button);
    void Apply();
    void MarkSelected(Localization::LanguageId language);
    void ScrollTo(const UILanguageSelectionPanel_LanguageBtn& button);
    void PointApplyUpAtLast();

    std::vector<UILanguageSelectionPanel_LanguageBtn*> mAvailableLanguageBtns;
    Localization::LanguageId mInitiallySelectedLanguage = Localization::LanguageId::English;
    Localization::LanguageId mNewSelectedLanguage = Localization::LanguageId::English;
    std::optional<Localization::LanguageId> mAppliedSelectedLanguage;
    bool mApplyBtnTempNavigationActivated = false;
};

} // namespace Assets::Scripts::Core::UI
