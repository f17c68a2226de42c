/*
 * Tells during play which debug buttons were pressed and which data files the level's components
 * wrote. PlayStart collects the writers of the level's scene once, and Frame then prints the
 * presses taken and the part of each writer's list it has not told yet.
 */
#include "game/devtools/DeveloperComponentsReport.h"

#include "game/core/gameplay/BaseLevel.h"
#include "game/devtools/testcomponents/IDataFileWriter.h"
#include "host/core/Engine.h"
#include "host/core/Scene.h"
#include "host/core/SceneObject.h"
#include "host/debug/DebugGui.h"
#include "host/time/Time.h"

#include <fmt/format.h>

#include <ostream>

namespace Assets::Scripts::DevTools {

void DeveloperComponentsReport::PlayStart(RunContext& run, Core::Gameplay::BaseLevel& level) {
    mPlayStart = run.PlayStart;
    mWriters.clear();
    const Host::Scene* scene = level.sceneObject().scene();
    if (scene == nullptr) return;
    // Writers that join the scene after this point are not followed.
    for (IDataFileWriter* writer : scene->FindComponents<IDataFileWriter>(true)) mWriters.push_back({writer, 0});
}

void DeveloperComponentsReport::Frame(RunContext& run) {
    if (!mPlayStart) return;
    const double now = run.Engine.time().unscaledTimeAsDouble() - *mPlayStart;
    for (const Host::DebugGui::TakenPress& press : run.Engine.gui().taken())
        run.Out << fmt::format("gui at {:.3f}: {}\n", now, press.Label);
    for (Writer& writer : mWriters) {
        const IDataFileWriter* component = writer.Component.get();
        if (component == nullptr) continue;
        const std::vector<DataFileWrite>& written = component->DataFilesWritten();
        // Told is how many of the writer's files were printed: with Told at 2 and five files
        // listed, entries 2, 3 and 4 are printed and Told ends at 5.
        for (; writer.Told < written.size(); ++writer.Told)
            run.Out << fmt::format("data file: {} ({} bytes)\n", written[writer.Told].Name, written[writer.Told].Bytes);
    }
}

} // namespace Assets::Scripts::DevTools
