#pragma once

// Forward declarations of the collected items, so headers include little.
namespace Assets::Scripts::LevelObjects::Models::Collected {

class ChargeModel;
class CodeChipModel;
class EquipmentModel;
class FermaGunModel;
class HelmMapItemModel;
class KeyModel;
class QuestItemMapItemModel;
class StoryChipModel;

} // namespace Assets::Scripts::LevelObjects::Models::Collected
