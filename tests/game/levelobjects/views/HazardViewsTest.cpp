/*
 * Checks that hazard views show what their models do, mostly by building a model and its view by
 * hand, bringing the level up and then calling ports, setters and machine hooks directly. The
 * results are read from the parts a view drives, such as active flags, property blocks, materials,
 * clips and sounds, and from the text line that the effects report makes of a view. A shared
 * fixture supplies the floor, the sound clip, the machine's variables and helpers that add parts,
 * and the drain, mine and coil fixtures build on it. Parts are wired before the view is enabled,
 * and frames or steps run after that. Two tests load templates from the content instead of
 * building their hazards.
 */
#include "../models/static/HazardFixture.h"
#include "support/StrategyFixture.h"

#include "game/devtools/EffectsReport.h"
#include "game/effects/AudioSourceExtended.h"
#include "game/effects/CommonMaterialPropertyBlock.h"
#include "game/effects/RotateEffect.h"
#include "game/effects/SmallEffects.h"
#include "game/effects/materials/FloatSetter.h"
#include "game/effects/materials/FloatSetterWithSmooth.h"
#include "game/levelobjects/models/static/hazards/BurnerModel.h"
#include "game/levelobjects/models/static/hazards/ChopperModel.h"
#include "game/levelobjects/models/static/hazards/DamagedWiresModel.h"
#include "game/levelobjects/models/static/hazards/RadiationSubstanceModel.h"
#include "game/levelobjects/models/static/mechanisms/SawModel.h"
#include "game/levelobjects/models/static/props/DrainModel.h"
#include "game/levelobjects/models/static/props/ThroughLedgeAcidModel.h"
#include "game/levelobjects/models/static/traps/MineModel.h"
#include "game/levelobjects/models/static/traps/SpikesModel.h"
#include "game/levelobjects/models/static/traps/TrapModel.h"
#include "game/levelobjects/models/static/turrets/TeslaModel.h"
#include "game/levelobjects/views/HazardViews.h"
#include "game/levelobjects/views/LiquidViews.h"
#include "game/levelobjects/views/TeslaView.h"
#include "game/effects/TeslaLightingEffect.h"
#include "game/levelobjects/models/static/mechanisms/FanModel.h"
#include "game/levelobjects/models/static/turrets/AcidTubeModel.h"
#include "game/levelobjects/models/static/hazards/AcidModel.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/content/Instantiate.h"
#include "host/content/Resources.h"
#include "host/core/Quaternion.h"
#include "host/particles/ParticleSystem.h"
#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"
#include "host/scenes/SceneManager.h"
#include "host/core/Scene.h"
#include "nodus/statemachine/storage/SmValueCells.h"
#include "nodus/step/Step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace HazardViewsTests {
namespace {

namespace Static = Assets::Scripts::LevelObjects::Models::Static;
namespace Views = Assets::Scripts::LevelObjects::Views;
namespace Effects = Assets::Scripts::Effects;
namespace Common = Assets::Scripts::LevelObjects::Models::Common;
using Nodus::Bounds2f;
using Nodus::Vector2f;

using Assets::Scripts::DevTools::EffectRecords;
using Assets::Scripts::DevTools::ViewRecords;

// The step counts expected below follow from this length. A period of 3 s ends on step 192, which
// makes a step 1/64 s or 0.015625 s, and 0.2 s comes to 12.8 steps.
constexpr float Dt = Nodus::Step::DeltaTime;

// The runner's line of a view: its class and values.
std::string LineOf(const Host::SceneComponent& view) {
    // A view that can't be described gives the fixed text "no line", so a comparison with an
    // expected line fails with a readable message and not with half-filled strings.
    std::string className, values;
    if (!ViewRecords::Describe(view, className, values)) return "no line";
    return className + ": " + values;
}
// Reaches half a unit to each side of the object it is placed with.
const Bounds2f Unit(-0.5f, -0.5f, 0.5f, 0.5f);

// Hazards and their views built part by part in a level run one fixed step per frame, with a floor whose top
// is y = 0 for the snares; their machine only stores the variables.
class HazardViewsTest : public StrategyTests::StrategyTest {
protected:
    // As the machine has no states to run through, the tests call hooks such as ReloadOnEnter
    // themselves and set times such as AttackTime by hand.
    HazardViewsTest()
        : mStorage(Definition(Storage({"Actively", "Death"}, {"PhysicalDamage", "SleepDelayTime", "AttackTime",
                                                               "ReloadTime"}))) {
        // With frames and steps of equal length a duration converts to a frame count by dividing
        // by Dt. A fade of 0.5 s is then 32 frames, and the counts in the tests depend on it.
        engine.loop().SetFrameLength(Dt);
        hum.SetName("Hum");
        hum.length = 60.0f;
        hum.frequency = 8000;
        Block("Floor", Bounds2f(-40.0f, -1.0f, 40.0f, 0.0f));
    }

    // The cast goes to the type of the view's own Model field, so one helper serves views with
    // different models. A model of another type still compiles but leaves Model null, so the
    // caller has to pair the two correctly.
    template <class View> View& ViewOn(Common::Model& model) {
        auto* view = model.sceneObject().AddComponent<View>();
        view->Model = dynamic_cast<decltype(view->Model)>(&model);
        return *view;
    }

    template <class T> T& AddSnare(const std::string& name, float x) {
        // At a height of 0.5 the lower edge of the unit area lies at y = 0, so the snare stands
        // exactly on the floor.
        T& snare = Place<T>(name, {x, 0.5f}, Unit);
        // The snare gets a plain pointer and the fixture stays the owner. It is set before
        // BringUp, after which the snare's variables, such as AttackTime, can be written.
        snare.StateMachine = mStorage.get();
        return snare;
    }

    // Adds a child with a plain source and the component that fades it, and returns the fading
    // one, since that is what the views are wired to.
    Effects::AudioSourceExtended* Sound(Host::SceneObject& owner, const std::string& name) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &owner.transform());
        // The object is off while it is put together and switched on last, so the clip, the loop
        // flag and both components are in place when it becomes active.
        object->SetActive(false);
        auto* source = object->AddComponent<Host::AudioSource>();
        source->clip = &hum;
        // A looping source doesn't end by itself, so a test that sees it stop knows that the
        // view's fade stopped it and not the end of the clip.
        source->loop = true;
        auto* sound = object->AddComponent<Effects::AudioSourceExtended>();
        object->SetActive(true);
        return sound;
    }

    // Builds a chain: the returned setter drives a FloatSetter, and that one targets the
    // renderer's "_Amount". The setter's type is a parameter because the burner takes a smooth
    // ramp and the wires a ramp with noise.
    template <class Setter> Setter* Amount(Host::SceneObject& owner) {
        Host::SceneObject* object = Host::SceneObject::Create("Amount", &owner.transform());
        auto* renderer = object->AddComponent<Host::MeshRenderer>();
        auto* value = object->AddComponent<Effects::FloatSetter>();
        value->ParameterName = "_Amount";
        value->Target = renderer;
        auto* setter = object->AddComponent<Setter>();
        setter->Target = value;
        return setter;
    }

    Host::AnimationClip* Clip(const std::string& name, float length) {
        // Each clip is a heap object of its own, so pointers handed out earlier stay valid when
        // the vector grows. The fixture owns the clips and the views hold plain pointers.
        auto& clip = mClips.emplace_back(std::make_unique<Host::AnimationClip>());
        clip->SetName(name);
        clip->length = length;
        return clip.get();
    }

    // Frames until the sound's fade is over, at most the count.
    int FramesToSettle(const Effects::AudioSourceExtended& sound, int count = 200) {
        // Counts whole frames, so a fade of 0.1 s, which is 6.4 frames, gives 7. A sound that is
        // already asleep gives 0. A fade that doesn't end gives the full count, so the caller's
        // comparison fails and the loop still stops.
        int frames = 0;
        while (frames < count && sound.GetState() != Effects::AudioSourceExtended::State::Sleeping) {
            RunFrames(1);
            ++frames;
        }
        return frames;
    }

    // Shared by all the sounds of a test. The sources keep its address, so it is a member and not
    // a local of the helper.
    Host::AudioClip hum;
    std::unique_ptr<Host::TextAsset> mStorage;
    std::vector<std::unique_ptr<Host::AnimationClip>> mClips;
};

