/*
 * Checks what the hero's view shows for the things the hero wears, and how those shown items act,
 * sound and come apart. Most tests run the same course: load the level, start it, change the
 * hero's inventory or raise one of its events, step frames, then look up the view item by type and
 * read its state. The hero and its view are the shared state, so items are put in place through
 * the hero and not handed to the view. A few tests build an item or effect by hand below the
 * level's root or an anchor, and one checks a generated mesh without a level. Objects a test adds
 * to the level itself are, as a rule, made before the start.
 */
#include "game/levelobjects/models/heromisc/InteractionFixture.h"

#include "game/effects/AudioSourceExtended.h"
#include "game/effects/BlockSetEffect.h"
#include "game/effects/CommonMaterialPropertyBlock.h"
#include "game/effects/DestructionEffects.h"
#include "game/effects/ObjectCreationEffect.h"
#include "game/levelobjects/models/static/bricks/BrickModel.h"
#include "game/levelobjects/models/static/ferma/FermaModel.h"
#include "game/levelobjects/views/HeroView.h"
#include "host/animation/Animator.h"
#include "game/levelobjects/views/items/FermaGunViewItem.h"
#include "game/levelobjects/views/items/HelmViewItem.h"
#include "game/levelobjects/views/items/ViewItem.h"
#include "host/audio/AudioClip.h"
#include "host/content/Instantiate.h"
#include "host/core/Ref.h"
#include "host/particles/ParticleSystem.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/render/TrailRenderer.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace InteractionTests {
namespace ViewItemsTests {
namespace {

namespace Views = Assets::Scripts::LevelObjects::Views;
namespace Effects = Assets::Scripts::Effects;
using HeroMisc::ChargeInventoryItem;
using HeroMisc::FermaGunInventoryItem;

// The length of one step at 64 frames a second. A power of two is exact in binary floating point,
// so values such as 1 - Frame carry no rounding of their own.
constexpr float Frame = 1.0f / 64.0f;
using HeroMisc::InventoryItem;

// A hurting object with a place, as the hazards are.
class PlacedSource : public Common::Primary<Common::PositionedModel>, public virtual Common::IDamageSource {};

// The helpers read the hero anew on each call, so they still hold after a test loads a second
// level. They need a loaded level, since none of them checks the hero for null.
class ViewItemsTest : public InteractionTest {
protected:
    // Dereferences without a check: the hero must already have its view, which holds from Load on,
    // even before Start.
    Views::HeroView& View() { return *hero->View; }

    // Gives the first item in the view's list whose dynamic type is T or derives from it, or null
    // when there is none. It asks the list only, so an item can be gone from here while its scene
    // object still waits to be destroyed.
    template <class T> T* Shown() {
        for (Views::ViewItem* item : View().ViewItems())
            if (auto* typed = dynamic_cast<T*>(item)) return typed;
        return nullptr;
    }

    // Adds the tool first and the charges after it, and only for a positive count, so Arm(0) gives
    // an unloaded tool. The hero takes over the item; the returned reference is borrowed and is
    // only good while the tool stays in the inventory.
    FermaGunInventoryItem& Arm(std::int32_t charges) {
        auto* tool = static_cast<FermaGunInventoryItem*>(
            hero->AddToInventory(std::make_unique<FermaGunInventoryItem>()));
        // Charges are an inventory item of their own, not a value of the tool.
        if (charges > 0) hero->AddToInventory(std::make_unique<ChargeInventoryItem>(charges));
        return *tool;
    }

