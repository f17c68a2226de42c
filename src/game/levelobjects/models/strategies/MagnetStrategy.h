#pragma once

#include "game/levelobjects/models/common/ModelsFwd.h"
#include "game/levelobjects/models/mobs/MobsFwd.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Direction2.h"
#include "nodus/base/Flip2.h"
#include "nodus/base/Object.h"
#include "nodus/base/Orientation2.h"
#include "nodus/base/Rotation2.h"
#include "nodus/base/Vector2f.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace Assets::Scripts::LevelObjects::Models::Strategies {

// Moves the magnet mob: a crawler that clings to metal in any of the four quarter turns, crawls along it,
// climbs onto a metal wall ahead, wraps around the outer edge of a metal block, pulls itself against the
// metal, walks upright on non-metal floors and drops off non-metal walls and ceilings. Instead of turning its
// body it keeps a sticking orientation (which surface is down) and a moving orientation (which way is
// ahead). The owner's machine sets "Move" and "MoveSpeed"; the crawler writes "Fly", "Obstacle", "Danger",
// "Npc" and "NonMetalSurface". No drag applies.
class MagnetStrategy : public Nodus::Object {
public:
    // A flag set: a probe may find both.
    enum class Surface : std::int32_t { None = 0, Metal = 2, NotMetal = 4 };

    // The pull against a metal surface, units per second.
    static constexpr float MagnetForce = 4.0f;

    explicit MagnetStrategy(Common::PhysicalModel& model);
    MagnetStrategy(const MagnetStrategy&) = delete;
    MagnetStrategy& operator=(const MagnetStrategy&) = delete;
    ~MagnetStrategy() override;

    // Takes the owner's orientation apart, builds the probes and binds the owner's machine, setting "Fly".
    void OnManagedEnable();
    void OnManagedDisable();
    void ManagedFixedUpdate();

    // The crawl reverses.
    void FlipMovingDirection();

    bool IsFlying() const;
    Nodus::Flip2 MovingDirection() const { return mMovingOrientation.Flip; }
    Nodus::Rotation2 StickingOrientation() const { return mStickingOrientation.Rotation; }
    const Nodus::Orientation2& MovingOrientation() const { return mMovingOrientation; }
    const Nodus::Orientation2& StickingFrame() const { return mStickingOrientation; }
    const Nodus::Vector2f& LocalSpeed() const { return mLocalSpeed; }

    void ProcessFly(Surface& bottomSurface);
    void ProcessMoving(Surface& sideSurface, Surface& bottomSurface, Surface& sideBottomSurface);
    void ProcessContactsAtMovingSide(Surface& surface);
    void ProcessBottomContacts(Surface& bottomSurface, Surface& sideBottomSurface);
    // The last metal owner and the last other owner found in the local area (bodies without an owner are no
    // surface).
    std::pair<Mobs::IMetal*, Nodus::Object*> FindSomethingStatic(const Nodus::Bounds2f& area);
    // The last dangerous owner and the last owner that is a character but not dangerous.
    std::pair<Mobs::IDangerous*, Mobs::INpc*> FindSomethingObstacles(const Nodus::Bounds2f& area);

    Common::PhysicalModel& Model;

private:
    // A local probe mirrored by the crawl, turned by the sticking orientation and placed at the body.
    Nodus::Bounds2f Place(const Nodus::Bounds2f& local) const;
    Nodus::Direction2 WorldDirection(Nodus::Direction2 local) const;
    template <class Fn> void Cast(const Nodus::Bounds2f& global, Fn&& visit);

    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::StateMachine::SmFloat* MoveSpeed = nullptr;
    Nodus::StateMachine::SmBool* Danger = nullptr;
    Nodus::StateMachine::SmBool* Npc = nullptr;
    Nodus::StateMachine::SmBool* Obstacle = nullptr;
    Nodus::StateMachine::SmBool* Fly = nullptr;
    Nodus::StateMachine::SmBool* Move = nullptr;
    Nodus::StateMachine::SmBool* NonMetalSurface = nullptr;
    Nodus::Vector2f mLocalSpeed;
    Surface mPreviousBottomSurface = Surface::None;
    Nodus::Orientation2 mMovingOrientation;
    Nodus::Orientation2 mStickingOrientation;
    Nodus::Bounds2f mLocalRightArea;
    Nodus::Bounds2f mLocalBottomArea;
    Nodus::Bounds2f mLocalBottomLeftArea;
    Nodus::Bounds2f mLocalNonMetalArea;
    Nodus::Bounds2f mLocalDangerousArea;
};

constexpr MagnetStrategy::Surface operator|(MagnetStrategy::Surface l, MagnetStrategy::Surface r) {
    return static_cast<MagnetStrategy::Surface>(static_cast<std::int32_t>(l) | static_cast<std::int32_t>(r));
}

constexpr bool HasFlag(MagnetStrategy::Surface value, MagnetStrategy::Surface flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

} // namespace Assets::Scripts::LevelObjects::Models::Strategies
