/*
 * Places pickups and usable objects around a hero and follows each take or use through a journal
 * of text entries with their times. A test loads a level, places and configures its objects,
 * starts the level, attaches listeners to ports and then runs steps or frames. The journal
 * receives "ready" entries when the usable object changes, "state" entries when a use begins, is
 * refused or ends, and "port" entries when a listened port fires. Order is checked by position in
 * the journal and duration by the entries' times. Tests that loop over cases tear the level down
 * and clear both lists before the next case.
 */
#include "InteractionFixture.h"
#include "game/core/GameContext.h"

#include "game/core/definitions/RepairDefines.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/ui/UIDarknessEffect.h"
#include "game/core/ui/game/UIGameInputPart.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/core/ui/game/UILevelPart.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "game/core/ui/game/UILevelPart.h"
#include "game/levelobjects/models/collected/ChargeModel.h"
#include "game/levelobjects/models/collected/CodeChipModel.h"
#include "game/levelobjects/models/collected/EquipmentModel.h"
#include "game/levelobjects/models/collected/FermaGunModel.h"
#include "game/levelobjects/models/collected/HelmMapItemModel.h"
#include "game/levelobjects/models/collected/KeyModel.h"
#include "game/levelobjects/models/collected/QuestItemMapItemModel.h"
#include "game/levelobjects/models/collected/StoryChipModel.h"
#include "game/levelobjects/models/portals/DoorModel.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/static/interactive/ButtonModel.h"
#include "game/levelobjects/models/static/interactive/ChipReaderModels.h"
#include "game/core/ui/chipreader/UIChipReaderPanels.h"
#include "game/levelobjects/models/static/interactive/InteractionWithSomethingModel.h"
#include "game/levelobjects/models/static/interactive/KeyholeModel.h"
#include "game/levelobjects/models/static/interactive/LeverModel.h"
#include "game/levelobjects/models/static/interactive/LevelSelectorModel.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/levelselect/UILevelSelectorPanel.h"
#include "game/levelobjects/models/static/interactive/RepairModel.h"
#include "game/levelobjects/models/static/interactive/TalkWithNpcModel.h"
#include "game/levelobjects/models/static/interactive/WiringCabinetModel.h"
#include "host/time/Time.h"
#include "nodus/physics/PxBody.h"

#include <limits>

