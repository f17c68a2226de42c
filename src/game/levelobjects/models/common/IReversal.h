#pragma once

#include "game/levelobjects/models/common/ILabel.h"
#include "host/core/Routine.h"
#include "nodus/base/Flip2.h"

namespace Assets::Scripts::LevelObjects::Models::Common {

// A labelled actor that can be turned to a facing; the caller runs the returned routine.
class IReversal : public virtual ILabel {
public:
    virtual Host::Routine SetReversal(Nodus::Flip2 flip) = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
