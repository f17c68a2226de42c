/*
 * Tests the hero's tool that places girder blocks, breaks them again and spends charges on
 * placing. Most shots go through ShootFrom, which sets the hero down and fires; one test holds the
 * input instead. What the tool reports is collected in order in the fixture's shots list and
 * compared with the charges left and with the objects the level created. Load comes before the
 * room is furnished or the hero is given items, and Start after the furnishing. Later tests look
 * at the block's effects, the level's charger and the hero's weapon slots.
 */
#include "InteractionFixture.h"
#include "game/core/GameContext.h"

#include "game/core/CMDefinesProgress.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/collected/ChargeModel.h"
#include "game/levelobjects/models/heromisc/GunChargerModel.h"
#include "game/levelobjects/models/static/bricks/BrickModel.h"
#include "game/levelobjects/models/static/ferma/FermaLockModel.h"
#include "game/levelobjects/models/static/ferma/FermaModel.h"
#include "game/levelobjects/models/static/triggers/TriggerModels.h"
#include "game/effects/DestructionCompanions.h"
#include "game/effects/DissolveDestructionEffect.h"
#include "game/effects/FragmentsFromExplosionEffect.h"
#include "game/effects/LightmapSettingsCopy.h"
#include "game/effects/SplittingOfMatterEffect.h"
#include "game/levelobjects/views/FermaView.h"
#include "game/levelobjects/views/HeroView.h"
#include "host/core/Quaternion.h"
#include "host/core/Transform.h"
#include "host/render/MeshRenderer.h"

#include <limits>
#include <memory>
#include <array>
#include <string>
#include <vector>

namespace InteractionTests {
namespace GirderToolTests {
namespace {

// A box by its sides, as (minX, minY, maxX, maxY).
std::array<float, 4> Sides(const Nodus::Bounds2f& box) {
    return {box.MinX, box.MinY, box.MaxX, box.MaxY};
}

namespace Static = Models::Static;
namespace Effects = Assets::Scripts::Effects;
namespace Views = Assets::Scripts::LevelObjects::Views;
using HeroMisc::ChargeInventoryItem;
using HeroMisc::FermaGunInventoryItem;
using HeroMisc::FermaGunShotActionType;

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

// The enum value is used as the index, so the names must stay in the enum's order and the action
// must be one of these four.
const char* ActionName(FermaGunShotActionType action) {
    const char* names[] = {"None", "CreateFerma", "BlockSet", "DestroyFerma"};
    return names[static_cast<int>(action)];
}

TEST(GirderToolCellTest, TheTargetCellIsTheOneInFrontOfTheHeroTruncatedTowardZero) {
    const struct {
        float x, y;
        bool mirrored, crouching;
        std::int32_t column, row;
    } cases[] = {
        {3.0f, 2.0f, false, false, 4, 2},   {3.0f, 2.0f, false, true, 4, 1},   {3.0f, 2.0f, true, false, 2, 2},
        {-0.4f, 2.0f, true, false, -1, 2},  {-0.4f, 2.0f, false, false, 1, 2}, {-0.6f, 1.0f, false, false, 0, 1},
        {-3.0f, 1.0f, true, false, -4, 1},  {3.4f, 0.4f, false, false, 4, 0},  {3.6f, -0.6f, false, false, 5, -1},
        {0.0f, -1.5f, false, true, 1, -3},  {2.9f, 1.6f, false, false, 4, 2},
    };
    for (const auto& c : cases) {
        const Nodus::Vector2i cell = FermaGunInventoryItem::TargetCell({c.x, c.y}, c.mirrored, c.crouching);
        EXPECT_EQ(cell.X, c.column) << c.x << " " << c.y << " mirrored " << c.mirrored;
        EXPECT_EQ(cell.Y, c.row) << c.x << " " << c.y << " crouching " << c.crouching;
    }
}

class GirderToolTest : public InteractionTest {
protected:
    // Puts a model of a given class under the level's root without a content template, so its rect
    // has to be added and linked by hand. The tests call it between Load and Start.
    template <class T> T& Build(const std::string& name, float x, float y) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &level->Root->transform());
        object->transform().SetPosition({x, y, 0.0f});
        T* model = object->AddComponent<T>();
        model->Rect = object->AddComponent<Assets::Scripts::Utils::BoundsRect>();
        return *model;
    }