namespace InteractionTests {
namespace {

namespace Collected = Models::Collected;
namespace Interactive = Models::Static::Interactive;
namespace Portals = Models::Portals;
using Assets::Scripts::Core::CardState;
using Assets::Scripts::Core::Gameplay::ColorGroup;
using Assets::Scripts::Core::ProgressManager;

using Assets::Scripts::Core::GameContext;
// The two card ids differ in their last part alone, so a comparison that stopped early would mix
// them up.
constexpr Nodus::GuidEx CardA{1, 2, 3, 4};
constexpr Nodus::GuidEx CardB{1, 2, 3, 5};
constexpr Nodus::GuidEx Fuse{7, 0, 0, 1};
constexpr Nodus::GuidEx Circuit{7, 0, 0, 2};
constexpr Nodus::GuidEx Quest{7, 0, 0, 3};
constexpr Nodus::GuidEx LaterQuest{7, 0, 0, 4};
// Tolerances below are multiples of one step, because a wait can end only on a step or frame
// boundary.
constexpr float Frame = Nodus::Step::DeltaTime;

// Builds the journal's text for a use, with the type as its enum number. The pair None and "none"
// marks the end of a use, and Unknown with "none" marks a refused one.
std::string State(HeroInteractionType type, const std::string& object) {
    return "state " + std::to_string(static_cast<int>(type)) + " " + object;
}

using HeroInteractionTest = InteractionTest;

// All the pickups lie within the hero's reach at the start, so a single step has to take the whole
// heap without a use being started.
TEST_F(HeroInteractionTest, PickupsAreTakenAtOnceWithTheirItemsAndNoUse) {
    Load();
    auto& iron = Place<Collected::EquipmentModel>("collected/EquipmentModel", "Iron", 6.0f, 1.25f);
    auto& titanium = Place<Collected::EquipmentModel>("collected/EquipmentModel", "Titanium", 6.1f, 1.25f);
    titanium.mCost = Collected::EquipmentCost::Titanium;
    auto& charge = Place<Collected::ChargeModel>("collected/ChargeModel", "Charge", 6.2f, 1.25f);
    // The largest 32-bit count has to arrive unchanged; adding anything to it would overflow.
    charge.ChargesNumber = std::numeric_limits<std::int32_t>::max();
    Place<Collected::KeyModel>("collected/KeyModel", "Key", 5.9f, 1.25f).mColorGroup = ColorGroup::Green;
    Place<Collected::StoryChipModel>("collected/StoryChipModel", "Story", 5.8f, 1.25f).mId = CardA;
    Place<Collected::CodeChipModel>("collected/CodeChipModel", "Code", 5.7f, 1.25f).mId = CardB;
    Place<Collected::QuestItemMapItemModel>("collected/QuestItemMapItemModel", "Quest", 6.3f, 1.25f).mId = Quest;
    Place<Collected::HelmMapItemModel>("collected/HelmMapItemModel", "Helm", 6.3f, 1.5f);
    Place<Collected::FermaGunModel>("collected/FermaGunModel", "Gun", 6.0f, 1.75f);
    Start();
    // What the hero wears from the start (its head item) stays beside the pickups.
    const std::size_t worn = hero->Inventory().size();
    Listen(iron.TakePort, "Iron.Take");
    // Each take port is heard once every pickup of the step is in: none is signalled from inside the take.
    std::vector<std::size_t> carriedWhenSignalled;
    // The ports are given raw pointers, so the listeners are owned here and stay alive through the
    // step that signals them.
    std::vector<std::unique_ptr<Common::PortListener>> takes;
    for (auto* pickup : level->Root->GetComponentsInChildren<Collected::CollectibleModel>()) {
        takes.push_back(std::make_unique<Common::PortListener>(Common::PortListener::HighLabel(
            [&](const Common::PortArgument&) { carriedWhenSignalled.push_back(hero->Inventory().size()); })));
        pickup->TakePort->AddPort(takes.back().get());
    }
    // One step only: the checks that follow would not tell a take spread over several steps from
    // one made at once if more were run.
    Tick();
    EXPECT_EQ(carriedWhenSignalled, std::vector<std::size_t>(8, 8u + worn));

    // Every pickup touched in the one step is taken in it: the loot stacks, the rest are one entry each.
    ASSERT_NE(Carried<HeroMisc::EquipmentInventoryItem>(), nullptr);
    // Iron and titanium are separate objects but end up in one entry, whose count is the worth of
    // both.
    EXPECT_EQ(Carried<HeroMisc::EquipmentInventoryItem>()->Count(), 4);
    ASSERT_NE(Carried<HeroMisc::ChargeInventoryItem>(), nullptr);
    EXPECT_EQ(Carried<HeroMisc::ChargeInventoryItem>()->Count(), std::numeric_limits<std::int32_t>::max());
    ASSERT_NE(Carried<HeroMisc::KeyInventoryItem>(), nullptr);
    EXPECT_EQ(Carried<HeroMisc::KeyInventoryItem>()->ColorGroup, ColorGroup::Green);
    ASSERT_NE(Carried<HeroMisc::StoryChipInventoryItem>(), nullptr);
    EXPECT_EQ(Carried<HeroMisc::StoryChipInventoryItem>()->Id(), CardA);
    ASSERT_NE(Carried<HeroMisc::CodeChipInventoryItem>(), nullptr);
    EXPECT_EQ(Carried<HeroMisc::CodeChipInventoryItem>()->Id(), CardB);
    ASSERT_NE(Carried<HeroMisc::QuestItemInventoryItem>(), nullptr);
    EXPECT_EQ(Carried<HeroMisc::QuestItemInventoryItem>()->Id(), Quest);
    EXPECT_NE(Carried<HeroMisc::HelmInventoryItem>(), nullptr);
    ASSERT_NE(Carried<HeroMisc::FermaGunInventoryItem>(), nullptr);
    EXPECT_EQ(Carried<HeroMisc::FermaGunInventoryItem>()->WeaponType, HeroMisc::HeroWeaponType::Main);
    // Nine pickups make eight new entries, since iron and titanium share one. All nine objects are
    // then waiting to be removed.
    EXPECT_EQ(hero->Inventory().size(), 8u + worn);
    EXPECT_EQ(level->PendingDestructionCount(), 9u);
    // The take port's signal is delivered at the end of the step that took it; nothing was tracked or used.
    EXPECT_EQ(journal, std::vector<std::string>{"port Iron.Take"});
    EXPECT_EQ(interaction->PossibleToInteractObject(), nullptr);
    // The step that takes a pickup only queues its object; the following step empties the queue.
    Tick();
    EXPECT_EQ(level->PendingDestructionCount(), 0u);
}

// The progress already holds the card as collected before the level loads, so its chip can be
// dropped as soon as it is enabled.
TEST_F(HeroInteractionTest, ACollectedCardGoesAtEnableAndAHiddenOneWaitsUntilShown) {
    GameContext::Current().Progress().SetStoryState(CardA, CardState::Collected);
    Load();
    // This chip lies far from the hero, so its removal cannot be the result of a touch.
    Place<Collected::StoryChipModel>("collected/StoryChipModel", "Collected", 20.0f, 5.0f).mId = CardA;
    auto& hidden = Place<Collected::StoryChipModel>("collected/StoryChipModel", "Hidden", 6.0f, 1.25f);
    hidden.mId = CardB;
    Start();
    EXPECT_EQ(level->PendingDestructionCount(), 1u);
    // Hidden before the first frame runs, the chip has no trigger, and so the hero standing at it
    // does not pick it up.
    hidden.OnHighHidePort();
    EXPECT_FALSE(hidden.Visibility());
    EXPECT_EQ(hidden.Trigger(), nullptr);
    Frames(10);
    EXPECT_EQ(Carried<HeroMisc::StoryChipInventoryItem>(), nullptr);
    // Showing it again is enough: the hero has not moved, and the chip is taken within two frames.
    hidden.OnHighShowPort();
    Frames(2);
    ASSERT_NE(Carried<HeroMisc::StoryChipInventoryItem>(), nullptr);
    EXPECT_EQ(Carried<HeroMisc::StoryChipInventoryItem>()->Id(), CardB);
}

// Asks for the type of bare components, with no level loaded. A lever gives the button's type, and
// start and finish doors share one type while the hub door has its own, so a lookup must prefer an
// object's own entry to that of its base.
TEST_F(HeroInteractionTest, ObjectsMatchTheirOwnOrABaseClassEntry) {
    Host::SceneObject holder("Holder");
    const std::vector<std::pair<IInteractingObject*, HeroInteractionType>> cases{
        {holder.AddComponent<Interactive::ButtonModel>(), HeroInteractionType::PushOnButton},
        {holder.AddComponent<Interactive::LeverModel>(), HeroInteractionType::PushOnButton},
        {holder.AddComponent<Interactive::KeyholeModel>(), HeroInteractionType::InsertKey},
        {holder.AddComponent<Portals::StartDoorModel>(), HeroInteractionType::EnterTheDoor},
        {holder.AddComponent<Portals::FinishDoorModel>(), HeroInteractionType::EnterTheDoor},
        {holder.AddComponent<Portals::HubDoorModel>(), HeroInteractionType::EnterTheHubDoor},
        {holder.AddComponent<Interactive::PumpModel>(), HeroInteractionType::Repair},
        {holder.AddComponent<Interactive::ReducerModel>(), HeroInteractionType::Repair},
        {holder.AddComponent<Interactive::WiringCabinetModel>(), HeroInteractionType::WiringCabinet},
        {holder.AddComponent<Interactive::TalkWithNpcModel>(), HeroInteractionType::Talk},
        {holder.AddComponent<Interactive::InteractionWithSomethingModel>(),
         HeroInteractionType::InteractionWithSomething},
        {holder.AddComponent<Portals::DoorModelEx>(), HeroInteractionType::WentInTheDoor},
        // Not usable: a pickup, and the portal door base that no entry names.
        {holder.AddComponent<Collected::KeyModel>(), HeroInteractionType::None},
        {holder.AddComponent<Portals::DoorModel>(), HeroInteractionType::None},
    };
    for (const auto& [object, type] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(HeroInteraction::TypeOf(object), type);
    }
}

// The two buttons overlap at the hero's place. Moving from one to the other must pass through
// "ready none", so a listener never sees two ready objects in a row without an end between them.
TEST_F(HeroInteractionTest, ANewObjectEndsTheOldOneBeforeItIsReady) {
    Load();
    Place<Interactive::ButtonModel>("interactive/ButtonModel", "ButtonA", 6.0f);
    Place<Interactive::ButtonModel>("interactive/ButtonModel", "ButtonB", 6.2f);
    Start();
    Tick();
    Frames(1);
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[1], "ready none");
    EXPECT_NE(journal[0], journal[2]);
    // Which button comes first is not fixed, so either is accepted; the other one must follow.
    EXPECT_TRUE(journal[0] == "ready ButtonA" || journal[0] == "ready ButtonB") << journal[0];
    // The first six characters are the word "ready" and its space, which leaves the object's name.
    EXPECT_EQ(NameOf(interaction->ReadyToInteractObject()), journal[2].substr(6));
    EXPECT_EQ(interaction->PossibleToInteractType(), HeroInteractionType::PushOnButton);
    EXPECT_TRUE(Bool("CanInteract"));
}

TEST_F(HeroInteractionTest, AJumpMakesTheButtonUnusableWhileInTheAirWithOneEventEachWay) {
    Load();
    auto& button = Place<Interactive::ButtonModel>("interactive/ButtonModel", "Button", 6.0f);
    // The button's area is stretched upwards so that the jumping hero stays inside it. Losing the
    // button is then due to being in the air and not to leaving its area.
    RectOf(button).SetMaxY(6.0f);
    Start();
    Frames(3);
    ASSERT_EQ(journal, std::vector<std::string>{"ready Button"});
    Hold(InputAction::Jump);
    Frames(2);
    Hold(InputAction::None);
    bool sawFly = false;
    // Runs until the hero has been seen in the air and has landed again. The limit of 200 frames
    // keeps a jump that never starts or never ends from hanging the test.
    for (int i = 0; i < 200 && (!sawFly || hero->Freefall()); ++i) {
        Frames(1);
        if (hero->Freefall()) {
            sawFly = true;
            EXPECT_FALSE(Bool("CanInteract"));
        }
    }
    // Without this check a hero that never left the ground would pass the loop without a single
    // test of the flag.
    ASSERT_TRUE(sawFly);
    Frames(2);
    // One loss and one return for the whole jump: a flicker at take-off or landing would add
    // entries.
    EXPECT_EQ(journal, (std::vector<std::string>{"ready Button", "ready none", "ready Button"}));
    EXPECT_TRUE(Bool("CanInteract"));
}

TEST_F(HeroInteractionTest, UseOfAButtonTurnsWaitsPressesAsTheHeroAndEnds) {
    for (const bool behind : {false, true}) {
        SCOPED_TRACE(behind ? "button behind the hero" : "button ahead");
        Load();
        auto& button = Place<Interactive::ButtonModel>("interactive/ButtonModel", "Button", 6.0f);
        // Ahead the hero faces the anchor; behind it turns half round first.
        button.InteractionAnchor->SetLocalPosition({behind ? -3.0f : 3.0f, -0.5f, 0.0f});
        Start();
        Listen(button.SignalPort, "Button.Signal");
        Frames(2);
        Hold(InputAction::Use);
        Frames(1);
        Hold(InputAction::None);
        // Taken after the first frame of the use, which is part of why the turn is given three
        // frames of tolerance.
        const float begin = Now();
        const float announced = FramesUntil(State(HeroInteractionType::PushOnButton, "Button"));
        // The hero's machine marks the use as running for the hero's Idle.
        Frames(2);
        EXPECT_TRUE(interaction->InInteractionState());
        EXPECT_FALSE(hero->Idle());
        // The entry ends with the hero's name, which shows that the signal carries the hero as the
        // one who pressed.
        const float signalled = FramesUntil("port Button.Signal Hero");
        const float ended = FramesUntil(State(HeroInteractionType::None, "none"));
        // Only the button behind costs time before the use is announced; the later times are
        // measured from the announcement and are the same in both cases.
        const float turn = behind ? 0.5f : 0.0f;
        EXPECT_NEAR(announced - begin, turn, 3 * Frame);
        // The press at 0.3 s, the button's own signal 0.2 s after it, the end at 1 s.
        EXPECT_NEAR(signalled - announced, 0.5f, 2 * Frame);
        EXPECT_NEAR(ended - announced, 1.0f, 2 * Frame);
        EXPECT_TRUE(hero->InputPart->Enable());
        Frames(2);
        EXPECT_FALSE(interaction->InInteractionState());
        TearDownLevel();
        // The next case waits for entries with the same texts, so those of this case must not be
        // left to match.
        journal.clear();
        times.clear();
    }
}

TEST_F(HeroInteractionTest, WaitsStandStillWhilePaused) {
    Load();
    auto& button = Place<Interactive::ButtonModel>("interactive/ButtonModel", "Button", 6.0f);
    Start();
    Listen(button.SignalPort, "Button.Signal");
    Frames(2);
    interaction->TryToInteractOnEnter();
    Frames(2);
    // With the time scale at zero frames still run but game time does not. 200 of them would see
    // the one-second use through if its waits counted frames or real time.
    engine.time().SetTimeScale(0.0f);
    Frames(200);
    EXPECT_FALSE(Journalled("port Button.Signal Hero"));
    EXPECT_FALSE(Journalled(State(HeroInteractionType::None, "none")));
    engine.time().SetTimeScale(1.0f);
    // Once time runs again the same use goes on from where it stood and still presses the button.
    FramesUntil(State(HeroInteractionType::None, "none"));
    EXPECT_TRUE(Journalled("port Button.Signal Hero"));
}

TEST_F(HeroInteractionTest, TheKeyRuleFollowsTheKeyholeFilter) {
    struct Case {
        const char* name;
        Interactive::KeyholeFilter filter;
        Nodus::GuidEx carriedId;
        bool fits;
    };
    // Keyhole and key are green in every case and the keyhole always asks for this id; only the
    // filter and the id of the carried key vary. The first case therefore fits by colour although
    // the ids differ.
    const Nodus::GuidEx id{9, 9, 9, 9};
    const std::vector<Case> cases{
        {"colour fits", Interactive::KeyholeFilter::Color, HeroMisc::KeyInventoryItem::DefaultId, true},
        {"id fits", Interactive::KeyholeFilter::Id, id, true},
        // The right colour does not count for a keyhole that asks for an id.
        {"id does not fit", Interactive::KeyholeFilter::Id, HeroMisc::KeyInventoryItem::DefaultId, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Load();
        auto& keyhole = Place<Interactive::KeyholeModel>("interactive/KeyholeModel", "Keyhole", 6.0f);
        keyhole.mColorGroup = ColorGroup::Green;
        keyhole.mFilter = test.filter;
        keyhole.mKeyId = id;
        Start();
        Listen(keyhole.SignalPort, "Keyhole.Signal");
        auto key = std::make_unique<HeroMisc::KeyInventoryItem>(test.carriedId);
        key->ColorGroup = ColorGroup::Green;
        hero->AddToInventory(std::move(key));
        Frames(2);
        interaction->TryToInteractOnEnter();
        // A refused use also ends with this entry, so both outcomes can be waited for in the same
        // way.
        FramesUntil(State(HeroInteractionType::None, "none"));
        // Two more frames let the port's signal be delivered and the filled keyhole stop being
        // ready.
        Frames(2);
        if (test.fits) {
            EXPECT_TRUE(Journalled(State(HeroInteractionType::InsertKey, "Keyhole")));
            EXPECT_EQ(Count("port Keyhole.Signal"), 1);
            EXPECT_EQ(keyhole.State(), Interactive::KeyholeInsertKeyState::Inserted);
            // A key that fits is used up, while the refused one below stays with the hero.
            EXPECT_EQ(Carried<HeroMisc::KeyInventoryItem>(), nullptr);
            // Filled, the keyhole is no longer usable.
            EXPECT_TRUE(Journalled("ready none"));
        } else {
            EXPECT_TRUE(Journalled(State(HeroInteractionType::Unknown, "none")));
            EXPECT_FALSE(Journalled("port Keyhole.Signal"));
            EXPECT_NE(Carried<HeroMisc::KeyInventoryItem>(), nullptr);
        }
        TearDownLevel();
        journal.clear();
        times.clear();
    }
}

TEST_F(HeroInteractionTest, RepairPaysTheRestAtOnceOrSpendsWhatIsCarried) {
    struct Case {
        std::int32_t carried;
        HeroInteractionType use;
        std::int32_t spentAfter;
        std::int32_t carriedAfter;
    };
    // A repair costing 10 with 4 paid already: 6 or more pays the rest at once and is left to the progress
    // mirror; less is spent whole by a use; nothing carried is refused.
    const std::vector<Case> cases{{7, HeroInteractionType::None, 10, 7},
                                  {6, HeroInteractionType::None, 10, 6},
                                  {5, HeroInteractionType::Repair, 9, 0},
                                  {0, HeroInteractionType::Unknown, 4, 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE("carrying " + std::to_string(test.carried));
        Load();
        // The price is looked up by the repair's name, so it is set in the definitions before the
        // pump is placed and started.
        for (auto& item : Definitions().RepairDefines->Items)
            if (item.Name == "Pump") item.Cost = 10;
        auto& pump = Place<Interactive::PumpModel>("interactive/PumpModel", "Pump", 6.0f);
        Start();
        // The amount paid so far is kept in the progress under the pump's repair name, and so the
        // test can begin with a repair that is partly paid.
        GameContext::Current().Progress().SetIntVariable(pump.GetRepairName(), 4, Assets::Scripts::Core::ProgressEventType::Normal);
        pump.OnHighFixPort();
        if (test.carried > 0) hero->AddToInventory(std::make_unique<HeroMisc::EquipmentInventoryItem>(test.carried));
        Frames(2);
        ASSERT_EQ(interaction->ReadyToInteractObject(), &pump);
        interaction->TryToInteractOnEnter();
        if (test.use == HeroInteractionType::None) {
            // Read straight after the call with no frame between, which is what paying at once
            // means. With 4 paid and 7 carried the total is 11, so the paid amount becomes the
            // full 10 while the inventory still shows 7.
            EXPECT_EQ(GameContext::Current().Progress().GetIntVariable(pump.GetRepairName()), test.spentAfter);
            // A long run with no new entry proves that no use was started behind the immediate
            // payment.
            Frames(100);
            EXPECT_EQ(journal, std::vector<std::string>{"ready Pump"});
        } else {
            FramesUntil(State(HeroInteractionType::None, "none"));
            EXPECT_TRUE(Journalled(State(test.use, test.use == HeroInteractionType::Repair ? "Pump" : "none")));
            // Carrying 5, the use brings the paid amount from 4 to 9 and leaves 0 carried.
            // Carrying nothing, it is refused and the 4 stays.
            EXPECT_EQ(GameContext::Current().Progress().GetIntVariable(pump.GetRepairName()), test.spentAfter);
        }
        // In the last case no currency entry was ever added, so there is nothing to read a count
        // from.
        if (test.carried > 0) {
            EXPECT_EQ(Carried<HeroMisc::EquipmentInventoryItem>()->Count(), test.carriedAfter);
        }
        TearDownLevel();
        journal.clear();
        times.clear();
    }
}

TEST_F(HeroInteractionTest, ThePlayScreensBubbleShowsARepairsCountAndHidesWhileTheUseRuns) {
    Load();
    for (auto& item : Definitions().RepairDefines->Items)
        if (item.Name == "Pump") item.Cost = 10;
    auto& pump = Place<Interactive::PumpModel>("interactive/PumpModel", "Pump", 6.0f);
    Start();
    GameContext::Current().Progress().SetIntVariable(pump.GetRepairName(), 3, Assets::Scripts::Core::ProgressEventType::Normal);
    pump.OnHighFixPort();
    hero->AddToInventory(std::make_unique<HeroMisc::EquipmentInventoryItem>(2));
    const Assets::Scripts::Core::UI::UIGameInputPart& input = *level->UIPart()->GamePanel->InputPart;
    // The bubble needs a ready object, and none is ready until frames have run.
    EXPECT_FALSE(input.BubbleShown());
    Frames(2);
    ASSERT_EQ(interaction->ReadyToInteractObject(), &pump);
    ASSERT_TRUE(input.BubbleShown());
    const Assets::Scripts::Core::UI::UIGamePanelInteractionView& bubble = *input.Bubble();
    // The label shows what is paid out of the price; the 2 the hero carries are not counted in
    // advance.
    EXPECT_EQ(bubble.CountLabelTxt->text, "3/10");
    EXPECT_TRUE(bubble.CountPartRoot->activeSelf());
    EXPECT_NE(bubble.IconImage->sprite, nullptr);
    EXPECT_EQ(bubble.IconImage->sprite, input.Action2BtnIconImg->sprite) << "the use button shows the same";

    interaction->TryToInteractOnEnter();
    FramesUntil(State(HeroInteractionType::Repair, "Pump"));
    EXPECT_FALSE(input.BubbleShown()) << "while the use runs";
    FramesUntil(State(HeroInteractionType::None, "none"));
    // The repair has 5 of 10 paid and is still unfinished, so the pump becomes ready again and the
    // bubble has a reason to return.
    ASSERT_EQ(interaction->ReadyToInteractObject(), &pump);
    EXPECT_TRUE(input.BubbleShown()) << "back once it ends";
    // The use spent the 2 carried on top of the 3 paid before, and the label was refreshed with
    // it.
    EXPECT_EQ(bubble.CountLabelTxt->text, "5/10");
}

// Starts a use, then changes what it depends on before its action point. A use must look at its
// target and the inventory again at that point and not rely on what held when it began, and it
// must reach its end in every case so that the hero is released.
TEST_F(HeroInteractionTest, UsesRecheckTheirTargetAtTheActionPoint) {
    Load();
    auto& button = Place<Interactive::ButtonModel>("interactive/ButtonModel", "Button", 6.0f);
    // The other objects are kept out of the hero's reach, so that each becomes the target only
    // when the test names it.
    auto& keyhole = Place<Interactive::KeyholeModel>("interactive/KeyholeModel", "Keyhole", 12.0f, 6.0f);
    auto& cabinet = Place<Interactive::WiringCabinetModel>("interactive/WiringCabinetModel", "Cabinet", 14.0f, 6.0f);
    cabinet.mFuseName = Fuse;
    cabinet.mResultName = Circuit;
    auto& pump = Place<Interactive::PumpModel>("interactive/PumpModel", "Pump", 16.0f, 6.0f);
    for (auto& item : Definitions().RepairDefines->Items)
        if (item.Name == "Pump") item.Cost = 10;
    GameContext::Current().Progress().CompleteQuest(Fuse);
    Start();
    Listen(button.SignalPort, "Button.Signal");
    Listen(keyhole.SignalPort, "Keyhole.Signal");
    Listen(cabinet.SignalPort, "Cabinet.Signal");
    // Names the object as the target, gives it a frame to become ready, starts the use and stops
    // five frames in. That is before the action point, so the caller can still change the outcome.
    const auto use = [&](IInteractingObject& object) {
        interaction->BeginInteract(&object);
        Frames(1);
        interaction->TryToInteractOnEnter();
        Frames(5);
    };

    // The button goes during the use: nothing is pressed, and the use still ends.
    use(button);
    // The object itself goes while the use still refers to it.
    level->DestroyObject(&button);
    FramesUntil(State(HeroInteractionType::None, "none"));
    EXPECT_FALSE(Journalled("port Button.Signal Hero"));

    // The key is dropped during the use: the keyhole stays empty.
    hero->AddToInventory(std::make_unique<HeroMisc::KeyInventoryItem>());
    // The end of the previous use left the same text that is waited for below, so the lists are
    // emptied before each new use.
    journal.clear();
    times.clear();
    use(keyhole);
    hero->RemoveFromInventory(Carried<HeroMisc::KeyInventoryItem>());
    FramesUntil(State(HeroInteractionType::None, "none"));
    EXPECT_EQ(keyhole.State(), Interactive::KeyholeInsertKeyState::Empty);
    EXPECT_FALSE(Journalled("port Keyhole.Signal"));

    // The fuse is gone by the action point: the cabinet is not restored and no circuit is carried.
    hero->AddToInventory(std::make_unique<HeroMisc::QuestItemInventoryItem>(Fuse));
    journal.clear();
    times.clear();
    use(cabinet);
    hero->RemoveFromInventory(Carried<HeroMisc::QuestItemInventoryItem>());
    FramesUntil(State(HeroInteractionType::None, "none"));
    EXPECT_FALSE(cabinet.Restored());
    // No quest item at all: the test took the fuse away, and the circuit was not handed out in
    // exchange for nothing.
    EXPECT_EQ(Carried<HeroMisc::QuestItemInventoryItem>(), nullptr);

    // With the fuse kept, the cabinet swaps it for the circuit.
    hero->AddToInventory(std::make_unique<HeroMisc::QuestItemInventoryItem>(Fuse));
    journal.clear();
    times.clear();
    use(cabinet);
    FramesUntil(State(HeroInteractionType::None, "none"));
    EXPECT_TRUE(cabinet.Restored());
    ASSERT_NE(Carried<HeroMisc::QuestItemInventoryItem>(), nullptr);
    // The entry found is now the circuit, so the fuse was replaced by it.
    EXPECT_EQ(Carried<HeroMisc::QuestItemInventoryItem>()->Id(), Circuit);
    EXPECT_EQ(Count("port Cabinet.Signal"), 1);

    // The currency shrinks during the repair: only what is left is spent.
    pump.OnHighFixPort();
    hero->AddToInventory(std::make_unique<HeroMisc::EquipmentInventoryItem>(5));
    journal.clear();
    times.clear();
    use(pump);
    // Of the 5 carried, 3 disappear during the use. The remaining 2 are paid and the count ends at
    // 0; spending the 5 seen at the start would take it below zero.
    Carried<HeroMisc::EquipmentInventoryItem>()->DecreaseCount(3);
    FramesUntil(State(HeroInteractionType::None, "none"));
    EXPECT_EQ(GameContext::Current().Progress().GetIntVariable(pump.GetRepairName()), 2);
    EXPECT_EQ(Carried<HeroMisc::EquipmentInventoryItem>()->Count(), 0);
}

TEST_F(HeroInteractionTest, TalkCompletesItsQuestAndEachSequenceHoldsInputOnItsOwn) {
    Load();
    auto& talk = Place<Interactive::TalkWithNpcModel>("interactive/TalkWithNpcModel", "Talk", 6.0f);
    auto& spot = Place<Interactive::InteractionWithSomethingModel>("interactive/InteractionWithSomethingModel",
                                                                    "Spot", 12.0f, 6.0f);
    Start();
    Listen(spot.OutPort, "Spot.Out");
    bool talking = false;
    // The pair holds the dialog to run and the quest it completes. A coroutine reaches its
    // captures through the lambda object it was called on, so that object has to stay alive until
    // the dialog ends.
    talk.DialogProcess = {[&talking]() -> Host::Routine {
                              talking = true;
                              co_await Host::WaitForSeconds{0.5f};
                              talking = false;
                          },
                          Quest};
    Frames(2);
    ASSERT_EQ(interaction->ReadyToInteractObject(), &talk);
    interaction->TryToInteractOnEnter();
    // Checked with no frame in between: the input is held from the moment the use is accepted.
    EXPECT_FALSE(hero->InputPart->Enable());
    Frames(2);
    EXPECT_TRUE(talking);
    EXPECT_TRUE(Journalled(State(HeroInteractionType::Talk, "Talk")));

    // A use of the spot meanwhile holds input for itself; its end leaves the talk's hold in place.
    interaction->BeginInteract(&spot);
    Frames(1);
    interaction->TryToInteractOnEnter();
    FramesUntil("port Spot.Out");
    Frames(2);
    // The dialog has to be still running here, or the input check on the next line would say
    // nothing about whose hold remains.
    EXPECT_TRUE(talking);
    EXPECT_FALSE(hero->InputPart->Enable());
    // The quest is completed by the end of the dialog and not by its start.
    EXPECT_FALSE(GameContext::Current().Progress().IsQuestCompleted(Quest));

    // Takes the dialog past its half second, after which the last hold on the input is withdrawn.
    Frames(40);
    EXPECT_FALSE(talking);
    EXPECT_TRUE(GameContext::Current().Progress().IsQuestCompleted(Quest));
    EXPECT_TRUE(hero->InputPart->Enable());
}

// The pair is read when the dialog is over: a dialog that moves the point on to the next step of its quest
// completes that step, not the one the point named when the talk began.
TEST_F(HeroInteractionTest, TalkCompletesTheQuestThePointNamesWhenItsDialogEnds) {
    Load();
    auto& talk = Place<Interactive::TalkWithNpcModel>("interactive/TalkWithNpcModel", "Talk", 6.0f);
    Start();
    talk.DialogProcess = {[&talk]() -> Host::Routine {
                              co_await Host::WaitForSeconds{0.2f};
                              // Only the quest is replaced. Assigning the whole pair would destroy
                              // the lambda whose coroutine is running.
                              talk.DialogProcess.second = LaterQuest;
                          },
                          Quest};
    Frames(2);
    ASSERT_EQ(interaction->ReadyToInteractObject(), &talk);
    interaction->TryToInteractOnEnter();
    FramesUntil(State(HeroInteractionType::None, "none"));
    EXPECT_TRUE(GameContext::Current().Progress().IsQuestCompleted(LaterQuest));
    EXPECT_FALSE(GameContext::Current().Progress().IsQuestCompleted(Quest));
}

// Runs the walk out of a door and then the walk into it with one hero, checking that each raises
// its event once and gives the input back.
TEST_F(HeroInteractionTest, DoorWalksRunTheirPortsInOrderAndWalkInOnce) {
    Load();
    auto& door = Place<Portals::DoorModelEx>("interactive/DoorModelEx", "Door", 6.0f, 2.0f);
    // One unit along each of two axes makes a walk of the square root of 2, about 1.41 units, so a
    // distance that left out the depth would give a time that is too short.
    door.InteractionAnchor->SetLocalPosition({1.0f, 0.0f, 1.0f});
    Start();
    Listen(door.WentOutPort, "Door.WentOut");
    Listen(door.WentInPort, "Door.WentIn");
    int wentOut = 0;
    int wentIn = 0;
    interaction->OnWentOut.Add([&] { ++wentOut; });
    interaction->OnWentIn.Add([&] {
        ++wentIn;
        // The event writes its own line into the journal, so that its place can be compared with
        // that of the door's port.
        journal.push_back("went in");
    });

    // Out: the door is not usable while the hero comes out, and usable again at the end.
    hero->StartRoutine(interaction->WentOutTheDoor(door));
    // No frame has run since the sequence was started, so the event and the hold on the input come
    // before its first wait.
    EXPECT_EQ(wentOut, 1);
    EXPECT_FALSE(hero->InputPart->Enable());
    Frames(1);
    EXPECT_FALSE(door.Interact());
    FramesUntil(State(HeroInteractionType::None, "none"));
    Frames(1);
    EXPECT_TRUE(door.Interact());
    EXPECT_TRUE(hero->InputPart->Enable());
    // Distance divided by the hero's speed; the same value is expected from the calculated time
    // and from the time measured between the two journal entries.
    const float walk = std::sqrt(2.0f) / Float("MoveSpeed");
    EXPECT_NEAR(interaction->GetCalculatedEnterTheDoorInteractionTime(), walk, 0.01f);
    EXPECT_NEAR(TimeOf("port Door.WentOut") - TimeOf(State(HeroInteractionType::WentOutTheDoor, "Door")), walk,
                3 * Frame);

    // In, pulled twice: one walk, whose end runs the went-in event before the door's port.
    journal.clear();
    times.clear();
    door.WelcomePort->Execute();
    Tick();
    // The second pull comes a step later, while the first walk is under way, and must not queue or
    // restart anything.
    door.WelcomePort->Execute();
    FramesUntil(State(HeroInteractionType::None, "none"));
    Frames(3);
    EXPECT_EQ(wentIn, 1);
    EXPECT_EQ(Count(State(HeroInteractionType::WentInTheDoor, "Door")), 1);
    EXPECT_EQ(Count("port Door.WentIn"), 1);
    const auto at = [&](const std::string& entry) { return std::find(journal.begin(), journal.end(), entry); };
    // A missing entry would be found at the end of the journal. The count above already proves
    // that the port's entry exists, so this comparison fails if "went in" is missing or late.
    EXPECT_LT(at("went in"), at("port Door.WentIn"));
    // After walking in the hero has no body left, yet the input is handed back and the depth
    // movement flag is cleared.
    EXPECT_EQ(hero->Body(), nullptr);
    EXPECT_TRUE(hero->InputPart->Enable());
    EXPECT_FALSE(Bool("DepthMoving"));
    EXPECT_FLOAT_EQ(level->UIPart()->GamePanel->DarknessEffect->Darkness(), 1.0f);
}

// Distance over speed gives no usable time when the speed is zero or not a number, and a very near
// anchor leaves no way to walk. The sequence must still finish, give back the input and complete
// the darkness.
TEST_F(HeroInteractionTest, ADoorWalkWithoutSpeedOrRoomEndsAtOnceInTheDark) {
    struct Case {
        const char* name;
        float speed;
        float anchorX;
    };
    for (const Case& test : {Case{"no speed", 0.0f, 3.0f}, Case{"no number", std::numeric_limits<float>::quiet_NaN(), 3.0f},
                             Case{"nearer than its width", 2.5f, 0.1f}}) {
        SCOPED_TRACE(test.name);
        Load();
        auto& door = Place<Portals::DoorModelEx>("interactive/DoorModelEx", "Door", 6.0f, 2.0f);
        door.InteractionAnchor->SetLocalPosition({test.anchorX, -0.5f, 0.0f});
        Start();
        Listen(door.WentInPort, "Door.WentIn");
        // Set after the start of the level and before the pull, so the walk reads exactly this
        // value.
        hero->MoveSpeed->Set(test.speed);
        // Earlier messages are dropped, so a warning found below belongs to the walk.
        ClearLogs();
        door.WelcomePort->Execute();
        Tick();
        // The walk-in sequence starts in the frame of the pull; the darkness is complete at once.
        Frames(1);
        const float pulled = Now();
        FramesUntil("port Door.WentIn", 60);
        // The limit is far below an ordinary walk: 3 units at a speed of 2.5 would take 1.2 s.
        EXPECT_LE(TimeOf("port Door.WentIn") - pulled, 0.4f);
        EXPECT_FLOAT_EQ(level->UIPart()->GamePanel->DarknessEffect->Darkness(), 1.0f);
        EXPECT_TRUE(hero->InputPart->Enable());
        // Comparing with NaN is false, just as 0 > 0 is, so both bad speeds must be warned about.
        // The near anchor has a valid speed and must log no warning.
        EXPECT_EQ(Logs(Host::LogKind::Warning).empty(), test.speed > 0.0f);
        TearDownLevel();
        journal.clear();
        times.clear();
    }
}

TEST_F(HeroInteractionTest, ASelectionWelcomesOnlyAfterThePlayButton) {
    const Nodus::GuidEx chosen{5, 6, 7, 8};
    for (const bool play : {true, false}) {
        SCOPED_TRACE(play ? "left with the play button" : "left with Back");
        Load();
        auto& selector = Place<Interactive::LevelSelectorModel>("interactive/LevelSelectorModel", "Selector", 6.0f);
        Start();
        Listen(selector.WelcomePort, "Selector.Welcome");
        // The level is chosen beforehand in both cases, so leaving with Back shows that a choice
        // alone sends no welcome.
        selector.SelectedLevelId = chosen;
        selector.OnHighOnPort();
        Frames(2);
        ASSERT_EQ(interaction->ReadyToInteractObject(), &selector);
        interaction->TryToInteractOnEnter();
        EXPECT_FALSE(hero->InputPart->Enable());
        const float announced = FramesUntil(State(HeroInteractionType::SelectLevel, "Selector"));
        Assets::Scripts::Core::UI::UILevelSelectorPanel* panel = nullptr;
        // The panel opens partway into the use, so it is polled for frame by frame; the limit
        // makes a panel that never comes fail the check below.
        for (int i = 0; i < 60 && panel == nullptr; ++i) {
            Frames(1);
            panel = dynamic_cast<Assets::Scripts::Core::UI::UILevelSelectorPanel*>(interface->Top());
        }
        ASSERT_NE(panel, nullptr);
        EXPECT_NEAR(Now() - announced, 0.5f, 2 * Frame);
        EXPECT_EQ(panel->Selector, &selector);
        Frames(30);
        // The use stays open for as long as the panel does, without a time limit of its own.
        EXPECT_FALSE(Journalled(State(HeroInteractionType::None, "none")));
        // Both ways close the panel and so end the use; only the first one confirms the choice.
        if (play)
            panel->SelectLevelBtn_OnClick();
        else
            interface->Hide(panel);
        const float ended = FramesUntil(State(HeroInteractionType::None, "none"));
        EXPECT_TRUE(hero->InputPart->Enable());
        // Leaves time for a welcome that comes late, without which a count of 0 after Back would
        // prove little.
        Frames(40);
        EXPECT_EQ(Count("port Selector.Welcome " + chosen.ToString()), play ? 1 : 0);
        // The welcome belongs to the end of the use, not to the click, and carries the chosen
        // level's id.
        if (play) {
            EXPECT_NEAR(TimeOf("port Selector.Welcome " + chosen.ToString()), ended, 2 * Frame);
        }
        TearDownLevel();
        journal.clear();
        times.clear();
    }
}

// Every card of the reader's kind flies in and is read, one by one in inventory order, before the reader's panel
// opens; cards of the other kind stay as they are; the reading ends half a use after the panel is closed.
TEST_F(HeroInteractionTest, AReaderTakesEveryCardOfItsKindThenLendsItsPanelUntilClosed) {
    const Nodus::GuidEx storyA{0x51, 1, 0, 0};
    const Nodus::GuidEx storyB{0x51, 2, 0, 0};
    const Nodus::GuidEx codeA{0xc0, 1, 0, 0};
    const Nodus::GuidEx codeB{0xc0, 2, 0, 0};
    using Assets::Scripts::Core::CardState;
    using Assets::Scripts::Core::ProgressManager;
    for (const bool story : {true, false}) {
        SCOPED_TRACE(story ? "story reader" : "code reader");
        Load();
        // Held by the base type so that both kinds of reader go through the same steps; the kinds
        // are told apart again only at their panels.
        Interactive::ChipReaderModel* reader = nullptr;
        if (story)
            reader = &Place<Interactive::StoryChipReaderModel>("interactive/StoryChipReaderModel", "Reader", 6.0f);
        else
            reader = &Place<Interactive::CodeChipReaderModel>("interactive/CodeChipReaderModel", "Reader", 6.0f);
        Start();
        Listen(reader->InsertedPort, "Reader.Inserted");
        // The kinds are mixed in the inventory, so a reader has to pass over a card of the other
        // kind to reach its second one.
        for (const Nodus::GuidEx& id : {storyA, codeA, storyB, codeB}) {
            if (id == storyA || id == storyB)
                hero->AddToInventory(std::make_unique<HeroMisc::StoryChipInventoryItem>(id));
            else
                hero->AddToInventory(std::make_unique<HeroMisc::CodeChipInventoryItem>(id));
        }
        const Nodus::GuidEx first = story ? storyA : codeA;
        const Nodus::GuidEx second = story ? storyB : codeB;
        const Nodus::GuidEx other = story ? codeA : storyA;
        Frames(2);
        ASSERT_EQ(interaction->ReadyToInteractObject(), reader);
        interaction->TryToInteractOnEnter();
        EXPECT_FALSE(hero->InputPart->Enable());
        const float announced =
            FramesUntil(State(story ? HeroInteractionType::ReadStoryChips : HeroInteractionType::ReadCodeChips, "Reader"));
        Assets::Scripts::Core::UI::UIHeroInteraction* panel = nullptr;
        // The panel comes only after both cards are read, 2.5 s into the use, hence the longer
        // limit.
        for (int i = 0; i < 240 && panel == nullptr; ++i) {
            Frames(1);
            panel = dynamic_cast<Assets::Scripts::Core::UI::UIHeroInteraction*>(interface->Top());
        }
        ASSERT_NE(panel, nullptr);
        // Half a use, then a flight of 0.5 s and a pause of 0.5 s per card.
        EXPECT_NEAR(Now() - announced, 2.5f, 3 * Frame);
        // The first card is in after 0.5 s of use and 0.5 s of flight, which makes 1.0 s. A pause
        // and another flight of 0.5 s each put the second at 2.0 s.
        EXPECT_NEAR(TimeOf("port Reader.Inserted " + first.ToString()) - announced, 1.0f, 3 * Frame);
        EXPECT_NEAR(TimeOf("port Reader.Inserted " + second.ToString()) - announced, 2.0f, 3 * Frame);
        EXPECT_EQ(GameContext::Current().Progress().GetStoryState(first), CardState::Read);
        EXPECT_EQ(GameContext::Current().Progress().GetStoryState(second), CardState::Read);
        // A card of the other kind is carried but not read: its state is untouched and the port
        // never names it.
        EXPECT_EQ(GameContext::Current().Progress().GetStoryState(other), CardState::NotFound);
        EXPECT_EQ(Count("port Reader.Inserted " + other.ToString()), 0);
        if (story) {
            // The cast proves that the reader lent the panel of its own kind, and the check after
            // it that the panel is tied to this very reader.
            auto* lent = dynamic_cast<Assets::Scripts::Core::UI::UIStoryChipReaderPanel*>(panel);
            ASSERT_NE(lent, nullptr);
            EXPECT_EQ(lent->Controller, reader);
            // The panel opens on the card inserted last.
            EXPECT_EQ(static_cast<Interactive::StoryChipReaderModel*>(reader)->LastSelectedStory(), second);
        } else {
            auto* lent = dynamic_cast<Assets::Scripts::Core::UI::UICodeChipReaderPanel*>(panel);
            ASSERT_NE(lent, nullptr);
            EXPECT_EQ(lent->Controller, reader);
        }
        // The panel is left open for a while to show that the use waits for it to be closed.
        Frames(30);
        EXPECT_FALSE(Journalled(State(HeroInteractionType::None, "none")));
        interface->Hide(panel);
        // The closing half of the use is timed from here, since the time spent at the panel
        // depends on the player.
        const float closed = Now();
        const float ended = FramesUntil(State(HeroInteractionType::None, "none"));
        EXPECT_NEAR(ended - closed, 0.5f, 3 * Frame);
        EXPECT_TRUE(hero->InputPart->Enable());
        // The states are put back because the second pass expects storyA, which the first one
        // marks as read, to be NotFound.
        for (const Nodus::GuidEx& id : {storyA, storyB, codeA, codeB})
            GameContext::Current().Progress().SetStoryState(id, CardState::NotFound);
        TearDownLevel();
        journal.clear();
        times.clear();
    }
}

} // namespace
} // namespace InteractionTests
