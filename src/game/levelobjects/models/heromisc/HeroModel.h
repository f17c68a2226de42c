#pragma once

#include "game/common/SpriteReference.h"
#include "game/levelobjects/models/common/DamageSourceInfo.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/StrategyFlipModel.h"
#include "game/levelobjects/models/common/ports/PortArgument.h"
#include "game/levelobjects/models/heromisc/IHero.h"
#include "game/levelobjects/models/heromisc/InventoryItem.h"
#include "game/levelobjects/models/common/IMoveTo.h"
#include "game/levelobjects/models/common/IReversal.h"
#include "game/levelobjects/models/common/ISpeechActor.h"
#include "game/levelobjects/models/heromisc/IInteracting.h"
#include "game/levelobjects/models/heromisc/LookAtTargetAxisMovementType.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "nodus/base/Bounds2f.h"
#include "nodus/base/Bounds2i.h"
#include "nodus/base/Event.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Vector2f.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Assets::Scripts::LevelObjects::Views {
class HeroView;
}

namespace Assets::Scripts::Effects {
class PressureDestructionEffect;
}

namespace Assets::Scripts::LevelObjects::Models::Mobs {
class IExternalContact;
}

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {
class CodeChipReaderModel;
class StoryChipReaderModel;
} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

class CodeChipInventoryItem;
class FreeSpaceAboveHeadFilter;
class StoryChipInventoryItem;
class HeroDebug;
class HeroInputController;
class HeroInteraction;
class HeroProgress;

enum class InventoryChangingAction : std::int32_t {
    Add = 0,
    Remove = 1,
    Update = 2,
};

// How the hero is shown: as the player's character, or as an actor of a cut-scene.
enum class HeroViewType : std::int32_t {
    Normal = 0,
    CutScene = 1,
};

