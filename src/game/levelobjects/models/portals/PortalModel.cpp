/*
 * Runs a door as a queue of tasks: open, close and force requests build them, and StepLogic steps
 * the front one, which moves mClosedStateNv between 1 and 0, updates mState and fires the out
 * ports. A task that succeeds leaves the queue; a close that fails stays in front and gets
 * children that re-open the door, wait and restart it. Tasks come from the portal's pool and are
 * free again once no queue, parent or running step holds them.
 */
#include "game/levelobjects/models/portals/PortalModel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "host/content/ClassTableFields.h"
#include "nodus/step/Step.h"

#include <algorithm>
#include <typeinfo>

namespace Assets::Scripts::LevelObjects::Models::Portals {

void PortalModel::Task::Step() {
    if (!mCompleted) {
        InnerStep();
        return;
    }
    // Children run in order, one per step: the first unfinished one gets the call. Only its
    // InnerStep runs, so children added to a child would not be stepped from here.
    for (std::size_t i = 0; i < mNextTasks.size(); ++i) {
        if (mNextTasks[i]->Completed()) continue;
        // A restart stepped here drops its parent's children, itself among them.
        const TaskPtr child = mNextTasks[i];
        child->InnerStep();
        return;
    }
}

// A task with children can come here twice: at its own completion, and again from OnChildComplete
// once the last child is done.
void PortalModel::Task::RaiseComplete() {
    OnComplete.Raise(*this);
    if (mParent != nullptr) mParent->OnChildComplete(*this);
}

// Marks the task done first, so handlers and the parent's check already see it as completed. Only
// success takes it out of the queue; a failed task keeps its place, and its retry holds up
// whatever is queued behind it.
void PortalModel::Task::Complete(bool success) {
    mCompleted = true;
    mSuccess = success;
    RaiseComplete();
    if (mSuccess) {
        OnSuccess.Raise(*this);
        // Read after the handlers have run: one that emptied the queue has also cleared this task,
        // leaving null here.
        if (PortalModel* queue = mQueue) {
            queue->RemoveTask(*this);
            Clear();
        }
    } else {
        if (mRetryPortal != nullptr) mRetryPortal->AddRetry(*this);
        OnFailed.Raise(*this);
    }
}

PortalModel::Task& PortalModel::Task::AddTask(TaskPtr child) {
    child->mParent = this;
    mNextTasks.push_back(std::move(child));
    return *this;
}

void PortalModel::Task::OnChildComplete(Task& child) {
    child.mParent = nullptr;
    const bool all = std::all_of(mNextTasks.begin(), mNextTasks.end(),
                                 [](const TaskPtr& next) { return next->Completed(); });
    if (all && mCompleted) RaiseComplete();
}

PortalModel::Task& PortalModel::Task::Success(std::function<void(Task&)> handler) {
    OnSuccess.Add(std::move(handler));
    return *this;
}

PortalModel::Task& PortalModel::Task::Failed(std::function<void(Task&)> handler) {
    OnFailed.Add(std::move(handler));
    return *this;
}

// Handlers and the queue and retry links stay, so a restarted close can fail and retry again.
// RestartTask is itself one of the children and completes after this call; with mParent cut, it
// has no parent left to notify.
void PortalModel::Task::Restart() {
    mCompleted = false;
    for (const TaskPtr& next : mNextTasks) next->mParent = nullptr;
    mNextTasks.clear();
    InnerRestart();
}

// Works down through the children, and emptying mNextTasks lets go of them so the pool can reuse
// them. mCompleted and mSuccess stay as they are; Reset sets those.
void PortalModel::Task::Clear() {
    OnFailed.Clear();
    OnSuccess.Clear();
    OnComplete.Clear();
    mQueue = nullptr;
    mRetryPortal = nullptr;
    mRetry = Retry::None;
    for (const TaskPtr& next : mNextTasks) {
        next->mParent = nullptr;
        next->Clear();
    }
    mNextTasks.clear();
}

void PortalModel::Task::Reset() {
    Clear();
    mParent = nullptr;
    mCompleted = false;
    mSuccess = false;
    InnerReset();
}

void PortalModel::RestartTask::InnerStep() {
    mTarget->Restart();
    Complete(true);
}

void PortalModel::WaitTask::InnerStep() {
    // The timer is tested before it grows: with a delay of 1 and steps of 0.25, four steps fill it
    // and the fifth completes.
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
    // Arrival is noticed one step late: at speed 1 and steps of 0.25, a closed door goes 0.75,
    // 0.5, 0.25, 0 and reports Opened on the fifth step. A door already open reports at once, with
    // no start action.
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
    // Comes ahead of the arrival test, so an obstacle fails the close even when the value has
    // reached 1 but Closed is not yet reported.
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

// Finishes in one step without asking about obstacles, so unlike CloseDoorTask it does not fail or
// retry.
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

// Repeats are ignored, so the door tasks can call this on every moving step and still raise
// OnStateChanged once per change.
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
    for (const TaskPtr& task : mHardwareTasksQueue) task->Clear();
    mHardwareTasksQueue.clear();
}

void PortalModel::RemoveTask(Task& task) {
    const auto found = std::find_if(mHardwareTasksQueue.begin(), mHardwareTasksQueue.end(),
                                    [&task](const TaskPtr& queued) { return queued.get() == &task; });
    if (found != mHardwareTasksQueue.end()) mHardwareTasksQueue.erase(found);
}

// Reuse needs the exact type and a use count of 1, meaning nothing but the pool holds the task.
// The arguments reach only a newly built task, so a caller whose delay or target varies sets it
// again afterwards.
template <class Kind, class... Args> std::shared_ptr<Kind> PortalModel::Take(bool queued, Args&&... args) {
    std::shared_ptr<Kind> task;
    for (const TaskPtr& pooled : mTaskPool)
        if (const Task& free = *pooled; pooled.use_count() == 1 && typeid(free) == typeid(Kind)) {
            task = std::static_pointer_cast<Kind>(pooled);
            task->Reset();
            break;
        }
    if (!task) {
        task = std::make_shared<Kind>(std::forward<Args>(args)...);
        mTaskPool.push_back(task);
    }
    if (queued) task->mQueue = this;
    return task;
}

PortalModel::TaskPtr PortalModel::MakeCloseTask(bool waitForObstacleToLeave) {
    auto close = Take<CloseDoorTask>(true, *this);
    close->mRetryPortal = this;
    close->mRetry = waitForObstacleToLeave ? Task::Retry::AfterObstacleLeaves : Task::Retry::AfterDelay;
    return close;
}

// The order added is the order run: a close blocked at 0.6 first opens to 0, then waits, then
// restarts from 0. RestartTask comes last because it drops its siblings.
void PortalModel::AddRetry(Task& failed) {
    failed.AddTask(Take<OpenDoorTask>(false, *this));
    if (failed.mRetry == Task::Retry::AfterObstacleLeaves) {
        failed.AddTask(Take<WaitForObstacleLeaveTask>(false, *this));
    } else {
        auto wait = Take<WaitTask>(false, *this, FailedDelay);
        wait->SetDelay(FailedDelay);
        failed.AddTask(std::move(wait));
    }
    auto restart = Take<RestartTask>(false, failed);
    restart->SetTarget(failed);
    failed.AddTask(std::move(restart));
}

void PortalModel::StepLogic() {
    if (mHardwareTasksQueue.empty()) return;
    // The first task may leave the queue, and be cleared, inside its own step.
    const TaskPtr first = mHardwareTasksQueue.front();
    first->Step();
}

namespace {

// Looks at queued tasks only, not their children, so the re-opening inside a failed close does not
// count as a queued open.
template <class Kind> std::ptrdiff_t FirstOf(const std::vector<PortalModel::TaskPtr>& queue) {
    for (std::size_t i = 0; i < queue.size(); ++i)
        if (dynamic_cast<Kind*>(queue[i].get()) != nullptr) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

} // namespace

// The count must not exceed the queue's length.
void PortalModel::DropFront(std::ptrdiff_t count) {
    for (std::ptrdiff_t i = 0; i < count; ++i) mHardwareTasksQueue[static_cast<std::size_t>(i)]->Clear();
    mHardwareTasksQueue.erase(mHardwareTasksQueue.begin(), mHardwareTasksQueue.begin() + count);
}

// An open already queued is not doubled. With close then open queued, an instant request drops the
// close, while a plain one changes nothing. An open already in front is left alone, and a close
// behind it still runs.
void PortalModel::BuildOpenTask(bool instantly) {
    const std::ptrdiff_t index = FirstOf<OpenDoorTask>(mHardwareTasksQueue);
    if (index < 0) {
        if (instantly) ClearQueue();
        mHardwareTasksQueue.push_back(Take<OpenDoorTask>(true, *this));
    } else if (index > 0 && instantly) {
        DropFront(index);
    }
}

void PortalModel::BuildCloseTask(bool instantly) {
    const std::ptrdiff_t index = FirstOf<CloseDoorTask>(mHardwareTasksQueue);
    if (index < 0) {
        if (instantly) ClearQueue();
        mHardwareTasksQueue.push_back(InnerBuildCloseTask());
    } else if (index > 0 && instantly) {
        DropFront(index);
    }
}

PortalModel::TaskPtr PortalModel::InnerBuildCloseTask() {
    return MakeCloseTask(false);
}

// Drops pending work, an unfinished retry included; the jump itself happens on the next StepLogic,
// not in this call.
void PortalModel::BuildForceOpenTask() {
    ClearQueue();
    mHardwareTasksQueue.push_back(Take<ForceOpenDoorTask>(true, *this));
}

void PortalModel::BuildForceCloseTask() {
    ClearQueue();
    mHardwareTasksQueue.push_back(Take<ForceCloseDoorTask>(true, *this));
}

// Acts whatever mState is, unlike the port handlers below, which check it first.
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

// Goes by state, not by queue: while a failed close waits fully re-opened, the state is Opened, so
// this signal is ignored and the retry goes on.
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

// Pending work is dropped, but mState and mClosedStateNv are not reset here, even halfway through
// a move.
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
