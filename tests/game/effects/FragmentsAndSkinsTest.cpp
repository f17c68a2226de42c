#include "EffectsFixture.h"

#include "game/effects/FragmentsFromExplosionEffect.h"
#include "game/effects/SkinEffect.h"
#include "game/effects/SplittingOfMatterEffect.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationCurve.h"
#include "host/core/Quaternion.h"
#include "host/core/Transform.h"
#include "host/particles/ParticleSystemRenderer.h"
#include "host/physics/Physics.h"
#include "host/render/Material.h"
#include "host/render/MeshRenderer.h"
#include "nodus/base/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace EffectsTests {
namespace {

namespace Effects = Assets::Scripts::Effects;
using Effects::FragmentsFromExplosionEffect;
using FragmentsState = FragmentsFromExplosionEffect::State;

class FragmentsTest : public EffectsTest {
protected:
    FragmentsTest() {
        Nodus::Random::Reset();
        effect = Host::SceneObject::Create("Fragments")->AddComponent<FragmentsFromExplosionEffect>();
        for (const char* name : {"Left", "Right", "Top"}) {
            Host::SceneObject* piece = Host::SceneObject::Create(name);
            piece->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
            effect->Pieces.push_back(&piece->transform());
        }
    }

    void Frame() { engine.loop().RunFrame(Step); }

    static constexpr float Step = 0.25f;
    FragmentsFromExplosionEffect* effect = nullptr;
};

// With a delay the pieces stay still for that much game time and then fly the whole life time; without one
// they fly at once.
TEST_F(FragmentsTest, ADelayedStartHoldsThePiecesThenPlaysTheWholeLifeTime) {
    effect->Activate(0.5f);
    EXPECT_EQ(effect->CurrentState(), FragmentsState::StartWithDelay);
    EXPECT_FALSE(effect->Started());
    const Host::Vector3 start = effect->Pieces[0]->position();
    Frame();
    Frame();
    EXPECT_EQ(effect->CurrentState(), FragmentsState::Playing);
    EXPECT_EQ(effect->Pieces[0]->position(), start) << "nothing moved during the delay";
    for (int frame = 1; frame < 8; ++frame) {
        Frame();
        EXPECT_EQ(effect->CurrentState(), FragmentsState::Playing) << frame;
    }
    EXPECT_NE(effect->Pieces[0]->position(), start);
    Frame();
    EXPECT_EQ(effect->CurrentState(), FragmentsState::Stopped);
    EXPECT_FALSE(effect->enabled());

    effect->Activate(0.0f);
    EXPECT_EQ(effect->CurrentState(), FragmentsState::Playing);
    EXPECT_TRUE(effect->Started());
}

// Every piece gets one record per start: a second start replaces the records, so each piece moves once a
// frame, by its own velocity after gravity and drag.
TEST_F(FragmentsTest, EachStartReplacesThePieceRecords) {
    effect->Activate(0.0f);
    Frame();
    effect->Activate(0.0f);
    ASSERT_EQ(effect->Records().size(), effect->Pieces.size());
    for (int frame = 0; frame < 3; ++frame) {
        std::vector<Host::Vector3> before;
        std::vector<Host::Vector3> velocities;
        for (const Effects::PieceInfo& record : effect->Records()) {
            before.push_back(record.Piece->position());
            Host::Vector3 v = record.Velocity + Host::Physics::gravity * (Step * effect->GravityScale);
            velocities.push_back(v - v * (effect->Drag * Step));
        }
        Frame();
        for (std::size_t i = 0; i < before.size(); ++i) {
            const Host::Vector3 moved = effect->Records()[i].Piece->position() - before[i];
            EXPECT_NEAR(moved.x, velocities[i].x * Step, 1e-5f) << i;
            EXPECT_NEAR(moved.y, velocities[i].y * Step, 1e-5f) << i;
            EXPECT_NEAR(moved.z, velocities[i].z * Step, 1e-5f) << i;
        }
    }
    EXPECT_EQ(effect->Activations(), 2);
}

// Pieces fly along the negative depth axis in world space; not in world space, the effect turned half a turn
// about the vertical sends them along the positive one. Each flies at Speed with a life and a shrink start in
// their ranges.
TEST_F(FragmentsTest, TheThrowingDirectionFollowsTheEffectOnlyOutsideWorldSpace) {
    struct Case {
        bool worldSpace;
        float yaw;
        float depthSign;
    };
    const Case cases[] = {{true, 0.0f, -1.0f}, {true, 180.0f, -1.0f}, {false, 0.0f, -1.0f}, {false, 180.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.worldSpace) + " " + std::to_string(c.yaw));
        effect->WorldSpace = c.worldSpace;
        effect->transform().SetRotation(Host::Quaternion::Euler(0.0f, c.yaw, 0.0f));
        effect->Activate(0.0f);
        for (const Effects::PieceInfo& record : effect->Records()) {
            EXPECT_NEAR(record.Velocity.magnitude(), effect->Speed, 1e-4f);
            EXPECT_GT(record.Velocity.z * c.depthSign, effect->Speed * std::cos(25.1f * 0.017453292f));
            EXPECT_LE(std::abs(record.Velocity.y), effect->Speed * std::sin(5.01f * 0.017453292f));
            EXPECT_GE(record.LifeTime, 1.0f);
            EXPECT_LE(record.LifeTime, 2.0f);
            EXPECT_GE(record.ShrinkStart, 0.75f);
            EXPECT_LE(record.ShrinkStart, 1.5f);
            EXPECT_EQ(record.Owner, effect);
        }
    }
}

