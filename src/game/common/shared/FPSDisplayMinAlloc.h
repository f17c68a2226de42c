#pragma once

#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"

#include <cstdint>
#include <string>
#include "game/common/classes/ClassTableFwd.h"

namespace Assets::Scripts::Common::Shared {

// Shows the frame rate, and optionally the frame time before it ("0016#0060"), in a label refreshed once
// per interval. The label's characters are rewritten in place, so a refresh makes no text but the one it
// hands to the label.
class FPSDisplayMinAlloc : public Host::SceneComponent {
public:
    static constexpr std::int32_t DigitsNum = 4;
    static constexpr std::int32_t SeparatorSize = 1;

    Host::Text* Text = nullptr;
    bool ShowFrameTime = false;

    float AverageTime() const { return mAverageTime; }
    float AverageFPS() const { return mAverageFPS; }

    // Writes value right-aligned into result[offset, offset + maxDigits): its last maxDigits digits,
    // leading zeros; a value below 1 gives all zeros. A span outside the buffer fails with
    // IndexOutOfRangeException before anything is written.
    static void IntToString(std::int32_t value, std::int32_t maxDigits, std::int32_t offset,
                            std::string& result);
    // The real length of the last frame, not scaled by the time scale, at most the host's maximum.
    static float GetClampedUnscaledDeltaTime();

    static void Declare(ClassTable& table);

protected:
    void Start() override;
    void Update() override;

private:
    void CreateLabel();

    float mUpdateTime = 1.0f;
    float mAverageTimer = 0.0f;
    std::int32_t mFrameCount = 0;
    float mAverageTime = 0.0f;
    float mAverageFPS = 0.0f;
    std::string mLabelBuilder;

    static constexpr char mNumAsChar[] = "0123456789";
};

} // namespace Assets::Scripts::Common::Shared
