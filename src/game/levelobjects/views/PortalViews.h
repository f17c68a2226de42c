#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::LevelObjects::Models::Portals {
class PortalModel;
class Gate1Model;
class Gate2Model;
class MegaDoorModel;
class TunnelDoorModel;
} // namespace Assets::Scripts::LevelObjects::Models::Portals

namespace Assets::Scripts::LevelObjects::Views {

// While its portal moves, the view's stroke stands at how far open the portal is (1 less its closed-state
// value); at rest it keeps the last value. Its model steps it.
class PortalStrokeView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    float Stroke() const { return mStroke; }

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override {}

protected:
    void Follow(const Models::Portals::PortalModel* model);

private:
    float mStroke = 0.0f;
};

// The opening clip of a gate, whose time is the stroke.
class Gate1View : public PortalStrokeView {
public:
    // Editor-set.
    Models::Portals::Gate1Model* Model = nullptr;

    // After the gate's task step.
    void ManagedFixedUpdate();
    float OpeningClipTime() const { return Stroke(); }

    static void Declare(ClassTable& table);
};

class Gate2View : public PortalStrokeView {
public:
    // Editor-set.
    Models::Portals::Gate2Model* Model = nullptr;

    void ManagedFixedUpdate();
    float OpeningClipTime() const { return Stroke(); }

    static void Declare(ClassTable& table);
};

// The big door's animator, whose "stateValue" is the stroke.
class MegaDoorView : public PortalStrokeView {
public:
    // Editor-set.
    Models::Portals::MegaDoorModel* Model = nullptr;

    // Every frame, from the door's own.
    void ManagedUpdate();
    float StateValue() const { return Stroke(); }

    static void Declare(ClassTable& table);
};

class TunnelDoorView : public PortalStrokeView {
public:
    // Editor-set.
    Models::Portals::TunnelDoorModel* Model = nullptr;

    void ManagedUpdate();
    float StateValue() const { return Stroke(); }

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Views
