#include "support/ShellFixture.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/core/GameContext.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelDefineDesc.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/definitions/StoriesItemsDefines.h"
#include "game/core/gameplay/ILentPanel.h"
#include "game/core/gameplay/IInterfaceRoot.h"
#include "game/core/gameplay/Level.h"
#include "game/core/progress/ProgressManager.h"
#include "game/core/ui/UIStaticTextLocalizator.h"
#include "game/core/ui/chipreader/ItemCameraObserver.h"
#include "game/core/ui/chipreader/UIChipReaderPanels.h"
#include "game/core/ui/levelselect/UILevelSelector_LevelInfoItem.h"
#include "game/core/ui/common/ScrollRectExtended.h"
#include "game/core/ui/common/UIButton.h"
#include "game/core/ui/common/UINavigation.h"
#include "host/content/Cloner.h"
#include "host/content/Instantiate.h"
#include "game/levelobjects/models/common/Model.h"
#include "game/levelobjects/models/static/interactive/ChipReaderModels.h"
#include "host/core/Ref.h"
#include "host/engine/Loop.h"
#include "host/core/SceneObject.h"
#include "host/core/Transform.h"
#include "host/render/Camera.h"
#include "host/render/Light.h"
#include "host/render/RenderTexture.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/RawImage.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace ShellTests {
namespace StoryReaderPanelTests {
namespace {

using Core::ProgressManager;
using Core::UI::ItemCameraObserver;
using Core::UI::ItemSceneCamera;
using Core::UI::ItemSceneLight;
using Core::UI::UIStoryChipReaderPanel;
namespace Interactive = Assets::Scripts::LevelObjects::Models::Static::Interactive;
namespace Previews = Assets::Scripts::LevelObjects::Models::Static;

const Nodus::GuidEx PickupRoom("7011e814cd82ea9cd66917085596840d");
// Cards of the story catalogue; Intro gets a preview model here, AboutCleaner has none.
const Nodus::GuidEx Intro("db6a51c63ee7866b13f252e4b9f5b1a3");
const Nodus::GuidEx AboutCleaner("317eb695aa03c9dbe348070f530c3b10");
const Nodus::GuidEx LockedText("10c4ed00000000000000000000000001");

// The pickup room's story reader lending a panel the test builds: the card's picture, the preview image, the
// text, a lamp as the enclosure brick, a camera rig and a light. The panel is shown over the running level as
// the reader's sequence shows it.
class StoryReaderPanelTest : public ShellTest {
protected:
    void Load(bool inCatalogue = true) {
        application = &StartApplication();
        Host::Task<void> load = application->LoadLevel(PickupRoom);
        ASSERT_TRUE(Finish(load));
        level = dynamic_cast<Core::Gameplay::Level*>(application->ActiveLevel());
        ASSERT_NE(level, nullptr);
        reader = level->Root->GetComponentInChildren<Interactive::StoryChipReaderModel>();
        ASSERT_NE(reader, nullptr);
        if (!inCatalogue) {
            auto& levels = Game().Definitions()->LevelsDefines->Levels;
            levels.erase(std::remove_if(levels.begin(), levels.end(),
                                        [](const Core::LevelDefineDesc& entry) { return entry.Id == PickupRoom; }),
                         levels.end());
        }
        lamp = engine->resources().LoadTemplate("static/LampModel");
        ASSERT_NE(lamp, nullptr);
        for (auto& item : Game().Stories()->Items)
            if (item.Id == Intro) item.Model.SetValue(lamp);

        Host::SceneObject* root = Host::SceneObject::Create("StoryPanel");
        root->SetActive(false);
        root->AddComponent<Host::RectTransform>();
        panel = root->AddComponent<UIStoryChipReaderPanel>();
        panel->ChipContentImage = Host::SceneObject::Create("Picture", &root->transform())->AddComponent<Host::Image>();
        panel->ChipContentRawImage = Host::SceneObject::Create("Preview", &root->transform())->AddComponent<Host::RawImage>();
        Host::SceneObject* textObject = Host::SceneObject::Create("Text", &root->transform());
        auto* label = textObject->AddComponent<Host::Text>();
        panel->ChipContentText = textObject->AddComponent<Core::UI::UIStaticTextLocalizator>();
        panel->ChipContentText->Target = label;
        panel->LockedStoryContentImage = &locked;
        panel->LockedStoryContentTextId = LockedText;
        panel->SceneItemTexture = &texture;
        panel->Brick = lamp;

        cameraTemplate = Host::SceneObject::Create("CameraRig");
        cameraTemplate->SetActive(false);
        auto* rig = cameraTemplate->AddComponent<ItemSceneCamera>();
        rig->Observer = cameraTemplate->AddComponent<ItemCameraObserver>();
        rig->Camera = Host::SceneObject::Create("Camera", &cameraTemplate->transform())->AddComponent<Host::Camera>();
        panel->ItemSceneCameraTemplate = rig;
        lightTemplate = Host::SceneObject::Create("Light");
        lightTemplate->SetActive(false);
        auto* light = lightTemplate->AddComponent<ItemSceneLight>();
        light->Light = lightTemplate->AddComponent<Host::Light>();
        panel->ItemSceneLightTemplate = light;

        // A 100 by 100 view over slots 400 by 300, its content's top left corner its pivot, scrolled down
        // as the editor left it.
        Host::SceneObject* view = Rect("Scroll", root, {100, 100});
        Host::SceneObject* viewport = Rect("Viewport", view, {100, 100});
        Host::SceneObject* chips = Rect("Chips", viewport, {400, 300});
        panel->ChipsPanelRoot = chips->GetComponent<Host::RectTransform>();
        panel->ChipsPanelRoot->anchorMin = panel->ChipsPanelRoot->anchorMax = panel->ChipsPanelRoot->pivot = {0, 1};
        panel->ChipsPanelRoot->anchoredPosition = {-20.0f, 60.0f};
        panel->ScrollRect = view->AddComponent<Core::UI::ScrollRectExtended>();
        panel->ScrollRect->viewport = viewport->GetComponent<Host::RectTransform>();
        panel->ScrollRect->content = panel->ChipsPanelRoot;
        panel->ScrollRect->horizontal = true;
        // Intro near the content's left edge, AboutCleaner two thirds of the way to the right.
        for (const auto& [id, x] : {std::pair{Intro, 30.0f}, std::pair{AboutCleaner, 250.0f}}) {
            Host::SceneObject* object = Rect("Anchor", chips, {10, 10});
            object->transform().SetPosition({static_cast<float>(anchors.size()) * 100.0f, 0.0f, 0.0f});
            auto* rect = object->GetComponent<Host::RectTransform>();
            rect->anchorMin = rect->anchorMax = {0, 1};
            rect->anchoredPosition = {x, -150.0f};
            anchors.push_back(object->AddComponent<Core::UI::UIStoryChipReaderPanel_ChipItemAnchor>());
            anchors.back()->Id = id;
        }
        anchors[0]->Right = anchors[1];
        anchors[1]->Left = anchors[0];
        panel->CloseBtn = Host::SceneObject::Create("Close", &root->transform())->AddComponent<Core::UI::UIButton>();
        Host::SceneObject* slotObject = Host::SceneObject::Create("Slot");
        slotObject->SetActive(false);
        auto* slot = slotObject->AddComponent<Core::UI::UIStoryChipReaderPanel_ChipItem>();
        slot->RootTransform = slotObject->AddComponent<Host::RectTransform>();
        slot->NotFoundSkin = Host::SceneObject::Create("NotFound", &slotObject->transform())->AddComponent<Host::RectTransform>();
        slot->AvailableSkin = Host::SceneObject::Create("Available", &slotObject->transform())->AddComponent<Host::RectTransform>();
        slot->AvailableSkinMainImg = Host::SceneObject::Create("Main", &slotObject->transform())->AddComponent<Host::Image>();
        slot->AvailableSkinContentImg = Host::SceneObject::Create("Content", &slotObject->transform())->AddComponent<Host::Image>();
        panel->ChipItemTemplate = slot;
        for (auto& type : Game().Stories()->Types) type.UIIcon.SetValue(&kindIcon);

        panel->SetController(reader);
        root->SetActive(true);
    }
    static Host::SceneObject* Rect(const char* name, Host::SceneObject* parent, Host::Vector2 size) {
        Host::SceneObject* object = Host::SceneObject::Create(name, &parent->transform());
        object->AddComponent<Host::RectTransform>()->sizeDelta = size;
        return object;
    }
    Core::GameContext& Game() { return Core::GameContext::Current(); }
    void Frames(int count, float seconds = 0.05f) {
        for (int i = 0; i < count; ++i) engine->loop().RunFrame(seconds);
    }
    void Show() { level->Services().InterfaceRoot()->ShowLentPopup(*panel, level->InterfacePart()); }
    void Hide() { level->Services().InterfaceRoot()->CloseLentPopup(*panel); }
    bool Shown(const Host::SceneComponent* part) const { return part->sceneObject().activeSelf(); }

