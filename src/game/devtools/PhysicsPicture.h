#pragma once

#include "nodus/base/Bounds2f.h"
#include "nodus/base/Segment2f.h"
#include "nodus/base/Vector2f.h"
#include "nodus/physics/PxLayer.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Nodus::Physics {
class PxViewer;
}

namespace Assets::Scripts::DevTools {

// What a physics viewer's window would draw, headless: the bodies a viewer followed, by layer (solid,
// trigger, moving: a body that left the place it was first seen at), the area and ray casts of the last step
// it saw and the trail of every moving body, so a designer sees where the hero went and got stuck. Y points
// up in the level and down in the picture; the picture spans everything drawn with a margin of one unit, at
// 16 pixels a unit, fewer when its longer side would pass 2048 pixels.
class PhysicsPicture {
public:
    struct Rgb {
        std::uint8_t R = 0;
        std::uint8_t G = 0;
        std::uint8_t B = 0;
        friend bool operator==(const Rgb&, const Rgb&) = default;
    };
    static constexpr Rgb Background{24, 24, 32};
    static constexpr Rgb Solid{140, 140, 140};
    static constexpr Rgb Trigger{60, 180, 75};
    static constexpr Rgb Moving{0, 120, 255};
    static constexpr Rgb Trail{255, 150, 0};
    static constexpr Rgb AreaCast{255, 225, 25};
    static constexpr Rgb RayCast{230, 25, 75};

    static constexpr float PixelsPerUnit = 16.0f;
    static constexpr std::int32_t MaxSide = 2048;
    // Points a trail keeps; a longer one keeps every other point.
    static constexpr std::size_t MaxTrail = 16384;

    // The picture drawn, and where the level lies in it.
    struct Image {
        std::int32_t Width = 0;
        std::int32_t Height = 0;
        // Pixels per unit, and the level point at the picture's top left corner.
        float Scale = PixelsPerUnit;
        float Left = 0.0f;
        float Top = 0.0f;
        // Rows from the top, three bytes a pixel.
        std::vector<std::uint8_t> Pixels;

        Rgb At(std::int32_t x, std::int32_t y) const;
        // The pixel a level point falls in; x and y may lie outside the picture.
        std::int32_t Column(float x) const;
        std::int32_t Row(float y) const;
    };

    // Takes in the step the viewer applied last (its five lists).
    void Observe(const Nodus::Physics::PxViewer& viewer);

    Image Draw() const;
    // Writes the picture as a PNG, through a file beside it that replaces the old one only once complete.
    // Its text chunk "Mapping" holds "scale S left L top T". False with the reason when it cannot.
    bool WritePng(const std::filesystem::path& file, std::string& error) const;

    std::size_t BodyCount() const { return mBodies.size(); }
    std::size_t TrailCount() const { return mTrails.size(); }

private:
    struct Body {
        Nodus::Bounds2f Bounds;
        Nodus::Physics::PxLayer Layer = Nodus::Physics::PxLayer::None;
        Nodus::Vector2f First;
        bool Moved = false;
    };

    std::map<std::int32_t, Body> mBodies;
    // By body index, kept after the body goes.
    std::map<std::int32_t, std::vector<Nodus::Vector2f>> mTrails;
    std::vector<Nodus::Bounds2f> mAreaCasts;
    std::vector<Nodus::Segment2f> mRayCasts;
};

} // namespace Assets::Scripts::DevTools
