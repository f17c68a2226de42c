#pragma once

#include "game/levelobjects/models/common/IModel.h"

#include <string>

namespace Assets::Scripts::LevelObjects::Models::Common {

// The level-unique label by which objects find each other.
class ILabel : public virtual IModel {
public:
    virtual const std::string& GetLabel() const = 0;
    virtual void SetLabel(const std::string& label) = 0;
};

} // namespace Assets::Scripts::LevelObjects::Models::Common
