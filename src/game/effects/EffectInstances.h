#pragma once

#include "host/content/Instantiate.h"
#include "host/core/Quaternion.h"
#include "host/core/Ref.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/core/Vector3.h"

#include <cstddef>
#include <vector>

namespace Assets::Scripts::Effects {

// Instances of short effect templates made ahead and taken in turn, so that an effect shown in the step makes
// nothing. Each template keeps a small ring: when all of it still plays, the oldest is cut short and shown
// again. The instances live in the level; those gone with an earlier level are made anew.
class EffectInstances {
public:
    static constexpr std::size_t KeptPerTemplate = 4;

    // Makes the instances the ring of T's template lacks, inactive, under the parent given (the level, so that
    // what they look up in their level is found).
    template <class T> void Prepare(const T& original, Host::Transform* parent) {
        Ring& ring = RingOf(original.sceneObject());
        ring.Made.resize(KeptPerTemplate);
        for (Host::Ref<Host::SceneObject>& slot : ring.Made) {
            if (slot) continue;
            T* made = Host::Instantiate(original, parent, false);
            if (made == nullptr) continue;
            made->KeepForReuse();
            made->sceneObject().SetActive(false);
            slot = &made->sceneObject();
        }
    }

    // The ring's next instance, active at the pose given; none when the ring was not prepared.
    template <class T> T* Take(const T& original, const Host::Vector3& position, const Host::Quaternion& rotation) {
        Ring* ring = Find(original.sceneObject());
        if (ring == nullptr || ring->Made.empty()) return nullptr;
        Host::SceneObject* object = ring->Made[ring->Next].get();
        ring->Next = (ring->Next + 1) % ring->Made.size();
        if (object == nullptr) return nullptr;
        object->transform().SetPosition(position);
        object->transform().SetRotation(rotation);
        object->SetActive(true);
        return object->GetComponent<T>();
    }

    // The live instances of the template, for checks.
    std::size_t Made(const Host::SceneObject& original) const {
        std::size_t count = 0;
        for (const Ring& ring : mRings)
            if (ring.Original == &original)
                for (const Host::Ref<Host::SceneObject>& slot : ring.Made) count += slot ? 1 : 0;
        return count;
    }

private:
    struct Ring {
        const Host::SceneObject* Original = nullptr;
        std::vector<Host::Ref<Host::SceneObject>> Made;
        std::size_t Next = 0;
    };

    Ring* Find(const Host::SceneObject& original) {
        for (Ring& ring : mRings)
            if (ring.Original == &original) return &ring;
        return nullptr;
    }
    Ring& RingOf(const Host::SceneObject& original) {
        if (Ring* ring = Find(original)) return *ring;
        mRings.push_back(Ring{&original, {}, 0});
        return mRings.back();
    }

    std::vector<Ring> mRings;
};

} // namespace Assets::Scripts::Effects
