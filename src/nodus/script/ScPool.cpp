/*
 * Maps a name to the scripts waiting on it and merges a name's scripts into a caller's list. Both
 * paths go through one helper, which keeps the first position of a script and ignores repeats.
 */
#include "nodus/script/ScPool.h"

#include <algorithm>

namespace Nodus::Script {
namespace {

void AppendControlOnce(std::vector<ScControl*>& list, ScControl* control) {
    if (std::find(list.begin(), list.end(), control) == list.end()) list.push_back(control);
}

} // namespace

void ScPool::Add(std::string_view name, ScControl* control) {
    auto found = mControls.find(name);
    // The lookup compares the view directly; a string is built only for a new name.
    if (found == mControls.end()) found = mControls.emplace(std::string(name), std::vector<ScControl*>{}).first;
    AppendControlOnce(found->second, control);
}

bool ScPool::Contains(std::string_view name) const { return mControls.find(name) != mControls.end(); }

void ScPool::InsertTo(std::string_view name, std::vector<ScControl*>& list) const {
    const auto found = mControls.find(name);
    if (found == mControls.end()) return;
    // With A in the list and A, B under the name, the list ends as A, B.
    for (ScControl* control : found->second) AppendControlOnce(list, control);
}

const std::vector<ScControl*>* ScPool::Find(std::string_view name) const {
    const auto found = mControls.find(name);
    return found == mControls.end() ? nullptr : &found->second;
}

} // namespace Nodus::Script
