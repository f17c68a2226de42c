/*
 * Checks what happens to the hero's items between pickup and loss: how added items merge or stay
 * apart, which slot gives an item up and when, and in what order the events arrive. Most tests
 * bring the level up, strip the hero, set up the items they need and then attach a log, so the
 * setup's own events stay out of it. Items are changed through the hero's calls or directly
 * through the pointer that AddToInventory returns, and both paths must leave inventory, slots and
 * abilities in agreement. Time passes through Tick alone, which makes timed effects exact to the
 * step.
 */
#include "support/HeroFixture.h"

#include "game/devtools/TestBlockModel.h"
#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"
#include "game/levelobjects/models/static/IFerma.h"
#include "game/utils/BoundsRect.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace HeroTests {
namespace InventoryTests {
namespace {

namespace Common = Assets::Scripts::LevelObjects::Models::Common;
using HeroMisc::InventoryChangingAction;
using HeroMisc::InventoryItem;

// Converts seconds into Tick counts. A 64th is exact in binary floating point, so one second
// divides into 64 steps with no rounding drift.
constexpr float StepTime = 1.0f / 64.0f;
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

// The progress mirror dresses every hero in its head item: these tests start from an empty inventory.
void TakeOffMirroredItems(HeroModel& hero) {
    while (!hero.Inventory().empty()) hero.RemoveFromInventory(hero.Inventory().front().get());
}

// What the hero's inventory events said, in order.
struct InventoryLog {
    std::vector<std::string> Lines;

