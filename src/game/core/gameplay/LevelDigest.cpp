/*
 * Reduces a level's state to one 64-bit number by feeding a single running hash in a fixed order:
 * the step clock, the physics scene, the state machine scene, then the sizes of the level's
 * queues. The helpers share nothing but that hash, passed by reference, so the order of their
 * calls is part of the result. Bodies and machines are first gathered into a local vector and
 * sorted by id, which keeps the order of the scenes' own lists out of the digest. Scenes, states
 * and the step are preceded by a presence flag, and sequences by their count, so that a missing
 * part and an empty one hash differently.
 */
#include "game/core/gameplay/LevelDigest.h"

#include "game/core/gameplay/Level.h"
#include "nodus/physics/PxBody.h"
#include "nodus/physics/PxScene.h"
#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/model/SmState.h"
#include "nodus/statemachine/scene/SmScene.h"
#include "nodus/statemachine/storage/SmParameter.h"
#include "nodus/statemachine/storage/SmStorage.h"
#include "nodus/step/Step.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <string_view>
#include <vector>

namespace Assets::Scripts::Core::Gameplay {

namespace {

// 64-bit FNV-1a over values written as little-endian bytes, so the digest is the same on every machine.
class Hasher {
public:
    // The xor comes before the multiply, which is what makes this the 1a variant. The product
    // wraps modulo 2^64, as unsigned arithmetic is defined to.
    void Byte(std::uint8_t value) {
        mHash ^= value;
        mHash *= 0x100000001b3ull;
    }
    void U32(std::uint32_t value) {
        // Shifting takes the low byte first whatever the machine's own byte order: 0x01020304
        // enters as 04, 03, 02, 01.
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(value >> shift));
    }
    void U64(std::uint64_t value) {
        U32(static_cast<std::uint32_t>(value));
        U32(static_cast<std::uint32_t>(value >> 32));
    }
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    void Bool(bool value) { Byte(value ? 1 : 0); }
    // Equal floats can still differ here: 0.0f enters as 0x00000000 and -0.0f as 0x80000000.
    void Float(float value) { U32(std::bit_cast<std::uint32_t>(value)); }
    void Vector(const Nodus::Vector2f& value) {
        Float(value.X);
        Float(value.Y);
    }
    void Box(const Nodus::Bounds2f& value) {
        Float(value.MinX);
        Float(value.MinY);
        Float(value.MaxX);
        Float(value.MaxY);
    }
    // Length first, so that neighbouring texts cannot trade characters.
    void Text(std::string_view text) {
        U64(text.size());
        for (char c : text) Byte(static_cast<std::uint8_t>(c));
    }
    // Widened to 64 bits, so a build with a 32-bit size_t feeds the same eight bytes.
    void Count(std::size_t count) { U64(count); }

