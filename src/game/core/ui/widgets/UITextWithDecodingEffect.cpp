/*
 * Decodes a label's text one character at a time. SetText builds one symbol object per character,
 * and Update advances them all and rewrites the label when one of them reports a change. The
 * symbol list and mResultText share their indices, so they must be replaced together. The random
 * draws are made in text order from one generator, so repeating a flicker takes the same seed,
 * text and frame times.
 */
#include "game/core/ui/widgets/UITextWithDecodingEffect.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/time/Time.h"
#include "host/ui/Text.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>

namespace Assets::Scripts::Core::UI {
namespace UITextWithDecodingEffectParts {

char RandomSymbol(Nodus::Random& random) {
    const auto count = static_cast<std::int32_t>(std::strlen(UITextWithDecodingEffect::AvailableDecodingSymbols));
    // The remainder keeps the index within the 16 symbols, provided Next returns no negative
    // number.
    return UITextWithDecodingEffect::AvailableDecodingSymbols[random.Next() % count];
}

// Stands for a blank: complete from the start and never changing, it holds its place so that
// indices still match the text.
class StaticSymbolInfo final : public UITextWithDecodingEffect::ISymbolInfo {
public:
    explicit StaticSymbolInfo(char symbol) : mSymbol(symbol) {}
    char Symbol() const override { return mSymbol; }
    bool Completed() const override { return true; }
    bool Update(float, Nodus::Random&) override { return false; }

private:
    char mSymbol;
};

// A character that shows random symbols until mTimeToSet has passed and then its original for
// good.
class DynamicSymbolInfo final : public UITextWithDecodingEffect::ISymbolInfo {
public:
    DynamicSymbolInfo(char symbol, float timeToSet, int changesNum)
        : mOriginalSymbol(symbol), mSymbol(symbol), mTimeToSet(timeToSet), mChangesNum(changesNum),
          mChangingInterval(changesNum <= 0 ? std::numeric_limits<float>::max()
                                            : timeToSet / static_cast<float>(changesNum)) {}
    char Symbol() const override { return mSymbol; }
    bool Completed() const override { return mCompleted; }
    bool Update(float dt, Nodus::Random& random) override {
        if (mCompleted) return false;
        mElapsedTime += dt;
        if (mElapsedTime < mTimeToSet) {
            // With a settling time of 1 s and two changes the interval is 0.5 s: 0.1 s gives index
            // 0 and a new symbol, 0.3 s gives 0 again and no change, 0.6 s gives 1 and another
            // symbol. Starting the previous index at -1 makes index 0 count as a change.
            const auto index = static_cast<long long>(std::floor(mElapsedTime / mChangingInterval));
            if (index == mPreviousIntervalIndex) return false;
            mPreviousIntervalIndex = index;
            mSymbol = RandomSymbol(random);
            return true;
        }
        // Reports a change even if the random symbol happened to equal the original.
        mSymbol = mOriginalSymbol;
        mCompleted = true;
        return true;
    }

private:
    char mOriginalSymbol;
    char mSymbol;
    float mTimeToSet;
    int mChangesNum;
    float mChangingInterval;
    float mElapsedTime = 0.0f;
    long long mPreviousIntervalIndex = -1;
    bool mCompleted = false;
};

} // namespace UITextWithDecodingEffectParts

void UITextWithDecodingEffect::Show(const std::string& text) {
    if (TextLabel != nullptr) TextLabel->text = text;
}

void UITextWithDecodingEffect::SetText(const std::string& text, float decodingTime) {
    mTextSymbolInfos.clear();
    if (text.empty() || decodingTime < MinDecodingTime) {
        mResultText = text;
        Show(text);
        mCompleted = true;
        return;
    }
    const float count = static_cast<float>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char symbol = text[i];
        // The cast is needed because isspace is undefined for negative char values other than EOF.
        if (std::isspace(static_cast<unsigned char>(symbol)) != 0) {
            mTextSymbolInfos.push_back(std::make_unique<UITextWithDecodingEffectParts::StaticSymbolInfo>(symbol));
            continue;
        }
        // Four characters over 2 s settle at 0, 0.5, 1 and 1.5 s, so the last one settles before
        // the full time is up. Blanks use up a place in this sequence too.
        const float timeToSet = static_cast<float>(i) * decodingTime / count;
        // Gives 0, 1 or 2 changes. Blanks skip this draw and so do not advance the generator.
        const int changes = static_cast<int>(mRandom.Next() % 3);
        mTextSymbolInfos.push_back(
            std::make_unique<UITextWithDecodingEffectParts::DynamicSymbolInfo>(symbol, timeToSet, changes));
    }
    // Gives the buffer its full length, which Update relies on when it writes characters by index.
    mResultText = text;
    mCompleted = false;
}

void UITextWithDecodingEffect::Update() {
    if (mCompleted) return;
    const float dt = Host::Engine::Current().time().deltaTime();
    bool changed = false;
    bool allCompleted = true;
    for (const auto& symbol : mTextSymbolInfos) {
        // Update has to stand left of the ||; the other way round, the first change would keep the
        // remaining symbols from receiving this frame's time.
        changed = symbol->Update(dt, mRandom) || changed;
        allCompleted = allCompleted && symbol->Completed();
    }
    if (changed) {
        for (std::size_t i = 0; i < mTextSymbolInfos.size(); ++i) mResultText[i] = mTextSymbolInfos[i]->Symbol();
        Show(mResultText);
    }
    if (allCompleted) mCompleted = true;
}

void UITextWithDecodingEffect::Declare(ClassTable& table) {
    table.Class<UITextWithDecodingEffect>("UITextWithDecodingEffect")
        .Field("TextLabel", &UITextWithDecodingEffect::TextLabel);
}

} // namespace Assets::Scripts::Core::UI