    // The handlers keep a pointer to this log, so it must stay where it is while the hero can
    // still raise events. Calling it late is deliberate use: whatever happened earlier is not
    // recorded.
    void Follow(HeroModel& hero) {
        hero.OnInventoryChanged.Add([this](InventoryItem* item, InventoryChangingAction action) {
            // Indexed by the numeric value of the action, so the order of the names must match the
            // order of InventoryChangingAction.
            const char* names[] = {"Add", "Remove", "Update"};
            // The count is read while the event runs, so the line shows the item the event carries
            // at that moment. For an addition that is the amount added and not the total of the
            // stack it joined.
            Lines.push_back(std::string(names[static_cast<int>(action)]) + " " +
                            (item != nullptr ? std::to_string(item->Count()) : std::string("none")));
        });
        // The number is the raw value of the slot's placement; the right hand, for instance,
        // prints as "Slot 10". Whether the slot still holds its item is read during the event, so
        // a slot that is cleared must be cleared before it is announced.
        hero.OnWeaponEquipmentChanged.Add([this](HeroMisc::WeaponSlot* slot) {
            Lines.push_back("Slot " + std::to_string(static_cast<int>(slot->Placement)) +
                            (slot->Item() != nullptr ? " worn" : " empty"));
        });
        hero.OnSelectedAddsChanged.Add([this](HeroMisc::AddsSlot* slot) {
            Lines.push_back(std::string("Adds ") + (slot->Item() != nullptr ? "held" : "empty"));
        });
        hero.OnAbilityActivated.Add([this](auto*) { Lines.push_back("Ability on"); });
        hero.OnAbilityDeactivated.Add([this](auto*) { Lines.push_back("Ability off"); });
    }
};

// An item kind no rule names.
class Trinket : public InventoryItem {
public:
    Trinket() : InventoryItem(Nodus::GuidEx(1, 2, 3, 4)) {}
};

// Each row runs in a level of its own, so no stack survives into the next one. Currency 2 and 3
// ends as one entry of 5 although the events still say 2 and 3, keys give two entries of 1, and an
// unknown kind is announced but leaves no entry.
TEST_F(HeroTest, AddingStacksCurrencyChargesAndHelmsAndStoresOtherKindsApart) {
    using Make = std::function<std::unique_ptr<InventoryItem>()>;
    // The table holds makers and not items, because a unique_ptr cannot be copied out of the
    // initializer list that fills the vector.
    const auto currency = [](std::int32_t n) -> Make {
        return [n] { return std::make_unique<HeroMisc::EquipmentInventoryItem>(n); };
    };
    const auto charges = [](std::int32_t n) -> Make {
        return [n] { return std::make_unique<HeroMisc::ChargeInventoryItem>(n); };
    };
    const Make helm = [] { return std::make_unique<HeroMisc::HelmInventoryItem>(); };
    const Make key = [] { return std::make_unique<HeroMisc::KeyInventoryItem>(); };
    const Make trinket = [] { return std::make_unique<Trinket>(); };
    struct Case {
        const char* name;
        std::vector<Make> items;
        // The counts of the entries after the additions, and what each Add event carried.
        std::vector<std::int32_t> entries;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"currency 2 + 3", {currency(2), currency(3)}, {5}, {"Add 2", "Add 3"}},
        {"two helms", {helm, helm}, {2}, {"Add 1", "Add 1"}},
        {"keys stay apart", {key, key}, {1, 1}, {"Add 1", "Add 1"}},
        {"an unknown kind", {trinket}, {}, {"Add 1"}},
        {"the charge stack at the limit",
         {charges(Max - 1), charges(Max)},
         {Max},
         {"Add 2147483646", "Add 2147483647"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Up();
        TakeOffMirroredItems(*hero);
        InventoryLog log;
        // Attached after the mirrored items are gone, otherwise their Remove events would head the
        // list.
        log.Follow(*hero);
        for (const Make& make : c.items) hero->AddToInventory(make());
        std::vector<std::int32_t> counts;
        for (const auto& entry : hero->Inventory()) counts.push_back(entry->Count());
        // In the charge row 2147483646 plus 2147483647 does not fit in 32 bits: the stack has to
        // stop at 2147483647 and must not wrap to a negative count.
        EXPECT_EQ(counts, c.entries);
        EXPECT_EQ(log.Lines, c.events);
        // Ends this row's level while the log still exists, and clears the way for Up in the next
        // row.
        TearDownLevel();
    }
}

// Using the single charge takes the stack from 1 to 0 and raises OnIsOver once, yet the entry
// stays in the inventory. That sets charges apart from helms, whose entry goes with the last unit.
TEST_F(HeroTest, AnEmptyChargeStackStaysAndTakesTheNextCharges) {
    Up();
    TakeOffMirroredItems(*hero);
    InventoryItem* stack = hero->AddToInventory(std::make_unique<HeroMisc::ChargeInventoryItem>(1));
    int over = 0;
    stack->OnIsOver.Add([&](InventoryItem*) { ++over; });
    stack->Use(*hero);
    EXPECT_EQ(stack->Count(), 0);
    // A charge is spent within the call to Use, so the item is not left in use the way a worn helm
    // is.
    EXPECT_FALSE(stack->IsUsing());
    EXPECT_EQ(over, 1);
    ASSERT_EQ(hero->Inventory().size(), 1u);
    // The returned pointer is the old stack and not the item passed in: the new charges are
    // merged, 0 + 4 = 4. A caller must therefore go on with the returned pointer, not with one
    // taken from the item before it was handed over.
    EXPECT_EQ(hero->AddToInventory(std::make_unique<HeroMisc::ChargeInventoryItem>(4)), stack);
    EXPECT_EQ(stack->Count(), 4);
    // A null item stores nothing and is still announced.
    InventoryLog log;
    log.Follow(*hero);
    EXPECT_EQ(hero->AddToInventory(nullptr), nullptr);
    EXPECT_EQ(log.Lines, std::vector<std::string>{"Add none"});
}

// Needs no level, since these count changes involve no hero. Adding 1 at the top limit changes
// nothing.
TEST_F(HeroTest, CountsStopAtTheLimitsOf32Bits) {
    HeroMisc::ChargeInventoryItem item(Max);
    item.IncreaseCount(1);
    EXPECT_EQ(item.Count(), Max);
    // Starts one above the lowest value, so taking 5 would pass the limit by 4 and has to stop at
    // it. Spend then finds the count already at the bottom and leaves it there. Both calls report
    // that the item is over, even though the second changes nothing, which gives the two events.
    HeroMisc::EquipmentInventoryItem low(std::numeric_limits<std::int32_t>::min() + 1);
    int over = 0;
    low.OnIsOver.Add([&](InventoryItem*) { ++over; });
    low.DecreaseCount(5);
    low.Spend(1);
    EXPECT_EQ(low.Count(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(over, 2);
}

// The order matters to listeners: when the Remove event arrives, the right hand no longer points
// to the tool. The event still carries the item with its count of 1, so removal does not lower the
// count first.
TEST_F(HeroTest, RemovingTheWornToolEmptiesItsSlotBeforeTheRemoveEvent) {
    Up();
    TakeOffMirroredItems(*hero);
    // AddToInventory returns the base type while EquipWeapon takes a weapon; the cast holds
    // because the item was made as a tool on the next line.
    auto* tool = static_cast<HeroMisc::WeaponInventoryItem*>(
        hero->AddToInventory(std::make_unique<HeroMisc::FermaGunInventoryItem>()));
    hero->EquipWeapon(HeroMisc::WeaponItemPlacement::InRightHand, tool);
    EXPECT_EQ(hero->RightHandWeaponSlot()->Item(), tool);
    InventoryLog log;
    log.Follow(*hero);
    hero->RemoveFromInventory(tool);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"Slot 10 empty", "Remove 1"}));
    EXPECT_EQ(hero->RightHandWeaponSlot()->Item(), nullptr);
    EXPECT_TRUE(hero->Inventory().empty());
    // Something that is not held is only announced.
    HeroMisc::HairInventoryItem stranger;
    // This item lives on the test's stack and was never handed over, so the call must neither
    // erase an entry nor take ownership of it.
    hero->RemoveFromInventory(&stranger);
    EXPECT_EQ(log.Lines.back(), "Remove 1");
}

TEST_F(HeroTest, TheShotUsesTheRightHandToolThenTellsOfTheShot) {
    Up();
    TakeOffMirroredItems(*hero);
    std::vector<std::string> order;
    hero->OnShot.Add([&](int) { order.push_back("Shot"); });
    // Writes "Update" for whatever action arrives, additions included, which is why the list is
    // cleared after the setup below.
    hero->OnInventoryChanged.Add([&](InventoryItem*, InventoryChangingAction) { order.push_back("Update"); });
    // With nothing in the right hand the call raises neither event.
    hero->UseMainWeaponOnShot();
    EXPECT_TRUE(order.empty());
    auto* charges = hero->AddToInventory(std::make_unique<HeroMisc::ChargeInventoryItem>(3));
    auto* tool = static_cast<HeroMisc::WeaponInventoryItem*>(
        hero->AddToInventory(std::make_unique<HeroMisc::FermaGunInventoryItem>()));
    // Drops the entries that the two additions made, so what follows belongs to equipping and
    // shooting alone.
    order.clear();
    hero->EquipWeapon(HeroMisc::WeaponItemPlacement::InRightHand, tool);
    hero->UseMainWeaponOnShot();
    // The shot is told first and a single inventory event follows. Equipping the tool adds nothing
    // to this list.
    EXPECT_EQ(order, (std::vector<std::string>{"Shot", "Update"}));
    EXPECT_FALSE(tool->IsUsing());
    // The tool, loaded from the charges, placed one block.
    EXPECT_EQ(charges->Count(), 2);
}

// The helm, from pickup to loss: the use marks a unit and makes the Defence; the first routed hit starts the
// 2 s clock, a second one a second later does not restart it; then the unit is lost, the ability ends and the
// empty helm leaves the inventory and the adds slot, in its own step.
TEST_F(HeroTest, TheHelmAbsorbsRoutedHitsForTwoSecondsThenIsLost) {
    Up();
    TakeOffMirroredItems(*hero);
    InventoryItem* helm = hero->AddToInventory(std::make_unique<HeroMisc::HelmInventoryItem>());
    hero->SelectActiveAdds(helm);
    InventoryLog log;
    log.Follow(*hero);
    // The helm's one unit is now in use but not yet gone: no unit is available, which empties the
    // adds slot, while the entry stays in the inventory until the clock runs out. The update that
    // follows carries no item, hence "Update none".
    hero->UseAddsOnEnter();
    EXPECT_TRUE(helm->IsUsing());
    EXPECT_EQ(helm->AvailableCount(), 0);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"Ability on", "Adds empty", "Update none"}));
    ASSERT_EQ(hero->PassiveAbilities().size(), 1u);

    hero->TakeDamage(Common::DamageSourceInfo(Common::DamageType::Physical, 0.5f, nullptr));
    // The hit is recorded in DamageInfo with its full value of 0.5, but the variable that would
    // hurt the hero stays at zero. The same hit puts the helm into its destruction state.
    EXPECT_FLOAT_EQ(Float("PhysicalDamage"), 0.0f);
    EXPECT_TRUE(helm->IsInDestructionState());
    ASSERT_TRUE(hero->DamageInfo().has_value());
    EXPECT_FLOAT_EQ(hero->DamageInfo()->Value, 0.5f);
    // Acid is never the helm's.
    hero->TakeDamage(Common::DamageSourceInfo(Common::DamageType::Acid, 0.25f, nullptr));
    EXPECT_FLOAT_EQ(Float("AcidDamage"), 0.25f);

    // The machine clears the damage variables it read; the helm's clock is counted in steps.
    const auto steps = [](float seconds) { return static_cast<int>(seconds / StepTime + 0.5f); };
    // Forgets the events of the use, so the checks below see those of the loss alone.
    log.Lines.clear();
    Tick(steps(1.0f));
    hero->TakeDamage(Common::DamageSourceInfo(Common::DamageType::Pressure, 0.5f, nullptr));
    EXPECT_FLOAT_EQ(Float("PhysicalDamage"), 0.0f);
    // 64 steps passed before the second hit and 63 pass after it, so 127 of the 128 steps are gone
    // and the helm must still be there. Had the second hit restarted the clock, the helm would
    // outlive the next step by 63 more.
    Tick(steps(1.0f) - 1);
    EXPECT_EQ(hero->Inventory().size(), 1u);
    EXPECT_TRUE(log.Lines.empty());
    Tick();
    // The loss is announced as an update with a count of 0 and not as a removal. No adds line
    // appears because that slot was emptied at the use.
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"Ability off", "Update 0"}));
    EXPECT_TRUE(hero->Inventory().empty());
    EXPECT_TRUE(hero->PassiveAbilities().empty());
    EXPECT_FALSE(helm->IsUsing());

    // Without the ability, the next hit is the hero's again.
    hero->TakeDamage(Common::DamageSourceInfo(Common::DamageType::Physical, 0.5f, nullptr));
    EXPECT_FLOAT_EQ(Float("PhysicalDamage"), 0.5f);
}

