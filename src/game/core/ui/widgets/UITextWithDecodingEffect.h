#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Random.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Assets::Scripts::Core::UI {

// A label whose text "decodes": each character but the blanks flickers through random hexadecimal digits
// until its moment, the characters settling one after another from the first over the decoding time. It
// runs on game time, so it stops while play is paused.
class UITextWithDecodingEffect : public Host::SceneComponent {
public:
    static constexpr float MinDecodingTime = 0.1f;
    static constexpr const char* AvailableDecodingSymbols = "0123456789ABCDEF";

    // One character of the text being decoded.
    class ISymbolInfo {
    public:
        virtual ~ISymbolInfo() = default;
        virtual char Symbol() const = 0;
        virtual bool Completed() const = 0;
        // Advances by dt seconds; true when the symbol shown changed.
        virtual bool Update(float dt, Nodus::Random& random) = 0;
    };

    // Template-set.
    Host::Text* TextLabel = nullptr;

    // Shows the text at once when it is empty or the time is under MinDecodingTime; otherwise the label
    // changes from the next frame on.
    void SetText(const std::string& text, float decodingTime);
    bool Completed() const { return mCompleted; }
    // Replays the same flicker for the same seed.
    void Seed(std::int32_t seed) { mRandom = Nodus::Random(seed); }

    static void Declare(ClassTable& table);

protected:
    void Update() override;

private:
    void Show(const std::string& text);

    Nodus::Random mRandom;
    std::string mResultText;
    bool mCompleted = false;
    std::vector<std::unique_ptr<ISymbolInfo>> mTextSymbolInfos;
};

} // namespace Assets::Scripts::Core::UI
