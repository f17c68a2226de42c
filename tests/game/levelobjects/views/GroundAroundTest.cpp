/*
 * Marks cells with probe objects, has GroundAround build its meshes from them and checks the
 * bounds, the covered area and the covers over secret areas. Cells come from the positions of
 * objects whose kind matches the border or secret templates, and the ground is a box around them
 * with those cells and what they enclose cut out. CreationOfGround runs first, as the bounds it
 * yields are passed on to CreationOfSecretAreas. The last tests cover showing and hiding, the
 * preparation check and the level's start.
 */
#include "support/LevelFixture.h"

#include "game/levelobjects/views/GroundAround.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace GroundAroundTests {
namespace {

using namespace GameplayTests;
using Assets::Scripts::LevelObjects::Views::GroundAround;

// Trace models are the border kind, solid probes the secret kind.
class GroundAroundTest : public LevelTest {
protected:
    // Wires up the ground with the border kind alone. The secret template is made but not handed
    // over, so a test that wants secret cells sets SecretObjectTemplates itself.
    GroundAroundTest() {
        Host::SceneObject* holder = Host::SceneObject::Create("Ground", &level->transform());
        ground = holder->AddComponent<GroundAround>();
        ground->Filter = Host::SceneObject::Create("Mesh", &holder->transform())->AddComponent<Host::MeshFilter>();
        borderTemplate = Host::SceneObject::Create("BorderTemplate");
        borderTemplate->AddComponent<TraceModel>();
        secretTemplate = Host::SceneObject::Create("SecretTemplate");
        secretTemplate->AddComponent<SolidProbe>();
        ground->BorderObjectTemplates = {borderTemplate};
    }

    // Fills Secrets and SecretFilters in step, so one index means the same cover in both lists.
    // Covers start inactive, which lets a test see that a build or a show call switched them on.
    void AddCovers(int count) {
        for (int i = 0; i < count; ++i) {
            Host::SceneObject* cover = Host::SceneObject::Create("Cover" + std::to_string(i), &ground->transform());
            cover->SetActive(false);
            ground->Secrets.push_back(cover);
            ground->SecretFilters.push_back(cover->AddComponent<Host::MeshFilter>());
        }
    }

    template <class T> void Mark(float x, float y) {
        Add<T>("Cell").transform().SetPosition({x, y, 0.0f});
    }
    void Border(int x, int y) { Mark<TraceModel>(static_cast<float>(x), static_cast<float>(y)); }
    void Secret(int x, int y) { Mark<SolidProbe>(static_cast<float>(x), static_cast<float>(y)); }

    // Can be called again after more cells are marked; each call starts from empty bounds and
    // returns those of the new build.
    Nodus::Bounds2i BuildGround() {
        Nodus::Bounds2i bounds;
        ground->CreationOfGround(*level, bounds);
        return bounds;
    }

    // The area the triangles cover; each must turn counter-clockwise.
    static float CoveredArea(const Host::Mesh& mesh) {
        float area = 0.0f;
        // Testing i + 2 keeps an empty or incomplete index list from being read past its end.
        for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
            const Host::Vector3& a = mesh.vertices[static_cast<std::size_t>(mesh.triangles[i])];
            const Host::Vector3& b = mesh.vertices[static_cast<std::size_t>(mesh.triangles[i + 1])];
            const Host::Vector3& c = mesh.vertices[static_cast<std::size_t>(mesh.triangles[i + 2])];
            // The cross product of two edges is twice the signed area, positive for a
            // counter-clockwise turn. For (0,0), (1,0), (0,1) it is 1 * 1 - 0 * 0 = 1, so the
            // triangle adds 0.5. Overlapping triangles count twice and would spoil the exact sums
            // expected by the tests.
            const float twice = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            EXPECT_GT(twice, 0.0f) << "triangle " << i / 3;
            area += twice / 2.0f;
        }
        return area;
    }

    GroundAround* ground = nullptr;
    Host::SceneObject* borderTemplate = nullptr;
    Host::SceneObject* secretTemplate = nullptr;
};

// Cells are found by rounding down: 3.7 falls in cell 3 and -0.2 in cell -1, where cutting off the
// fraction would give 0. The upper bounds lie one past the last cell, hence 4 and 0. Six cells are
// then added on each side, giving -3, -7, 10 and 6. Once the secret kind counts, cell 20 moves the
// upper bounds to 21 + 6 = 27.
TEST_F(GroundAroundTest, AnObjectMarksTheCellItsPositionFallsIn) {
    Mark<TraceModel>(3.7f, -0.2f);
    Mark<SolidProbe>(20.0f, 20.0f);
    const Nodus::Bounds2i bounds = BuildGround();
    EXPECT_EQ(ground->BorderCells(), Nodus::Bounds2i(3, -1, 4, 0)) << "the secret kind counts only when set";
    EXPECT_EQ(bounds, Nodus::Bounds2i(-3, -7, 10, 6));

    ground->SecretObjectTemplates = secretTemplate;
    EXPECT_EQ(BuildGround(), Nodus::Bounds2i(-3, -7, 27, 27)) << "the secret kind also borders the ground";
}

