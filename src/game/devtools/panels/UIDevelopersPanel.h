#pragma once

#include "game/core/ui/UIPanel.h"
#include "host/tasks/Task.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Host {
class InputField;
}

namespace Assets::Scripts::Core::UI {
class UIBackground;
class UIButton;
} // namespace Assets::Scripts::Core::UI

namespace Assets::Scripts::DevTools {

// The developer menu: the cloud save and load, forgetting the played level's record, and the level list and
// the progress-variable editor.
class UIDevelopersPanel : public Core::UI::UIPanel {
public:
    enum class CloudOperation : std::int32_t { Save = 0, Load = 1 };

    // Template-set.
    Core::UI::UIBackground* Background = nullptr;
    Core::UI::UIButton* CloseBtn = nullptr;
    // Not used.
    Host::InputField* TextInput = nullptr;
    Core::UI::UIButton* GetAuthCode = nullptr;
    Core::UI::UIButton* SignIn = nullptr;
    Core::UI::UIButton* SignOut = nullptr;
    Core::UI::UIButton* Save = nullptr;
    Core::UI::UIButton* Load = nullptr;
    Core::UI::UIButton* SignInPlayGames = nullptr;
    Core::UI::UIButton* SignInFacebook = nullptr;
    Core::UI::UIButton* ShowBanner = nullptr;
    Core::UI::UIButton* DestroyBanner = nullptr;
    Core::UI::UIButton* ShowRew = nullptr;
    Core::UI::UIButton* ResetLevelProgress = nullptr;
    Core::UI::UIButton* SelectLevel = nullptr;
    Core::UI::UIButton* ShowQuests = nullptr;

    // Starts the cloud operation unless one still runs; false (and a log line) when refused, so two writes of
    // the stores never race.
    bool StartCloudOperation(CloudOperation operation);
    bool CloudOperationRunning() const { return mCloudTask.valid() && !mCloudTask.IsCompleted(); }
    // Forgets the record of the play level being played; nothing on a hub level or any other.
    void ResetActiveLevelProgress();
    static void ShowRewardedInterstitialAd(const std::optional<std::pair<std::string, std::int32_t>>& reward);

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;

private:
    Host::Task<void> RunCloudOperation(CloudOperation operation);
    void ReturnToPrevious();
    void ShowSubPanel(Core::UI::UIPanel* panel);

    Host::Task<void> mCloudTask;
};

} // namespace Assets::Scripts::DevTools
