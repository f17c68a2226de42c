#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

namespace Assets::Scripts::Core::UI {

// The hero running beside the loading bar, dressed as the player's hero is: the crest or its hair, the girder
// tool in its hands or none.
class ProgressBarAnimation : public Host::SceneComponent {
public:
    // How far into its run the hero is shown at once, so every load does not start on the first frame.
    static constexpr float OffsetAnimationTime = 1.5f;

    // Template-set.
    Host::Animator* HeroAnimator = nullptr;
    Host::RuntimeAnimatorController* EmptyHandsController = nullptr;
    Host::RuntimeAnimatorController* HandsWithGunController = nullptr;
    Host::SceneObject* CrestViewItem = nullptr;
    Host::SceneObject* HairViewItem = nullptr;
    Host::SceneObject* GunViewItem = nullptr;

    // Dresses the hero from the progress and sets it running, "Moving", on unscaled time.
    void Show();

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
