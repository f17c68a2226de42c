#pragma once

#include "nodus/statemachine/SmFwd.h"
#include "nodus/statemachine/SmMethodResolver.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Nodus::StateMachine {

// The one contiguous mutable block of a machine: the working values of its
// parameters, the constants and intermediate results of its programs, the
// results of its conditions and the running state of its layers, each in a
// 32-bit slot found by index. Compiled code refers to slots by index only, so
// machines made from one definition share their code. A slot keeps its index
// for its whole life; a freed slot is reused.
class SmBlock {
public:
    using Slot = std::uint16_t;
    static constexpr std::size_t MaxSlots = 0xFFFF;
    static constexpr std::size_t PrefetchBytes = 512;

    // Watchers is the machine's count of subscribed viewers.
    explicit SmBlock(const std::int32_t& watchers) : mWatchers(&watchers) {}
    SmBlock(const SmBlock&) = delete;
    SmBlock& operator=(const SmBlock&) = delete;

    // Valid until the next allocation.
    std::uint32_t* Data() { return mValues.data(); }
    // Asks for the first lines of values ahead of their use.
    void Prefetch() const {
        const char* values = reinterpret_cast<const char*>(mValues.data());
        const std::size_t bytes = mValues.size() * sizeof(std::uint32_t);
        for (std::size_t at = 0; at < bytes && at < PrefetchBytes; at += 64) __builtin_prefetch(values + at);
    }
    std::size_t Size() const { return mValues.size(); }

    // One slot holding zero; a freed slot first.
    Slot Allocate();
    // Adjacent slots at the end, holding zero.
    Slot AllocateRange(std::size_t count);
    void Free(Slot slot);

    bool GetBool(Slot slot) const { return mValues[slot] != 0; }
    std::int32_t GetInt(Slot slot) const { return static_cast<std::int32_t>(mValues[slot]); }
    float GetFloat(Slot slot) const { return std::bit_cast<float>(mValues[slot]); }
    void SetBool(Slot slot, bool value) { mValues[slot] = value ? 1u : 0u; }
    void SetInt(Slot slot, std::int32_t value) { mValues[slot] = static_cast<std::uint32_t>(value); }
    void SetFloat(Slot slot, float value) { mValues[slot] = std::bit_cast<std::uint32_t>(value); }

    template <class T> T Get(Slot slot) const {
        if constexpr (std::is_same_v<T, bool>) {
            return GetBool(slot);
        } else if constexpr (std::is_same_v<T, float>) {
            return GetFloat(slot);
        } else {
            return GetInt(slot);
        }
    }
    template <class T> void Set(Slot slot, T value) {
        if constexpr (std::is_same_v<T, bool>) {
            SetBool(slot, value);
        } else if constexpr (std::is_same_v<T, float>) {
            SetFloat(slot, value);
        } else {
            SetInt(slot, value);
        }
    }

    // The parameter whose working value a slot holds; writes made by compiled
    // code are reported through it while a viewer watches the machine.
    void SetOwner(Slot slot, SmParameter* parameter);
    // True while a viewer watches the machine.
    bool Watched() const { return *mWatchers != 0; }
    // Reports the slot's new value when it is a parameter's.
    void Report(Slot slot) const;

    // Method slots by index, in the order they were made; a removed one
    // leaves an empty entry, so the indices of the others stay.
    Slot AddMethod(SmMethod& method);
    void RemoveMethod(Slot index);
    // Valid until the next AddMethod.
    SmMethod* const* Methods() const { return mMethods.data(); }
    std::size_t MethodCount() const { return mMethods.size(); }
    // The first bound callback of each method slot, or an empty one, so that
    // compiled code calls it through its function's address alone, and the
    // count of callbacks bound; the slot sets them each time it binds. Valid
    // until the next AddMethod.
    struct Calls {
        SmDelegate First;
        std::size_t Bound = 0;
    };
    const Calls* SlotCalls() const { return mCalls.data(); }
    void SetCalls(Slot index, const SmDelegate& first, std::size_t bound) { mCalls[index] = {first, bound}; }

private:
    const std::int32_t* mWatchers;
    std::vector<std::uint32_t> mValues;
    std::vector<SmParameter*> mOwners;
    std::vector<Slot> mFree;
    std::vector<SmMethod*> mMethods;
    std::vector<Calls> mCalls;
};

} // namespace Nodus::StateMachine
