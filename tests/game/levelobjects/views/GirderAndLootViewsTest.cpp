/*
 * Checks, in a loaded level, that girder blocks and collectible items show the look their model's
 * state calls for. A test loads the level, places models, wires or edits what the views read, and
 * then calls Start; after that it drives the models by damage, setters or hide and show calls and
 * reads the outcome from the views. The loot tests either build views by hand around known
 * templates or take the views the content carries. Looks written into the game context's
 * catalogues before Start decide what the card and quest item views pick.
 */
#include "game/levelobjects/models/heromisc/InteractionFixture.h"

#include "game/core/GameContext.h"
#include "game/core/definitions/CodeChipsItemsDefines.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/QuestItemsDefines.h"
#include "game/core/definitions/StoriesItemsDefines.h"
#include "game/effects/DestructionCompanions.h"
#include "game/effects/DissolveDestructionEffect.h"
#include "game/effects/LightmapSettingsCopy.h"
#include "game/effects/SoundPlaylist.h"
#include "game/effects/SplittingOfMatterEffect.h"
#include "game/effects/TakeCollectableEffect.h"
#include "game/levelobjects/models/collected/ChargeModel.h"
#include "game/levelobjects/models/collected/CodeChipModel.h"
#include "game/levelobjects/models/collected/EquipmentModel.h"
#include "game/levelobjects/models/collected/FermaGunModel.h"
#include "game/levelobjects/models/collected/KeyModel.h"
#include "game/levelobjects/models/collected/QuestItemMapItemModel.h"
#include "game/levelobjects/models/collected/StoryChipModel.h"
#include "game/levelobjects/models/static/ferma/FermaModel.h"
#include "game/levelobjects/views/CollectibleViews.h"
#include "game/levelobjects/views/FermaView.h"
#include "host/audio/AudioClip.h"
#include "host/core/Lifecycle.h"
#include "host/particles/ParticleSystem.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"

#include <string>
#include <vector>

