/*
 * Swaps the visible backdrop when a fixed view becomes active: the backdrops of other views go
 * off, this view's goes on, and then the main camera is prepared to draw over it.
 */
#include "framework/camera/GameCamera25D.h"

#include "framework/camera/BackgroundCamera.h"
#include "framework/camera/BackgroundImage.h"
#include "framework/camera/BackgroundImageUI.h"
#include "framework/camera/MainCamera.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"

namespace Ovix
{

void GameCamera25D::SetActiveBackground()
{
    // A view without a backdrop changes nothing, so whatever was showing before stays on.
    if (!backgroundImage)
        return;
    if (BackgroundCamera::Instance())
        BackgroundImageUI::Instance();

    // The others go off first: one that shares this backdrop's texture would clear it again after it was shown.
    for (const Ref<BackgroundImage>& image : Engine::FindObjectsOfType<BackgroundImage>())
        if (image != backgroundImage)
            image->TurnOff();
    backgroundImage->TurnOn();

    // Done last, once the right backdrop is on, and skipped when there is no main camera.
    if (const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera())
        mainCamera->PrepareForBackground();
}

void GameCamera25D::Describe(TypeBuilder<GameCamera25D>& type)
{
    type.Base<_Camera>()
        .Field("backgroundImage", &GameCamera25D::backgroundImage)
        .Field("isActiveEditor", &GameCamera25D::isActiveEditor)
        .Field("perspectiveOffset", &GameCamera25D::perspectiveOffset);
}
ENGINE_REGISTER(GameCamera25D);

} // namespace Ovix
