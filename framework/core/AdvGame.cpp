/*
 * Gathers stateless helpers for animation, audio, screen geometry, naming and drawn text. What
 * they need of the scene (main camera, settings, screen size) is fetched anew on each call, so
 * nothing here has to be set up first or refreshed. The short animation overloads fill in defaults
 * and pass on to the layered ones, which add the clip through AddAnimClip, start it, and then
 * sweep out idle clips. DrawTextEffect prepares one recoloured copy of the text and hands it to
 * the outline pass, the shadow pass or both.
 */
#include "framework/core/AdvGame.h"

#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Formula.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/gui/Gui.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraProjection.h"
#include "engine/scene/Application.h"
#include "framework/audio/SoundType.h"
#include "framework/characters/Char.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/References.h"
#include "framework/core/Resource.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"

#include <array>
#include <cmath>

namespace Ovix
{

namespace
{

constexpr float pi = Math::pi;

Vector2 ScreenSize()
{
    const auto size = Engine::Application::GetPlatform().ScreenSize();
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

/// Turns the angles of `to` by whole turns so that each lies within half a turn of the same angle of `from`.
Vector3 NearestAngles(Vector3 from, Vector3 to)
{
    // From 350 to 10 the difference is 340, so `to` becomes 370 and a blend covers 20 degrees
    // instead of 340 backwards. Each axis is moved by one turn at most, so the result holds only
    // for angles that start no more than 540 degrees apart.
    for (int axis = 0; axis < 3; ++axis)
    {
        if (from[axis] - to[axis] > 180)
            to[axis] += 360;
        else if (from[axis] - to[axis] < -180)
            to[axis] -= 360;
    }
    return to;
}

} // namespace

float AdvGame::Interpolate(float weight, MoveMethod moveMethod, const AnimationCurve* timeCurve)
{
    switch (moveMethod)
    {
    case MoveMethod::Smooth:
    case MoveMethod::Curved: return (1 - std::cos(pi * weight)) / 2;
    case MoveMethod::EaseIn: return 1 - std::cos(weight * pi / 2);
    case MoveMethod::EaseOut: return std::sin(weight * pi / 2);
    case MoveMethod::CustomCurve:
    {
        if (!timeCurve || timeCurve->keys.empty())
            return 1;
        // The keys may span any stretch of time, so the weight is mapped onto that stretch first.
        // With keys from 2 to 6, a weight of 0.25 reads the curve at 3.
        const float first = timeCurve->StartTime();
        const float last = timeCurve->EndTime();
        return timeCurve->Evaluate(first + (last - first) * weight);
    }
    case MoveMethod::Linear: break;
    }
    return weight;
}

// With a start of 10 and a length of 4, the progress is 0.25 at time 11 and 1.5 at time 16.
// Nothing stops it at 1, so a caller must end the transition itself once the time is up.
float AdvGame::Interpolate(float startT, float deltaT, MoveMethod moveMethod, const AnimationCurve* timeCurve)
{
    // An instant transition is already over, rather than a division by zero.
    const float progress = deltaT == 0 ? 1.0f : (Time::Elapsed() - startT) / deltaT;
    return Interpolate(progress, moveMethod, timeCurve);
}

float AdvGame::Lerp(float from, float to, float t)
{
    return from + (to - from) * t;
}

Vector3 AdvGame::Lerp(Vector3 from, Vector3 to, float t)
{
    return from + (to - from) * t;
}

Quaternion AdvGame::Lerp(Quaternion from, Quaternion to, float t)
{
    if (t >= 0 && t <= 1)
        return Math::Lerp(from, to, t);

    // Outside 0..1 the turn is carried on angle by angle. From a yaw of 350 to one of 10 with t =
    // 1.5, the target is first moved to 370 and the result is 380, which is 20. Without that move
    // it would run backwards to -160.
    const Vector3 fromAngles = Math::EulerAngles(from);
    const Vector3 toAngles = NearestAngles(fromAngles, Math::EulerAngles(to));
    return Math::Euler(Lerp(fromAngles, toAngles, t));
}

std::optional<double> AdvGame::CalculateFormula(std::string_view formula)
{
    // Exponents go first: spacing out their signs below would split "1E-05" into "1E - 05".
    std::string rewritten = Engine::Formula::WithoutExponents(formula);
    // Operators are set apart by spaces, and division and remainder become words: "8/2-1" turns
    // into "8/2 - 1", then "8 div 2 - 1", and is evaluated as "number(8 div 2 - 1)".
    for (const std::string_view op : {"+", "-", "*", "^"})
        rewritten = Text::ReplaceAll(rewritten, op, " " + std::string(op) + " ");
    rewritten = Text::ReplaceAll(rewritten, "/", " div ");
    rewritten = Text::ReplaceAll(rewritten, "%", " mod ");
    return Engine::Formula::Evaluate("number(" + rewritten + ")");
}

Ref<References> AdvGame::GetReferences()
{
    return VaraZirizev::GetReferences();
}

namespace
{

// True only when a settings manager exists, so a caller that has passed this check may use the
// settings without testing them for null.
bool UsesMixerGroups()
{
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return settings && settings->volumeControl == VolumeControl::AudioMixerGroups;
}

} // namespace

void AdvGame::SetMixerVolume(Ref<Engine::AudioMixerGroup> group, std::string_view parameter, float volume)
{
    if (!UsesMixerGroups() || !group)
        return;
    // A volume of 1 gives 0 decibels, 0.5 about -6 and 0.1 gives -20. The logarithm of 0 is minus
    // infinity and that of a negative number is undefined, so those volumes take the fixed silent
    // level instead.
    const float decibels = volume > 0 ? 20 * std::log10(volume) : Engine::AudioMixerGroup::silentDecibels;
    group->SetFloat(parameter, decibels);
}

void AdvGame::AssignMixerGroup(Ref<Engine::AudioSource> source, SoundType soundType)
{
    // A source that already has an output keeps it, which makes repeated calls harmless and leaves
    // a group chosen elsewhere in place.
    if (!UsesMixerGroups() || !source || source->outputAudioMixerGroup)
        return;

    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    Ref<Engine::AudioMixerGroup> group;
    std::string_view kind;
    switch (soundType)
    {
    case SoundType::SFX:
        group = settings->sfxMixerGroup;
        kind = "sfx";
        break;
    case SoundType::Music:
        group = settings->musicMixerGroup;
        kind = "music";
        break;
    case SoundType::Speech:
        group = settings->speechMixerGroup;
        kind = "speech";
        break;
    // Returns before the check below, because this kind has no group and must not cause a warning
    // about one.
    case SoundType::Other: return;
    }

    // The source is left without an output here, so a later call tries again once the settings
    // have a group.
    if (!group)
    {
        OvixDebug::LogWarning("Cannot assign " + source->Name() + " a " + std::string(kind) + " AudioMixerGroup!",
                              source);
        return;
    }
    source->outputAudioMixerGroup = group;
}

Engine::AnimationState* AdvGame::AddAnimClip(Ref<Engine::Animation> animation, Ref<Engine::AnimationClip> clip,
                                             Engine::WrapMode wrapMode)
{
    // Layer 0, plain blending and no mixing bone are the defaults for callers that do not layer
    // their clips.
    return AddAnimClip(animation, 0, clip, Engine::AnimationBlendMode::Blend, wrapMode, {});
}

Engine::AnimationState* AdvGame::AddAnimClip(Ref<Engine::Animation> animation, int layer,
                                             Ref<Engine::AnimationClip> clip, Engine::AnimationBlendMode blendMode,
                                             Engine::WrapMode wrapMode, Ref<Transform> mixingBone)
{
    if (!animation || !clip)
        return nullptr;
    // The clip is registered under its own name, and the callers below start it by that same name,
    // so the two must stay in step.
    Engine::AnimationState& state = animation->AddClip(clip, clip->Name());
    state.layer = layer;
    state.mixingTransform = mixingBone;
    state.normalizedTime = 0;
    state.blendMode = blendMode;
    state.wrapMode = wrapMode;
    // CleanUnusedClips removes states that are not enabled, and both players call it after adding
    // a clip, so the new state is enabled before they go on.
    state.enabled = true;
    return &state;
}

void AdvGame::PlayAnimClip(Ref<Engine::Animation> animation, Ref<Engine::AnimationClip> clip, Engine::WrapMode wrapMode,
                           float fadeTime, bool reverse)
{
    PlayAnimClip(animation, 0, clip, Engine::AnimationBlendMode::Blend, wrapMode, fadeTime, {}, reverse);
}

void AdvGame::PlayAnimClip(Ref<Engine::Animation> animation, int layer, Ref<Engine::AnimationClip> clip,
                           Engine::AnimationBlendMode blendMode, Engine::WrapMode wrapMode, float fadeTime,
                           Ref<Transform> mixingBone, bool reverse)
{
    Engine::AnimationState* state = AddAnimClip(animation, layer, clip, blendMode, wrapMode, mixingBone);
    if (!state)
        return;
    if (reverse)
        state->speed = -state->speed;
    // A state came back, so neither the animation nor the clip is null from here on.
    animation->CrossFade(clip->Name(), fadeTime);
    // The sweep goes by the enabled flags as they stand once the fade has been started. A clip
    // that is still enabled then stays until a later sweep.
    CleanUnusedClips(animation);
}

void AdvGame::PlayAnimClipFrame(Ref<Engine::Animation> animation, Ref<Engine::AnimationClip> clip,
                                Engine::WrapMode wrapMode, float normalisedFrame)
{
    PlayAnimClipFrame(animation, 0, clip, Engine::AnimationBlendMode::Blend, wrapMode, 0, {}, normalisedFrame);
}

void AdvGame::PlayAnimClipFrame(Ref<Engine::Animation> animation, int layer, Ref<Engine::AnimationClip> clip,
                                Engine::AnimationBlendMode blendMode, Engine::WrapMode wrapMode,
                                [[maybe_unused]] float fadeTime, Ref<Transform> mixingBone, float normalisedFrame)
{
    Engine::AnimationState* state = AddAnimClip(animation, layer, clip, blendMode, wrapMode, mixingBone);
    if (!state)
        return;
    // Set after AddAnimClip, which puts the time at 0. With the speed at 0 the pose stays put: 0.5
    // holds a two-second clip at its first second.
    state->normalizedTime = normalisedFrame;
    state->speed = 0;
    animation->Play(clip->Name());
    CleanUnusedClips(animation);
}

void AdvGame::CleanUnusedClips(Ref<Engine::Animation> animation)
{
    if (!animation)
        return;
    // The names are copied out first, because removing clips during the walk would change the list
    // being walked, and a name must outlive the state it came from.
    std::vector<std::string> unused;
    for (const Engine::AnimationState& state : animation->States())
        if (!state.enabled)
            unused.push_back(state.name);
    for (const std::string& name : unused)
        animation->RemoveClip(name);
}

int AdvGame::GetAnimLayerInt(AnimLayer layer)
{
    // Number 5 is left free, so Head, whose value is 5, lands on layer 6. The comparison relies on
    // the order of the enum: a layer placed before Head shifts the numbers after it.
    const int number = static_cast<int>(layer);
    return layer >= AnimLayer::Head ? number + 1 : number;
}

Rect AdvGame::GUIBox(float centre_x, float centre_y, float size)
{
    const Vector2 screen = ScreenSize();
    // The side comes from the width for both directions, which keeps the box square. On a 1920 by
    // 1080 screen, a centre of (0.5, 0.5) and a size of 0.1 give a side of 192 at x 864 and y 444.
    const float side = size * screen.x;
    return Rect{centre_x * screen.x - side / 2, centre_y * screen.y - side / 2, side, side};
}

Rect AdvGame::GUIBox(Vector2 position, float size)
{
    const Vector2 screen = ScreenSize();
    // Guards the divisions below while the screen has no size.
    if (screen.x <= 0 || screen.y <= 0)
        return Rect();
    // Flips y, since the rectangle counts from the top: on a 1920 by 1080 screen, pixel (480, 810)
    // becomes the fractions (0.25, 0.25).
    return GUIBox(position.x / screen.x, (screen.y - position.y) / screen.y, size);
}

Rect AdvGame::GUIRect(float centre_x, float centre_y, float width, float height)
{
    const Vector2 screen = ScreenSize();
    // The height is scaled by the width too, so the shape does not change with the aspect ratio. A
    // width of 0.5 and a height of 0.1, centred on a 1920 by 1080 screen, give 960 by 192 pixels
    // at x 480 and y 444.
    return Rect{centre_x * screen.x - width * screen.x / 2, centre_y * screen.y - height * screen.x / 2,
                width * screen.x, height * screen.x};
}

// The offset between the two projected points, with the depth dropped. It is not normalised, so
// its length grows with their distance on the screen; without a main camera it is zero.
Vector2 AdvGame::GetScreenDirection(Vector3 origin, Vector3 target)
{
    const Ref<Engine::Camera> camera = VaraZirizev::CameraMain();
    if (!camera)
        return {};
    const Vector3 difference = camera->WorldToScreenPoint(target) - camera->WorldToScreenPoint(origin);
    return {difference.x, difference.y};
}

Vector3 AdvGame::GetScreenNavMesh(Vector3 target)
{
    const Ref<Engine::Camera> camera = VaraZirizev::CameraMain();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    if (!camera || !settings)
        return target;
    // The ray passes through the target as seen on the screen, so the hit may lie nearer or
    // farther than the target but looks to be in the same place.
    const Engine::Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(target));
    const LayerMask navMesh = LayerMask::Of(Engine::Layers::NameToLayer(settings->navMeshLayer));
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(ray, hit, settings->navMeshRaycastLength, navMesh))
        return hit.point;
    return target;
}