    // Gives the hero the tool and, for a positive count, a stack of charges. The listeners are
    // attached afterwards, so a load state reported while these items are added does not show up
    // in shots. The returned tool belongs to the hero's inventory.
    FermaGunInventoryItem& Arm(std::int32_t charges) {
        auto* tool = static_cast<FermaGunInventoryItem*>(
            hero->AddToInventory(std::make_unique<FermaGunInventoryItem>()));
        if (charges > 0) hero->AddToInventory(std::make_unique<ChargeInventoryItem>(charges));
        tool->OnShot.Add([this](Common::Model* blocking, FermaGunShotActionType action) {
            // An entry is the action followed by the name of the object in the way, or "none" for
            // a null one, as in "BlockSet Brick".
            shots.push_back(std::string(ActionName(action)) + " " +
                            (blocking != nullptr ? blocking->sceneObject().name() : std::string("none")));
        });
        tool->OnUse.Add([this](HeroMisc::InventoryItem*) { shots.push_back("use"); });
        tool->OnLoadStateChanged.Add([this, tool] { shots.push_back(tool->IsLoaded() ? "loaded" : "empty"); });
        return *tool;
    }

    // A shot of the hero put there, facing right: above the room's step it aims at row 3.
    void ShootFrom(float x) {
        hero->SetPosition({x, 2.5f});
        hero->UseMainWeaponOnShot();
    }

    // Shots, uses and load changes share this one list, so their order relative to each other is
    // tested too.
    std::vector<std::string> shots;
};

TEST_F(GirderToolTest, AShotPlacesABlockInAFreeCellAndOtherwiseReportsWhatHoldsIt) {
    Load();
    // All obstacles stand in row 3. The shots below are fired from one column to the left, such as
    // x 9 for the brick at 10.
    Build<Static::BrickModel>("Brick", 10.0f, 3.0f);
    Build<Static::FermaLockModel>("Lock", 12.0f, 3.0f);
    Place<Models::Collected::ChargeModel>("collected/ChargeModel", "Pickup", 14.0f, 3.0f);
    Place<Static::TriggerModel>("static/TriggerModel", "Area", 19.0f, 3.0f);
    Start();
    FermaGunInventoryItem& tool = Arm(5);
    ChargeInventoryItem* charges = Carried<ChargeInventoryItem>();
    ASSERT_EQ(tool.UsingCharges(), charges);
    std::vector<Common::IModel*> made;
    // Attached after Start, so the room's own objects are not counted.
    level->OnObjectCreate.Add([&](Common::IModel* model) { made.push_back(model); });
    const struct {
        const char* name;
        float x;
        std::vector<std::string> shots;
        std::int32_t chargesLeft;
        // The cases share one stack and must run in this order: 5 charges drop to 4 at the free
        // cell, stay at 4 for the two blocked shots, then go to 3 and 2.
        bool placed;
    } cases[] = {
        {"a free cell", 8.0f, {"CreateFerma none", "use"}, 4, true},
        {"a brick", 9.0f, {"BlockSet Brick", "use"}, 4, false},
        {"a girder lock", 11.0f, {"BlockSet Lock", "use"}, 4, false},
        {"a pickup only", 13.0f, {"CreateFerma none", "use"}, 3, true},
        {"a trigger area that does not lock", 18.0f, {"CreateFerma none", "use"}, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shots.clear();
        made.clear();
        ShootFrom(c.x);
        EXPECT_EQ(shots, c.shots);
        EXPECT_EQ(charges->Count(), c.chargesLeft);
        ASSERT_EQ(made.size(), c.placed ? 1u : 0u);
        if (!c.placed) continue;
        auto* block = dynamic_cast<Static::FermaModel*>(made[0]);
        ASSERT_NE(block, nullptr);
        // The block is centred on the target cell and one unit wide: from x 8 it stands at (9, 3)
        // with sides 8.5, 2.5, 9.5 and 3.5.
        EXPECT_EQ(block->Position(), Nodus::Vector2f(c.x + 1.0f, 3.0f));
        EXPECT_EQ(Sides(block->Bounds()), (std::array<float, 4>{c.x + 0.5f, 2.5f, c.x + 1.5f, 3.5f}));
        ASSERT_NE(block->Body(), nullptr);
    }
    EXPECT_FALSE(tool.IsUsing());
}

TEST_F(GirderToolTest, AShotAtAGirderBlockBreaksItWithoutACharge) {
    Load();
    Start();
    Arm(2);
    ChargeInventoryItem* charges = Carried<ChargeInventoryItem>();
    std::vector<Static::FermaModel*> made;
    level->OnObjectCreate.Add(
        [&](Common::IModel* model) { made.push_back(dynamic_cast<Static::FermaModel*>(model)); });
    ShootFrom(7.0f);
    ASSERT_EQ(made.size(), 1u);
    ASSERT_NE(made[0], nullptr);
    // The copy is renamed so that the next shot's entry shows that this very block was hit.
    made[0]->sceneObject().SetName("Girder");
    std::vector<Common::DamageSourceInfo> hits;
    made[0]->OnStateChanged.Add(
        [&](Static::HealthState, const Common::DamageSourceInfo& hit) { hits.push_back(hit); });
    shots.clear();
    // Fired from the same place, so the target cell is now held by the block just made. Of the 2
    // charges one went into placing it; breaking it leaves the count at 1.
    ShootFrom(7.0f);
    EXPECT_EQ(shots, (std::vector<std::string>{"DestroyFerma Girder", "use"}));
    EXPECT_EQ(charges->Count(), 1);
    EXPECT_EQ(made.size(), 1u);
    // The state has changed and the body is gone directly after the shot, before any frame has
    // run, so the cell is physically free at once.
    EXPECT_EQ(made[0]->State(), Static::HealthState::Destroying);
    EXPECT_EQ(made[0]->Body(), nullptr);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].DamageType, Common::DamageType::FermaGun);
    EXPECT_FLOAT_EQ(hits[0].Value, 1.0f);
    EXPECT_EQ(hits[0].Source, Carried<FermaGunInventoryItem>());
}

