/*
 * Checks the mask that covers the unexplored part of a level's preview on the level select panel,
 * and the flood fill of empty cells that belongs to the mask's generator. The fixture writes a
 * generator definition, builds a panel with one image and hands it a level size, a visibility
 * record and a preview sprite. The panel makes a texture from these, and Picture turns its alpha
 * into rows of text that can be compared. The fill is a static function, so its test works on
 * plain vectors without the fixture.
 */
#include "support/DefinitionsFixture.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/LevelDefineDesc.h"
#include "game/core/storage/UserLevelInfo.h"
#include "game/core/ui/levelselect/LevelPreviewGenerator.h"
#include "game/core/ui/levelselect/UILevelSelectorPanel.h"
#include "host/core/SceneObject.h"
#include "host/render/Sprite.h"
#include "host/render/Texture2D.h"
#include "host/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LevelMaskTests {
namespace {

namespace UI = Assets::Scripts::Core::UI;
using Assets::Scripts::Core::LevelDefineDesc;
using Assets::Scripts::Core::Storage::UserLevelInfo;
using Element = UI::LevelPreviewGenerator::Element;

// Each texel as '#' (opaque) or '.' (clear), one row per y, x across.
std::vector<std::string> Picture(const Host::Texture2D& texture) {
    std::vector<std::string> rows;
    for (int y = 0; y < texture.height(); ++y) {
        std::string row;
        // Alpha alone decides the sign, so the colour of a covered texel is not checked. Bilinear
        // filtering plays no part, as the texels are read one by one.
        for (int x = 0; x < texture.width(); ++x) row += texture.GetPixel(x, y).a > 0.5f ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

class LevelMaskTest : public DefinitionsTests::TempDefinitionsTest {
protected:
    // The generator is declared to the engine's class table here, before Panel writes an asset
    // that names it by type.
    LevelMaskTest() {
        Assets::Scripts::ClassTable table(engine.classes());
        UI::LevelPreviewGenerator::Declare(table);
    }

    // The definition has to be on disk before the panel is made, as the frame setting reaches the
    // panel through it and not through a call. The object stays inactive while its image is wired.
    UI::UILevelSelectorPanel& Panel(bool frame) {
        Write("definitions/LevelPreviewGenerator.asset",
              std::string(R"({"type": "LevelPreviewGenerator", "fields": {"EnableFrame": )") +
                  (frame ? "true" : "false") + "}}");
        Host::SceneObject* object = Host::SceneObject::Create("Map");
        object->SetActive(false);
        image = object->AddComponent<Host::Image>();
        auto* panel = object->AddComponent<UI::UILevelSelectorPanel>();
        panel->TerraIncognitaImg = image;
        return *panel;
    }

    static LevelDefineDesc Level(int width, int height) {
        LevelDefineDesc level;
        // The origin is off zero on purpose of the cases: the expected pictures follow from width
        // and height alone, so a mask that mixed the position in would differ.
        level.Bounds = Host::RectInt(-2, 5, width, height);
        return level;
    }

    // Null until Panel has run; it is the same image the panel draws its mask into.
    Host::Image* image = nullptr;
    Host::Sprite preview;
};

TEST_F(LevelMaskTest, ExploredCellsAreClearAndTheRestCoveredColumnByColumn) {
    UI::UILevelSelectorPanel& panel = Panel(false);
    preview.rect = Host::Rect(0.0f, 0.0f, 6.0f, 2.0f);
    UserLevelInfo record;
    // Cell (x, y) is flag x * 3 + y.
    record.Visibility = {true, false, false, false, true, true, false, false, false, true, true, true};

    struct Case {
        const char* name;
        int width, height;
        const UserLevelInfo* record;
        const Host::Sprite* preview;
        std::vector<std::string> picture;
    };
    // With height 3 the flags split into columns 100, 011, 000 and 111, so row 0 reads explored,
    // covered, covered, explored, or ".##.". Negative bounds count by their magnitude. At 3 by 3
    // the level has 9 cells against 12 flags, so the record is dropped and the preview's 6 by 2 is
    // covered whole. With no preview the result is a covered 3 by 3, although the record fits.
    const Case cases[] = {
        {"explored cells", 4, 3, &record, &preview, {".##.", "#.#.", "#.#."}},
        {"negative bounds", -4, -3, &record, &preview, {".##.", "#.#.", "#.#."}},
        {"never played: the preview's size", 4, 3, nullptr, &preview, {"######", "######"}},
        {"re-sized level", 3, 3, &record, &preview, {"######", "######"}},
        {"no preview", 4, 3, &record, nullptr, {"###", "###", "###"}},
    };
    // One panel serves the cases in turn, so a showing must also replace the mask left by the case
    // before.
    for (const Case& c : cases) {
        panel.ShowPreviewTerraIncognita(Level(c.width, c.height), c.record, c.preview);
        const Host::Texture2D* texture = panel.LevelMaskTexture();
        ASSERT_NE(texture, nullptr) << c.name;
        EXPECT_EQ(Picture(*texture), c.picture) << c.name;
        EXPECT_EQ(texture->filterMode, Host::FilterMode::Bilinear);
        EXPECT_EQ(texture->wrapMode, Host::TextureWrapMode::Clamp);
        EXPECT_EQ(texture->applyCount(), 1) << "pixels handed over once, after they were all set";
        ASSERT_NE(image->sprite, nullptr);
        EXPECT_EQ(image->sprite->texture, texture);
        // The sprite spans the whole texture; a smaller rect would cut cells off the mask.
        EXPECT_EQ(image->sprite->rect.width, static_cast<float>(texture->width()));
        EXPECT_EQ(image->sprite->rect.height, static_cast<float>(texture->height()));
        EXPECT_EQ(image->sprite->pivot.x, 0.5f);
        EXPECT_EQ(image->sprite->pivot.y, 0.5f);
    }
}

TEST_F(LevelMaskTest, TheFrameCoversTheBorderOfAnAllExploredLevelAndHidingDropsTheMask) {
    UI::UILevelSelectorPanel& panel = Panel(true);
    preview.rect = Host::Rect(0.0f, 0.0f, 8.0f, 8.0f);
    UserLevelInfo record;
    // The 20 flags match the 5 by 4 level, so the record is used. The preview is 8 by 8, so
    // falling back to its size would give another picture.
    record.Visibility.assign(5 * 4, true);
    panel.ShowPreviewTerraIncognita(Level(5, 4), &record, &preview);
    ASSERT_NE(panel.LevelMaskTexture(), nullptr);
    EXPECT_EQ(Picture(*panel.LevelMaskTexture()),
              (std::vector<std::string>{"#####", "#...#", "#...#", "#####"}));

    panel.Hide();
    EXPECT_EQ(panel.LevelMaskTexture(), nullptr);
    // The image must let go of the sprite too, or it would still refer to a mask the panel has
    // dropped.
    EXPECT_EQ(image->sprite, nullptr);
}

// The fill starts at cell (0, 0), index 0, and a cell's index is x * height + y. In the first
// field it runs down column 0, reaches (1, 2) at index 5, passes (2, 2) at index 8 and then climbs
// column 3.
TEST(PrimingTest, TheFillReachesEveryEmptyCellJoinedToTheCornerAndStopsAtBlocks) {
    const Element N = Element::None, B = Element::Block, P = Element::Priming;
    // 4 by 3, column by column: column 2 is walled but for cell (2, 2), through which column 3 fills.
    std::vector<Element> field = {N, N, N, N, B, N, B, B, N, N, N, N};
    UI::LevelPreviewGenerator::PrimingCalculate(field, {4, 3});
    EXPECT_EQ(field, (std::vector<Element>{P, P, P, P, B, P, B, B, P, P, P, P}));

    // Cell (1, 1) touches the corner cell only diagonally and stays empty, so the fill spreads
    // across and down but not slantwise.
    std::vector<Element> walled = {N, B, B, N};
    UI::LevelPreviewGenerator::PrimingCalculate(walled, {2, 2});
    EXPECT_EQ(walled, (std::vector<Element>{P, B, B, N}));

    std::vector<Element> blocked = {B, N};
    UI::LevelPreviewGenerator::PrimingCalculate(blocked, {1, 2});
    EXPECT_EQ(blocked, (std::vector<Element>{B, N})) << "a blocked corner fills nothing";

    // Two cells are given for a size of four. The two that exist are filled and the indexes 2 and
    // 3 are left alone.
    std::vector<Element> shorter = {N, N};
    UI::LevelPreviewGenerator::PrimingCalculate(shorter, {2, 2});
    EXPECT_EQ(shorter, (std::vector<Element>{P, P})) << "a field shorter than its size is not overrun";
}

} // namespace
} // namespace LevelMaskTests