Engine::Matrix AdvGame::PerspectiveOffCenter(float left, float right, float bottom, float top, float near, float far)
{
    return Engine::CameraProjection::PerspectiveOffCentre(left, right, bottom, top, near, far);
}

Engine::Matrix AdvGame::SetVanishingPoint(const Engine::Camera& camera, Vector2 perspectiveOffset, bool accountForFOV)
{
    Engine::Matrix m = camera.VanishingPointProjection(perspectiveOffset);
    if (accountForFOV)
    {
        // Only the two scale entries are rewritten from the field of view; the rest of the shifted
        // projection stays. At 90 degrees the half angle is 45, so the vertical scale is 1 and,
        // with an aspect of 2, the horizontal one is 0.5.
        const float halfFov = camera.fieldOfView * Math::degToRad / 2;
        m[0][0] = 1 / std::tan(halfFov) / camera.Aspect();
        m[1][1] = 1 / std::tan(halfFov);
    }
    return m;
}

float AdvGame::SignedAngle(Vector2 from, Vector2 to)
{
    return Math::SignedAngle(from, to);
}

Vector3 AdvGame::GetLookVector(Vector3 offset)
{
    // In a 2D scene the offset (3, 4, 0) becomes (3, 0, 4): the height on the screen moves to z,
    // and the old z is dropped.
    return SceneSettings::IsEngine2D() ? Vector3(offset.x, 0, offset.y) : offset;
}