// The 10 by 5 block grows by six cells on each side to a box of 22 by 17. Its area of 374 less the
// 50 marked cells leaves 324, and as the cells touch, they form one hole.
TEST_F(GroundAroundTest, TheGroundReachesSixCellsBeyondTheBorderWithItsInsideCutOut) {
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 5; ++y) Border(x, y);
    const Nodus::Bounds2i bounds = BuildGround();
    EXPECT_EQ(bounds, Nodus::Bounds2i(-6, -6, 16, 11));
    EXPECT_EQ(ground->BuiltBounds(), bounds);

    const Host::Mesh* mesh = ground->Filter->sharedMesh;
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name(), "Ground");
    // Normals and texture coordinates are read with the vertex index below, so unequal lengths
    // must stop the test first.
    ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
    ASSERT_EQ(mesh->uv.size(), mesh->vertices.size());
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        const Host::Vector3& v = mesh->vertices[i];
        minX = std::min(minX, v.x), minY = std::min(minY, v.y), maxX = std::max(maxX, v.x), maxY = std::max(maxY, v.y);
        EXPECT_EQ(v.z, 0.0f);
        EXPECT_EQ(mesh->normals[i], Host::Vector3(0.0f, 0.0f, -1.0f));
        // Taken before the half-cell shift: the box's corners are 0 and 1.
        EXPECT_FLOAT_EQ(mesh->uv[i].x, (v.x + 0.5f + 6.0f) / 22.0f);
        EXPECT_FLOAT_EQ(mesh->uv[i].y, (v.y + 0.5f + 6.0f) / 17.0f);
    }
    // Cells are centred on whole coordinates, so the box from -6 to 16 is drawn from -6.5 to 15.5,
    // and likewise in height.
    EXPECT_EQ(std::make_pair(minX, minY), std::make_pair(-6.5f, -6.5f));
    EXPECT_EQ(std::make_pair(maxX, maxY), std::make_pair(15.5f, 10.5f));
    EXPECT_EQ(ground->Holes(), 1);
    EXPECT_EQ(ground->Triangles() * 3, static_cast<int>(mesh->triangles.size()));
    EXPECT_FLOAT_EQ(CoveredArea(*mesh), 22.0f * 17.0f - 50.0f);
    EXPECT_EQ(ground->Filter->transform().localPosition(), Host::Vector3(0.0f, 0.0f, -0.45f));
}

// The closed ring has 16 cells and encloses 9 more, so 25 are cut out. Leaving out cell (2, 0)
// opens the inside to the outside, and just the 15 remaining cells are cut. The box is 5 + 12 = 17
// cells wide in both cases.
TEST_F(GroundAroundTest, AClosedRingCutsOutItsInsideAndAGappedOneOnlyItsCells) {
    struct Case {
        const char* name;
        bool gap;
        float cut;
    };
    for (const Case& c : {Case{"closed", false, 25.0f}, Case{"gapped", true, 15.0f}}) {
        SCOPED_TRACE(c.name);
        // A fresh root per case: the objects under an inactive one are not collected.
        root->SetActive(false);
        root = Host::SceneObject::Create("Root", &level->transform());
        level->Root = root;
        for (int i = 0; i < 5; ++i) {
            if (!c.gap || i != 2) Border(i, 0);
            Border(i, 4);
            // The sides skip the first and last row, whose corners are already marked by the two
            // lines above.
            if (i > 0 && i < 4) Border(0, i), Border(4, i);
        }
        BuildGround();
        EXPECT_FLOAT_EQ(CoveredArea(*ground->Filter->sharedMesh), 17.0f * 17.0f - c.cut);
    }
}

