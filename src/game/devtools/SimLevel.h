#pragma once

#include "game/core/gameplay/Level.h"

namespace Assets::Scripts::DevTools {

// A level that brings itself up and down as the level start-up will: the step driver, the physics and
// machine scenes, the registry, register and enable of the primaries, enable of the secondaries, binding;
// and back. Once up, every fixed tick of the host runs one level step. Whoever brings it up tears it down
// while its objects still exist.
class SimLevel : public Core::Gameplay::Level {
public:
    ~SimLevel() override;

    // Failures of single objects are logged, as the start-up logs them.
    void BringUp();
    void TearDown();
    bool IsUp() const { return mUp; }

    static void Declare(ClassTable& table);

protected:
    void FixedUpdate() override;

private:
    bool mUp = false;
};

} // namespace Assets::Scripts::DevTools
