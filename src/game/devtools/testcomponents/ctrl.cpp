/*
 * Copies the keyboard's state into the parameters of an animator once a frame, and reads no input
 * without one.
 */
#include "game/devtools/testcomponents/ctrl.h"

#include "game/common/classes/ClassTable.h"
#include "host/content/ClassTableFields.h"
#include "game/utils/RandomRange.h"
#include "host/animation/Animator.h"
#include "host/input/InputAxes.h"
#include "host/input/KeyCode.h"

namespace Assets::Scripts::DevTools {

void ctrl::Update() {
    if (animCtrl == nullptr) return;
    animCtrl->SetFloat("run", Host::GetAxis("Horizontal"));
    animCtrl->SetFloat("seat", Host::GetAxis("Vertical"));
    if (Host::GetKey(Host::KeyCode::Space)) animCtrl->SetBool("jump", true);
    if (Host::GetKey(Host::KeyCode::LeftControl)) {
        // Drawn again on every frame the key is held, not once a press, and written before the
        // flag it goes with.
        animCtrl->SetInteger("attackID", Utils::RandomRange(mRandom, 0, 2));
        animCtrl->SetBool("attack", true);
    }
}

void ctrl::Declare(ClassTable& table) { table.Class<ctrl>("ctrl").Field("animCtrl", &ctrl::animCtrl); }

} // namespace Assets::Scripts::DevTools
