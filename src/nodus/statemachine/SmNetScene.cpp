/*
 * Packs machine commands into binary packets and applies received edit packets to the machine
 * model. An edit packet is a list of a leading 0, the command number, the machine id, the
 * component id and a nested list of arguments. ParsingBasicCommands resolves the two ids and hands
 * the arguments to one handler per command. Each handler casts the component to the kind it edits,
 * reads its arguments by position and calls the matching Sys method. Sender and handler must
 * therefore agree on the order of the arguments, as they carry no names.
 */
#include "nodus/statemachine/SmNetScene.h"

#include "nodus/statemachine/model/SmAction.h"
#include "nodus/statemachine/model/SmExpression.h"
#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/storage/ConversionSmAccess.h"
#include "nodus/statemachine/storage/SmParameter.h"
#include "nodus/variant/ConversionVariantValues.h"

#include <optional>

namespace Nodus::StateMachine {

using Variant::Var;

namespace SmNetSceneParts {

// The addressed component as the kind the command edits; another kind is a packet of the wrong shape.
template <class T> T& As(SmObject& component) {
    // The cast checks the dynamic type and also accepts derived kinds, which lets one handler such
    // as ChangeX serve whatever derives from SmVisualComponent. The component id comes from the
    // packet, so nothing earlier ensures that it fits the command.
    auto* typed = dynamic_cast<T*>(&component);
    if (typed == nullptr) throw SmException("the command does not apply to " + component.ToString());
    return *typed;
}

std::string Text(const Var& data, std::int32_t index) {
    return data[index].ToString();
}

std::int32_t Int(const Var& data, std::int32_t index) {
    return data[index].ToInt();
}

Param Value(const Var& data, std::int32_t index) {
    return Conversion::ToParam(data[index]);
}

// A packet list has no gaps, so an absent text travels as an empty one: "" becomes nullopt, while
// "a" stays "a". An empty but present text cannot be expressed.
std::optional<std::string> OptionalText(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return text;
}

} // namespace SmNetSceneParts

using namespace SmNetSceneParts;

MemoryPacking* SmNetScene::PackingList(const Var& packet) {
    // The storage is sized from the packet before anything is written, so the packet must not
    // change between measuring and saving.
    MemoryPacking* memory = mMemoryPacking.CreateStorage(Var::GetBinarySize(packet));
    try {
        Var::SaveToMemoryBinary(*memory, packet);
    } catch (...) {
        // The caller never receives the pointer when saving fails, so the storage has to be
        // disposed of here before the error goes on. On success the caller gets it undisposed.
        memory->Dispose();
        throw;
    }
    return memory;
}

// The short form, without ids: the data sits at index 2, where an edit packet has its machine id.
// ParsingBasicCommands cannot read such a packet as an edit.
MemoryPacking* SmNetScene::Packing(SmNetCommands command, const Var& data) {
    return PackingList(Var::CreateList({Var(0), Var(static_cast<std::int32_t>(command)), data}));
}

// The form that ParsingBasicCommands reads back. Renaming layer 7 of machine 3 to "Base" gives {0,
// 10 + 14, 3, 7, {"Base"}}, with 24 as the number of RenameLayer.
MemoryPacking* SmNetScene::Packing(SmNetCommands command, std::int32_t idMachine, std::int32_t idComponent,
                                   const Var& data) {
    return PackingList(Var::CreateList(
        {Var(0), Var(static_cast<std::int32_t>(command)), Var(idMachine), Var(idComponent), data}));
}

// Returns the edited machine, or null when the machine or the component is not found, in which
// case nothing has been changed. Errors raised by a handler pass through to the caller.
SmMachine* SmNetScene::ParsingBasicCommands(const Var& packet) {
    const std::int32_t command = packet[1].ToInt();
    SmMachine* machine = FindMachine(packet[2].ToInt());
    if (machine == nullptr) return nullptr;
    // The result is an SmObject because the machine itself can be addressed too: CreateParameter
    // and CreateLayer expect it here.
    SmObject* found = machine->GetObject(packet[3].ToInt());
    if (found == nullptr) return nullptr;
    SmObject& component = *found;
    const Var data = packet[4];
    // The enum has a fixed underlying type, so casting an unlisted number is well defined; it
    // reaches the default branch, which edits nothing but still returns the machine.
    switch (static_cast<SmNetCommands>(command)) {
    case SmNetCommands::ChangeDescription: ChangeDescription(data, component); break;
    case SmNetCommands::ChangeX: ChangeX(data, component); break;
    case SmNetCommands::ChangeY: ChangeY(data, component); break;
    case SmNetCommands::ChangeWidth: ChangeWidth(data, component); break;
    case SmNetCommands::ChangeHeight: ChangeHeight(data, component); break;
    case SmNetCommands::CreateParameter: CreateParameter(data, component); break;
    case SmNetCommands::DestroyParameter: DestroyParameter(data, component); break;
    case SmNetCommands::ChangeWorkingParameter: ChangeWorkingParameter(data, component); break;
    case SmNetCommands::ChangeStartingParameter: ChangeStartingParameter(data, component); break;
    case SmNetCommands::ChangeAccess: ChangeChangeAccess(data, component); break;
    case SmNetCommands::ChangeDestination: ChangeChangeDestination(data, component); break;
    case SmNetCommands::ChangeParameterIndex: ChangeParameterIndex(data, component); break;
    case SmNetCommands::CreateLayer: CreateLayer(data, component); break;
    case SmNetCommands::DestroyLayer: DestroyLayer(data, component); break;
    case SmNetCommands::RenameLayer: RenameLayer(data, component); break;
    case SmNetCommands::ChangeLayerIndex: ChangeLayerIndex(data, component); break;
    case SmNetCommands::ChangeCurrentState: ChangeCurrentState(data, component); break;
    case SmNetCommands::CreateState: CreateState(data, component); break;
    case SmNetCommands::DestroyState: DestroyState(data, component); break;
    case SmNetCommands::RenameState: RenameState(data, component); break;
    case SmNetCommands::CreateUnion: CreateUnion(data, component); break;
    case SmNetCommands::DestroyUnion: DestroyUnion(data, component); break;
    case SmNetCommands::RenameUnion: RenameUnion(data, component); break;
    case SmNetCommands::CreateTransition: CreateTransition(data, component); break;
    case SmNetCommands::DestroyTransition: DestroyTransition(data, component); break;
    case SmNetCommands::ChangeWhereFrom: ChangeWhereFrom(data, component); break;
    case SmNetCommands::ChangeWhereTo: ChangeWhereTo(data, component); break;
    case SmNetCommands::ChangeWhereFromIndex: ChangeWhereFromIndex(data, component); break;
    case SmNetCommands::CreateExpression: CreateExpression(data, component); break;
    case SmNetCommands::DestroyExpression: DestroyExpression(data, component); break;
    case SmNetCommands::ChangeExpression: ChangeExpression(data, component); break;
    case SmNetCommands::ChangeExpressionIndex: ChangeExpressionIndex(data, component); break;
    default: break;
    }
    // Only the machine is used from here on, as a destroy command may have ended the component.
    return machine;
}

void SmNetScene::ChangeDescription(const Var& data, SmObject& component) {
    As<SmVisualComponent>(component).SysSetDescription(Text(data, 0));
}

void SmNetScene::ChangeX(const Var& data, SmObject& component) {
    As<SmVisualComponent>(component).SysSetX(Int(data, 0));
}

void SmNetScene::ChangeY(const Var& data, SmObject& component) {
    As<SmVisualComponent>(component).SysSetY(Int(data, 0));
}

void SmNetScene::ChangeWidth(const Var& data, SmObject& component) {
    As<SmVisualComponent>(component).SysSetWidth(Int(data, 0));
}

void SmNetScene::ChangeHeight(const Var& data, SmObject& component) {
    As<SmVisualComponent>(component).SysSetHeight(Int(data, 0));
}

// Addressed to the machine, since the parameter does not exist yet. Arguments are name, access as
// text, an optional text and the value. All are converted before the call, so a failing conversion
// creates nothing.
void SmNetScene::CreateParameter(const Var& data, SmObject& component) {
    As<SmMachine>(component).SysCreateParameter(Text(data, 0), Conversion::ToSmAccess(Text(data, 1)),
                                                OptionalText(Text(data, 2)), Value(data, 3));
}

// Destroy commands address the doomed component itself and need no arguments, so the data is
// ignored.
void SmNetScene::DestroyParameter(const Var&, SmObject& component) {
    As<SmParameter>(component).SysDestroy();
}

void SmNetScene::ChangeWorkingParameter(const Var& data, SmObject& component) {
    As<SmParameter>(component).SysChangeWorkingParameter(Value(data, 0));
}

void SmNetScene::ChangeStartingParameter(const Var& data, SmObject& component) {
    As<SmParameter>(component).SysChangeStartingParameter(Value(data, 0));
}

void SmNetScene::ChangeChangeAccess(const Var& data, SmObject& component) {
    As<SmParameter>(component).SysChangeAccess(Conversion::ToSmAccess(Text(data, 0)));
}

void SmNetScene::ChangeChangeDestination(const Var& data, SmObject& component) {
    // An empty text clears the destination, as it arrives as nullopt.
    As<SmParameter>(component).SysChangeDestination(OptionalText(Text(data, 0)));
}

void SmNetScene::ChangeParameterIndex(const Var& data, SmObject& component) {
    As<SmParameter>(component).SysChangeIndex(Int(data, 0));
}

void SmNetScene::CreateLayer(const Var& data, SmObject& component) {
    As<SmMachine>(component).SysCreateLayer(Text(data, 0));
}

void SmNetScene::DestroyLayer(const Var&, SmObject& component) {
    As<SmLayer>(component).SysDestroy();
}

void SmNetScene::RenameLayer(const Var& data, SmObject& component) {
    As<SmLayer>(component).SysRename(Text(data, 0));
}

void SmNetScene::ChangeLayerIndex(const Var& data, SmObject& component) {
    As<SmLayer>(component).SysChangeIndex(Int(data, 0));
}

// The argument is a state id, which is resolved through the layer before the change is made.
void SmNetScene::ChangeCurrentState(const Var& data, SmObject& component) {
    SmLayer& layer = As<SmLayer>(component);
    // Only a state of the addressed layer: an id of another layer's state fails.
    layer.SysChangeCurrentState(layer.OwnState(Int(data, 0)));
}

// Addressed to the layer that is to own the state. One text and four integers are passed on in
// packet order; CreateUnion reads the same shape.
void SmNetScene::CreateState(const Var& data, SmObject& component) {
    As<SmLayer>(component).SysCreateState(Text(data, 0), Int(data, 1), Int(data, 2), Int(data, 3), Int(data, 4));
}

void SmNetScene::DestroyState(const Var&, SmObject& component) {
    As<SmState>(component).SysDestroy();
}

void SmNetScene::RenameState(const Var& data, SmObject& component) {
    As<SmState>(component).SysRename(Text(data, 0));
}

void SmNetScene::CreateUnion(const Var& data, SmObject& component) {
    As<SmLayer>(component).SysCreateUnion(Text(data, 0), Int(data, 1), Int(data, 2), Int(data, 3), Int(data, 4));
}

void SmNetScene::DestroyUnion(const Var&, SmObject& component) {
    As<SmUnion>(component).SysDestroy();
}

void SmNetScene::RenameUnion(const Var& data, SmObject& component) {
    As<SmUnion>(component).SysRename(Text(data, 0));
}

// The ends arrive as state ids, but the layer takes names. With {4, 9, 10, 20, 30, 40}, states 4
// and 9 are looked up in this layer and their names are passed on, followed by 10, 20, 30 and 40.
// Looking up both ends first means that a foreign id fails before a transition is made.
void SmNetScene::CreateTransition(const Var& data, SmObject& component) {
    SmLayer& layer = As<SmLayer>(component);
    const SmState& from = layer.OwnState(Int(data, 0));
    const SmState& to = layer.OwnState(Int(data, 1));
    layer.SysCreateTransition(from.Name(), to.Name(), Int(data, 2), Int(data, 3), Int(data, 4), Int(data, 5));
}

void SmNetScene::DestroyTransition(const Var&, SmObject& component) {
    As<SmTransition>(component).SysDestroy();
}

// Unlike CreateTransition, this command and ChangeWhereTo carry the end as text and not as a state
// id.
void SmNetScene::ChangeWhereFrom(const Var& data, SmObject& component) {
    As<SmTransition>(component).SysSetWhereFrom(Text(data, 0));
}

void SmNetScene::ChangeWhereTo(const Var& data, SmObject& component) {
    As<SmTransition>(component).SysSetWhereTo(Text(data, 0));
}

void SmNetScene::ChangeWhereFromIndex(const Var& data, SmObject& component) {
    As<SmTransition>(component).SysChangeWhereFromIndex(Int(data, 0));
}

// Addressed to the SmAction that is to hold the expression; the later expression commands address
// the SmExpression itself.
void SmNetScene::CreateExpression(const Var& data, SmObject& component) {
    As<SmAction>(component).SysCreateExpression(Text(data, 0));
}

void SmNetScene::DestroyExpression(const Var&, SmObject& component) {
    As<SmExpression>(component).SysDestroy();
}

// The text is handed on as received, without trimming or checking here.
void SmNetScene::ChangeExpression(const Var& data, SmObject& component) {
    As<SmExpression>(component).SysSetExpression(Text(data, 0));
}

void SmNetScene::ChangeExpressionIndex(const Var& data, SmObject& component) {
    As<SmExpression>(component).SysChangeIndex(Int(data, 0));
}

} // namespace Nodus::StateMachine
