#include "game/devtools/PhysicsPicture.h"

#include "nodus/physics/PxViewer.h"

#include "support/PhysicsStream.h"
#include "support/PngPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <unistd.h>

namespace PhysicsPictureTests {
namespace {

using Assets::Scripts::DevTools::PhysicsPicture;
using StreamTests::BodyRecord;
using StreamTests::Cast;
using StreamTests::Change;
using StreamTests::Create;
using StreamTests::End;
using Rgb = PhysicsPicture::Rgb;

// A picture fed from a viewer fed by hand, one Observe per applied step, as the watch does it.
class PictureTest : public ::testing::Test {
protected:
    void Feed(const StreamTests::Bytes& bytes) { viewer.Receive(messages.Make(bytes)); }
    void EndStep() {
        Feed(End());
        viewer.ApplySteps();
    }

    // A floor (0, 0)-(20, 1), a trigger (5, 1)-(6, 3) and a crate whose box starts at (2, 1) and is pushed a
    // unit right each step up to (10, 1), two steps in which the trigger is placed where it was, and a last
    // step with an area cast over (12, 1)-(14, 3) and a ray from (15, 5) to (18, 5).
    void Level() {
        Feed(Create(1, {.MinX = 0.0f, .MinY = 0.0f, .MaxX = 20.0f, .MaxY = 1.0f, .Layer = 516}));
        Feed(Create(2, {.X = 5.0f, .Y = 1.0f, .MaxY = 2.0f, .Layer = 2}));
        Feed(Create(3, {.X = 2.0f, .Y = 1.0f, .Layer = 132}));
        EndStep();
        picture.Observe(viewer);
        for (int x = 3; x <= 10; ++x) {
            Feed(Change(3, {.X = static_cast<float>(x), .Y = 1.0f, .Layer = 132}));
            if (x < 5) Feed(Change(2, {.X = 5.0f, .Y = 1.0f, .MaxY = 2.0f, .Layer = 2}));
            EndStep();
            picture.Observe(viewer);
        }
        Feed(Cast(4, 12.0f, 1.0f, 14.0f, 3.0f));
        Feed(Cast(5, 15.0f, 5.0f, 18.0f, 5.0f));
        EndStep();
        picture.Observe(viewer);
    }

    StreamTests::Messages messages;
    Nodus::Physics::PxViewer viewer{"127.0.0.1", 1, nullptr, nullptr};
    PhysicsPicture picture;
};

// Each layer in its colour where its coordinates say, Y up: the floor solid, the trigger as its outline, the
// crate that moved filled in its last place with its trail from its first, the last step's casts; the
// picture spans them with a unit of margin at 16 pixels a unit.
TEST_F(PictureTest, DrawsEachLayerWhereItsCoordinatesSay) {
    // The snapshot is observed too.
    Feed(Create(9, {.X = 30.0f, .Y = 30.0f}));
    Feed(StreamTests::Destroy(9));
    EndStep();
    picture.Observe(viewer);
    Level();
    const PhysicsPicture::Image image = picture.Draw();
    EXPECT_EQ(image.Scale, 16.0f);
    EXPECT_EQ(image.Left, -1.0f);
    EXPECT_EQ(image.Top, 6.0f) << "the ray at y 5 is the highest thing drawn";
    EXPECT_EQ(image.Width, 22 * 16);
    EXPECT_EQ(image.Height, 7 * 16);
    const auto at = [&](float x, float y) { return image.At(image.Column(x), image.Row(y)); };
    EXPECT_EQ(at(15.5f, 0.5f), PhysicsPicture::Solid) << "the floor";
    EXPECT_EQ(at(5.02f, 2.0f), PhysicsPicture::Trigger) << "the trigger's left side";
    EXPECT_EQ(at(5.5f, 2.5f), PhysicsPicture::Background) << "inside the trigger";
    EXPECT_EQ(at(10.9f, 1.9f), PhysicsPicture::Moving) << "the crate where it ended";
    EXPECT_EQ(at(2.5f, 1.1f), PhysicsPicture::Background) << "nothing where it started but its trail";
    EXPECT_EQ(at(3.5f, 1.5f), PhysicsPicture::Trail);
    EXPECT_EQ(at(8.5f, 1.5f), PhysicsPicture::Trail);
    EXPECT_EQ(at(12.02f, 2.0f), PhysicsPicture::AreaCast);
    EXPECT_EQ(at(13.0f, 2.0f), PhysicsPicture::Background) << "inside the cast";
    EXPECT_EQ(at(16.5f, 5.0f), PhysicsPicture::RayCast);
    EXPECT_EQ(at(16.5f, 4.5f), PhysicsPicture::Background);
    EXPECT_LT(image.Row(5.0f), image.Row(1.0f)) << "up in the level is up in the picture";
    EXPECT_EQ(picture.BodyCount(), 3u);
    EXPECT_EQ(picture.TrailCount(), 1u) << "a body placed where it was has no trail";
}

// A level too wide for 2048 pixels is drawn at fewer pixels a unit; a record that places a body at no
// finite point leaves the picture as it would be without it.
TEST_F(PictureTest, AWideLevelShrinksAndBodiesAtNoPointAreLeftOut) {
    Feed(Create(1, {.MaxX = 4000.0f, .Layer = 516}));
    Feed(Create(2, {.X = std::numeric_limits<float>::quiet_NaN(), .Layer = 132}));
    Feed(Create(3, {.X = std::numeric_limits<float>::infinity(), .Layer = 132}));
    EndStep();
    picture.Observe(viewer);
    const PhysicsPicture::Image image = picture.Draw();
    EXPECT_EQ(image.Width, 2048);
    EXPECT_FLOAT_EQ(image.Scale, 2048.0f / 4002.0f);
    EXPECT_EQ(image.At(image.Column(2000.0f), image.Row(0.5f)), PhysicsPicture::Solid);
}

// The picture written is a PNG any reader takes, with the pixels drawn and its mapping in a text chunk; a
// place it cannot be written says why and leaves nothing behind.
TEST_F(PictureTest, WritesAPngWithItsMapping) {
    Level();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("cogmire-picture-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "level.png";
    std::string error;
    ASSERT_TRUE(picture.WritePng(file, error)) << error;
    const std::optional<PngTests::Picture> read = PngTests::ReadPng(file);
    ASSERT_TRUE(read.has_value());
    const PhysicsPicture::Image image = picture.Draw();
    EXPECT_EQ(read->Width, static_cast<std::uint32_t>(image.Width));
    EXPECT_EQ(read->Height, static_cast<std::uint32_t>(image.Height));
    EXPECT_EQ(read->Rgb, image.Pixels);
    EXPECT_EQ(read->Texts.at("Mapping"), "scale 16 left -1 top 6");
    const auto crate = read->At(static_cast<std::uint32_t>(image.Column(10.9f)),
                                static_cast<std::uint32_t>(image.Row(1.9f)));
    EXPECT_EQ((Rgb{crate[0], crate[1], crate[2]}), PhysicsPicture::Moving);

    EXPECT_FALSE(picture.WritePng(folder / "missing" / "level.png", error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace PhysicsPictureTests
