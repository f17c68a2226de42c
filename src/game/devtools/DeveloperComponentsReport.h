#pragma once

#include "game/devtools/IRunReport.h"
#include "host/core/Ref.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Assets::Scripts::DevTools {

class IDataFileWriter;

// What the developers' test components of the level played do, line by line as it happens: "gui at <t>:
// <label>" for each press of a debug button taken (t in seconds of play), and "data file: <name> (<bytes>
// bytes)" for each file a component writes into the data folder.
class DeveloperComponentsReport final : public IRunReport {
public:
    void PlayStart(RunContext& run, Core::Gameplay::BaseLevel& level) override;
    void Frame(RunContext& run) override;

private:
    struct Writer {
        Host::Ref<IDataFileWriter> Component;
        std::size_t Told = 0;
    };

    std::optional<double> mPlayStart;
    std::vector<Writer> mWriters;
};

} // namespace Assets::Scripts::DevTools
