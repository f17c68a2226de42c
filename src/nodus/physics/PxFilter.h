#pragma once

#include "nodus/base/BaseFwd.h"
#include "nodus/base/Direction2.h"
#include "nodus/physics/PxFwd.h"
#include "nodus/physics/PxLayer.h"

namespace Nodus::Physics {

class PxLayersFilter;
class PxBodyFilter;
class PxObjectFilter;
class PxLayersAndBodyFilter;
class PxLayersAndSpeedFilter;
class PxHit1Filter;
class PxHit2Filter;

// Selects bodies for casts and compensators: Compare is true when the body passes.
class PxFilter {
public:
    virtual ~PxFilter() = default;
    virtual bool Compare(const PxBody* body) const = 0;

    // Shared instances, set just before the cast that takes them; nothing may
    // keep one configured across a call into other code or across a step.
    static PxLayersFilter& LayersFilter();
    static PxBodyFilter& BodyFilter();
    static PxObjectFilter& ObjectFilter();
    static PxLayersAndBodyFilter& LayersAndBodyFilter();
    static PxLayersAndSpeedFilter& LayersAndSpeedFilter();
    static PxHit1Filter& Hit1Filter();
    static PxHit2Filter& Hit2Filter();
    // Clears the settings of every shared instance.
    static void ResetShared();

protected:
    PxFilter() = default;
    PxFilter(const PxFilter&) = default;
    PxFilter& operator=(const PxFilter&) = default;

    // For filters whose verdict is "the layer shares a bit with layers, and the body is not excluded":
    // the scene then decides from what a cell keeps of a body, without reading the body.
    void DecideByLayers(PxLayer layers, const PxBody* excluded) {
        mByLayers = true;
        mByLayersMask = layers;
        mByLayersExcluded = excluded;
    }

private:
    friend class PxScene;

    bool mByLayers = false;
    PxLayer mByLayersMask = PxLayer::None;
    const PxBody* mByLayersExcluded = nullptr;
};

class PxLayersFilter final : public PxFilter {
public:
    PxFilter* Set(PxLayer layers) {
        mLayers = layers;
        DecideByLayers(layers, nullptr);
        return this;
    }
    bool Compare(const PxBody* body) const override;

private:
    PxLayer mLayers = PxLayer::None;
};

class PxBodyFilter final : public PxFilter {
public:
    PxFilter* Set(const PxBody* body) {
        mBody = body;
        return this;
    }
    bool Compare(const PxBody* body) const override { return body != mBody; }

private:
    const PxBody* mBody = nullptr;
};

class PxObjectFilter final : public PxFilter {
public:
    PxFilter* Set(const Nodus::Object* object) {
        mObject = object;
        return this;
    }
    bool Compare(const PxBody* body) const override;

private:
    const Nodus::Object* mObject = nullptr;
};

class PxLayersAndBodyFilter final : public PxFilter {
public:
    PxFilter* Set(PxLayer layers, const PxBody* body) {
        mLayers = layers;
        mBody = body;
        DecideByLayers(layers, body);
        return this;
    }
    bool Compare(const PxBody* body) const override;

private:
    const PxBody* mBody = nullptr;
    PxLayer mLayers = PxLayer::None;
};

// The layer test alone; callers read the speeds of what it finds.
class PxLayersAndSpeedFilter final : public PxFilter {
public:
    PxFilter* Set(PxLayer layers) {
        mLayers = layers;
        DecideByLayers(layers, nullptr);
        return this;
    }
    bool Compare(const PxBody* body) const override;

private:
    PxLayer mLayers = PxLayer::None;
};

// Bodies blocked in a world direction in their last step.
class PxHit1Filter final : public PxFilter {
public:
    PxFilter* Set(Direction2 direction) {
        mDirection = direction;
        return this;
    }
    bool Compare(const PxBody* body) const override;

private:
    Direction2 mDirection = Direction2::Right;
};

// Bodies blocked in both world directions in their last step.
class PxHit2Filter final : public PxFilter {
public:
    PxFilter* Set(Direction2 direction1, Direction2 direction2) {
        mDirection1 = direction1;
        mDirection2 = direction2;
        return this;
    }
    bool Compare(const PxBody* body) const override;

private:
    Direction2 mDirection1 = Direction2::Right;
    Direction2 mDirection2 = Direction2::Right;
};

} // namespace Nodus::Physics
