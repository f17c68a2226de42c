#pragma once

#include "host/core/SceneComponent.h"
#include "host/tasks/Task.h"
#include "game/common/classes/ClassTableFwd.h"

#include <functional>

namespace Assets::Scripts::Core {

// On an inactive object of the advert scene: once activated it shows one interstitial advert behind the
// waiting panel, with the sound faded out, and then reports that it is done. It always reports: a failure on
// the way is logged, and the panel, the sound and the viewer are still put back.
class AdsViewer : public Host::SceneComponent {
public:
    // Seconds over which the sound fades out before the advert and back in after it.
    static constexpr float MuteSoundTime = 0.5f;

    // Replaces the completion handler and activates the viewer's object, which starts the showing.
    void Activate(std::function<void()> onCompleted);
    // The showing has ended and the completion handler was called.
    bool IsCompleted() const { return mRoutine.IsCompleted(); }

    static void Declare(ClassTable& table);

protected:
    void OnEnable() override;

private:
    Host::Task<void> ShowRoutine();

    std::function<void()> mOnCompleted;
    bool mStarted = false;
    Host::Task<void> mRoutine;
};

} // namespace Assets::Scripts::Core
