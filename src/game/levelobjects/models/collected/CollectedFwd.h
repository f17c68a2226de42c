#pragma once

// Forward declarations of the collected items, so headers include little.
namespace Assets::Scripts::LevelObjects::Models::Collected {

class CodeChipModel;
class EquipmentModel;
class QuestItemMapItemModel;
class StoryChipModel;

} // namespace Assets::Scripts::LevelObjects::Models::Collected
