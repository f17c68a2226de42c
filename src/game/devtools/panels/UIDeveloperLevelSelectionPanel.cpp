/*
 * Lays out a row for each catalogue level when the panel is created, and loads a level when its
 * button is clicked. OnCreated wires the back button and runs MakeRows, which puts a label, an
 * anchor and a button per level under ContentPanel. The anchor carries the level id from MakeRows
 * to LevelBtn_OnClick, which reads it back through the clicked button. Positions are computed once
 * from the sizes and pivots of the templates and the content's width, so these must be final
 * before the panel is created.
 */
#include "game/devtools/panels/UIDeveloperLevelSelectionPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameContext.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/gameplay/IScriptObserver.h"
#include "game/core/gameplay/Level.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/UIPart.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/levelselect/UILevelSelector_LevelInfoItem.h"
#include "game/devtools/panels/UIDeveloperLevelSelectionPanel_Label.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/SceneObject.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace Assets::Scripts::DevTools {

using Core::UI::UILevelSelector_LevelInfoItem;
using Core::UI::UILevelSelector_LevelInfoItemAnchor;

void UIDeveloperLevelSelectionPanel::OnCreated() {
    UIPanel::OnCreated();
    if (BackBtn != nullptr)
        BackBtn->OnClick.Add([this](Core::UI::UIControl*) {
            // The owner and its controller are looked up at the click, so the button does nothing
            // while either is missing.
            const Core::UI::UIPart* owner = GetOwner();
            if (owner != nullptr && owner->Controller != nullptr) owner->Controller->ReturnToPreviousPanel(nullptr);
        });
    MakeRows();
}

void UIDeveloperLevelSelectionPanel::MakeRows() {
    // Leaving here or at the next check makes no rows at all, and RowsMade stays false.
    if (ContentPanel == nullptr || LabelTemplate == nullptr || LevelInfoItemTemplate == nullptr) return;
    const Host::RectTransform* buttonRect = LevelInfoItemTemplate->sceneObject().GetComponent<Host::RectTransform>();
    if (buttonRect == nullptr || LabelTemplate->Transform == nullptr) return;
    const float h = buttonRect->height();
    const float w = buttonRect->width();
    const Host::Vector2 buttonPivot = buttonRect->pivot;
    const float lx = LabelTemplate->Transform->pivot.x;
    const float width = ContentPanel->width();

    const Core::LevelsDefines* catalogue = Core::DefaultTemplatesLinker::Instance().LevelsDefines;
    // Stands in for a missing catalogue. It has to be a named local, as levels is a reference that
    // is used down to the end of the loop.
    const std::vector<Core::LevelDefineDesc> none;
    const std::vector<Core::LevelDefineDesc>& levels = catalogue != nullptr ? catalogue->Levels : none;
    // One Spacing above each row and one below the last: three rows of height 100 need 120 * 3 +
    // 20 = 380. With no levels the content is one Spacing high.
    ContentPanel->SetSizeWithCurrentAnchors(Host::RectTransform::Axis::Vertical,
                                            (h + Spacing) * static_cast<float>(levels.size()) + Spacing);
    Core::ProgressManager& progress = Core::GameContext::Current().Progress();
    Host::Transform* parent = &ContentPanel->transform();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Core::LevelDefineDesc& level = levels[i];
        const bool playable = progress.IsLevelIncludedAndPlayable(level.Id);
        const auto index = static_cast<float>(i);
        // Three gaps are taken off: left of the label, between label and button, and right of the
        // button. A content width of 600 and a button width of 100 leave 600 - 20 - 20 - 100 - 20
        // = 440.
        const float labelWidth = width - Spacing - Spacing - w - Spacing;
        // Rows run downwards, so y is negative. With height 100 and pivot 0.5, row 0 lies at -50 -
        // 0 - 20 = -70 and row 1 at -50 - 100 - 40 = -190, which is 120 apart, a height plus a
        // Spacing.
        const float y = -buttonPivot.y * h - h * index - Spacing * (index + 1.0f);

        UIDeveloperLevelSelectionPanel_Label* label = Host::Instantiate(*LabelTemplate, parent, false);
        label->sceneObject().SetName(level.Name + "_Label");
        if (label->LabelTxt != nullptr) label->LabelTxt->text = level.Name;
        if (label->BackgroundImg != nullptr)
            label->BackgroundImg->color = playable ? Host::Color{1.0f, 1.0f, 1.0f, 1.0f} : Host::Color{0.5f, 0.5f, 0.5f, 1.0f};
        if (label->Transform != nullptr) {
            // The pivot share of the width is added so that the left edge falls at Spacing
            // whatever the pivot: with width 440 and pivot 0.5, x is 240 and the label covers 20
            // to 460.
            label->Transform->anchoredPosition = {labelWidth * lx + Spacing, y};
            label->Transform->SetSizeWithCurrentAnchors(Host::RectTransform::Axis::Horizontal, labelWidth);
        }
        mLabels.push_back(label);

        Host::SceneObject* anchorObject = Host::SceneObject::Create(level.Name + "_Anchor", parent);
        auto* anchorRect = anchorObject->AddComponent<Host::RectTransform>();
        // Placed from the content's pivot, as a plain local position is.
        anchorRect->anchorMin = anchorRect->anchorMax = ContentPanel->pivot;
        anchorRect->sizeDelta = {0.0f, 0.0f};
        // Continuing those numbers, the button's x is 50 + 440 + 40 = 530, so it covers 480 to 580
        // and leaves 20 on each side. The 40 is a literal, so a change of Spacing has to be
        // carried over to it.
        const Host::Vector2 at{buttonPivot.x * w + labelWidth + 40.0f, y};
        anchorRect->anchoredPosition = at;
        anchorObject->transform().SetLocalPosition({at.x, at.y, 0.0f});
        auto* anchor = anchorObject->AddComponent<UILevelSelector_LevelInfoItemAnchor>();
        anchor->LevelId = level.Id;

        UILevelSelector_LevelInfoItem* button = Host::Instantiate(*LevelInfoItemTemplate, parent, false);
        button->ManualAwake();
        button->SetAnchorItem(anchor);
        // Every button gets the Open look, whatever the player's progress; a level that is not
        // playable is told by its grey label and by having no click handler.
        button->UpdateSkin(Core::LevelAccessState::Open, false);
        if (playable) {
            button->OnClick.Add([this](Core::UI::UIControl* sender) { LevelBtn_OnClick(sender); });
            mPlayableLevels.push_back(level.Name);
        }
        mLevelInfoItemBtns.push_back(button);
    }
    // Also reached with an empty or missing catalogue, so true means the layout ran, not that rows
    // exist.
    mRowsMade = true;
}

