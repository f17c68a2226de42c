#pragma once

#include "nodus/base/Object.h"

namespace Assets::Scripts::Core::Input {

// Marks a source of action bits for the input manager, which tells providers apart by identity and names
// them in its messages by their text form.
class IInputProvider : public virtual Nodus::Object {
protected:
    IInputProvider() = default;
};

} // namespace Assets::Scripts::Core::Input
