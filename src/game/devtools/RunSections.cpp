/*
 * Sends lines about a level to the report or holds them until a heading is printed. Begin prints
 * what is held for other levels, then the heading, then what is held for its own.
 */
#include "game/devtools/RunSections.h"

#include "game/core/gameplay/BaseLevel.h"

#include <fmt/format.h>

#include <ostream>

namespace Assets::Scripts::DevTools {

const RunSection& RunSections::Begin(Core::Gameplay::BaseLevel& level, double from, bool played) {
    Flush(&level, false);
    mOpen = RunSection{&level, level.SceneName(), ++mCount, from, played};
    mLeft = false;
    mOut << fmt::format("level {} ({}): from {:.3f} s\n", mOpen->Scene, mOpen->Number, from);
    Flush(&level, true);
    return *mOpen;
}

void RunSections::End() {
    mOpen.reset();
    mLeft = false;
}

void RunSections::BeginClosing() {
    End();
    Flush(nullptr, false);
    mClosing = true;
}

std::ostream& RunSections::OutOf(Core::Gameplay::BaseLevel& level) {
    if (mClosing || (mOpen && mOpen->Level.get() == &level)) return mOut;
    for (const std::unique_ptr<Held>& held : mHeld)
        if (held->Level.get() == &level) return held->Lines;
    // Each entry is allocated on its own, so a returned stream stays valid while mHeld grows, but
    // not after its lines are flushed.
    auto& held = *mHeld.emplace_back(std::make_unique<Held>());
    held.Level = &level;
    return held.Lines;
}

std::ostream& RunSections::BeforeNextHeading() {
    if (mClosing) return mOut;
    // A level that is gone reads as null too, so its entry may be shared here.
    for (const std::unique_ptr<Held>& held : mHeld)
        if (held->Level.get() == nullptr) return held->Lines;
    return mHeld.emplace_back(std::make_unique<Held>())->Lines;
}

void RunSections::Flush(const Core::Gameplay::BaseLevel* level, bool ownLevel) {
    for (auto it = mHeld.begin(); it != mHeld.end();) {
        // With ownLevel the matching entries are printed; without it, the ones that do not match.
        if (((*it)->Level.get() == level) != ownLevel) {
            ++it;
            continue;
        }
        mOut << (*it)->Lines.str();
        it = mHeld.erase(it);
    }
}

} // namespace Assets::Scripts::DevTools