    // Above the room's step, facing right, the shot aims at row 3 of the next column.
    void ShootFrom(float x) {
        // The place decides the target, so it must be set before the shot: from x = 8 the shot
        // aims at column 9, from x = 9 at column 10.
        hero->SetPosition({x, 2.5f});
        hero->UseMainWeaponOnShot();
    }
};

// Follows the list through a whole run of changes: hair, then hair and tool, then crest and tool,
// then crest, then crest and helm, then crest alone.
TEST_F(ViewItemsTest, TheViewShowsOneItemPerFilledSlotAndAbilityAndRemovesItWhenItGoes) {
    Load();
    // The hair is part of the hero: shown and hidden, never made.
    ASSERT_NE(View().HairViewItem, nullptr);
    // The reference is taken before the start and used to the end of the crest steps, which works
    // because the hair's object is only switched on and off.
    Host::SceneObject& hair = View().HairViewItem->sceneObject();
    ASSERT_FALSE(hair.activeSelf());
    // Without the crest in the progress the hero starts with its hair, worn and shown at once.
    Start();
    EXPECT_TRUE(hair.activeSelf());
    // The hair is the one item shown; the empty slots add nothing to the list.
    ASSERT_EQ(View().ViewItems().size(), 1u);
    EXPECT_EQ(Shown<Views::HairViewItem>(), hair.GetComponent<Views::HairViewItem>());
    EXPECT_EQ(Shown<Views::HairViewItem>()->mItem, hero->HeadWeaponSlot()->Item());
    EXPECT_NE(Carried<HeroMisc::HairInventoryItem>(), nullptr);
    FermaGunInventoryItem& tool = Arm(2);
    auto* gun = Shown<Views::FermaGunViewItem>();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->mItem, &tool);
    ASSERT_NE(View().AnchorOf(HeroMisc::WeaponItemPlacement::InRightHand), nullptr);
    EXPECT_TRUE(View().AnchorOf(HeroMisc::WeaponItemPlacement::InRightHand)->IsChildOf(View().transform()))
        << "the hero's own anchor, not its template's";
    EXPECT_EQ(gun->transform().parent(), View().AnchorOf(HeroMisc::WeaponItemPlacement::InRightHand));
    // The slot record must lead to the very same view item as the list and to the hero's own slot,
    // so that both ways of looking it up agree.
    EXPECT_EQ(View().GetWeaponSlotInfo(&tool)->ViewItemInstance(), gun);
    EXPECT_EQ(View().GetWeaponSlotInfo(&tool)->Slot, hero->RightHandWeaponSlot());
    EXPECT_EQ(View().ViewItems().size(), 2u);

    // Crest and hair share the head, so the crest takes the hair's place and the count stays at 2:
    // the tool and the crest.
    auto* crest = hero->AddToInventory(std::make_unique<HeroMisc::CrestInventoryItem>());
    EXPECT_FALSE(hair.activeSelf());
    EXPECT_EQ(Shown<Views::HairViewItem>(), nullptr);
    ASSERT_NE(Shown<Views::CrestViewItem>(), nullptr);
    EXPECT_EQ(Shown<Views::CrestViewItem>()->mItem, crest);
    EXPECT_EQ(View().ViewItems().size(), 2u);

    // The raw pointer to the gun can't be asked whether its object still lives, so a Ref is taken
    // while it does. It tests false once the object is destroyed.
    const Host::Ref<Host::SceneObject> gunObject(&gun->sceneObject());
    hero->RemoveFromInventory(&tool);
    EXPECT_EQ(Shown<Views::FermaGunViewItem>(), nullptr);
    // The item leaves the list at once, but its object is only checked after a frame has passed,
    // which gives the removal time to be carried out.
    Frames(1);
    EXPECT_FALSE(gunObject);