    ApplicationController* application = nullptr;
    Core::Gameplay::Level* level = nullptr;
    Interactive::StoryChipReaderModel* reader = nullptr;
    Host::SceneObject* lamp = nullptr;
    Host::SceneObject* cameraTemplate = nullptr;
    Host::SceneObject* lightTemplate = nullptr;
    UIStoryChipReaderPanel* panel = nullptr;
    Host::Sprite locked;
    Host::Sprite kindIcon;
    Host::RenderTexture texture;
    std::vector<Core::UI::UIStoryChipReaderPanel_ChipItemAnchor*> anchors;
};

// The room's area is (0, 0) to (24, 12): the enclosure's 8 x 4 outline of 20 bricks starts two cells past its
// upper right corner, the camera films only the preview layer into the panel's texture, and hiding the panel
// takes the bricks, the rig and the light down.
TEST_F(StoryReaderPanelTest, TheEnclosureIsTwentyBricksPastTheLevelsAreaFilmedOnTheInterfaceLayer) {
    ASSERT_NO_FATAL_FAILURE(Load());
    reader->SetLastSelectedStory(AboutCleaner);
    Show();
    EXPECT_EQ(panel->ItemSceneOffset(), (Nodus::Vector2i{26, 14}));
    const auto& bricks = panel->ItemSceneEnvironmentObjects();
    ASSERT_EQ(bricks.size(), 20u);
    std::set<std::pair<int, int>> cells;
    for (const auto* brick : bricks) {
        const Host::Vector3 at = brick->transform().position();
        cells.insert({static_cast<int>(at.x), static_cast<int>(at.y)});
    }
    std::set<std::pair<int, int>> outline;
    for (int i = 26; i <= 33; ++i)
        for (int j = 14; j <= 17; ++j)
            if (i == 26 || i == 33 || j == 14 || j == 17) outline.insert({i, j});
    EXPECT_EQ(cells, outline);

    ItemSceneCamera* rig = panel->ItemSceneCameraInstance();
    ASSERT_NE(rig, nullptr);
    EXPECT_NE(&rig->sceneObject(), cameraTemplate);
    EXPECT_EQ(rig->Camera->targetTexture, &texture);
    EXPECT_EQ(rig->Camera->cullingMask, 1 << 25);
    EXPECT_FLOAT_EQ(rig->Camera->backgroundColor.g, 26.0f / 255.0f);
    ASSERT_NE(panel->ItemSceneLightInstance(), nullptr);

    const Host::Ref<Host::SceneObject> rigObject(&rig->sceneObject());
    const std::vector<Assets::Scripts::LevelObjects::Models::Common::Model*> built = bricks;
    Hide();
    for (const auto* brick : built) EXPECT_TRUE(level->IsDestroyObject(brick)) << "queued for the next step";
    EXPECT_TRUE(panel->ItemSceneEnvironmentObjects().empty());
    EXPECT_EQ(panel->ItemSceneLightInstance(), nullptr);
    engine->loop().RunFrame();
    EXPECT_FALSE(rigObject) << "the rig is destroyed";
}

// A found card with a model shows the live view of a real object on the preview layer, filmed by the rig; a
// model-less card chosen next shows its picture over the still visible preview image; a card not found is
// remembered as chosen and shows the locked content.
TEST_F(StoryReaderPanelTest, SelectingCardsSwitchesBetweenTheLiveViewThePictureAndTheLockedContent) {
    ASSERT_NO_FATAL_FAILURE(Load());
    Game().Progress().SetStoryState(Intro, ProgressManager::CardState::Read);
    Game().Progress().SetStoryState(AboutCleaner, ProgressManager::CardState::Collected);
    reader->SetLastSelectedStory(Intro);
    Show();
    auto* item = panel->ItemObject();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform().position().x, 28.0f);
    EXPECT_EQ(item->transform().position().y, 15.0f);
    EXPECT_EQ(item->sceneObject().layer(), Core::CMDefines::ScenesForUI);
    EXPECT_EQ(panel->ItemSceneCameraInstance()->Observer->Target, &item->transform());
    EXPECT_TRUE(Shown(panel->ChipContentRawImage));
    EXPECT_FALSE(Shown(panel->ChipContentImage));
    EXPECT_EQ(panel->ChipContentText->Id, Intro);

