/*
 * Passes the name of a changed property to the attached handlers, if any.
 */
#include "nodus/statemachine/SmObject.h"

namespace Nodus::StateMachine {

void SmObject::OnPropertyChanged(std::string_view propertyName) {
    if (!PropertyChanged.Empty()) PropertyChanged.Raise(*this, propertyName);
}

} // namespace Nodus::StateMachine
