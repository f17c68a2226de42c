#include "nodus/statemachine/scene/SmManualControl.h"

#include "nodus/base/Exceptions.h"
#include "nodus/statemachine/model/SmMachine.h"
#include "nodus/statemachine/scene/SmScene.h"

namespace Nodus::StateMachine {

SmManualControl::~SmManualControl() {
    Remove();
    if (mMachine != nullptr) mMachine->SetManualControl(nullptr);
}

void SmManualControl::Enqueue(std::int32_t frameCount) {
    if (mFrameCount != 0) return;
    if (mScene == nullptr) throw InvalidOperationException("the manual control drives no machine");
    mFrameCount = frameCount;
    mScene->AddInQueue(*this);
}

void SmManualControl::Add() {
    Enqueue(-1);
}

void SmManualControl::Update(std::int32_t frameCount) {
    if (frameCount < 1) throw ArgumentOutOfRangeException("frameCount");
    Enqueue(frameCount);
}

void SmManualControl::Remove() {
    if (mFrameCount == 0) return;
    mFrameCount = 0;
    if (mScene != nullptr) mScene->RemoveInQueue(*this);
}

void SmManualControl::Call() {
    SmMachine* machine = mMachine;
    if (machine == nullptr) return;
    if (mFrameCount == -1) {
        machine->Update();
        return;
    }
    --mFrameCount;
    // A counted run is used up even when the update fails. The update may
    // also have disposed the machine, which takes this control out of the
    // queue itself.
    struct LeaveWhenDone {
        SmManualControl& control;
        ~LeaveWhenDone() {
            if (control.mFrameCount == 0 && control.mScene != nullptr) control.mScene->RemoveInQueue(control);
        }
    } leave{*this};
    machine->Update();
}

} // namespace Nodus::StateMachine