TEST_F(GirderToolTest, WithoutChargesAShotDoesNothingButStillReportsTheUse) {
    Load();
    Start();
    Arm(0);
    std::vector<Common::IModel*> made;
    level->OnObjectCreate.Add([&](Common::IModel* model) { made.push_back(model); });
    ShootFrom(7.0f);
    // The use is reported even though the shot had no effect, so a "use" entry does not mean that
    // a charge was spent.
    EXPECT_EQ(shots, (std::vector<std::string>{"None none", "use"}));
    EXPECT_TRUE(made.empty());
}

// A hero whose view has no girder template: no shot places anything or spends a charge, and the tool says so
// once, at its first shot.
TEST_F(GirderToolTest, WithoutATemplateAShotKeepsTheChargeAndIsLoggedOnce) {
    Load();
    Start();
    Arm(3);
    ChargeInventoryItem* charges = Carried<ChargeInventoryItem>();
    // Removed after Start, so the level is otherwise complete and the missing template is what
    // stops the shots.
    hero->View->FermaTemplate = nullptr;
    shots.clear();
    std::vector<Common::IModel*> made;
    level->OnObjectCreate.Add([&](Common::IModel* model) { made.push_back(model); });
    // Loading may have logged warnings of its own, so the test compares with the count taken here.
    // Three shots at two different cells must add exactly one.
    const std::size_t warningsBefore = Logs(Host::LogKind::Warning).size();
    for (const float x : {7.0f, 7.0f, 13.0f}) ShootFrom(x);
    EXPECT_EQ(shots, (std::vector<std::string>{"None none", "use", "None none", "use", "None none", "use"}));
    EXPECT_EQ(charges->Count(), 3);
    EXPECT_TRUE(made.empty());
    const auto warnings = Logs(Host::LogKind::Warning);
    ASSERT_EQ(warnings.size(), warningsBefore + 1);
    EXPECT_EQ(warnings.back().message,
              "The girder tool places nothing: no level, or no girder template on the hero view.");
}

