/*
 * Keeps a local copy of one watched machine in step with the game, along with an editor's
 * selection in it. Update drives the client, whose callbacks lead to OnStatus and Receive; Receive
 * handles scene packets itself and leaves the rest to ParsingBasicCommands, whose edit handlers
 * include the overrides below. Selections are raw pointers into the copy and nest as layer,
 * component, action, expression: changing one clears those inside it first. The where lists offer
 * pairs of states with no transition yet and are rebuilt when states or transitions are created or
 * destroyed.
 */
#include "nodus/statemachine/SmViewer.h"

#include "nodus/memory/MemoryUnpacking.h"
#include "nodus/statemachine/SmNetworkSettings.h"
#include "nodus/statemachine/model/SmAction.h"
#include "nodus/statemachine/model/SmExpression.h"
#include "nodus/statemachine/model/SmLayer.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/storage/SmParameter.h"
#include "nodus/step/StepViewer.h"

#include <algorithm>
#include <utility>

namespace Nodus::StateMachine {

using Variant::Var;

SmViewer::SmViewer(std::string address, std::uint16_t port, ConnectionCallback onConnection,
                   FrameCallback onFrame)
    : mOnConnection(std::move(onConnection)), mOnFrame(std::move(onFrame)) {
    // Opened last, so both callbacks are already stored when the client first reports.
    Open(address, port);
}

SmViewer::~SmViewer() {
    Dispose();
    // Done in the body because disposing the copy can call back into DestroyMachine, and the
    // selection fields, declared after mMachine, would already be gone during member destruction.
    SetSelectedMachine(nullptr);
}

void SmViewer::Open(const std::string& address, std::uint16_t port) {
    constexpr auto id = SmNetworkSettings::Id();
    // The lambdas capture this, so a client must not outlive the viewer.
    mClient = std::make_unique<Network::NetClient>(
        id, address, port, StepViewer::NewName(),
        [this](Network::Client& client, bool work) { OnStatus(client, work); },
        [this](Network::Client&, MemoryUnpacking& message) { Receive(message); });
}

void SmViewer::Update() {
    mInsideUpdate = true;
    if (mClient != nullptr) mClient->Update();
    mInsideUpdate = false;
    // OnStatus may have parked a lost client here from a callback inside that client's Update;
    // only now, with the call returned, can it be destroyed.
    mLost.reset();
}

void SmViewer::Dispose() {
    if (mDisposed) return;
    // Set before the client is disposed, so a loss reported during that call ends in OnStatus
    // without opening a new connection.
    mDisposed = true;
    if (mClient != nullptr) mClient->Dispose();
    mClient.reset();
    mLost.reset();
}

void SmViewer::OnStatus(Network::Client& client, bool work) {
    if (mOnConnection) mOnConnection(work);
    mConnect = work;
    OnPropertyChanged("Connect");
    if (work) {
        // Watching resumes after a reconnection.
        if (mSelectedName) SendCommand(SmNetCommands::SubscribeToMachine, Var(*mSelectedName));
        return;
    }
    // The names, messages and copy belong to the lost connection. mSelectedName stays, so the next
    // successful connection subscribes to the same machine again.
    mListMachines.clear();
    mInfo.clear();
    SetSelectedMachine(nullptr);
    if (mDisposed) return;
    // The lost connection is still inside its own Update.
    mLost = std::move(mClient);
    // The address and port are read from the old client, which mLost keeps alive until Update
    // ends.
    Open(client.RemoteIp(), client.Port());
}

void SmViewer::Send(MemoryPacking* packing) {
    if (mClient != nullptr && mClient->IsConnected()) {
        mClient->Send(packing);
    } else {
        // Without a connection the command is dropped, not queued, but its buffer must still be
        // released.
        packing->Dispose();
    }
}

void SmViewer::SendCommand(SmNetCommands command, const Var& data) {
    Send(Packing(command, data));
}

void SmViewer::SendCommand(SmNetCommands command, std::int32_t idMachine, std::int32_t idComponent, Var data) {
    Send(Packing(command, idMachine, idComponent, data));
}

SmMachine* SmViewer::FindMachine(std::int32_t idMachine) const {
    // Only the watched machine is known here, so a component packet for another id finds no
    // machine and changes nothing.
    return mMachine != nullptr && mMachine->Id() == idMachine ? mMachine.get() : nullptr;
}

void SmViewer::DestroyMachine(SmMachine& machine) {
    // SetSelectedMachine empties mMachine before disposing the old copy, so the call coming from
    // that disposal fails this test and does not recurse.
    if (&machine == mMachine.get()) SetSelectedMachine(nullptr);
}

void SmViewer::AddInfo(const std::string& info) {
    mInfo.insert(mInfo.begin(), std::vector<std::string>{info});
    OnPropertyChanged("Info");
}

Var SmViewer::Save(const SmMachine* machine) {
    if (machine == nullptr) throw ArgumentException("machine is null");
    return machine->Save(false);
}

void SmViewer::Receive(MemoryUnpacking& message) {
    // Gives the message back on every way out, also when reading the packet or a handler throws.
    struct Release {
        MemoryUnpacking& memory;
        ~Release() { memory.Dispose(); }
    } release{message};
    const Var packet = Var::LoadFromMemoryBinary(message);
    // Index 1 holds the command in both packet forms. Index 2 is the data of a scene packet but
    // the machine id of a component packet, so the default case passes the packet on whole.
    const auto command = static_cast<SmNetCommands>(packet[1].ToInt());
    switch (command) {
    case SmNetCommands::Error: {
        const Var data = packet[2];
        std::vector<std::string> texts;
        // All texts of one error packet form a single entry of Info.
        for (std::int32_t i = 0; i < data.Count(); ++i) texts.push_back(data[i].ToString());
        mInfo.insert(mInfo.begin(), std::move(texts));
        OnPropertyChanged("Info");
        break;
    }
    case SmNetCommands::EndFrame:
        if (mOnFrame) mOnFrame();
        break;
    case SmNetCommands::Machine: ReceiveMachine(packet[2]); break;
    case SmNetCommands::ListMachine: {
        const Var data = packet[2];
        // Names are appended; OnStatus emptied the list when the previous connection was lost.
        for (std::int32_t i = 0; i < data.Count(); ++i) mListMachines.push_back(data[i].ToString());
        OnPropertyChanged("ListMachines");
        break;
    }
    case SmNetCommands::CreatedMachine:
        mListMachines.push_back(packet[2].ToString());
        OnPropertyChanged("ListMachines");
        break;
    case SmNetCommands::DestroyedMachine: {
        const auto it = std::find(mListMachines.begin(), mListMachines.end(), packet[2].ToString());
        if (it != mListMachines.end()) mListMachines.erase(it);
        OnPropertyChanged("ListMachines");
        break;
    }
    default: ParsingBasicCommands(packet); break;
    }
}

void SmViewer::ReceiveMachine(const Var& data) {
    const std::string name = data[0].ToString();
    // Drops a late or repeated snapshot. If "A" is selected and then "B" before A's data arrives,
    // the name "A" no longer matches and is ignored; once a copy exists, edits alone keep it
    // current.
    if (!mSelectedName || *mSelectedName != name || mMachine != nullptr) return;
    auto machine = std::make_unique<SmMachine>(*this, name, data[1].ToInt(), &mPlaceholder);
    // Loaded before it is selected, so a tree that fails to load leaves no half-built copy behind.
    machine->Load(data[2]);
    SetSelectedMachine(std::move(machine));
}

void SmViewer::SetSelectedName(const std::optional<std::string>& name) {
    if (name == mSelectedName) return;
    // Sent while the old name is still set, and before the new subscription, so the game sees the
    // two in that order.
    if (mSelectedName) SendCommand(SmNetCommands::UnsubscribeFromMachine, Var(Variant::VarType::Null));
    SetSelectedMachine(nullptr);
    mSelectedName.reset();
    // Listeners see the selection become empty first, and a second notice follows if there is a
    // new name.
    OnPropertyChanged("SelectedName");
    if (!name) return;
    mSelectedName = name;
    // If this is dropped for lack of a connection, the stored name lets OnStatus subscribe later.
    SendCommand(SmNetCommands::SubscribeToMachine, Var(*name));
    OnPropertyChanged("SelectedName");
}

void SmViewer::SetSelectedMachine(std::unique_ptr<SmMachine> machine) {
    // The parameter and layer point into the old machine, so they are cleared while it still
    // exists; clearing the layer also clears the component, action and expression.
    SetSelectedParameter(nullptr);
    SetSelectedLayer(nullptr);
    std::unique_ptr<SmMachine> old = std::exchange(mMachine, nullptr);
    if (old != nullptr) old->Dispose();
    mMachine = std::move(machine);
    OnPropertyChanged("SelectedMachine");
}

void SmViewer::SetSelectedParameter(SmParameter* parameter) {
    mSelectedParameter = parameter;
    OnPropertyChanged("SelectedParameter");
}

void SmViewer::SetSelectedLayer(SmLayer* layer) {
    if (layer == mSelectedLayer) return;
    SetSelectedComponent(nullptr);
    mSelectedLayer = layer;
    OnPropertyChanged("SelectedLayer");
    // After the new layer is stored, since the lists are built from its states; with no layer both
    // become empty.
    RefreshWhereLists();
}

void SmViewer::SetSelectedComponent(SmVisualComponent* component) {
    if (component == mSelectedComponent) return;
    SetSelectedAction(nullptr);
    mSelectedComponent = component;
    OnPropertyChanged("SelectedComponent");
}

void SmViewer::SetIsEditing(bool editing) {
    if (editing == mIsEditing) return;
    mIsEditing = editing;
    OnPropertyChanged("IsEditing");
}

void SmViewer::SetSelectedAction(SmAction* action) {
    if (action == mSelectedAction) return;
    SetSelectedExpression(nullptr);
    mSelectedAction = action;
    OnPropertyChanged("SelectedAction");
}

void SmViewer::SetSelectedExpression(SmExpression* expression) {
    mSelectedExpression = expression;
    OnPropertyChanged("SelectedExpression");
}

void SmViewer::SetSelectedWhereFrom(SmState* state) {
    if (state == mSelectedWhereFrom) return;
    mSelectedWhereFrom = state;
    // Rebuilt before the notice, so listeners to SelectedWhereFrom already find the matching
    // targets.
    RefreshWhereToList();
    OnPropertyChanged("SelectedWhereFrom");
}

void SmViewer::SetSelectedWhereTo(SmState* state) {
    if (state == mSelectedWhereTo) return;
    mSelectedWhereTo = state;
    OnPropertyChanged("SelectedWhereTo");
}

namespace SmViewerParts {

bool Targets(const SmState& from, const SmState& to) {
    // Looks in one direction only: a transition from B to A does not make A target B.
    return std::any_of(from.OutputTransitions().begin(), from.OutputTransitions().end(),
                       [&](const SmTransition* transition) { return &transition->WhereTo() == &to; });
}

// The one kept if it is listed, else the first entry, else none.
SmState* Kept(const std::vector<SmState*>& list, SmState* selected) {
    if (std::find(list.begin(), list.end(), selected) != list.end()) return selected;
    return list.empty() ? nullptr : list.front();
}

} // namespace SmViewerParts

void SmViewer::RefreshWhereLists() {
    mWhereFromList.clear();
    if (mSelectedLayer != nullptr) {
        const auto& states = mSelectedLayer->States();
        for (const auto& from : states) {
            // A state is offered as a source while at least one other state is not yet its target.
            // With states A, B, C and only A to B, A stays listed because of C; with just A and B,
            // A drops out and B remains. A lone state is never listed.
            const bool open = std::any_of(states.begin(), states.end(), [&](const std::unique_ptr<SmState>& to) {
                return to != from && !SmViewerParts::Targets(*from, *to);
            });
            if (open) mWhereFromList.push_back(from.get());
        }
    }
    OnPropertyChanged("WhereFromList");
    SetSelectedWhereFrom(SmViewerParts::Kept(mWhereFromList, mSelectedWhereFrom));
    // The setter refreshes the targets only when the source changes, so this call covers a kept
    // source whose transitions or neighbours have changed.
    RefreshWhereToList();
}

void SmViewer::RefreshWhereToList() {
    mWhereToList.clear();
    if (mSelectedLayer != nullptr && mSelectedWhereFrom != nullptr) {
        for (const auto& to : mSelectedLayer->States()) {
            // With A selected among A, B, C and a transition from A to B, only C is left.
            if (to.get() != mSelectedWhereFrom && !SmViewerParts::Targets(*mSelectedWhereFrom, *to))
                mWhereToList.push_back(to.get());
        }
    }
    OnPropertyChanged("WhereToList");
    SetSelectedWhereTo(SmViewerParts::Kept(mWhereToList, mSelectedWhereTo));
}

void SmViewer::ForgetComponent(const SmObject& component) {
    // Compares addresses only, as the component may already be destroyed when this is called.
    if (mSelectedComponent == &component) SetSelectedComponent(nullptr);
}

void SmViewer::DestroyParameter(const Var& data, SmObject& component) {
    // Noted before the base handler runs, which may destroy the parameter.
    const bool selected = mSelectedParameter == &component;
    SmNetScene::DestroyParameter(data, component);
    if (selected) SetSelectedParameter(nullptr);
}

void SmViewer::DestroyLayer(const Var& data, SmObject& component) {
    const bool selected = mSelectedLayer == &component;
    // Cleared first: the layer's states are still there for the lists to forget.
    if (selected) SetSelectedLayer(nullptr);
    SmNetScene::DestroyLayer(data, component);
}

void SmViewer::CreateState(const Var& data, SmObject& component) {
    SmNetScene::CreateState(data, component);
    RefreshWhereLists();
}

void SmViewer::DestroyState(const Var& data, SmObject& component) {
    SmNetScene::DestroyState(data, component);
    ForgetComponent(component);
    // Set directly, not through the setters, so the lists are rebuilt once below and a remaining
    // state is picked there.
    if (mSelectedWhereFrom == &component) mSelectedWhereFrom = nullptr;
    if (mSelectedWhereTo == &component) mSelectedWhereTo = nullptr;
    RefreshWhereLists();
}

void SmViewer::DestroyUnion(const Var& data, SmObject& component) {
    SmNetScene::DestroyUnion(data, component);
    ForgetComponent(component);
}

void SmViewer::CreateTransition(const Var& data, SmObject& component) {
    SmNetScene::CreateTransition(data, component);
    // The new transition removes its target from the source's choices, and the source too if that
    // was the last one open.
    RefreshWhereLists();
}

void SmViewer::DestroyTransition(const Var& data, SmObject& component) {
    SmNetScene::DestroyTransition(data, component);
    ForgetComponent(component);
    RefreshWhereLists();
}

void SmViewer::DestroyExpression(const Var& data, SmObject& component) {
    const bool selected = mSelectedExpression == &component;
    SmNetScene::DestroyExpression(data, component);
    if (selected) SetSelectedExpression(nullptr);
}

} // namespace Nodus::StateMachine
