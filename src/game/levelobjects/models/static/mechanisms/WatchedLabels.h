#pragma once

#include "game/levelobjects/models/common/ILabel.h"
#include "nodus/base/Object.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Assets::Scripts::LevelObjects::Models::Static::WatchedLabels {

// Whether the owner's label is in the watched list: an empty list and an owner without a label count
// nothing, and a label listed twice still counts once.
inline bool Counts(const std::vector<std::string>& labels, Nodus::Object* owner) {
    if (labels.empty() || owner == nullptr) return false;
    const auto* labelled = dynamic_cast<const Common::ILabel*>(owner);
    if (labelled == nullptr) return false;
    return std::find(labels.begin(), labels.end(), labelled->GetLabel()) != labels.end();
}

} // namespace Assets::Scripts::LevelObjects::Models::Static::WatchedLabels
