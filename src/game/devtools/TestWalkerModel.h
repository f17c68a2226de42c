#pragma once

#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/StrategyFlipModel.h"
#include "host/core/Fwd.h"
#include "nodus/statemachine/SmFwd.h"

#include <cstdint>
#include <memory>

namespace Assets::Scripts::DevTools {

// A developer walker: a character body moved by the walk-and-jump controller under an editor-set machine
// (the walker definition). While Walk is set it asks to walk ahead in every step, whatever its machine says,
// so it walks on through falls and jumps; its machine jumps when blocked. It counts what happens to it.
class TestWalkerModel
    : public LevelObjects::Models::Common::Primary<LevelObjects::Models::Common::StrategyFlipModel> {
public:
    struct Counts {
        std::int32_t Jumps = 0;
        std::int32_t Landings = 0;
        std::int32_t Falls = 0;
        std::int32_t TopHits = 0;
        std::int32_t Turns = 0;
        friend bool operator==(const Counts&, const Counts&) = default;
    };

    TestWalkerModel();
    ~TestWalkerModel() override;

    // Editor-set: the machine definition.
    Host::TextAsset* StateMachine = nullptr;
    // Sets "Move" before every step.
    bool Walk = true;
    // Turning mirrors the walker; otherwise a turn is only counted.
    bool TurnAround = false;

    const Counts& Events() const { return mCounts; }
    // The walker's machine; InvalidOperationException while it has none.
    Nodus::StateMachine::ISmMachine& Machine() const;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    void ManagedFixedUpdate() override;

    void ChangeDirectionOnEnter();

    static void Declare(ClassTable& table);

protected:
    Nodus::Physics::PxLayer Layer() const override { return Nodus::Physics::PxLayer::Npc; }

private:
    std::unique_ptr<Nodus::StateMachine::ISmMachine> mMachine;
    Nodus::StateMachine::SmBool* mMove = nullptr;
    Counts mCounts;
};

} // namespace Assets::Scripts::DevTools
