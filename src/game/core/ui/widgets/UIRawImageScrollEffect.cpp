/*
 * Scrolls a raw image by adding a growing offset to the rectangle it had at Awake. Each update
 * rewrites the whole uvRect from that saved start, so changes made to it elsewhere after Awake are
 * overwritten.
 */
#include "game/core/ui/widgets/UIRawImageScrollEffect.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "host/core/Engine.h"
#include "host/time/Time.h"
#include "host/ui/RawImage.h"

namespace Assets::Scripts::Core::UI {

void UIRawImageScrollEffect::Awake() {
    if (Target != nullptr) mInitialRect = Target->uvRect;
}

void UIRawImageScrollEffect::Update() {
    const float delta = Host::Engine::Current().time().deltaTime();
    // The offset grows even while Target is null and is not wrapped: at the default speed it
    // reaches 1.8 on each axis after 60 s.
    mPosition = {mPosition.x + Speed.x * delta, mPosition.y + Speed.y * delta};
    if (Target != nullptr)
        Target->uvRect = {mInitialRect.x + mPosition.x, mInitialRect.y + mPosition.y, mInitialRect.width,
                          mInitialRect.height};
}

void UIRawImageScrollEffect::Declare(ClassTable& table) {
    table.Class<UIRawImageScrollEffect>("UIRawImageScrollEffect")
        .Field("Target", &UIRawImageScrollEffect::Target)
        .Field("Speed", &UIRawImageScrollEffect::Speed);
}

} // namespace Assets::Scripts::Core::UI