    std::uint64_t Value() const { return mHash; }

private:
    std::uint64_t mHash = 0xcbf29ce484222325ull;
};

// Contacts enter in list order, unsorted, so the same contacts met in another order change the
// digest. An empty node still contributes a 0, which keeps the number of ids equal to the count
// before them.
void Contacts(Hasher& hash, const Nodus::Physics::PxBody::List& contacts) {
    hash.I32(contacts.Count());
    for (const auto* node = contacts.GetHead(); node != nullptr; node = node->Next)
        hash.I32(node->Value != nullptr ? node->Value->Id : 0);
}

// The fields carry no names or separators, so their order here is the format: moving, adding or
// dropping one changes the digest of any level that has a body.
void Body(Hasher& hash, const Nodus::Physics::PxBody& body) {
    hash.I32(body.Id);
    hash.I32(static_cast<std::int32_t>(body.Layer()));
    hash.I32(static_cast<std::int32_t>(body.Transparent()));
    hash.I32(static_cast<std::int32_t>(body.Orientation().Rotation));
    hash.I32(static_cast<std::int32_t>(body.Orientation().Flip));
    hash.Vector(body.Position());
    hash.Vector(body.OldPosition);
    hash.Box(body.LocalBounds());
    hash.Box(body.GlobalBounds);
    hash.Vector(body.GlobalSpeed);
    hash.Vector(body.UserGlobalSpeed);
    hash.Vector(body.LocalStaticSpeed);
    hash.Bool(body.Changes);
    hash.Bool(body.InUpdateList());
    for (Nodus::Direction2 side : {Nodus::Direction2::Right, Nodus::Direction2::Top, Nodus::Direction2::Left,
                                   Nodus::Direction2::Bottom})
        hash.Bool(body.GetGlobalHit(side));
    Contacts(hash, body.TriggerContacts());
    Contacts(hash, body.BodyContacts());
}

void Physics(Hasher& hash, const Nodus::Physics::PxScene* scene) {
    hash.Bool(scene != nullptr);
    if (scene == nullptr) return;
    std::vector<const Nodus::Physics::PxBody*> bodies;
    bodies.reserve(static_cast<std::size_t>(scene->Bodies().Count()));
    for (const auto* node = scene->Bodies().GetHead(); node != nullptr; node = node->Next)
        if (node->Value != nullptr) bodies.push_back(node->Value);
    // Ids have to be distinct for the order to be settled, since std::sort may leave equal ones
    // either way round.
    std::sort(bodies.begin(), bodies.end(), [](const auto* l, const auto* r) { return l->Id < r->Id; });
    hash.Count(bodies.size());
    hash.Count(scene->CellCount());
    for (const auto* body : bodies) Body(hash, *body);
}

// The flag tells a layer with no current state from one whose state has an empty name.
void StateName(Hasher& hash, const Nodus::StateMachine::SmState* state) {
    hash.Bool(state != nullptr);
    if (state != nullptr) hash.Text(state->Name());
}

// Layers and parameters are taken in the machine's own order, without sorting, so that order
// counts as part of its state.
void Machine(Hasher& hash, const Nodus::StateMachine::SmMachine& machine) {
    hash.I32(machine.Id());
    hash.Text(machine.Name());
    hash.Bool(machine.IsDisposed());
    hash.Count(machine.Layers().size());
    for (const auto& layer : machine.Layers()) {
        hash.Text(layer->Name());
        StateName(hash, layer->CurrentState());
        StateName(hash, layer->CurrentBranch());
        hash.Bool(layer->EnterStateStep());
        hash.Bool(layer->FirstStep());
    }
    const auto& parameters = machine.Storage().Parameters();
    hash.Count(parameters.size());
    for (const auto& parameter : parameters) {
        const Nodus::Param value = parameter->GetValue();
        hash.Text(parameter->Name());
        hash.U32(value.Type47());
        hash.U32(value.Value03());
    }
}

void Machines(Hasher& hash, const Nodus::StateMachine::SmScene* scene) {
    hash.Bool(scene != nullptr);
    if (scene == nullptr) return;
    std::vector<const Nodus::StateMachine::SmMachine*> machines;
    machines.reserve(scene->Machines().size());
    for (const auto& machine : scene->Machines()) machines.push_back(machine.get());
    std::sort(machines.begin(), machines.end(),
              [](const auto* l, const auto* r) { return l->Id() < r->Id(); });
    hash.Count(machines.size());
    for (const auto* machine : machines) Machine(hash, *machine);
}

} // namespace

std::uint64_t LevelDigest(const Level& level) {
    Hasher hash;
    const Nodus::Step* step = level.Step();
    hash.Bool(step != nullptr);
    if (step != nullptr) {
        hash.I32(step->Frame());
        hash.Float(step->Time());
        hash.I32(step->Counter());
        hash.Bool(step->Work());
    }
    Physics(hash, level.PxScene());
    Machines(hash, level.SmScene());
    // Only the lengths of the queues enter, not what they hold.
    hash.Count(level.PendingHighCount());
    hash.Count(level.PendingLowCount());
    hash.Count(level.PendingCreationCount());
    hash.Count(level.PendingDestructionCount());
    hash.Count(level.AllModels().size());
    return hash.Value();
}

std::string DigestText(std::uint64_t digest) {
    // Padded with zeros to a fixed width: 255 gives 00000000000000ff.
    return fmt::format("{:016x}", digest);
}

} // namespace Assets::Scripts::Core::Gameplay
