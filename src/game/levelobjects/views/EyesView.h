#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/mobs/EyesModel.h"
#include "host/core/Fwd.h"
#include "host/core/Quaternion.h"
#include "host/core/Ref.h"
#include "host/core/SceneComponent.h"
#include "host/core/Vector3.h"
#include "nodus/base/Subscription.h"

#include <string_view>
#include <vector>

namespace Host {
class Animation;
}

namespace Assets::Scripts::LevelObjects::Views {

// One eye of a pair: the eye itself and its ball, each turned on its own.
struct EyeInfo {
    Host::Transform* Eye = nullptr;
    Host::Transform* EyeBall = nullptr;
};

// A mob's pair of eyes: plays the clip of each look and, every frame, turns the eyes and their balls toward
// the hero from an angry look until the next idle one. Its eyes enable and disable it with themselves.
class EyesView : public Host::SceneComponent {
public:
    static constexpr float EyeMaxRotationAngle = 45.0f;
    static constexpr float EyeBallMaxRotationAngle = 65.0f;

    // Editor-set.
    Models::Mobs::EyesModel* Model = nullptr;
    Host::Animation* Animation = nullptr;
    std::vector<EyeInfo> EyeInfos;

    // The turns of the eyes and of their balls, before the view's own, for a target at this point of the
    // view's space, or none.
    static void LookRotations(const Host::Vector3* localTarget, Host::Quaternion& eye, Host::Quaternion& eyeBall);
    // The clip of a look; empty for a value out of the table.
    static std::string_view ClipName(Models::Mobs::LookState look);

    void OnManagedEnable();
    void OnManagedDisable();
    void Model_OnLookChanged(Models::Mobs::LookState look);

    // The last look shown and its clip; none before the first.
    bool LookShown() const { return mLookShown; }
    Models::Mobs::LookState Look() const { return mLook; }
    bool HasTarget() const { return mTarget.get() != nullptr; }
    // The clip the last look played; empty when the animation holds none of that name.
    std::string_view PlayedClip() const { return mPlayedClip; }
    // The local rotations last given to the eyes and the balls, before the view's own.
    const Host::Quaternion& EyeRotation() const { return mEyeRotation; }
    const Host::Quaternion& EyeBallRotation() const { return mEyeBallRotation; }

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    void Look();

    Host::Ref<Host::SceneObject> mTarget;
    Nodus::Subscription mLookChanged;
    Models::Mobs::LookState mLook = Models::Mobs::LookState::Opening;
    Host::Quaternion mEyeRotation = Host::Quaternion::identity();
    Host::Quaternion mEyeBallRotation = Host::Quaternion::identity();
    std::string_view mPlayedClip;
    bool mLookShown = false;
    bool mLive = false;
};

} // namespace Assets::Scripts::LevelObjects::Views
