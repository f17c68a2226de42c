#pragma once

#include "game/devtools/IRunReport.h"
#include "nodus/base/Subscription.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace Assets::Scripts::Core::UI {
class UICodeChipReaderPanel;
}

namespace Assets::Scripts::DevTools {

// What the card readers show as their panels come up:
//   code reader at <t>: <the digit label of each slot, in digit order>
// <t> as PlayTimeText writes it.
class CardReaderReport final : public IRunReport {
public:
    explicit CardReaderReport(std::ostream& out) : mOut(out) {}
    CardReaderReport(const CardReaderReport&) = delete;
    CardReaderReport& operator=(const CardReaderReport&) = delete;

    void PlayStart(RunContext& run, Core::Gameplay::BaseLevel& level) override;
    void RunEnd(RunContext& run) override;

    // The slots' labels, separated by spaces.
    static std::string CodeText(const Core::UI::UICodeChipReaderPanel& panel);

private:
    std::ostream& mOut;
    std::optional<double> mPlayStart;
    Nodus::Subscription mActivated;
};

} // namespace Assets::Scripts::DevTools
