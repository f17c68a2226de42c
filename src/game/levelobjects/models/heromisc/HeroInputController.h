#pragma once

#include "nodus/base/Event.h"

#include <vector>

namespace Assets::Scripts::LevelObjects::Models::HeroMisc {

// Whether the player's input reaches the hero. Holders (a level, a script, a panel) force it on or off; the
// last holder's word counts, and with no holder the input is off.
class HeroInputController {
public:
    // Raised after every re-evaluation, with the state before it.
    Nodus::Event<bool> OnLockInputStateChanged;
    // Raised whenever input writes the crouch button, changed or not.
    Nodus::Event<> OnSitDownBtnChanged;

    bool Enable() const { return mEnable; }

    bool SitDownBtnState() const { return mSitDownBtnState; }
    void SetSitDownBtnState(bool pressed);

    // Replaces the holder's earlier entry in place, else appends one; holders are compared by identity.
    void OverrideEnableState(bool state, const void* holder);
    // Nothing for a holder without an entry, apart from the re-evaluation.
    void StopOverrideEnableState(const void* holder);

private:
    struct Entry {
        const void* Holder = nullptr;
        bool State = false;
    };

    void Evaluate();

    std::vector<Entry> mEntries;
    bool mEnable = false;
    bool mSitDownBtnState = false;
};

} // namespace Assets::Scripts::LevelObjects::Models::HeroMisc