    panel->SelectStory(AboutCleaner);
    EXPECT_EQ(reader->LastSelectedStory(), AboutCleaner);
    EXPECT_EQ(Game().Progress().GetGuidVariable(Core::CMDefines::LastSelectedStoryChipId), AboutCleaner);
    EXPECT_EQ(panel->ItemObject(), nullptr);
    EXPECT_TRUE(level->IsDestroyObject(item));
    EXPECT_TRUE(Shown(panel->ChipContentImage));
    EXPECT_TRUE(Shown(panel->ChipContentRawImage)) << "the preview image stays over an empty scene";
    EXPECT_EQ(panel->ChipContentText->Id, AboutCleaner);

    const Nodus::GuidEx missing("5a1e0000000000000000000000000001");
    panel->SelectStory(missing);
    EXPECT_EQ(Game().Progress().GetGuidVariable(Core::CMDefines::LastSelectedStoryChipId), missing);
    EXPECT_FALSE(Shown(panel->ChipContentRawImage));
    EXPECT_TRUE(Shown(panel->ChipContentImage));
    EXPECT_EQ(panel->ChipContentImage->sprite, &locked);
    EXPECT_EQ(panel->ChipContentText->Id, LockedText);

    panel->UpdateSelected(Nodus::GuidEx::Empty);
    EXPECT_EQ(panel->ChipContentImage->sprite, &locked) << "no card: the locked content";
    Hide();
}

// One slot per anchor, locked or showing the card's icons as found when the panel is made; the panel opens on
// the reader's selection, and a click on a slot chooses its card; the cursor walks the anchors' neighbours,
// leaves them for the close button and comes back from it to the selected slot.
TEST_F(StoryReaderPanelTest, SlotsShowTheCardsAndAClickChoosesOne) {
    ASSERT_NO_FATAL_FAILURE(Load());
    const auto& slots = panel->ChipItems();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0]->Skin(), Core::UI::ChipItemSkin::Locked) << "set up before any card was found";
    EXPECT_EQ(slots[0]->transform().parent(), &panel->ChipsPanelRoot->transform());
    EXPECT_EQ(slots[0]->ScrollRectOwner, panel->ScrollRect) << "a drag on a slot drags the view";
    EXPECT_EQ(slots[1]->RootTransform->transform().position().x, 100.0f);
    EXPECT_EQ(anchors[1]->Item(), slots[1]);
    ASSERT_NE(slots[0]->Navigation, nullptr);
    EXPECT_EQ(slots[0]->Navigation->Right, slots[1]);
    EXPECT_EQ(slots[0]->Navigation->Left, nullptr);
    EXPECT_EQ(slots[0]->Navigation->Top, panel->CloseBtn);
    EXPECT_EQ(slots[1]->Navigation->Bottom, panel->CloseBtn);
    EXPECT_EQ(panel->CloseBtn->Navigation->Bottom, slots[0]);

    reader->SetLastSelectedStory(AboutCleaner);
    Show();
    EXPECT_EQ(panel->Selected(), slots[1]);
    EXPECT_FALSE(slots[0]->Selected());
    EXPECT_TRUE(slots[1]->Selected());
    EXPECT_EQ(panel->CloseBtn->Navigation->Top, slots[1]) << "the cursor comes back to the selected slot";
    EXPECT_EQ(panel->CloseBtn->Navigation->Bottom, slots[1]);
    EXPECT_EQ(panel->ChipContentImage->sprite, &locked) << "not found";

    slots[0]->ManualPressDown(nullptr);
    slots[0]->ManualPressUp(nullptr);
    EXPECT_EQ(reader->LastSelectedStory(), Intro);
    EXPECT_EQ(Game().Progress().GetGuidVariable(Core::CMDefines::LastSelectedStoryChipId), Intro);
    EXPECT_EQ(panel->Selected(), slots[0]);
    EXPECT_TRUE(slots[0]->Selected());
    EXPECT_FALSE(slots[1]->Selected());
    EXPECT_EQ(panel->CloseBtn->Navigation->Top, slots[0]);
    Hide();
}

