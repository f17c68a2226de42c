#include "game/devtools/HudItemsReport.h"

#include "game/core/ApplicationController.h"
#include "game/core/gameplay/Level.h"
#include "game/core/ui/common/UIScreenInputButton.h"
#include "game/core/ui/game/UIGameInputPart.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UIGameStatsPart.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/devtools/InteractionReport.h"
#include "game/levelobjects/models/heromisc/CodeChipInventoryItem.h"
#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/heromisc/QuestItemInventoryItem.h"
#include "game/levelobjects/models/heromisc/StoryChipInventoryItem.h"
#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/time/Time.h"
#include "host/ui/Text.h"

#include <fmt/core.h>

#include <ostream>

namespace Assets::Scripts::DevTools {
namespace HudItemsReportFile {

namespace HeroMisc = LevelObjects::Models::HeroMisc;

std::string KindOf(const HeroMisc::InventoryItem* item) {
    if (dynamic_cast<const HeroMisc::KeyInventoryItem*>(item) != nullptr) return "key";
    if (dynamic_cast<const HeroMisc::QuestItemInventoryItem*>(item) != nullptr) return "quest";
    if (dynamic_cast<const HeroMisc::StoryChipInventoryItem*>(item) != nullptr) return "story";
    if (dynamic_cast<const HeroMisc::CodeChipInventoryItem*>(item) != nullptr) return "code";
    return "other";
}

std::string TextOf(const Host::Text* text) {
    return text != nullptr ? text->text : std::string("-");
}

} // namespace HudItemsReportFile

using namespace HudItemsReportFile;

void HudItemsReport::PlayStart(RunContext& run, Core::Gameplay::BaseLevel&) {
    mController = run.Controller;
    mStart = run.PlayStart;
    mStarted = true;
    Frame(run);
}

Core::UI::UIGamePanel* HudItemsReport::Panel() const {
    const Core::ApplicationController* controller = mController.get();
    const auto* level =
        controller != nullptr ? dynamic_cast<const Core::Gameplay::Level*>(controller->ActiveLevel()) : nullptr;
    const Core::UI::UILevelPart* part = level != nullptr ? level->UIPart() : nullptr;
    return part != nullptr ? part->GamePanel : nullptr;
}

std::string HudItemsReport::Time() const {
    return fmt::format("{:.3f} s", Host::Engine::Current().time().unscaledTimeAsDouble() - mStart);
}

void HudItemsReport::Frame(RunContext&) {
    if (!mStarted) return;
    const Core::UI::UIGamePanel* panel = Panel();
    const Core::UI::UIGameInputPart* input = panel != nullptr ? panel->InputPart : nullptr;
    const bool shown = input != nullptr && input->BubbleShown() && input->Bubble()->sceneObject().activeInHierarchy();
    if (shown == mBubble) return;
    mBubble = shown;
    if (!shown) {
        mOut << fmt::format("bubble hidden at {}\n", Time());
        return;
    }
    const auto* level = panel->TargetLevel();
    const HeroMisc::HeroModel* hero = level != nullptr ? level->Hero() : nullptr;
    const HeroMisc::HeroInteraction* interaction = hero != nullptr ? hero->InteractionPart : nullptr;
    const auto type = interaction != nullptr ? interaction->PossibleToInteractType() : HeroMisc::HeroInteractionType::None;
    // The scene object's name: asking a model its unique name would hand out its number before the other
    // reports ask.
    const auto* object = dynamic_cast<const Host::SceneComponent*>(input->InteractionObject());
    mOut << fmt::format("bubble at {}: {} over {}\n", Time(), InteractionReport::TypeName(type),
                        object != nullptr ? object->sceneObject().name() : std::string("nothing"));
}

void HudItemsReport::PlayEnd(RunContext&, EndOfPlay&) {
    const Core::UI::UIGamePanel* panel = Panel();
    if (panel == nullptr) return;
    const Core::UI::UIGameStatsPart* stats = panel->StatsPart;
    const Core::UI::UIGameInputPart* input = panel->InputPart;
    std::string items;
    for (std::size_t i = 0; stats != nullptr && i < stats->IconCount(); ++i)
        items += (items.empty() ? "" : " ") + KindOf(stats->IconItem(i));
    int buttons = 0;
    if (input != nullptr)
        for (const Core::UI::UIScreenInputButton* button :
             {input->MoveLeftBtn, input->MoveRightBtn, input->SitDownBtn, input->JumpBtn, input->Action1Btn,
              input->Action2Btn})
            buttons += button != nullptr && button->sceneObject().activeInHierarchy() ? 1 : 0;
    mOut << fmt::format("hud at {}: timer {}, loot {}, items {}, buttons {} shown, cast presses {}\n", Time(),
                        TextOf(stats != nullptr ? stats->ElapsedTimeTxt : nullptr),
                        TextOf(stats != nullptr ? stats->CurrencyTxt : nullptr), items.empty() ? "none" : items,
                        buttons, input != nullptr ? input->CastPresses() : 0);
}

} // namespace Assets::Scripts::DevTools