// The stack stays at 0 and keeps feeding the tool; the first pickup without charges loads it.
TEST_F(GirderToolTest, AnEmptyStackIsRefilledByTheNextPickupAndTheToolReportsItsLoadedState) {
    Load();
    Start();
    FermaGunInventoryItem& tool = Arm(0);
    EXPECT_EQ(tool.Ammo(), nullptr);
    EXPECT_FALSE(tool.IsLoaded());
    hero->AddToInventory(std::make_unique<ChargeInventoryItem>(1));
    ChargeInventoryItem* stack = Carried<ChargeInventoryItem>();
    EXPECT_EQ(tool.Ammo(), stack);
    ShootFrom(7.0f);
    ShootFrom(7.0f + 6.0f);
    EXPECT_EQ(stack->Count(), 0);
    // The pickup is merged into the stack the hero already carries: the pointer stays the same and
    // the count goes from 0 to 2.
    hero->AddToInventory(std::make_unique<ChargeInventoryItem>(2));
    EXPECT_EQ(Carried<ChargeInventoryItem>(), stack);
    EXPECT_EQ(stack->Count(), 2);
    ShootFrom(7.0f + 9.0f);
    // "loaded" comes from the first pickup. "empty" stands before "CreateFerma none" because the
    // last charge is spent before the shot is reported. The second shot finds nothing to spend,
    // and the next pickup reports "loaded" again.
    EXPECT_EQ(shots, (std::vector<std::string>{"loaded", "empty", "CreateFerma none", "use", "None none", "use",
                                               "loaded", "CreateFerma none", "use"}));
}

// The content's block grows into place from a random turn as it is placed and ends within a few degrees of
// upright; taken back by the tool it splits apart toward a turn of its own. A block broken by any other hit
// does not split. The acid look of the block removes its own object at its end.
TEST_F(GirderToolTest, TheContentsBlockGrowsAsItIsPlacedAndSplitsOnlyWhenTheToolTakesItBack) {
    Load();
    Start();
    Arm(3);
    std::vector<Static::FermaModel*> made;
    level->OnObjectCreate.Add(
        [&](Common::IModel* model) { made.push_back(dynamic_cast<Static::FermaModel*>(model)); });
    // Two blocks in separate columns, 8 and 5: the first is later taken back by the tool, the
    // second broken by other damage.
    ShootFrom(7.0f);
    ShootFrom(4.0f);
    ASSERT_EQ(made.size(), 2u);
    std::vector<Effects::SplittingOfMatterEffect*> splits;
    for (Static::FermaModel* block : made) {
        ASSERT_NE(block, nullptr);
        auto* view = block->sceneObject().GetComponentInChildren<Views::FermaView>();
        ASSERT_NE(view, nullptr);
        // The references inside each copy must lead to its own model and effect, not to those of
        // the template or of the other block.
        EXPECT_EQ(view->Model, block);
        ASSERT_NE(view->SplittingOfMatterDestruction, nullptr);
        ASSERT_NE(view->SplittingOfMatterDestruction->ModelRoot, nullptr);
        splits.push_back(view->SplittingOfMatterDestruction);
        // The acid look removes an object of its own, never the block's.
        auto* acid = block->sceneObject().GetComponentInChildren<Effects::FermaAcidDestructionEffect>();
        ASSERT_NE(acid, nullptr);
        ASSERT_NE(acid->Effect, nullptr);
        EXPECT_EQ(acid->Effect->ControlObject.get(), &acid->sceneObject());
        EXPECT_NE(&acid->sceneObject(), &block->sceneObject());
    }
    Effects::SplittingOfMatterEffect& split = *splits[0];
    // Placing the block already counts as the first activation, run in the creating direction.
    // Taking it back below is the second, with IsCreation false.
    EXPECT_EQ(split.Activations(), 1);
    EXPECT_TRUE(split.IsCreation());
    EXPECT_TRUE(split.IsRunning());
    ASSERT_NE(split.TrackModel, nullptr);
    EXPECT_TRUE(split.TrackModel->enabled());
    Frames(1);
    // One frame in, the scale is still below full size; twenty more frames are enough for the
    // effect to finish.
    EXPECT_LT(split.ModelRoot->localScale().x, 1.0f) << "still growing";
    Frames(20);
    EXPECT_FALSE(split.IsRunning());
    EXPECT_LE(Host::Quaternion::Angle(split.ModelRoot->rotation(), Host::Quaternion::identity()), 4.0f + 1e-3f);

    ShootFrom(7.0f);
    EXPECT_EQ(split.Activations(), 2);
    EXPECT_FALSE(split.IsCreation());
    EXPECT_TRUE(split.IsRunning());
    // Physical damage destroys the second block as well, but its effect stays at the single
    // activation from its placement.
    made[1]->TakeDamage(Common::DamageSourceInfo(Common::DamageType::Physical, 5.0f, nullptr));
    EXPECT_EQ(made[1]->State(), Static::HealthState::Destroying);
    EXPECT_EQ(splits[1]->Activations(), 1) << "only the tool splits a block";
    Frames(20);
    EXPECT_FALSE(split.IsRunning());
    EXPECT_FALSE(split.TrackModel->enabled());
    // The split ends near its own end rotation, within the same 4 degrees as the growth. The next
    // check makes sure that this rotation is not simply the upright one.
    EXPECT_LE(Host::Quaternion::Angle(split.ModelRoot->rotation(), split.EndRotation()), 4.0f + 1e-3f);
    EXPECT_GT(Host::Quaternion::Angle(split.EndRotation(), Host::Quaternion::identity()), 0.0f);
}

