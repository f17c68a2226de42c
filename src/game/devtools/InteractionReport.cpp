/*
 * Records when each interaction of the hero starts and ends, and prints the list with the hero's
 * inventory as the level is left. Follow subscribes to the hero of a newly woken level and gives
 * that level a number; OnStateChanged then adds uses under this number or ends them. A render
 * callback, held from construction to destruction, notes when the hero's input comes back during a
 * door walk. Uses of all levels stay in one list, and the printing methods pick out those carrying
 * the number that SectionStart stored.
 */
#include "game/devtools/InteractionReport.h"

#include "game/core/ApplicationController.h"
#include "game/core/gameplay/Level.h"
#include "game/levelobjects/models/common/Model.h"
#include "game/levelobjects/models/heromisc/HeroInputController.h"
#include "game/levelobjects/models/heromisc/HeroInteraction.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"
#include "host/core/Engine.h"
#include "host/engine/Loop.h"
#include "nodus/step/Step.h"

#include <fmt/format.h>

#include <array>
#include <ostream>

namespace Assets::Scripts::DevTools {

namespace HeroMisc = LevelObjects::Models::HeroMisc;

namespace {

std::string ColorName(Core::Gameplay::ColorGroup group) {
    static constexpr std::array<const char*, 10> Names{"Red",    "Orange", "Yellow", "Green", "LightGreen",
                                                       "BlueSky", "Blue",  "Black",  "White", "BrightPurple"};
    const auto index = static_cast<std::size_t>(group);
    // A value outside the table prints as its number, so group 10 gives "10".
    return index < Names.size() ? Names[index] : std::to_string(static_cast<int>(group));
}

// The kind's name, and what tells two entries of it apart.
std::string ItemText(const HeroMisc::InventoryItem& item) {
    // Keys add their colour and chips and quest items their id, as in "KeyInventoryItem x2 Red";
    // the other listed kinds show just the count.
    const auto count = fmt::format(" x{}", item.Count());
    if (const auto* key = dynamic_cast<const HeroMisc::KeyInventoryItem*>(&item))
        return "KeyInventoryItem" + count + " " + ColorName(key->ColorGroup);
    if (dynamic_cast<const HeroMisc::EquipmentInventoryItem*>(&item)) return "EquipmentInventoryItem" + count;
    if (dynamic_cast<const HeroMisc::ChargeInventoryItem*>(&item)) return "ChargeInventoryItem" + count;
    if (dynamic_cast<const HeroMisc::HelmInventoryItem*>(&item)) return "HelmInventoryItem" + count;
    if (dynamic_cast<const HeroMisc::FermaGunInventoryItem*>(&item)) return "FermaGunInventoryItem" + count;
    if (dynamic_cast<const HeroMisc::CrestInventoryItem*>(&item)) return "CrestInventoryItem" + count;
    if (dynamic_cast<const HeroMisc::HairInventoryItem*>(&item)) return "HairInventoryItem" + count;
    const std::string id = " " + item.Id().ToString();
    if (dynamic_cast<const HeroMisc::StoryChipInventoryItem*>(&item)) return "StoryChipInventoryItem" + count + id;
    if (dynamic_cast<const HeroMisc::CodeChipInventoryItem*>(&item)) return "CodeChipInventoryItem" + count + id;
    if (dynamic_cast<const HeroMisc::QuestItemInventoryItem*>(&item)) return "QuestItemInventoryItem" + count + id;
    // Reached by a kind not tested above; the id still tells which item it is.
    return "InventoryItem" + count + id;
}

} // namespace

InteractionReport::InteractionReport(Host::Engine& engine) : mEngine(engine) {
    // The callback holds this object's address, so the handle is kept for the destructor to take
    // it out of the loop.
    mCallback = mEngine.loop().AddRenderCallback([this] { RenderFrame(); });
}

InteractionReport::~InteractionReport() {
    mEngine.loop().RemoveRenderCallback(mCallback);
}

void InteractionReport::LevelAwake(RunContext&, Core::Gameplay::BaseLevel& level) {
    // Following starts at waking, before the level's first step, so an interaction that begins
    // before the section opens is recorded too.
    Follow(dynamic_cast<Core::Gameplay::Level*>(&level));
}

void InteractionReport::SectionStart(RunContext&, const RunSection& section) {
    Follow(dynamic_cast<Core::Gameplay::Level*>(section.Level.get()));
    // Set here and not in Follow: a level woken while the old section is still open must not
    // change which uses that section prints. For the level already followed, the Follow above
    // returns at once and the number stays the one given at waking.
    mSectionLevel = mLevels;
}

void InteractionReport::Follow(Core::Gameplay::Level* level) {
    // Without this the second call for a level would number it anew, and the uses noted since it
    // woke would be missing from its section. Null goes on, so that the old level is let go.
    if (level != nullptr && level == mLevel.get()) return;
    mStateChanged.Reset();
    mHero.reset();
    // Uses left open by the old level stay in the list without an end and print as "still
    // running", but they no longer count as open walks.
    mOpenWalks = 0;
    mLevel = level;
    if (level == nullptr) return;
    // A number tells apart two stays in the same scene, as after a death reload, where the scene
    // name would be equal. It is raised before the hero is looked for, so a level without a hero
    // gets its own, empty list.
    ++mLevels;
    HeroMisc::HeroModel* hero = level->Hero();
    if (hero == nullptr || hero->InteractionPart == nullptr) return;
    mHero = hero;
    mStateChanged = hero->InteractionPart->OnInteractionStateChanged.Subscribe(
        [this](HeroMisc::IInteractingObject* object, HeroInteractionType type) {
            OnStateChanged(object, type);
        });
}

// Only while a door walk is under way.
void InteractionReport::RenderFrame() {
    const HeroMisc::HeroModel* hero = mHero.get();
    // The count is tested first, so a frame without an open walk costs one comparison and no pass
    // over the list.
    if (mOpenWalks == 0 || hero == nullptr || hero->InputPart == nullptr || !hero->InputPart->Enable())
        return;
    // The first rendered frame that finds input on sets the time, and later frames leave it. A
    // walk that ends before such a frame keeps none and prints as "input off".
    for (Use& use : mUses)
        if (use.Level == mLevels && !use.End && !use.InputOnAt && IsDoorWalk(use.Type))
            use.InputOnAt = LevelTime();
}

float InteractionReport::LevelTime() const {
    const Core::Gameplay::Level* level = mLevel.get();
    // Level time, not play time: it is the step's own clock, with 0 standing in when there is no
    // level or step.
    return level != nullptr && level->Step() != nullptr ? level->Step()->Time() : 0.0f;
}

void InteractionReport::OnStateChanged(HeroMisc::IInteractingObject* object, HeroInteractionType type) {
    if (type == HeroInteractionType::None) {
        // None carries no hint of which use it ends, so the newest open one of this level is
        // taken. If A starts at 1 s and B at 2 s, the first None ends B and the second ends A.
        // With nothing open, nothing changes.
        for (auto use = mUses.rbegin(); use != mUses.rend(); ++use)
            if (use->Level == mLevels && !use->End) {
                use->End = LevelTime();
                // Keeps in step with the increment below: both use IsDoorWalk, so a kind counted
                // at its start is also counted at its end.
                if (IsDoorWalk(use->Type) && mOpenWalks > 0) --mOpenWalks;
                break;
            }
        return;
    }
    // A null object, or one that is not a Model, gives null here and is listed as "nothing".
    const auto* model = dynamic_cast<const LevelObjects::Models::Common::Model*>(object);
    const Core::Gameplay::Level* level = mLevel.get();
    // Names are stored as text, so the lines can be built after the object or its scene has gone.
    // The two empty values at the end are the end time and the input time, not known yet.
    mUses.push_back({type, model != nullptr ? model->GetObjectName() : std::string("nothing"),
                     level != nullptr ? level->SceneName() : std::string(), mLevels, LevelTime(), {}, {}});
    if (IsDoorWalk(type)) ++mOpenWalks;
}

std::vector<std::string> InteractionReport::Lines() const {
    std::vector<std::string> lines;
    for (const Use& use : mUses)
        if (use.Level == mSectionLevel)
            lines.push_back(fmt::format(
                "hero interaction: {} with {} at {:.3f} s, {}", TypeName(use.Type), use.Object, use.Start,
                use.End ? fmt::format("ended at {:.3f} s", *use.End) : "still running"));
    // The list is never empty, so a level without interactions still gets a line saying so.
    if (lines.empty()) lines.emplace_back("hero interactions: none");
    return lines;
}

std::vector<std::string> InteractionReport::DoorWalkLines() const {
    std::vector<std::string> lines;
    // Door walks are also among Lines(); here they are told again with the scene and the input
    // time. A level without walks adds no line.
    for (const Use& use : mUses)
        if (use.Level == mSectionLevel && IsDoorWalk(use.Type))
            lines.push_back(fmt::format(
                "hero door walk: {} {} in {} at {:.3f} s, {}, {}", TypeName(use.Type), use.Object, use.Scene,
                use.Start, use.End ? fmt::format("ended at {:.3f} s", *use.End) : "still running",
                use.InputOnAt ? fmt::format("input on at {:.3f} s", *use.InputOnAt) : "input off"));
    return lines;
}

bool InteractionReport::IsDoorWalk(HeroInteractionType type) {
    // These kinds decide which uses RenderFrame watches, so a new kind of door walk has to be
    // added here to get an input time.
    return type == HeroInteractionType::EnterTheDoor || type == HeroInteractionType::ExitTheDoor ||
           type == HeroInteractionType::EnterTheHubDoor || type == HeroInteractionType::WentInTheDoor ||
           type == HeroInteractionType::WentOutTheDoor;
}

std::optional<std::string> InteractionReport::InventoryLine(const Core::Gameplay::Level& level) {
    const HeroMisc::HeroModel* hero = level.Hero();
    // No hero means no line at all, while a hero carrying nothing gives "hero inventory: empty".
    if (hero == nullptr) return std::nullopt;
    std::string line = "hero inventory:";
    if (hero->Inventory().empty()) return line + " empty";
    // Starts as a space and turns into a comma after the first item: "hero inventory:
    // KeyInventoryItem x1 Red, HelmInventoryItem x1".
    const char* separator = " ";
    for (const auto& item : hero->Inventory()) {
        line += separator + ItemText(*item);
        separator = ", ";
    }
    return line;
}

void InteractionReport::LevelLeft(RunContext& run, LeftLevel& left) {
    // The inventory is read from the live level. When that is gone or is no play level, the
    // recorded interactions are not printed either.
    if (left.Level == nullptr) return;
    if (const auto inventory = InventoryLine(*left.Level)) run.Out << *inventory << "\n";
    for (const std::string& line : Lines()) run.Out << line << "\n";
    for (const std::string& line : DoorWalkLines()) run.Out << line << "\n";
}

std::string InteractionReport::TypeName(HeroInteractionType type) {
    // There is no default case, so compilers that check enum switches can point out a kind added
    // later; until it is listed it prints as its number.
    switch (type) {
    case HeroInteractionType::None: return "None";
    case HeroInteractionType::PushOnButton: return "PushOnButton";
    case HeroInteractionType::Unknown: return "Unknown";
    case HeroInteractionType::InsertKey: return "InsertKey";
    case HeroInteractionType::EnterTheDoor: return "EnterTheDoor";
    case HeroInteractionType::ExitTheDoor: return "ExitTheDoor";
    case HeroInteractionType::SelectLevel: return "SelectLevel";
    case HeroInteractionType::ReadStoryChips: return "ReadStoryChips";
    case HeroInteractionType::ReadCodeChips: return "ReadCodeChips";
    case HeroInteractionType::Talk: return "Talk";
    case HeroInteractionType::EnterTheHubDoor: return "EnterTheHubDoor";
    case HeroInteractionType::Custom: return "Custom";
    case HeroInteractionType::Repair: return "Repair";
    case HeroInteractionType::WiringCabinet: return "WiringCabinet";
    case HeroInteractionType::InteractionWithSomething: return "InteractionWithSomething";
    case HeroInteractionType::WentInTheDoor: return "WentInTheDoor";
    case HeroInteractionType::WentOutTheDoor: return "WentOutTheDoor";
    }
    return std::to_string(static_cast<int>(type));
}

} // namespace Assets::Scripts::DevTools