// The player's character, one per play level, found by the label "Hero": a box body on the Hero layer,
// walked and jumped by the flip strategy under the hero machine, fed by the input, interaction and
// progress parts beside it. The machine decides; the hero offers it callbacks named after its states, and
// reports what happens to its view, the camera, the HUD and the level through its events.
class HeroModel : public Common::Primary<Common::StrategyFlipModel>,
                  public virtual IHero,
                  public virtual IInteracting,
                  public virtual Common::ISpeechActor,
                  public virtual Common::IReversal,
                  public virtual Common::IMoveTo,
                  public virtual Common::IRotateTo {
public:
    static const std::string Label;
    static constexpr Host::Color DialogBorderColor{0.45f, 0.8f, 0.45f, 1.0f};
    // The height of the crouching body.
    static constexpr float SquatHeight = 0.5f;

    HeroModel();
    ~HeroModel() override;

    Nodus::Event<Nodus::GuidEx, bool> OnSecretFoundStateChanged;
    Nodus::Event<> OnMove;
    Nodus::Event<std::int32_t> OnStartAttack;
    Nodus::Event<std::int32_t> OnShot;
    Nodus::Event<> OnJump;
    // The hero and the models under it; the list is the hero's and is refilled at the next landing.
    Nodus::Event<Common::IModel*, const std::vector<Common::IModel*>&> OnLanded;
    Nodus::Event<> OnSitDownStateChanged;
    Nodus::Event<Common::IModel*> OnHeadPunch;
    // The look target (none to clear), how its axes are followed, and whether the view eases there.
    Nodus::Event<const Host::Transform*, LookAtTargetAxisMovementType, bool> OnLookTargetChanged;
    // On, the offset, the depth, smooth.
    Nodus::Event<bool, Nodus::Vector2f, float, bool> OnLookFocusChanged;
    // Relayed from the input part, with the input state before the change.
    Nodus::Event<bool> OnLockInputStateChanged;
    Nodus::Event<HeroViewType> OnViewTypeChanged;
    Nodus::Event<> OnChillingStart;
    Nodus::Event<> OnChillingUpdate;
    Nodus::Event<> OnChillingEnd;
    // Raised when the hero starts to die, with the last hit taken, if any.
    Nodus::Event<const Common::DamageSourceInfo*> OnStartDestruction;
    // Raised when its object is destroyed.
    Nodus::Event<HeroModel*> OnDestroyed;
    // The item passed in, which is not always the entry that changed.
    Nodus::Event<InventoryItem*, InventoryChangingAction> OnInventoryChanged;
    Nodus::Event<WeaponSlot*> OnWeaponEquipmentChanged;
    Nodus::Event<AddsSlot*> OnSelectedAddsChanged;

    enum class AbilityType : std::int32_t {
        Defence = 0,
    };

    // What an item grants while it lasts: it ends when its item's destruction time has run out.
    class PassiveAbility {
    public:
        PassiveAbility(InventoryItem& reason, AbilityType type);
        virtual ~PassiveAbility() = default;
        PassiveAbility(const PassiveAbility&) = delete;
        PassiveAbility& operator=(const PassiveAbility&) = delete;

        Nodus::Event<PassiveAbility*> OnEnd;
        const AbilityType Type;

        InventoryItem* Reason() const { return mReason; }
        // The item takes the hit instead of the hero.
        virtual void TakeDamage(float damage);
        void ManualUpdate(float deltaTime);

    private:
        InventoryItem* mReason;
        Nodus::Subscription mReasonDestroyed;
    };

    // The point turned to, before and after the turn's wait.
    Nodus::Event<Host::Vector3> OnStartFlip;
    Nodus::Event<Host::Vector3> OnEndFlip;
    Nodus::Event<Host::Vector3> OnStartRotate;
    Nodus::Event<> OnEndRotate;

    Nodus::Event<PassiveAbility*> OnAbilityActivated;
    Nodus::Event<PassiveAbility*> OnAbilityDeactivated;

    // The last hit received, also one an ability took.
    std::optional<Common::DamageSourceInfo> mLastTakenDamage;
    const std::optional<Common::DamageSourceInfo>& DamageInfo() const { return mLastTakenDamage; }

    // Editor-set.
    Host::TextAsset* StateMachine = nullptr;
    HeroInputController* InputPart = nullptr;
    HeroInteraction* InteractionPart = nullptr;
    Views::HeroView* View = nullptr;
    HeroProgress* ProgressPart = nullptr;
    HeroDebug* Debug = nullptr;
    Effects::PressureDestructionEffect* PressureDestructionEffect = nullptr;
    Common::InPort* InputOnPort = nullptr;
    Common::InPort* InputOffPort = nullptr;
    Common::InPort* WentInPort = nullptr;
    Scripts::Common::SpriteReference Sprite;
    // Not read by the hero; its speech anchor is the view's.
    Host::Transform* SpeechAnchor = nullptr;

    // The standing height, from the local box at enable.
    float Height = 0.0f;

    // Handles on the machine's variables, taken at enable.
    Nodus::StateMachine::SmBool* Enable = nullptr;
    Nodus::StateMachine::SmFloat* PhysicalDamage = nullptr;
    Nodus::StateMachine::SmFloat* ElectricalDamage = nullptr;
    Nodus::StateMachine::SmFloat* AcidDamage = nullptr;
    Nodus::StateMachine::SmFloat* OpticalDamage = nullptr;
    Nodus::StateMachine::SmFloat* RadiationSubstanceDamage = nullptr;
    Nodus::StateMachine::SmFloat* PlasmaDamage = nullptr;
    Nodus::StateMachine::SmFloat* FrameFireDamage = nullptr;
    Nodus::StateMachine::SmFloat* FireDamage = nullptr;
    Nodus::StateMachine::SmFloat* AccFireDamage = nullptr;
    Nodus::StateMachine::SmFloat* FireDamageDeathThreshold = nullptr;
    Nodus::StateMachine::SmFloat* FrameTakePressureDamage = nullptr;
    Nodus::StateMachine::SmFloat* Health = nullptr;
    Nodus::StateMachine::SmBool* Crouch = nullptr;
    Nodus::StateMachine::SmBool* FreefallPrm = nullptr;
    Nodus::StateMachine::SmBool* MovingPrm = nullptr;
    Nodus::StateMachine::SmBool* DepthMovingPrm = nullptr;
    Nodus::StateMachine::SmBool* ObstaclePrm = nullptr;
    Nodus::StateMachine::SmBool* TopHit = nullptr;
    Nodus::StateMachine::SmBool* PushingPrm = nullptr;
    Nodus::StateMachine::SmFloat* MoveSpeed = nullptr;
    Nodus::StateMachine::SmBool* FreeSpaceAboveHead = nullptr;

    // The machine's "Fly".
    bool Freefall() const;
    // Walking against nothing, or walking through a door.
    bool Moving() const;
    bool DepthMoving() const;
    bool Pushing() const;
    // The machine's "Crouch".
    bool Sitting() const;
    // Not moving, pushing, crouching, falling or using anything.
    bool Idle() const;
    HeroViewType ViewType() const { return mViewType; }

    // The hero's machine; InvalidOperationException while it has none.
    Nodus::StateMachine::ISmMachine& Machine() const;

    const std::vector<std::unique_ptr<InventoryItem>>& Inventory() const { return mInventory; }
    // None before the hero is enabled.
    WeaponSlot* RightHandWeaponSlot() const {
        return mWeaponSlots.size() > 0 ? mWeaponSlots[0].get() : nullptr;
    }
    WeaponSlot* HeadWeaponSlot() const { return mWeaponSlots.size() > 1 ? mWeaponSlots[1].get() : nullptr; }
    AddsSlot* ActiveAddsSlot() const { return mActiveAddsSlot.get(); }
    const std::vector<std::unique_ptr<PassiveAbility>>& PassiveAbilities() const { return mPassiveAbilities; }

    // Stores the item or grows the stack of its kind, then raises the Add event with the item passed in;
    // the entry that holds it, or none when nothing was stored.
    InventoryItem* AddToInventory(std::unique_ptr<InventoryItem> item);
    // Empties the first weapon slot that holds the item, then takes it out of the list; the adds slot keeps
    // what it holds, so the item itself lives on with the hero.
    void RemoveFromInventory(InventoryItem* item);
    void ForceInventoryItemUpdate(InventoryItem* item) {
        OnInventoryChanged.Raise(item, InventoryChangingAction::Update);
    }
    void EquipWeapon(WeaponItemPlacement placement, WeaponInventoryItem* item);
    void SelectActiveAdds(InventoryItem* item);
    // Reuses the ability the item granted before.
    PassiveAbility& ActivatePassiveAbility(InventoryItem* item, AbilityType type);

    // The strategy's speed of the last step; zero without a strategy.
    Nodus::Vector2f Speed() const override;
    void AddSpeedOneFrame(const Nodus::Vector2f& speed) override;
    void AddSpeed(const Nodus::Vector2f& speed) override;

    // Keeps the strongest hit of each kind in the machine's damage variables; the machine decides death.
    void TakeDamage(const Common::DamageSourceInfo& info) override;

    std::vector<Common::InPort*> GetInPorts() override { return {InputOnPort, InputOffPort}; }
    const std::string& GetLabel() const override { return Label; }
    void SetLabel(const std::string&) override {}
    Host::Transform* GetTransform() override;
    const Scripts::Common::SpriteReference& GetSprite() const override { return Sprite; }
    Host::Color GetColor() const override { return DialogBorderColor; }
    // The view's speech anchor, the hero's own when it has no view.
    Host::Transform* GetSpeechAnchor() override;
    // The view's bubble; none without a view.
    Effects::BubbleSpeakEffect* GetSpeakEffect() override;
    // Waits a frame: the hero hands nothing over by itself.
    Host::Routine MakeSomething(Common::SpeechActorActions action, const void* sender) override;
    // The hero's speaker name in dialogs.
    static Nodus::GuidEx GetNameId();
    // Sets the machine's "Enable" and (de)activates the hero's object.
    void SetActive(bool value) override;
    bool GetActive() const override;
    Common::InPort* GetWeinIn() override { return WentInPort; }
    // The view's landing-dust and landing-sparks templates.
    // The view's landing effects, unset ones included.
    const std::vector<Host::SceneObject*>* Templates() const override;

    void SetDepthMovingState(bool value);
    // Hands the card to the reader.
    void InsertCartridge(Static::Interactive::StoryChipReaderModel& reader, const StoryChipInventoryItem& card);
    void InsertCartridge(Static::Interactive::CodeChipReaderModel& reader, const CodeChipInventoryItem& card);
    void SecretFoundStateChanged(const Nodus::GuidEx& id, bool found);

    // Stores the target, updates the view type, then raises OnLookTargetChanged; none ends the look.
    void LookAt(const Host::Transform* target, LookAtTargetAxisMovementType axisMovement, bool smooth = true);
    const Host::Transform* LookTarget() const { return mLookAtTarget; }
    // CutScene while a look target is set and input is off, else Normal; raised every time.
    void CheckAndUpdateViewType();
    void ChangeLookFocus(const Nodus::Vector2f& offset, float depth, bool smooth = true);
    void ResetLookFocus(bool smooth = true);
    // Hands the object to the interaction part.
    void BeginInteract(IInteractingObject* sender) override;
    void EndInteract(IInteractingObject* sender) override;

    // Scripted motions; the caller runs the routines, whose waits are game time.
    // Ends at once when not falling; else waits for the landing, then waitAfter seconds.
    Host::Routine WaitForLanding(float waitAfter = 0.5f);
    // Has the strategy walk the hero ("ManualMove") until it is within tolerance of the place; no turn.
    Host::Routine MoveTo(Common::PositionedModel* destination, Nodus::Vector2f offset, float tolerance) override;
    // Nothing when facing that way already; else the flip events around the turn's wait, then the facing.
    Host::Routine SetReversal(Nodus::Flip2 flip) override;
    // The flip events around the turn's wait, the facing set before the end event.
    Host::Routine RotateTo(Nodus::Flip2 flip) override;
    // The rotate events around the turn's wait towards the point; the facing stays.
    Host::Routine RotateTo(Host::Vector3 point) override;
    Host::Routine RotateTo(const Host::Transform* target) override;
    // No when the destination lies to the right of the position, Yes otherwise (also for equal points).
    static Nodus::Flip2 GetFlip(const Host::Vector3& position, const Host::Vector3& destination);
    // A use driven by a level circuit, through the interaction part; the sender is not kept.
    void BeginCustomInteraction(const void* sender);
    void EndCustomInteraction(const void* sender);

    // Machine callbacks.
    void MoveLeftOnEnter();
    void MoveRightOnEnter();
    void SitDownOnEnter();
    void SitDownOnExit();
    void CheckFreeSpaceAboveHead();
    void Chilling_OnEnter() { OnChillingStart.Raise(); }
    void Chilling_OnUpdate() { OnChillingUpdate.Raise(); }
    void Chilling_OnExit() { OnChillingEnd.Raise(); }
    void NpcContactCheck();
    void UseMainWeaponOnEnter() { OnStartAttack.Raise(0); }
    void UseMainWeaponOnShot();
    void UseAddsOnEnter();
    // The body goes by the last hit's kind, the input falls silent and OnStartDestruction is raised; nothing
    // before the first hit.
    void StartDeathOnEnter();
    // OnDestroyed, then the level destroys the hero at the next step.
    void DeathOnEnter();
    void PushingOnUpdate();

    // The exploration grid: one flag per cell of LevelArea, columns one after another, bottom to top; the
    // level records take it as the run's explored cells.
    std::vector<bool> Visibility;
    // The level's cells, from its catalogue entry.
    Nodus::Bounds2i LevelArea;
    bool CollectMapVisibilityInfo() const { return mCollectMapVisibilityInfo; }
    // Marks the cells of the area's cell box, less three at each corner; nothing for no area or for the box
    // applied last.
    void SetAreaOfVisibility(const std::optional<Nodus::Bounds2f>& area);

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void ManagedFixedUpdate() override;
    void ManagedUpdate() override;

    static void Declare(ClassTable& table);

protected:
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Hero; }