// Showing jumps to the slot of the reader's selection; a selection afterwards glides there, and the cursor
// shown again brings the view back to its slot.
TEST_F(StoryReaderPanelTest, ShowJumpsToTheSelectedSlotLaterSelectionsGlideAndTheCursorBringsItsSlotBack) {
    ASSERT_NO_FATAL_FAILURE(Load());
    Core::UI::ScrollRectExtended* scroll = panel->ScrollRect;
    EXPECT_EQ(scroll->content->anchoredPosition.y, 0.0f) << "made with the content at its top";
    EXPECT_EQ(scroll->content->anchoredPosition.x, -20.0f);
    const auto& slots = panel->ChipItems();
    ASSERT_EQ(slots.size(), 2u);

    reader->SetLastSelectedStory(AboutCleaner);
    Show();
    EXPECT_FALSE(scroll->Gliding()) << "the showing jumps";
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 200.0f / 300.0f, 0.001f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 0.001f);

    panel->ManualSelect(slots[0]);
    EXPECT_TRUE(scroll->Gliding());
    EXPECT_EQ(scroll->DerivedScrollValue().x, 0.0f) << "a slot near the left edge scrolls fully left";
    Frames(3);
    EXPECT_GT(scroll->horizontalNormalizedPosition(), 0.0f);
    EXPECT_LT(scroll->horizontalNormalizedPosition(), 200.0f / 300.0f - 0.05f) << "on its way";
    Frames(200);
    EXPECT_FALSE(scroll->Gliding());
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 0.011f);

    scroll->SetNormalizedPosition({1.0f, 0.0f});
    panel->ChangeSelectionCursorActiveState(true);
    EXPECT_TRUE(scroll->Gliding()) << "the cursor shown brings its slot into view";
    EXPECT_EQ(scroll->DerivedScrollValue().x, 0.0f);
    EXPECT_EQ(scroll->DerivedScrollValue().y, 0.5f);
    Frames(200);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 0.011f);

    scroll->SetNormalizedPosition({1.0f, 0.0f});
    panel->ChangeSelectionCursorActiveState(false);
    EXPECT_FALSE(scroll->Gliding()) << "hiding the cursor scrolls nowhere";
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
    Hide();
}