// A sender that is no level button, a button without an anchor or a missing application ends the
// call before anything is reported or loaded.
void UIDeveloperLevelSelectionPanel::LevelBtn_OnClick(Core::UI::UIControl* sender) {
    auto* button = dynamic_cast<UILevelSelector_LevelInfoItem*>(sender);
    Core::ApplicationController* application = Core::ApplicationController::Instance();
    if (button == nullptr || button->ItemAnchor() == nullptr || application == nullptr) return;
    // The id is copied out first, so the observer call and the load no longer depend on the
    // button. The observer is told before the load starts, while the active level's world is still
    // at hand; an active level of another type just skips that step.
    const Nodus::GuidEx levelId = button->ItemAnchor()->LevelId;
    // The run's observer hears of the load as of a level script's.
    if (const auto* level = dynamic_cast<const Core::Gameplay::Level*>(application->ActiveLevel()))
        if (Core::Gameplay::IScriptObserver* observer = level->World().ScriptObserver()) observer->OnLevelLoad(levelId);
    Host::Task<void> load = application->LoadLevel(levelId);
}

void UIDeveloperLevelSelectionPanel::Declare(ClassTable& table) {
    table.Class<UIDeveloperLevelSelectionPanel, Core::UI::UIPanel>("UIDeveloperLevelSelectionPanel")
        .Field("BackBtn", &UIDeveloperLevelSelectionPanel::BackBtn)
        .Field("ContentPanel", &UIDeveloperLevelSelectionPanel::ContentPanel)
        .Field("LabelTemplate", &UIDeveloperLevelSelectionPanel::LabelTemplate)
        .Field("LevelInfoItemTemplate", &UIDeveloperLevelSelectionPanel::LevelInfoItemTemplate);
}

} // namespace Assets::Scripts::DevTools
