#pragma once

#include "game/levelobjects/models/common/ModelsFwd.h"
#include "host/core/SmallBlocks.h"
#include "nodus/base/Flip2.h"
#include "nodus/base/Orientation2.h"
#include "nodus/base/Rotation2.h"
#include "nodus/base/Vector2f.h"

#include <cstddef>

namespace Assets::Scripts::LevelObjects::Models::Common {

// What a creation record may offer besides its level; a new object applies each one it finds.
class IPosition {
public:
    virtual ~IPosition() = default;
    virtual Nodus::Vector2f GetPosition() const = 0;
    virtual void SetPosition(const Nodus::Vector2f& position) = 0;
};

class IOrientation {
public:
    virtual ~IOrientation() = default;
    virtual Nodus::Orientation2 GetOrientation() const = 0;
    virtual void SetOrientation(const Nodus::Orientation2& orientation) = 0;
};

class IRotation {
public:
    virtual ~IRotation() = default;
    virtual Nodus::Rotation2 GetRotation() const = 0;
    virtual void SetRotation(Nodus::Rotation2 rotation) = 0;
};

class IFlip {
public:
    virtual ~IFlip() = default;
    virtual Nodus::Flip2 GetFlip() const = 0;
    virtual void SetFlip(Nodus::Flip2 flip) = 0;
};

// Offered by the records of objects whose body may be made later than their enable.
class IInitPhysical {
public:
    virtual ~IInitPhysical() = default;
    virtual bool GetDelayedBodyCreation() const = 0;
    virtual void SetDelayedBodyCreation(bool delayed) = 0;
};

// The creation record of a level object made during play: the level it joins, which the creator sets before
// queueing it.
class InitializationData {
public:
    virtual ~InitializationData() = default;

    // Records are made and dropped with every shot and spawn, and are small.
    static void* operator new(std::size_t size) { return Host::SmallBlocks::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { Host::SmallBlocks::Free(block, size); }

    Core::Gameplay::Level* GetLevel() const { return mLevel; }
    void SetLevel(Core::Gameplay::Level* level) { mLevel = level; }

private:
    Core::Gameplay::Level* mLevel = nullptr;
};

class PositionData : public InitializationData, public IPosition {
public:
    Nodus::Vector2f GetPosition() const override { return mPosition; }
    void SetPosition(const Nodus::Vector2f& position) override { mPosition = position; }

private:
    Nodus::Vector2f mPosition;
};

class OrientationData : public PositionData, public IOrientation {
public:
    Nodus::Orientation2 GetOrientation() const override { return mOrientation; }
    void SetOrientation(const Nodus::Orientation2& orientation) override { mOrientation = orientation; }

private:
    Nodus::Orientation2 mOrientation;
};

class RotationData : public PositionData, public IRotation {
public:
    Nodus::Rotation2 GetRotation() const override { return mRotation; }
    void SetRotation(Nodus::Rotation2 rotation) override { mRotation = rotation; }

private:
    Nodus::Rotation2 mRotation = Nodus::Rotation2::Angle0;
};

class FlipData : public PositionData, public IFlip {
public:
    Nodus::Flip2 GetFlip() const override { return mFlip; }
    void SetFlip(Nodus::Flip2 flip) override { mFlip = flip; }

private:
    Nodus::Flip2 mFlip = Nodus::Flip2::No;
};

class PositionedData : public InitializationData, public IPosition, public IOrientation {
public:
    Nodus::Vector2f GetPosition() const override { return mPosition; }
    void SetPosition(const Nodus::Vector2f& position) override { mPosition = position; }
    Nodus::Orientation2 GetOrientation() const override { return mOrientation; }
    void SetOrientation(const Nodus::Orientation2& orientation) override { mOrientation = orientation; }

private:
    Nodus::Vector2f mPosition;
    Nodus::Orientation2 mOrientation;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
