/*
 * Checks two components that produce pictures and geometry: one captures a turning object into a 4
 * x 4 atlas and writes it as a PNG, the other merges several meshes into one. The atlas is read
 * back from disk by a small PNG reader, so the encoded file itself is tested and not just the
 * texture in memory. Each capture sees a colour of its own, which lets a tile in the wrong place
 * show up. Both components are also triggered through animation clip events, which call their
 * methods by name.
 */
#include "TestComponentsFixture.h"

#include "game/devtools/testcomponents/Baking.h"
#include "game/devtools/testcomponents/TestMesh.h"
#include "host/animation/Animation.h"
#include "host/animation/AnimationClip.h"
#include "host/core/Transform.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/render/RenderTexture.h"
#include "host/render/Texture2D.h"

#include <fmt/core.h>
#include <zlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace DevToolsTests {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The RGBA picture of a PNG file of one unfiltered image chunk, rows from the top.
struct RgbaPicture {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    std::uint8_t ColourType = 0;
    // The inflated image data as it stands: each row is one filter byte followed by Width x 4
    // colour bytes. The filter byte is skipped and not applied, so filtered rows would give wrong
    // colours.
    std::vector<std::uint8_t> Rows;
    // Needs x and y inside the picture. In a picture 1024 wide a row takes 4097 bytes, so pixel
    // (2, 1) starts at 4097 + 1 + 8 = 4106.
    std::array<std::uint8_t, 4> At(std::uint32_t x, std::uint32_t y) const {
        const std::size_t at = static_cast<std::size_t>(y) * (Width * 4 + 1) + 1 + x * 4;
        return {Rows[at], Rows[at + 1], Rows[at + 2], Rows[at + 3]};
    }
};

std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    // Needs four readable bytes from at. The bytes 0, 0, 4, 0 give 1024.
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
           bytes[at + 3];
}

// Collects the header and the packed data chunk by chunk, then inflates the lot. Its checks do not
// stop it: after a failed one reading goes on, and a missing file gives an empty picture along
// with failures.
RgbaPicture ReadPng(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    RgbaPicture picture;
    const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(file.size() > 8 && std::equal(signature.begin(), signature.end(), file.begin()));
    std::vector<std::uint8_t> packed;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, so 12 bytes is
    // the smallest that can follow.
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::uint32_t length = BigEndian(file, at);
        const std::string type(file.begin() + static_cast<std::ptrdiff_t>(at + 4), file.begin() + static_cast<std::ptrdiff_t>(at + 8));
        const std::size_t data = at + 8;
        // The checksum covers type and data but not the length field, hence the start at at + 4
        // and the length + 4 bytes.
        EXPECT_EQ(crc32(0, file.data() + at + 4, length + 4), BigEndian(file, data + length)) << type;
        if (type == "IHDR") {
            picture.Width = BigEndian(file, data);
            picture.Height = BigEndian(file, data + 4);
            EXPECT_EQ(file[data + 8], 8);
            picture.ColourType = file[data + 9];
        } else if (type == "IDAT") {
            // Image data may be split over several chunks that form one zlib stream, so they are
            // joined before inflating.
            packed.insert(packed.end(), file.begin() + static_cast<std::ptrdiff_t>(data),
                          file.begin() + static_cast<std::ptrdiff_t>(data + length));
        }
        at = data + length + 4;
    }
    // The unpacked size must be known beforehand: 1024 x (1024 x 4 + 1) = 4195328 bytes for the
    // atlas. uncompress then overwrites size with the length it really wrote, which the check
    // below compares.
    uLongf size = static_cast<uLongf>(picture.Height) * (picture.Width * 4 + 1);
    picture.Rows.resize(size);
    EXPECT_EQ(uncompress(picture.Rows.data(), &size, packed.data(), static_cast<uLong>(packed.size())), Z_OK);
    EXPECT_EQ(size, picture.Rows.size());
    return picture;
}

class BakingTest : public TestComponentsTest {
protected:
    BakingTest() {
        Host::SceneObject* turning = Host::SceneObject::Create("Turning");
        baking = Host::SceneObject::Create("Baker")->AddComponent<Assets::Scripts::DevTools::Baking>();
        baking->target = &turning->transform();
        baking->rTex = &target;
        // One frame lets the component start before a test calls Bake.
        RunFrames(1);
    }
    // Capture k reads the target cleared to a colour of its own.
    static Host::Color Shade(int k) { return {static_cast<float>(k * 15) / 255.0f, 0.0f, static_cast<float>(255 - k) / 255.0f, 1.0f}; }

    Host::RenderTexture target{256, 256, 24};
    Assets::Scripts::DevTools::Baking* baking = nullptr;
};

