/*
 * Show finds the box through its named menu, fills in the title and a single Close button, and
 * hands the opening to DialogBoxBase before it starts the progress animation. Progress then
 * advances once a frame until OnDisable stops it, or until it finds the box inactive or the image
 * gone.
 */
#include "porting/ui/WaitBox.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiText.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerMenus.h"
#include "porting/translation/EnumExtensionsMethods.h"

#include <algorithm>

namespace Kestrum
{

Ref<WaitBox> WaitBox::Find()
{
    return GetInstance<WaitBox>(Ovix::PlayerMenus::GetMenuWithName(menuName));
}

bool WaitBox::Show(const std::string& title, OnClosedCallback onclosed, float minimumAppearTimeSec,
                   float autoHideTimeoutSec)
{
    const std::shared_ptr<Ovix::Menu> menu = Ovix::PlayerMenus::GetMenuWithName(menuName);
    if (!menu)
        return false;
    const Ref<WaitBox> box = GetInstance<WaitBox>(menu);
    if (!box)
        return false;
    // Set before the remaining checks, so the title changes even when Show goes on to return
    // false.
    if (box->_title)
        box->_title->text = title;
    // The button is required, whereas a box without a title or a progress image can still be
    // shown.
    if (!box->_buttonNeutral)
        return false;
    const std::vector<ButtonDef> buttons = {{static_cast<int>(ButtonId::Close), box->_buttonNeutral,
                                             ButtonRole::Positive, GetCurrentLanguageText(ButtonId::Close)}};
    // The base class has to accept the request first; on refusal no animation is started or
    // restarted.
    if (!box->DialogBoxBase::Show(menu, buttons, std::move(onclosed), minimumAppearTimeSec, autoHideTimeoutSec))
        return false;
    if (box->_progress)
        box->RestartTask(box->progressing, box->Progress());
    return true;
}

void WaitBox::Hide()
{
    if (const Ref<WaitBox> box = Find())
        box->Dismiss();
}

void WaitBox::OnDisable()
{
    progressing.Stop();
    progressing = {};
    DialogBoxBase::OnDisable();
}

Task WaitBox::Progress()
{
    // Image and speed are held in locals. The bar reverses `speed` as it runs, and the configured
    // `_progressSpeed` must keep its sign for the next showing.
    const Ref<Engine::Image> image = _progress;
    float speed = _progressSpeed;
    float amount = 0;
    const bool isBar = image->type == Engine::ImageType::Filled;
    if (isBar)
    {
        image->fillMethod = Engine::FillMethod::Horizontal;
        image->fillOrigin = 0;
        image->fillAmount = 0;
    }
    while (true)
    {
        co_await Engine::NextFrame();
        // Tested after each wait, since the box may have been deactivated or the image destroyed
        // in the meantime.
        if (!GetGameObject()->ActiveInHierarchy() || !image)
            break;
        amount += Time::UnscaledDeltaTime() * speed;
        if (isBar)
        {
            // Only while it moves outwards: a long frame past an end must turn it once, not on every frame after.
            if ((amount < 0 && speed < 0) || (amount > 1 && speed > 0))
            {
                // At speed 1, an amount of 1.05 switches the origin to 1 and the speed to -1, and
                // the fill is clamped to 1. The bar then empties towards the other end, and below
                // 0 it turns back.
                image->fillOrigin = image->fillOrigin == 0 ? 1 : 0;
                speed = -speed;
            }
            image->fillAmount = std::clamp(amount, 0.0f, 1.0f);
        }
        else
        {
            // Keeps the amount near one turn without a visible jump: 1.25 becomes 0.25, and 90
            // degrees looks the same as 450.
            if (amount < 0)
                amount += 1;
            else if (amount > 1)
                amount -= 1;
            image->GetTransform()->SetLocalEulerAngles({0, 0, 360 * amount});
        }
    }
    progressing = {};
}

void WaitBox::Describe(TypeBuilder<WaitBox>& type)
{
    type.Base<DialogBoxBase>()
        .Field("_title", &WaitBox::_title)
        .Field("_progress", &WaitBox::_progress)
        .Field("_progressSpeed", &WaitBox::_progressSpeed)
        .Field("_buttonNeutral", &WaitBox::_buttonNeutral);
}
ENGINE_REGISTER(WaitBox);

} // namespace Kestrum
