#pragma once

#include "game/core/progress/ProgressEnums.h"
#include "game/core/progress/ProgressEventType.h"
#include "game/core/storage/SaveType.h"
#include "nodus/base/Event.h"
#include "nodus/base/GuidEx.h"

#include <cstdint>

namespace Assets::Scripts::Core::Storage {
class UserProgressInfo;
}

namespace Assets::Scripts::Core {

// The one entry point through which the game reads and changes the player's progress. Every write goes to
// the progress store first (and, for the saved set, to its file); only a write that changed the stored
// value raises OnProgressChanged, synchronously, so a subscriber that writes another variable raises a
// nested change before the outer raise reaches the later subscribers. A subscriber's exception leaves the
// write after the value was stored.
//
// Class-level state for the whole run; main thread only.
class ProgressManager {
public:
    using CardState = ::Assets::Scripts::Core::CardState;
    using ProgressChangedEvent = Nodus::Event<Nodus::GuidEx, ProgressEventType>;
    using AchivementChangedEvent = Nodus::Event<Nodus::GuidEx>;

    ProgressManager() = delete;

    // Start-up hands over the store it made and loaded; before this every read and write fails as an
    // invalid operation.
    static void Initialize(Storage::UserProgressInfo& userProgressInfo);
    // For tests: no store, and the class as on its first use.
    static void Reset();

    static ProgressChangedEvent& OnProgressChanged();
    static AchivementChangedEvent& OnAchivementChanged();

    // Each returns true when the stored value changed; only then is OnProgressChanged raised. A forced int
    // write raises it even without a change and still returns false.
    static bool SetBoolVariable(Nodus::GuidEx key, bool value, ProgressEventType eventType,
                                Storage::SaveType saveType = Storage::SaveType::Storage);
    static bool SetIntVariable(Nodus::GuidEx key, std::int32_t value, ProgressEventType eventType,
                               Storage::SaveType saveType = Storage::SaveType::Storage, bool force = false);
    // Values within the framework tolerance count as unchanged.
    static bool SetFloatVariable(Nodus::GuidEx key, float value, ProgressEventType eventType,
                                 Storage::SaveType saveType = Storage::SaveType::Storage);
    static bool SetGuidVariable(Nodus::GuidEx key, Nodus::GuidEx value, ProgressEventType eventType,
                                Storage::SaveType saveType = Storage::SaveType::Storage);

    // The saved value, else the in-memory one, else false, 0 or the all-zero id.
    static bool GetBoolVariable(Nodus::GuidEx key);
    static std::int32_t GetIntVariable(Nodus::GuidEx key);
    static Nodus::GuidEx GetGuidVariable(Nodus::GuidEx key);

    // Saved writes with the Normal event type; the changed flag is dropped.
    static void CompleteQuest(Nodus::GuidEx key);
    static void ResetQuest(Nodus::GuidEx key);
    static bool IsQuestCompleted(Nodus::GuidEx key);
    static void SecretFound(Nodus::GuidEx key);
    static bool IsSecretFound(Nodus::GuidEx key);
    // For story cards and code cards alike.
    static void SetStoryState(Nodus::GuidEx key, CardState state);
    static CardState GetStoryState(Nodus::GuidEx key);
    static void SetRepairState(Nodus::GuidEx key, RepairState state);
    static RepairState GetRepairState(Nodus::GuidEx key);
    static void SetCritiqueState(Nodus::GuidEx key, Critique state);
    static Critique GetCritiqueState(Nodus::GuidEx key);

private:
    // Everything the class keeps for the run, made on first use.
    struct State {
        Storage::UserProgressInfo* mUserProgressInfo = nullptr;
        ProgressChangedEvent mOnProgressChanged;
        AchivementChangedEvent mOnAchivementChanged;
    };

    static State& Static();
    static Storage::UserProgressInfo& Store();
    static bool Changed(Nodus::GuidEx key, bool changed, ProgressEventType eventType, bool force = false);
};

} // namespace Assets::Scripts::Core