namespace InteractionTests {
namespace GirderAndLootViewsTests {
namespace {

namespace Views = Assets::Scripts::LevelObjects::Views;
namespace Effects = Assets::Scripts::Effects;
namespace Collected = Models::Collected;
using Common::DamageSourceInfo;
using Common::DamageType;
using Destruction = Views::FermaView::Destruction;

// A hurting thing with a box, as acid and rust are.
class BoxedSource : public Common::Primary<Common::PositionedModel>, public virtual Common::IDamageSource {};

// Gives the tests girder blocks at a fixed height and damage sources with a real box, both put
// into the level the base fixture holds. The helpers use that level, so they are called after Load
// and, for whatever must take part in the start, before Start.
class GirderAndLootViewsTest : public InteractionTest {
protected:
    // Blocks share the height 3.5, so tests vary x alone; the expected dissolve points further
    // down are worked out from this centre.
    Models::Static::FermaModel& Block(const std::string& name, float x) {
        return Place<Models::Static::FermaModel>("static/FermaModel", name, x, 3.5f);
    }
    // The view sits on the block's object or below it. The result is dereferenced unchecked, so a
    // block template without a FermaView would crash the test instead of failing an expectation.
    static Views::FermaView& ViewOf(Models::Static::FermaModel& block) {
        return *block.sceneObject().GetComponentInChildren<Views::FermaView>();
    }
    // The box is a component of its own and has to be handed to Rect, because the dissolve looks
    // start from a point of that box. The tests' expected points put its edges half a unit from
    // the given position.
    BoxedSource& Source(float x, float y) {
        Host::SceneObject* object = Host::SceneObject::Create("Source", &level->Root->transform());
        object->transform().SetPosition({x, y, 0.0f});
        auto* source = object->AddComponent<BoxedSource>();
        source->Rect = object->AddComponent<Assets::Scripts::Utils::BoundsRect>();
        return *source;
    }
    // Hands out a reference, so a test can edit the catalogues in place and have the views read
    // the edited entries.
    Assets::Scripts::Core::GameContext& Game() { return level->Services().RequireGame(); }
};

// A physical blow to half health shows the damaged mesh and puffs; the breaking blow switches the body off
// and makes the shards under the block, in the block's baked light.
TEST_F(GirderAndLootViewsTest, AGirderBlockShowsItsDamageAndBreaksIntoShardsInItsOwnLight) {
    Load();
    auto& block = Block("Block", 20.0f);
    Start();
    Views::FermaView& view = ViewOf(block);
    ASSERT_NE(view.MeshHolder, nullptr);
    ASSERT_NE(view.DamagedMesh, nullptr);
    ASSERT_NE(view.TakeDamageDefaultEffect, nullptr);
    ASSERT_NE(view.BodyRenderer, nullptr);
    // Remembered before the first blow, so the later checks can tell the untouched mesh from the
    // damaged one. The next check makes sure the two differ, as otherwise the swap could not be
    // seen.
    const Host::Mesh* normal = view.MeshHolder->sharedMesh;
    ASSERT_NE(normal, view.DamagedMesh);
    // Written before the block breaks, because the shards take these values over when they are
    // made. The four parts all differ, so a mixed-up order would show, and they are exact in
    // binary, so plain equality holds.
    view.BodyRenderer->lightmapIndex = 2;
    view.BodyRenderer->lightmapScaleOffset = {0.5f, 0.25f, 0.125f, 0.0625f};

    // Two blows of 0.25 bring a full health of 1 first to 0.75, where the normal mesh stays, and
    // then to 0.5, where the state turns to Damaged and the mesh changes. Each of them adds one
    // puff.
    block.TakeDamage(DamageSourceInfo(DamageType::Physical, 0.25f, nullptr));
    EXPECT_EQ(view.MeshHolder->sharedMesh, normal);
    EXPECT_EQ(view.Puffs(), 1);
    EXPECT_TRUE(view.TakeDamageDefaultEffect->isPlaying());
    block.TakeDamage(DamageSourceInfo(DamageType::Physical, 0.25f, nullptr));
    EXPECT_EQ(block.State(), Models::Static::HealthState::Damaged);
    EXPECT_EQ(view.MeshHolder->sharedMesh, view.DamagedMesh);
    EXPECT_EQ(view.Puffs(), 2);
    EXPECT_EQ(view.Shards(), nullptr);

    // This blow takes the remaining 0.5, so the block goes straight from damaged to breaking.
    block.TakeDamage(DamageSourceInfo(DamageType::Physical, 0.5f, nullptr));
    EXPECT_EQ(view.DestructionLook(), Destruction::Shards);
    EXPECT_EQ(view.Puffs(), 2) << "the breaking blow does not puff";
    EXPECT_FALSE(view.BodyRenderer->enabled());
    const Effects::FermaShardsDestructionEffect* shards = view.Shards();
    ASSERT_NE(shards, nullptr);
    // The shards hang under the block itself and not under the body, whose renderer has just been
    // switched off.
    EXPECT_EQ(shards->transform().parent(), &block.transform());
    ASSERT_NE(shards->LightmapSettingsCopy, nullptr);
    // An empty list would let the loop below pass without comparing a single piece.
    ASSERT_FALSE(shards->LightmapSettingsCopy->Renderers.empty());
    for (const Host::MeshRenderer* piece : shards->LightmapSettingsCopy->Renderers) {
        EXPECT_EQ(piece->lightmapIndex, 2);
        EXPECT_EQ(piece->lightmapScaleOffset, view.BodyRenderer->lightmapScaleOffset);
    }
    // A hit told while the block goes makes no puff.
    block.OnTakeDamage.Raise(DamageSourceInfo(DamageType::Physical, 0.1f, nullptr));
    // Raising the event directly goes around TakeDamage, so it is the view that has to ignore the
    // hit and keep the count at 2.
    EXPECT_EQ(view.Puffs(), 2);
}

// Acid and rust dissolve the block from the point of their box nearest its centre, without puffs; the tool
// taking a block back splits it when it has a splitting look, and else the block simply goes.
TEST_F(GirderAndLootViewsTest, AGirderBlockGoesInTheLookOfWhatBrokeIt) {
    Load();
    auto& acid = Block("Acid", 20.0f);
    auto& rust = Block("Rust", 23.0f);
    auto& taken = Block("Taken", 26.0f);
    auto& plain = Block("Plain", 29.0f);
    // Both settings are changed before Start: without a splitting look there is nothing to play
    // when the block is taken back, and with creation switched off the block does not grow into
    // place.
    ViewOf(plain).SplittingOfMatterDestruction = nullptr;
    ViewOf(plain).SplittingCreationEnable = false;
    // One source stands level with the acid block, two units to its right, the other 2.5 units
    // straight below the rust block. Each nearest point therefore lies on the side of the box that
    // faces the block.
    BoxedSource& right = Source(22.0f, 3.5f);
    BoxedSource& below = Source(23.0f, 1.0f);
    Start();
    // Growing into place already uses the splitting effect once. The count taken after the block
    // is removed builds on this, so it has to reach 2 and not 1.
    EXPECT_EQ(ViewOf(taken).SplittingOfMatterDestruction->Activations(), 1) << "grew into place";
    const Host::Vector3 shown = plain.sceneObject().transform().Find("Body")->localScale();
    EXPECT_EQ(shown, Host::Vector3::one()) << "shown at once";

    // Each row pairs a block with the damage that finishes it and the look expected. The FermaGun
    // rows pass no source, since splitting does not start from a point; they differ in whether the
    // view still has its splitting look.
    const struct {
        const char* name;
        Models::Static::FermaModel* block;
        DamageType kind;
        BoxedSource* source;
        Destruction look;
    } cases[] = {
        {"acid from the right", &acid, DamageType::Acid, &right, Destruction::Acid},
        {"rust from below", &rust, DamageType::Rust, &below, Destruction::Rust},
        {"taken back, splitting", &taken, DamageType::FermaGun, nullptr, Destruction::Split},
        {"taken back, no splitting look", &plain, DamageType::FermaGun, nullptr, Destruction::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Views::FermaView& view = ViewOf(*c.block);
        // Four quarters add up to exactly 1, so the last blow is the one that breaks the block.
        // The first three come from the same kind of damage and must not puff either.
        for (int i = 0; i < 4; ++i) c.block->TakeDamage(DamageSourceInfo(c.kind, 0.25f, c.source));
        EXPECT_EQ(c.block->State(), Models::Static::HealthState::Destroying);
        EXPECT_EQ(view.Puffs(), 0);
        EXPECT_EQ(view.DestructionLook(), c.look);
        EXPECT_EQ(view.Shards(), nullptr);
        // Unlike the break into shards, these endings leave the body's renderer on.
        EXPECT_TRUE(view.BodyRenderer->enabled());
    }
    ASSERT_TRUE(ViewOf(acid).AcidDestruction->IsActive());
    // The source is at x 22 with a box reaching from 21.5 to 22.5. The block's centre is at x 20,
    // so the nearest point is the left edge, 21.5, at the shared height 3.5.
    EXPECT_EQ(ViewOf(acid).AcidDestruction->Point(), Nodus::Vector2f(21.5f, 3.5f));
    ASSERT_TRUE(ViewOf(rust).RustDestruction->IsActive());
    // Here the box spans y from 0.5 to 1.5 and the block's centre is above it at 3.5, which makes
    // the top edge, 1.5, the nearest point while x stays 23.
    EXPECT_EQ(ViewOf(rust).RustDestruction->Point(), Nodus::Vector2f(23.0f, 1.5f));
    EXPECT_FALSE(ViewOf(taken).AcidDestruction->IsActive());
    // The second activation is the removal; the creation flag being off tells it apart from the
    // first one, which played the growth.
    EXPECT_EQ(ViewOf(taken).SplittingOfMatterDestruction->Activations(), 2);
    EXPECT_FALSE(ViewOf(taken).SplittingOfMatterDestruction->IsCreation());
}

// Adds bare scene objects that serve as look templates. The tests compare them by address, so they
// need no mesh or other content, and a view that picked the wrong template is found out at once.
class CollectibleViewsTest : public GirderAndLootViewsTest {
protected:
    CollectibleViewsTest() {
        defaultLook = Host::SceneObject::Create("DefaultLook");
        kindLook = Host::SceneObject::Create("KindLook");
        itemLook = Host::SceneObject::Create("ItemLook");
    }
    // The looks were created without a parent, so the fixture destroys them itself. As a derived
    // destructor, this runs before the base fixtures' own.
    ~CollectibleViewsTest() override {
        for (Host::SceneObject* look : {defaultLook, kindLook, itemLook}) Host::DestroyImmediate(look);
    }

    // Builds by hand what a content template would bring: a Root child to hold the look and a view
    // on the model's own object, wired to both. Callers name V and let M be deduced. A null
    // fallback is allowed and stands for a view without a default look. Call it before Start, so
    // the fields are set when the view picks its look.
    template <class V, class M> V& ViewBeside(M& model, Host::SceneObject* fallback) {
        Host::SceneObject* root = Host::SceneObject::Create("Root", &model.transform());
        // The template keyword is required because the type of the model depends on M; without it
        // the angle bracket would be parsed as a comparison.
        auto* view = model.sceneObject().template AddComponent<V>();
        view->Model = &model;
        view->ModelRoot = &root->transform();
        view->DefaultTemplate = fallback;
        return *view;
    }

    Host::SceneObject* defaultLook = nullptr;
    Host::SceneObject* kindLook = nullptr;
    Host::SceneObject* itemLook = nullptr;
};

// A card takes its kind's look from the catalogue, else the default; a quest item its own map look, else the
// default; with no look at all the view shows nothing. Hide and Show hide and show the story card's look.
TEST_F(CollectibleViewsTest, CardsAndItemsTakeTheirCatalogueLookOrTheDefault) {
    Load();
    Assets::Scripts::Core::StoriesItemsDefines::Initialize();
    Assets::Scripts::Core::QuestItemsDefines::Initialize();
    ASSERT_NE(Game().Stories(), nullptr);
    ASSERT_NE(Game().QuestItems(), nullptr);
    const Nodus::GuidEx intro = Nodus::GuidEx("db6a51c63ee7866b13f252e4b9f5b1a3");
    const Nodus::GuidEx unknown = Nodus::GuidEx("0123456789abcdef0123456789abcdef");
    auto& known = Place<Collected::StoryChipModel>("collected/StoryChipModel", "Known", 20.0f);
    auto& stray = Place<Collected::StoryChipModel>("collected/StoryChipModel", "Stray", 22.0f);
    auto& bare = Place<Collected::StoryChipModel>("collected/StoryChipModel", "Bare", 24.0f);
    auto& quest = Place<Collected::QuestItemMapItemModel>("collected/QuestItemMapItemModel", "Quest", 26.0f);
    // The ids are set before Start, as the lookup in the catalogue goes by them. Two cards share
    // the unknown id and differ only in whether their view has a default to fall back on.
    known.mId = intro;
    stray.mId = unknown;
    bare.mId = unknown;
    auto& knownView = ViewBeside<Views::StoryChipView>(known, defaultLook);
    auto& strayView = ViewBeside<Views::StoryChipView>(stray, defaultLook);
    auto& bareView = ViewBeside<Views::StoryChipView>(bare, nullptr);
    auto& questView = ViewBeside<Views::QuestItemMapItemView>(quest, defaultLook);
    // Every kind gets the same look, so the test need not know which kind the known card belongs
    // to. The loop variable has to be a reference, or only copies would change.
    for (auto& kind : Game().Stories()->Types) kind.MapViewTemplate = kindLook;
    // Guards the calls to front below, which are undefined on an empty list.
    ASSERT_FALSE(Game().QuestItems()->Items.empty());
    quest.mId = Game().QuestItems()->Items.front().Id;
    // Clearing the item's own map look is what forces the quest view onto its default, although
    // the item itself is in the catalogue.
    Game().QuestItems()->Items.front().MapViewTemplate = nullptr;
    Start();

    const struct {
        const char* name;
        Views::ItemLookView* view;
        const Host::SceneObject* look;
    } cases[] = {
        {"a card of the catalogue", &knownView, kindLook},
        {"a card not in the catalogue", &strayView, defaultLook},
        {"a card with no look at all", &bareView, nullptr},
        {"a quest item without a map look", &questView, defaultLook},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.view->LookTemplate(), c.look);
        // With no template there must be no look object either, and the checks after this branch
        // would dereference null.
        if (c.look == nullptr) {
            EXPECT_EQ(c.view->Look(), nullptr);
            continue;
        }
        ASSERT_NE(c.view->Look(), nullptr);
        // The look must hang under the Root made by ViewBeside, at its origin, so that it appears
        // exactly where the model is.
        EXPECT_EQ(c.view->Look()->transform().parent()->sceneObject().name(), "Root");
        EXPECT_EQ(c.view->Look()->transform().localPosition(), Host::Vector3::zero());
        EXPECT_TRUE(c.view->LookShown());
    }
    EXPECT_EQ(knownView.Templates(), std::vector<Host::SceneObject*>{kindLook});
    EXPECT_EQ(questView.Templates(), std::vector<Host::SceneObject*>{defaultLook});

    stray.OnHighHidePort();
    EXPECT_FALSE(strayView.LookShown());
    EXPECT_NE(level->Root->transform().Find("Stray"), nullptr) << "the card stays in the level";
    stray.OnHighShowPort();
    EXPECT_TRUE(strayView.LookShown());
    // Hiding a card that has no look must be harmless and must not bring one into being.
    bare.OnHighHidePort();
    EXPECT_EQ(bareView.Look(), nullptr);
}

// A loot piece takes the mesh of its kind on body and outline and the material of its worth, shown while it
// is active; a kind or worth the lists lack keeps what was there.
TEST_F(CollectibleViewsTest, ALootPieceTakesTheMeshOfItsKindAndTheMaterialOfItsWorth) {
    Load();
    auto& piece = Place<Collected::EquipmentModel>("collected/EquipmentModel", "Piece", 20.0f);
    Host::SceneObject* root = Host::SceneObject::Create("Model", &piece.transform());
    Host::SceneObject* stroke = Host::SceneObject::Create("Stroke", &root->transform());
    auto* view = piece.sceneObject().AddComponent<Views::EquipmentView>();
    view->BodyMeshFilter = root->AddComponent<Host::MeshFilter>();
    view->BodyRenderer = root->AddComponent<Host::MeshRenderer>();
    view->StrokeMeshFilter = stroke->AddComponent<Host::MeshFilter>();
    view->ModelRoot = root;
    // The unique pointers own the meshes while the view's list holds plain pointers. The mesh
    // addresses stay put when this vector grows, and they remain valid after the view's list is
    // cut short below.
    std::vector<std::unique_ptr<Host::Mesh>> meshes;
    for (int i = 0; i < 10; ++i) view->Meshes.push_back(meshes.emplace_back(std::make_unique<Host::Mesh>()).get());
    Host::Material iron, brass, titanium;
    view->Materials = {&iron, &brass, &titanium};
    Start();

    // The mesh column is the place of the kind in the list, such as 2 for Gear and 9 for WormGear.
    // The Iron Screw comes last on purpose of the order: it leaves mesh 0 and iron in place, which
    // the checks at the end of the test rely on.
    const struct {
        const char* name;
        Collected::EquipmentType kind;
        Collected::EquipmentCost cost;
        std::size_t mesh;
        const Host::Material* material;
    } cases[] = {
        {"a Brass Gear", Collected::EquipmentType::Gear, Collected::EquipmentCost::Brass, 2, &brass},
        {"a Titanium Worm Gear", Collected::EquipmentType::WormGear, Collected::EquipmentCost::Titanium, 9, &titanium},
        {"an Iron Screw", Collected::EquipmentType::Screw, Collected::EquipmentCost::Iron, 0, &iron},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        piece.SetEquipmentType(c.kind);
        piece.SetCost(c.cost);
        EXPECT_EQ(view->BodyMeshFilter->sharedMesh, view->Meshes[c.mesh]);
        EXPECT_EQ(view->StrokeMeshFilter->sharedMesh, view->Meshes[c.mesh]);
        EXPECT_EQ(view->BodyRenderer->sharedMaterial(), c.material);
    }
    piece.OnHighHidePort();
    EXPECT_FALSE(root->activeSelf());
    piece.OnHighShowPort();
    EXPECT_TRUE(root->activeSelf());

    // Three meshes leave the indices 0 to 2, so WormGear at 9 finds none; one material leaves just
    // iron, so Brass at 1 finds none. Both setters must then keep what the last case put there.
    view->Meshes.resize(3);
    view->Materials.resize(1);
    piece.SetEquipmentType(Collected::EquipmentType::WormGear);
    piece.SetCost(Collected::EquipmentCost::Brass);
    EXPECT_EQ(view->BodyMeshFilter->sharedMesh, meshes[0].get()) << "no mesh for the kind: the one there stays";
    EXPECT_EQ(view->BodyRenderer->sharedMaterial(), &iron) << "no material for the worth: the one there stays";
}

// The content's collectibles carry their views: a loot piece has a mesh per kind named after it and the three
// materials of worth; cards and the quest item take the looks of the catalogues or their own default; every
// collectible leaves the pick-up effect with its three clips.
TEST_F(CollectibleViewsTest, TheContentsCollectiblesCarryTheirLooksAndThePickUpEffect) {
    Load();
    Assets::Scripts::Core::StoriesItemsDefines::Initialize();
    Assets::Scripts::Core::QuestItemsDefines::Initialize();
    Assets::Scripts::Core::DefaultTemplatesLinker::Initialize();
    auto& piece = Place<Collected::EquipmentModel>("collected/EquipmentModel", "Piece", 20.0f);
    auto& card = Place<Collected::StoryChipModel>("collected/StoryChipModel", "Card", 21.0f);
    auto& stray = Place<Collected::StoryChipModel>("collected/StoryChipModel", "Stray", 22.0f);
    auto& code = Place<Collected::CodeChipModel>("collected/CodeChipModel", "Code", 23.0f);
    auto& quest = Place<Collected::QuestItemMapItemModel>("collected/QuestItemMapItemModel", "Quest", 24.0f);
    card.mId = Nodus::GuidEx("5a1e0000000000000000000000000001");
    stray.mId = Nodus::GuidEx("0123456789abcdef0123456789abcdef");
    code.mId = Nodus::GuidEx("5edea48eedab73266cd7d9b7bffd37ce");
    quest.mId = Nodus::GuidEx("5a1e0000000000000000000000000002");
    // One model of each collectible kind placed here, to be checked for the pick-up effect at the
    // end. The stray card is left out, since the other story card already covers its kind.
    const std::vector<Collected::CollectibleModel*> collectibles = {
        &piece, &card, &code, &quest,
        &Place<Collected::KeyModel>("collected/KeyModel", "Key", 25.0f),
        &Place<Collected::ChargeModel>("collected/ChargeModel", "Charges", 26.0f),
        &Place<Collected::FermaGunModel>("collected/FermaGunModel", "Tool", 27.0f)};
    Start();

    auto* loot = piece.sceneObject().GetComponent<Views::EquipmentView>();
    ASSERT_NE(loot, nullptr);
    // The order matters as much as the names: the view picks a mesh by the number of the kind, so
    // two swapped entries would put the wrong shape on a piece.
    const std::vector<std::string> kinds = {"Screw",     "Bolt",  "Gear",        "Bearing",  "BigGear",
                                            "BevelGear", "Cross", "HelicalGear", "SpurGear", "WormGear"};
    std::vector<std::string> meshes, materials;
    // A missing entry becomes the word null, so a gap in the content shows up in the compared
    // lists instead of crashing the test.
    for (const Host::Mesh* mesh : loot->Meshes) meshes.push_back(mesh != nullptr ? mesh->name() : "null");
    for (const Host::Material* material : loot->Materials)
        materials.push_back(material != nullptr ? material->name() : "null");
    EXPECT_EQ(meshes, kinds);
    EXPECT_EQ(materials, (std::vector<std::string>{"Iron", "Brass", "Titanium"}));
    EXPECT_EQ(loot->BodyMeshFilter->sharedMesh, loot->Meshes[0]) << "the template shows an Iron Screw";
    EXPECT_EQ(loot->BodyRenderer->sharedMaterial(), loot->Materials[0]);
    piece.SetEquipmentType(Collected::EquipmentType::Gear);
    piece.SetCost(Collected::EquipmentCost::Brass);
    EXPECT_EQ(loot->BodyMeshFilter->sharedMesh->name(), "Gear");
    EXPECT_EQ(loot->StrokeMeshFilter->sharedMesh->name(), "Gear");
    // Two separate filters are needed for the pair of name checks above to cover both body and
    // outline.
    EXPECT_NE(loot->StrokeMeshFilter, loot->BodyMeshFilter);
    EXPECT_EQ(loot->BodyRenderer->sharedMaterial()->name(), "Brass");

    // The names tell where a look came from: StoryCardYellow is the look for the card's kind,
    // while Card is the default of the story card's view, reached because the stray id is not in
    // the catalogue.
    const struct {
        const char* name;
        Collected::CollectibleModel* model;
        const char* look;
    } looks[] = {
        {"a yellow story card of the catalogue", &card, "StoryCardYellow"},
        {"a story card the catalogue lacks", &stray, "Card"},
        {"a code card of the catalogue", &code, "CodeCard"},
        {"a quest item without a map look", &quest, "QuestItem"},
    };
    for (const auto& c : looks) {
        SCOPED_TRACE(c.name);
        const auto* view = c.model->sceneObject().GetComponent<Views::ItemLookView>();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->LookTemplate(), nullptr);
        EXPECT_EQ(view->LookTemplate()->name(), c.look);
        EXPECT_TRUE(view->LookShown());
    }

    // Reads the effect template that each model refers to; nothing is picked up, so no effect is
    // played here.
    for (Collected::CollectibleModel* model : collectibles) {
        SCOPED_TRACE(model->sceneObject().name());
        ASSERT_NE(model->TakeEffectTemplate, nullptr);
        EXPECT_EQ(model->TakeEffectTemplate->sceneObject().name(), "TakeCollectable");
        EXPECT_FLOAT_EQ(model->TakeEffectTemplate->AutoDestroyTime, 2.0f);
        ASSERT_NE(model->TakeEffectTemplate->Playlist, nullptr);
        std::vector<std::string> clips;
        for (const Host::AudioClip* clip : model->TakeEffectTemplate->Playlist->Clips)
            clips.push_back(clip != nullptr ? clip->name() : "null");
        EXPECT_EQ(clips, (std::vector<std::string>{"PickUp1", "PickUp2", "PickUp3"}));
        EXPECT_NE(model->TakeEffectTemplate->Sound, nullptr);
    }
}

} // namespace
} // namespace GirderAndLootViewsTests
} // namespace InteractionTests
