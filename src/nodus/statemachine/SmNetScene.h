#pragma once

#include "nodus/base/Exceptions.h"
#include "nodus/conversion/ConversionNumbers.h"
#include "nodus/memory/MemoryPacking.h"
#include "nodus/memory/StoragePool.h"
#include "nodus/statemachine/SmException.h"
#include "nodus/statemachine/SmFwd.h"
#include "nodus/statemachine/SmMethodResolver.h"
#include "nodus/statemachine/SmNetCommands.h"
#include "nodus/statemachine/SmObject.h"
#include "nodus/variant/Var.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Nodus::StateMachine {

// The base shared by the game's machine scene and a viewer's side of the
// debug protocol: what machines ask of their scene, and the look-ups of the
// machine model by name and the one-step moves of its ordered collections.
class SmNetScene : public SmObject {
public:
    // True while the owning scene updates its machines.
    bool InsideUpdate() const { return mInsideUpdate; }

    // Where the scene's machines find the methods of their targets; with none, no target offers any.
    const SmMethodResolver* MethodResolver() const { return mMethodResolver.get(); }
    // Given once, before the first machine binds a method: bound slots point into the resolver.
    void SetMethodResolver(std::unique_ptr<SmMethodResolver> resolver) {
        if (mMethodResolver != nullptr)
            throw InvalidOperationException("the scene has a method resolver already");
        mMethodResolver = std::move(resolver);
    }

    // A component packet for the viewers subscribed to the machine.
    virtual void SendCommand(SmNetCommands command, std::int32_t idMachine, std::int32_t idComponent,
                             Variant::Var data) = 0;
    virtual SmMachine* FindMachine(std::int32_t idMachine) const = 0;
    // Called by a machine as it disposes itself.
    virtual void DestroyMachine(SmMachine& machine) = 0;

    // A scene packet [0, command, data] and a component packet [0, command,
    // machine id, component id, data], each in a buffer of this scene's pool
    // of exactly its byte size, which the caller sends or releases.
    MemoryPacking* Packing(SmNetCommands command, const Variant::Var& data);
    MemoryPacking* Packing(SmNetCommands command, std::int32_t idMachine, std::int32_t idComponent,
                           const Variant::Var& data);
    StoragePool<MemoryPacking>& PackingPool() { return mMemoryPacking; }

    // Applies a component packet to the machine it addresses and returns that
    // machine; none, and nothing done, when the machine or the component is
    // missing. A refused edit or a packet of the wrong shape fails, and the
    // machine keeps its state.
    SmMachine* ParsingBasicCommands(const Variant::Var& packet);

    // Moves the item one place towards the front (delta below 0) or the back
    // (above 0), whatever the size of delta. Returns -1 without change for
    // delta 0 or fewer than two items, else the item's former index (also
    // when it already stood at that end and did not move).
    template <class List, class Item>
    static std::int32_t ChangeIndex(List& list, const Item& item, std::int32_t delta) {
        if (delta == 0 || list.size() < 2) return -1;
        std::size_t index = 0;
        while (index < list.size() && Address(list[index]) != &item) ++index;
        if (index == list.size()) return -1;
        if (delta < 0 && index > 0) std::swap(list[index], list[index - 1]);
        if (delta > 0 && index + 1 < list.size()) std::swap(list[index], list[index + 1]);
        return static_cast<std::int32_t>(index);
    }

    // The first item of that exact name, or none.
    template <class List> static auto Find(const List& list, std::string_view name) {
        using Item = decltype(Address(list[0]));
        for (const auto& entry : list) {
            if (Address(entry)->Name() == name) return Address(entry);
        }
        return Item{nullptr};
    }

    // Refuses a bad name or one that an item has already.
    template <class List> static void AlreadyDefined(const List& list, const std::string& name) {
        Conversion::NameValidation(name);
        if (Find(list, name) != nullptr) throw SmException("already defined: " + name);
    }

    // The item of a valid name, or "not found: ".
    template <class List> static auto NotFound(const List& list, const std::string& name) {
        Conversion::NameValidation(name);
        auto found = Find(list, name);
        if (found == nullptr) throw SmException("not found: " + name);
        return found;
    }

protected:
    SmNetScene() = default;

    // The edit handlers, each with the packet's data list and the addressed
    // component; a viewer's side replaces the virtual ones to keep its
    // selection in step.
    void ChangeDescription(const Variant::Var& data, SmObject& component);
    void ChangeX(const Variant::Var& data, SmObject& component);
    void ChangeY(const Variant::Var& data, SmObject& component);
    void ChangeWidth(const Variant::Var& data, SmObject& component);
    void ChangeHeight(const Variant::Var& data, SmObject& component);
    void CreateParameter(const Variant::Var& data, SmObject& component);
    virtual void DestroyParameter(const Variant::Var& data, SmObject& component);
    void ChangeWorkingParameter(const Variant::Var& data, SmObject& component);
    void ChangeStartingParameter(const Variant::Var& data, SmObject& component);
    void ChangeChangeAccess(const Variant::Var& data, SmObject& component);
    void ChangeChangeDestination(const Variant::Var& data, SmObject& component);
    void ChangeParameterIndex(const Variant::Var& data, SmObject& component);
    void CreateLayer(const Variant::Var& data, SmObject& component);
    virtual void DestroyLayer(const Variant::Var& data, SmObject& component);
    void RenameLayer(const Variant::Var& data, SmObject& component);
    void ChangeLayerIndex(const Variant::Var& data, SmObject& component);
    void ChangeCurrentState(const Variant::Var& data, SmObject& component);
    virtual void CreateState(const Variant::Var& data, SmObject& component);
    virtual void DestroyState(const Variant::Var& data, SmObject& component);
    void RenameState(const Variant::Var& data, SmObject& component);
    void CreateUnion(const Variant::Var& data, SmObject& component);
    virtual void DestroyUnion(const Variant::Var& data, SmObject& component);
    void RenameUnion(const Variant::Var& data, SmObject& component);
    virtual void CreateTransition(const Variant::Var& data, SmObject& component);
    virtual void DestroyTransition(const Variant::Var& data, SmObject& component);
    void ChangeWhereFrom(const Variant::Var& data, SmObject& component);
    void ChangeWhereTo(const Variant::Var& data, SmObject& component);
    void ChangeWhereFromIndex(const Variant::Var& data, SmObject& component);
    void CreateExpression(const Variant::Var& data, SmObject& component);
    virtual void DestroyExpression(const Variant::Var& data, SmObject& component);
    void ChangeExpression(const Variant::Var& data, SmObject& component);
    void ChangeExpressionIndex(const Variant::Var& data, SmObject& component);

    bool mInsideUpdate = false;

private:
    MemoryPacking* PackingList(const Variant::Var& packet);

    // Outlives the connections that release packets into it.
    StoragePool<MemoryPacking> mMemoryPacking;
    std::unique_ptr<SmMethodResolver> mMethodResolver;

    template <class T> static T* Address(const std::unique_ptr<T>& item) { return item.get(); }
    template <class T> static T* Address(T* item) { return item; }
};

} // namespace Nodus::StateMachine