// The shards of the content throw every piece at once, their object being the fragments' control object, and
// take the baked light of the block they stand in for.
TEST_F(GirderToolTest, TheShardsTemplateFliesAtOnceInTheLightOfTheBlock) {
    Load();
    Start();
    Host::SceneObject* original = engine.resources().LoadTemplate("effects/FermaShards");
    ASSERT_NE(original, nullptr);
    // The checks run on a copy under the level's root, so waking the effect and changing renderers
    // does not touch the loaded template.
    Host::SceneObject* copy = Host::Instantiate(*original, &level->Root->transform());
    auto* shards = copy->GetComponent<Effects::FermaShardsDestructionEffect>();
    ASSERT_NE(shards, nullptr);
    ASSERT_NE(shards->Effect, nullptr);
    ASSERT_NE(shards->LightmapSettingsCopy, nullptr);
    // Waking the shards by hand starts the effect without a frame in between: it is already
    // playing and holds one record per piece.
    shards->ManualAwake();
    EXPECT_EQ(shards->Effect->ControlObject.get(), copy);
    EXPECT_EQ(shards->Effect->CurrentState(), Effects::FragmentsFromExplosionEffect::State::Playing);
    EXPECT_EQ(shards->Effect->Records().size(), shards->Effect->Pieces.size());
    EXPECT_GE(shards->Effect->Pieces.size(), 2u);

    // This renderer stands in for the block's. Its values are distinct, so a swapped component or
    // a renderer that was not reached would show.
    auto& baked = *Host::SceneObject::Create("Baked", &level->Root->transform())->AddComponent<Host::MeshRenderer>();
    baked.lightmapIndex = 3;
    baked.lightmapScaleOffset = {0.25f, 0.5f, 0.125f, 0.75f};
    shards->LightmapSettingsCopy->CopyFrom(baked);
    const auto renderers = copy->GetComponentsInChildren<Host::MeshRenderer>();
    // The copier's own list must be as long as the set of renderers found under the copy; a piece
    // left out of the list would keep its old light.
    ASSERT_EQ(shards->LightmapSettingsCopy->Renderers.size(), renderers.size());
    for (const Host::MeshRenderer* renderer : renderers) {
        EXPECT_EQ(renderer->lightmapIndex, 3);
        EXPECT_EQ(renderer->lightmapScaleOffset, baked.lightmapScaleOffset);
    }
}

// Through the hero's machine: one shot per press, however long it is held; the second press breaks the block
// the first one placed.
TEST_F(GirderToolTest, ThePlayersShotFiresTheToolOncePerPress) {
    Load();
    Start();
    Arm(3);
    std::vector<Common::IModel*> made;
    level->OnObjectCreate.Add([&](Common::IModel* model) { made.push_back(model); });
    for (int press = 0; press < 2; ++press) {
        // Held for ten ticks and then released for three. If holding fired repeatedly, the list
        // below would contain more than one shot per press. The hero does not move, so the second
        // press aims at the block from the first.
        Hold(InputAction::Shot);
        Tick(10);
        Hold(InputAction::None);
        Tick(3);
    }
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(shots, (std::vector<std::string>{"CreateFerma none", "use", "DestroyFerma FermaModel(Clone)", "use"}));
    // Of three charges one was spent: the first press placed a block, the second broke it for
    // free.
    EXPECT_EQ(Carried<ChargeInventoryItem>()->Count(), 2);
}

