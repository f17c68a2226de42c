/*
 * Prints a line whenever the interaction bubble appears or disappears during play, and a summary
 * of the game panel when the followed level is left. Play start begins the following, and levels
 * woken while play lasts take over from the one before. The frame handler compares the bubble with
 * the state it last saw, so a steady bubble prints nothing. Leaving the level reads the panel and
 * then lets go of the level, which ends its bubble lines.
 */
#include "game/devtools/HudItemsReport.h"

#include "game/core/gameplay/Level.h"
#include "game/core/ui/common/UIScreenInputButton.h"
#include "game/core/ui/game/UIGameInputPart.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UIGameStatsPart.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/devtools/InteractionReport.h"
#include "game/devtools/RunSections.h"
#include "game/levelobjects/models/heromisc/CodeChipInventoryItem.h"
#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/heromisc/QuestItemInventoryItem.h"
#include "game/levelobjects/models/heromisc/StoryChipInventoryItem.h"
#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"
#include "host/content/Cloner.h"
#include "host/core/Engine.h"
#include "host/core/SceneObject.h"
#include "host/time/Time.h"
#include "host/ui/Text.h"

#include <fmt/core.h>

#include <ostream>

namespace Assets::Scripts::DevTools {
namespace HudItemsReportFile {

namespace HeroMisc = LevelObjects::Models::HeroMisc;

// The first matching type decides. A null item fails every cast and so comes out as "other".
std::string KindOf(const HeroMisc::InventoryItem* item) {
    if (dynamic_cast<const HeroMisc::KeyInventoryItem*>(item) != nullptr) return "key";
    if (dynamic_cast<const HeroMisc::QuestItemInventoryItem*>(item) != nullptr) return "quest";
    if (dynamic_cast<const HeroMisc::StoryChipInventoryItem*>(item) != nullptr) return "story";
    if (dynamic_cast<const HeroMisc::CodeChipInventoryItem*>(item) != nullptr) return "code";
    return "other";
}

// The dash marks a text element that is not there; one that is there but empty prints as nothing.
std::string TextOf(const Host::Text* text) {
    return text != nullptr ? text->text : std::string("-");
}

} // namespace HudItemsReportFile

using namespace HudItemsReportFile;

void HudItemsReport::Follow(Core::Gameplay::BaseLevel& level) {
    // A level that is no gameplay Level leaves this null, and then neither bubble lines nor a
    // summary are printed for it.
    mLevel = dynamic_cast<Core::Gameplay::Level*>(&level);
    // The new level starts as if its bubble were hidden, so one already up is announced at the
    // next frame.
    mBubble = false;
}

void HudItemsReport::LevelAwake(RunContext&, Core::Gameplay::BaseLevel& level) {
    // Levels woken before play are passed over here; the one being played is taken up by
    // PlayStart.
    if (mPlaying) Follow(level);
}

void HudItemsReport::PlayStart(RunContext& run, Core::Gameplay::BaseLevel& level) {
    Follow(level);
    mStart = run.PlayStart;
    mPlaying = true;
    // Looks at once, so a bubble already showing is reported at the start of play. The start time
    // has to be set before this, since the printed time is counted from it.
    Frame(run);
}

// Levels woken after the play are not followed.
void HudItemsReport::PlayEnd(RunContext&, EndOfPlay&) {
    mPlaying = false;
}

// A level taken down has let its part go.
Core::UI::UIGamePanel* HudItemsReport::Panel() const {
    const Core::Gameplay::Level* level = mLevel.get();
    const Core::UI::UILevelPart* part = level != nullptr ? level->UIPart() : nullptr;
    return part != nullptr ? part->GamePanel : nullptr;
}

// Seconds since play started: with the start at 10 and the clock at 12.5 it gives "2.500 s".
std::string HudItemsReport::Time(const RunContext& run) const {
    return fmt::format("{:.3f} s", run.Engine.time().unscaledTimeAsDouble() - mStart);
}

void HudItemsReport::Frame(RunContext& run) {
    Core::Gameplay::Level* level = mLevel.get();
    const Core::UI::UIGamePanel* panel = Panel();
    const Core::UI::UIGameInputPart* input = panel != nullptr ? panel->InputPart : nullptr;
    // The bubble must also be active in the hierarchy, so one under an inactive parent counts as
    // hidden. A missing panel or input part counts as hidden too.
    const bool shown = input != nullptr && input->BubbleShown() && input->Bubble()->sceneObject().activeInHierarchy();
    // When the level is gone the bubble reads as hidden, but the null check returns before a
    // "bubble hidden" line is written for it.
    if (shown == mBubble || level == nullptr) return;
    mBubble = shown;
    // Lines of a level's first frames, before its section begins, follow its heading.
    std::ostream& out = run.Sections.OutOf(*level);
    // The input part may be null on this path, so the line uses nothing but the time. Past this
    // block the bubble is shown, which proves that the input part exists.
    if (!shown) {
        out << fmt::format("bubble hidden at {}\n", Time(run));
        return;
    }
    const HeroMisc::HeroModel* hero = level->Hero();
    const HeroMisc::HeroInteraction* interaction = hero != nullptr ? hero->InteractionPart : nullptr;
    // Without a hero or its interaction part the bubble is still reported, with the type None.
    const auto type = interaction != nullptr ? interaction->PossibleToInteractType() : HeroMisc::HeroInteractionType::None;
    // The scene object's name: asking a model its unique name would hand out its number before the other
    // reports ask.
    const auto* object = dynamic_cast<const Host::SceneComponent*>(input->InteractionObject());
    out << fmt::format("bubble at {}: {} over {}\n", Time(run), InteractionReport::TypeName(type),
                       object != nullptr ? Host::Cloner::NameWithoutClones(object->sceneObject().name())
                                         : std::string("nothing"));
}

void HudItemsReport::LevelLeft(RunContext& run, LeftLevel& left) {
    // The panel is fetched before the reference is cleared, because Panel() goes through mLevel;
    // in the other order no summary would be printed. A level other than the followed one gets
    // none either.
    const Core::UI::UIGamePanel* panel = left.Level != nullptr && left.Level == mLevel.get() ? Panel() : nullptr;
    // What the level's screen does from now on is none of its play.
    mLevel.reset();
    mBubble = false;
    if (panel == nullptr) return;
    const Core::UI::UIGameStatsPart* stats = panel->StatsPart;
    const Core::UI::UIGameInputPart* input = panel->InputPart;
    std::string items;
    // The null check sits in the loop condition, so a panel without a stats part runs no turn and
    // its items print as "none".
    for (std::size_t i = 0; stats != nullptr && i < stats->IconCount(); ++i)
    {
        if (!items.empty()) items += ' ';
        items += KindOf(stats->IconItem(i));
    }
    // Counts the buttons on screen, from 0 to 6; an unset button and one that is inactive, itself
    // or through a parent, both add 0.
    int buttons = 0;
    if (input != nullptr)
        for (const Core::UI::UIScreenInputButton* button :
             {input->MoveLeftBtn, input->MoveRightBtn, input->SitDownBtn, input->JumpBtn, input->Action1Btn,
              input->Action2Btn})
            buttons += button != nullptr && button->sceneObject().activeInHierarchy() ? 1 : 0;
    run.Out << fmt::format("hud at {}: timer {}, loot {}, items {}, buttons {} shown, cast presses {}\n", Time(run),
                           TextOf(stats != nullptr ? stats->ElapsedTimeTxt : nullptr),
                           TextOf(stats != nullptr ? stats->CurrencyTxt : nullptr), items.empty() ? "none" : items,
                           buttons, input != nullptr ? input->CastPresses() : 0);
}

} // namespace Assets::Scripts::DevTools
