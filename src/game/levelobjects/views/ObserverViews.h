#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Subscription.h"

namespace Assets::Scripts::Effects {
class AudioSourceExtended;
}

namespace Assets::Scripts::LevelObjects::Models::Static {
class ObserverFrontModel;
class ObserverModelBase;
class ObserverSideModel;
} // namespace Assets::Scripts::LevelObjects::Models::Static

namespace Assets::Scripts::LevelObjects::Views {

// Turns an observer's eye with its swing and shows it while the observer works.
class ObserverEye {
public:
    virtual ~ObserverEye() = default;

    void Follow(Models::Static::ObserverModelBase* model, Host::SceneObject* eye);
    void Leave();

protected:
    virtual void OnWork(bool) {}

private:
    Host::SceneObject* mEye = nullptr;
    Nodus::Subscription mAngle;
    Nodus::Subscription mWork;
};

// The front observer's view: the eye, and the work sound while it works; the sound is placed at the
// world's depth 0.
class ObserverFrontView : public Host::SceneComponent, public Models::Common::ISecondary, private ObserverEye {
public:
    Effects::AudioSourceExtended* WorkSound = nullptr;
    Models::Static::ObserverFrontModel* Model = nullptr;
    Host::SceneObject* Eye = nullptr;
    Host::Transform* Sound = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    static void Declare(ClassTable& table);

private:
    void OnWork(bool work) override;
};

class ObserverSideView : public Host::SceneComponent, public Models::Common::ISecondary, private ObserverEye {
public:
    Models::Static::ObserverSideModel* Model = nullptr;
    Host::SceneObject* Eye = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override {}

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Views
