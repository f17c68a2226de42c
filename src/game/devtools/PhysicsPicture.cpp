/*
 * Gathers the bodies and casts a physics viewer reports and rasterises them into an RGB image,
 * which can be saved as a PNG. Observe folds each step into maps keyed by body index. Draw
 * measures the extent of what is held, derives scale and origin from it, then paints in layers
 * through a canvas that borrows the image. Canvas and image share one level-to-pixel mapping, so
 * Column and Row of the returned image lead to what was drawn. WritePng draws afresh and passes
 * the result to libpng.
 */
#include "game/devtools/PhysicsPicture.h"

#include "nodus/physics/PxViewer.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <limits>
#include <memory>
#include <system_error>

namespace Assets::Scripts::DevTools {

namespace PhysicsPictureDrawing {

using Nodus::Bounds2f;
using Nodus::Vector2f;
using Nodus::Physics::PxLayer;

// One infinite coordinate in the extent would drive the scale to zero, so boxes and points that
// fail this test are left out of both measuring and drawing.
bool Finite(const Bounds2f& b) {
    return std::isfinite(b.MinX) && std::isfinite(b.MinY) && std::isfinite(b.MaxX) && std::isfinite(b.MaxY);
}

bool Finite(const Vector2f& v) {
    return std::isfinite(v.X) && std::isfinite(v.Y);
}

// A pixel index of a level coordinate, kept just outside the picture when it lies beyond.
std::int32_t ToPixel(double value, std::int32_t size) {
    // The clamp comes before the cast, as converting a double outside the int32 range is
    // undefined. With size 100, -7.2 gives -1 and 250.0 gives 100.
    const double clamped = std::clamp(std::floor(value), -1.0, static_cast<double>(size));
    return static_cast<std::int32_t>(clamped);
}

struct Extent {
    // Starts inverted, so the first point sets all four sides, and an extent that took in nothing
    // still has MinX above MaxX, which Draw tests for.
    double MinX = std::numeric_limits<double>::infinity();
    double MinY = std::numeric_limits<double>::infinity();
    double MaxX = -std::numeric_limits<double>::infinity();
    double MaxY = -std::numeric_limits<double>::infinity();

    void Add(double x, double y) {
        MinX = std::min(MinX, x);
        MinY = std::min(MinY, y);
        MaxX = std::max(MaxX, x);
        MaxY = std::max(MaxY, y);
    }
    void Add(const Bounds2f& b) {
        if (!Finite(b)) return;
        Add(std::min(b.MinX, b.MaxX), std::min(b.MinY, b.MaxY));
        Add(std::max(b.MinX, b.MaxX), std::max(b.MinY, b.MaxY));
    }
    void Add(const Vector2f& v) {
        if (Finite(v)) Add(v.X, v.Y);
    }
};

class Canvas {
public:
    explicit Canvas(PhysicsPicture::Image& image) : mImage(image) {}

    void Put(std::int32_t x, std::int32_t y, PhysicsPicture::Rgb colour) {
        if (x < 0 || y < 0 || x >= mImage.Width || y >= mImage.Height) return;
        // In a picture 10 pixels wide, pixel (2, 1) starts at byte (1 * 10 + 2) * 3 = 36.
        const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(mImage.Width) +
                                static_cast<std::size_t>(x)) *
                               3;
        mImage.Pixels[at] = colour.R;
        mImage.Pixels[at + 1] = colour.G;
        mImage.Pixels[at + 2] = colour.B;
    }

    // The pixels a box covers, at least the one of each side it starts in.
    struct Span {
        std::int32_t X0, Y0, X1, Y1;
    };
    Span Cover(const Bounds2f& b) const {
        const float minX = std::min(b.MinX, b.MaxX);
        const float maxX = std::max(b.MinX, b.MaxX);
        const float minY = std::min(b.MinY, b.MaxY);
        const float maxY = std::max(b.MinY, b.MaxY);
        const double s = mImage.Scale;
        const std::int32_t x0 = ToPixel((minX - mImage.Left) * s, mImage.Width);
        // The far edge is exclusive: at scale 16 a box from 1 to 2 units right of Left covers
        // columns 16 to 31, as ceil(32) - 1 is 31. The max with x0 keeps a box of no width one
        // pixel wide.
        const std::int32_t x1 =
            std::max(x0, ToPixel(std::ceil((maxX - mImage.Left) * s) - 1.0, mImage.Width));
        // Rows count downwards while y grows upwards, so maxY gives the first row and minY the
        // last.
        const std::int32_t y0 = ToPixel((mImage.Top - maxY) * s, mImage.Height);
        const std::int32_t y1 =
            std::max(y0, ToPixel(std::ceil((mImage.Top - minY) * s) - 1.0, mImage.Height));
        return {x0, y0, x1, y1};
    }