TEST_F(BakingTest, SixteenCapturesFillTheAtlasAndTheSeventeenthLateFrameWritesIt) {
    baking->Bake();
    for (int k = 0; k < 16; ++k) {
        // The colour has to be in the target before the frame runs, because that frame captures it
        // and then turns the object on by 22.5 degrees.
        target.Clear(Shade(k));
        RunFrames(1);
        EXPECT_EQ(baking->stepID, k + 1);
        const float turned = Host::Quaternion::Angle(baking->target->rotation(),
                                                     Host::Quaternion::AngleAxis(static_cast<float>(k + 1) * 22.5f, Host::Vector3::up()));
        EXPECT_LT(turned, 0.01f) << k;
    }
    EXPECT_FALSE(fs::exists(mDataFolder / "atlas.png"));
    EXPECT_TRUE(baking->DataFilesWritten().empty());
    // The sixteenth capture only fills the last tile; the file appears one frame later.
    RunFrames(1);
    EXPECT_FALSE(baking->shot);
    ASSERT_TRUE(fs::exists(mDataFolder / "atlas.png"));
    // Joining folder and name without a separator would put the file beside the data folder under
    // a longer name.
    EXPECT_FALSE(fs::exists(mDataFolder.string() + "atlas.png"));
    ASSERT_EQ(baking->DataFilesWritten().size(), 1u);
    EXPECT_EQ(baking->DataFilesWritten()[0].Name, "atlas.png");
    EXPECT_EQ(baking->DataFilesWritten()[0].Bytes, fs::file_size(mDataFolder / "atlas.png"));
    // The pixels are applied once for the whole atlas, not once per capture.
    EXPECT_EQ(baking->tex->applyCount(), 1);

    Lines expected;
    // The logged angle is the one captured, before the turn that follows: 0 for the first capture
    // and 337.5 for the last.
    for (int k = 0; k < 16; ++k) expected.push_back(fmt::format("{}", static_cast<float>(k) * 22.5f));
    EXPECT_EQ(LogLines(), expected);
    EXPECT_EQ(expected[1], "22.5");
    EXPECT_EQ(expected[2], "45");

    const RgbaPicture atlas = ReadPng(mDataFolder / "atlas.png");
    EXPECT_EQ(atlas.Width, 1024u);
    EXPECT_EQ(atlas.Height, 1024u);
    EXPECT_EQ(atlas.ColourType, 6);
    // Capture k went to (k mod 4 x 256, 768 - (k div 4) x 256) of the texture, whose row 0 is the picture's
    // bottom: the first row of captures is the picture's top row.
    for (int k = 0; k < 16; ++k) {
        const Host::Color shade = Shade(k);
        const std::array<std::uint8_t, 4> want{static_cast<std::uint8_t>(std::lround(shade.r * 255)), 0,
                                               static_cast<std::uint8_t>(std::lround(shade.b * 255)), 255};
        // Capture 5 lands in column 1, row 1 of the picture, with its top left corner at (256,
        // 256).
        const std::uint32_t left = static_cast<std::uint32_t>(k % 4 * 256);
        const std::uint32_t top = static_cast<std::uint32_t>(k / 4 * 256);
        // Two opposite corners and an inner point: a tile shifted by a single pixel would show a
        // neighbour's colour at a corner.
        for (const auto& [dx, dy] : {std::pair{0u, 0u}, std::pair{255u, 255u}, std::pair{128u, 3u}})
            EXPECT_EQ(atlas.At(left + dx, top + dy), want) << k;
    }
}

TEST_F(BakingTest, ASecondBakeCountsItsCapturesAfresh) {
    baking->Bake();
    // Sixteen captures and the frame that writes the file.
    RunFrames(17);
    ASSERT_EQ(baking->DataFilesWritten().size(), 1u);
    baking->Bake();
    EXPECT_EQ(baking->stepID, 0);
    RunFrames(1);
    EXPECT_EQ(baking->DataFilesWritten().size(), 1u);
    EXPECT_EQ(baking->stepID, 1);
    RunFrames(15);
    EXPECT_EQ(baking->DataFilesWritten().size(), 1u);
    RunFrames(1);
    EXPECT_EQ(baking->DataFilesWritten().size(), 2u);
    // Further frames must not write again once the bake has ended.
    RunFrames(3);
    EXPECT_EQ(baking->DataFilesWritten().size(), 2u);
    EXPECT_TRUE(Problems().empty());
}

TEST_F(BakingTest, AClipEventCallsBake) {
    Host::AnimationClip clip;
    clip.SetName("BakeOnce");
    clip.length = 0.5f;
    clip.AddEvent({0.1f, "Bake", ""});
    auto* animation = baking->sceneObject().AddComponent<Host::Animation>();
    animation->clip = &clip;
    animation->Play();
    EXPECT_FALSE(baking->shot);
    // The event lies at 0.1 s, which is six frames; the seventh leaves room for rounding.
    RunFrames(7);
    EXPECT_TRUE(baking->shot);
    EXPECT_GT(baking->stepID, 0);
    EXPECT_TRUE(Problems().empty());
}