// A piece shrinks from its shrink start towards nothing at the end of its life; one whose life ends before
// its shrink start keeps its scale.
TEST_F(FragmentsTest, APieceShrinksOnlyBetweenItsShrinkStartAndItsEnd) {
    effect->LifeTime = 1.0f;
    effect->ScaleAfter = 3.0f;
    effect->Activate(0.0f);
    for (int frame = 0; frame < 4; ++frame) {
        Frame();
        for (Host::Transform* piece : effect->Pieces) EXPECT_EQ(piece->localScale(), Host::Vector3(2.0f, 2.0f, 2.0f));
    }

    effect->LifeTime = 2.0f;
    effect->ScaleAfter = 0.5f;
    effect->Activate(0.0f);
    const Effects::PieceInfo& record = effect->Records()[0];
    bool shrank = false;
    for (int frame = 1; frame <= 8; ++frame) {
        Frame();
        const float expected = record.Timer > record.ShrinkStart
                                   ? 2.0f * (1.0f - (record.Timer - record.ShrinkStart) /
                                                        (record.LifeTime - record.ShrinkStart))
                                   : 2.0f;
        shrank = shrank || expected < 2.0f;
        EXPECT_NEAR(effect->Pieces[0]->localScale().x, expected, 1e-5f) << frame;
        EXPECT_EQ(effect->Pieces[0]->localScale().x, effect->Pieces[0]->localScale().z);
    }
    EXPECT_TRUE(shrank);
}

// The pieces are the transforms of the active, switched-on renderers under the target, itself included; its
// clip animations stop and switch off.
TEST_F(FragmentsTest, AutoFillTakesTheActiveRenderersAndStopsTheAnimations) {
    effect->Pieces.clear();
    Host::SceneObject* mob = Host::SceneObject::Create("Mob");
    mob->AddComponent<Host::MeshRenderer>();
    Host::SceneObject* arm = Host::SceneObject::Create("Arm", &mob->transform());
    arm->AddComponent<Host::MeshRenderer>();
    Host::SceneObject* hidden = Host::SceneObject::Create("Hidden", &mob->transform());
    hidden->AddComponent<Host::MeshRenderer>();
    hidden->SetActive(false);
    Host::SceneObject* off = Host::SceneObject::Create("Off", &mob->transform());
    off->AddComponent<Host::MeshRenderer>()->SetEnabled(false);
    auto* animation = arm->AddComponent<Host::Animation>();
    effect->AutoFillPeaces(*mob);
    EXPECT_EQ(effect->Pieces, (std::vector<Host::Transform*>{&mob->transform(), &arm->transform()}));
    EXPECT_FALSE(animation->enabled());
}

class SkinTest : public EffectsTest {
protected:
    SkinTest() {
        root = Host::SceneObject::Create("Figure");
        body = Host::SceneObject::Create("Body", &root->transform())->AddComponent<Host::MeshRenderer>();
        body->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
        Host::SceneObject* eyes = Host::SceneObject::Create("Eyes", &root->transform());
        eyes->AddComponent<Host::MeshRenderer>();
        eyes->SetActive(false);
        Host::SceneObject::Create("Sparks", &root->transform())->AddComponent<Host::ParticleSystemRenderer>();
        skin = Host::SceneObject::Create("Skin")->AddComponent<Effects::SkinEffect>();
        skin->Material = &material;
    }

    std::size_t Children() const { return root->transform().childCount(); }

    Host::Material material;
    Host::SceneObject* root = nullptr;
    Host::Renderer* body = nullptr;
    Effects::SkinEffect* skin = nullptr;
};