// The selected slot pulses as the level map's buttons do, from half way to the selection colour at the start
// to the full colour a quarter of a second later; the slot left turns white and stays so.
TEST_F(StoryReaderPanelTest, TheSelectedSlotPulsesAndTheSlotLeftTurnsWhite) {
    ASSERT_NO_FATAL_FAILURE(Load());
    const auto& slots = panel->ChipItems();
    ASSERT_EQ(slots.size(), 2u);
    const Host::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    const Host::Color& pulse = Core::UI::UILevelSelector_LevelInfoItem::SelectionEffectColor;
    reader->SetLastSelectedStory(AboutCleaner);
    Show();
    EXPECT_FLOAT_EQ(slots[1]->ColorMultiplier.r, 1.0f + 0.5f * (pulse.r - 1.0f));
    EXPECT_FLOAT_EQ(slots[1]->ColorMultiplier.b, 1.0f + 0.5f * (pulse.b - 1.0f));
    EXPECT_EQ(slots[0]->ColorMultiplier, white);
    Frames(5);
    EXPECT_NEAR(slots[1]->ColorMultiplier.r, pulse.r, 0.03f);
    EXPECT_EQ(slots[0]->ColorMultiplier, white);

    slots[0]->ManualPressDown(nullptr);
    slots[0]->ManualPressUp(nullptr);
    EXPECT_EQ(slots[1]->ColorMultiplier, white);
    EXPECT_FLOAT_EQ(slots[0]->ColorMultiplier.r, 1.0f + 0.5f * (pulse.r - 1.0f));
    Frames(5);
    EXPECT_EQ(slots[1]->ColorMultiplier, white) << "its pulse stopped";
    EXPECT_NEAR(slots[0]->ColorMultiplier.r, pulse.r, 0.03f);
    slots[0]->Selected(true);
    EXPECT_NEAR(slots[0]->ColorMultiplier.r, pulse.r, 0.03f) << "selected again: the pulse goes on";
    Hide();
}

