/*
 * Declares the blocks that send a text id, darken the screen, move the hero's view and take the
 * controls away. Their public fields are settings and port pointers that the class table fills by
 * name, and the accessor interfaces read and write those same fields. Work starts in the OnHigh
 * handlers; the OnLow ones are empty, so the end of a signal undoes nothing and each effect needs
 * its opposite port. Look and input blocks also keep a private flag for the hold they have on the
 * controls.
 */
#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/levelobjects/models/actions/ActionAccessors.h"
#include "game/levelobjects/models/common/ILabel.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "host/core/Vector2.h"

#include <string>
#include <vector>

namespace Host {
// A declaration is enough, as LookModel only stores pointers to its anchors.
class Transform;
}

namespace Assets::Scripts::LevelObjects::Models::Actions {

// Sends its text id along the wiring: Send raises Out with the id.
class TextModel : public Common::Primary<Common::PositionedModel>,
                  public virtual Common::ILabel,
                  public virtual Common::IOutPorts,
                  public virtual Common::IInPorts,
                  public virtual IText {
public:
    // The value that Send passes on; a change through SetGuid counts from the next Send.
    Nodus::GuidEx mGuid;
    std::string mLabel;
    Common::InPort* SendPort = nullptr;
    Common::OutPort* OutPort = nullptr;

    // Built anew on each call from the current pointers, so a port that was not set appears in the
    // list as null.
    std::vector<Common::InPort*> GetInPorts() override { return {SendPort}; }
    std::vector<Common::OutPort*> GetOutPorts() override { return {OutPort}; }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }
    Nodus::GuidEx GetGuid() const override { return mGuid; }
    void SetGuid(Nodus::GuidEx guid) override { mGuid = guid; }

    void OnHighSendPort();

    static void Declare(ClassTable& table);
};

// Darkens and lightens the whole application's screen.
class DarknessEffectModel : public Common::Primary<Common::PositionedModel>, public virtual Common::IInPorts {
public:
    Common::InPort* DarkenPort = nullptr;
    Common::InPort* LightenPort = nullptr;

    std::vector<Common::InPort*> GetInPorts() override { return {DarkenPort, LightenPort}; }

    void OnHighDarkenPort();
    void OnHighLightenPort();
    // Empty on purpose of the port contract: the screen stays dark after the Darken signal drops,
    // until Lighten is raised.
    void OnLowDarkenPort() {}
    void OnLowLightenPort() {}

    static void Declare(ClassTable& table);
};

// Shifts the hero's view by an offset and a depth, and back.
class FocusModel : public Common::Primary<Common::PositionedModel>,
                   public virtual Common::IInPorts,
                   public virtual IFocus {
public:
    // Kept as the host's vector type for the class table; GetOffset and SetOffset convert it
    // component by component to the type IFocus uses.
    Host::Vector2 Offset;
    // Handed to the hero together with the offset on each Focus, so a new value shows only when
    // Focus is raised again.
    float mViewDepth = 0.0f;
    Common::InPort* FocusPort = nullptr;
    Common::InPort* ResetPort = nullptr;

    std::vector<Common::InPort*> GetInPorts() override { return {FocusPort, ResetPort}; }
    Nodus::Vector2f GetOffset() const override { return {Offset.x, Offset.y}; }
    void SetOffset(Nodus::Vector2f offset) override { Offset = {offset.X, offset.Y}; }
    float GetDepth() const override { return mViewDepth; }
    void SetDepth(float depth) override { mViewDepth = depth; }

    void OnHighFocusPort();
    void OnHighResetPort();
    void OnLowFocusPort() {}
    void OnLowResetPort() {}

    static void Declare(ClassTable& table);
};

// Aims the hero's view at one of its anchor points, optionally with the controls taken away; without
// smoothing the cut is hidden by a flash of darkness on the play screen.
class LookModel : public Common::Primary<Common::PositionedModel>,
                  public virtual Common::IInPorts,
                  public virtual ILook {
public:
    // Read at Look and again at Reset, not remembered in between.
    bool mLockInput = false;
    HeroMisc::LookAtTargetAxisMovementType mLookAtTargetAxisMovementType = HeroMisc::LookAtTargetAxisMovementType::LockAll;
    // Passed on to the hero's focus and aim calls; when false, both Look and Reset also need a
    // screen fade on the level's interface, or they throw.
    bool mSmooth = true;
    // Has an effect only while mSmooth is false.
    float mDepthOffset = 8.0f;
    // Selects one of the three pointers below at the moment Look is raised; changing it later does
    // not move a view already aimed.
    Look_Anchor mAnchor = Look_Anchor::Center;
    // The anchors are scene objects the block only points to; just the one that mAnchor selects
    // has to be set.
    Host::Transform* CenterAnchor = nullptr;
    Host::Transform* RightUpAnchor = nullptr;
    Host::Transform* RightAnchor = nullptr;
    Common::InPort* LookPort = nullptr;
    Common::InPort* ResetPort = nullptr;

    bool GetLockInput() const override { return mLockInput; }
    void SetLockInput(bool value) override { mLockInput = value; }
    bool GetSmooth() const override { return mSmooth; }
    void SetSmooth(bool value) override { mSmooth = value; }
    HeroMisc::LookAtTargetAxisMovementType GetLookAtTargetAxisMovementType() const override {
        return mLookAtTargetAxisMovementType;
    }
    void SetLookAtTargetAxisMovementType(HeroMisc::LookAtTargetAxisMovementType value) override {
        mLookAtTargetAxisMovementType = value;
    }
    float GetDepthOffset() const override { return mDepthOffset; }
    void SetDepthOffset(float value) override { mDepthOffset = value; }
    Look_Anchor GetAnchor() const override { return mAnchor; }
    void SetAnchor(Look_Anchor value) override { mAnchor = value; }
    std::vector<Common::InPort*> GetInPorts() override { return {LookPort, ResetPort}; }

    void OnHighLookPort();
    void OnHighResetPort();
    void OnLowLookPort() {}
    void OnLowResetPort() {}

    static void Declare(ClassTable& table);

private:
    // Darkens and then lightens the play screen; needs the block to be in a level.
    void DarknessCut();
    // True from a hold that reached the hero's input part until its release, so that a Reset
    // without a Look before it withdraws nothing.
    bool mHoldsInput = false;
};

// Takes the controls away from the player (Off) and gives them back (On); each block withdraws only the
// hold it made itself.
class InputModel : public Common::Primary<Common::PositionedModel>, public virtual Common::IInPorts {
public:
    Common::InPort* OnPort = nullptr;
    Common::InPort* OffPort = nullptr;

    std::vector<Common::InPort*> GetInPorts() override { return {OnPort, OffPort}; }

    // Reverses Off: withdraws the hold, then ends the custom interaction, both under this block's
    // address.
    void OnHighOnPort();
    void OnHighOffPort();
    void OnLowOnPort() {}
    void OnLowOffPort() {}

    static void Declare(ClassTable& table);

private:
    // One flag per block: if blocks A and B are both switched Off and A then gets On, only A's
    // entry goes and B's stays on the input part.
    bool mHoldsInput = false;
};

} // namespace Assets::Scripts::LevelObjects::Models::Actions
