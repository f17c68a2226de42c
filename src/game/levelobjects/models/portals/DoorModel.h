#pragma once

#include "game/core/progress/ProgressEnums.h"
#include "game/core/progress/ProgressEventType.h"
#include "game/levelobjects/models/heromisc/IInteracting.h"
#include "game/levelobjects/models/heromisc/IUIHeroInteraction.h"
#include "game/levelobjects/models/heromisc/InteractionTrigger.h"
#include "game/levelobjects/models/portals/PortalModel.h"
#include "nodus/base/GuidEx.h"

#include <utility>
#include <vector>

namespace Assets::Scripts::Core::Gameplay {
class ILevelSelectorPanel;
class IResultsScreen;
} // namespace Assets::Scripts::Core::Gameplay

namespace Assets::Scripts::LevelObjects::Models::Portals {

// Where a door leads when it does not lead to the current hub.
class ICustomDoor {
public:
    virtual ~ICustomDoor() = default;

    virtual bool GetUseCustomDestination() const = 0;
    virtual void SetUseCustomDestination(bool value) = 0;
    virtual const Nodus::GuidEx& GetCustomDestination() const = 0;
    virtual void SetCustomDestination(const Nodus::GuidEx& id) = 0;
    virtual bool GetPassThrough() const = 0;
    virtual void SetPassThrough(bool value) = 0;
};

// A portal door the hero stands in front of: its interaction trigger exists while it opens or is open, and it
// will not close on something standing in it; it can be taken out of play and names a destination.
class DoorModel : public PortalModel, public virtual ICustomDoor, public virtual HeroMisc::IInteractingObject {
public:
    Nodus::Event<bool> OnLampEnableManagedStateChanged;
    Nodus::Event<Common::Model*> OnSomethingEnter;

    // Editor-set.
    std::string mDoor;
    bool mUseCustomDestination = false;
    Nodus::GuidEx mCustomDestination;
    bool mPassThrough = false;
    Host::Transform* InteractionAnchor = nullptr;
    Common::OutPort* EnteredPort = nullptr;
    Common::InPort* OnLampPort = nullptr;
    Common::InPort* OffLampPort = nullptr;

    bool GetUseCustomDestination() const override { return mUseCustomDestination; }
    void SetUseCustomDestination(bool value) override { mUseCustomDestination = value; }
    const Nodus::GuidEx& GetCustomDestination() const override { return mCustomDestination; }
    void SetCustomDestination(const Nodus::GuidEx& id) override { mCustomDestination = id; }
    bool GetPassThrough() const override { return mPassThrough; }
    void SetPassThrough(bool value) override { mPassThrough = value; }

    Host::Transform* InteractionPoint() override { return InteractionAnchor; }
    Host::Transform* Transform() override { return &transform(); }
    // Open with nothing left to do.
    bool CanInteract() override;

    Nodus::Physics::PxBody* Trigger() const { return mTrigger.Body(); }
    const Nodus::Object* SomethingIn() const { return mSomethingIn; }
    bool GetActive() const { return mActive; }
    // Out of play the door is closed at once, without an event or a port.
    void SetActive(bool active);
    const std::string& Door() const { return mDoor; }
    void SetDoor(const std::string& door) { mDoor = door; }
    Core::Gameplay::Level* Owner() const;
    Nodus::GuidEx GetDestinationLevel() const;

    void Enter(Common::Model* model, Nodus::Object* sender);
    void ForcePlaceSomethingIn(Nodus::Object* something) { mSomethingIn = something; }
    void ForceRemoveSomethingIn(Nodus::Object*) { mSomethingIn = nullptr; }

    void OnHighOpenPort() override;
    void OnHighClosePort() override;
    void OnHighChangePort() override;
    void OnHighOnLampPort() { OnLampEnableManagedStateChanged.Raise(true); }
    void OnHighOffLampPort() { OnLampEnableManagedStateChanged.Raise(false); }
    std::vector<Common::InPort*> GetInPorts() override {
        return {OpenPort, ClosePort, ChangePort, OnLampPort, OffLampPort};
    }
    std::vector<Common::OutPort*> GetOutPorts() override { return {OpenedPort, ClosedPort, EnteredPort}; }
    TaskPtr InnerBuildCloseTask() override;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void ManagedFixedUpdate() override;