    void Fill(const Bounds2f& b, PhysicsPicture::Rgb colour) {
        if (!Finite(b)) return;
        const Span span = Cover(b);
        // Cover can answer -1 or the picture's size for an edge outside, so the loop bounds trim
        // those rows and columns.
        for (std::int32_t y = std::max(span.Y0, 0); y <= std::min(span.Y1, mImage.Height - 1); ++y)
            for (std::int32_t x = std::max(span.X0, 0); x <= std::min(span.X1, mImage.Width - 1); ++x)
                Put(x, y, colour);
    }

    void Outline(const Bounds2f& b, PhysicsPicture::Rgb colour) {
        if (!Finite(b)) return;
        const Span span = Cover(b);
        // A side beyond the picture lies on row or column -1 or the size, where Put drops it, so a
        // box that is cut off shows no false border.
        Line(span.X0, span.Y0, span.X1, span.Y0, colour);
        Line(span.X0, span.Y1, span.X1, span.Y1, colour);
        Line(span.X0, span.Y0, span.X0, span.Y1, colour);
        Line(span.X1, span.Y0, span.X1, span.Y1, colour);
    }

    void Line(const Vector2f& from, const Vector2f& to, PhysicsPicture::Rgb colour) {
        if (!Finite(from) || !Finite(to)) return;
        // Going through Column and Row bounds the walk, as each end then lies at most one pixel
        // outside the picture.
        Line(mImage.Column(from.X), mImage.Row(from.Y), mImage.Column(to.X), mImage.Row(to.Y), colour);
    }

    // Bresenham's walk over the pixels between two pixels, both drawn.
    void Line(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
              PhysicsPicture::Rgb colour) {
        const std::int64_t dx = std::abs(static_cast<std::int64_t>(x1) - x0);
        const std::int64_t dy = -std::abs(static_cast<std::int64_t>(y1) - y0);
        const std::int32_t sx = x0 < x1 ? 1 : -1;
        const std::int32_t sy = y0 < y1 ? 1 : -1;
        std::int64_t error = dx + dy;
        for (;;) {
            Put(x0, y0, colour);
            if (x0 == x1 && y0 == y1) return;
            // Both tests read this one value, so a single step may move along both axes. From (0,
            // 0) to (4, 2) the walk draws (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2).
            const std::int64_t twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x0 += sx;
            }
            if (twice <= dx) {
                error += dx;
                y0 += sy;
            }
        }
    }

private:
    PhysicsPicture::Image& mImage;
};

// Ends the PNG writer's file on every way out.
struct PngFile {
    std::FILE* File = nullptr;
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    ~PngFile() {
        // The info struct is freed along with the writer; a null pointer is passed when only the
        // writer was created.
        if (Png != nullptr) png_destroy_write_struct(&Png, Info != nullptr ? &Info : nullptr);
        if (File != nullptr) std::fclose(File);
    }
};

