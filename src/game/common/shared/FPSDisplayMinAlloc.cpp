/*
 * Measures frame time and frame rate over an interval and writes them to a text label. Start finds
 * or makes the label and sets up the character buffer; each Update adds a frame and, once the
 * interval is full, overwrites the digits and hands the buffer to the label. Without a label the
 * averages are still computed.
 */
#include "game/common/shared/FPSDisplayMinAlloc.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"
#include "host/platform/Logger.h"
#include "host/scenes/SceneManager.h"
#include "host/time/Time.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "nodus/base/Exceptions.h"
#include "nodus/base/Math.h"

namespace Assets::Scripts::Common::Shared {
namespace {

// The first canvas in scene order wins; the persistent scene is asked last. Null when there is
// none anywhere.
Host::Canvas* FindCanvas() {
    Host::SceneManager& scenes = Host::Engine::Current().scenes();
    for (std::size_t i = 0; i < scenes.sceneCount(); ++i) {
        Host::Scene* scene = scenes.GetSceneAt(i);
        if (!scene || !scene->isLoaded()) continue;
        if (auto* canvas = scene->FindComponent<Host::Canvas>()) return canvas;
    }
    return scenes.persistentScene().FindComponent<Host::Canvas>();
}

} // namespace

void FPSDisplayMinAlloc::Start() {
    if (!Text) CreateLabel();
    // The buffer's length is fixed here, and IntToString can't extend it. With the frame time
    // shown, digits go to 0-3 and 5-8, so the '#' at 4 is never overwritten.
    mLabelBuilder = ShowFrameTime ? "0000#0000" : "0000";
}

void FPSDisplayMinAlloc::CreateLabel() {
    Host::Canvas* canvas = FindCanvas();
    if (!canvas) {
        Host::LogWarning("Can't display fps. Object with component 'Canvas' not found.");
        return;
    }
    Host::SceneObject* label = Host::SceneObject::Create("FPS", &canvas->transform());
    auto* placement = label->AddComponent<Host::RectTransform>();
    placement->anchorMin = {0.0f, 1.0f};
    placement->anchorMax = {0.0f, 1.0f};
    placement->pivot = {0.0f, 1.0f};
    placement->anchoredPosition = {0.0f, 0.0f};
    Text = label->AddComponent<Host::Text>();
    Text->font = "Arial.ttf";
    Text->color = Host::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f);
    Text->text.clear();
    Text->raycastTarget = false;
}

void FPSDisplayMinAlloc::Update() {
    mAverageTimer += GetClampedUnscaledDeltaTime();
    ++mFrameCount;
    // Starting from zero, frames of 0.016 s fill an interval of 1 s at the 63rd (1.008 s), giving
    // 0.016 s and 63 frames per second, shown as "0016#0063".
    if (mAverageTimer < mUpdateTime) return;

    mAverageTime = mAverageTimer / static_cast<float>(mFrameCount);
    mAverageFPS = static_cast<float>(mFrameCount) / mUpdateTime;
    // Subtracting instead of zeroing carries the overshoot, here 0.008 s, into the next interval.
    mAverageTimer -= mUpdateTime;
    mFrameCount = 0;

    if (!Text) return;
    const std::int32_t frameTime = Nodus::Math::TruncateToInt(Nodus::Math::Round(mAverageTime * 1000.0f));
    const std::int32_t rate = Nodus::Math::TruncateToInt(Nodus::Math::Round(mAverageFPS));
    if (ShowFrameTime) {
        IntToString(frameTime, DigitsNum, 0, mLabelBuilder);
        IntToString(rate, DigitsNum, DigitsNum + SeparatorSize, mLabelBuilder);
    } else {
        IntToString(rate, DigitsNum, 0, mLabelBuilder);
    }
    Text->text = mLabelBuilder;
}

void FPSDisplayMinAlloc::IntToString(std::int32_t value, std::int32_t maxDigits, std::int32_t offset,
                                     std::string& result) {
    if (maxDigits <= 0) return;
    // The sum is taken in 64 bits so that a large offset can't overflow and slip past the test.
    if (offset < 0 ||
        static_cast<std::int64_t>(offset) + maxDigits > static_cast<std::int64_t>(result.size()))
        throw Nodus::IndexOutOfRangeException();
    // Digits come out lowest first, so the span is filled from its right end: 60 in four places
    // gives "0060", 12345 gives "2345".
    for (std::int32_t i = offset + maxDigits - 1; i >= offset; --i) {
        // The test also covers negative values, whose remainder would be a negative index.
        const std::int32_t digit = value > 0 ? value % 10 : 0;
        result[static_cast<std::size_t>(i)] = mNumAsChar[digit];
        if (value > 0) value /= 10;
    }
}

float FPSDisplayMinAlloc::GetClampedUnscaledDeltaTime() {
    const Host::Time& time = Host::Engine::Current().time();
    return Nodus::Math::Min(time.unscaledDeltaTime(), time.maximumDeltaTime());
}

void FPSDisplayMinAlloc::Declare(ClassTable& table) {
    table.Class<FPSDisplayMinAlloc>("FPSDisplayMinAlloc")
        .Field("mUpdateTime", &FPSDisplayMinAlloc::mUpdateTime)
        .Field("Text", &FPSDisplayMinAlloc::Text)
        .Field("ShowFrameTime", &FPSDisplayMinAlloc::ShowFrameTime);
}

} // namespace Assets::Scripts::Common::Shared