    InventoryItem* helm = hero->AddToInventory(std::make_unique<HeroMisc::HelmInventoryItem>());
    // The helm is shown for its ability, not for being carried: it has to be selected and then
    // used before a view item is expected.
    hero->SelectActiveAdds(helm);
    hero->UseAddsOnEnter();
    ASSERT_NE(Shown<Views::HelmViewItem>(), nullptr);
    EXPECT_EQ(Shown<Views::HelmViewItem>()->mItem, helm);
    ASSERT_NE(View().DefaultAnchor, nullptr);
    EXPECT_EQ(Shown<Views::HelmViewItem>()->transform().parent(), View().DefaultAnchor);
    helm->TakeDamage(1.0f);
    // At 64 frames a second, 128 frames are the 2 s the hit helm lasts; one more lets its end be
    // carried out.
    Frames(129);
    EXPECT_EQ(Shown<Views::HelmViewItem>(), nullptr);
    EXPECT_EQ(View().ViewItems().size(), 1u);
}

// An ability of an item other than a helm shows nothing, and its end takes nothing else away; the end of
// an ability never shown does nothing.
TEST_F(ViewItemsTest, AbilitiesShowOnlyHelmsAndAnUnknownEndDoesNothing) {
    Load();
    Start();
    // Taken after the start, so the counts below are relative to what the hero already wears.
    const std::size_t worn = View().ViewItems().size();
    HeroMisc::CrestInventoryItem crest;
    // The abilities are made on the stack and raised straight on the hero's events, so the view's
    // handlers are tested without any inventory change.
    HeroMisc::HeroModel::PassiveAbility byCrest(crest, HeroMisc::HeroModel::AbilityType::Defence);
    hero->OnAbilityActivated.Raise(&byCrest);
    EXPECT_EQ(View().ViewItems().size(), worn);
    HeroMisc::HelmInventoryItem helm;
    HeroMisc::HeroModel::PassiveAbility byHelm(helm, HeroMisc::HeroModel::AbilityType::Defence);
    // Shares its helm and type with byHelm but is never activated. Ending it must leave the helm
    // shown, which proves that the view matches the ability itself and not the item behind it.
    HeroMisc::HeroModel::PassiveAbility never(helm, HeroMisc::HeroModel::AbilityType::Defence);
    hero->OnAbilityActivated.Raise(&byHelm);
    ASSERT_NE(Shown<Views::HelmViewItem>(), nullptr);
    EXPECT_EQ(View().ViewItems().size(), worn + 1);
    hero->OnAbilityDeactivated.Raise(&never);
    hero->OnAbilityDeactivated.Raise(&byCrest);
    EXPECT_NE(Shown<Views::HelmViewItem>(), nullptr);
    EXPECT_EQ(View().ViewItems().size(), worn + 1);
    // Only the end of the ability that was shown takes the helm away. It also means that byHelm is
    // no longer shown when it goes out of scope with the test.
    hero->OnAbilityDeactivated.Raise(&byHelm);
    EXPECT_EQ(Shown<Views::HelmViewItem>(), nullptr);
    EXPECT_EQ(View().ViewItems().size(), worn);
}

// Hit once, the helm stays up a quarter second, is hidden a quarter second, and so on until its 2 s are out.
// The right hand decides the figure's clips: a weapon there plays the copy of the set with a weapon, an
// empty hand the other; the head never changes them.
TEST_F(ViewItemsTest, TheRightHandSwitchesTheFiguresClipSetsAndTheHeadKeepsThem) {
    Load();
    Start();
    Views::HeroView& view = View();
    ASSERT_NE(view.Animator, nullptr);
    ASSERT_NE(view.ControllerInstance(0), nullptr);
    ASSERT_NE(view.ControllerInstance(1), nullptr);
    EXPECT_NE(view.ControllerInstance(0), view.EmptyHandsController) << "a copy, not the set itself";
    EXPECT_EQ(view.ActiveControllerIndex(), 0);
    EXPECT_EQ(view.Animator->runtimeAnimatorController, view.ControllerInstance(0));
    int changes = 0;
    // Added after the start, so the choice of the first set isn't counted and only later switches
    // are.
    view.OnControllerChanged.Add([&] { ++changes; });

    // No charges are needed: the tool in the hand is enough to switch the set, loaded or not.
    FermaGunInventoryItem& tool = Arm(0);
    EXPECT_EQ(view.ActiveControllerIndex(), 1);
    EXPECT_EQ(view.Animator->runtimeAnimatorController, view.ControllerInstance(1));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Shown<Views::FermaGunViewItem>()->transform().parent(), view.AnchorOf(HeroMisc::WeaponItemPlacement::InRightHand));

    hero->AddToInventory(std::make_unique<HeroMisc::CrestInventoryItem>());
    EXPECT_EQ(view.ActiveControllerIndex(), 1);
    EXPECT_EQ(changes, 1) << "the head keeps the set";

    hero->RemoveFromInventory(&tool);
    EXPECT_EQ(view.ActiveControllerIndex(), 0);
    EXPECT_EQ(view.Animator->runtimeAnimatorController, view.ControllerInstance(0));
    EXPECT_EQ(changes, 2);
}