TEST_F(GirderToolTest, TheLevelsChargerFeedsTheToolBeforeTheHerosOwnCharges) {
    Load();
    auto& charger = Build<HeroMisc::GunChargerModel>("Charger", 20.0f, 5.0f);
    Start();
    ASSERT_NE(charger.GetCharges(), nullptr);
    EXPECT_EQ(charger.GetCharges()->Count(), Max);
    hero->AddToInventory(std::make_unique<ChargeInventoryItem>(3));
    // The hero already carries 3 charges when the tool arrives, yet the tool picks the charger as
    // its source. The shot then takes one from the charger's count and leaves the hero's 3
    // untouched.
    FermaGunInventoryItem& tool = Arm(0);
    EXPECT_EQ(tool.Ammo(), &charger);
    ShootFrom(7.0f);
    EXPECT_EQ(shots, (std::vector<std::string>{"CreateFerma none", "use"}));
    EXPECT_EQ(charger.GetCharges()->Count(), Max - 1);
    EXPECT_EQ(Carried<ChargeInventoryItem>()->Count(), 3);
}

// The charges of a charger go with it; a tool loaded from it then has none and keeps no dangling source.
TEST_F(GirderToolTest, AToolLoadedFromAChargerThatLeavesTheLevelHasNoChargesLeft) {
    Load();
    auto& charger = Build<HeroMisc::GunChargerModel>("Charger", 20.0f, 5.0f);
    Start();
    FermaGunInventoryItem& tool = Arm(0);
    ASSERT_EQ(tool.Ammo(), &charger);
    ASSERT_TRUE(tool.IsLoaded());
    level->DestroyObject(&charger);
    // Frames run so that the charger's removal completes before the tool is asked for its source.
    Frames(2);
    EXPECT_EQ(tool.UsingCharges(), nullptr);
    EXPECT_FALSE(tool.IsLoaded());
    ShootFrom(7.0f);
    EXPECT_EQ(shots, (std::vector<std::string>{"None none", "use"}));
}

TEST_F(GirderToolTest, TheWeaponLogicWearsToolsOnAddAndReplaysWhatTheHeroCarriedAtEnable) {
    Load();
    // Owned by the progress, the tool carried already stays through the mirror's first pass.
    namespace Core = HeroTests::Core;
    Core::GameContext::Current().Progress().SetBoolVariable(Core::CMDefines::Progress::Loot::FermaGun, true,
                                           Core::ProgressEventType::Normal);
    // Both the tool and the charges are in the inventory before Start; the slots and the loading
    // are checked after it, which covers items the weapon logic did not see being added.
    auto* early = static_cast<FermaGunInventoryItem*>(hero->AddToInventory(std::make_unique<FermaGunInventoryItem>()));
    hero->AddToInventory(std::make_unique<ChargeInventoryItem>(2));
    auto* hair = hero->AddToInventory(std::make_unique<HeroMisc::HairInventoryItem>());
    Start();
    EXPECT_EQ(hero->RightHandWeaponSlot()->Item(), early);
    EXPECT_EQ(hero->HeadWeaponSlot()->Item(), hair);
    EXPECT_EQ(early->UsingCharges(), Carried<ChargeInventoryItem>());
    EXPECT_TRUE(early->IsLoaded());

    // A new tool taken later is worn at once and loaded from the same stack.
    hero->RemoveFromInventory(early);
    // Taking the worn tool out of the inventory empties its slot, so the tool added next is seen
    // to fill it by itself.
    EXPECT_EQ(hero->RightHandWeaponSlot()->Item(), nullptr);
    auto* later = static_cast<FermaGunInventoryItem*>(hero->AddToInventory(std::make_unique<FermaGunInventoryItem>()));
    EXPECT_EQ(hero->RightHandWeaponSlot()->Item(), later);
    EXPECT_EQ(later->UsingCharges(), Carried<ChargeInventoryItem>());
    auto* crest = hero->AddToInventory(std::make_unique<HeroMisc::CrestInventoryItem>());
    // The hair was not removed first: a newly added head item takes over the slot from the one
    // worn there.
    EXPECT_EQ(hero->HeadWeaponSlot()->Item(), crest);
}

} // namespace
} // namespace GirderToolTests
} // namespace InteractionTests