// Here the slot is still filled when the stack runs out. Of two units one is in use and one
// available, so taking both at once has to clear the slot and the inventory together, without
// waiting for the helm's clock.
TEST_F(HeroTest, AHelmStillInTheAddsSlotLeavesItWhenItsLastUnitGoes) {
    Up();
    TakeOffMirroredItems(*hero);
    InventoryItem* helm = hero->AddToInventory(std::make_unique<HeroMisc::HelmInventoryItem>());
    hero->AddToInventory(std::make_unique<HeroMisc::HelmInventoryItem>());
    EXPECT_EQ(helm->Count(), 2);
    hero->SelectActiveAdds(helm);
    hero->UseAddsOnEnter();
    // One unit is left available, so the slot keeps the helm.
    EXPECT_EQ(hero->ActiveAddsSlot()->Item(), helm);
    helm->DecreaseCount(2);
    EXPECT_EQ(hero->ActiveAddsSlot()->Item(), nullptr);
    EXPECT_TRUE(hero->Inventory().empty());
}

TEST_F(HeroTest, TheAddsUseWaitsWhileAnInteractionIsPossible) {
    Up();
    TakeOffMirroredItems(*hero);
    auto* charges = hero->AddToInventory(std::make_unique<HeroMisc::ChargeInventoryItem>(2));
    hero->SelectActiveAdds(charges);
    SetBool("CanInteract", true);
    // Nothing is spent and the request is not kept: after the flag is cleared it takes a second
    // call, and the count then falls by one, from 2 to 1, not by two.
    hero->UseAddsOnEnter();
    EXPECT_EQ(charges->Count(), 2);
    SetBool("CanInteract", false);
    hero->UseAddsOnEnter();
    EXPECT_EQ(charges->Count(), 1);
    // One charge is still available, so the slot keeps the stack.
    EXPECT_EQ(hero->ActiveAddsSlot()->Item(), charges);
}

