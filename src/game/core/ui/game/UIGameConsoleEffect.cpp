/*
 * Drives two text columns on the play screen. Enabling the component fills the command column with
 * generated lines and starts a routine that keeps replacing the oldest, while WriteLine appends to
 * the console column. Both columns are kept as lists and redrawn whole. The console list holds
 * text ids and not words, so a change of language only needs a redraw.
 */
#include "game/core/ui/game/UIGameConsoleEffect.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextConstantsManager.h"
#include "game/core/ui/common/UIWaitForUserActivityButton.h"
#include "game/core/ui/game/UIGamePanel.h"
#include "game/effects/AudioSourceExtended.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

#include <fmt/core.h>

#include <cmath>

namespace Assets::Scripts::Core::UI {

const std::array<std::string_view, 13> UIGameConsoleEffect::AvailableCommands{
    "push  %ebp",
    "mov   %esp,%ebp",
    "sub   $0x8,%esp",
    "and   $0xfffffff0,%esp",
    "sub   $0x10,%esp",
    "mov   r3, r0, #0",
    "strh  r3, [fp, -#14]",
    "eor   r3, r2, r3, #0",
    "xor   %eax,%eax",
    "retq",
    "add   %eax,%eax",
    "jmp   0x400417A0 ",
    "movl  $0x8048440",
};

std::int32_t UIGameConsoleEffect::Next(std::int32_t minInclusive, std::int32_t maxExclusive) {
    // The generator's answer is passed on without a range check, so callers that use it as an
    // index have to clamp it.
    if (mGenerator) return mGenerator(minInclusive, maxExclusive);
    const std::int32_t span = maxExclusive - minInclusive;
    // An empty or reversed range gives the lower bound, which also avoids a remainder by zero.
    // Next(4, 8) yields 4 to 7.
    return span > 0 ? minInclusive + mRandom.Next() % span : minInclusive;
}

std::string UIGameConsoleEffect::MakeCommandLine() {
    // The four bytes, most significant first, two digits each.
    const auto address = static_cast<std::uint32_t>(mStartAddress);
    const std::int32_t pick = Next(0, static_cast<std::int32_t>(AvailableCommands.size()));
    const std::string_view command =
        AvailableCommands[static_cast<std::size_t>(std::clamp(pick, 0, static_cast<std::int32_t>(AvailableCommands.size()) - 1))];
    // Address 0x0000abcd with the command retq becomes "0000abcd  retq"; the padding keeps the
    // column aligned.
    std::string line = fmt::format("{:02x}{:02x}{:02x}{:02x}  {}", (address >> 24) & 0xffu, (address >> 16) & 0xffu,
                                   (address >> 8) & 0xffu, address & 0xffu, command);
    // Counts on as 32 bits, wrapping past the top.
    mStartAddress = static_cast<std::int32_t>(address + static_cast<std::uint32_t>(mAddressSize));
    return line;
}

void UIGameConsoleEffect::RedrawCommands() {
    if (AsmCommands == nullptr) return;
    std::string text;
    for (const std::string& line : mCommandsString) {
        text += line;
        text += '\n';
    }
    AsmCommands->text = std::move(text);
}

void UIGameConsoleEffect::RedrawConsole() {
    if (Console == nullptr) return;
    std::string text;
    for (const Nodus::GuidEx& id : mTextStrings) {
        std::string line = Localization::LocalizationManager::GetText(id);
        // Constants are filled in on this copy at each redraw, while the stored id stays as it
        // was.
        if (Localization::TextConstantsManager::HasConstants(line))
            line = Localization::TextConstantsManager::ProcessText(line);
        text += line;
        text += '\n';
    }
    Console->text = std::move(text);
}

int UIGameConsoleEffect::FillCount() const {
    if (AsmCommands == nullptr) return 1;
    const auto* area = AsmCommands->sceneObject().GetComponent<Host::RectTransform>();
    const float height = area != nullptr ? area->height() : 0.0f;
    const auto size = static_cast<float>(AsmCommands->fontSize);
    // Without a height or a size there is still one line to show, and never an endless fill.
    if (!(height > 0.0f) || !(size > 0.0f) || !std::isfinite(height / size)) return 1;
    // Rounded up so that a partly visible line is filled too: a height of 100 at size 18 is 5.6
    // and gives 6. The cap of 4096 is applied before the cast, so the value always fits an int.
    const float lines = std::ceil(height / size);
    return lines < 1.0f ? 1 : lines > 4096.0f ? 4096 : static_cast<int>(lines);
}

void UIGameConsoleEffect::OnEnable() {
    mStartAddress = Next(0, AddressLimit);
    for (int i = FillCount(); i > 0; --i) mCommandsString.push_back(MakeCommandLine());
    RedrawCommands();
    StartRoutine(CommandStream());
}

Host::Routine UIGameConsoleEffect::CommandStream() {
    int jumpLimit = 0;
    int ticks = 0;
    for (;;) {
        if (ApplicationController::IsQuiting()) co_return;
        // Both counters start at 0, so the first pass already jumps to a new address. After that a
        // jump comes every 1 to 19 ticks, at most 5.7 seconds apart with a tick of 0.3.
        if (ticks >= jumpLimit) {
            jumpLimit = Next(1, 20);
            ticks = 0;
            mStartAddress = Next(0, AddressLimit);
        }
        for (std::int32_t k = Next(4, 8); k > 0; --k) {
            // One line leaves for each that enters, so the column keeps its length while 4 to 7
            // lines are replaced per tick.
            if (!mCommandsString.empty()) mCommandsString.pop_front();
            mCommandsString.push_back(MakeCommandLine());
        }
        RedrawCommands();
        ++ticks;
        co_await Host::WaitForSeconds{StreamInterval};
    }
}

void UIGameConsoleEffect::Show() {
    sceneObject().SetActive(true);
    // The button stays unavailable until WaitUserActionAndHide opens it again.
    if (Owner != nullptr && Owner->WaitForUserActivityButton != nullptr)
        Owner->WaitForUserActivityButton->ChangeAvailableState(false);
}

void UIGameConsoleEffect::WriteLine(const Nodus::GuidEx& textId) {
    // Ids are not checked for repeats; one written twice shows twice.
    mTextStrings.push_back(textId);
    RedrawConsole();
}

void UIGameConsoleEffect::PlayCompleteSound() {
    if (CompleteSound != nullptr) CompleteSound->Play(0.0f, 0.0f);
}

Host::Routine UIGameConsoleEffect::WaitUserActionAndHide() {
    // Both references are taken before the first wait, because either object may be destroyed
    // while the routine is suspended. They are asked again after a wait, and a lost one ends the
    // routine or skips the hiding.
    const Host::Ref<UIGameConsoleEffect> self(this);
    const Host::Ref<UIGamePanel> panel(Owner);
    co_await Host::WaitForSeconds{0.5f};
    UIGamePanel* hud = panel.get();
    if (hud == nullptr || !self) co_return;
    // Made available before the wait below, so that the button can take the press.
    if (hud->WaitForUserActivityButton != nullptr) hud->WaitForUserActivityButton->ChangeAvailableState(true);
    co_await hud->WaitForUserActivity();
    if (UIGameConsoleEffect* console = self.get()) console->sceneObject().SetActive(false);
}

void UIGameConsoleEffect::OnShow() {
    // The flag keeps repeated calls from adding the listener twice, and lets OnDestroy call OnHide
    // even after the screen was already hidden.
    if (mListening) return;
    Localization::LocalizationManager::Add(this);
    mListening = true;
}

void UIGameConsoleEffect::OnHide() {
    if (!mListening) return;
    Localization::LocalizationManager::Remove(this);
    mListening = false;
}

void UIGameConsoleEffect::OnDestroy() {
    // The manager was given a plain pointer to this object, so it has to be removed before the
    // object goes.
    OnHide();
}

void UIGameConsoleEffect::ChangeLocalization() {
    RedrawConsole();
}

void UIGameConsoleEffect::Declare(ClassTable& table) {
    table.Class<UIGameConsoleEffect>("UIGameConsoleEffect")
        .Field("Owner", &UIGameConsoleEffect::Owner)
        .Field("AsmCommands", &UIGameConsoleEffect::AsmCommands)
        .Field("Console", &UIGameConsoleEffect::Console)
        .Field("CompleteSound", &UIGameConsoleEffect::CompleteSound);
}

} // namespace Assets::Scripts::Core::UI
