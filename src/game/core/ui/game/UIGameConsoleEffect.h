#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/gameplay/IGameConsole.h"
#include "game/core/localization/ILocalizationSupport.h"
#include "host/core/Fwd.h"
#include "host/core/Routine.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/GuidEx.h"
#include "nodus/base/Random.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Assets::Scripts::Effects {
class AudioSourceExtended;
}

namespace Assets::Scripts::Core::UI {

class UIGamePanel;

// The play screen's terminal: a column of machine-code lines streaming at counting addresses beside the
// console lines the level writes one by one, in the current language. The lines stay for the level's life,
// so a second use shows the earlier ones above the new.
class UIGameConsoleEffect : public Host::SceneComponent,
                            public Gameplay::IGameConsole,
                            public virtual Localization::ILocalizationSupport {
public:
    // A whole number from the first bound up to, not including, the second.
    using Generator = std::function<std::int32_t(std::int32_t, std::int32_t)>;

    static const std::array<std::string_view, 13> AvailableCommands;
    // Addresses start below this; the stream then counts on past it.
    static constexpr std::int32_t AddressLimit = 1 << 30;
    static constexpr float StreamInterval = 0.3f;

    // Template-set.
    UIGamePanel* Owner = nullptr;
    Host::Text* AsmCommands = nullptr;
    Host::Text* Console = nullptr;
    Effects::AudioSourceExtended* CompleteSound = nullptr;

    // Activates the console and makes the play screen's continue button unavailable.
    void Show() override;
    void WriteLine(const Nodus::GuidEx& textId) override;
    void PlayCompleteSound() override;
    // Run by the caller: half a second of scaled time, then the player's next activity, then the console
    // goes.
    Host::Routine WaitUserActionAndHide() override;
    // With the play screen's show and hide: in and out of the language listeners.
    void OnShow();
    void OnHide();
    void ChangeLocalization() override;

    // Draws the addresses and commands from the generator from then on (tests give a seeded one).
    void SetGenerator(Generator generator) { mGenerator = std::move(generator); }
    // The command column, oldest first, and the address of the next line.
    const std::deque<std::string>& CommandLines() const { return mCommandsString; }
    const std::vector<Nodus::GuidEx>& TextLines() const { return mTextStrings; }
    std::int32_t StartAddress() const { return mStartAddress; }
    // Lines the column holds on activation: its height over its font size, at least 1.
    int FillCount() const;

    static void Declare(ClassTable& table);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::int32_t Next(std::int32_t minInclusive, std::int32_t maxExclusive);
    std::string MakeCommandLine();
    void RedrawCommands();
    void RedrawConsole();
    Host::Routine CommandStream();

    std::deque<std::string> mCommandsString;
    std::vector<Nodus::GuidEx> mTextStrings;
    std::int32_t mStartAddress = 0;
    std::int32_t mAddressSize = 4;
    Generator mGenerator;
    Nodus::Random mRandom;
    bool mListening = false;
};

} // namespace Assets::Scripts::Core::UI
