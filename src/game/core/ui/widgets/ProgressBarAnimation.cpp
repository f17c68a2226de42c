/*
 * Dresses and starts the hero figure of the loading bar. Show reads two loot flags from the
 * progress, switches the matching scene objects, then picks the animator controller and sets it
 * running.
 */
#include "game/core/ui/widgets/ProgressBarAnimation.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefinesProgress.h"
#include "game/core/GameContext.h"
#include "game/core/progress/ProgressManager.h"
#include "host/animation/Animator.h"
#include "host/animation/AnimatorController.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"

namespace Assets::Scripts::Core::UI {
namespace {

void ShowRunningHeroItem(Host::SceneObject* item, bool shown) {
    if (item != nullptr) item->SetActive(shown);
}

} // namespace

// With the crest but no gun, the crest is shown, hair and gun are hidden, and EmptyHandsController
// is used. The items are switched before the animator check, so the outfit is right even without
// an animator.
void ProgressBarAnimation::Show() {
    ProgressManager& progress = GameContext::Current().Progress();
    const bool crest = progress.GetBoolVariable(CMDefines::Progress::Loot::Crest);
    ShowRunningHeroItem(CrestViewItem, crest);
    ShowRunningHeroItem(HairViewItem, !crest);
    const bool gun = progress.GetBoolVariable(CMDefines::Progress::Loot::FermaGun);
    ShowRunningHeroItem(GunViewItem, gun);
    if (HeroAnimator == nullptr) return;
    // The controller is assigned before "Moving" is set, because animator parameters belong to the
    // controller in use.
    HeroAnimator->runtimeAnimatorController = gun ? HandsWithGunController : EmptyHandsController;
    HeroAnimator->SetBool("Moving", true);
    HeroAnimator->Update(OffsetAnimationTime);
    // Unscaled time keeps the run going while the game's time scale is 0.
    HeroAnimator->updateMode = Host::AnimatorUpdateMode::UnscaledTime;
}

void ProgressBarAnimation::Declare(ClassTable& table) {
    table.Class<ProgressBarAnimation>("ProgressBarAnimation")
        .Field("HeroAnimator", &ProgressBarAnimation::HeroAnimator)
        .Field("EmptyHandsController", &ProgressBarAnimation::EmptyHandsController)
        .Field("HandsWithGunController", &ProgressBarAnimation::HandsWithGunController)
        .Field("CrestViewItem", &ProgressBarAnimation::CrestViewItem)
        .Field("HairViewItem", &ProgressBarAnimation::HairViewItem)
        .Field("GunViewItem", &ProgressBarAnimation::GunViewItem);
}

} // namespace Assets::Scripts::Core::UI