Vector3 AdvGame::GetCharLookVector(CharDirection direction, Ref<Char> character)
{
    // These world axes stay in use without a character when the scene is top-down or 2D, or when
    // there is no main camera.
    Vector3 forward(0, 0, 1);
    Vector3 right(1, 0, 0);
    if (character)
    {
        forward = character->GetTransform()->Forward();
        right = character->GetTransform()->Right();
    }
    else if (!SceneSettings::IsTopDown() && !SceneSettings::IsEngine2D())
    {
        if (const Ref<Transform> camera = VaraZirizev::CameraMainTransform())
        {
            const Vector3 cameraForward = camera->Forward();
            const Vector3 cameraRight = camera->Right();
            // Dropping y takes out the camera's tilt, and normalising restores the length it
            // costs. A camera tilted 60 degrees down looks along (0, -0.87, 0.5), which becomes
            // (0, 0, 1).
            forward = Math::Normalized(Vector3(cameraForward.x, 0, cameraForward.z));
            right = Math::Normalized(Vector3(cameraRight.x, 0, cameraRight.z));
        }
    }

    switch (direction)
    {
    case CharDirection::Up: return forward;
    case CharDirection::Down: return -forward;
    case CharDirection::Left: return -right;
    case CharDirection::Right: return right;
    // The diagonals are plain sums of two axes, about 1.41 long for unit axes, so a caller that
    // needs a unit direction has to normalise them.
    case CharDirection::UpLeft: return forward - right;
    case CharDirection::DownLeft: return -forward - right;
    case CharDirection::UpRight: return forward + right;
    case CharDirection::DownRight: return -forward + right;
    }
    return forward;
}

