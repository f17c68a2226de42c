#include "support/HostFixture.h"

#include "game/core/GameClasses.h"
#include "game/levelobjects/models/static/fillers/FillerComponent.h"
#include "game/levelobjects/models/static/fillers/ReplaceBricks.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace FillerTests {
namespace {

namespace Static = Assets::Scripts::LevelObjects::Models::Static;
using Nodus::Vector2i;
using Static::FillerComponent;
using Static::ReplaceBricks;

class FillerTest : public HostTests::HostTest {
protected:
    FillerTest() {
        Assets::Scripts::DeclareGameClasses(engine.classes());
        Host::SceneObject* tool = Host::SceneObject::Create("Tool");
        filler = tool->AddComponent<FillerComponent>();
        replace = tool->AddComponent<ReplaceBricks>();
        replace->ClonesRoot = &Host::SceneObject::Create("Clones")->transform();
    }

    // A piece template outside any scene.
    Host::SceneObject* Piece(const std::string& name) {
        mTemplates.push_back(std::make_unique<Host::SceneObject>(name));
        mTemplates.back()->SetActive(false);
        return mTemplates.back().get();
    }

    // The pieces made, as "<name> at (x, y, z) turned <degrees about Z>".
    std::vector<std::string> Made() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < replace->ClonesRoot->childCount(); ++i) {
            const Host::Transform* child = replace->ClonesRoot->GetChild(i);
            const Host::Vector3 at = child->position();
            const float turn = child->eulerAngles().z;
            out.push_back(child->sceneObject().name() + " at (" + Text(at.x) + ", " + Text(at.y) + ", " +
                          Text(at.z) + ") turned " + Text(std::round(turn)) +
                          (child->sceneObject().activeSelf() ? "" : " inactive"));
        }
        return out;
    }

    static std::string Text(float value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text == "-0" ? "0" : text;
    }

    FillerComponent* filler = nullptr;
    ReplaceBricks* replace = nullptr;

private:
    std::vector<std::unique_ptr<Host::SceneObject>> mTemplates;
};

TEST_F(FillerTest, CellsGrowTheBounds) {
    filler->Add(Vector2i(3, 4));
    EXPECT_EQ(filler->Bounds, Host::RectInt(3, 4, 1, 1));
    filler->Add(Vector2i(1, 6));
    EXPECT_EQ(filler->Bounds, Host::RectInt(1, 4, 3, 3));
    filler->Add(Vector2i(2, 5));
    EXPECT_EQ(filler->Bounds, Host::RectInt(1, 4, 3, 3));
    EXPECT_TRUE(filler->Item(3, 4));
    EXPECT_TRUE(filler->Item(1, 6));
    EXPECT_FALSE(filler->Item(1, 4));
    EXPECT_EQ(filler->Elements(), (std::vector<Vector2i>{{1, 6}, {2, 5}, {3, 4}}));
}

TEST_F(FillerTest, MasksMakeDetailsLargestFirst) {
    Host::SceneObject* tall = Piece("Tall");
    Host::SceneObject* square = Piece("Square");
    replace->detailObjects = {{tall, "1.11/2.11"}, {square, "2.1111"}};
    replace->DefineLibrary();
    ASSERT_EQ(replace->lib.size(), 3u);
    const ReplaceBricks::Detail& first = replace->lib[0];
    EXPECT_EQ(first.Target, square);
    EXPECT_EQ(first.Width(), 2);
    EXPECT_EQ(first.Height(), 2);
    EXPECT_EQ(first.Square, 4);
    EXPECT_FLOAT_EQ(first.Angle, 0.0f);
    // The two turns of the tall piece, one column high and one row wide.
    for (const ReplaceBricks::Detail& detail : {replace->lib[1], replace->lib[2]}) {
        EXPECT_EQ(detail.Target, tall);
        EXPECT_EQ(detail.Square, 2);
        if (detail.Angle == 0.0f) {
            EXPECT_EQ(detail.Width(), 1);
            EXPECT_EQ(detail.Height(), 2);
        } else {
            EXPECT_FLOAT_EQ(detail.Angle, 90.0f);
            EXPECT_EQ(detail.Width(), 2);
            EXPECT_EQ(detail.Height(), 1);
        }
    }
    // Rows run from the bottom: "2.1011" leaves the lower right cell out.
    replace->detailObjects = {{square, "2.1011"}};
    replace->DefineLibrary();
    ASSERT_EQ(replace->lib.size(), 1u);
    EXPECT_TRUE(replace->lib[0].Cell(0, 0));
    EXPECT_FALSE(replace->lib[0].Cell(1, 0));
    EXPECT_TRUE(replace->lib[0].Cell(0, 1));
    EXPECT_TRUE(replace->lib[0].Cell(1, 1));
}

