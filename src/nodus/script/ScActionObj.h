#pragma once

#include "nodus/script/ScInterfaces.h"

namespace Nodus::Script {

class ScScene;

// What actions will act through; it does nothing yet.
class ScActionObj : public ScIAction {
public:
    explicit ScActionObj(ScScene& scene) : mScene(scene) {}

    void DebugMessage(std::string_view) override {}
    void SetVariable(std::string_view, float) override {}

    ScScene& scene() const { return mScene; }

private:
    ScScene& mScene;
};

} // namespace Nodus::Script
