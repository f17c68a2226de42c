#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/effects/AnimationClipCache.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Subscription.h"

namespace Host {
class Animation;
class AnimationClip;
class Animator;
} // namespace Host

namespace Assets::Scripts::Effects {
class AudioSourceExtended;
class ColorSetter;
} // namespace Assets::Scripts::Effects

namespace Assets::Scripts::LevelObjects::Models::Portals {
class PortalModel;
class Gate1Model;
class Gate2Model;
class MegaDoorModel;
class TunnelDoorModel;
} // namespace Assets::Scripts::LevelObjects::Models::Portals

namespace Assets::Scripts::LevelObjects::Models::Static {
class TubeModel;
class TunnelModel;
} // namespace Assets::Scripts::LevelObjects::Models::Static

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
    // True when the portal moves, and the stroke was taken.
    bool Follow(const Models::Portals::PortalModel* model);
    // The stroke whatever the portal does.
    void Take(const Models::Portals::PortalModel& model);
    void Subscribe(Models::Portals::PortalModel* model);
    void Unsubscribe() { mStateChanged.Reset(); }
    virtual void OnStateChanged() {}

private:
    float mStroke = 0.0f;
    Nodus::Subscription mStateChanged;
};

// A gate's leaves scrub the opening clip, frozen at speed 0, by the stroke; at rest they play the opened or
// closed clip.
class GateView : public PortalStrokeView {
public:
    // Editor-set.
    Effects::ColorSetter* BaseColorPart = nullptr;
    Host::Animation* ClipAnimation = nullptr;
    // From the closed pose at time 0 to the open pose at time 1.
    Host::AnimationClip* Opening = nullptr;
    Host::AnimationClip* Opened = nullptr;
    Host::AnimationClip* Closed = nullptr;
    Effects::AudioSourceExtended* OpenCloseSound = nullptr;

    float OpeningClipTime() const { return Stroke(); }
    // The clip last played, or none yet.
    const Effects::AnimationClipCache* ShownClip() const { return mShown; }
    // Plays of the moving sound started.
    int Sounds() const;
    // The portal shown; none without a model.
    virtual Models::Portals::PortalModel* Portal() const = 0;

    void OnManagedEnable() override;
    void OnManagedDisable() override { Unsubscribe(); }
    // After the gate's task step.
    void ManagedFixedUpdate();

    static void Declare(ClassTable& table);

protected:
    void OnStateChanged() override;
    virtual void Sound() = 0;

    Effects::AnimationClipCache mOpeningCache;
    Effects::AnimationClipCache mOpenedCache;
    Effects::AnimationClipCache mClosedCache;

private:
    const Effects::AnimationClipCache* mShown = nullptr;
};

// One leaf: its sound starts at each start of travel and runs out by itself.
class Gate1View : public GateView {
public:
    // Editor-set.
    Models::Portals::Gate1Model* Model = nullptr;
    Effects::ColorSetter* GateColorPart = nullptr;

    Models::Portals::PortalModel* Portal() const override;
    void Rebuild() override;

    static void Declare(ClassTable& table);

protected:
    void Sound() override;
};

// Two leaves: the sound runs from the start of opening until the gate is closed again.
class Gate2View : public GateView {
public:
    // Editor-set.
    Models::Portals::Gate2Model* Model = nullptr;
    Effects::ColorSetter* Gate1ColorPart = nullptr;
    Effects::ColorSetter* Gate2ColorPart = nullptr;

    Models::Portals::PortalModel* Portal() const override;
    void Rebuild() override;

    static void Declare(ClassTable& table);

protected:
    void Sound() override;
};

// A side-opening door's animation machine blends closed (0) to open (1) by "stateValue", set from the stroke
// every frame while the door moves and at once on each change of state.
class SideOpeningDoorView : public PortalStrokeView {
public:
    static constexpr const char* StateValueParameterName = "stateValue";

    // Editor-set.
    Host::Animator* AnimationStateMachine = nullptr;

    float StateValue() const { return Stroke(); }
    virtual Models::Portals::PortalModel* Portal() const = 0;
    // Plays of its sound started; 0 for a door without one.
    virtual int Sounds() const { return 0; }

    void OnManagedDisable() override { Unsubscribe(); }
    // Every frame, from the door's own.
    void ManagedUpdate();

    static void Declare(ClassTable& table);

protected:
    void OnStateChanged() override;
    void SetStateValue();
};

class MegaDoorView : public SideOpeningDoorView {
public:
    // Editor-set.
    Models::Portals::MegaDoorModel* Model = nullptr;
    Effects::AudioSourceExtended* OpenSound = nullptr;

    Models::Portals::PortalModel* Portal() const override;
    int Sounds() const override;

    void OnManagedEnable() override;

    static void Declare(ClassTable& table);

protected:
    void OnStateChanged() override;
};

class TunnelDoorView : public SideOpeningDoorView {
public:
    // Editor-set.
    Models::Portals::TunnelDoorModel* Model = nullptr;

    Models::Portals::PortalModel* Portal() const override;

    void OnManagedEnable() override;

    static void Declare(ClassTable& table);
};

// The teleport ends carry only their colour group.
class TunnelView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::TunnelModel* Model = nullptr;
    Effects::ColorSetter* ColorSetter = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override;

    static void Declare(ClassTable& table);
};

class TubeView : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Editor-set.
    Models::Static::TubeModel* Model = nullptr;
    Effects::ColorSetter* ColorSetter = nullptr;

    void OnManagedEnable() override {}
    void OnManagedDisable() override {}
    void Rebuild() override;

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::LevelObjects::Views