// A mask of width 0 (a division by zero), one whose cells do not fill whole rows, one that marks no cell (the
// walk would never end) and ones that cannot be read are left out with the reason in the log; the other
// masks of the piece keep the angle of their place.
TEST_F(FillerTest, UnreadableMasksAreLeftOutWithTheirReason) {
    Host::SceneObject* piece = Piece("Piece");
    struct Row {
        const char* mask;
        const char* reason;
    };
    const Row rows[] = {
        {"0.11", "the width is not above 0"},
        {"3.1111", "the cells do not fill whole rows of the width"},
        {"2.0000", "the mask marks no cell"},
        {"1.", "the mask marks no cell"},
        {"111", "the mask has no point after its width"},
        {"x.11", "the width is not a whole number"},
        {"-1.11", "the width is not above 0"},
        {"99999999999.1", "the width is not a whole number"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mask);
        mLogs.clear();
        replace->detailObjects = {{piece, std::string(row.mask) + "/1.1"}};
        replace->DefineLibrary();
        ASSERT_EQ(replace->lib.size(), 1u);
        EXPECT_FLOAT_EQ(replace->lib[0].Angle, 90.0f);
        const auto warnings = Logs(Host::LogKind::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].message,
                  "ReplaceBricks: mask \"" + std::string(row.mask) + "\" left out: " + row.reason + ".");
    }
}

// The walk goes column by column from the bottom; at every cell the filler holds it places the largest piece
// that fits on bricks not yet covered, and tries the same cell again.
TEST_F(FillerTest, ReplacementCoversTheBricksLargestPieceFirst) {
    Host::SceneObject* square = Piece("Square");
    Host::SceneObject* single = Piece("Single");
    replace->detailObjects = {{single, "1.1"}, {square, "2.1111"}};
    replace->FigureScale = {2.0f, 2.0f, 1.0f};
    replace->DefineLibrary();
    //   row 21: X X X
    //   row 20: X X X X
    // from column 10.
    for (const Vector2i cell : {Vector2i(10, 20), Vector2i(11, 20), Vector2i(12, 20), Vector2i(13, 20),
                                Vector2i(10, 21), Vector2i(11, 21), Vector2i(12, 21)})
        filler->Add(cell);
    replace->Replace(*filler, 1.0f);
    EXPECT_EQ(Made(), (std::vector<std::string>{"Square(Clone) at (10.5, 20.5, 0.5) turned 0",
                                                "Single(Clone) at (12, 20, 0.5) turned 0",
                                                "Single(Clone) at (12, 21, 0.5) turned 0",
                                                "Single(Clone) at (13, 20, 0.5) turned 0"}));
    for (std::size_t i = 0; i < replace->ClonesRoot->childCount(); ++i)
        EXPECT_EQ(replace->ClonesRoot->GetChild(i)->localScale(), (Host::Vector3{2.0f, 2.0f, 1.0f}));
    // The filler stays as it was.
    EXPECT_EQ(filler->Elements().size(), 7u);
}

TEST_F(FillerTest, TurnedPiecesTakeTheirAngle) {
    Host::SceneObject* bar = Piece("Bar");
    replace->detailObjects = {{bar, "1.111/3.111"}};
    replace->DefineLibrary();
    for (const Vector2i cell : {Vector2i(0, 0), Vector2i(1, 0), Vector2i(2, 0)}) filler->Add(cell);
    replace->Replace(*filler, 0.0f);
    EXPECT_EQ(Made(), std::vector<std::string>{"Bar(Clone) at (1, 0, -0.5) turned 90"});
}

} // namespace
} // namespace FillerTests
