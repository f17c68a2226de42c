/*
 * Runs a crane as a set of callbacks around a state machine. Enabling creates the machine, looks
 * up its named values once and creates two bodies, the platform and the hook. The callbacks then
 * read speeds from those values, write back what the bodies hit, and add speed to the bodies
 * instead of placing them. Disabling releases all of it and clears the pointers, which the
 * callbacks test before they do anything.
 */
#include "game/levelobjects/models/static/mechanisms/CraneModel.h"
#include "game/levelobjects/models/static/mechanisms/SceneOf.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/gameplay/LevelWorld.h"
#include "game/levelobjects/models/mobs/ObjectMachine.h"
#include "game/utils/BoundsRect.h"
#include "host/content/ClassTableFields.h"
#include "host/content/TextAsset.h"
#include "host/core/Transform.h"
#include "nodus/base/ConversionOrientation.h"
#include "nodus/base/Exceptions.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/scene/ISmMachine.h"
#include "nodus/statemachine/storage/SmValueCells.h"

#include <cmath>

namespace Assets::Scripts::LevelObjects::Models::Static {

using Nodus::Physics::PxLayer;

void CraneModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    // Checked before anything is created, because both rectangles are dereferenced below to shape
    // the bodies.
    if (HookPlatform == nullptr || Hook == nullptr) throw Nodus::NullReferenceException();
    mMachine = Mobs::CreateObjectMachine(*this, StateMachine);
    // These point at values held by the machine, so they may be used only while mMachine lives.
    Speed = &mMachine->GetFloat("Speed");
    Obstacle = &mMachine->GetBool("Obstacle");
    CurrentRopeLength = &mMachine->GetFloat("CurrentRopeLength");
    HookStrike = &mMachine->GetBool("HookStrike");
    NextStop = &mMachine->GetFloat("NextStop");
    RopeSpeed = &mMachine->GetFloat("RopeSpeed");
    Nodus::Physics::PxScene& scene = SceneOf(*this);
    mHookPlatform = scene.CreateBody(*HookPlatform, Position(), Orientation(), PxLayer::Elevators, this);
    mHook = scene.CreateBody(*Hook, Position(), Orientation(), PxLayer::Elevators, this);
}

void CraneModel::OnManagedDisable() {
    // The world or its scene may be absent at this point. The body pointers are cleared in either
    // case.
    if (World() != nullptr && World()->PxScene() != nullptr) {
        World()->PxScene()->DestroyBody(mHook);
        World()->PxScene()->DestroyBody(mHookPlatform);
    }
    mHook = mHookPlatform = nullptr;
    if (mMachine) mMachine->Dispose();
    mMachine.reset();
    // Cleared together with the machine, so a late callback returns early and does not read a
    // value that is gone.
    Speed = CurrentRopeLength = NextStop = RopeSpeed = nullptr;
    Obstacle = HookStrike = nullptr;
    Primary::OnManagedDisable();
}

void CraneModel::Move() {
    if (mHook == nullptr || mHookPlatform == nullptr || Speed == nullptr) return;
    // The model follows the hook body, not the other way round, so it takes the position the hook
    // has already reached before new speed is added.
    SetPosition(mHook->Position());
    // mDirection is relative to the crane and is turned into world space here, hence
    // AddGlobalSpeed below. Both bodies get the same speed, which keeps the hook under its
    // platform.
    const Nodus::Vector2f speed = Nodus::Conversion::ToVector2f(mDirection, Orientation()) * Speed->Get();
    mHookPlatform->AddGlobalSpeed(speed);
    mHook->AddGlobalSpeed(speed);
}

void CraneModel::Hit() {
    if (mHook == nullptr || mHookPlatform == nullptr || Obstacle == nullptr) return;
    // A hit on either body is enough, since the two travel as one.
    Obstacle->Set(mHookPlatform->GetGlobalHit(mDirection) || mHook->GetGlobalHit(mDirection));
}

void CraneModel::ChangeDirectionOnEnter() {
    // Moves two places round the four directions: 1 becomes 3, and 3 becomes 5 % 4 = 1, so a
    // second call restores the first direction. This relies on the enumerators being numbered 0 to
    // 3 in turning order.
    mDirection = static_cast<Nodus::Direction2>((static_cast<std::int32_t>(mDirection) + 2) % 4);
}

void CraneModel::GetNextStop() {
    if (NextStop == nullptr) return;
    // Next() is never negative; the stop moves on by 0 to 9.
    NextStop->Set(NextStop->Get() + static_cast<float>(mRandom.Next() % 10));
}

void CraneModel::PlaceHookView() {
    if (HookTransform == nullptr || mHook == nullptr || mHookPlatform == nullptr) return;
    const Nodus::Vector2f between = mHook->Position() - mHookPlatform->Position();
    // Only the distance matters, so the crane's rotation plays no part. Bodies 3 apart in X and 4
    // in Y put the hook view at local Y -5.
    HookTransform->SetLocalPosition({0.0f, -std::hypot(between.X, between.Y), 0.0f});
}

void CraneModel::UpHook() {
    if (mHook == nullptr || RopeSpeed == nullptr) return;
    PlaceHookView();
    mHook->AddLocalSpeed({0.0f, RopeSpeed->Get()});
}

void CraneModel::DownHook() {
    if (mHook == nullptr || RopeSpeed == nullptr || HookStrike == nullptr) return;
    // Written on each call, so the flag also falls back to false once nothing is below the hook.
    HookStrike->Set(mHook->GetLocalHit(Nodus::Direction2::Bottom));
    PlaceHookView();
    mHook->AddLocalSpeed({0.0f, -RopeSpeed->Get()});
    if (!HookStrike->Get()) return;
    const Nodus::Bounds2f box = mHook->LocalBounds();
    // The strip starts at the hook's lower edge: with MinY at -0.5 it spans -0.625 to -0.5. It is
    // built in the hook's local space and converted to world space for the search.
    const Nodus::Bounds2f strip(box.MinX, box.MinY - StrikeDepth, box.MaxX, box.MinY);
    const Nodus::Bounds2f world = Nodus::Conversion::ToBounds2f(strip, mHook->Position(), mHook->Orientation());
    const Nodus::Direction2 down = Nodus::Conversion::ToDirection(Nodus::Direction2::Bottom, Orientation());
    auto* taker = SceneOf(*this).GetNearest<Common::IPhysicalDamageTaker>(
        world, down, Nodus::Physics::PxFilter::LayersFilter().Set(PxLayer::Body));
    // The hook may rest on something that takes no damage, and then the search yields null. Damage
    // is dealt once per call that finds a target.
    if (taker != nullptr) taker->TakeDamage(Common::DamageSourceInfo(Common::DamageType::Physical, mDamage, this));
}

void CraneModel::Declare(ClassTable& table) {
    // PlaceHookView is not registered because only UpHook and DownHook call it.
    table.Class<CraneModel, Common::PositionedModel>("CraneModel")
        .Field("StateMachine", &CraneModel::StateMachine)
        .Field("HookPlatform", &CraneModel::HookPlatform)
        .Field("Hook", &CraneModel::Hook)
        .Field("HookTransform", &CraneModel::HookTransform)
        .Method("Hit", &CraneModel::Hit)
        .Method("ChangeDirectionOnEnter", &CraneModel::ChangeDirectionOnEnter)
        .Method("UpHook", &CraneModel::UpHook)
        .Method("DownHook", &CraneModel::DownHook)
        .Method("GetNextStop", &CraneModel::GetNextStop)
        .Method("Move", &CraneModel::Move);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static
