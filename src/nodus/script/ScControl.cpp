/*
 * Stores a script's actions in a list that owns them.
 */
#include "nodus/script/ScControl.h"

#include "nodus/script/ScAction.h"

namespace Nodus::Script {

// Constructor and destructor are defined here, where ScAction is complete, as the unique_ptr
// elements need that to delete it.
ScControl::ScControl() = default;
ScControl::~ScControl() = default;

void ScControl::AddAction(std::unique_ptr<ScAction> action) { mActions.push_back(std::move(action)); }

} // namespace Nodus::Script