// The filter keeps only the address of the mesh, so the caller's mesh has to outlive its use. The
// lightmap vector holds the scale in x and y and the offset in z and w.
Host::MeshFilter* Holder(const std::string& name, Host::Vector3 at, Host::Mesh& mesh, Host::Vector4 lightmap) {
    Host::SceneObject* object = Host::SceneObject::Create(name);
    object->transform().SetPosition(at);
    auto* filter = object->AddComponent<Host::MeshFilter>();
    filter->sharedMesh = &mesh;
    object->AddComponent<Host::MeshRenderer>()->lightmapScaleOffset = lightmap;
    return filter;
}

TEST_F(TestComponentsTest, CollapseMergesTheMeshesIntoItsOwnFrame) {
    Host::Mesh first;
    first.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    first.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    first.uv = {{0, 0}, {1, 0}, {0, 1}};
    first.uv2 = {{0, 0}, {1, 0}, {0, 1}};
    first.triangles = {0, 1, 2};
    Host::Mesh second;
    second.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    second.normals = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
    second.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    second.uv2 = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    second.triangles = {0, 1, 2, 0, 2, 3};
    Host::MeshFilter* a = Holder("A", {10, 0, 0}, first, {1, 1, 0, 0});
    Host::MeshFilter* b = Holder("B", {0, 5, 0}, second, {0.5f, 0.25f, 0.5f, 0.75f});
    b->transform().SetEulerAngles({0, 90, 0});
    Host::MeshFilter* empty = Host::SceneObject::Create("Empty")->AddComponent<Host::MeshFilter>();
    Host::MeshFilter* destination = Host::SceneObject::Create("Merged")->AddComponent<Host::MeshFilter>();

    Host::SceneObject* self = Host::SceneObject::Create("Merger");
    self->transform().SetPosition({1, 0, 0});
    auto* merger = self->AddComponent<Assets::Scripts::DevTools::TestMesh>();
    // The null entry and the filter without a mesh must be skipped without shifting the indices of
    // the meshes after them.
    merger->meshFilters = {a, nullptr, empty, b};
    merger->destinationMeshFilter = destination;
    RunFrames(1);
    merger->Collapse();

    EXPECT_EQ(LogLines(), (Lines{"vertCount: 7, trisCount: 9, uv0: 7, uv1: 7"}));
    const Host::Mesh* mesh = merger->collapsed();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(destination->sharedMesh, mesh);
    // The second mesh's indices are raised by the three vertices already merged, so 0, 2, 3
    // becomes 3, 5, 6. trisCount in the log counts these indices, not triangles.
    EXPECT_EQ(mesh->triangles, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 3, 5, 6}));
    ASSERT_EQ(mesh->vertices.size(), 7u);
    // Points go to world space and then into the merger's frame, which sits at x = 1. Vertex 1 of
    // B turns from (1, 0, 0) to (0, 0, -1), moves to (0, 5, -1) and ends at (-1, 5, -1). Normals
    // are turned but not moved.
    const struct {
        std::size_t Index;
        Host::Vector3 Vertex, Normal;
    } points[] = {{0, {9, 0, 0}, {0, 0, -1}}, {1, {10, 0, 0}, {0, 0, -1}}, {3, {-1, 5, 0}, {0, 0, -1}},
                  {4, {-1, 5, -1}, {0, 0, -1}}, {6, {-1, 6, 0}, {0, 0, -1}}};
    for (const auto& p : points) {
        EXPECT_NEAR((mesh->vertices[p.Index] - p.Vertex).magnitude(), 0.0f, 1e-5f) << p.Index;
        EXPECT_NEAR((mesh->normals[p.Index] - p.Normal).magnitude(), 0.0f, 1e-5f) << p.Index;
    }
    EXPECT_EQ(mesh->uv[5], (Host::Vector2{1, 1}));
    EXPECT_EQ(mesh->uv2[1], (Host::Vector2{1, 0}));
    // The second UV set gets the renderer's lightmap scale and offset: (0, 0) becomes (0.5, 0.75),
    // and (1, 1) becomes (0.5 + 0.5, 0.25 + 0.75) = (1, 1). The first set is copied unchanged.
    EXPECT_EQ(mesh->uv2[3], (Host::Vector2{0.5f, 0.75f}));
    EXPECT_EQ(mesh->uv2[5], (Host::Vector2{1.0f, 1.0f}));

    // A clip event does the same.
    mLogs.clear();
    Host::AnimationClip clip;
    clip.length = 0.2f;
    clip.AddEvent({0.05f, "Collapse", ""});
    auto* animation = self->AddComponent<Host::Animation>();
    animation->clip = &clip;
    animation->Play();
    RunFrames(5);
    EXPECT_EQ(LogLines(), (Lines{"vertCount: 7, trisCount: 9, uv0: 7, uv1: 7"}));
    // Every collapse builds a new mesh; the earlier pointer serves only for comparison here.
    EXPECT_NE(merger->collapsed(), mesh);
    EXPECT_EQ(destination->sharedMesh, merger->collapsed());
}

} // namespace
} // namespace DevToolsTests
