#pragma once

#include "host/core/Ref.h"
#include "nodus/base/Subscription.h"

#include <string>

namespace Assets::Scripts::Core {
class ComicsLevel;
namespace Gameplay {
class BaseLevel;
}
namespace UI {
class UIComicsStoryPanel;
}
} // namespace Assets::Scripts::Core

namespace Assets::Scripts::DevTools {

// Watches the slides of a story-slide level: how many were shown and whether the view completed. Told to
// advance, it asks for the next slide every frame, so each slide moves on once its minimum time is over.
class SlidesReport {
public:
    // None for a level that shows no slides.
    static Core::ComicsLevel* SlidesOf(Core::Gameplay::BaseLevel* level);

    explicit SlidesReport(Core::ComicsLevel& level);
    SlidesReport(const SlidesReport&) = delete;
    SlidesReport& operator=(const SlidesReport&) = delete;

    void Advance();
    bool ViewComplete() const { return mComplete; }
    // "story slides: <n> shown in <scene>; view complete" (or "; view not complete").
    std::string Line() const;

private:
    Host::Ref<Core::UI::UIComicsStoryPanel> mPanel;
    std::string mScene;
    int mShown = 0;
    bool mComplete = false;
    Nodus::Subscription mSlideShow;
    Nodus::Subscription mViewComplete;
};

} // namespace Assets::Scripts::DevTools
