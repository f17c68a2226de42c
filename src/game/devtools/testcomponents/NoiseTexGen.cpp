/*
 * Draws random values as white dots in a new texture each time the button is pressed. OnGUI makes
 * the values, Draw places them from left to right, and RowOf turns each into a row inside the
 * texture.
 */
#include "game/devtools/testcomponents/NoiseTexGen.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "game/utils/RandomRange.h"
#include "host/core/Engine.h"
#include "host/debug/DebugGui.h"
#include "host/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace Assets::Scripts::DevTools {

NoiseTexGen::NoiseTexGen() = default;
NoiseTexGen::~NoiseTexGen() = default;

int NoiseTexGen::RowOf(float value, int texSizeY) {
    const float row = std::trunc(value * static_cast<float>(texSizeY));
    // Written as a negation so that NaN also lands on row 0.
    if (!(row > 0.0f)) return 0;
    // Compared as floats before the cast, so a huge value cannot overflow int. With 32 rows, 0.5
    // gives row 16 and 1 gives 31.
    if (row >= static_cast<float>(texSizeY - 1)) return texSizeY - 1;
    return static_cast<int>(row);
}

void NoiseTexGen::Draw(std::span<const float> values) {
    vals.assign(values.begin(), values.end());
    tex = std::make_unique<Host::Texture2D>(texSizeX, texSizeY);
    // A width of 128 gives a step of 8, with dots at x = 0, 8 and so on up to 120.
    const int step = texSizeX / DotCount;
    for (std::size_t i = 0; i < vals.size(); ++i)
        tex->SetPixel(static_cast<int>(i) * step, RowOf(vals[i], texSizeY), Host::Color::white());
    tex->Apply();
}

void NoiseTexGen::OnGUI() {
    if (!Host::Engine::Current().gui().Button({20.0f, 20.0f, 200.0f, 20.0f}, "draw")) return;
    float values[DotCount];
    for (float& value : values) value = Utils::RandomValue(mRandom);
    Draw(values);
}

void NoiseTexGen::Declare(ClassTable& table) {
    table.Class<NoiseTexGen>("NoiseTexGen")
        .Field("texSizeX", &NoiseTexGen::texSizeX)
        .Field("texSizeY", &NoiseTexGen::texSizeY);
}

} // namespace Assets::Scripts::DevTools
