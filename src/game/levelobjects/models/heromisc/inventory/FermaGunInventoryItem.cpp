/*
 * Ties a placing tool to a charge item and turns each use into one shot at the cell in front of
 * the hero. Load follows the charges through two subscriptions, and UsingCharges_OnCountChanged
 * reduces their count to a loaded flag whose changes are announced. Use gets the cell from
 * TargetCell, probes the physics scene for a blocker, then does nothing, reports or hits the
 * blocker, or spends a charge and builds. Each of these outcomes ends in OnShot and the use
 * callback.
 */
#include "game/core/gameplay/Level.h"
#include "game/levelobjects/models/common/ICellLockForPlacing.h"
#include "game/levelobjects/models/common/InitializationData.h"
#include "game/levelobjects/models/heromisc/HeroModel.h"
#include "game/levelobjects/models/heromisc/inventory/InventoryItems.h"
#include "game/levelobjects/models/static/ferma/FermaModel.h"
#include "game/levelobjects/views/HeroView.h"
#include "host/platform/Logger.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxFilter.h"
#include "nodus/physics/PxScene.h"

#include <cmath>
#include <limits>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

namespace {

// Toward zero; a coordinate outside the integers (or NaN) lands on the nearest end, or 0.
std::int32_t Truncated(float value) {
    // NaN fails both range tests below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    constexpr float Low = static_cast<float>(std::numeric_limits<std::int32_t>::min());
    // The largest float below 2^31; the integer maximum itself would round up to 2^31, which does
    // not fit.
    constexpr float High = 2147483520.0f;
    if (value <= Low) return std::numeric_limits<std::int32_t>::min();
    if (value >= High) return static_cast<std::int32_t>(High);
    return static_cast<std::int32_t>(value);
}

// Pulls in each side of the probe to keep it off the edges of neighbouring cells: for column 4 it
// spans 3.515625 to 4.484375.
constexpr float ProbeInset = 1.0f / 64.0f;

} // namespace

bool FermaGunInventoryItem::IsLoaded() const {
    return mUsingCharges != nullptr && mUsingCharges->AvailableCount() > 0;
}

void FermaGunInventoryItem::Unfollow() {
    mCountChanged.Reset();
    mDisposed.Reset();
    mUsingCharges = nullptr;
}

void FermaGunInventoryItem::Load(IFermaGunAmmo* ammo) {
    // The old subscriptions go first, so the former charges can no longer change this tool's
    // state.
    Unfollow();
    mAmmo = ammo;
    mUsingCharges = ammo != nullptr ? ammo->GetCharges() : nullptr;
    if (mUsingCharges != nullptr) {
        mCountChanged = mUsingCharges->OnCountChanged.Subscribe(
            [this](InventoryItem*) { UsingCharges_OnCountChanged(); });
        // Charges go with their charger, as a rule while the level is torn down: nobody is told.
        mDisposed = mUsingCharges->OnDisposed.Subscribe([this](ChargeInventoryItem*) {
            mUsingCharges = nullptr;
            mIsLoaded = false;
        });
    }
    // Compares with the flag left by the previous source: going from one loaded source to another
    // raises nothing.
    UsingCharges_OnCountChanged();
}

void FermaGunInventoryItem::UsingCharges_OnCountChanged() {
    const bool loaded = IsLoaded();
    if (loaded == mIsLoaded) return;
    mIsLoaded = loaded;
    OnLoadStateChanged.Raise();
}

Nodus::Vector2i FermaGunInventoryItem::TargetCell(const Nodus::Vector2f& position, bool mirrored, bool crouching) {
    const float x = position.X;
    std::int32_t column;
    if (!mirrored) {
        column = Truncated(x + 0.5f) + (x >= -0.5f ? 1 : 0);
    } else {
        column = (x >= 0.0f ? Truncated(x + 0.5f) : Truncated(x - 0.5f)) - 1;
    }
    const float y = position.Y;
    // Rounds to the nearest row: 1.7 gives 2, -0.7 gives -1, and exactly 0.5 stays in row 0.
    const float shifted = y > 0.5f ? y + 0.5f : (y < -0.5f ? y - 0.5f : y);
    std::int32_t row = Truncated(shifted);
    if (crouching) --row;
    return {column, row};
}

void FermaGunInventoryItem::Use(HeroModel& owner) {
    const Nodus::Vector2i cell =
        TargetCell(owner.Position(), owner.Orientation().Flip == Nodus::Flip2::Yes, owner.Sitting());
    const float cx = static_cast<float>(cell.X);
    const float cy = static_cast<float>(cell.Y);
    const Nodus::Bounds2f probe(cx - 0.5f + ProbeInset, cy - 0.5f + ProbeInset, cx + 0.5f - ProbeInset,
                                cy + 0.5f - ProbeInset);
    Common::Model* blocking = nullptr;
    Core::Gameplay::Level* level = owner.Level();
    if (level != nullptr && level->PxScene() != nullptr) {
        const auto found = level->World().Scratch<Common::Model>();
        level->PxScene()->AreaCast<Common::Model>(
            probe, Nodus::Physics::PxFilter::LayersFilter().Set(Nodus::Physics::PxLayer::All), *found);
        for (Common::Model* object : *found) {
            if (object == &owner) continue;
            const auto* lock = dynamic_cast<const Common::ICellLockForPlacing*>(object);
            // The loop runs on, so with several locked objects in the cell the last one found is
            // reported and hit.
            if (lock != nullptr && lock->PlacingLocked()) blocking = object;
        }
    }

    FermaGunShotActionType action;
    if (!IsLoaded()) {
        action = FermaGunShotActionType::None;
    } else if (blocking != nullptr) {
        action = FermaGunShotActionType::BlockSet;
        if (auto* block = dynamic_cast<Static::FermaModel*>(blocking)) {
            block->TakeDamage(Common::DamageSourceInfo(Common::DamageType::FermaGun, 1.0f, this));
            // Reported for a hit on a block, whatever the damage did to it; no charge is spent.
            action = FermaGunShotActionType::DestroyFerma;
        }
    } else if (!CanCreateFerma(owner)) {
        // Nothing can be placed, so the charge is kept.
        action = FermaGunShotActionType::None;
        if (!mMissingTemplateLogged) {
            mMissingTemplateLogged = true;
            Host::LogWarning(
                "The girder tool places nothing: no level, or no girder template on the hero view.");
        }
    } else {
        mUsingCharges->Use(*this, owner);
        CreateFerma(owner, Nodus::Vector2f(cx, cy));
        action = FermaGunShotActionType::CreateFerma;
    }
    OnShot.Raise(blocking, action);
    CallUseCallback();
}

bool FermaGunInventoryItem::CanCreateFerma(const HeroModel& owner) {
    return owner.Level() != nullptr && owner.View != nullptr && owner.View->FermaTemplate != nullptr;
}

void FermaGunInventoryItem::CreateFerma(HeroModel& owner, const Nodus::Vector2f& position) {
    // Use has checked this already, but other callers can come here directly, and the level and
    // view are dereferenced below.
    if (!CanCreateFerma(owner)) return;
    Core::Gameplay::Level* level = owner.Level();
    Common::PositionedData data;
    data.SetLevel(level);
    data.SetPosition(position);
    data.SetOrientation(Nodus::Orientation2());
    level->CreateObjectNow(owner.View->FermaTemplate, data);
}

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
