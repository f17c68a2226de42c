/*
 * Declares the keyhole, its states and the interface through which its key requirement is read and
 * changed. The colour, the filter and the key id describe the key that is wanted; the model stores
 * them but compares no key with them itself. An insert signal is therefore taken as an accepted
 * key, and matching has to come before it. The state moves only through the three in-port
 * handlers.
 */
#pragma once

#include "game/levelobjects/models/common/IColorGroup.h"
#include "game/levelobjects/models/common/PositionedModel.h"
#include "game/levelobjects/models/common/Primary.h"
#include "game/levelobjects/models/common/ports/IPort.h"
#include "game/levelobjects/models/heromisc/IInteracting.h"
#include "game/levelobjects/models/heromisc/InteractionTrigger.h"
#include "nodus/base/Event.h"
#include "nodus/base/GuidEx.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

enum class KeyholeInsertKeyState : std::int32_t {
    Empty = 0,
    // Lasts only while the insert handler runs, that is, during the signal port and the event.
    Inserting = 1,
    Inserted = 2,
};

// Which key fits: one of the keyhole's colour, or one with the keyhole's key id.
enum class KeyholeFilter : std::int32_t {
    Color = 0,
    Id = 1,
};

class KeyholeModel;

// The key requirement apart from the rest of the model. The colour is not here but comes through
// IColorGroup, so code that checks a Color filter needs both interfaces.
class IKeyhole {
public:
    virtual ~IKeyhole() = default;

    virtual KeyholeFilter GetFilter() const = 0;
    virtual void SetFilter(KeyholeFilter filter) = 0;
    virtual const Nodus::GuidEx& GetKeyId() const = 0;
    virtual void SetKeyId(const Nodus::GuidEx& id) = 0;
};

// Takes one key from the hero and signals once; it stays filled until removed by its port.
class KeyholeModel : public Common::Primary<Common::PositionedModel>,
                     public virtual Common::IInPorts,
                     public virtual Common::IOutPorts,
                     public virtual Common::IColorGroup,
                     public virtual HeroMisc::IInteractingObject,
                     public virtual IKeyhole {
public:
    // Carries the sender and the state being reported. During a normal insert this is Inserting,
    // and the later step to Inserted is not raised.
    Nodus::Event<KeyholeModel*, KeyholeInsertKeyState> OnKeyInsertStateChanged;

    // Editor-set.
    Core::Gameplay::ColorGroup mColorGroup = Core::Gameplay::ColorGroup::Red;
    // Tells which of mColorGroup and mKeyId counts. Both keep their values whichever is chosen, so
    // switching the filter back loses nothing.
    KeyholeFilter mFilter = KeyholeFilter::Color;
    Nodus::GuidEx mKeyId;
    std::string mLabel;
    Host::Transform* InteractionAnchor = nullptr;
    Common::InPort* InsertPort = nullptr;
    Common::InPort* FastInsertPort = nullptr;
    Common::InPort* FastRemovePort = nullptr;
    // Executed by the normal insert only; may be null, in which case the insert still changes the
    // state and raises the event.
    Common::OutPort* SignalPort = nullptr;

    KeyholeInsertKeyState State() const { return mState; }

    Host::Transform* InteractionPoint() override { return InteractionAnchor; }
    Host::Transform* Transform() override { return &transform(); }
    // Only while empty.
    bool CanInteract() override { return mState == KeyholeInsertKeyState::Empty; }
    Core::Gameplay::ColorGroup GetColorGroup() const override { return mColorGroup; }
    // Also rebuilds the dependencies, which a direct write to the public mColorGroup does not do.
    void SetColorGroup(Core::Gameplay::ColorGroup group) override;
    KeyholeFilter GetFilter() const override { return mFilter; }
    void SetFilter(KeyholeFilter filter) override { mFilter = filter; }
    const Nodus::GuidEx& GetKeyId() const override { return mKeyId; }
    void SetKeyId(const Nodus::GuidEx& id) override { mKeyId = id; }
    // Unset ports come back as null entries here and in GetInPorts, so callers have to expect
    // them.
    std::vector<Common::OutPort*> GetOutPorts() override { return {SignalPort}; }
    std::vector<Common::InPort*> GetInPorts() override { return {InsertPort, FastInsertPort, FastRemovePort}; }
    const std::string& GetLabel() const override { return mLabel; }
    void SetLabel(const std::string& label) override { mLabel = label; }

    // Signals on every call, even when already filled.
    void OnHighInsertPort();
    // These two raise the event on every call as well, even if the state was already the one they
    // set.
    void OnHighFastInsertPort();
    void OnHighFastRemovePort();

    void OnManagedEnable() override;
    void OnManagedDisable() override;

    static void Declare(ClassTable& table);

private:
    HeroMisc::InteractionTrigger mTrigger;
    // Not declared in the class table; a new keyhole starts empty.
    KeyholeInsertKeyState mState = KeyholeInsertKeyState::Empty;
};

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
