#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/Random.h"

#include <memory>
#include <span>
#include <vector>

namespace Host {
class Texture2D;
}

namespace Assets::Scripts::DevTools {

// A debug button "draw" that makes a fresh texture with sixteen random white dots, one per sixteenth of its
// width.
class NoiseTexGen : public Host::SceneComponent {
public:
    static constexpr int DotCount = 16;

    int texSizeX = 128;
    int texSizeY = 32;

    std::vector<float> vals;
    std::unique_ptr<Host::Texture2D> tex;

    NoiseTexGen();
    ~NoiseTexGen() override;

    // Draws the dots of the values given (in [0, 1]) into a new texture and applies it.
    void Draw(std::span<const float> values);
    // The row of a dot of that value: a value of 1 lands on the top row, not above it.
    static int RowOf(float value, int texSizeY);

    static void Declare(ClassTable& table);

protected:
    void OnGUI() override;

private:
    Nodus::Random mRandom{1};
};

} // namespace Assets::Scripts::DevTools
