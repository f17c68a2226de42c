#pragma once

#include "host/core/Color.h"
#include "nodus/base/GuidEx.h"

#include <cstdint>
#include <string_view>

namespace Assets::Scripts::Core::Gameplay {

// Watches what a level's scripts do without taking part (the runner's script report): the cut-scenes and
// talk routines they run, the offers they put on talk points, and the speech of their steps. Scripts and
// actors are named as they are known in the level: a script by its class, a point or an actor by its
// object's name.
class IScriptObserver {
public:
    enum class RoutineEvent : std::int32_t { Started, Ended, Stopped };

    virtual ~IScriptObserver() = default;

    // Ended: it ran to its end; Stopped: it was dropped before (by its script, or with its owner).
    virtual void OnRoutine(std::string_view script, std::string_view routine, RoutineEvent event) = 0;
    // The talk point's pair was set: the routine it offers (empty for none) and the quest it completes
    // (empty for none).
    virtual void OnTalkOffer(std::string_view script, std::string_view point, std::string_view routine,
                             const Nodus::GuidEx& key) = 0;
    virtual void OnDialog(std::string_view speaker, const Nodus::GuidEx& textId) = 0;
    virtual void OnMonolog(std::string_view speaker, const Nodus::GuidEx& textId) = 0;
    virtual void OnHandOver(std::string_view giver, std::string_view receiver, const Nodus::GuidEx& itemId) = 0;
    // A line a script wrote on the play screen's console.
    virtual void OnConsoleLine(const Nodus::GuidEx& textId) = 0;
    // A script asked for the level to be loaded in place of its own.
    virtual void OnLevelLoad(const Nodus::GuidEx& levelId) = 0;
    // A code door's displays were written: their texts, units first, one space apart.
    virtual void OnCodeDisplays(std::string_view) {}
    // A ticker screen pushed its state to its display.
    virtual void OnTicker(std::string_view, bool, const Host::Color&, std::string_view) {}
    // A script set part of its level up: its own account of what stands where now.
    virtual void OnScriptState(std::string_view, std::string_view) {}
};

} // namespace Assets::Scripts::Core::Gameplay
