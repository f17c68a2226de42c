#pragma once

#include "game/common/classes/ClassTableFwd.h"
#include "game/core/ui/levelselect/UIItem.h"
#include "nodus/base/GuidEx.h"

#include <cstdint>

namespace Host {
class Image;
}

namespace Assets::Scripts::Core::UI {

// A story marker of the level map, lit once its quest is done or its machine works.
class UILevelSelector_PlotItem : public UIItem {
public:
    enum class QuestType : std::int32_t { Simple = 0, Repair = 1 };
    enum class Skin : std::int32_t { NotAvailable = 0, Available = 1 };

    QuestType Quest = QuestType::Simple;
    Nodus::GuidEx AvailableId;
    Host::Image* IconImg = nullptr;

    void UpdateSkin(Skin skin);

    static void Declare(ClassTable& table);
};

} // namespace Assets::Scripts::Core::UI
