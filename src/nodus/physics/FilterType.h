#pragma once

#include "nodus/base/Object.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxFilter.h"

namespace Nodus::Physics {

// Passes bodies whose owner is a T; a body without an owner never passes.
template <typename T> class FilterType : public PxFilter {
public:
    bool Compare(const PxBody* body) const override {
        return dynamic_cast<const T*>(body->Object) != nullptr;
    }
};

} // namespace Nodus::Physics
