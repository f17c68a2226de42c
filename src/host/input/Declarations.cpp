/*
 * Registers the input asset class with the given class table.
 */
#include "host/content/HostClasses.h"

#include "host/input/InputActionAsset.h"

namespace Host {

void DeclareInput(ClassTable& table) {
    InputActionAsset::Declare(table);
}

} // namespace Host
