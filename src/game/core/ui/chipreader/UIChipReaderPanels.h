#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/UIHeroInteraction.h"

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {
class CodeChipReaderModel;
class StoryChipReaderModel;
} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive

namespace Assets::Scripts::Core::UI {

class UIButton;

// The panels the card readers lend the hero while it reads. Each is made anew at every use, after the cards
// were inserted; the close button returns to the previous panel, which ends the reading. The level keeps
// running behind them. Their slots and card views come with the readers' screens.
class UICodeChipReaderPanel : public UIHeroInteraction, public virtual Gameplay::ICodeChipReaderPanel {
public:
    static constexpr const char* DefaultLabel = "-";

    // Template-set.
    UIButton* CloseBtn = nullptr;
    // Set by the reader when it lends the panel.
    LevelObjects::Models::Static::Interactive::CodeChipReaderModel* Controller = nullptr;

    void SetController(LevelObjects::Models::Static::Interactive::CodeChipReaderModel* reader) override {
        Controller = reader;
    }

    void Show(Host::Object* sender) override;

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;
};

class UIStoryChipReaderPanel : public UIHeroInteraction, public virtual Gameplay::IStoryChipReaderPanel {
public:
    // Template-set.
    UIButton* CloseBtn = nullptr;
    // Set by the reader when it lends the panel.
    LevelObjects::Models::Static::Interactive::StoryChipReaderModel* Controller = nullptr;

    void SetController(LevelObjects::Models::Static::Interactive::StoryChipReaderModel* reader) override {
        Controller = reader;
    }

    void Show(Host::Object* sender) override;

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;
};

} // namespace Assets::Scripts::Core::UI
