/*
 * Keeps the terminal's access list, selection and outputs in step with the progress. Enabling
 * restores the remembered level, and then each progress change rebuilds the list, fills in a
 * default selection if there is none, drives the ports and raises OnAccessChanged. A pick by the
 * player takes a shorter path: it is stored, the ports are driven again and OnDestinationChanged
 * follows. The trigger is apart from all this, since the On signal creates it and enabling does
 * not.
 */
#include "game/levelobjects/models/static/interactive/LevelSelectorModel.h"
#include "game/core/GameContext.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/CMDefines.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "game/core/gameplay/ILentPanel.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/progress/ProgressManager.h"
#include "game/levelobjects/models/common/ports/InPort.h"
#include "game/levelobjects/models/common/ports/OutPort.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "nodus/base/Exceptions.h"

#include <algorithm>

namespace Assets::Scripts::LevelObjects::Models::Static::Interactive {

Core::Gameplay::ILentPanel* LevelSelectorModel::GetInteractionInterface(const void*) {
    // A terminal without a template cannot offer a panel, so this fails at once instead of handing
    // out null.
    if (InteractionUITemplate == nullptr) throw Nodus::NullReferenceException();
    mUIInstance = Core::Gameplay::InstantiatePanel(*InteractionUITemplate);
    mUIInstance->SetSelector(this);
    return mUIInstance;
}

void LevelSelectorModel::ReturnInteractionInterface(Core::Gameplay::ILentPanel* panel) {
    // The panel is cut off from the terminal before it is destroyed. A panel of another type, or
    // null, skips this step but still goes to DestroyPanel.
    if (auto* selector = dynamic_cast<Core::Gameplay::ILevelSelectorPanel*>(panel))
        selector->SetSelector(nullptr);
    Core::Gameplay::DestroyPanel(panel);
    mUIInstance = nullptr;
}

void LevelSelectorModel::OnManagedEnable() {
    Primary::OnManagedEnable();
    // Read before UpdateLevelsAccess, which picks a default only while the selection is empty. In
    // the other order the lamps and the caption would first be driven for the wrong level.
    SelectedLevelId = Game().Progress().GetGuidVariable(Core::CMDefines::LastSelectedLevelId);
    UpdateLevelsAccess();
    Game().Texts().Add(this);
    // One subscription at a time: a second enable without a disable between them keeps the one
    // already held.
    if (!mProgressChanged) {
        // The callback holds a reference that it checks on each call, not a bare this, so it does
        // nothing once the reference no longer yields a terminal.
        const Host::Ref<LevelSelectorModel> self(this);
        mProgressChanged = Game().Progress().OnProgressChanged().Subscribe(
            [self](Nodus::GuidEx key, Core::ProgressEventType type) {
                if (LevelSelectorModel* selector = self.get()) selector->ProgressChanged(key, type);
            });
    }
}

void LevelSelectorModel::OnManagedDisable() {
    Game().Texts().Remove(this);
    mProgressChanged.Reset();
    // Done whether or not an On signal came before. After the next enable the terminal has no
    // trigger until OnHighOnPort runs again.
    mTrigger.Destroy(*this);
    Primary::OnManagedDisable();
}

// Key and type are ignored: any progress change rebuilds the whole list, as access may depend on
// more than one variable.
void LevelSelectorModel::ProgressChanged(Nodus::GuidEx, Core::ProgressEventType) {
    UpdateLevelsAccess();
}

void LevelSelectorModel::UpdateLevelsAccess() {
    // Rebuilt from nothing, in the order the progress gives, which also decides which open level
    // becomes the default.
    mAccessStateOfLevels.clear();
    for (const Core::ProgressManager::LevelAccessEntry& entry : Game().Progress().GetLevelsAccess())
        mAccessStateOfLevels.emplace_back(entry.LevelId, entry.State);
    // Has to come before UpdateProtected, which drives the lamps and the caption from
    // SelectedLevelId. The event comes last, so its listeners find list, selection and outputs
    // already renewed.
    SetDefaultSelectLevel();
    UpdateProtected();
    OnAccessChanged.Raise(this);
}

void LevelSelectorModel::SetDefaultSelectLevel() {
    // An existing selection is kept even if its level is not open or not in the list; the terminal
    // then shows access denied instead of moving to another level.
    if (SelectedLevelId != Nodus::GuidEx::Empty || mAccessStateOfLevels.empty()) return;
    // Kept in memory only: the progress remembers a level once the player picks one.
    const auto open = std::find_if(mAccessStateOfLevels.begin(), mAccessStateOfLevels.end(),
                                   [](const LevelAccess& level) { return level.second == Core::LevelAccessState::Open; });
    // The first open level, or the first of the list if none is open. With A not open, B open and
    // C open, B is selected.
    SelectedLevelId = open != mAccessStateOfLevels.end() ? open->first : mAccessStateOfLevels.front().first;
}

// False for an empty list, which UpdateProtected treats like a list with no open level.
bool LevelSelectorModel::AreLevelsAvailable(const std::vector<LevelAccess>& levels) {
    return std::any_of(levels.begin(), levels.end(),
                       [](const LevelAccess& level) { return level.second == Core::LevelAccessState::Open; });
}

bool LevelSelectorModel::IsLevelAvailable(const std::vector<LevelAccess>& levels) const {
    const auto entry = std::find_if(levels.begin(), levels.end(),
                                    [this](const LevelAccess& level) { return level.first == SelectedLevelId; });
    // A selected id that is missing from the list counts as not available, just like a level that
    // is not open.
    return entry != levels.end() && entry->second == Core::LevelAccessState::Open;
}

std::string LevelSelectorModel::Caption() const {
    if (IsLevelAvailable(mAccessStateOfLevels))
        return GetLongName(Game().Texts().GetText(SelectedLevelId));
    return Game().Texts().GetText(Core::CMDefines::AccessDeniedTextId);
}

// Drives the ports from the list and the selection, with three outcomes. No open level: OffPort
// alone. Selected level open: OnPort, GreenPort, then the long name on TextPort. Another level
// open but not the selected one: OnPort, the denied text on TextPort, then RedPort. Nothing is
// compared with the previous outcome, so each call sends the signals again.
void LevelSelectorModel::UpdateProtected() {
    if (!AreLevelsAvailable(mAccessStateOfLevels)) {
        if (OffPort != nullptr) OffPort->Execute();
        return;
    }
    if (OnPort != nullptr) OnPort->Execute();
    if (IsLevelAvailable(mAccessStateOfLevels)) {
        if (GreenPort != nullptr) GreenPort->Execute();
        if (TextPort != nullptr) TextPort->Execute(Caption());
    } else {
        if (TextPort != nullptr) TextPort->Execute(Caption());
        if (RedPort != nullptr) RedPort->Execute();
    }
}

void LevelSelectorModel::ChangeLocalization() {
    // Without an open level there is no caption: the text port stays silent then, as in UpdateProtected.
    if (TextPort != nullptr && AreLevelsAvailable(mAccessStateOfLevels)) TextPort->Execute(Caption());
}

void LevelSelectorModel::ChangeSelectedLevel(const Nodus::GuidEx& id) {
    // Set before the progress is written, so that a refresh set off by that write already works
    // with the new level. The id is not checked against the access list; a level that is not open
    // gives the red outcome.
    SelectedLevelId = id;
    Game().Progress().SetGuidVariable(Core::CMDefines::LastSelectedLevelId, id, Core::ProgressEventType::Normal,
                                           Core::Storage::SaveType::Storage);
    UpdateProtected();
    OnDestinationChanged.Raise(this);
}

std::string LevelSelectorModel::GetLongName(std::string_view fullName) {
    // Positions in UTF-16 code units: a code point past the basic plane counts two.
    std::size_t units = 0;
    // Only the first hyphen counts, so "L01-A-B" gives "A-B". The unit position is for the check
    // below and the byte position for the cut, because they differ once a character before the
    // hyphen takes more than one byte.
    std::size_t hyphenUnit = std::string_view::npos;
    std::size_t hyphenByte = 0;
    for (std::size_t i = 0; i < fullName.size();) {
        const auto lead = static_cast<unsigned char>(fullName[i]);
        // Length of the UTF-8 sequence, read from its first byte. A stray continuation byte (0x80
        // to 0xBF) counts as one, so the loop always moves forward.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (lead == '-' && hyphenUnit == std::string_view::npos) {
            hyphenUnit = units;
            hyphenByte = i;
        }
        units += length == 4 ? 2 : 1;
        i += length;
    }
    // Exactly three units before the hyphen and at least one after it. "L01-Dock" has the hyphen
    // at unit 3 of 8 and gives "Dock"; "L01-" has only 4 units and "L1-Dock" has the hyphen at
    // unit 2, so both give "?!". Without a hyphen the position is npos and fails as well.
    if (hyphenUnit != 3 || units <= 4) return "?!";
    return std::string(fullName.substr(hyphenByte + 1));
}

void LevelSelectorModel::Declare(ClassTable& table) {
    table.Class<LevelSelectorModel, Common::PositionedModel>("LevelSelectorModel")
        .Field("mLabel", &LevelSelectorModel::mLabel)
        .Field("InteractionAnchor", &LevelSelectorModel::InteractionAnchor)
        .Field("EnablePort", &LevelSelectorModel::EnablePort)
        .Field("DisablePort", &LevelSelectorModel::DisablePort)
        .Field("OnPort", &LevelSelectorModel::OnPort)
        .Field("OffPort", &LevelSelectorModel::OffPort)
        .Field("GreenPort", &LevelSelectorModel::GreenPort)
        .Field("RedPort", &LevelSelectorModel::RedPort)
        .Field("TextPort", &LevelSelectorModel::TextPort)
        .Field("WelcomePort", &LevelSelectorModel::WelcomePort)
        .Field("InteractionUITemplate", &LevelSelectorModel::InteractionUITemplate)
        .Port("OnHighOnPort", &LevelSelectorModel::OnHighOnPort)
        .Port("OnHighOffPort", &LevelSelectorModel::OnHighOffPort);
}

} // namespace Assets::Scripts::LevelObjects::Models::Static::Interactive
