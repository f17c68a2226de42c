#pragma once

#include "game/core/ui/UIPanel.h"

#include <string>
#include <vector>

namespace Host {
class RectTransform;
}

namespace Assets::Scripts::Core::UI {
class UIButton;
class UILevelSelector_LevelInfoItem;
} // namespace Assets::Scripts::Core::UI

namespace Assets::Scripts::DevTools {

class UIDeveloperLevelSelectionPanel_Label;

// Every level of the catalogue in one column, its name beside the level map's button; the button of an
// included playable level loads it whatever the progress. The rows are made once, with the panel.
class UIDeveloperLevelSelectionPanel : public Core::UI::UIPanel {
public:
    // The space around and between the rows.
    static constexpr float Spacing = 20.0f;

    // Template-set.
    Core::UI::UIButton* BackBtn = nullptr;
    Host::RectTransform* ContentPanel = nullptr;
    UIDeveloperLevelSelectionPanel_Label* LabelTemplate = nullptr;
    Core::UI::UILevelSelector_LevelInfoItem* LevelInfoItemTemplate = nullptr;

    bool RowsMade() const { return mRowsMade; }
    const std::vector<Core::UI::UILevelSelector_LevelInfoItem*>& LevelInfoItemBtns() const { return mLevelInfoItemBtns; }
    const std::vector<UIDeveloperLevelSelectionPanel_Label*>& Labels() const { return mLabels; }
    // The scene names of the levels whose buttons load, in catalogue order.
    const std::vector<std::string>& PlayableLevels() const { return mPlayableLevels; }

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;

private:
    void MakeRows();
    void LevelBtn_OnClick(Core::UI::UIControl* sender);

    std::vector<Core::UI::UILevelSelector_LevelInfoItem*> mLevelInfoItemBtns;
    std::vector<UIDeveloperLevelSelectionPanel_Label*> mLabels;
    std::vector<std::string> mPlayableLevels;
    bool mRowsMade = false;
};

} // namespace Assets::Scripts::DevTools
