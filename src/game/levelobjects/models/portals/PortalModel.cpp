#include "game/levelobjects/models/portals/PortalModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "host/content/ClassTableFields.h"
#include "nodus/step/Step.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Models::Portals {

void PortalModel::Task::Step() {
    if (!mCompleted) {
        InnerStep();
        return;
    }
    for (std::size_t i = 0; i < mNextTasks.size(); ++i) {
        if (mNextTasks[i].Task->Completed()) continue;
        // A restart steps inside here drops its parent's children, itself among them.
        const TaskPtr child = mNextTasks[i].Task;
        child->InnerStep();
        return;
    }
}

void PortalModel::Task::Complete(bool success) {
    mCompleted = true;
    mSuccess = success;
    OnComplete.Raise(*this);
    if (mSuccess)
        OnSuccess.Raise(*this);
    else
        OnFailed.Raise(*this);
}

PortalModel::Task& PortalModel::Task::AddTask(TaskPtr child) {
    Task* added = child.get();
    const Nodus::EventToken token = added->OnComplete.Add([this](Task& done) { OnChildComplete(done); });
    mNextTasks.push_back({std::move(child), token});
    return *this;
}

void PortalModel::Task::OnChildComplete(Task& child) {
    for (Next& next : mNextTasks)
        if (next.Task.get() == &child && next.Token != 0) {
            child.OnComplete.Remove(next.Token);
            next.Token = 0;
        }
    const bool all = std::all_of(mNextTasks.begin(), mNextTasks.end(),
                                 [](const Next& next) { return next.Task->Completed(); });
    if (all && mCompleted) OnComplete.Raise(*this);
}

PortalModel::Task& PortalModel::Task::Success(std::function<void(Task&)> handler) {
    OnSuccess.Add(std::move(handler));
    return *this;
}

PortalModel::Task& PortalModel::Task::Failed(std::function<void(Task&)> handler) {
    OnFailed.Add(std::move(handler));
    return *this;
}

void PortalModel::Task::Restart() {
    mCompleted = false;
    for (Next& next : mNextTasks)
        if (next.Token != 0) next.Task->OnComplete.Remove(next.Token);
    mNextTasks.clear();
    InnerRestart();
}

void PortalModel::Task::Clear() {
    OnFailed.Clear();
    OnSuccess.Clear();
    OnComplete.Clear();
    // Taken out first: a child's clear must not reach a list being walked.
    std::vector<Next> children;
    children.swap(mNextTasks);
    for (Next& next : children) {
        if (next.Token != 0) next.Task->OnComplete.Remove(next.Token);
        next.Task->Clear();
    }
}

void PortalModel::RestartTask::InnerStep() {
    mTarget->Restart();
    Complete(true);
}

void PortalModel::WaitTask::InnerStep() {
    if (mTimer >= mDelay) {
        Complete(true);
        return;
    }
    mTimer += Nodus::Step::DeltaTime;
}

void PortalModel::WaitForObstacleLeaveTask::InnerStep() {
    if (!mTarget->HasObstacles_OnClosing()) Complete(true);
}

void PortalModel::OpenDoorTask::InnerStep() {
    PortalModel& portal = *mTarget;
    if (portal.mClosedStateNv <= 0.0f) {
        portal.UpdateState(PortalStates::Opened);
        Raise(portal.OpenedPort);
        Complete(true);
        return;
    }
    if (mFirstStep) {
        portal.Action_StartOpening();
        mFirstStep = false;
    }
    portal.UpdateState(PortalStates::Opening);
    portal.mClosedStateNv =
        std::clamp(portal.mClosedStateNv - portal.SpeedNv() * Nodus::Step::DeltaTime, 0.0f, 1.0f);
    portal.Action_Opened();
}

void PortalModel::CloseDoorTask::InnerStep() {
    PortalModel& portal = *mTarget;
    if (portal.HasObstacles_OnClosing()) {
        Complete(false);
        return;
    }
    if (portal.mClosedStateNv >= 1.0f) {
        portal.UpdateState(PortalStates::Closed);
        Raise(portal.ClosedPort);
        Complete(true);
        return;
    }
    if (mFirstStep) {
        portal.Action_StartClosing();
        mFirstStep = false;
    }
    portal.UpdateState(PortalStates::Closing);
    portal.mClosedStateNv =
        std::clamp(portal.mClosedStateNv + portal.SpeedNv() * Nodus::Step::DeltaTime, 0.0f, 1.0f);
    portal.Action_Closed();
}

void PortalModel::ForceOpenDoorTask::InnerStep() {
    PortalModel& portal = *mTarget;
    portal.mClosedStateNv = 0.0f;
    portal.UpdateState(PortalStates::Opened);
    Raise(portal.OpenedPort);
    portal.Action_ForceOpened();
    Complete(true);
}

void PortalModel::ForceCloseDoorTask::InnerStep() {
    PortalModel& portal = *mTarget;
    portal.mClosedStateNv = 1.0f;
    portal.UpdateState(PortalStates::Closed);
    Raise(portal.ClosedPort);
    portal.Action_ForceClosed();
    Complete(true);
}

PortalModel::PortalModel() = default;

PortalModel::~PortalModel() {
    ClearQueue();
}

void PortalModel::SetColorGroup(Core::Gameplay::ColorGroup group) {
    mColorGroup = group;
    RebuildDependencies();
}

float PortalModel::SpeedSign() const {
    if (mState == PortalStates::Opening) return -1.0f;
    if (mState == PortalStates::Closing) return 1.0f;
    return 0.0f;
}

void PortalModel::Raise(Common::OutPort* port) {
    if (port != nullptr) port->Execute();
}

