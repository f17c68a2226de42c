#pragma once

// Forward declarations of the collected items, so headers include little.
namespace Assets::Scripts::LevelObjects::Models::Collected {

class QuestItemMapItemModel;

} // namespace Assets::Scripts::LevelObjects::Models::Collected