// A crest on the head hurts what the hero punches from below, when it takes crest damage.
class CrestTarget : public Common::Primary<Common::PositionedModel>,
                    public virtual Common::ICrestDamageTaker {
public:
    std::vector<Common::DamageSourceInfo> Hits;
    void TakeDamage(const Common::DamageSourceInfo& info) override { Hits.push_back(info); }
};

TEST_F(HeroTest, TheCrestPunchesWhatTakesCrestDamage) {
    Up();
    TakeOffMirroredItems(*hero);
    HeroMisc::CrestInventoryItem crest;
    CrestTarget& target = *Host::SceneObject::Create("Target")->AddComponent<CrestTarget>();
    // The contact is called directly, so the crest needs to be neither held nor worn. The target
    // takes one physical hit of 1.0 with the hero as its source.
    crest.ContactWith(*hero, &target);
    ASSERT_EQ(target.Hits.size(), 1u);
    EXPECT_EQ(target.Hits[0].DamageType, Common::DamageType::Physical);
    EXPECT_FLOAT_EQ(target.Hits[0].Value, 1.0f);
    EXPECT_EQ(target.Hits[0].Source, static_cast<Common::IDamageSource*>(hero));
    HeroMisc::HairInventoryItem hair;
    // Another head item makes the same contact and the count stays at 1: the damage belongs to the
    // crest, not to the touch.
    hair.ContactWith(*hero, &target);
    EXPECT_EQ(target.Hits.size(), 1u);
}

