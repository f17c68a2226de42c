/*
 * Sets up a level of story slides and takes it down again. ManualAwake builds the interface part
 * from UITemplate, registers it, subscribes to its story panel, hands over the music and shows the
 * panel, and only then wakes the base level. ManualDestroy drops the subscription and the
 * registration before it destroys the part. In between, mUIComicsPart refers to the part.
 */
#include "game/core/shell/ComicsLevel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/definitions/DefaultTemplatesLinker.h"
#include "game/core/definitions/LevelsDefines.h"
#include "game/core/music/BackgroundMusicPlaylists.h"
#include "game/core/music/BackgroundSoundController.h"
#include "game/core/ui/UIController.h"
#include "game/core/ui/comics/UIComicsStoryPanel.h"
#include "game/core/ui/comics/UIIntroComicsPart.h"
#include "host/content/ClassTableFields.h"
#include "host/content/Instantiate.h"
#include "host/core/Lifecycle.h"
#include "host/core/SceneObject.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::Core {

UI::UIComicsStoryPanel& ComicsLevel::StoryPanel() const {
    UI::UIIntroComicsPart* part = mUIComicsPart.get();
    // The part is absent before ManualAwake has built it and after ManualDestroy, so a call at
    // those times throws.
    if (part == nullptr || part->StoryPanel == nullptr)
        throw Nodus::InvalidOperationException("The story-slide level has no story panel.");
    return *part->StoryPanel;
}

void ComicsLevel::ManualAwake() {
    const Gameplay::LevelServices& services = Services();
    UI::UIController* interface = services.Interface.get();
    if (interface == nullptr) throw Nodus::InvalidOperationException("There is no interface root.");
    if (UITemplate == nullptr) throw Nodus::ArgumentNullException("UITemplate");
    mUIComicsPart = Host::Instantiate(*UITemplate);
    interface->RegisterPart(*mUIComicsPart);
    mUIComicsPart->Target = this;

    UI::UIComicsStoryPanel& story = StoryPanel();
    // The handler captures this level, so the subscription is kept in a member and ended in
    // ManualDestroy.
    mViewComplete =
        story.OnViewComplete.Subscribe([this](UI::UIComicsStoryPanel* panel) { OnViewComplete(panel); });

    const DefaultTemplatesLinker& definitions = services.RequireDefinitions();
    if (definitions.LevelsDefines == nullptr)
        throw Nodus::InvalidOperationException("The level catalogue is not set.");
    const LevelDefineDesc& entry = definitions.LevelsDefines->Get(SceneName());
    // Music is optional, unlike the interface root: without a controller the level goes on
    // silently.
    if (BackgroundSoundController* music = services.Music.get()) {
        // The cast gives null for an unset asset or one of another type, and the controller then
        // receives an empty list.
        const auto* playlists = dynamic_cast<const BackgroundMusicPlaylists*>(definitions.BackgroundMusicPlaylists);
        music->SetList(this,
                       playlists != nullptr ? playlists->GetList(entry.BackgroundMusicPlaylist)
                                            : std::vector<BackgroundSoundController::Clip>(),
                       true);
    }
    interface->Show(&story, nullptr);
    BaseLevel::ManualAwake();
}

// Does nothing here; being virtual, it lets a derived level react when the story panel raises its
// event.
void ComicsLevel::OnViewComplete(UI::UIComicsStoryPanel*) {}

void ComicsLevel::ManualDestroy() {
    // Ended first, so the panel's event cannot reach the level while its part is being taken down.
    mViewComplete.Reset();
    if (UI::UIIntroComicsPart* part = mUIComicsPart.get()) {
        // The interface root may be absent by now, so it is tested rather than required as in
        // ManualAwake; the part is destroyed either way.
        if (UI::UIController* interface = Services().Interface.get()) interface->UnregisterPart(*part);
        Host::Destroy(&part->sceneObject());
    }
    mUIComicsPart.reset();
    BaseLevel::ManualDestroy();
}

void ComicsLevel::Declare(ClassTable& table) {
    table.Class<ComicsLevel, Gameplay::BaseLevel>("ComicsLevel").Field("UITemplate", &ComicsLevel::UITemplate);
}

} // namespace Assets::Scripts::Core
