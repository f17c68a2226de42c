#pragma once

#include "nodus/base/Object.h"
#include "nodus/network/NetClient.h"
#include "nodus/statemachine/SmNetScene.h"
#include "nodus/variant/Var.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Nodus {
class MemoryUnpacking;
}

namespace Nodus::StateMachine {

class SmAction;
class SmExpression;
class SmLayer;
class SmParameter;
class SmState;
class SmVisualComponent;

// A viewer of the machine scene's debug server: the names of the game's machines, the messages to show and
// a local copy of one watched machine that follows every edit the game applies to it. An edit made on the
// copy goes to the game and changes the copy only when it comes back. It also keeps an editor's selection.
// It holds one connection, made anew whenever the last one is lost, until it is disposed; the game itself
// never makes one.
class SmViewer final : public SmNetScene {
public:
    using ConnectionCallback = std::function<void(bool connected)>;
    using FrameCallback = std::function<void()>;

    SmViewer(std::string address, std::uint16_t port, ConnectionCallback onConnection, FrameCallback onFrame);
    ~SmViewer() override;

    // The connection's own update, which hands the messages to Receive.
    void Update();
    void Dispose();
    // One message of the game, whose reference the viewer takes over.
    void Receive(MemoryUnpacking& message);

    const std::vector<std::string>& ListMachines() const { return mListMachines; }
    // Newest first.
    const std::vector<std::vector<std::string>>& Info() const { return mInfo; }
    void AddInfo(const std::string& info);
    const std::vector<SmState*>& WhereFromList() const { return mWhereFromList; }
    const std::vector<SmState*>& WhereToList() const { return mWhereToList; }
    bool Connect() const { return mConnect; }

    SmMachine* SelectedMachine() const { return mMachine.get(); }
    const std::optional<std::string>& SelectedName() const { return mSelectedName; }
    void SetSelectedName(const std::optional<std::string>& name);
    SmParameter* SelectedParameter() const { return mSelectedParameter; }
    void SetSelectedParameter(SmParameter* parameter);
    SmLayer* SelectedLayer() const { return mSelectedLayer; }
    void SetSelectedLayer(SmLayer* layer);
    SmVisualComponent* SelectedComponent() const { return mSelectedComponent; }
    void SetSelectedComponent(SmVisualComponent* component);
    bool IsEditing() const { return mIsEditing; }
    void SetIsEditing(bool editing);
    SmAction* SelectedAction() const { return mSelectedAction; }
    void SetSelectedAction(SmAction* action);
    SmExpression* SelectedExpression() const { return mSelectedExpression; }
    void SetSelectedExpression(SmExpression* expression);
    SmState* SelectedWhereFrom() const { return mSelectedWhereFrom; }
    void SetSelectedWhereFrom(SmState* state);
    SmState* SelectedWhereTo() const { return mSelectedWhereTo; }
    void SetSelectedWhereTo(SmState* state);

    // The machine's short saved form.
    static Variant::Var Save(const SmMachine* machine);

    void SendCommand(SmNetCommands command, const Variant::Var& data);
    void SendCommand(SmNetCommands command, std::int32_t idMachine, std::int32_t idComponent,
                     Variant::Var data) override;
    SmMachine* FindMachine(std::int32_t idMachine) const override;
    void DestroyMachine(SmMachine& machine) override;

    Network::NetClient* Connection() const { return mClient.get(); }
    std::string ToString() const override { return "SmViewer"; }

protected:
    void DestroyParameter(const Variant::Var& data, SmObject& component) override;
    void DestroyLayer(const Variant::Var& data, SmObject& component) override;
    void CreateState(const Variant::Var& data, SmObject& component) override;
    void DestroyState(const Variant::Var& data, SmObject& component) override;
    void DestroyUnion(const Variant::Var& data, SmObject& component) override;
    void CreateTransition(const Variant::Var& data, SmObject& component) override;
    void DestroyTransition(const Variant::Var& data, SmObject& component) override;
    void DestroyExpression(const Variant::Var& data, SmObject& component) override;

private:
    void Open(const std::string& address, std::uint16_t port);
    void OnStatus(Network::Client& client, bool work);
    void Send(MemoryPacking* packing);
    void SetSelectedMachine(std::unique_ptr<SmMachine> machine);
    void ReceiveMachine(const Variant::Var& data);
    void RefreshWhereLists();
    void RefreshWhereToList();
    // Drops a selected component that is no longer in the copy.
    void ForgetComponent(const SmObject& component);

    // Stands in for the game's object as the copy's target: no method is bound to it.
    struct Placeholder final : Object {};
    Placeholder mPlaceholder;
    bool mDisposed = false;
    ConnectionCallback mOnConnection;
    FrameCallback mOnFrame;
    std::vector<std::string> mListMachines;
    std::vector<std::vector<std::string>> mInfo;
    std::unique_ptr<SmMachine> mMachine;
    SmParameter* mSelectedParameter = nullptr;
    SmLayer* mSelectedLayer = nullptr;
    SmVisualComponent* mSelectedComponent = nullptr;
    bool mIsEditing = false;
    SmAction* mSelectedAction = nullptr;
    SmExpression* mSelectedExpression = nullptr;
    std::optional<std::string> mSelectedName;
    std::vector<SmState*> mWhereToList;
    std::vector<SmState*> mWhereFromList;
    SmState* mSelectedWhereFrom = nullptr;
    SmState* mSelectedWhereTo = nullptr;
    bool mConnect = false;
    // Last: it goes first, while the copy and the lists are still there.
    std::unique_ptr<Network::NetClient> mClient;
    std::unique_ptr<Network::NetClient> mLost;
};

} // namespace Nodus::StateMachine