    static void Declare(ClassTable& table);

protected:
    bool HasObstacles_OnClosing() override { return mSomethingIn != nullptr; }
    void Action_StartOpening() override { DestroyTrigger(); }
    void Action_Opened() override { CreateTrigger(); }
    void Action_ForceOpened() override { CreateTrigger(); }
    void Action_StartClosing() override { DestroyTrigger(); }
    void Action_Closed() override { DestroyTrigger(); }
    void Action_ForceClosed() override { DestroyTrigger(); }

    void CreateTrigger() { mTrigger.Create(*this, *this); }
    void DestroyTrigger() { mTrigger.Destroy(*this); }

    bool mActive = true;

private:
    HeroMisc::InteractionTrigger mTrigger;
    Nodus::Object* mSomethingIn = nullptr;
};

// A door placed with a destination of its own.
class CustomDoorModel : public DoorModel {
public:
    static void Declare(ClassTable& table);
};

// A level's door that lends the hero the results panel.
class LevelDoorModel : public DoorModel, public virtual HeroMisc::IUIHeroInteraction {
public:
    Nodus::Event<HeroMisc::IUIHeroInteraction*> OnChoiceIsMade;

    // Editor-set.
    Core::Gameplay::IResultsScreen* InteractionUITemplate = nullptr;

    Core::Gameplay::IResultsScreen* UIInstance() const { return mUIInstance; }
    Core::Gameplay::ILentPanel* GetInteractionInterface(const void* sender) override;
    void ReturnInteractionInterface(Core::Gameplay::ILentPanel* panel) override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    void Panel_HomeClick() { OnChoiceIsMade.Raise(this); }

    Core::Gameplay::IResultsScreen* mUIInstance = nullptr;
    Nodus::Subscription mHomeClick;
    Nodus::Subscription mHide;
};

// The level's entrance portal.
class StartDoorModel : public LevelDoorModel {
public:
    static void Declare(ClassTable& table);
};

// A level's exit portal, shown and hidden by the level.
class FinishDoorModel : public LevelDoorModel {
public:
    // Editor-set.
    Common::InPort* ShowPort = nullptr;
    Common::InPort* HidePort = nullptr;

    void OnHighShowPort() { SetActive(true); }
    void OnHighHidePort() { SetActive(false); }
    std::vector<Common::InPort*> GetInPorts() override {
        return {OpenPort, ClosePort, ChangePort, OnLampPort, OffLampPort, ShowPort, HidePort};
    }

    static void Declare(ClassTable& table);
};

// The hub's door to the selected level: while closed it offers a selector trigger, while open its door
// trigger; its destination is the last selected level.
class HubDoorModel : public DoorModel, public virtual HeroMisc::IUIHeroInteraction {
public:
    using AccessEntry = std::pair<Nodus::GuidEx, Core::LevelAccessState>;

    Nodus::Event<HubDoorModel*> OnDestinationChanged;
    Nodus::Event<HubDoorModel*> OnAccessChanged;

    // Editor-set.
    Core::Gameplay::ILevelSelectorPanel* InteractionUITemplate = nullptr;

    // Usable while some level is open, whatever the door's state.
    bool CanInteract() override;
    Core::Gameplay::ILevelSelectorPanel* UIInstance() const { return mUIInstance; }
    Core::Gameplay::ILentPanel* GetInteractionInterface(const void* sender) override;
    void ReturnInteractionInterface(Core::Gameplay::ILentPanel* panel) override;
    Nodus::Physics::PxBody* SelectorTrigger() const { return mSelectorTrigger.Body(); }

    void PlayBtnPressed() { BuildOpenTask(false); }
    void ChangeSelectedLevel(const Nodus::GuidEx& id);
    void ChangeLevelsAccess(const std::vector<AccessEntry>& list, Core::ProgressEventType eventType);
    const std::vector<AccessEntry>& AccessStateOfLevels() const { return mAccessStateOfLevels; }
    Core::ProgressEventType AccessChangingMode() const { return mAccessChangingMode; }

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

protected:
    void Action_StartOpening() override { Offer(false); }
    void Action_Opened() override { Offer(true); }
    void Action_ForceOpened() override { Offer(true); }
    void Action_StartClosing() override { Offer(false); }
    void Action_Closed() override { Offer(false); }
    void Action_ForceClosed() override { Offer(false); }

private:
    // One trigger at a time: the door's while open, the selector's otherwise.
    void Offer(bool door);

    HeroMisc::InteractionTrigger mSelectorTrigger;
    std::vector<AccessEntry> mAccessStateOfLevels;
    Core::ProgressEventType mAccessChangingMode = Core::ProgressEventType::ReloadAll;
    Core::Gameplay::ILevelSelectorPanel* mUIInstance = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Portals