std::string AdvGame::UniqueName(std::string_view name)
{
    std::string candidate(name);
    if (!GameObject::Find(candidate))
        return candidate;
    // Numbering starts at 2 because the bare name counts as the first. Nothing is reserved: until
    // an object takes the name, a second call returns the same one.
    for (int number = 2; number < 20; ++number)
    {
        candidate = std::string(name) + Text::FromInt(number);
        if (!GameObject::Find(candidate))
            break;
    }
    return candidate;
}

std::string AdvGame::GetName(std::string_view resourceName)
{
    // Only the first slash counts: "UI/Menus/Pause" gives "Menus/Pause". A name that begins with a
    // slash comes back whole.
    const std::size_t slash = resourceName.find('/');
    if (slash != std::string_view::npos && slash > 0)
        return std::string(resourceName.substr(slash + 1));
    return std::string(resourceName);
}

void AdvGame::DrawTextEffect(Rect rect, std::string_view text, const Engine::GuiStyle& style, Color outColor,
                             Color inColor, float size, TextEffects textEffects)
{
    // Nothing at all is drawn in this case, not even the plain text.
    if (textEffects == TextEffects::None)
        return;

    // The effect copy must not take the colours of the text's own tags.
    std::string effectText;
    effectText.reserve(text.size());
    constexpr std::string_view colourTag = "<color=";
    std::size_t from = 0;
    while (from < text.size())
    {
        // Each pass copies the text before a tag and puts a black tag in its place, so "A
        // <color=red>B</color>" becomes "A <color=black>B</color>". Closing tags are copied as
        // they are and still match. A tag without ">" ends the scan, and the rest is kept
        // unchanged.
        const std::size_t tag = text.find(colourTag, from);
        const std::size_t end = tag == std::string_view::npos ? std::string_view::npos : text.find('>', tag);
        if (end == std::string_view::npos)
        {
            effectText.append(text.substr(from));
            break;
        }
        effectText.append(text.substr(from, tag - from)).append("<color=black>");
        from = end + 1;
    }

    // When both are asked for, the shadow goes over the outline. Each pass ends with the text in
    // the in colour, so that text is the topmost layer either way.
    if (textEffects == TextEffects::Outline || textEffects == TextEffects::OutlineAndShadow)
        DrawTextOutline(rect, effectText, style, outColor, inColor, size);
    if (textEffects == TextEffects::Shadow || textEffects == TextEffects::OutlineAndShadow)
        DrawTextShadow(rect, effectText, style, outColor, inColor, size);
}

void AdvGame::DrawTextOutline(Rect rect, std::string_view text, const Engine::GuiStyle& style, Color outColor,
                              Color inColor, float size)
{
    // Works on a copy, because the caller's style is const and must keep its own colour.
    Engine::GuiStyle effectStyle = style;
    effectStyle.textColor = outColor;
    constexpr std::array<Vector2, 8> directions{{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
    for (const Vector2& direction : directions)
    {
        Rect moved = rect;
        moved.x += direction.x * size;
        moved.y += direction.y * size;
        Engine::Gui::Label(moved, text, effectStyle);
    }

    // Drawn last, since the eight moved copies overlap the middle and would cover it.
    effectStyle.textColor = inColor;
    Engine::Gui::Label(rect, text, effectStyle);
}

void AdvGame::DrawTextShadow(Rect rect, std::string_view text, const Engine::GuiStyle& style, Color outColor,
                             Color inColor, float size)
{
    Engine::GuiStyle effectStyle = style;
    effectStyle.textColor = outColor;
    Rect moved = rect;
    moved.x += size;
    moved.y += size;
    Engine::Gui::Label(moved, text, effectStyle);

    effectStyle.textColor = inColor;
    Engine::Gui::Label(rect, text, effectStyle);
}

} // namespace Ovix
