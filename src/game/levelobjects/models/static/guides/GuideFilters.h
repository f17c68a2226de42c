#pragma once

#include "game/levelobjects/models/common/IDirection.h"
#include "nodus/base/Direction2.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxFilter.h"

#include <functional>
#include <utility>

namespace Assets::Scripts::LevelObjects::Models::Static {

// The rail filters over the traveller kind T. The physics may ask one several times in a step, whenever a
// moving body meets the rail, so the redirecting ones act on every call; none of them creates or destroys a
// body.

template <class T> T* TravellerOf(const Nodus::Physics::PxBody* body) {
    return body != nullptr ? dynamic_cast<T*>(body->Object) : nullptr;
}

// A solid rail for T, nothing for everything else.
template <class T> class FilterGuide final : public Nodus::Physics::PxFilter {
public:
    bool Compare(const Nodus::Physics::PxBody* body) const override {
        return TravellerOf<T>(body) != nullptr;
    }
};

// A rail that sends T on in its direction.
template <class T> class FilterDirGuide final : public Nodus::Physics::PxFilter {
public:
    explicit FilterDirGuide(Nodus::Direction2 direction = Nodus::Direction2::Right) : mDirection(direction) {}

    Nodus::Direction2 Direction() const { return mDirection; }
    void SetDirection(Nodus::Direction2 direction) { mDirection = direction; }

    bool Compare(const Nodus::Physics::PxBody* body) const override {
        T* traveller = TravellerOf<T>(body);
        if (traveller == nullptr) return false;
        traveller->SetDirection(mDirection);
        return true;
    }

private:
    Nodus::Direction2 mDirection;
};

// A rail that sends T back in its direction and says so.
template <class T> class FilterReflectorGuide final : public Nodus::Physics::PxFilter {
public:
    FilterReflectorGuide(Nodus::Direction2 direction, std::function<void()> changeOfDirection)
        : mDirection(direction), mChangeOfDirection(std::move(changeOfDirection)) {}

    void SetDirection(Nodus::Direction2 direction) { mDirection = direction; }

    bool Compare(const Nodus::Physics::PxBody* body) const override {
        T* traveller = TravellerOf<T>(body);
        if (traveller == nullptr) return false;
        traveller->SetDirection(mDirection);
        if (mChangeOfDirection) mChangeOfDirection();
        return true;
    }

private:
    Nodus::Direction2 mDirection;
    std::function<void()> mChangeOfDirection;
};

// A rail whose verdict on T is its owner's check.
template <class T> class FilterTrapGuide final : public Nodus::Physics::PxFilter {
public:
    explicit FilterTrapGuide(std::function<bool(Common::IDirection*)> func) : mFunc(std::move(func)) {}

    bool Compare(const Nodus::Physics::PxBody* body) const override {
        T* traveller = TravellerOf<T>(body);
        return traveller != nullptr && mFunc && mFunc(traveller);
    }

private:
    std::function<bool(Common::IDirection*)> mFunc;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static
