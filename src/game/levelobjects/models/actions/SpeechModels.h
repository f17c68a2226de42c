#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/actions/ActionAccessors.h"
#include "game/levelobjects/models/common/ISpeechActor.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/logic/BlockPorts.h"
#include "host/core/Ref.h"

#include <string>
#include <vector>

namespace Assets::Scripts::Core::Gameplay {
class IDialogLayer;
class IDialogWindow;
} // namespace Assets::Scripts::Core::Gameplay

namespace Assets::Scripts::LevelObjects::Models::Actions {

// The speaker of a line, found once by label when the block is enabled; it counts as gone once its object is.
class SpeakerLink {
public:
    // None for a blank label; fails with "failed to associate object: " and the label, the lookup's error
    // nested, when the label names nothing that can speak.
    void Resolve(Common::Model& block, const std::string& label);
    Common::ISpeechActor* Get() const { return mObject ? mActor : nullptr; }

private:
    Common::ISpeechActor* mActor = nullptr;
    Host::Ref<Host::SceneComponent> mObject;
};

// Shows a dialog line of its speaker, which stays until the player acts; Hide does nothing.
class DialogModel : public Common::Primary<Common::PositionedModel>,
                    public virtual Common::IInPorts,
                    public virtual IDialog {
public:
    Nodus::GuidEx mGuid;
    std::string mLabel;
    DialogIconPlace mDialogIconPlace = DialogIconPlace::Left;
    Common::InPort* ShowPort = nullptr;
    Common::InPort* HidePort = nullptr;

    void OnManagedEnable() override;
    std::vector<Common::InPort*> GetInPorts() override { return {ShowPort, HidePort}; }
    Nodus::GuidEx GetGuid() const override { return mGuid; }
    void SetGuid(Nodus::GuidEx guid) override { mGuid = guid; }
    std::string GetExternalLabel() const override { return mLabel; }
    void SetExternalLabel(const std::string& label) override { mLabel = label; }
    DialogIconPlace GetIconPlace() const override { return mDialogIconPlace; }
    void SetIconPlace(DialogIconPlace place) override { mDialogIconPlace = place; }
    Common::ISpeechActor* Speaker() const { return mSpeechActor.Get(); }

    void OnHighShowPort();
    void OnHighHidePort() {}
    void OnLowShowPort() {}
    void OnLowHidePort() {}

    static void Declare(ClassTable& table);

private:
    SpeakerLink mSpeechActor;
};

// Shows a monolog line of its speaker until Hide or CancelIn closes it: its own text, or the id a text block
// sends. Only its newest window is remembered; earlier ones stay open.
class MonologModel : public Common::Primary<Common::PositionedModel>,
                     public virtual Common::IInPorts,
                     public virtual IMonolog {
public:
    Nodus::GuidEx mGuid;
    std::string mLabel;
    Common::InPort* ShowPort = nullptr;
    Common::InPort* HidePort = nullptr;
    Common::InPort* CancelInPort = nullptr;

    void OnManagedEnable() override;
    void OnManagedDisable() override;
    std::vector<Common::InPort*> GetInPorts() override { return {ShowPort, HidePort, CancelInPort}; }
    Nodus::GuidEx GetGuid() const override { return mGuid; }
    void SetGuid(Nodus::GuidEx guid) override { mGuid = guid; }
    std::string GetExternalLabel() const override { return mLabel; }
    void SetExternalLabel(const std::string& label) override { mLabel = label; }
    Common::ISpeechActor* Speaker() const { return mSpeechActor.Get(); }
    Core::Gameplay::IDialogWindow* Monolog() const { return mMonolog.get(); }

    void OnHighShowPort(const Common::PortArgument& argument);
    void OnHighHidePort();
    void OnHighCancelInPort() { OnHighHidePort(); }
    void OnLowShowPort() {}
    void OnLowHidePort() {}

    static void Declare(ClassTable& table);

private:
    SpeakerLink mSpeechActor;
    Host::Ref<Core::Gameplay::IDialogWindow> mMonolog;
    Logic::CodeHandler mShowHandler;
};

// Shows a window made from its template at its own place for mTime seconds after the last Show, in scaled
// frame time, so the time stands still while the game is paused. Hide does nothing.
class WarningLabelModel : public Common::Primary<Common::PositionedModel>, public virtual Common::IInPorts {
public:
    Common::InPort* ShowPort = nullptr;
    Common::InPort* HidePort = nullptr;
    Core::Gameplay::IDialogWindow* Template = nullptr;
    float mTime = 1.0f;

    void ManagedUpdate() override;
    std::vector<Common::InPort*> GetInPorts() override { return {ShowPort, HidePort}; }
    Core::Gameplay::IDialogWindow* Window() const { return mWindow.get(); }

    void OnHighShowPort();
    void OnHighHidePort() {}
    void OnLowShowPort() {}
    void OnLowHidePort() {}

    static void Declare(ClassTable& table);

private:
    Host::Ref<Core::Gameplay::IDialogWindow> mWindow;
    float mTimer = 0.0f;
};

// The dialog layer of the block's level; NullReferenceException where the level's interface has none.
Core::Gameplay::IDialogLayer& DialogPartOf(const Common::Model& block);

} // namespace Assets::Scripts::LevelObjects::Models::Actions
