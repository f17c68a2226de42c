#pragma once

#include "game/levelobjects/models/common/IColorGroup.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/portals/DoorModelEx.h"
#include "game/levelobjects/models/portals/IPortal.h"
#include "nodus/base/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Nodus {
class Object;
}

namespace Assets::Scripts::LevelObjects::Models::Portals {

// A door or gate that opens and closes over time: a state, a closed-state value from 1 (closed) to 0 (open)
// and a queue of tasks of which only the first is stepped, once per working step, from the subclass's own
// fixed step. Subclasses move their bodies from the action hooks and say whether something blocks closing.
class PortalModel : public Common::Primary<Common::PositionedModel>,
                    public virtual Common::IColorGroup,
                    public virtual Common::IOutPorts,
                    public virtual Common::IInPorts,
                    public virtual IPortal {
public:
    class Task;
    using TaskPtr = std::shared_ptr<Task>;

    // A step of the portal's hardware; children run after the task itself has completed. The portal's own
    // follow-ups (leaving the queue on success, the retry after a failed close) are links, not subscribers, so
    // a warm portal builds its tasks without allocating.
    class Task {
    public:
        Nodus::Event<Task&> OnComplete;
        Nodus::Event<Task&> OnSuccess;
        Nodus::Event<Task&> OnFailed;

        virtual ~Task() = default;

        bool Completed() const { return mCompleted; }
        bool Succeeded() const { return mSuccess; }
        std::size_t ChildCount() const { return mNextTasks.size(); }
        Task* Child(std::size_t index) const { return mNextTasks[index].get(); }

        void Step();
        void Complete(bool success);
        Task& AddTask(TaskPtr child);
        Task& Then(TaskPtr child) { return AddTask(std::move(child)); }
        Task& Success(std::function<void(Task&)> handler);
        Task& Failed(std::function<void(Task&)> handler);
        void Restart();
        void Clear();

    protected:
        virtual void InnerStep() = 0;
        virtual void InnerRestart() {}
        // Back to a new task's state, for reuse.
        virtual void InnerReset() { InnerRestart(); }

    private:
        friend class PortalModel;
        enum class Retry { None, AfterDelay, AfterObstacleLeaves };

        void Reset();
        void RaiseComplete();
        void OnChildComplete(Task& child);

        std::vector<TaskPtr> mNextTasks;
        bool mCompleted = false;
        bool mSuccess = false;
        Task* mParent = nullptr;
        // Success takes the task out of this portal's queue and clears it.
        PortalModel* mQueue = nullptr;
        // Failure makes this portal re-open, wait and restart the task.
        PortalModel* mRetryPortal = nullptr;
        Retry mRetry = Retry::None;
    };

    class RestartTask final : public Task {
    public:
        explicit RestartTask(Task& target) : mTarget(&target) {}
        Task* Target() const { return mTarget; }
        void SetTarget(Task& target) { mTarget = &target; }

    protected:
        void InnerStep() override;

    private:
        Task* mTarget;
    };

    class WaitTask final : public Task {
    public:
        WaitTask(PortalModel& target, float delay) : mTarget(&target), mDelay(delay) {}
        void SetDelay(float delay) { mDelay = delay; }

    protected:
        void InnerStep() override;
        void InnerReset() override { mTimer = 0.0f; }

    private:
        PortalModel* mTarget;
        float mTimer = 0.0f;
        float mDelay;
    };

    class WaitForObstacleLeaveTask final : public Task {
    public:
        explicit WaitForObstacleLeaveTask(PortalModel& target) : mTarget(&target) {}

    protected:
        void InnerStep() override;

    private:
        PortalModel* mTarget;
    };

    class OpenDoorTask final : public Task {
    public:
        explicit OpenDoorTask(PortalModel& target) : mTarget(&target) {}

    protected:
        void InnerStep() override;
        void InnerRestart() override { mFirstStep = true; }

    private:
        bool mFirstStep = true;
        PortalModel* mTarget;
    };

    class ForceOpenDoorTask final : public Task {
    public:
        explicit ForceOpenDoorTask(PortalModel& target) : mTarget(&target) {}

    protected:
        void InnerStep() override;

    private:
        PortalModel* mTarget;
    };

    class ForceCloseDoorTask final : public Task {
    public:
        explicit ForceCloseDoorTask(PortalModel& target) : mTarget(&target) {}

    protected:
        void InnerStep() override;

    private:
        PortalModel* mTarget;
    };

    class CloseDoorTask final : public Task {
    public:
        explicit CloseDoorTask(PortalModel& target) : mTarget(&target) {}

    protected:
        void InnerStep() override;
        void InnerRestart() override { mFirstStep = true; }

    private:
        bool mFirstStep = true;
        PortalModel* mTarget;
    };

    static constexpr float DefaultClosedStateNv = 1.0f;
    static constexpr float DefaultSpeedNv = 1.0f;
    static constexpr float FailedDelay = 1.0f;

    // The portal and its previous state.
    Nodus::Event<PortalModel&, PortalStates> OnStateChanged;

    // Editor-set.
    Core::Gameplay::ColorGroup mColorGroup = Core::Gameplay::ColorGroup::Red;
    std::string mLabel;
    Common::InPort* OpenPort = nullptr;
    Common::InPort* ClosePort = nullptr;
    Common::InPort* ChangePort = nullptr;
    Common::OutPort* OpenedPort = nullptr;
    Common::OutPort* ClosedPort = nullptr;

    PortalModel();
    ~PortalModel() override;

    Core::Gameplay::ColorGroup GetColorGroup() const override { return mColorGroup; }
    void SetColorGroup(Core::Gameplay::ColorGroup group) override;
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }

    virtual float ClosedStateNv() const { return mClosedStateNv; }
    // Closed-state units per second.
    virtual float SpeedNv() const { return DefaultSpeedNv; }
    float OpenCloseTime() const { return 1.0f / SpeedNv(); }
    PortalStates State() const { return mState; }
    bool IsOpen() const { return mState == PortalStates::Opened; }
    // The sign in which the closed-state value moves: -1 opening, +1 closing, 0 at rest.
    float SpeedSign() const;

    // The queue as it stands, first task first.
    const std::vector<TaskPtr>& Tasks() const { return mHardwareTasksQueue; }

    // Steps the first task; the subclass calls it from its fixed step.
    virtual void StepLogic();
    virtual void BuildOpenTask(bool instantly);
    virtual void BuildForceOpenTask();
    virtual void BuildForceCloseTask();
    virtual void BuildCloseTask(bool instantly);
    virtual TaskPtr InnerBuildCloseTask();

    // What level scripts call; the sender is not used.
    void ManualOpen(Nodus::Object* sender, bool instantly);
    void ManualClose(Nodus::Object* sender, bool instantly);
    void ForceOpen(Nodus::Object* sender);
    void ForceClose(Nodus::Object* sender);

    virtual void OnHighOpenPort();
    virtual void OnHighClosePort();
    virtual void OnHighChangePort();
    std::vector<Common::InPort*> GetInPorts() override { return {OpenPort, ClosePort, ChangePort}; }
    std::vector<Common::OutPort*> GetOutPorts() override { return {OpenedPort, ClosedPort}; }

    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

protected:
    virtual bool HasObstacles_OnClosing() { return false; }
    virtual void Action_ForceOpened() {}
    virtual void Action_ForceClosed() {}
    virtual void Action_Closed() {}
    virtual void Action_Opened() {}
    virtual void Action_StartOpening() {}
    virtual void Action_StartClosing() {}

    void UpdateState(PortalStates state);
    // Sets state and value without an event or a port, as a door switched out of play does.
    void ResetClosed();
    void ClearQueue();
    // Clears and removes that many tasks from the front of the queue.
    void DropFront(std::ptrdiff_t count);
    void RemoveTask(Task& task);
    // A close task whose failure re-opens the portal, then waits a second or until nothing is in the way, and
    // restarts it.
    TaskPtr MakeCloseTask(bool waitForObstacleToLeave);
    // A free task of the kind from the portal's own pool, as new, or a new one made with the arguments; its
    // success takes it out of the queue when it is queued.
    template <class Kind, class... Args> std::shared_ptr<Kind> Take(bool queued, Args&&... args);
    static void Raise(Common::OutPort* port);

    PortalStates mState = PortalStates::Closed;
    float mClosedStateNv = DefaultClosedStateNv;
    std::vector<TaskPtr> mHardwareTasksQueue;

private:
    void AddRetry(Task& failed);

    // Every task the portal made; one only the pool holds is free.
    std::vector<TaskPtr> mTaskPool;
};

} // namespace Assets::Scripts::LevelObjects::Models::Portals