private:
    void OnStrategyLanded();
    void OnStrategyTopCollision();
    void InputPart_OnLockInputStateChanged(bool previous);
    void OnHighWentInPort(const Common::PortArgument& argument);
    void StartMapVisibility() { mCollectMapVisibilityInfo = true; }
    void Unsubscribe();
    void InventoryItem_OnIsOver(InventoryItem* sender);
    void OnPassiveAbilityEnd(PassiveAbility* ability);
    // Keeps a leaving entry alive: slots, abilities and running events may still refer to it.
    void Release(std::vector<std::unique_ptr<InventoryItem>>::iterator entry);

    mutable std::vector<Host::SceneObject*> mTemplates;
    std::vector<std::unique_ptr<InventoryItem>> mInventory;
    std::vector<std::unique_ptr<WeaponSlot>> mWeaponSlots;
    std::unique_ptr<AddsSlot> mActiveAddsSlot;
    std::vector<std::unique_ptr<InventoryItem>> mReleasedItems;
    std::vector<std::pair<InventoryItem*, Nodus::Subscription>> mIsOver;
    // After the items they refer to, so that they go first.
    std::vector<std::unique_ptr<PassiveAbility>> mPassiveAbilities;
    std::vector<std::unique_ptr<PassiveAbility>> mEndedAbilities;
    std::vector<std::pair<PassiveAbility*, Nodus::Subscription>> mAbilityEnd;
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    std::vector<Mobs::IExternalContact*> mExternalContact;
    std::unique_ptr<FreeSpaceAboveHeadFilter> mFreeSpaceAboveHeadFilter;
    std::optional<Nodus::Bounds2i> mAreaOfVisibility;
    bool mCollectMapVisibilityInfo = false;
    std::vector<Common::IModel*> mNoAllocLandingResult;
    const Host::Transform* mLookAtTarget = nullptr;
    HeroViewType mViewType = HeroViewType::Normal;

    // What OnManagedEnable subscribed to, so that the disable undoes just that.
    Nodus::Subscription mJump;
    Nodus::Subscription mTopCollision;
    Nodus::Subscription mLanded;
    Nodus::Subscription mWentOut;
    Nodus::Subscription mLockInput;
    Nodus::Subscription mWentIn;
    // The walk into a door a door's pull started; the hero owns it.
    Host::RoutineHandle mWalkIn;
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