// The areas start at x 0, 3, 6 and 9, too far apart to join, while the extra cell (1, 0) touches
// the first and makes its size 2. Five covers are supplied, so the failure comes from the limit of
// four areas and not from a missing cover.
TEST_F(GroundAroundTest, EachSecretAreaGetsACoverAndAFifthFailsTheBuild) {
    AddCovers(5);
    ground->SecretObjectTemplates = secretTemplate;
    for (int area = 0; area < 4; ++area) Secret(area * 3, area % 2);
    Secret(1, 0);
    const Nodus::Bounds2i bounds = BuildGround();
    ground->CreationOfSecretAreas(*level, bounds);
    for (int area = 0; area < 4; ++area) {
        SCOPED_TRACE(area);
        const Host::Mesh* mesh = ground->SecretFilters[static_cast<std::size_t>(area)]->sharedMesh;
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->name(), "SecretGround" + std::to_string(area));
        EXPECT_FLOAT_EQ(CoveredArea(*mesh), area == 0 ? 2.0f : 1.0f);
        EXPECT_TRUE(ground->Secrets[static_cast<std::size_t>(area)]->activeSelf());
        EXPECT_EQ(ground->Secrets[static_cast<std::size_t>(area)]->transform().localPosition(),
                  Host::Vector3(0.0f, 0.0f, -0.45f));
    }
    EXPECT_EQ(ground->SecretFilters[4]->sharedMesh, nullptr);
    EXPECT_FALSE(ground->Secrets[4]->activeSelf());

    Secret(20, 20);
    try {
        // The ground is built anew because the cell at (20, 20) lies outside the earlier bounds.
        ground->CreationOfSecretAreas(*level, BuildGround());
        ADD_FAILURE() << "five areas were built";
    } catch (const Nodus::Exception& error) {
        EXPECT_STREQ(error.what(), "Secret areas > 4");
    }
    // A failed build leaves no cover with a mesh, not even the four that had one before.
    for (const Host::MeshFilter* holder : ground->SecretFilters) EXPECT_EQ(holder->sharedMesh, nullptr);

    ground->SecretObjectTemplates = nullptr;
    ground->CreationOfSecretAreas(*level, bounds);
    for (const Host::MeshFilter* holder : ground->SecretFilters) EXPECT_EQ(holder->sharedMesh, nullptr);
}

// Index 4 is accepted while it has a cover, although a build makes at most four areas. Later the
// same index is refused because the list has been cut to four, as are a negative index, one past
// the list and the emptied entry 2. The calls for the whole list pass over that empty entry
// without throwing.
TEST_F(GroundAroundTest, ShowAndHideAcceptOnlyAreasWithACoverBelowFive) {
    AddCovers(6);
    ground->HideSecret(4);
    EXPECT_FALSE(ground->IsSecretShown(4));
    ground->ShowSecret(4);
    EXPECT_TRUE(ground->IsSecretShown(4));
    ground->Secrets[2] = nullptr;
    ground->Secrets.resize(4);
    for (const int index : {5, -1, 2, 4}) {
        SCOPED_TRACE(index);
        for (const bool show : {true, false}) {
            try {
                show ? ground->ShowSecret(index) : ground->HideSecret(index);
                ADD_FAILURE() << "accepted";
            } catch (const Nodus::Exception& error) {
                EXPECT_STREQ(error.what(), "Secret areas > 4");
            }
        }
    }
    ground->HideSecrets();
    EXPECT_FALSE(ground->IsSecretShown(3));
    ground->ShowSecrets();
    EXPECT_TRUE(ground->IsSecretShown(0));
}

// The two cells span 0 to 4 in both directions, so the box is 16 by 16. They do not touch and are
// cut out one by one, which leaves 256 - 2 = 254. Prepare fills the ground and the covers in one
// call.
TEST_F(GroundAroundTest, OnlyAGroundWithoutMeshIsPrepared) {
    AddCovers(2);
    ground->SecretObjectTemplates = secretTemplate;
    Border(0, 0);
    Secret(3, 3);
    EXPECT_TRUE(ground->NeedsPreparation());
    ground->Prepare(*level);
    EXPECT_FALSE(ground->NeedsPreparation());
    EXPECT_NE(ground->SecretFilters[0]->sharedMesh, nullptr);
    EXPECT_FLOAT_EQ(CoveredArea(*ground->Filter->sharedMesh), 16.0f * 16.0f - 2.0f);

    ground->Filter = nullptr;
    EXPECT_FALSE(ground->NeedsPreparation()) << "a level without a ground holder builds nothing";
}

// Two secret blocks face a single cover, so area 1 has none. Its block must still be moved to
// depth 0.1, and the one warning has to name that area, which also shows that area 0 passed
// quietly.
TEST_F(GroundAroundTest, TheLevelStartSkipsAMissingCoverWithAWarning) {
    AddCovers(1);
    level->Ground = ground;
    for (int block = 0; block < 2; ++block)
        level->SecretsBricks.push_back(Host::SceneObject::Create("Block", &level->transform()));
    level->HideSecrets();
    EXPECT_FALSE(ground->IsSecretShown(0));
    EXPECT_EQ(level->SecretsBricks[1]->transform().localPosition(), Host::Vector3(0.0f, 0.0f, 0.1f));
    const auto warnings = Logs(Host::LogKind::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].message.find("secret area 1"), std::string::npos);
}

} // namespace
} // namespace GroundAroundTests
