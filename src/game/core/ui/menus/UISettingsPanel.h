#pragma once

#include "game/core/localization/ILocalizationSupport.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "game/core/ui/UIPanel.h"
#include "host/core/Routine.h"
#include "host/tasks/Task.h"
#include "nodus/base/Event.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Nodus::Network::Debugging {
class DebugServer;
}

namespace Host {
class Image;
class Slider;
class Sprite;
class Text;
}

namespace Assets::Scripts::Core::UI {

class IUIPanelWithChoice;
class UIBackground;
class UIButton;
class UICommonPart;
class UIRadioButton;
class UIRadioButtonsGroup;
class UISimpleClickArea;

// The settings screen: four tabs of controls, each writing straight into the settings store. While shown it
// follows the volume events and the language. It also holds the cloud save and load sequences, which chain
// the cloud dialogs and outlive the panel.
//
// Its hidden developer area starts the debug discovery responder from the third click after the panel was
// shown; the responder answers tools until the panel hides. A tool's Off is put in force for this run; its On
// waits for the player to confirm it here (AnswerDebugRequest). Either holds for this run only: the settings
// file is never written from the network.
class UISettingsPanel : public UIPanel, public Localization::ILocalizationSupport {
public:
    static constexpr std::int32_t UnlockDebugModeBtnClickNum = 3;

    // What became of a tool's debug switch.
    enum class DebugSwitchOutcome : std::int32_t { Applied = 0, Asked = 1, Declined = 2 };

    // Watches one dialog's choice until it is made, or one task until it ends.
    class PanelShowResponse {
    public:
        enum class Choice : std::int32_t { Cancel = 0, Continue = 1, Error = 2 };

        explicit PanelShowResponse(IUIPanelWithChoice* panel);
        ~PanelShowResponse() { Dispose(); }
        PanelShowResponse(const PanelShowResponse&) = delete;
        PanelShowResponse& operator=(const PanelShowResponse&) = delete;

        void Dispose();
        Choice Result() const { return mResult; }
        bool Complete() const { return mComplete; }
        // Checks once per frame until the dialog reported.
        Host::Task<void> WaitForChoice();
        // Success is Continue, a failure is Error with its exception logged; the dialog's buttons do not end
        // this wait.
        Host::Task<void> WaitForChoice(Host::Task<void>& task);

    private:
        void Finish(Choice choice);

        IUIPanelWithChoice* mPanel;
        Choice mResult = Choice::Cancel;
        bool mComplete = false;
        Nodus::Subscription mCancel;
        Nodus::Subscription mContinue;
    };

    // The discovery responder listens, at the address and the port it bound.
    Nodus::Event<const std::string&, std::uint16_t> OnDebugDiscoveryListening;
    // A tool switched debug mode on (true) or off: put in force, asked of the player, or declined by them.
    Nodus::Event<bool, DebugSwitchOutcome> OnDebugSwitch;

    // Template-set: the frame.
    UIBackground* Background = nullptr;
    UIButton* CloseBtn = nullptr;
    UIRadioButtonsGroup* TabsButtonsGroup = nullptr;
    Host::RectTransform* TabSelectorRoot = nullptr;
    // Template-set: the player tab.
    Host::SceneObject* PlayerTab = nullptr;
    UIRadioButton* PlayerTabBtn = nullptr;
    UIButton* SelectLanguageMenuBtn = nullptr;
    UIButton* ResetGameProgressBtn = nullptr;
    UIButton* SaveToCloudBtn = nullptr;
    UIButton* LoadFromCloudBtn = nullptr;
    Host::Text* LanguageBtnLabel = nullptr;
    Host::Image* LanguageBtnFlagImage = nullptr;
    // Template-set: the input tab.
    Host::SceneObject* InputTab = nullptr;
    UIRadioButton* InputTabBtn = nullptr;
    UIButton* ShowScreenInputSetupMenuBtn = nullptr;
    UIButton* ShowJoystickInputSetupMenuBtn = nullptr;
    UIButton* ShowKeyboardInputSetupMenuBtn = nullptr;
    // Template-set: the sound tab.
    Host::SceneObject* SoundTab = nullptr;
    UIRadioButton* SoundTabBtn = nullptr;
    UIButton* EffectsMuteBtn = nullptr;
    Host::Image* EffectsMuteButtonImage = nullptr;
    Host::Sprite* EffectsMuteOnButtonIcon = nullptr;
    Host::Sprite* EffectsMuteOffButtonIcon = nullptr;
    Host::Slider* EffectVolumeSlider = nullptr;
    UIButton* MusicVolumeMuteBtn = nullptr;
    Host::Image* MusicMuteButtonImage = nullptr;
    Host::Sprite* MusicMuteOnButtonIcon = nullptr;
    Host::Sprite* MusicMuteOffButtonIcon = nullptr;
    Host::Slider* MusicVolumeSlider = nullptr;
    // Template-set: the graphics tab.
    Host::SceneObject* GraphicsTab = nullptr;
    UIRadioButton* GraphicsTabBtn = nullptr;
    UIRadioButtonsGroup* FpsButtonsGroup = nullptr;
    UIRadioButtonsGroup* ResolutionScaleButtonsGroup = nullptr;
    UIButton* ShowFPSButton = nullptr;
    Host::Image* ShowFPSButtonIcon = nullptr;
    Host::Sprite* ShowFPSButtonIconEnable = nullptr;
    Host::Sprite* ShowFPSButtonIconDisable = nullptr;
    // Template-set: the unmarked area of the developer unlock.
    UISimpleClickArea* UnlockDevelopModeBtn = nullptr;

