/*
 * Holds one reusable instance of each filter kind per thread, and the tests that need the body's
 * definition. A caller configures an instance with Set and passes it straight to a cast, so no
 * filter is allocated per query.
 */
#include "nodus/physics/PxFilter.h"

#include "nodus/physics/PxBody.h"

namespace Nodus::Physics {

// Each call on a thread returns the same object, so a second Set replaces the first, even for a
// holder of the earlier pointer.
PxLayersFilter& PxFilter::LayersFilter() {
    thread_local PxLayersFilter filter;
    return filter;
}

PxBodyFilter& PxFilter::BodyFilter() {
    thread_local PxBodyFilter filter;
    return filter;
}

PxObjectFilter& PxFilter::ObjectFilter() {
    thread_local PxObjectFilter filter;
    return filter;
}

PxLayersAndBodyFilter& PxFilter::LayersAndBodyFilter() {
    thread_local PxLayersAndBodyFilter filter;
    return filter;
}

PxLayersAndSpeedFilter& PxFilter::LayersAndSpeedFilter() {
    thread_local PxLayersAndSpeedFilter filter;
    return filter;
}

PxHit1Filter& PxFilter::Hit1Filter() {
    thread_local PxHit1Filter filter;
    return filter;
}

PxHit2Filter& PxFilter::Hit2Filter() {
    thread_local PxHit2Filter filter;
    return filter;
}

// Reaches only the calling thread's instances. Assigning fresh filters also resets the base's
// layer shortcut and drops kept body and owner pointers.
void PxFilter::ResetShared() {
    LayersFilter() = PxLayersFilter();
    BodyFilter() = PxBodyFilter();
    ObjectFilter() = PxObjectFilter();
    LayersAndBodyFilter() = PxLayersAndBodyFilter();
    LayersAndSpeedFilter() = PxLayersAndSpeedFilter();
    Hit1Filter() = PxHit1Filter();
    Hit2Filter() = PxHit2Filter();
}

bool PxLayersFilter::Compare(const PxBody* body) const {
    return HasAny(body->Layer(), mLayers);
}

// Passes bodies of other owners; with a null object it rejects exactly the bodies without an
// owner.
bool PxObjectFilter::Compare(const PxBody* body) const {
    return body->Object != mObject;
}

// Must give the same verdict as the values Set hands to DecideByLayers, from which the scene can
// decide without calling this.
bool PxLayersAndBodyFilter::Compare(const PxBody* body) const {
    return HasAny(body->Layer(), mLayers) && body != mBody;
}

bool PxLayersAndSpeedFilter::Compare(const PxBody* body) const {
    return HasAny(body->Layer(), mLayers);
}

bool PxHit1Filter::Compare(const PxBody* body) const {
    return body->GetGlobalHit(mDirection);
}

// Both flags must be set, as for a body stopped in a corner; the same direction twice acts like
// the single test.
bool PxHit2Filter::Compare(const PxBody* body) const {
    return body->GetGlobalHit(mDirection1) && body->GetGlobalHit(mDirection2);
}

} // namespace Nodus::Physics
