#pragma once

#include "nodus/base/Param.h"
#include "nodus/statemachine/SmFwd.h"
#include "nodus/statemachine/SmNetCommands.h"
#include "nodus/statemachine/SmObject.h"
#include "nodus/statemachine/run/SmBlock.h"
#include "nodus/statemachine/storage/SmAccess.h"
#include "nodus/variant/Var.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Nodus::StateMachine {

// One running state machine: its storage, its layers in update order, the
// registry of its components by id and the targets whose methods its programs
// call. It disposes itself when its last target leaves.
class SmMachine final : public SmObject, public ISmName {
public:
    // Registers the machine as id 0 and makes the storage ("DeltaTime" is 1).
    SmMachine(SmNetScene& scene, std::string name, std::int32_t id, Object* target);
    ~SmMachine() override;

    const std::string& Name() const override { return mName; }
    // None once disposed.
    SmNetScene* Scene() const { return mScene; }
    SmManualControl* ManualControl() const { return mManualControl; }
    void SetManualControl(SmManualControl* manualControl) { mManualControl = manualControl; }
    std::int32_t Id() const { return mId; }
    // True only while a full save is being loaded.
    bool FullSave() const { return mFullSave; }
    bool IsDisposed() const { return mDispose; }

    const std::vector<std::unique_ptr<SmLayer>>& Layers() const { return mLayers; }
    const std::vector<std::unique_ptr<SmParameter>>& Parameters() const;
    SmStorage& Storage() const { return *mStorage; }
    // The users in the order they were added.
    const std::vector<Object*>& Targets() const { return mTargets; }
    // The object the machine was made for.
    Object* Target() const { return mTarget; }

    // Debug viewers subscribed to the machine; while 0 nothing is reported.
    std::int32_t Ref() const { return mRef; }
    std::int32_t IncRef() { return ++mRef; }
    std::int32_t DecRef() { return --mRef; }

    // The next component id: 1, 2, 3, ..., or -1, -2, ... while a full save loads.
    std::int32_t GetId();
    // An id already registered fails with DuplicateKeyException.
    void AddComponent(SmComponent& component);
    void RemoveComponent(SmComponent& component);
    // The component or the machine (id 0), or none.
    SmObject* GetObject(std::int32_t id) const;

    // Packs the data into a list for the scene, addressed to the component.
    void SendCommand(SmNetCommands command, const SmComponent& component,
                     std::initializer_list<Variant::Var> data);
    void SendCommand(SmNetCommands command, std::int32_t componentId,
                     std::initializer_list<Variant::Var> data);

    // Updates the layers in order through the flat program. A machine
    // disposed from inside its own update finishes the update first and is
    // disposed on the way out.
    void Update();
    // One step of one layer of this machine.
    void UpdateLayer(const SmLayer& layer);

    // The flat program that runs the step: shared with the machines made from
    // the same definition until the model is edited, then compiled anew from
    // this machine's own model at the next update.
    const SmRunProgram& RunProgram();
    // Takes the shared program when it fits this machine, or compiles one
    // and offers it as the shared program when there is none yet.
    void ShareRunProgram(std::shared_ptr<const SmRunProgram>& shared);
    // Called by every edit of the model's structure or code.
    void InvalidateRun() { mRunStale = true; }
    // The step changed the current state of the layer at that index.
    void CurrentStateChanged(std::size_t layer);

    // Readies the target's class's callbacks with the scene's method
    // resolver, then subscribes it; a second subscription of one object fails.
    void AddUser(Object& target);
    // The machine disposes itself when no target is left.
    void RemoveUser(Object& target);
    void TargetsChanged();

    void Load(const Variant::Var& node);
    Variant::Var Save(bool full) const;
    void Dispose();

    // The storage's typed write.
    void SetValue(const std::string& paramName, Param value);
    SmLayer* FindLayer(std::string_view name) const;

    SmLayer& SysCreateLayer(const std::string& layerName);
    void SysDestroyLayer(SmLayer& layer);
    void SysRenameLayer(SmLayer& layer, const std::string& layerName);
    void SysChangeLayerIndex(SmLayer& layer, std::int32_t delta);
    SmParameter& SysCreateParameter(const std::string& paramName, SmAccess access,
                                    std::optional<std::string> destination, Param value);
    void SysDestroyParameter();

    // Edit requests addressed to the machine itself.
    void CreateLayer(const std::optional<std::string>& layerName);
    void CreateParameter(const std::optional<std::string>& name, SmAccess access,
                         const std::optional<std::string>& destination, Param value);

    // The scene's handles register here, so that a machine that goes away
    // leaves none of them pointing at it.
    void AttachHandle(SmUserMachine& handle);
    void DetachHandle(SmUserMachine& handle);

    std::string ToString() const override { return mName; }

    // The block of values and running state shared by the storage, the
    // layers and the flat program.
    SmBlock& Block() { return mBlock; }
    // Ask for what an update reads first, ahead of it: the machine's own
    // fields, then (once those are in) the block's first values.
    void PrefetchFields() const {
        __builtin_prefetch(&mDispose);
        __builtin_prefetch(&mBlock);
    }
    void PrefetchBlock() const { mBlock.Prefetch(); }

private:
    void EndUpdate();

    // What the fixed step reads first, together.
    bool mDispose = false;
    bool mRunStale = true;
    std::int32_t mUpdating = 0;
    std::int32_t mRef = 0;
    std::shared_ptr<const SmRunProgram> mRun;
    SmBlock mBlock;

    SmNetScene* mScene;
    SmManualControl* mManualControl = nullptr;
    const std::int32_t mId;
    bool mFullSave = false;
    // Declared before the parts that register in it, so it outlives them.
    std::unordered_map<std::int32_t, SmObject*> mObjects;
    std::int32_t mIdCounter = 0;
    const std::string mName;
    std::vector<Object*> mTargets;
    Object* mTarget;
    std::unique_ptr<SmStorage> mStorage;
    std::vector<std::unique_ptr<SmLayer>> mLayers;
    std::vector<SmUserMachine*> mHandles;
    bool mDisposePending = false;
};

} // namespace Nodus::StateMachine
