/*
 * Gives physics tests a scene whose trigger callbacks are written down as plain values, so that a
 * test can compare a whole run with an expected list. Bodies are placed by world box, Step drives
 * the scene, and the callback from Recorder appends to the shared contacts list under the current
 * step number. The free functions turn bodies, lists and hit flags into ids or text that a failed
 * check can print.
 */
#pragma once

#include "nodus/base/Bounds2f.h"
#include "nodus/base/Object.h"
#include "nodus/base/Orientation2.h"
#include "nodus/base/Vector2f.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxLayer.h"
#include "nodus/physics/PxScene.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace PxTest {

using namespace Nodus;
using namespace Nodus::Physics;

class Named : public Nodus::Object {
public:
    explicit Named(std::string name) : mName(std::move(name)) {}
    std::string ToString() const override { return mName; }

private:
    std::string mName;
};

class Crate : public Named {
public:
    using Named::Named;
};

class Lamp : public Named {
public:
    using Named::Named;
};

// One trigger callback: the step it came in (0 outside any step), trigger id, body id, event.
struct Contact {
    int step;
    std::int32_t trigger;
    std::int32_t body;
    PxContact contact;
    friend bool operator==(const Contact&, const Contact&) = default;
};

// GoogleTest finds this by argument lookup and uses it to print a Contact in failure messages. A
// value other than Begin and Enter prints as End.
inline void PrintTo(const Contact& c, std::ostream* os) {
    const char* name = c.contact == PxContact::Begin   ? "Begin"
                       : c.contact == PxContact::Enter ? "Enter"
                                                       : "End";
    *os << "{step " << c.step << ", T" << c.trigger << ", B" << c.body << ", " << name << "}";
}

// A scene with helpers that place bodies by their world boxes.
struct PxWorld {
    PxScene scene;
    int step = 0;
    std::vector<Contact> contacts;

    // Local box from the origin, so the world box is the given one.
    PxBody* Solid(const Bounds2f& world, PxLayer rank, Nodus::Object* owner = nullptr) {
        // The box 0.9 .. 1.9 by 0 .. 1, for example, becomes a local box 0 .. 1 by 0 .. 1 at
        // position (0.9, 0).
        return scene.CreateBody(Bounds2f(0.0f, 0.0f, world.Width(), world.Height()),
                                Vector2f(world.MinX, world.MinY), Orientation2::Default, rank, owner);
    }

    PxBody* Compensator(const Bounds2f& world, PxLayer rank, PxFilter* filter,
                        Nodus::Object* owner = nullptr) {
        return scene.CreateCompensator(Bounds2f(0.0f, 0.0f, world.Width(), world.Height()),
                                       Vector2f(world.MinX, world.MinY), Orientation2::Default, filter, rank,
                                       owner);
    }

    PxBody* Trigger(const Bounds2f& world) {
        return scene.CreateTrigger(Bounds2f(0.0f, 0.0f, world.Width(), world.Height()),
                                   Vector2f(world.MinX, world.MinY), Orientation2::Default, Recorder(),
                                   nullptr);
    }

    PxBody::OnTrigger Recorder() {
        // Captures this, so the world must stay in place while its triggers can still call back.
        return [this](PxBody* trigger, PxBody* body, PxContact contact) {
            contacts.push_back({step, trigger->Id, body->Id, contact});
        };
    }

    // Unit wall cells with their tops at y = 0, from x = fromX up to toX.
    void Floor(int fromX, int toX) {
        // toX itself is left out: Floor(-1, 2) makes cells at -1, 0 and 1.
        for (int x = fromX; x < toX; ++x)
            Solid(Bounds2f(static_cast<float>(x), -1.0f, static_cast<float>(x) + 1.0f, 0.0f), PxLayer::Walls);
    }

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Counted up before the update, so events of the first update carry 1. An event raised
            // between updates, as by destroying a body, carries the number of the last one.
            ++step;
            scene.Update(true);
        }
    }
};

inline void ExpectVector(const Vector2f& actual, float x, float y, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.X, x, tolerance);
    EXPECT_NEAR(actual.Y, y, tolerance);
}

// The hit flags as "RTLB" letters, '-' for a clear flag.
inline std::string Hits(const PxBody* body) {
    std::string text;
    const char letters[] = "RTLB";
    // Relies on the Direction2 values 0 to 3 standing in the order of the letters; a reordered
    // enum would still compile but name the wrong sides.
    for (int d = 0; d < 4; ++d) text += body->GetGlobalHit(static_cast<Direction2>(d)) ? letters[d] : '-';
    return text;
}

inline std::vector<std::int32_t> Ids(const std::vector<PxBody*>& bodies) {
    std::vector<std::int32_t> ids;
    for (const PxBody* body : bodies) ids.push_back(body->Id);
    return ids;
}

inline std::vector<std::int32_t> Ids(const PxScene::LinkList& list) {
    std::vector<std::int32_t> ids;
    for (const PxScene::LinkNode* node = list.GetHead(); node != nullptr; node = node->Next)
        ids.push_back(node->Value->Id);
    return ids;
}

} // namespace PxTest