// The writer's failures come back here by a long jump, so nothing between holds a destructor.
bool WriteImage(PngFile& png, const PhysicsPicture::Image& image, const char* mapping) {
    // Zero on the first pass; an error in a later libpng call returns here with another value. The
    // PngFile belongs to the caller, whose scope still frees it after the jump.
    if (setjmp(png_jmpbuf(png.Png)) != 0) return false;
    png_init_io(png.Png, png.File);
    png_set_IHDR(png.Png, png.Info, static_cast<png_uint_32>(image.Width),
                 static_cast<png_uint_32>(image.Height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_text text{};
    // The text has to be set before png_write_info to be written ahead of the pixel rows. png_text
    // holds non-const pointers, hence the casts.
    text.compression = PNG_TEXT_COMPRESSION_NONE;
    text.key = const_cast<char*>("Mapping");
    text.text = const_cast<char*>(mapping);
    png_set_text(png.Png, png.Info, &text, 1);
    png_write_info(png.Png, png.Info);
    const std::size_t row = static_cast<std::size_t>(image.Width) * 3;
    for (std::int32_t y = 0; y < image.Height; ++y)
        png_write_row(png.Png, image.Pixels.data() + static_cast<std::size_t>(y) * row);
    png_write_end(png.Png, png.Info);
    // Buffered bytes may reach the file only here, so a full disk can show up this late; the
    // result of the later fclose is not looked at.
    return std::fflush(png.File) == 0;
}

} // namespace PhysicsPictureDrawing

using namespace PhysicsPictureDrawing;

// A position outside the picture answers black, which is none of the colours Draw uses.
PhysicsPicture::Rgb PhysicsPicture::Image::At(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) return {};
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)) * 3;
    return {Pixels[at], Pixels[at + 1], Pixels[at + 2]};
}

// With Left -1 and scale 16, x 0.5 falls in column 24.
std::int32_t PhysicsPicture::Image::Column(float x) const {
    return ToPixel((static_cast<double>(x) - Left) * Scale, Width);
}

// With Top 5 and scale 16, y 4 falls in row 16, while y 6 lies above the picture and gives -1.
std::int32_t PhysicsPicture::Image::Row(float y) const {
    return ToPixel((Top - static_cast<double>(y)) * Scale, Height);
}

void PhysicsPicture::Observe(const Nodus::Physics::PxViewer& viewer) {
    for (const Nodus::Physics::PxViewerBody* created : viewer.CreateBodiesList()) {
        Body& body = mBodies[created->Index];
        // An index that comes again gets a fresh record, so Moved and First do not carry over from
        // the earlier body.
        body = {};
        body.Bounds = created->GlobalBounds();
        body.Layer = created->Layer;
        // Kept as the point to compare the first change with, since a trail is stored only once
        // the body moves.
        body.First = body.Bounds.Center();
    }
    for (const Nodus::Physics::PxViewerBody* changed : viewer.ChangeBodiesList()) {
        const auto known = mBodies.find(changed->Index);
        // A body whose creation was not observed has no first point to measure from, so its
        // changes are passed over.
        if (known == mBodies.end()) continue;
        Body& body = known->second;
        body.Bounds = changed->GlobalBounds();
        body.Layer = changed->Layer;
        const Vector2f centre = body.Bounds.Center();
        // The lookup creates an empty trail, which the branch for an unmoved centre erases again;
        // otherwise TrailCount would include bodies that never moved.
        std::vector<Vector2f>& trail = mTrails[changed->Index];
        const Vector2f last = trail.empty() ? body.First : trail.back();
        if (centre.Equals(last)) {
            if (trail.empty()) mTrails.erase(changed->Index);
            continue;
        }
        body.Moved = true;
        if (trail.empty()) trail.push_back(body.First);
        trail.push_back(centre);
        // Thinning sets in at 16385 points: places 0, 2 and so on to 16384 stay, 8193 points with
        // the first and the newest among them. The check on kept.back() holds on to the newest
        // point should the count be even.
        if (trail.size() > MaxTrail) {
            std::vector<Vector2f> kept;
            for (std::size_t i = 0; i < trail.size(); i += 2) kept.push_back(trail[i]);
            if (!kept.back().Equals(centre)) kept.push_back(centre);
            trail = std::move(kept);
        }
    }
    // Taken last, so a body both created and destroyed in one step ends up gone.
    for (const Nodus::Physics::PxViewerBody* destroyed : viewer.DestroyBodiesList())
        mBodies.erase(destroyed->Index);
    mAreaCasts = viewer.ChangeAreaCastList();
    mRayCasts = viewer.ChangeRayCastList();
}

