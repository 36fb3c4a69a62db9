/*
 * Picks a picture by graphicType and shows it in a bound engine-UI image or draws it into the
 * slot. UpdateGraphic runs when the menu turns on and before each display, and ends in ShowIcon
 * for an animated sheet or ShowTexture for a whole texture. Both leave their result in
 * localTexture, shownFrame and sprite, which SetUIGraphic pushes to the bound component and
 * Display reads. These fields must change together, or the bound image and the drawn one would
 * show different things.
 */
#include "framework/interface/menus/MenuGraphic.h"

#include "engine/gui/Gui.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/characters/Char.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Document.h"
#include "framework/gameplay/Objective.h"
#include "framework/gameplay/ObjectiveInstance.h"
#include "framework/gameplay/RuntimeDocuments.h"
#include "framework/gameplay/RuntimeObjectives.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/Menu.h"
#include "framework/interface/Speech.h"

namespace Ovix
{

namespace
{

// Marks that no sheet frame is showing. ShowTexture and Display compare shownFrame with it, so the
// exact comparison works because the same constant was assigned.
constexpr Rect wholeTexture{0, 0, 1, 1};

} // namespace

void MenuGraphic::Declare()
{
    MenuElement::Declare();
    isClickable = false;
    numSlots = 1;
    SetSize({10, 10});
    graphicType = Ovix_GraphicType::Normal;
    uiImageType = UIImageType::Image;
}

std::shared_ptr<MenuElement> MenuGraphic::DuplicateSelf(bool /*fromEditor*/, bool /*ignoreEngineUI*/)
{
    return DuplicateAs<MenuGraphic>();
}

void MenuGraphic::LoadEngineUI(std::shared_ptr<Menu> /*menu*/, Ref<Engine::Canvas> canvas)
{
    // Just one of the two pointers is linked, and the rest of the class goes by which one is set,
    // not by uiImageType.
    if (uiImageType == UIImageType::RawImage)
        uiRawImage = LinkUIElement<Engine::RawImage>(canvas);
    else
        uiImage = LinkUIElement<Engine::Image>(canvas);
}

Ref<Engine::RectTransform> MenuGraphic::GetRectTransform(int /*slot*/)
{
    if (uiRawImage)
        return RectTransformOf(uiRawImage.Get());
    return RectTransformOf(uiImage.Get());
}

void MenuGraphic::SetSpeech(std::shared_ptr<Speech> value)
{
    speech = std::move(value);
}

void MenuGraphic::ClearSpeech()
{
    speechIsAnimating = false;
    if (graphicType == Ovix_GraphicType::DialoguePortrait)
        ShowTexture({});
}

// The empty result is pushed to the bound component too, so that it does not go on holding the
// sprite or texture being forgotten.
void MenuGraphic::ClearCache()
{
    sprite = {};
    localTexture = {};
    shownTexture = {};
    SetUIGraphic();
}

// Takes effect at the next UpdateGraphic, and only while graphicType is Normal. The animation
// settings of the graphic stay as they were.
void MenuGraphic::SetNormalGraphicTexture(Ref<Engine::Texture> texture)
{
    graphic.texture = texture;
}

void MenuGraphic::OnMenuTurnOn(std::shared_ptr<Menu> menu)
{
    MenuElement::OnMenuTurnOn(std::move(menu));
    UpdateGraphic();
}

void MenuGraphic::PreDisplay(int /*slot*/, int /*languageNumber*/, bool /*isActive*/)
{
    UpdateGraphic();
}

void MenuGraphic::UpdateGraphic()
{
    switch (graphicType)
    {
    case Ovix_GraphicType::Normal: ShowIcon(graphic, true); break;
    case Ovix_GraphicType::DialoguePortrait:
    {
        const std::shared_ptr<Speech> line = LinkedSpeech(speech);
        // Set before ShowPortrait, which reads it to decide whether the portrait's frames move.
        // They move only while the line is alive and still scrolling out its text.
        speechIsAnimating = line && line->isAlive && line->IsScrolling();
        ShowPortrait(line);
        break;
    }
    case Ovix_GraphicType::DocumentTexture:
    {
        // Any missing link, be it the manager or an active document, gives an empty texture, so
        // the picture is cleared instead of keeping the last one. The objective case below works
        // the same way.
        const Ref<RuntimeDocuments> documents = VaraZirizev::GetRuntimeDocuments();
        const std::shared_ptr<Document> document = documents ? documents->ActiveDocument() : nullptr;
        ShowTexture(document ? document->texture : Ref<Engine::Texture>());
        break;
    }
    case Ovix_GraphicType::ObjectiveTexture:
    {
        const Ref<RuntimeObjectives> objectives = VaraZirizev::GetRuntimeObjectives();
        const std::shared_ptr<ObjectiveInstance> selected = objectives ? objectives->SelectedObjective() : nullptr;
        const std::shared_ptr<Objective> objective = selected ? selected->GetObjective() : nullptr;
        ShowTexture(objective ? objective->texture : Ref<Engine::Texture>());
        break;
    }
    }
}

void MenuGraphic::ShowPortrait(const std::shared_ptr<Speech>& line)
{
    // The override comes before the speaker and needs no line, so its portrait can show while
    // nobody speaks.
    const Ref<Char> character = portraitCharacterOverride ? portraitCharacterOverride
                                : line                    ? line->speaker
                                                          : Ref<Char>{};
    if (!character)
    {
        ShowTexture({});
        return;
    }
    // The portrait is the character's own icon, whose frames move on as it shows.
    CursorIconBase& portrait = const_cast<CursorIconBase&>(character->GetPortrait());
    // A mouth that lip-syncs to the portrait shows its shape for as long as the line lasts.
    if (line && line->isAlive && character->LipSyncsToPortrait())
        ShowIcon(portrait, false, character->GetLipSyncFrame());
    else
        ShowIcon(portrait, speechIsAnimating);
}

// A frame of 0 or more is shown as given; the default of -1 leaves the choice to the icon. When
// neither animate nor alwaysAnimate is set, that choice is frame 0, so a portrait rests on its
// first frame once the text stops scrolling.
void MenuGraphic::ShowIcon(CursorIconBase& icon, bool animate, int frame)
{
    if (!icon.texture || !icon.isAnimated || icon.numFrames < 1)
    {
        ShowTexture(icon.texture);
        return;
    }
    if (frame < 0)
    {
        if (animate || icon.alwaysAnimate)
        {
            // Called for its effect on the icon, not its result: it moves the animation on, and
            // FrameIndex then tells which frame was reached.
            icon.GetAnimatedRect();
            frame = int(icon.FrameIndex());
        }
        else
            frame = 0;
    }
    // The icon keeps a sprite of each frame, so a running sheet makes nothing new once it has gone round.
    shownTexture = icon.texture;
    localTexture = icon.texture;
    shownFrame = icon.GetAnimatedRect(frame);
    sprite = icon.GetAnimatedSprite(frame);
    SetUIGraphic();
}

void MenuGraphic::ShowTexture(Ref<Engine::Texture> texture)
{
    // UpdateGraphic comes here before each display, so an unchanged texture keeps its sprite
    // instead of making a new one each time. The frame is tested as well because ShowIcon may have
    // shown one frame of this same texture, whose sprite would not cover the whole.
    if (texture == shownTexture && shownFrame == wholeTexture && (sprite || !texture))
    {
        SetUIGraphic();
        return;
    }
    shownTexture = texture;
    shownFrame = wholeTexture;
    localTexture = texture;
    // The sprite covers the full pixel size of the texture with its pivot in the centre. An empty
    // texture gives an empty sprite, which clears the bound image.
    sprite = texture
                 ? Engine::Sprite::Create(
                       texture, Rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                       {0.5f, 0.5f})
                 : Ref<Engine::Sprite>();
    SetUIGraphic();
}

void MenuGraphic::SetUIGraphic()
{
    // A raw image takes the texture and the part of it to show; an image takes a sprite already
    // cut to that part, and is written to only when the sprite differs.
    if (uiRawImage)
    {
        uiRawImage->texture = localTexture;
        uiRawImage->uvRect = shownFrame;
    }
    if (uiImage && uiImage->sprite != sprite)
        uiImage->sprite = sprite;
}

void MenuGraphic::Display(const Engine::GuiStyle& style, int slot, float zoom, bool isActive)
{
    MenuElement::Display(style, slot, zoom, isActive);
    if (!localTexture)
        return;
    // A whole texture is scaled to fit the slot, while a sheet frame is drawn through its texture
    // coordinates so that its neighbours stay hidden.
    if (shownFrame == wholeTexture)
        Engine::Gui::DrawTexture(SlotScreenRect(slot, zoom), localTexture, Engine::ScaleMode::ScaleToFit);
    else
        Engine::Gui::DrawTextureWithTexCoords(SlotScreenRect(slot, zoom), localTexture, shownFrame);
}

void MenuGraphic::Describe(TypeBuilder<MenuGraphic>& type)
{
    type.Base<MenuElement>()
        .Field("graphicType", &MenuGraphic::graphicType)
        .Field("graphic", &MenuGraphic::graphic)
        .Field("uiImageType", &MenuGraphic::uiImageType)
        .Field("portraitCharacterOverride", &MenuGraphic::portraitCharacterOverride);
}
ENGINE_REGISTER(MenuGraphic);

} // namespace Ovix
