/*
 * Handles cards put into a story or code reader and the panels the readers lend to the hero.
 * InsertCartridge of either reader hands the card's id to the shared Read, which records it in
 * progress and then tells listeners and the port. For panels, GetInteractionInterface makes one
 * from the template and keeps a pointer to it, and ReturnInteractionInterface destroys the panel
 * and clears the pointer. The story reader also keeps a selected story, loaded from progress on
 * enable.
 */
#include "game/levelobjects/models/static/interactive/ChipReaderModels.h"
#include "game/core/GameContext.h"

#include "game/common/classes/ClassTable.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "game/core/CMDefines.h"
#include "game/core/definitions/StoriesItemsDefines.h"
#include "game/core/gameplay/ILentPanel.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/heromisc/CodeChipInventoryItem.h"
#include "game/levelobjects/models/heromisc/StoryChipInventoryItem.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "nodus/base/Exceptions.h"

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

void ChipReaderModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    mTrigger.Create(*this, *this);
}

void ChipReaderModel::OnManagedDisable() {
    mTrigger.Destroy(*this);
    Primary::OnManagedDisable();
}

void ChipReaderModel::Read(const Nodus::GuidEx& card) {
    // Progress is written first, so a listener or a port receiver that looks up the card finds it
    // already Read.
    Game().Progress().SetStoryState(card, Core::ProgressManager::CardState::Read);
    OnCartridgeInsert.Raise();
    if (InsertedPort != nullptr) InsertedPort->Execute(card);
}

void ChipReaderModel::Declare(ClassTable& table) {
    table.Class<ChipReaderModel, Common::PositionedModel>("ChipReaderModel")
        .Field("InsertedPort", &ChipReaderModel::InsertedPort)
        .Field("InteractionAnchor", &ChipReaderModel::InteractionAnchor);
}

namespace {

// A panel made from the reader's template and lent with the reader as its controller.
template <class Panel, class Reader> Panel* Lend(Panel* panelTemplate, Reader& reader) {
    // Checked before the template is dereferenced; a reader without one throws when its panel is
    // asked for.
    if (panelTemplate == nullptr) throw Nodus::NullReferenceException();
    Panel* panel = Core::Gameplay::InstantiatePanel(*panelTemplate);
    panel->SetController(&reader);
    return panel;
}

} // namespace

void StoryChipReaderModel::OnManagedEnable() {
    ChipReaderModel::OnManagedEnable();
    mLastSelectedStory = Game().Progress().GetGuidVariable(Core::CMDefines::LastSelectedStoryChipId);
    const Core::StoriesItemsDefines* stories = Game().Stories();
    // With nothing remembered, the first story in the definitions is taken, for this object only:
    // progress is not written. With no definitions or an empty list the selection stays Empty.
    if (mLastSelectedStory == Nodus::GuidEx::Empty && stories != nullptr && !stories->Items.empty())
        mLastSelectedStory = stories->Items.front().Id;
}

void StoryChipReaderModel::ChangeLastSelectedStory(const Nodus::GuidEx& story) {
    mLastSelectedStory = story;
    Game().Progress().SetGuidVariable(Core::CMDefines::LastSelectedStoryChipId, story,
                                           Core::ProgressEventType::Normal);
}

void StoryChipReaderModel::InsertCartridge(const HeroMisc::StoryChipInventoryItem& card) {
    // The panel opens on the card inserted last; only a choice on the panel is remembered.
    mLastSelectedStory = card.Id();
    // Read raises OnCartridgeInsert, so the selection must already be set for a listener that asks
    // LastSelectedStory.
    Read(card.Id());
}

Core::Gameplay::ILentPanel* StoryChipReaderModel::GetInteractionInterface(const void*) {
    mUIInstance = Lend(InteractionUITemplate, *this);
    return mUIInstance;
}

void StoryChipReaderModel::ReturnInteractionInterface(Core::Gameplay::ILentPanel* panel) {
    // The panel destroyed is the argument, while the pointer cleared is the reader's own, so the
    // two must be the same panel.
    Core::Gameplay::DestroyPanel(panel);
    mUIInstance = nullptr;
}

void StoryChipReaderModel::Declare(ClassTable& table) {
    table.Class<StoryChipReaderModel, ChipReaderModel>("StoryChipReaderModel")
        .Field("InteractionUITemplate", &StoryChipReaderModel::InteractionUITemplate);
}

void CodeChipReaderModel::InsertCartridge(const HeroMisc::CodeChipInventoryItem& card) {
    // No selection is kept for code cards; the id goes only to Read.
    Read(card.Id());
}

Core::Gameplay::ILentPanel* CodeChipReaderModel::GetInteractionInterface(const void*) {
    mUIInstance = Lend(InteractionUITemplate, *this);
    return mUIInstance;
}

void CodeChipReaderModel::ReturnInteractionInterface(Core::Gameplay::ILentPanel* panel) {
    Core::Gameplay::DestroyPanel(panel);
    mUIInstance = nullptr;
}

void CodeChipReaderModel::Declare(ClassTable& table) {
    table.Class<CodeChipReaderModel, ChipReaderModel>("CodeChipReaderModel")
        .Field("InteractionUITemplate", &CodeChipReaderModel::InteractionUITemplate);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
