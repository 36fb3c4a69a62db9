/*
 * Shows or hides an object, and saves that state with its fade, colour and tint-map data. A single
 * switch on the object is used, chosen in a fixed order: visibility limiter, then renderer, then
 * canvas. SetVisible and IsVisible must keep the same order, or a save would read a different
 * switch from the one a load sets.
 */
#include "framework/save/remember/RememberVisibility.h"

#include "framework/camera/LimitVisibility.h"
#include "framework/characters/FollowTintMap.h"
#include "framework/characters/SpriteFader.h"
#include "framework/core/FadeType.h"
#include "framework/save/remember/VisibilityData.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

namespace Ovix
{

void RememberVisibility::Awake()
{
    // A load can reach this component before it wakes, and the start state must not undo what was
    // restored.
    if (loadedData)
        return;
    SetVisible(startState == Ovix_OnOff::On, false);
}

std::string RememberVisibility::SaveData()
{
    VisibilityData data;
    const Ref<Engine::SpriteRenderer> sprite = GetGameObject()->GetComponent<Engine::SpriteRenderer>();
    // A fader takes precedence over saveColour: when one is present, only the sprite's alpha is
    // stored and not its red, green and blue.
    if (const Ref<SpriteFader> fader = GetGameObject()->GetComponent<SpriteFader>())
    {
        data.isFading = fader->isFading;
        if (fader->isFading)
        {
            data.isFadingIn = fader->fadeType == FadeType::fadeIn;
            data.fadeTime = fader->fadeTime;
            data.fadeStartTime = fader->fadeStartTime;
        }
        // Stored whether or not a fade is running, because LoadData uses it both to resume a fade
        // and to set a settled alpha. Without a sprite it is 0.
        data.fadeAlpha = sprite ? sprite->color.a : 0;
    }
    else if (saveColour && sprite)
    {
        data.colourR = sprite->color.r;
        data.colourG = sprite->color.g;
        data.colourB = sprite->color.b;
        data.colourA = sprite->color.a;
    }

    if (const Ref<FollowTintMap> follower = GetGameObject()->GetComponent<FollowTintMap>())
        data = follower->SaveData(data);

    // Read after the follower has handed back its version of the record, so that this value is the
    // one written.
    data.isOn = IsVisible();
    return WriteRecord(data);
}

void RememberVisibility::LoadData(const std::string& stringData)
{
    const std::optional<VisibilityData> data = ReadRecord<VisibilityData>(stringData, &loadedData);
    if (!data)
        return;

    if (const Ref<SpriteFader> fader = GetGameObject()->GetComponent<SpriteFader>())
    {
        // A record that was fading in at alpha 0.4 starts a fade-in again, with the stored fade
        // time and 0.4 handed to the fader.
        if (data->isFading)
            fader->Fade(data->isFadingIn ? FadeType::fadeIn : FadeType::fadeOut, data->fadeTime, data->fadeAlpha);
        else
        {
            // Any fade under way is ended before the alpha is set, so that it does not go on
            // changing the restored value.
            fader->EndFade();
            fader->SetAlpha(data->fadeAlpha);
        }
    }
    else if (saveColour)
        if (const Ref<Engine::SpriteRenderer> sprite = GetGameObject()->GetComponent<Engine::SpriteRenderer>())
            sprite->color = Color{data->colourR, data->colourG, data->colourB, data->colourA};

    if (const Ref<FollowTintMap> follower = GetGameObject()->GetComponent<FollowTintMap>())
        follower->LoadData(*data);

    SetVisible(data->isOn, true);
}

Ref<LimitVisibility> RememberVisibility::GetLimitVisibility()
{
    // Null is a valid answer, so a separate flag records that the search was made. An object
    // without a limiter is searched once, and a limiter added after that is not noticed.
    if (!limitVisibilityFound)
    {
        limitVisibility = GetGameObject()->GetComponent<LimitVisibility>();
        limitVisibilityFound = true;
    }
    return limitVisibility;
}

void RememberVisibility::SetVisible(bool isOn, bool includeCanvas)
{
    // The lock is the opposite of visible, hence the negation. When there is a limiter, this chain
    // leaves the renderer and canvas alone.
    if (const Ref<LimitVisibility> limit = GetLimitVisibility())
        limit->isLockedOff = !isOn;
    else if (const Ref<Engine::Renderer> renderer = GetGameObject()->GetComponent<Engine::Renderer>())
        renderer->SetEnabled(isOn);
    else if (const Ref<Engine::Canvas> canvas = GetGameObject()->GetComponent<Engine::Canvas>();
             canvas && includeCanvas)
        canvas->SetEnabled(isOn);
    // Comes on top of the switch chosen above, so the renderers below follow even when the object
    // itself has a limiter or a canvas.
    if (affectChildren)
        for (const Ref<Engine::Renderer>& renderer : GetGameObject()->GetComponentsInChildren<Engine::Renderer>(true))
            renderer->SetEnabled(isOn);
}

bool RememberVisibility::IsVisible()
{
    if (const Ref<LimitVisibility> limit = GetLimitVisibility())
        return !limit->isLockedOff;
    if (const Ref<Engine::Renderer> renderer = GetGameObject()->GetComponent<Engine::Renderer>())
        return renderer->Enabled();
    if (const Ref<Engine::Canvas> canvas = GetGameObject()->GetComponent<Engine::Canvas>())
        return canvas->Enabled();
    // Reached only when the object has no limiter, renderer or canvas of its own. One renderer
    // speaks for the whole group, since SetVisible gives them all the same state; if none is
    // found, the object counts as hidden.
    if (affectChildren)
        if (const Ref<Engine::Renderer> renderer = GetGameObject()->GetComponentInChildren<Engine::Renderer>(true))
            return renderer->Enabled();
    return false;
}

void RememberVisibility::Describe(TypeBuilder<RememberVisibility>& type)
{
    type.Base<Remember>()
        .Field("startState", &RememberVisibility::startState)
        .Field("affectChildren", &RememberVisibility::affectChildren)
        .Field("saveColour", &RememberVisibility::saveColour);
}
ENGINE_REGISTER(RememberVisibility);

} // namespace Ovix