// A preview object that sets the camera its own way, then counts the frames its routine runs. The count is
// shared, so that it can still be read, and safely counted, once the object is gone.
class PreviewProbe : public Host::SceneComponent, public Previews::IPreviewModelMode {
public:
    std::shared_ptr<int> Frames = std::make_shared<int>(0);

    Host::Routine Preview(Previews::IPreviewScene& scene) override {
        scene.SetCameraRotationMode(UIStoryChipReaderPanel::PreviewCameraMode::Sector45);
        scene.SetCustomCameraPose(0.5f, 0.25f, 20.0f);
        scene.SetCustomCameraDepth(-2.0f);
        const std::shared_ptr<int> frames = Frames;
        for (;;) {
            ++*frames;
            co_await Host::NextFrame{};
        }
    }
};

// The shown card's object runs its own preview routine: it sets the rig's mode and pose, runs on the
// interface's frames, and ends when another card is shown (the rig back to its defaults) or the panel hides.
TEST_F(StoryReaderPanelTest, ThePreviewObjectsRoutineSetsTheCameraAndRunsUntilItsCardIsLeft) {
    ASSERT_NO_FATAL_FAILURE(Load());
    Assets::Scripts::ClassTable(engine->classes()).Class<PreviewProbe>("StoryReaderPreviewProbe");
    const std::unique_ptr<Host::SceneObject> probeTemplate = Host::Cloner::Clone(*lamp, engine->classes());
    probeTemplate->AddComponent<PreviewProbe>();
    for (auto& item : Game().Stories()->Items)
        if (item.Id == Intro) item.Model.SetValue(probeTemplate.get());
    Game().Progress().SetStoryState(Intro, ProgressManager::CardState::Read);
    Game().Progress().SetStoryState(AboutCleaner, ProgressManager::CardState::Collected);
    reader->SetLastSelectedStory(Intro);
    Show();
    ASSERT_NE(panel->ItemObject(), nullptr);
    auto* probe = panel->ItemObject()->sceneObject().GetComponent<PreviewProbe>();
    ASSERT_NE(probe, nullptr);
    const std::shared_ptr<int> frames = probe->Frames;
    EXPECT_EQ(*frames, 1) << "its first part runs at once";
    const ItemCameraObserver& observer = *panel->ItemSceneCameraInstance()->Observer;
    EXPECT_EQ(observer.Mode(), UIStoryChipReaderPanel::PreviewCameraMode::Sector45);
    EXPECT_FLOAT_EQ(observer.Offset.x, 0.25f);
    EXPECT_FLOAT_EQ(observer.Offset.y, 0.5f);
    EXPECT_FLOAT_EQ(observer.Offset.z, -2.0f);
    EXPECT_FLOAT_EQ(observer.AdditionalRotation.x, 20.0f);
    Frames(3);
    EXPECT_EQ(*frames, 4) << "a step a frame";

    panel->SelectStory(AboutCleaner);
    EXPECT_EQ(observer.Mode(), UIStoryChipReaderPanel::PreviewCameraMode::None);
    EXPECT_FLOAT_EQ(observer.Offset.z, ItemCameraObserver::DefaultOffset.z);
    EXPECT_FLOAT_EQ(observer.AdditionalRotation.x, ItemCameraObserver::DefaultAdditionalRotation.x);
    Frames(3);
    EXPECT_EQ(*frames, 4) << "stopped with its card";

    panel->SelectStory(Intro);
    ASSERT_NE(panel->ItemObject(), nullptr);
    const std::shared_ptr<int> again = panel->ItemObject()->sceneObject().GetComponent<PreviewProbe>()->Frames;
    EXPECT_NE(again, frames) << "a new object";
    Frames(2);
    EXPECT_EQ(*again, 3);
    Hide();
    Frames(3);
    EXPECT_EQ(*again, 3) << "hiding ends it";
}