// A girder block that takes the crest's punch.
class Girder : public Common::Primary<Common::PhysicalModel>,
               public virtual Common::ICrestDamageTaker,
               public virtual Assets::Scripts::LevelObjects::Models::Static::IFerma {
public:
    std::vector<Common::DamageSourceInfo> Hits;
    void TakeDamage(const Common::DamageSourceInfo& info) override { Hits.push_back(info); }

protected:
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Walls; }
};

// Jumping against a plain block and a girder block side by side above the head, the hero punches the girder
// block, and the crest it wears hurts it.
TEST_F(HeroTest, TheHeadPunchPrefersAGirderBlockAndTheCrestHurtsIt) {
    // The level is loaded but woken further down, after both blocks have been built with their
    // bounds.
    Load();
    // Both blocks are 1 wide and 0.5 high around their position. The plain one spans x from 5 to 6
    // and the girder from 6 to 7, with both undersides at 2.75 - 0.25 = 2.5, so height gives
    // neither an advantage.
    const auto addAbove = [&](const char* name, float x) -> Host::SceneObject& {
        Host::SceneObject* object = Host::SceneObject::Create(name, &level->Root->transform());
        object->transform().SetPosition({x, 2.75f, 0.0f});
        auto* rect = object->AddComponent<Assets::Scripts::Utils::BoundsRect>();
        rect->SetMinX(-0.5f);
        rect->SetMaxX(0.5f);
        rect->SetMinY(-0.25f);
        rect->SetMaxY(0.25f);
        return *object;
    };
    Host::SceneObject& plain = addAbove("Plain", 5.5f);
    plain.AddComponent<Assets::Scripts::DevTools::TestBlockModel>()->Rect =
        plain.GetComponent<Assets::Scripts::Utils::BoundsRect>();
    Host::SceneObject& girderObject = addAbove("Girder", 6.5f);
    Girder* girder = girderObject.AddComponent<Girder>();
    girder->Rect = girderObject.GetComponent<Assets::Scripts::Utils::BoundsRect>();
    level->ManualAwake();
    auto* crest = static_cast<HeroMisc::WeaponInventoryItem*>(
        hero->AddToInventory(std::make_unique<HeroMisc::CrestInventoryItem>()));
    hero->EquipWeapon(HeroMisc::WeaponItemPlacement::OnHead, crest);
    std::vector<Common::IModel*> punched;
    hero->OnHeadPunch.Add([&](Common::IModel* touched) { punched.push_back(touched); });

    hero->AddSpeed(Nodus::Vector2f(0.0f, 6.0f));
    // Stops at the first punch. The limit of 100 steps, about 1.6 seconds, turns a jump that
    // touches nothing into a failed check instead of an endless loop.
    for (int i = 0; i < 100 && punched.empty(); ++i) Tick();
    // Exactly one model is reported although two blocks hang at the same height.
    ASSERT_EQ(punched.size(), 1u);
    EXPECT_EQ(punched[0], static_cast<Common::IModel*>(girder));
    ASSERT_EQ(girder->Hits.size(), 1u);
    EXPECT_EQ(girder->Hits[0].DamageType, Common::DamageType::Physical);
    EXPECT_FLOAT_EQ(girder->Hits[0].Value, 1.0f);
}

} // namespace
} // namespace InventoryTests
} // namespace HeroTests