// Two seconds in steps of 0.25 s give eight changes. The first hides the model at 0.25 s and the
// eighth, at 2 s, shows it again.
TEST_F(ViewItemsTest, ABeingDestroyedHelmBlinksInQuarterSecondsAndEndsVisible) {
    Load();
    Start();
    Host::SceneObject* object = Host::SceneObject::Create("Helm", &level->Root->transform());
    auto* view = object->AddComponent<Views::HelmViewItem>();
    // The blinking switches a child object, so the object that carries the view stays active while
    // the model is hidden.
    view->ModelRoot = Host::SceneObject::Create("Model", &object->transform());
    HeroMisc::HelmInventoryItem helm;
    // The view must be tied to the helm before the destruction starts, since the helm is what gets
    // destroyed and the view only follows it.
    view->ManualAwake(&helm);
    const float start = Now();
    helm.StartDestruction();
    std::vector<std::pair<float, bool>> changes;
    bool visible = view->ModelRoot->activeSelf();
    ASSERT_TRUE(visible);
    // 200 frames are 3.125 s, well past the 2 s, so a change too many would be recorded as well.
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        // Only a flip is noted. The state is compared after each single frame, so a change is seen
        // at most one frame after it happens.
        if (view->ModelRoot->activeSelf() == visible) continue;
        visible = !visible;
        changes.emplace_back(Now() - start, visible);
    }
    ASSERT_EQ(changes.size(), 8u);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // Change i is due at 0.25 * (i + 1) s, so i = 3 at 1 s. Two frames, about 0.03 s, are
        // allowed for the frame in which the change is noticed.
        EXPECT_NEAR(changes[i].first, 0.25f * static_cast<float>(i + 1), 2.0f * Frame) << i;
        // Odd changes show the model and even ones hide it, as it was visible at first.
        EXPECT_EQ(changes[i].second, i % 2 == 1) << i;
    }
    EXPECT_TRUE(view->ModelRoot->activeSelf());
    // The helm is a local and ends with the test body, so the view is taken down while the helm
    // still exists.
    view->ManualDestroy();
}