// Found cards show the icon of their kind, found or not as the progress has them when the panel is made.
TEST_F(StoryReaderPanelTest, AFoundCardsSlotShowsTheIconOfItsKind) {
    ASSERT_NO_FATAL_FAILURE(Load());
    panel->sceneObject().SetActive(false);
    Game().Progress().SetStoryState(Intro, ProgressManager::CardState::Collected);
    UIStoryChipReaderPanel* made = Host::Instantiate(*panel);
    made->sceneObject().SetActive(true);
    ASSERT_EQ(made->ChipItems().size(), 2u);
    EXPECT_EQ(made->ChipItems()[0]->Skin(), Core::UI::ChipItemSkin::Unlocked);
    EXPECT_TRUE(made->ChipItems()[0]->AvailableSkin->sceneObject().activeSelf());
    EXPECT_FALSE(made->ChipItems()[0]->NotFoundSkin->sceneObject().activeSelf());
    EXPECT_EQ(made->ChipItems()[0]->AvailableSkinMainImg->sprite, &kindIcon);
    EXPECT_EQ(made->ChipItems()[1]->Skin(), Core::UI::ChipItemSkin::Locked);
}

// A reader in a level the catalogue lacks builds no preview scene, which would stand inside the level's own
// area: it says so, and a card with a model shows its picture.
TEST_F(StoryReaderPanelTest, AReaderOfALevelMissingFromTheCatalogueShowsPicturesOnly) {
    ASSERT_NO_FATAL_FAILURE(Load(false));
    Game().Progress().SetStoryState(Intro, ProgressManager::CardState::Read);
    reader->SetLastSelectedStory(Intro);
    Show();
    EXPECT_TRUE(Logged("The story reader's level is not in the level catalogue; its cards show their pictures.",
                       Host::LogKind::Warning));
    EXPECT_TRUE(panel->ItemSceneEnvironmentObjects().empty());
    EXPECT_EQ(panel->ItemSceneCameraInstance(), nullptr);
    EXPECT_EQ(panel->ItemObject(), nullptr);
    EXPECT_TRUE(Shown(panel->ChipContentImage));
    EXPECT_FALSE(Shown(panel->ChipContentRawImage));
    EXPECT_EQ(panel->ChipContentText->Id, Intro);
    Hide();
}

} // namespace
} // namespace StoryReaderPanelTests
} // namespace ShellTests
