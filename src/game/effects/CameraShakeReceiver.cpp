/*
 * Shakes the camera by giving its anchor a small random rotation each frame while a shake is felt.
 * A receiver joins a game's list, through which an activated source reaches it; AddSource opens or
 * restarts a record with a copy of the source's settings. Update ages the records, takes the
 * strongest after weakening by distance and turns the anchor by it. When a source ends,
 * RemoveSource just cuts its link, and the record leaves by its own timer.
 */
#include "game/effects/CameraShakeReceiver.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/GameContext.h"
#include "game/core/camera/CameraController.h"
#include "game/core/camera/CameraLevelPart.h"
#include "game/effects/CameraShakeSource.h"
#include "game/utils/RandomRange.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Quaternion.h"
#include "host/core/Transform.h"
#include "host/physics/Physics.h"
#include "host/time/Time.h"
#include "host/core/SceneObservers.h"

#include <algorithm>

namespace Assets::Scripts::Effects {

void CameraShakeReceiver::SourceInfo::Initialize(std::int32_t cacheIndex, CameraShakeSource& source) {
    CacheIndex = cacheIndex;
    Reset(source);
}

void CameraShakeReceiver::SourceInfo::Reset(CameraShakeSource& source) {
    mSource = &source;
    mTimer = 0.0f;
    mComplete = false;
    mCurrentAmount = source.Amount;
    mCurrentDuration = source.Duration;
    mAttenuation = source.Attenuation;
    mDistance = source.Distance;
}

// With the link gone AddSource no longer finds this record, so a new blow of the same source opens
// another beside it.
void CameraShakeReceiver::SourceInfo::SourceRemoved() {
    mSource.reset();
}

void CameraShakeReceiver::SourceInfo::Update(float deltaTime) {
    // The test comes before the timer moves, so a record completes one update after passing its
    // duration: with 1.5 s and frames of 0.5 s the timer reaches 2.0 in the fourth update and the
    // fifth completes it.
    if (mTimer > mCurrentDuration) {
        mComplete = true;
        return;
    }
    if (CameraShakeSource* source = mSource.get())
        if (const Host::Transform* followed = source->Source()) mPosition = followed->position();
    mTimer += deltaTime;
    // The amount may fall below zero: 0.4 falling by 0.4 a second is used up after 1 s of a 1.5 s
    // shake, and the receiver's maximum, which starts at zero, ignores the rest.
    mCurrentAmount -= mAttenuation * deltaTime;
}

CameraShakeReceiver::Receivers::~Receivers() {
    // Without this a receiver that outlives the game would still reach for the game's list in
    // Leave.
    for (CameraShakeReceiver* receiver : List) receiver->mGame = nullptr;
}

const std::vector<CameraShakeReceiver*>& CameraShakeReceiver::ReceiversOf(Core::GameContext& game) {
    return game.Part<Receivers>().List;
}

CameraShakeReceiver::CameraShakeReceiver() : mRecords([] { return SourceInfo(); }) {}

CameraShakeReceiver::~CameraShakeReceiver() {
    Leave();
}

void CameraShakeReceiver::Join(Core::GameContext& game) {
    if (mGame != nullptr) return;
    mGame = &game;
    game.Part<Receivers>().List.push_back(this);
}

void CameraShakeReceiver::Leave() {
    if (mGame == nullptr) return;
    std::vector<CameraShakeReceiver*>& list = mGame->Part<Receivers>().List;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    mGame = nullptr;
}

void CameraShakeReceiver::OnDestroy() {
    Leave();
}

void CameraShakeReceiver::AddSource(CameraShakeSource& source) {
    ++mBlows;
    Host::SceneObservers::TellActivated(*this);
    SourceInfo* found = nullptr;
    for (std::int32_t i = 0; i < mRecords.Count(); ++i)
        if (mRecords[i].Source() == &source) found = &mRecords[i];
    if (found != nullptr) {
        found->Reset(source);
        return;
    }
    std::int32_t slot = -1;
    SourceInfo& record = mRecords.Get(slot);
    record.Initialize(slot, source);
}

void CameraShakeReceiver::RemoveSource(CameraShakeSource& source) {
    for (std::int32_t i = 0; i < mRecords.Count(); ++i)
        if (mRecords[i].Source() == &source) mRecords[i].SourceRemoved();
}

Host::Transform* CameraShakeReceiver::TargetAnchor() const {
    const Core::CameraController* controller = Owner != nullptr ? Owner->Controller : nullptr;
    return controller != nullptr ? controller->TargetAnchor : nullptr;
}

Host::Transform* CameraShakeReceiver::CameraAnchor() const {
    const Core::CameraController* controller = Owner != nullptr ? Owner->Controller : nullptr;
    return controller != nullptr ? controller->CameraAnchor : nullptr;
}

void CameraShakeReceiver::Update() {
    const float deltaTime = Host::Engine::Current().time().deltaTime();
    // Going from the end, taking a record out at i does not make the loop step over one still to
    // be updated. Return wants the slot kept in CacheIndex, not the position.
    for (std::int32_t i = mRecords.Count() - 1; i >= 0; --i) {
        SourceInfo& record = mRecords[i];
        record.Update(deltaTime);
        if (record.IsComplete()) mRecords.Return(record.CacheIndex);
    }
    float amount = 0.0f;
    // Where the target stands is looked up only while a shake goes: most frames have none.
    if (mRecords.Count() > 0) {
        const Host::Transform* target = TargetAnchor();
        const Host::Vector3 centre = target != nullptr ? target->position() : Host::Vector3();
        for (std::int32_t i = 0; i < mRecords.Count(); ++i) {
            const SourceInfo& record = mRecords[i];
            // Without a reach the shake is not felt, not even at its own point.
            if (!(record.Distance() > 0.0f)) continue;
            const float r = Host::Vector3::Distance(centre, record.Position()) / record.Distance();
            // With a reach of 5 and the target 2 away, r is 0.4 and f 0.6, so an amount of 0.4
            // counts as 0.24; from 5 on the clamp makes f zero.
            const float f = 1.0f - std::clamp(r, 0.0f, 1.0f);
            amount = std::max(amount, record.CurrentAmount() * f);
        }
    }
    mStrongest = amount;
    mPeak = std::max(mPeak, amount);
    if (!(amount > 0.0f)) return;
    Host::Transform* anchor = CameraAnchor();
    if (anchor == nullptr) return;
    // The random vector is at most 1 long, so the turn stays within amount degrees; it replaces
    // the anchor's local rotation instead of adding to it, so turns do not pile up over frames.
    const Host::Vector3 u = Host::InsideUnitSphere([] { return Utils::RandomValue(); });
    mAnchorTurn = u * amount;
    anchor->SetLocalRotation(Host::Quaternion::Euler(mAnchorTurn));
}

void CameraShakeReceiver::Declare(ClassTable& table) {
    table.Class<CameraShakeReceiver>("CameraShakeReceiver").Field("Owner", &CameraShakeReceiver::Owner);
}

} // namespace Assets::Scripts::Effects