    UISettingsPanel();
    ~UISettingsPanel() override;

    UICommonPart* CommonPart() const;
    void Show(Host::Object* sender) override;
    void Hide() override;
    void ChangeLocalization() override;

    // The radio groups' values by button index, and back; a value not among them takes the first button
    // (frame rate) or the last (resolution).
    static Storage::Performance ConvertBtnIndexToFps(std::size_t index);
    static Storage::ResolutionScale ConvertBtnIndexToResolutionScale(std::size_t index);
    static std::size_t ConvertFpsToBtnIndex(Storage::Performance fps);
    static std::size_t ConvertResolutionScaleToBtnIndex(Storage::ResolutionScale scale);

    // Signed in to the game services; on GooglePlay a player who is not sees the no-connection dialog.
    static Host::Task<bool> CheckAuthenticated(UICommonPart& owner, Storage::Provider provider);
    static Host::Task<void> SaveProgressToCloud(UICommonPart& owner, Storage::Provider provider);
    static Host::Task<void> SaveToCloud(UICommonPart& owner, Host::Task<void>& task);
    static Host::Task<bool> LoadFromCloud(UICommonPart& owner, Host::Task<void>& task);
    static Host::Task<void> LoadProgressFromCloud(UICommonPart& owner, Host::Object* sender,
                                                  Storage::Provider provider);

    // One click of the hidden area.
    void UnlockDevelopMode();
    // The debug state of this run, in force from the next level on; the player's saved setting stays.
    static void ChangeDebug(bool value);
    // The player's answer to a tool's On: confirmed, it is put in force and answered from then on; either
    // way the request is gone. Nothing without a request.
    void AnswerDebugRequest(bool confirmed);

    // The responder while it runs, else none.
    Nodus::Network::Debugging::DebugServer* DebugService() const { return mDebugServer.get(); }
    std::int32_t UnlockClicks() const { return mUnlockDebugModeBtnCurrentClickNum; }

    static void Declare(ClassTable& table);

protected:
    void OnCreated() override;

private:
    static Storage::UserSettingsInfo* Settings();
    // Keeps a sequence running on its own; an exception ends it and is logged.
    static void Run(Host::Task<void> sequence);
    void OnTabChanged(UIRadioButton* button);
    void RefreshFpsIcon();
    void OnEffectsVolumeChanged();
    void OnMusicVolumeChanged();
    void StartDebugService();
    void StopDebugService();
    Host::Routine RunDebugService();
    void OnRemoteOnAsked();
    // Shows the warning for a tool's On and puts the player's answer in force.
    Host::Routine AskRemoteDebug();

    std::vector<std::pair<Host::SceneObject*, UIRadioButton*>> mTabs;
    std::int32_t mUnlockDebugModeBtnCurrentClickNum = 0;
    std::unique_ptr<Nodus::Network::Debugging::DebugServer> mDebugServer;
    Host::RoutineHandle mDebugRoutine;
    Host::RoutineHandle mAskRoutine;
    bool mListening = false;
    Nodus::Subscription mTabChanges;
    Nodus::Subscription mFpsChoices;
    Nodus::Subscription mResolutionChoices;
    Nodus::Subscription mEffectsVolume;
    Nodus::Subscription mMusicVolume;
};

} // namespace Assets::Scripts::Core::UI
