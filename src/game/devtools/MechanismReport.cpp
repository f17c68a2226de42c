/*
 * Gathers what launch pads and conveyors did during a played section. SectionStart drops the
 * previous section's records and subscribes to the events of each pad, the handlers update the pad
 * records while the level runs, and LevelLeft writes the text built by Lines(). Models are held
 * through Refs, which are tested before use because a model can go before the report is written.
 */
#include "game/devtools/MechanismReport.h"

#include "game/core/gameplay/Level.h"
#include "game/levelobjects/models/static/mechanisms/JumperModel.h"
#include "game/levelobjects/models/static/mechanisms/TransporterModel.h"
#include "host/content/Cloner.h"
#include "host/core/SceneObject.h"
#include "nodus/base/Math.h"

#include <fmt/format.h>

#include <ostream>

namespace Assets::Scripts::DevTools {

using LevelObjects::Models::Static::JumperModel;
using LevelObjects::Models::Static::TransporterModel;

void MechanismReport::SectionStart(RunContext&, const RunSection& section) {
    // Cleared before the test below, so a section that isn't played leaves both lists empty and
    // Lines() returns nothing from an earlier level.
    mPads.clear();
    mBelts.clear();
    auto* level = dynamic_cast<Core::Gameplay::Level*>(section.Level.get());
    if (!section.Played || level == nullptr) return;
    std::vector<JumperModel*> pads;
    level->GetObjects(pads);
    // The pads' events hold pointers into the list: its size is fixed before the first subscription.
    mPads.resize(pads.size());
    for (std::size_t i = 0; i < pads.size(); ++i) {
        Pad& pad = mPads[i];
        pad.Model = pads[i];
        pad.StartMoveUp = pads[i]->OnStartMoveUp.Subscribe([&pad] { ++pad.Launches; });
        // The event's own float is ignored and the length is read from the model: lengths of 0.5,
        // 1.25 and 0.75 leave Longest at 1.25.
        pad.MoveUp = pads[i]->OnMoveUp.Subscribe([&pad](float) {
            if (pad.Model) pad.Longest = Nodus::Math::Max(pad.Longest, pad.Model->Length());
        });
    }
    std::vector<TransporterModel*> belts;
    level->GetObjects(belts);
    for (TransporterModel* belt : belts) mBelts.emplace_back(belt);
}

// Belt speed and working state are read at the moment of the call, while the pad figures have been
// accumulated since SectionStart.
std::vector<std::string> MechanismReport::Lines() const {
    std::vector<std::string> lines;
    for (const Pad& pad : mPads)
        if (const JumperModel* model = pad.Model.get())
            lines.push_back(fmt::format("launch pad {}: launches {}, longest column {:.3f}",
                                        Host::Cloner::NameWithoutClones(model->sceneObject().name()),
                                        pad.Launches, pad.Longest));
    for (const Host::Ref<TransporterModel>& ref : mBelts)
        if (const TransporterModel* belt = ref.get())
            lines.push_back(fmt::format("conveyor {}: surface speed {:.3f} ({})",
                                        Host::Cloner::NameWithoutClones(belt->sceneObject().name()),
                                        belt->DerivedSpeed, belt->IsWorking() ? "working" : "stopped"));
    return lines;
}

void MechanismReport::LevelLeft(RunContext& run, LeftLevel& left) {
    if (left.Level == nullptr) return;
    for (const std::string& line : Lines()) run.Out << line << "\n";
}

} // namespace Assets::Scripts::DevTools