TEST_F(ViewItemsTest, TheToolsViewHeatsByShotsCoolsByFramesAndSoundsEachOutcome) {
    Load();
    {
        // A brick at column 10, row 3 is what the shot from x = 9 meets. It is built before the
        // start so that it takes part in the level's start like the loaded objects.
        Host::SceneObject* object = Host::SceneObject::Create("Brick", &level->Root->transform());
        object->transform().SetPosition({10.0f, 3.0f, 0.0f});
        object->AddComponent<Host::MeshFilter>();
        object->AddComponent<Host::MeshRenderer>();
        auto* brick = object->AddComponent<Models::Static::BrickModel>();
        brick->Rect = object->AddComponent<Assets::Scripts::Utils::BoundsRect>();
    }
    Start();
    // Two charges carry the tool through the three shots of the table and the one from x = 12,
    // after which it is unloaded.
    Arm(2);
    auto* gun = Shown<Views::FermaGunViewItem>();
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(gun->ShotSound, nullptr);
    ASSERT_NE(gun->BlockSetEffect, nullptr);
    // The outlines are a running total, not a count per shot: the second shot adds the only one,
    // and the third still reads 1. The order matters too, as the third shot hits the block that
    // the first one placed in column 9.
    const struct {
        const char* name;
        float x;
        const char* clip;
        int outlines;
    } cases[] = {
        {"a block placed", 8.0f, "GirderShot", 0},
        {"the brick refuses", 9.0f, "GirderShotFail", 1},
        {"the block placed broken", 8.0f, "GirderShot", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShootFrom(c.x);
        ASSERT_NE(gun->ShotSound->Clip(), nullptr);
        EXPECT_EQ(gun->ShotSound->Clip()->name(), c.clip);
        EXPECT_TRUE(gun->ShotSound->IsPlaying());
        EXPECT_EQ(gun->BlockSetEffect->Activations(), c.outlines);
    }
    // The brick stays the target after the third shot, because breaking a block starts no new
    // outline.
    EXPECT_EQ(gun->BlockSetEffect->Target(), &level->Root->transform().Find("Brick")->sceneObject());
    EXPECT_EQ(gun->BlockSetEffect->TracksBound(), 1);
    // Each of the three shots adds 1, whatever its outcome, and no frame has run in between to
    // cool the tool.
    EXPECT_FLOAT_EQ(gun->Heating(), 3.0f);

    Frames(1);
    // The frame first brings the heat down to 1 and then cools it by the frame's time: from 3 it
    // goes to 1 - 1/64 = 0.984375, not to 3 - 1/64.
    EXPECT_FLOAT_EQ(gun->Heating(), 1.0f - Frame);
    const float h = 1.0f - Frame;
    // The colour runs from (0.2, 0.6, 1.0) when cold to (1.0, 0.4, 0.1) at full heat. At 0.984375
    // that makes about (0.9875, 0.4031, 0.1141), and trail and emission must both show it.
    const Host::Color expected{0.2f + 0.8f * h, 0.6f - 0.2f * h, 1.0f - 0.9f * h, 1.0f};
    EXPECT_FLOAT_EQ(gun->TrailLoadedEffect->startColor.r, expected.r);
    EXPECT_FLOAT_EQ(gun->TrailLoadedEffect->startColor.b, expected.b);
    ASSERT_NE(gun->EmissionLoadedEffectPropertyBlock->Block(), nullptr);
    EXPECT_FLOAT_EQ(gun->EmissionLoadedEffectPropertyBlock->Block()->GetColor("_EmissionColor").g,
                    expected.g);
    // 63 more frames would use up the heat. 80 show that it stops at exactly zero and doesn't go
    // below.
    Frames(80);
    EXPECT_EQ(gun->Heating(), 0.0f);

    // The last charge goes on a block; the tool is then unloaded, and a refusal outlines nothing more.
    ShootFrom(12.0f);
    EXPECT_FALSE(gun->TrailLoadedEffect->emitting);
    EXPECT_FALSE(gun->EmissionLoadedEffect->activeSelf());
    EXPECT_FALSE(gun->LightsLoadedEffect->isPlaying());
    ShootFrom(9.0f);
    EXPECT_EQ(gun->ShotSound->Clip()->name(), "GirderShotFail");
    EXPECT_EQ(gun->BlockSetEffect->Activations(), 1);
    // A new charge brings the loaded effects back at once, without a shot or a frame.
    hero->AddToInventory(std::make_unique<ChargeInventoryItem>(1));
    EXPECT_TRUE(gun->TrailLoadedEffect->emitting);
    EXPECT_TRUE(gun->EmissionLoadedEffect->activeSelf());
    EXPECT_TRUE(gun->WorkEffect->activeSelf());
    EXPECT_TRUE(gun->LightsLoadedEffect->isPlaying());
}

// By the kind of the hit that starts the hero's death, the worn items dissolve, melt, stay or break apart.
TEST_F(ViewItemsTest, TheDestructionOfAViewItemFollowsTheKindOfTheHit) {
    Load();
    // The source belongs to the scene, so the reference outlives the lambda that makes it. It
    // stands at (9, 4) with a box of its own, which the last check of this test needs.
    auto& source = [&]() -> PlacedSource& {
        Host::SceneObject* object = Host::SceneObject::Create("Source", &level->Root->transform());
        object->transform().SetPosition({9.0f, 4.0f, 0.0f});
        auto* placed = object->AddComponent<PlacedSource>();
        placed->Rect = object->AddComponent<Assets::Scripts::Utils::BoundsRect>();
        return *placed;
    }();
    Start();
    using Common::DamageType;
    // An empty effect name means that none of the four effects may run. Renderers off and
    // fragments present go together, as the fragments stand in for the item.
    const struct {
        DamageType kind;
        const char* effect;
        bool renderersOn;
        bool fragments;
    } cases[] = {
        {DamageType::Acid, "acid", true, false},        {DamageType::Rust, "rust", true, false},
        {DamageType::RadiationSubstance, "radiation", true, false},
        {DamageType::Fire, "melting", true, false},     {DamageType::Electrical, "", true, false},
        {DamageType::Virus, "", true, false},           {DamageType::Pressure, "", true, false},
        {DamageType::Physical, "", false, true},        {DamageType::Plasma, "", false, true},
    };
    Host::SceneObject* fragmentsTemplate = engine.resources().LoadTemplate("effects/Fragments");
    ASSERT_NE(fragmentsTemplate, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Each kind gets a new item, since a destruction leaves its effects running or its
        // renderer off and would spoil the next case.
        Host::SceneObject* object = Host::SceneObject::Create("Item", View().AnchorOf(HeroMisc::WeaponItemPlacement::InRightHand));
        auto* renderer = object->AddComponent<Host::MeshRenderer>();
        auto* item = object->AddComponent<Views::ViewItem>();
        item->Renderers = {renderer};
        item->AcidDestructionEffect = object->AddComponent<Effects::AcidDestructionEffect>();
        item->RustDestruction = object->AddComponent<Effects::RustDestructionEffect>();
        item->RadiationDestruction = object->AddComponent<Effects::RadiationDestructionEffect>();
        item->MeltingDestructionEffect = object->AddComponent<Effects::MeltingDestructionEffect>();
        item->DefaultDestructionEffectTemplate = fragmentsTemplate;
        // No inventory item stands behind this one; the destruction needs only the hero's view and
        // the hit.
        item->ManualAwake(nullptr);
        item->StartDestruction(View(), Common::DamageSourceInfo(c.kind, 1.0f, &source));
        const std::array<std::pair<const char*, bool>, 4> effects{{
            {"acid", item->AcidDestructionEffect->IsActive()},
            {"rust", item->RustDestruction->IsActive()},
            {"radiation", item->RadiationDestruction->IsActive()},
            {"melting", item->MeltingDestructionEffect->IsActive()},
        }};
        // All four effects are checked in each case, so a second one running beside the right one
        // fails as well.
        for (const auto& [name, active] : effects) EXPECT_EQ(active, std::string(name) == c.effect) << name;
        EXPECT_EQ(renderer->enabled(), c.renderersOn);
        // An assertion and not an expectation, because the block below dereferences the fragments.
        ASSERT_EQ(item->Fragments() != nullptr, c.fragments);
        if (c.fragments) {
            auto* fragments = item->Fragments()->GetComponent<Effects::FragmentsFromExplosionEffect>();
            ASSERT_NE(fragments, nullptr);
            EXPECT_TRUE(fragments->Started());
            EXPECT_TRUE(item->Fragments()->GetComponent<Host::ParticleSystem>()->isPlaying());
        }
    }
    // The point is the source's box point nearest the hero's centre (6, 1.5): its lower left corner.
    Host::SceneObject* object = Host::SceneObject::Create("Acid", View().AnchorOf(HeroMisc::WeaponItemPlacement::InRightHand));
    auto* item = object->AddComponent<Views::ViewItem>();
    item->AcidDestructionEffect = object->AddComponent<Effects::AcidDestructionEffect>();
    // The box reaches from 8.5 in x and 3.5 in y. The centre lies below and left of both, so
    // clamping (6, 1.5) to the box gives (8.5, 3.5).
    item->StartDestruction(View(), Common::DamageSourceInfo(DamageType::Acid, 1.0f, &source));
    EXPECT_EQ(item->AcidDestructionEffect->Point(), Nodus::Vector2f(8.5f, 3.5f));
}

// Each worn item's template carries its own looks on its own renderer: acid dissolves it in green, fire melts
// it.
TEST_F(ViewItemsTest, EveryWornItemTemplateDissolvesAndMeltsItsOwnRenderer) {
    Load();
    Start();
    for (const char* name : {"views/HelmViewItem", "views/CrestViewItem", "views/FermaGunViewItem"}) {
        SCOPED_TRACE(name);
        Host::SceneObject* original = engine.resources().LoadTemplate(name);
        ASSERT_NE(original, nullptr);
        // Works on a copy under an anchor of the hero, so the loaded template keeps its own state
        // for later use.
        Host::SceneObject* copy = Host::Instantiate(*original, View().AnchorOf(HeroMisc::WeaponItemPlacement::OnHead));
        auto* item = copy->GetComponent<Views::ViewItem>();
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(item->Renderers.size(), 1u);
        const Host::Renderer& renderer = *item->Renderers[0];
        // The hit has no source here, so the looks must come up without a point to start from.
        item->StartDestruction(View(), Common::DamageSourceInfo(Common::DamageType::Acid, 1.0f, nullptr));
        EXPECT_EQ(renderer.propertyBlock().GetColor("_DissolveEffectColor"),
                  Host::Color(0.015686275f, 1.0f, 0.078431375f, 1.0f));
        // Starts on the same copy that is already dissolving: the melting has to switch the
        // dissolve off on the shared property block, not just add itself.
        item->StartDestruction(View(), Common::DamageSourceInfo(Common::DamageType::Fire, 1.0f, nullptr));
        EXPECT_EQ(renderer.propertyBlock().GetFloat("_MeltingEffect"), 1.0f);
        EXPECT_EQ(renderer.propertyBlock().GetFloat("_DissolveEffect"), 0.0f);
    }
}

// The hero's death by an electrical hit leaves the worn tool as it is; a physical one breaks it apart.
TEST_F(ViewItemsTest, TheHerosDeathStartsTheDestructionOfEveryWornItem) {
    // Each kind needs a level of its own, as the hero dies in each pass.
    for (const Common::DamageType kind : {Common::DamageType::Electrical, Common::DamageType::Physical}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Load();
        Start();
        Arm(1);
        auto* gun = Shown<Views::FermaGunViewItem>();
        ASSERT_NE(gun, nullptr);
        ASSERT_FALSE(gun->Renderers.empty());
        bool dying = false;
        // The handler refers to a local of this pass; the level, and the hero with it, is torn
        // down before that local ends.
        hero->OnStartDestruction.Add([&](const Common::DamageSourceInfo*) { dying = true; });
        hero->TakeDamage(Common::DamageSourceInfo(kind, 5.0f, nullptr));
        // The destruction may begin some frames after the damage. Stopping at the first frame that
        // reports it lets the items be checked right at its start.
        for (int i = 0; i < 8 && !dying; ++i) Frames(1);
        ASSERT_TRUE(dying);
        const bool physical = kind == Common::DamageType::Physical;
        EXPECT_EQ(gun->Renderers[0]->enabled(), !physical);
        EXPECT_EQ(gun->Fragments() != nullptr, physical);
        // Holds for both kinds: even a tool left whole stops its trail, though it still had a
        // charge.
        EXPECT_FALSE(gun->TrailLoadedEffect->emitting);
        TearDownLevel();
    }
}

// Needs no level: the mesh is built from the end point alone. Ten quads with four vertices of
// their own make 40 vertices, and two triangles each make 60 indices.
TEST(ObjectCreationEffectMeshTest, TheBeamMeshIsTenQuadsOfFourVerticesAndTwoTriangles) {
    const auto mesh = Effects::ObjectCreationEffect::BuildMesh({-3.0f, 1.0f, 0.5f});
    EXPECT_EQ(mesh->name(), "CreationEffect");
    EXPECT_TRUE(mesh->isReadable);
    ASSERT_EQ(mesh->vertices.size(), 40u);
    ASSERT_EQ(mesh->uv.size(), 40u);
    ASSERT_EQ(mesh->triangles.size(), 60u);
    const float h = 0.52f;
    // Samples of the two parts: the first quads lie on a box of half size 0.52, and those from
    // vertex 24 on run from the box to a small square around the end point, 0.05 to each side in y
    // and z.
    const struct {
        std::size_t vertex;
        Host::Vector3 point;
    } points[] = {
        {0, {h, h, h}},          {1, {h, h, -h}},          {2, {-h, h, -h}},         {3, {-h, h, h}},
        {4, {h, h, -h}},         {5, {h, -h, -h}},         {8, {h, -h, -h}},         {9, {h, -h, h}},
        {24, {-h, h, -h}},       {25, {-h, -h, -h}},       {26, {-3.0f, 0.95f, 0.45f}},
        {27, {-3.0f, 1.05f, 0.45f}}, {38, {-3.0f, 1.05f, 0.45f}}, {39, {-3.0f, 1.05f, 0.55f}},
    };
    for (const auto& p : points) {
        EXPECT_FLOAT_EQ(mesh->vertices[p.vertex].x, p.point.x) << p.vertex;
        EXPECT_FLOAT_EQ(mesh->vertices[p.vertex].y, p.point.y) << p.vertex;
        EXPECT_FLOAT_EQ(mesh->vertices[p.vertex].z, p.point.z) << p.vertex;
    }
    const std::array<Host::Vector2, 4> uvs{{{1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}}};
    for (std::size_t i = 0; i < 40; ++i) EXPECT_EQ(mesh->uv[i], uvs[i % 4]) << i;
    // Both triangles of a quad end in its first vertex: quad 0 is (1, 2, 0) and (2, 3, 0), quad 1
    // is (5, 6, 4) and (6, 7, 4).
    for (std::int32_t q = 0; q < 10; ++q) {
        const std::int32_t v = 4 * q;
        const std::vector<std::int32_t> expected{v + 1, v + 2, v, v + 2, v + 3, v};
        const std::vector<std::int32_t> actual(mesh->triangles.begin() + 6 * q, mesh->triangles.begin() + 6 * q + 6);
        EXPECT_EQ(actual, expected) << q;
    }
}

// At 64 frames a second: the wave reaches its end a quarter second in, the opacity grows over the second
// quarter, and the frame after the half second sets both to their ends and removes the effect.
TEST_F(ViewItemsTest, TheCreationEffectWavesInTurnsOpaqueAndRemovesItself) {
    Load();
    Start();
    Host::SceneObject* object = Host::SceneObject::Create("Creation", &level->Root->transform());
    object->transform().SetPosition({4.0f, 2.0f, 0.0f});
    auto* effect = object->AddComponent<Effects::ObjectCreationEffect>();
    // Elsewhere, so that its material outlives the effect.
    Host::SceneObject* beam = Host::SceneObject::Create("Beam", &level->Root->transform());
    effect->Filter = beam->AddComponent<Host::MeshFilter>();
    effect->Renderer = beam->AddComponent<Host::MeshRenderer>();
    effect->SetInitValues = true;
    // The point is given in the level but the mesh is local to the effect: with the object at x =
    // 4 and the point at x = 1, the beam ends at 1 - 4 = -3.
    effect->Initialize({1.0f, 2.0f, 0.0f});
    ASSERT_NE(effect->Filter->sharedMesh, nullptr);
    EXPECT_FLOAT_EQ(effect->Filter->sharedMesh->vertices[26].x, -3.0f);
    Host::Material* material = effect->Renderer->material();
    EXPECT_EQ(material->renderQueue, 2002);
    // The first frame counts as time zero. Frame 9 is then 8/64 = 0.125 s in, half the wave's
    // quarter second, so the offset is half of 3. Frame 25 is 0.375 s in, halfway through the
    // opacity's quarter.
    const struct {
        int frames;
        float wave, opaque;
    } checks[] = {
        {1, 0.0f, 0.0f}, {9, 1.5f, 0.0f}, {17, 3.0f, 0.0f}, {25, 3.0f, 0.5f}, {33, 3.0f, 1.0f},
    };
    int run = 0;
    for (const auto& check : checks) {
        SCOPED_TRACE(check.frames);
        // The table holds totals since the start, so only the difference to the frames already run
        // is stepped.
        Frames(check.frames - run);
        run = check.frames;
        EXPECT_FLOAT_EQ(material->GetFloat("_WaveOffset"), check.wave);
        EXPECT_FLOAT_EQ(material->GetFloat("_Opaque"), check.opaque);
        EXPECT_TRUE(effect->Start);
    }
    // Taken while the object still lives; after the next frame the effect pointer must not be
    // used, only this Ref and the beam's material.
    const Host::Ref<Host::SceneObject> removed(object);
    Frames(1);
    EXPECT_FALSE(removed);
    EXPECT_FLOAT_EQ(material->GetFloat("_WaveOffset"), 3.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Opaque"), 1.0f);
}

} // namespace
} // namespace ViewItemsTests
} // namespace InteractionTests
