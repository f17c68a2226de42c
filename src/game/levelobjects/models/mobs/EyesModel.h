#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Event.h"
#include "nodus/base/Object.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <memory>

namespace Assets::Scripts::LevelObjects::Views {
class EyesView;
}

namespace Assets::Scripts::LevelObjects::Models::Mobs {

class IEyesOwner;

// What the eyes' view shows.
enum class LookState : std::int32_t {
    Opening = 0,
    Closed = 1,
    Idle = 2,
    Angry = 3,
    Searching = 4,
    LoseControl = 5,
    RegainControl = 6,
};

enum class EyesSearchMode : std::int32_t {
    // The hero is seen anywhere within the detection distance.
    Around = 0,
    // As Around, but not from a cone above the eyes, unless it was seen already and stays close.
    AroundExcludeTop = 1,
    // The owner decides.
    Custom = 2,
};

// A mob's pair of eyes: a part with a machine of its own that watches for the hero, mirrors the owner's
// activation and stun, and tells the view which look to show. The eyes decide nothing for the mob. Their
// owner enables them from its own enable, once its machine exists, so the eyes' machine runs after the
// owner's in every step, and disables them from its own disable.
class EyesModel : public Host::SceneComponent, public Nodus::Object {
public:
    Nodus::Event<LookState> OnLookChanged;

    EyesModel();
    ~EyesModel() override;

    // Editor-set.
    Host::TextAsset* StateMachine = nullptr;
    Views::EyesView* ViewPart = nullptr;
    EyesSearchMode SearchMode = EyesSearchMode::AroundExcludeTop;
    float DetectionDistance = 3.0f;
    float MinDetectionDistance = 1.5f;
    // Degrees from the eyes' up direction.
    float ExcludingTopSector = 75.0f;

    IEyesOwner* Owner() const { return mOwner; }
    Nodus::StateMachine::ISmMachine* Machine() const { return mMachine.get(); }
    // The machine's "EnemyInViewArea"; false while disabled.
    bool EnemyInViewArea() const;

    // Makes the machine "<owner's object name>_<this object's name>" in the owner's level and enables the
    // view. Eyes set to Custom on an owner without an enemy test search as AroundExcludeTop instead, with a
    // warning.
    void OnManagedEnable(IEyesOwner& owner);
    void OnManagedDisable();

    // Machine callbacks.
    // The hero search.
    void Active_OnUpdate();
    void NotActive_OnUpdate();
    void OnFixedUpdate();
    void LookClosedOnEnter();
    void OpeningOnEnter() {}
    void OpeningOnExit();
    void LookIdleOnEnter();
    void LookAngryOnEnter();
    void LookSearchingOnEnter();
    void LookLoseControlOnEnter();
    void LookRegainControlOnEnter();

    std::string ToString() const override;

    static void Declare(ClassTable& table);

private:
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::StateMachine::SmBool* EnemyInViewAreaVariable = nullptr;
    Nodus::StateMachine::SmFloat* ActivationStatus = nullptr;
    Nodus::StateMachine::SmFloat* mElectricStunState = nullptr;
    IEyesOwner* mOwner = nullptr;
};

} // namespace Assets::Scripts::LevelObjects::Models::Mobs
