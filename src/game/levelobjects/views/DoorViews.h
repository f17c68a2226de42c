#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/gameplay/ColorGroup.h"
#include "game/effects/AnimationClipCache.h"
#include "game/levelobjects/models/common/ISecondary.h"
#include "host/core/Color.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Subscription.h"

#include <cstdint>
#include <vector>

namespace Host {
class Animation;
class AnimationClip;
} // namespace Host

namespace Assets::Scripts::Effects {
class AudioSourceExtended;
class ColorSetter;
} // namespace Assets::Scripts::Effects

namespace Assets::Scripts::LevelObjects::Models::Portals {
class DoorModel;
class DoorModelEx;
enum class PortalStates : std::int32_t;
} // namespace Assets::Scripts::LevelObjects::Models::Portals

namespace Assets::Scripts::LevelObjects::Views {

// What a door shows: its three clips, a lamp red while closed and green while open, a sound while it moves
// and parts of its colour group. The fields are the door templates' own; the lamp and the clip last played are
// what the view remembers of its look.
class DoorViewBase : public Host::SceneComponent, public Models::Common::ISecondary {
public:
    // Seconds the moving sound fades in.
    static constexpr float OpenCloseSoundTransition = 1.0f;

    // Editor-set.
    std::vector<Effects::ColorSetter*> ColorParts;
    Host::Animation* ClipAnimation = nullptr;
    // From the closed pose at time 0 to the open pose at time 1.
    Host::AnimationClip* Opening = nullptr;
    Host::AnimationClip* Opened = nullptr;
    Host::AnimationClip* Closed = nullptr;
    Host::Color ClosedColor{1.0f, 0.0f, 0.0f, 1.0f};
    Host::Color OpenedColor{0.0f, 1.0f, 0.0f, 1.0f};
    Host::SceneObject* Lamp = nullptr;
    Effects::ColorSetter* LampColorSetter = nullptr;
    Effects::AudioSourceExtended* OpenCloseSound = nullptr;
    Host::SceneObject* DoorRoot = nullptr;
    Host::SceneObject* LampRoot = nullptr;

    // The clip last played, or none yet.
    const Effects::AnimationClipCache* ShownClip() const { return mShown; }
    const Effects::AnimationClipCache& OpeningCache() const { return mOpeningCache; }
    bool LampEnableManagedState() const { return mLampEnableManagedState; }
    // The lamp's colour as this view set it last; the lamp setter's own colour before.
    Host::Color LampColor() const;
    bool LampShown() const;
    // Plays of the moving sound started.
    int Sounds() const;

    static void Declare(ClassTable& table);

protected:
    void MakeCaches();
    void Show(Effects::AnimationClipCache& cache);
    void SetLampColor(const Host::Color& color);
    void PlayOpenCloseSound();
    void Tint(Core::Gameplay::ColorGroup group);
    void OnLampEnableManagedStateChanged(bool enable);
    // The clip, lamp colour and sound of the state; the opening clip starts at the normalized time given for
    // its direction.
    void ShowState(Models::Portals::PortalStates state, float openingFrom, float closingFrom, bool greenWhileOpening);
    // Shows the lamp while the door is not closed or while it may be lit.
    void UpdateLampActiveState();
    // None without a model.
    virtual const void* Door() const = 0;
    virtual bool DoorClosed() const = 0;

    Effects::AnimationClipCache mOpeningCache;
    Effects::AnimationClipCache mOpenedCache;
    Effects::AnimationClipCache mClosedCache;
    // The lamp may be lit while the door is closed.
    bool mLampEnableManagedState = true;

private:
    const Effects::AnimationClipCache* mShown = nullptr;
};

// The view of a portal door: each change of state starts the opening clip forwards or backwards at its own
// pace; it never reads how far the portal is.
class DoorView : public DoorViewBase {
public:
    // Editor-set.
    Models::Portals::DoorModel* Model = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    // Tints, shows the body and lamp holder by the door's active flag, and sets the lamp by its state.
    void Rebuild() override;

    static void Declare(ClassTable& table);

protected:
    const void* Door() const override { return Model; }
    bool DoorClosed() const override;

private:
    void OnStateChanged();

    Nodus::Subscription mStateChanged;
    Nodus::Subscription mLampChanged;
};

// The same view on the level's exit and entrance doors.
class FinishDoorView : public DoorView {
public:
    static void Declare(ClassTable& table);
};

class StartDoorView : public DoorView {
public:
    static void Declare(ClassTable& table);
};

// The view of a stand-alone door: the opening clip follows the position the door reports at every step, and
// the lamp turns green only once the door is fully open.
class DoorViewEx : public DoorViewBase {
public:
    // Editor-set.
    Models::Portals::DoorModelEx* Model = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void Rebuild() override;

    static void Declare(ClassTable& table);

protected:
    const void* Door() const override { return Model; }
    bool DoorClosed() const override;

private:
    void OnChangedState(Models::Portals::PortalStates state, float position);
    void OnChangingPosition(float position);

    Nodus::Subscription mStateChanged;
    Nodus::Subscription mPositionChanged;
    Nodus::Subscription mLampChanged;
};

} // namespace Assets::Scripts::LevelObjects::Views