// Every renderer but the particle ones gets a hidden copy beside it, inactive ones too, in the skin's
// material; asked again for the same root the skin keeps its copies. Shown, the copies take their sources'
// places; hidden again, they are off.
TEST_F(SkinTest, ASkinCopiesEveryRendererButParticlesOnceAndShowsThemInPlace) {
    skin->ManagedEnable(*root);
    ASSERT_EQ(skin->Clones().size(), 2u);
    EXPECT_EQ(Children(), 5u);
    for (const auto& [copy, source] : skin->Clones()) {
        EXPECT_NE(copy, source);
        EXPECT_EQ(copy->sceneObject().name(), source->sceneObject().name());
        EXPECT_EQ(copy->transform().parent(), source->transform().parent());
        EXPECT_EQ(copy->sharedMaterial(), &material);
        EXPECT_FALSE(copy->enabled());
        EXPECT_EQ(dynamic_cast<Host::ParticleSystemRenderer*>(source), nullptr);
    }
    skin->ManagedEnable(*root);
    EXPECT_EQ(skin->Clones().size(), 2u);
    EXPECT_EQ(Children(), 5u) << "no copies of the copies";

    body->transform().SetLocalPosition({0.0f, 0.75f, 0.0f});
    skin->Activate();
    EXPECT_EQ(skin->Shown(), 2);
    EXPECT_EQ(skin->Clones()[0].first->transform().localPosition(), Host::Vector3(0.0f, 0.75f, 0.0f));
    skin->Deactivate();
    EXPECT_EQ(skin->Shown(), 0);
}

// The virus and electricity looks put a skin over the root and let it fall away whole as one piece for the
// length given.
TEST_F(SkinTest, TheSkinFallLooksCoverTheRootAndDropItAsOnePiece) {
    Host::SceneObject* skinTemplate = &skin->sceneObject();
    Host::SceneObject* fallingTemplate = Host::SceneObject::Create("Falling");
    fallingTemplate->AddComponent<FragmentsFromExplosionEffect>();
    for (bool virus : {true, false}) {
        SCOPED_TRACE(virus ? "virus" : "electricity");
        Host::SceneObject* holder = Host::SceneObject::Create("Holder");
        Effects::SkinFallDestructionEffect* look =
            virus ? static_cast<Effects::SkinFallDestructionEffect*>(holder->AddComponent<Effects::VirusDestructionEffect>())
                  : holder->AddComponent<Effects::ElectricityDestructionEffect>();
        look->SkinEffectTemplate = skinTemplate;
        look->FallingEffectTemplate = fallingTemplate;
        look->Activate(*root, 2.5f);
        ASSERT_NE(look->Skin(), nullptr);
        EXPECT_EQ(look->Skin()->transform().parent(), &holder->transform());
        EXPECT_EQ(look->Skin()->Shown(), static_cast<int>(look->Skin()->Clones().size()));
        EXPECT_GE(look->Skin()->Clones().size(), 2u);
        ASSERT_NE(look->Falling(), nullptr);
        EXPECT_EQ(look->Falling()->Pieces, std::vector<Host::Transform*>{&root->transform()});
        EXPECT_EQ(look->Falling()->Records().size(), 1u);
        EXPECT_FLOAT_EQ(look->Falling()->LifeTime, 2.5f);
        EXPECT_EQ(look->Falling()->CurrentState(), FragmentsState::Playing);
    }
}

// A creation ends within 4 degrees of the identity and never beyond its random start; a splitting within
// 4 degrees of its random end.
TEST_F(EffectsTest, ASplittingEndsNearItsEndRotationAndACreationNeverBeyondItsStart) {
    Nodus::Random::Reset();
    auto* effect = Host::SceneObject::Create("Block")->AddComponent<Effects::SplittingOfMatterEffect>();
    effect->ModelRoot = &Host::SceneObject::Create("Model")->transform();
    effect->CreationScale = Host::AnimationCurve::Linear01();
    effect->SplittingScale = Host::AnimationCurve::Linear01();
    effect->Rotation = Host::AnimationCurve::Linear01();
    for (int run = 0; run < 24; ++run) {
        const bool creation = run % 2 == 0;
        SCOPED_TRACE(run);
        effect->Activate(creation);
        engine.loop().RunFrame(0.04f);
        EXPECT_TRUE(effect->IsRunning());
        EXPECT_NEAR(effect->ModelRoot->localScale().x, 0.4f, 1e-4f);
        engine.loop().RunFrame(0.04f);
        engine.loop().RunFrame(0.04f);
        ASSERT_FALSE(effect->IsRunning());
        const Host::Quaternion end = effect->ModelRoot->rotation();
        EXPECT_LE(Host::Quaternion::Angle(end, effect->EndRotation()), 4.0f + 1e-3f);
        if (creation) {
            EXPECT_LE(Host::Quaternion::Angle(end, Host::Quaternion::identity()), 4.0f + 1e-3f);
            EXPECT_LE(Host::Quaternion::Angle(effect->StartRotation(), end),
                      Host::Quaternion::Angle(effect->StartRotation(), Host::Quaternion::identity()) + 1e-3f);
        } else {
            EXPECT_EQ(effect->StartRotation(), Host::Quaternion::identity());
        }
    }
}

} // namespace
} // namespace EffectsTests