void PortalModel::UpdateState(PortalStates state) {
    if (state == mState) return;
    const PortalStates previous = mState;
    mState = state;
    OnStateChanged.Raise(*this, previous);
}

void PortalModel::ResetClosed() {
    mState = PortalStates::Closed;
    mClosedStateNv = DefaultClosedStateNv;
}

void PortalModel::ClearQueue() {
    std::vector<TaskPtr> queue;
    queue.swap(mHardwareTasksQueue);
    for (const TaskPtr& task : queue) task->Clear();
}

void PortalModel::RemoveTask(Task& task) {
    const auto found = std::find_if(mHardwareTasksQueue.begin(), mHardwareTasksQueue.end(),
                                    [&task](const TaskPtr& queued) { return queued.get() == &task; });
    if (found != mHardwareTasksQueue.end()) mHardwareTasksQueue.erase(found);
}

PortalModel::TaskPtr PortalModel::Removing(TaskPtr task) {
    task->Success([this](Task& done) {
        RemoveTask(done);
        done.Clear();
    });
    return task;
}

void PortalModel::StepLogic() {
    if (mHardwareTasksQueue.empty()) return;
    // The first task may leave the queue, and be cleared, inside its own step.
    const TaskPtr first = mHardwareTasksQueue.front();
    first->Step();
}

namespace {

template <class Kind> std::ptrdiff_t FirstOf(const std::vector<PortalModel::TaskPtr>& queue) {
    for (std::size_t i = 0; i < queue.size(); ++i)
        if (dynamic_cast<Kind*>(queue[i].get()) != nullptr) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

} // namespace

void PortalModel::BuildOpenTask(bool instantly) {
    const std::ptrdiff_t index = FirstOf<OpenDoorTask>(mHardwareTasksQueue);
    if (index < 0) {
        if (instantly) ClearQueue();
        mHardwareTasksQueue.push_back(Removing(std::make_shared<OpenDoorTask>(*this)));
    } else if (index > 0 && instantly) {
        std::vector<TaskPtr> dropped(mHardwareTasksQueue.begin(), mHardwareTasksQueue.begin() + index);
        mHardwareTasksQueue.erase(mHardwareTasksQueue.begin(), mHardwareTasksQueue.begin() + index);
        for (const TaskPtr& task : dropped) task->Clear();
    }
}

void PortalModel::BuildCloseTask(bool instantly) {
    const std::ptrdiff_t index = FirstOf<CloseDoorTask>(mHardwareTasksQueue);
    if (index < 0) {
        if (instantly) ClearQueue();
        mHardwareTasksQueue.push_back(InnerBuildCloseTask());
    } else if (index > 0 && instantly) {
        std::vector<TaskPtr> dropped(mHardwareTasksQueue.begin(), mHardwareTasksQueue.begin() + index);
        mHardwareTasksQueue.erase(mHardwareTasksQueue.begin(), mHardwareTasksQueue.begin() + index);
        for (const TaskPtr& task : dropped) task->Clear();
    }
}

PortalModel::TaskPtr PortalModel::InnerBuildCloseTask() {
    auto close = std::make_shared<CloseDoorTask>(*this);
    Task* self = close.get();
    close->Failed([this, self](Task& failed) {
        failed.AddTask(std::make_shared<OpenDoorTask>(*this))
            .AddTask(std::make_shared<WaitTask>(*this, FailedDelay))
            .AddTask(std::make_shared<RestartTask>(*self));
    });
    return Removing(std::move(close));
}

void PortalModel::BuildForceOpenTask() {
    ClearQueue();
    mHardwareTasksQueue.push_back(Removing(std::make_shared<ForceOpenDoorTask>(*this)));
}

void PortalModel::BuildForceCloseTask() {
    ClearQueue();
    mHardwareTasksQueue.push_back(Removing(std::make_shared<ForceCloseDoorTask>(*this)));
}

void PortalModel::ManualOpen(Nodus::Object*, bool instantly) {
    BuildOpenTask(instantly);
}

void PortalModel::ManualClose(Nodus::Object*, bool instantly) {
    BuildCloseTask(instantly);
}

void PortalModel::ForceOpen(Nodus::Object*) {
    BuildForceOpenTask();
}

void PortalModel::ForceClose(Nodus::Object*) {
    BuildForceCloseTask();
}

void PortalModel::OnHighOpenPort() {
    if (mState == PortalStates::Closed || mState == PortalStates::Closing) BuildOpenTask(true);
}

void PortalModel::OnHighClosePort() {
    if (mState == PortalStates::Opening || mState == PortalStates::Opened) BuildCloseTask(true);
}

void PortalModel::OnHighChangePort() {
    if (mState == PortalStates::Opening || mState == PortalStates::Opened)
        BuildCloseTask(true);
    else
        BuildOpenTask(true);
}

void PortalModel::OnManagedDisable() {
    ClearQueue();
    Primary::OnManagedDisable();
}

void PortalModel::Declare(ClassTable& table) {
    table.Class<PortalModel, Common::PositionedModel>("PortalModel")
        .Field("mColorGroup", &PortalModel::mColorGroup)
        .Field("mLabel", &PortalModel::mLabel)
        .Field("OpenPort", &PortalModel::OpenPort)
        .Field("ClosePort", &PortalModel::ClosePort)
        .Field("ChangePort", &PortalModel::ChangePort)
        .Field("OpenedPort", &PortalModel::OpenedPort)
        .Field("ClosedPort", &PortalModel::ClosedPort)
        .Port("OnHighOpenPort", &PortalModel::OnHighOpenPort)
        .Port("OnHighClosePort", &PortalModel::OnHighClosePort)
        .Port("OnHighChangePort", &PortalModel::OnHighChangePort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Portals
