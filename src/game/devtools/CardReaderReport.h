#pragma once

#include "game/devtools/IRunReport.h"
#include "nodus/base/Subscription.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace Assets::Scripts::Core::UI {
class UICodeChipReaderPanel;
class UIStoryChipReaderPanel;
} // namespace Assets::Scripts::Core::UI

namespace Assets::Scripts::DevTools {

// What the card readers show as their panels come up:
//   code reader at <t>: <the digit label of each slot, in digit order>
//   story reader at <t>: <card> <found|locked>, preview <n> bricks
//                                 in the frame after its panel came up, once it built its preview; the card is
//                                 the reader's selection, named as the story catalogue names it (its id when the
//                                 catalogue lacks it, "none" without one)
// <t> as PlayTimeText writes it.
class CardReaderReport final : public IRunReport {
public:
    explicit CardReaderReport(std::ostream& out) : mOut(out) {}
    CardReaderReport(const CardReaderReport&) = delete;
    CardReaderReport& operator=(const CardReaderReport&) = delete;

    void PlayStart(RunContext& run, Core::Gameplay::BaseLevel& level) override;
    void Frame(RunContext& run) override;
    void RunEnd(RunContext& run) override;

    // The slots' labels, separated by spaces.
    static std::string CodeText(const Core::UI::UICodeChipReaderPanel& panel);
    static std::string StoryText(const Core::UI::UIStoryChipReaderPanel& panel);

private:
    std::ostream& mOut;
    std::optional<double> mPlayStart;
    Nodus::Subscription mActivated;
    Host::Ref<Core::UI::UIStoryChipReaderPanel> mStoryShown;
};

} // namespace Assets::Scripts::DevTools
