#pragma once

#include "../heromisc/InteractionFixture.h"
#include "WalkerFixture.h"

#include <string>

namespace WalkerTests {

// The hero room, up, with a hero that lives through any hit; walkers are made in it from records. The hero
// stands on the floor at x 6; the step to its right is a floor at y 2 from x 8 on.
class WalkerHeroTest : public InteractionTests::InteractionTest {
protected:
    void SetUp() override {
        Load(HardyHeroDefinition());
        Start();
    }

    template <class T>
    T& Walker(const std::string& path, Common::InitializationData& data, const Host::TextAsset* machine) {
        return MakeWalker<T>(engine, *level, path, data, machine);
    }
    // Moves the hero's body; nothing steps.
    void HeroAt(float x, float y) { hero->SetPosition({x, y}); }

    std::unique_ptr<Host::TextAsset> Storage(const WalkerNames& names) const {
        return std::make_unique<Host::TextAsset>(names.Storage());
    }
};

} // namespace WalkerTests