// A drain of eight segments with a parameter block on each, the view 10 up and segment i one unit below the
// one above it.
struct Drain {
    Static::DrainModel* Model = nullptr;
    Views::DrainView* View = nullptr;
    Host::MeshRenderer* Top = nullptr;
    Host::MeshRenderer* Cone = nullptr;
    // Runs from the top down and holds the same renderers as the view's own list.
    std::vector<Host::MeshRenderer*> Segments;
};

class DrainViewTest : public HazardViewsTest {
protected:
    // The materials argument says for how many liquids the view gets materials. It must be at most
    // 2, the size of the arrays below; 1 leaves the drain with those for acid alone.
    Drain AddDrain(int segments, int materials = 2) {
        Drain drain;
        drain.Model = &Place<Static::DrainModel>("Drain", {5.0f, 10.0f}, Unit);
        drain.View = &ViewOn<Views::DrainView>(*drain.Model);
        Views::DrainView& view = *drain.View;
        view.FlowRoot = Host::SceneObject::Create("Flow", &drain.Model->transform());
        drain.Top = Host::SceneObject::Create("Top", &view.FlowRoot->transform())->AddComponent<Host::MeshRenderer>();
        view.MeshRendererFlowTop = drain.Top;
        for (int i = 0; i < segments; ++i) {
            Host::SceneObject* segment = Host::SceneObject::Create("Segment" + std::to_string(i), &view.FlowRoot->transform());
            // Segment 0 lies 1 below the root and segment 7 lies 8 below. A flow of 3 therefore
            // ends with segment 2 at -3, the height at which the cone is expected.
            segment->transform().SetLocalPosition({0.0f, -static_cast<float>(i + 1), 0.0f});
            auto* renderer = segment->AddComponent<Host::MeshRenderer>();
            auto* block = segment->AddComponent<Effects::CommonMaterialPropertyBlock>();
            block->Target = renderer;
            // The view's three lists run in parallel: index i means the same segment in each, so
            // they have to grow together and in the same order.
            view.Flow.push_back(segment);
            view.MeshesRendererFlow.push_back(renderer);
            view.FlowProperties.push_back(block);
            drain.Segments.push_back(renderer);
        }
        // The cone is a child of the drain and not of the flow root. Its local position counts
        // down from the drain, and switching the flow root off leaves the cone's own flag alone.
        view.Cone = Host::SceneObject::Create("Cone", &drain.Model->transform());
        drain.Cone = view.Cone->AddComponent<Host::MeshRenderer>();
        view.MeshRendererCone = drain.Cone;
        // The position in these arrays stands for the liquid: acid comes first and the radiation
        // substance second, in both the flow and the cone list.
        Host::Material* flows[] = {&acidFlow, &radiationFlow};
        Host::Material* cones[] = {&acidCone, &radiationCone};
        for (int i = 0; i < materials; ++i) {
            view.MaterialsFlow.push_back(flows[i]);
            view.MaterialsCone.push_back(cones[i]);
        }
        return drain;
    }

