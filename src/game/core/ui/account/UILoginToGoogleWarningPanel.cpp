/*
 * Dresses the sign-in warning for the running platform when the panel is created. The platform
 * picks one skin, made of button colour, icon, message id and message colour, which is then
 * applied to whichever of the controls are set. Without a skin only the icon changes: it is
 * cleared and hidden, and the rest keeps its look.
 */
#include "game/core/ui/account/UILoginToGoogleWarningPanel.h"

#include "game/common/classes/ClassTable.h"
#include "game/core/ApplicationController.h"
#include "game/core/definitions/DefinitionFieldTraits.h"
#include "game/core/storage/UserSettingsInfo.h"
#include "game/core/ui/UIStaticTextLocalizator.h"
#include "host/content/ClassTableFields.h"
#include "host/core/SceneObject.h"
#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

#include <optional>

namespace Assets::Scripts::Core::UI {
namespace {

// Message points into the panel's own fields, so a skin must not outlive the panel; OnCreated uses
// it and drops it.
struct SignInProviderSkin {
    Host::Color Button;
    Host::Sprite* Icon;
    const Nodus::GuidEx* Message;
    Host::Color MessageColor;
};

// Colour channels here run from 0 to 1, so level 50 of 255 becomes about 0.196.
constexpr float SignInMessageGrey = 50.0f / 255.0f;

} // namespace

// The label takes its new id only: it shows the text from its next redraw.
void UILoginToGoogleWarningPanel::OnCreated() {
    UIWarningChoicePanel::OnCreated();
    const Host::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    const Host::Color grey(SignInMessageGrey, SignInMessageGrey, SignInMessageGrey, 1.0f);
    std::optional<SignInProviderSkin> skin;
    switch (ApplicationController::GetPlatform()) {
    case Storage::Provider::Google:
        skin = SignInProviderSkin{white, ConfirmBtnIcon_Google, &Message_Google, grey};
        break;
    case Storage::Provider::GooglePlay:
        skin = SignInProviderSkin{white, ConfirmBtnIcon_GooglePlay, &Message_GooglePlay, grey};
        break;
    case Storage::Provider::Apple:
        // Apple turns the contrast round: a black button with a white message, where the two
        // Google cases have a white button and a grey message.
        skin = SignInProviderSkin{Host::Color(0.0f, 0.0f, 0.0f, 1.0f), ConfirmBtnIcon_Apple, &Message_Apple,
                                  white};
        break;
    default:
        break;
    }
    // Done before the early return below, so a platform without a skin does not keep an icon set
    // earlier.
    if (ConfirmBtnIconImg != nullptr) {
        ConfirmBtnIconImg->sprite = skin ? skin->Icon : nullptr;
        ConfirmBtnIconImg->sceneObject().SetActive(ConfirmBtnIconImg->sprite != nullptr);
    }
    if (!skin) return;
    if (ConfirmBtnImg != nullptr) ConfirmBtnImg->color = skin->Button;
    if (Message != nullptr) {
        Message->Id = *skin->Message;
        // The colour goes straight to the text component and outlasts the later redraw, since
        // UpdateText writes only the text.
        if (Message->Target != nullptr) Message->Target->color = skin->MessageColor;
    }
}

void UILoginToGoogleWarningPanel::Declare(ClassTable& table) {
    table.Class<UILoginToGoogleWarningPanel, UIWarningChoicePanel>("UILoginToGoogleWarningPanel")
        .Field("ConfirmBtnImg", &UILoginToGoogleWarningPanel::ConfirmBtnImg)
        .Field("ConfirmBtnIconImg", &UILoginToGoogleWarningPanel::ConfirmBtnIconImg)
        .Field("ConfirmBtnIcon_Google", &UILoginToGoogleWarningPanel::ConfirmBtnIcon_Google)
        .Field("ConfirmBtnIcon_GooglePlay", &UILoginToGoogleWarningPanel::ConfirmBtnIcon_GooglePlay)
        .Field("ConfirmBtnIcon_Apple", &UILoginToGoogleWarningPanel::ConfirmBtnIcon_Apple)
        .Field("Message", &UILoginToGoogleWarningPanel::Message)
        .Field("Message_Google", &UILoginToGoogleWarningPanel::Message_Google)
        .Field("Message_GooglePlay", &UILoginToGoogleWarningPanel::Message_GooglePlay)
        .Field("Message_Apple", &UILoginToGoogleWarningPanel::Message_Apple);
}

} // namespace Assets::Scripts::Core::UI
