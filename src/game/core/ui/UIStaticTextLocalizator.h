#pragma once

#include "game/core/localization/ILocalizationSupport.h"
#include "host/core/Fwd.h"
#include "host/core/SceneComponent.h"
#include "nodus/base/GuidEx.h"

#include "game/common/classes/ClassTableFwd.h"
#include <optional>
#include <string>

namespace Assets::Scripts::Core::UI {

// A label showing the text of one text id in the current language, its %Name% constants replaced, redrawn on
// every language change from its creation to its destruction.
class UIStaticTextLocalizator : public Host::SceneComponent, public Localization::ILocalizationSupport {
public:
    // Content-set.
    Host::Text* Target = nullptr;
    Nodus::GuidEx Id;

    void ChangeLocalization() override;
    // Shows the text of another id.
    void SetText(const Nodus::GuidEx& id);
    // Shows the given text as it is, or, without one, the id's text with its constants replaced. Nothing
    // without a label.
    void UpdateText(const std::optional<std::string>& text);

    static void Declare(ClassTable& table);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Assets::Scripts::Core::UI
