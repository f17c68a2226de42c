#include "support/HostFixture.h"

#include "host/content/Instantiate.h"
#include "host/content/Resources.h"
#include "host/render/Camera.h"
#include "host/render/Sprite.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RawImage.h"

#include <limits>

namespace HostTests {
namespace {

class ImageTest : public TempContentTest {};

TEST_F(ImageTest, AFilledImageKeepsItsFractionWithinZeroAndOne) {
    auto* image = Host::SceneObject::Create("Bar")->AddComponent<Host::Image>();
    struct Case {
        float set, read;
    };
    for (const Case& c : {Case{0.4f, 0.4f}, Case{1.2f, 1.0f}, Case{-0.1f, 0.0f},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        image->SetFillAmount(c.set);
        EXPECT_EQ(image->fillAmount(), c.read) << c.set;
    }
}

TEST_F(ImageTest, ImagesAndCanvasesReadTheirFieldsFromContent) {
    Write("sprites/Bar.asset", R"({"type": "Sprite", "fields": {"rect": [0, 0, 8, 8]}})");
    Write("templates/Hud.json", R"({"components": [{"type": "Camera"},
        {"type": "Canvas", "fields": {"renderMode": 1, "worldCamera": {"object": "Hud", "component": "Camera"}}}],
        "children": [{"name": "Bar", "components": [{"type": "Image", "fields": {
            "sprite": {"asset": "sprites/Bar"}, "type": 3, "fillMethod": 0, "fillAmount": 0.5,
            "color": [1, 1, 0], "raycastTarget": false}}]}]})");

    Host::SceneObject* hud = Host::Instantiate(*engine.resources().LoadTemplate("Hud"));

    const auto* canvas = hud->GetComponent<Host::Canvas>();
    EXPECT_EQ(canvas->renderMode, Host::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera, hud->GetComponent<Host::Camera>()) << "the copy points at its own camera";
    const auto* image = hud->GetComponentInChildren<Host::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite, engine.resources().Load<Host::Sprite>("sprites/Bar"));
    EXPECT_EQ(image->type, Host::ImageType::Filled);
    EXPECT_EQ(image->fillMethod, Host::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    EXPECT_EQ(image->color, Host::Color(1.0f, 1.0f, 0.0f));
    EXPECT_FALSE(image->raycastTarget);
}

TEST_F(ImageTest, ARawImageShowsTheWholeTextureUnlessContentNamesAPart) {
    Write("templates/Backdrop.json", R"({"components": [{"type": "RawImage"}],
        "children": [{"name": "Tiles", "components": [{"type": "RawImage", "fields": {"uvRect": [0.25, 0.5, 2, 3]}}]}]})");

    Host::SceneObject* backdrop = Host::Instantiate(*engine.resources().LoadTemplate("Backdrop"));

    EXPECT_EQ(backdrop->GetComponent<Host::RawImage>()->uvRect, Host::Rect(0.0f, 0.0f, 1.0f, 1.0f));
    const auto* tiles = backdrop->transform().GetChild(0)->sceneObject().GetComponent<Host::RawImage>();
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->uvRect, Host::Rect(0.25f, 0.5f, 2.0f, 3.0f));
}

} // namespace
} // namespace HostTests
