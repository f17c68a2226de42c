#pragma once

#include "nodus/containers/LnkList.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>

namespace Nodus::StateMachine {

// Decides when a machine made for manual updates runs: queued without end
// (Add) or for a number of working updates (Update). Owned by the level
// object that made the machine.
class SmManualControl {
public:
    SmManualControl() = default;
    SmManualControl(const SmManualControl&) = delete;
    SmManualControl& operator=(const SmManualControl&) = delete;
    // Leaves the queue and its machine.
    ~SmManualControl();

    SmScene* Scene() const { return mScene; }
    void SetScene(SmScene* scene) { mScene = scene; }
    SmMachine* Machine() const { return mMachine; }
    void SetMachine(SmMachine* machine) { mMachine = machine; }
    // 0 not queued, -1 queued without end, n queued for n more updates.
    std::int32_t FrameCount() const { return mFrameCount; }

    // Each does nothing when the control is already (or not) queued.
    void Add();
    void Update(std::int32_t frameCount = 1);
    void Remove();
    // The scene's update of a queued entry.
    void Call();

private:
    friend class SmScene;

    void Enqueue(std::int32_t frameCount);

    SmScene* mScene = nullptr;
    SmMachine* mMachine = nullptr;
    std::int32_t mFrameCount = 0;
    Containers::LnkListNode<SmManualControl*>* mNode = nullptr;
};

} // namespace Nodus::StateMachine