PhysicsPicture::Image PhysicsPicture::Draw() const {
    Extent extent;
    for (const auto& [index, body] : mBodies) extent.Add(body.Bounds);
    for (const auto& [index, trail] : mTrails)
        for (const Vector2f& point : trail) extent.Add(point);
    for (const Bounds2f& cast : mAreaCasts) extent.Add(cast);
    for (const Nodus::Segment2f& ray : mRayCasts) {
        extent.Add(ray.Point1);
        extent.Add(ray.Point2);
    }
    // With nothing finite to show the extent is still inverted. The level's origin then stands in,
    // which gives 2 by 2 units with the margins, or 32 by 32 pixels.
    if (!(extent.MinX <= extent.MaxX)) extent.Add(0.0, 0.0);
    const double width = extent.MaxX - extent.MinX + 2.0;
    const double height = extent.MaxY - extent.MinY + 2.0;
    Image image;
    // A level 198 units wide measures 200 with its margins and gets 2048 / 200 = 10.24 pixels a
    // unit. Rounding the scale to float can carry the ceil below one past MaxSide, which the
    // clamps catch.
    image.Scale = static_cast<float>(std::min<double>(PixelsPerUnit, MaxSide / std::max(width, height)));
    image.Left = static_cast<float>(extent.MinX - 1.0);
    image.Top = static_cast<float>(extent.MaxY + 1.0);
    image.Width = std::clamp(static_cast<std::int32_t>(std::ceil(width * image.Scale)), 1, MaxSide);
    image.Height = std::clamp(static_cast<std::int32_t>(std::ceil(height * image.Scale)), 1, MaxSide);
    image.Pixels.resize(static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height) * 3);
    Canvas canvas(image);
    for (std::int32_t y = 0; y < image.Height; ++y)
        for (std::int32_t x = 0; x < image.Width; ++x) canvas.Put(x, y, Background);
    // The order of the passes decides what stays visible: later ones paint over earlier ones, so
    // trails lie over bodies and casts over everything.
    for (const auto& [index, body] : mBodies)
        if (!Nodus::Physics::IsTrigger(body.Layer) && !body.Moved) canvas.Fill(body.Bounds, Solid);
    for (const auto& [index, body] : mBodies)
        if (Nodus::Physics::IsTrigger(body.Layer)) canvas.Outline(body.Bounds, Trigger);
    for (const auto& [index, body] : mBodies)
        if (!Nodus::Physics::IsTrigger(body.Layer) && body.Moved) canvas.Fill(body.Bounds, Moving);
    for (const auto& [index, trail] : mTrails)
        for (std::size_t i = 1; i < trail.size(); ++i) canvas.Line(trail[i - 1], trail[i], Trail);
    for (const Bounds2f& cast : mAreaCasts) canvas.Outline(cast, AreaCast);
    for (const Nodus::Segment2f& ray : mRayCasts) canvas.Line(ray.Point1, ray.Point2, RayCast);
    return image;
}

bool PhysicsPicture::WritePng(const std::filesystem::path& file, std::string& error) const {
    const Image image = Draw();
    std::filesystem::path partial = file;
    partial += ".partial";
    // A plain {} writes the shortest digits that read back as the same float, so the mapping loses
    // no precision.
    const std::string mapping = fmt::format("scale {} left {} top {}", image.Scale, image.Left, image.Top);
    bool written = false;
    {
        // This scope closes the file before the rename below, on success and failure alike.
        PngFile png;
        png.File = std::fopen(partial.c_str(), "wb");
        if (png.File == nullptr) {
            error =
                fmt::format("cannot write {}: {}", partial.string(), std::generic_category().message(errno));
            return false;
        }
        png.Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (png.Png != nullptr) png.Info = png_create_info_struct(png.Png);
        written = png.Png != nullptr && png.Info != nullptr && WriteImage(png, image, mapping.c_str());
        if (!written) error = "cannot write the picture to " + partial.string();
    }
    std::error_code code;
    if (written) {
        std::filesystem::rename(partial, file, code);
        if (!code) return true;
        error = fmt::format("cannot put the picture at {}: {}", file.string(), code.message());
    }
    // Reached when the writing or the rename failed. The outcome of the removal is ignored, as
    // error already holds the reason.
    std::filesystem::remove(partial, code);
    return false;
}

} // namespace Assets::Scripts::DevTools