    // Goes by each segment's own flag, so a flow root that is switched off doesn't change the
    // result.
    static std::vector<int> Shown(const Drain& drain) {
        std::vector<int> shown;
        for (std::size_t i = 0; i < drain.View->Flow.size(); ++i)
            if (drain.View->Flow[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }

    // The "_Cuts" z minus w of each block, as its renderer draws it.
    static std::vector<float> Cuts(const Drain& drain) {
        // Reads the renderer's property block and not the block component, so a value that was
        // stored but not applied would show up as wrong. Hidden segments are included, which is
        // why a flow of 3 still gives eight numbers.
        std::vector<float> cuts;
        for (Host::MeshRenderer* segment : drain.Segments) {
            const Host::Vector4 cut = segment->propertyBlock().GetVector("_Cuts");
            cuts.push_back(cut.z - cut.w);
        }
        return cuts;
    }

    // The tests compare these by address, so they need neither names nor colours.
    Host::Material acidFlow, radiationFlow, acidCone, radiationCone;
};

TEST_F(DrainViewTest, TheFlowLengthShowsItsSegmentsPutsTheConeBelowAndCutsTheLowestShorter) {
    Drain drain = AddDrain(8);
    BringUp();
    drain.Model->SetFlowLength(3);
    EXPECT_EQ(Shown(drain), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(drain.View->SegmentsShown(), 3);
    EXPECT_EQ(drain.View->Cone->transform().localPosition(), Host::Vector3(0.0f, -3.0f, 0.0f));
    // With a flow of 3 the lowest segment shown is index 2, and it alone is cut to 1. The hidden
    // ones below it keep the full 2.
    EXPECT_EQ(Cuts(drain), (std::vector<float>{2, 2, 1, 2, 2, 2, 2, 2}));
    EXPECT_EQ(LineOf(*drain.View), "DrainView: liquid Acid, flow 3, segments shown 3, cone at (0.000, -3.000, 0.000), "
                                   "cuts (2.000, 2.000, 1.000, 2.000, 2.000, 2.000, 2.000, 2.000)");
    // Segment 1 stands at 10 - 2 = 8, so z is 8 + 1 = 9, and w lies 2 lower at 7 because this is
    // not the lowest segment. The drain's own height gives x and y as 10 + 1 = 11.
    const Host::Vector4 second = drain.Segments[1]->propertyBlock().GetVector("_Cuts");
    EXPECT_EQ(second, Host::Vector4(11.0f, 11.0f, 9.0f, 7.0f)) << "the drain's and the segment's heights plus 1";

    // A longer flow has to move the short cut as well: index 7 now gets 1, and index 2, which was
    // the lowest before, must return to 2.
    drain.Model->SetFlowLength(8);
    EXPECT_EQ(Shown(drain).size(), 8u);
    EXPECT_EQ(drain.View->Cone->transform().localPosition(), Host::Vector3(0.0f, -8.0f, 0.0f));
    EXPECT_EQ(Cuts(drain).back(), 1.0f);
    EXPECT_EQ(Cuts(drain)[2], 2.0f);

    // The flow goes with the drain's active state through its root, and it comes back without a
    // new flow length being set.
    drain.Model->SetActive(false);
    EXPECT_FALSE(drain.View->FlowRoot->activeSelf());
    drain.Model->SetActive(true);
    EXPECT_TRUE(drain.View->FlowRoot->activeSelf());
    EXPECT_TRUE(Logs(Host::LogKind::Error).empty());
}

TEST_F(DrainViewTest, TheLiquidSwapsEveryMaterialAtOnce) {
    Drain drain = AddDrain(8);
    BringUp();
    // Checks the outlet, each segment and the cone against one pair of materials. The segments are
    // compared whether shown or not, so a flow that grows later can't bring back the old liquid.
    const auto expect = [&](Host::Material* flow, Host::Material* cone) {
        EXPECT_EQ(drain.Top->sharedMaterial(), flow);
        for (Host::MeshRenderer* segment : drain.Segments) EXPECT_EQ(segment->sharedMaterial(), flow);
        EXPECT_EQ(drain.Cone->sharedMaterial(), cone);
    };
    // Goes to the second liquid and back again, so a swap that works in one direction alone would
    // be caught.
    drain.Model->SetLiquidType(Static::LiquidType::RadiationSubstance);
    expect(&radiationFlow, &radiationCone);
    drain.Model->SetLiquidType(Static::LiquidType::Acid);
    expect(&acidFlow, &acidCone);
}

// Fewer segments than the length, or no material for the liquid: what there is shows, said once.
TEST_F(DrainViewTest, AShortTemplateShowsWhatItHasAndIsLoggedOnce) {
    // Joins two shortages in one drain: two segments for a flow of 3, and no materials for the
    // second liquid.
    Drain drain = AddDrain(2, 1);
    BringUp();
    drain.Model->SetFlowLength(3);
    drain.Model->SetLiquidType(Static::LiquidType::RadiationSubstance);
    EXPECT_EQ(Shown(drain), (std::vector<int>{0, 1}));
    // The cone follows the flow length and not the segments at hand. The last segment lies at -2,
    // so the cone hangs one unit below it at -3.
    EXPECT_EQ(drain.View->Cone->transform().localPosition(), Host::Vector3(0.0f, -3.0f, 0.0f));
    EXPECT_EQ(drain.Top->sharedMaterial(), &acidFlow) << "no radiation material: kept";
    // Both shortages together give a single error, so the count is taken after both have come up.
    EXPECT_EQ(Logs(Host::LogKind::Error).size(), 1u);
}

// The content's drain as saved shows a flow of 1; it holds all eight segments with their blocks, and the
// materials of both liquids for the outlet, the segments and the cone.
TEST_F(HazardViewsTest, TheDrainTemplateHoldsAFullFlowInEitherLiquid) {
    Host::SceneObject* original = engine.resources().LoadTemplate("static/DrainModel");
    ASSERT_NE(original, nullptr);
    // The test changes a copy, which leaves the loaded original as it was saved.
    Host::SceneObject* copy = Host::Instantiate(*original, &root->transform());
    copy->transform().SetPosition({5.0f, 10.0f, 0.0f});
    auto* model = copy->GetComponent<Static::DrainModel>();
    auto* view = copy->GetComponent<Views::DrainView>();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(view, nullptr);
    BringUp();
    EXPECT_EQ(view->SegmentsShown(), 1);
    ASSERT_NE(view->Cone, nullptr);
    EXPECT_EQ(view->Cone->transform().localPosition(), Host::Vector3(0.0f, -1.0f, 0.0f));

    model->SetFlowLength(8);
    // At full length the lowest segment is index 7, so the last cut is 1 and the cone lies at -8.
    EXPECT_EQ(LineOf(*view), "DrainView: liquid Acid, flow 8, segments shown 8, cone at (0.000, -8.000, 0.000), "
                             "cuts (2.000, 2.000, 2.000, 2.000, 2.000, 2.000, 2.000, 1.000)");
    // The size is asserted first because the loop below would pass without checking anything on an
    // empty list.
    ASSERT_EQ(view->MeshesRendererFlow.size(), 8u);
    model->SetLiquidType(Static::LiquidType::RadiationSubstance);
    ASSERT_NE(view->MeshRendererFlowTop, nullptr);
    // Materials from the content are compared by name, since the test holds no pointers to them as
    // it does for a drain built by hand.
    EXPECT_EQ(view->MeshRendererFlowTop->sharedMaterial()->name(), "RadiationFlow");
    for (Host::MeshRenderer* segment : view->MeshesRendererFlow) {
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(segment->sharedMaterial()->name(), "RadiationFlow");
    }
    ASSERT_NE(view->MeshRendererCone, nullptr);
    EXPECT_EQ(view->MeshRendererCone->sharedMaterial()->name(), "RadiationCone");
    model->SetLiquidType(Static::LiquidType::Acid);
    EXPECT_EQ(view->MeshRendererCone->sharedMaterial()->name(), "AcidCone");
    EXPECT_TRUE(Logs(Host::LogKind::Error).empty());
}

// The view of a template's model, when the template wires it to that model.
template <class View, class Model = std::remove_pointer_t<decltype(View::Model)>>
const View* WiredView(const Host::SceneObject& object) {
    // Both components must sit on this very object, and the view's Model must be the one found
    // there. A view wired to some other object's model gives null, just like a missing view. The
    // model's type is taken from the view's Model field unless the caller names another.
    const auto* view = object.GetComponent<View>();
    const auto* model = object.GetComponent<Model>();
    return view != nullptr && model != nullptr && view->Model == model ? view : nullptr;
}

// Every hazard template of the content carries its view on its model's object, wired to the model and to the
// parts the view drives.
TEST_F(HazardViewsTest, EveryHazardTemplateCarriesItsViewWiredToItsParts) {
    struct Case {
        const char* Template;
        // A lambda without captures converts to this plain function pointer, so each row can name
        // its own view type and parts. WiredView can give null, so each check that reads parts
        // tests the view first.
        bool (*Wired)(const Host::SceneObject&);
    };
    const Case cases[] = {
        {"static/AcidModel",
         [](const Host::SceneObject& o) {
             const auto* v = WiredView<Views::AcidView>(o);
             return v && v->BubbleCreateSound && v->BubbleCreateClips.size() == 3;
         }},
        {"static/AcidSpotModel", [](const Host::SceneObject& o) {
             const auto* v = WiredView<Views::AcidSpotView>(o);
             return v && v->ModelRoot;
         }},
        {"static/ThroughLedgeAcidModel", [](const Host::SceneObject& o) {
             const auto* v = WiredView<Views::ThroughLedgeAcidView>(o);
             return v && v->Spot;
         }},
        {"static/AcidTubeModel", [](const Host::SceneObject& o) {
             const auto* v = WiredView<Views::AcidTubeView>(o);
             return v && v->ColorSetter;
         }},
        {"static/BurnerModel", [](const Host::SceneObject& o) {
             // Both burner views work on a BurnerModel, so either would pass as wired on either
             // template. This row and the next therefore also require that the other view is
             // absent.
             const auto* v = WiredView<Views::BurnerView>(o);
             return v && v->AmountSetter && v->Flame && v->BurnSound && !o.GetComponent<Views::WallBurnerView>();
         }},
        {"static/WallBurnerModel", [](const Host::SceneObject& o) {
             const auto* v = WiredView<Views::WallBurnerView>(o);
             return v && v->BurnSound && v->FlameRoot && v->FlameAnimation && v->FlameAmountClip &&
                    !o.GetComponent<Views::BurnerView>();
         }},
        {"static/DamagedWiresModel", [](const Host::SceneObject& o) {
             const auto* v = WiredView<Views::DamagedWiresView>(o);
             return v && v->AmountSetter;
         }},
        {"static/SpikesModel", [](const Host::SceneObject& o) {
             const auto* v = WiredView<Views::SpikesView>(o);
             return v && v->ClipAnimation && v->Idle && v->Attack && v->Reload && v->WarningSound && v->AttackSound;
         }},
        {"static/TrapModel", [](const Host::SceneObject& o) {
             const auto* v = WiredView<Views::TrapView>(o);
             return v && v->ClipAnimation && v->Idle && v->Attack && v->WarningSound && v->AttackSound &&
                    v->TakeDamageShakeEffect && v->DestructionEffect;
         }},
        {"static/SawModel", [](const Host::SceneObject& o) {
             // The blade's effect has to be saved switched off, because it is the view that turns
             // it on once the saw works. The chopper's row asks the same.
             const auto* v = WiredView<Views::SawView>(o);
             return v && v->Sparks && v->RotateEffect && !v->RotateEffect->enabled();
         }},
        {"static/ChopperModel", [](const Host::SceneObject& o) {
             const auto* v = WiredView<Views::ChopperView>(o);
             return v && v->WorkSound && v->AttackSound && v->RotateEffect && !v->RotateEffect->enabled();
         }},
        {"static/FanModel", [](const Host::SceneObject& o) { return WiredView<Views::FanView>(o) != nullptr; }},
        {"static/MineModel", [](const Host::SceneObject& o) {
             // The mine is linked both ways: the view has its Model, and the model's ViewPart has
             // to point back to this view.
             const auto* v = WiredView<Views::MineView>(o);
             return v && v->BeepSound && v->BeepBlinkRenderer && v->Explosion && v->Model->ViewPart == v;
         }},
        {"static/TeslaModel", [](const Host::SceneObject& o) {
             // The size is tested before the two entries are read, so a template with fewer
             // emitters fails the check without an access past the end.
             const auto* v = WiredView<Views::TeslaView>(o);
             return v && v->LightingEffect && v->LightingEmitters.size() == 2 && v->LightingEmitters[0] &&
                    v->LightingEmitters[1] && v->AttackSound && v->AttackSparks && v->ChargingAnimation &&
                    v->Charging && v->Discharge;
         }},
    };
    for (const Case& c : cases) {
        // Each check gives a single yes or no, so the trace is what names the template in a
        // failure.
        SCOPED_TRACE(c.Template);
        const Host::SceneObject* original = engine.resources().LoadTemplate(c.Template);
        // A template that can't be loaded ends the whole test here, and the rows after it are not
        // checked.
        ASSERT_NE(original, nullptr);
        EXPECT_TRUE(c.Wired(*original));
    }
}

TEST_F(HazardViewsTest, LedgesAndPoolsShowTheirOptionalPartsByTheirFlagsAndRebuildWithoutThem) {
    auto& ledge = Place<Static::ThroughLedgeAcidModel>("Ledge", {0.0f, 5.0f}, Unit);
    auto& ledgeView = ViewOn<Views::ThroughLedgeAcidView>(ledge);
    ledgeView.Spot = Host::SceneObject::Create("Spot", &ledge.transform());
    auto& pool = Place<Static::RadiationSubstanceModel>("Pool", {4.0f, 5.0f}, Unit);
    auto& poolView = ViewOn<Views::RadiationSubstanceView>(pool);
    poolView.Barrel = Host::SceneObject::Create("Barrel", &pool.transform());
    auto* surface = Host::SceneObject::Create("Surface", &pool.transform())->AddComponent<Host::MeshRenderer>();
    // The block sits on the surface's own object and targets its renderer, so the value can be
    // read back from that renderer below.
    poolView.RendererPropertyBlock = surface->sceneObject().AddComponent<Effects::CommonMaterialPropertyBlock>();
    poolView.RendererPropertyBlock->Target = surface;
    // The second ledge and pool get a view without any of the optional parts.
    auto& bareLedge = Place<Static::ThroughLedgeAcidModel>("BareLedge", {8.0f, 5.0f}, Unit);
    ViewOn<Views::ThroughLedgeAcidView>(bareLedge);
    auto& barePool = Place<Static::RadiationSubstanceModel>("BarePool", {12.0f, 5.0f}, Unit);
    ViewOn<Views::RadiationSubstanceView>(barePool);
    BringUp();

    ledge.SetDecoration(false);
    EXPECT_FALSE(ledgeView.Spot->activeSelf());
    ledge.SetDecoration(true);
    EXPECT_TRUE(ledgeView.Spot->activeSelf());
    pool.SetDecoration(true);
    pool.SetTransparency(false);
    EXPECT_TRUE(poolView.Barrel->activeSelf());
    // No frame runs between the setter and this check, so the view has to write the value during
    // the call itself.
    EXPECT_EQ(surface->propertyBlock().GetFloat("_Transparency"), 0.0f);
    pool.SetDecoration(false);
    pool.SetTransparency(true);
    EXPECT_FALSE(poolView.Barrel->activeSelf());
    EXPECT_EQ(surface->propertyBlock().GetFloat("_Transparency"), 1.0f) << "applied at once";

    // With Spot, Barrel and the block left null, the setters must neither throw nor log an error,
    // since a hazard without these parts is allowed.
    EXPECT_NO_THROW(bareLedge.SetDecoration(false));
    EXPECT_NO_THROW(barePool.SetTransparency(false));
    EXPECT_NO_THROW(barePool.SetDecoration(true));
    EXPECT_TRUE(Logs(Host::LogKind::Error).empty());
}

// A burner working at the start ramps its flame up over the reaction time from the first enable, with its
// sound; switched off it ramps down and the sound fades out over the same time.
TEST_F(HazardViewsTest, ABurnerRampsItsFlameAndSoundWithItsWorkFromTheFirstEnable) {
    auto& burner = Place<Static::BurnerModel>("Burner", {0.0f, 5.0f}, Unit);
    // Set before the level comes up, so the burner is already working when its view is first
    // enabled and no work event is needed.
    burner.IsWork = true;
    auto& view = ViewOn<Views::BurnerView>(burner);
    view.AmountSetter = Amount<Effects::FloatSetterWithSmooth>(burner.sceneObject());
    view.BurnSound = Sound(burner.sceneObject(), "Burn");
    BringUp();
    ASSERT_TRUE(view.BurnSound->IsPlaying());
    std::vector<float> amounts;
    for (int frame = 0; frame < 14; ++frame) {
        RunFrames(1);
        amounts.push_back(view.AmountSetter->Value());
    }
    // One frame adds 0.015625 / 0.2 = 0.078125 to the amount.
    EXPECT_NEAR(amounts.front(), Dt / 0.2f, 1e-5f);
    // Index 11 is the twelfth frame, where the ramp stands at 12 / 12.8 = 0.9375. The thirteenth
    // would go past 1 and has to stop at exactly 1.
    EXPECT_LT(amounts[11], 1.0f) << "0.2 s is 12.8 frames";
    EXPECT_EQ(amounts[12], 1.0f);
    EXPECT_EQ(amounts[13], 1.0f);
    EXPECT_EQ(LineOf(view), "BurnerView: working yes, amount 1.000, sound playing");

    burner.OnHighOffPort();
    // Six frames take 6 / 12.8, about 0.47, off the amount, so flame and sound are halfway. The
    // eight frames after that make 14, more than the 12.8 needed.
    RunFrames(6);
    EXPECT_GT(view.AmountSetter->Value(), 0.0f);
    EXPECT_LT(view.AmountSetter->Value(), 1.0f);
    EXPECT_TRUE(view.BurnSound->IsPlaying()) << "fading out";
    RunFrames(8);
    EXPECT_EQ(view.AmountSetter->Value(), 0.0f);
    EXPECT_FALSE(view.BurnSound->IsPlaying());
}

// A wall burner's flame runs fast backwards to nothing at enable and grows only on the first work event; its
// flame root points up however the burner is turned.
TEST_F(HazardViewsTest, AWallBurnerStartsShrinkingAndGrowsOnlyOnTheFirstWorkEvent) {
    auto& burner = Place<Static::BurnerModel>("WallBurner", {0.0f, 5.0f}, Unit);
    burner.IsWork = true;
    auto& view = ViewOn<Views::WallBurnerView>(burner);
    view.FlameAnimation = burner.sceneObject().AddComponent<Host::Animation>();
    view.FlameAmountClip = Clip("Flame", 1.0f);
    view.FlameAnimation->clips = {view.FlameAmountClip};
    view.FlameRoot = &Host::SceneObject::Create("FlameRoot", &burner.transform())->transform();
    view.BurnSound = Sound(burner.sceneObject(), "Burn");
    BringUp();
    ASSERT_NE(view.FlameClip().State(), nullptr);
    EXPECT_TRUE(view.FlameAnimation->IsPlaying("Flame"));
    // A clip of 1 s at speed 5 takes 1 / 5 = 0.2 s. The minus sign runs it backwards, so it starts
    // from its end, at normalized time 1.
    EXPECT_EQ(view.FlameClip().NormalizeSpeed(), -5.0f);
    EXPECT_EQ(view.FlameClip().NormalizedTime(), 1.0f);
    EXPECT_FALSE(view.BurnSound->IsPlaying()) << "working at the start is no work event";

    // The burner works already, so it takes two changes, off and on again, to get the event that
    // starts the flame.
    burner.OnHighChangePort();
    burner.OnHighChangePort();
    EXPECT_EQ(view.FlameClip().NormalizeSpeed(), 5.0f);
    EXPECT_EQ(view.FlameClip().NormalizedTime(), 0.0f);
    EXPECT_TRUE(view.BurnSound->IsPlaying());
    EXPECT_NEAR(FramesToSettle(*view.BurnSound), 32, 1) << "the sound comes in over 0.5 s";

    // As a child, the flame root would turn by 90 degrees with the burner. After the rebuild its
    // world rotation has to be upright again, within 0.01 degrees.
    burner.transform().SetRotation(Host::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    view.Rebuild();
    EXPECT_LT(Host::Quaternion::Angle(view.FlameRoot->rotation(), Host::Quaternion::identity()), 0.01f);
}

// Live wires ramp their sparks up and the noise flickers them frame by frame; dead ones ramp to nothing.
TEST_F(HazardViewsTest, LiveWiresFlickerAndDeadOnesGoDark) {
    auto& wires = Place<Static::DamagedWiresModel>("Wires", {0.0f, 5.0f}, Unit);
    wires.IsWork = true;
    auto& view = ViewOn<Views::DamagedWiresView>(wires);
    auto* sparks = Amount<Effects::FloatSetterWithFrameNoise>(wires.sceneObject());
    // A fixed seed gives the same noise in each run, so the number of changes counted below can be
    // repeated.
    sparks->Seed(7);
    view.AmountSetter = sparks;
    BringUp();
    RunFrames(10);
    std::vector<float> seen;
    for (int frame = 0; frame < 8; ++frame) {
        RunFrames(1);
        // Reads what reaches the FloatSetter, where the noise is already part of the value.
        seen.push_back(sparks->Target->Value());
    }
    int changes = 0;
    for (std::size_t i = 1; i < seen.size(); ++i)
        if (seen[i] != seen[i - 1]) ++changes;
    // Eight values have seven steps between them, so one chance repeat is allowed.
    EXPECT_GE(changes, 6) << "the ramp is done, the noise goes on";

    wires.HighOffPort();
    // Twenty frames are meant to outlast the ramp down. The setter must then switch itself off
    // too, or its noise would go on flickering a dead wire.
    RunFrames(20);
    EXPECT_EQ(sparks->Target->Value(), 0.0f);
    EXPECT_FALSE(sparks->enabled());
}

// The mine's view, with a blink renderer painted green.
class MineViewTest : public HazardViewsTest {
protected:
    MineViewTest() {
        paint.SetColor("_PaintingColor", Host::Color(0.0f, 1.0f, 0.0f, 1.0f));
        // The mine is built here but not brought up, so a test can still set the view's factor or
        // its explosion before BringUp.
        mine = &AddSnare<Static::MineModel>("Mine", 0.0f);
        view = &ViewOn<Views::MineView>(*mine);
        // The model reaches its view through this link, so it is set along with the view's own
        // Model.
        mine->ViewPart = view;
        blink = Host::SceneObject::Create("Light", &mine->transform())->AddComponent<Host::MeshRenderer>();
        blink->sharedMaterials = {&paint};
        view->BeepBlinkRenderer = blink;
        view->BeepSound = Sound(mine->sceneObject(), "Beep");
    }

    // The blink is written to "_Color", while "_PaintingColor" keeps the green to which the light
    // returns afterwards.
    bool Red() { return blink->material()->GetColor("_Color") == Host::Color(1.0f, 0.0f, 0.0f, 1.0f); }

    // The level times, from now, of the beeps of the next count steps.
    std::vector<float> BeepTimes(int count) {
        std::vector<float> times;
        // Counting starts from the beeps so far, so a test can call this repeatedly on one mine.
        const int before = view->Beeps();
        for (int step = 1; step <= count; ++step) {
            Tick();
            // The number of times stored doubles as the number of beeps seen. A step adds at most
            // one entry, so a second beep within the same step would be entered with the time of
            // the next one.
            if (view->Beeps() != before + static_cast<int>(times.size())) times.push_back(step * Dt);
        }
        return times;
    }

    Host::Material paint;
    Static::MineModel* mine = nullptr;
    Views::MineView* view = nullptr;
    Host::MeshRenderer* blink = nullptr;
};

TEST_F(MineViewTest, AnIdleMineBeepsAndBlinksRedForTwoStepsEveryThreeSeconds) {
    BringUp();
    std::vector<int> beeps, red;
    for (int step = 1; step <= 400; ++step) {
        const int before = view->Beeps();
        Tick();
        if (view->Beeps() != before) beeps.push_back(step);
        if (Red()) red.push_back(step);
    }
    // 3 s at 64 steps a second is 192 steps, so the beeps fall on 192 and 384. The light is red in
    // the step of the beep and in the one after it.
    EXPECT_EQ(beeps, (std::vector<int>{192, 384}));
    EXPECT_EQ(red, (std::vector<int>{192, 193, 384, 385}));
    EXPECT_EQ(blink->material()->GetColor("_Color"), Host::Color(0.0f, 1.0f, 0.0f, 1.0f))
        << "back to the painting colour";
    EXPECT_EQ(view->BeepSound->PlayCount(), 2);
    EXPECT_EQ(view->Steps(), 400);
    EXPECT_FALSE(view->CountdownRuns());
    EXPECT_EQ(LineOf(*view), "MineView: steps 400, beeps 2, period 3.000, countdown no");
}

// Activated with a waiting time of 3 s and the factor 3 the beeps come at 0, 1, 1.667, 2.111 s, each within
// the step that reaches it, and keep crowding toward 3 s.
TEST_F(MineViewTest, TheCountdownBeepsInAShrinkingGeometricSeries) {
    BringUp();
    // Leaves the idle period at 50 of its 192 steps, so the countdown has to start afresh and
    // can't lean on the idle time already passed.
    Tick(50);
    mine->WaitBefore->Set(3.0f);
    mine->SleepDelayOnEnter();
    EXPECT_TRUE(view->CountdownRuns());
    const std::vector<float> times = BeepTimes(190);
    // Each gap is a third of the time that remains. Of 3 s that is 1 s, of the 2 s left it is 2/3
    // s, and of the 4/3 s then left it is 4/9 s, which puts the fourth beep at about 2.111 s.
    const float expected[] = {0.0f, 1.0f, 1.0f + 2.0f / 3.0f, 1.0f + 2.0f / 3.0f + 4.0f / 9.0f};
    ASSERT_GE(times.size(), 6u);
    // A beep shows up at the end of the step that reaches it, up to one Dt late. The first, due at
    // 0, is therefore recorded at Dt.
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_NEAR(times[i], expected[i], Dt + 1e-4f) << "beep " << i;
    // Due times shrink steadily, but rounding to whole steps can make a gap come out up to one
    // step longer than the one before it.
    for (std::size_t i = 2; i < times.size(); ++i)
        EXPECT_LE(times[i] - times[i - 1], times[i - 1] - times[i - 2] + Dt) << "beep " << i;
    EXPECT_LT(times.back(), 3.0f);
}

// A waiting time or a factor of 0 or less gives no series: one beep at once, then the idle pace, said once.
TEST_F(MineViewTest, AMineWithoutAUsableCountdownBeepsOnceAndKeepsItsIdlePace) {
    struct Case {
        float wait;
        float factor;
    };
    for (const Case c : {Case{0.0f, 3.0f}, Case{-1.0f, 3.0f}, Case{3.0f, 0.0f}, Case{3.0f, -2.0f}}) {
        SCOPED_TRACE(::testing::Message() << "wait " << c.wait << " factor " << c.factor);
        // Set anew for each case, because all four share one mine and the case before has left its
        // own values.
        view->ActivationPeriodFactor = c.factor;
        view->BeepPeriod = 3.0f;
        // WaitBefore is null until the level is up, so the first case brings it up and the later
        // ones go on with the same level.
        if (!mine->WaitBefore) BringUp();
        mine->WaitBefore->Set(c.wait);
        mine->SleepDelayOnEnter();
        const std::vector<float> times = BeepTimes(400);
        ASSERT_GE(times.size(), 2u);
        EXPECT_FLOAT_EQ(times[0], Dt);
        // The second beep falls on step 192 after the activation, and 192 / 64 is 3 s. It is
        // counted from the activation and not from the first beep.
        EXPECT_FLOAT_EQ(times[1], 3.0f) << "the idle pace from the activation on";
        EXPECT_FALSE(view->CountdownRuns());
        EXPECT_EQ(view->BeepPeriod, 3.0f);
    }
    // Counted after the loop: the four cases together log one error, not one each.
    EXPECT_EQ(Logs(Host::LogKind::Error).size(), 1u);
}

TEST_F(MineViewTest, TheExplosionIsMadeWhereTheMineIs) {
    Host::SceneObject blast("Blast");
    view->Explosion = &blast;
    BringUp();
    mine->DeathOnEnter();
    Host::SceneObject* made = nullptr;
    // Searches the scene's root objects, so the explosion must not be made as a child of the mine.
    // Asking rfind for position 0 tests just the start of the name, and a copy whose name has
    // something added still matches.
    for (Host::SceneObject* object : engine.scenes().activeScene()->GetRootObjects())
        if (object->name().rfind("Blast", 0) == 0) made = object;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform().position(), view->transform().position());
}

// Spikes play their attack and reload clips in the machine's times whatever their authored length.
TEST_F(HazardViewsTest, SpikesPlayTheirClipsInTheMachinesTimes) {
    auto& spikes = AddSnare<Static::SpikesModel>("Spikes", 0.0f);
    auto& view = ViewOn<Views::SpikesView>(spikes);
    view.ClipAnimation = spikes.sceneObject().AddComponent<Host::Animation>();
    view.Idle = Clip("Idle", 1.0f);
    view.Attack = Clip("Attack", 2.0f);
    view.Reload = Clip("Reload", 0.75f);
    view.ClipAnimation->clips = {view.Idle, view.Attack, view.Reload};
    view.WarningSound = Sound(spikes.sceneObject(), "Warning");
    view.AttackSound = Sound(spikes.sceneObject(), "Attack");
    BringUp();
    // The attack clip of 2 s has to fit into 0.5 s, which needs speed 4. The reload clip of 0.75 s
    // is stretched to 3 s, which needs speed 0.25.
    spikes.AttackTime->Set(0.5f);
    spikes.ReloadTime->Set(3.0f);

    spikes.WaitBeforeAttackSoundOnEnter();
    EXPECT_EQ(view.WarningSound->PlayCount(), 1);
    spikes.StartAttackOnEnter();
    EXPECT_TRUE(view.ClipAnimation->IsPlaying("Attack"));
    // Length divided by speed is the time the clip takes to play, which has to equal the machine's
    // attack time.
    EXPECT_FLOAT_EQ(view.AttackClip().Length() / view.AttackClip().NormalizeSpeed(), 0.5f);
    EXPECT_EQ(view.AttackSound->PlayCount(), 1);
    spikes.ReloadOnEnter();
    EXPECT_TRUE(view.ClipAnimation->IsPlaying("Reload"));
    EXPECT_FLOAT_EQ(view.ReloadClip().Length() / view.ReloadClip().NormalizeSpeed(), 3.0f);
    spikes.IdleOnEnter();
    EXPECT_TRUE(view.ClipAnimation->IsPlaying("Idle"));
    EXPECT_EQ(view.Attacks(), 1);
    EXPECT_EQ(LineOf(view), "SpikesView: attacks 1, attack clip speed 4.000 for length 2.000");
}

// Continuous damage shakes the trap once per 0.2 s (13 steps); the rest runs down only while damage comes.
TEST_F(HazardViewsTest, ATrapShakesAtMostOncePerIntervalOfDamage) {
    auto& trap = AddSnare<Static::TrapModel>("Trap", 0.0f);
    auto& view = ViewOn<Views::TrapView>(trap);
    view.TakeDamageShakeEffect = Host::SceneObject::Create("Body", &trap.transform())->AddComponent<Effects::ShakeEffect>();
    view.AttackSound = Sound(trap.sceneObject(), "Attack");
    BringUp();
    const Common::DamageSourceInfo hit(Common::DamageType::Physical, 0.1f, nullptr);
    std::vector<int> shakes;
    for (int step = 1; step <= 60; ++step) {
        const int before = view.TakeDamageShakeEffect->Activations();
        // One hit per step stands for continuous damage, and it comes before the step is run.
        trap.TakeDamage(hit);
        Tick();
        if (view.TakeDamageShakeEffect->Activations() != before) shakes.push_back(step);
    }
    // 0.2 s is 12.8 steps, so the next shake comes with the thirteenth hit after the last one: 1,
    // 14, 27 and so on.
    EXPECT_EQ(shakes, (std::vector<int>{1, 14, 27, 40, 53}));
    // 0.0625 s of rest is left; it runs down only with the next hits.
    Tick(100);
    // The steps without damage didn't count. Seven hits followed the shake on step 53 and these
    // make ten, still too few; the next three make thirteen and bring the sixth shake.
    for (int i = 0; i < 3; ++i) trap.TakeDamage(hit);
    EXPECT_EQ(view.TakeDamageShakeEffect->Activations(), 5);
    for (int i = 0; i < 3; ++i) trap.TakeDamage(hit);
    EXPECT_EQ(view.TakeDamageShakeEffect->Activations(), 6);

    trap.Attack();
    EXPECT_EQ(view.AttackSound->PlayCount(), 1);
}

// The saw's sparks play while it cuts, turned for its direction, and stop in the step it stops cutting.
TEST_F(HazardViewsTest, ASawsSparksFollowItsCutsAndTheBladeTurnsWhileItWorks) {
    Host::SceneObject* object = Host::SceneObject::Create("Saw");
    auto* saw = object->AddComponent<Static::SawModel>();
    auto* view = object->AddComponent<Views::SawView>();
    view->Model = saw;
    view->Sparks = Host::SceneObject::Create("Sparks", &object->transform())->AddComponent<Host::ParticleSystem>();
    view->RotateEffect = Host::SceneObject::Create("Blade", &object->transform())->AddComponent<Effects::RotateEffect>();
    // No level is brought up in this test, so the view is enabled by hand, which subscribes it to
    // the saw's events.
    view->OnManagedEnable();
    EXPECT_FALSE(view->RotateEffect->enabled());
    saw->WorkingMode = Static::SawWorkingMode::Working;
    // Writing the mode is a plain assignment that tells nobody, so the event is raised by hand
    // after it.
    saw->OnWorkingModeChanged.Raise();
    EXPECT_TRUE(view->RotateEffect->enabled());

    struct Case {
        Nodus::Direction2 direction;
        Host::Vector3 along;
    };
    // Left comes a second time after right, so a turn that adds up with each cut, and isn't set
    // anew for the direction, would be caught.
    for (const Case c : {Case{Nodus::Direction2::Left, {-1.0f, 0.0f, 0.0f}},
                         Case{Nodus::Direction2::Right, {1.0f, 0.0f, 0.0f}},
                         Case{Nodus::Direction2::Left, {-1.0f, 0.0f, 0.0f}}}) {
        saw->OnAttack.Raise(c.direction);
        EXPECT_TRUE(view->Sparks->isPlaying());
        // This is the sparks' own x axis in world space, which has to point along the cut.
        const Host::Vector3 along = view->Sparks->transform().right();
        EXPECT_NEAR(along.x, c.along.x, 1e-5f) << static_cast<int>(c.direction);
        EXPECT_NEAR(along.y, c.along.y, 1e-5f) << static_cast<int>(c.direction);
    }
    // An empty direction means that the saw cuts nothing in this step.
    saw->OnAttack.Raise(std::nullopt);
    EXPECT_FALSE(view->Sparks->isPlaying());

    saw->WorkingMode = Static::SawWorkingMode::Stopped;
    saw->OnWorkingModeChanged.Raise();
    EXPECT_FALSE(view->RotateEffect->enabled());
    view->OnManagedDisable();
    saw->OnAttack.Raise(Nodus::Direction2::Left);
    EXPECT_FALSE(view->Sparks->isPlaying()) << "no longer subscribed";
}

// A chopper that catches something fades its attack sound in over 0.1 s and out over 0.5 s when free again;
// its work sound and blade follow its mode.
TEST_F(HazardViewsTest, AChopperFadesItsAttackSoundByWhatTheBladeHolds) {
    auto& chopper = Place<Static::ChopperModel>("Chopper", {20.0f, 10.0f}, Bounds2f(-1.0f, -1.0f, 1.0f, 1.0f));
    auto& view = ViewOn<Views::ChopperView>(chopper);
    view.WorkSound = Sound(chopper.sceneObject(), "Work");
    view.AttackSound = Sound(chopper.sceneObject(), "Attack");
    view.RotateEffect = Host::SceneObject::Create("Blade", &chopper.transform())->AddComponent<Effects::RotateEffect>();
    // The chopper's area reaches up to y = 11 and the victim's lower edge is at 10.875, so at x =
    // 20 the two overlap by 0.125. At x = 30 it is well out of reach.
    auto& victim = Place<HazardTests::Victim<Common::IPhysicalDamageTaker>>("Victim", {30.0f, 10.975f},
                                                                              Bounds2f(-0.1f, -0.1f, 0.1f, 0.1f));
    BringUp();
    EXPECT_FALSE(view.RotateEffect->enabled());
    chopper.OnHighStartPort();
    EXPECT_TRUE(view.RotateEffect->enabled());
    EXPECT_TRUE(view.WorkSound->IsPlaying());
    EXPECT_NEAR(FramesToSettle(*view.WorkSound), 64, 1) << "the work sound comes in over 1 s";

    victim.MoveTo({20.0f, 10.975f});
    Tick();
    // Asserted because the fades below would mean nothing if the blade had not caught the victim.
    ASSERT_TRUE(chopper.AttackSomethingState());
    EXPECT_TRUE(view.AttackSound->IsPlaying());
    EXPECT_EQ(FramesToSettle(*view.AttackSound), 7) << "0.1 s is 6.4 frames";
    victim.MoveTo({30.0f, 10.975f});
    Tick();
    ASSERT_FALSE(chopper.AttackSomethingState());
    EXPECT_NEAR(FramesToSettle(*view.AttackSound), 32, 1) << "out over 0.5 s";
    // A sleeping sound merely has no fade running, which is true after a fade in as well as after
    // a fade out. Whether it still plays tells the two apart.
    EXPECT_FALSE(view.AttackSound->IsPlaying());

    chopper.OnHighStopPort();
    EXPECT_FALSE(view.RotateEffect->enabled());
    EXPECT_NEAR(FramesToSettle(*view.WorkSound), 64, 1);
    EXPECT_FALSE(view.WorkSound->IsPlaying());
}

// A coil with two emitters and a lightning template outside the scene.
class TeslaViewTest : public HazardViewsTest {
protected:
    // The coil gets a definition of its own, with a starting value for each variable, since it
    // uses names such as CurrentStatus that the snares' storage lacks.
    TeslaViewTest()
        : mTeslaMachine(Definition(R"({"Storage": [{"Name": "Start", "StartingValue": false},
            {"Name": "PhysicalDamage", "StartingValue": 0.0}, {"Name": "AttackTime", "StartingValue": 0.5},
            {"Name": "ReloadTime", "StartingValue": 5.0}, {"Name": "CurrentStatus", "StartingValue": 0.0}]})")) {
        // The template is off, so the instance made from it has to be switched on by the view, and
        // the strike test checks that.
        lightningTemplate.SetActive(false);
        auto* system = lightningTemplate.AddComponent<Host::ParticleSystem>();
        lightningTemplate.AddComponent<Effects::TeslaLightingEffect>()->Target = system;
        tesla = &Place<Static::TeslaModel>("Tesla", {0.0f, 5.0f}, Unit);
        tesla->StateMachine = mTeslaMachine.get();
        view = &ViewOn<Views::TeslaView>(*tesla);
        view->LightingEffect = lightningTemplate.GetComponent<Effects::TeslaLightingEffect>();
        // The emitters stand left and right of the coil's middle and half a unit up, which places
        // them at (-0.25, 5.5) and (0.25, 5.5).
        for (float x : {-0.25f, 0.25f}) {
            Host::SceneObject* emitter = Host::SceneObject::Create("Emitter", &tesla->transform());
            emitter->transform().SetLocalPosition({x, 0.5f, 0.0f});
            view->LightingEmitters.push_back(&emitter->transform());
        }
        view->ChargingAnimation = tesla->sceneObject().AddComponent<Host::Animation>();
        view->Charging = Clip("Charging", 1.0f);
        view->Discharge = Clip("Discharge", 0.5f);
        view->ChargingAnimation->clips = {view->Charging, view->Discharge};
        view->AttackSound = Sound(tesla->sceneObject(), "Attack");
        Host::SceneObject* sparks = Host::SceneObject::Create("Sparks");
        // The object is off until playOnAwake is cleared, so the sparks can't start by themselves
        // and spoil the check that a strike without a target plays nothing.
        sparks->SetActive(false);
        view->AttackSparks = sparks->AddComponent<Host::ParticleSystem>();
        view->AttackSparks->playOnAwake = false;
        sparks->SetActive(true);
        // The target is not given to the coil here, so a test can first strike without one.
        target = &Host::SceneObject::Create("Target")->transform();
        target->SetPosition({3.0f, 6.0f, 0.0f});
    }

    std::unique_ptr<Host::TextAsset> mTeslaMachine;
    Host::SceneObject lightningTemplate{"Lightning"};
    Static::TeslaModel* tesla = nullptr;
    Views::TeslaView* view = nullptr;
    Host::Transform* target = nullptr;
};

// A strike without a target plays nothing; with one the coil makes its lightning once, with a bolt per emitter,
// throws it at the target with the clip, the sound and the sparks there.
TEST_F(TeslaViewTest, AStrikeWithATargetThrowsABoltPerEmitterAndOneWithoutPlaysNothing) {
    BringUp();
    // A null here would mean that the view has not found the machine's variable.
    ASSERT_NE(view->CurrentStatus, nullptr);
    view->AttackOnEnter();
    EXPECT_EQ(view->LightingEffectInstance(), nullptr);
    EXPECT_EQ(view->Strikes(), 0);
    EXPECT_EQ(view->AttackSound->PlayCount(), 0);
    EXPECT_FALSE(view->AttackSparks->isPlaying());
    EXPECT_FALSE(view->ChargingAnimation->IsPlaying("Discharge"));

    tesla->Target = target;
    view->AttackOnEnter();
    Effects::TeslaLightingEffect* lightning = view->LightingEffectInstance();
    ASSERT_NE(lightning, nullptr);
    EXPECT_EQ(&lightning->transform().parent()->sceneObject(), &view->sceneObject());
    EXPECT_TRUE(lightning->sceneObject().activeSelf());
    // One bolt for each emitter, so the number comes from the view's list and not from the
    // template.
    EXPECT_EQ(lightning->BoltCount(), 2);
    EXPECT_EQ(lightning->Attacks(), 1);
    EXPECT_EQ(view->AttackSound->PlayCount(), 1);
    EXPECT_TRUE(view->ChargingAnimation->IsPlaying("Discharge"));
    EXPECT_TRUE(view->AttackSparks->isPlaying());
    EXPECT_EQ(view->AttackSparks->transform().position(), target->position());
    // One frame is run before the bolt's start is read. It has to lie at the first emitter, (0, 5)
    // + (-0.25, 0.5) = (-0.25, 5.5).
    RunFrames(1);
    const auto& bolt = lightning->Bolts()[0];
    EXPECT_LT(Host::Vector3::Distance(bolt.FrameStartPoint(), tesla->transform().position() + Host::Vector3(-0.25f, 0.5f, 0.0f)),
              1e-4f);

    EXPECT_EQ(LineOf(*view), "TeslaView: strikes 1, emitters 2, charging at 0.000");
    // The lightning is an effect and not a view, so its line comes from the effect records and
    // LineOf can't be used for it.
    std::string className, values;
    ASSERT_TRUE(EffectRecords::Describe(*lightning, className, values));
    EXPECT_EQ(className + ": " + values, "TeslaLightingEffect: bolts 2, attacks 1, shown 1");
    // The second strike has to reuse the same lightning, which then counts both attacks, just as
    // the view counts both strikes.
    view->AttackOnEnter();
    EXPECT_EQ(view->LightingEffectInstance(), lightning) << "made once";
    EXPECT_EQ(lightning->Attacks(), 2);
    EXPECT_EQ(view->Strikes(), 2);
    EXPECT_TRUE(Logs(Host::LogKind::Error).empty());
}

// The charging pose follows the machine's status while it reloads.
TEST_F(TeslaViewTest, TheChargingPoseFollowsTheCurrentStatus) {
    BringUp();
    view->ReloadOnEnter();
    EXPECT_TRUE(view->ChargingAnimation->IsPlaying("Charging"));
    // At speed 0 the clip doesn't move by itself, so the pose changes when the view sets its time.
    EXPECT_EQ(view->ChargingClip().NormalizeSpeed(), 0.0f) << "a pose, not a clip that runs";
    // The status is used directly as the normalized time, so 0.25 shows the clip at a quarter of
    // its length. A status of 1 has to stay at the end and not wrap round to 0.
    for (const float status : {0.25f, 0.8f, 1.0f}) {
        view->CurrentStatus->Set(status);
        view->ReloadOnUpdate();
        EXPECT_FLOAT_EQ(view->ChargingClip().NormalizedTime(), status);
    }
}

} // namespace
} // namespace HazardViewsTests
