// The character as a speaker: its name, its speech and portrait, its expressions and its lip sync.

#include "framework/characters/Char.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/audio/Sound.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/AnimEngine.h"
#include "framework/characters/LipSyncTexture.h"
#include "framework/characters/Shapeable.h"
#include "framework/core/AdvGame.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/Speech.h"
#include "framework/interface/SpeechManager.h"

#include <fmt/format.h>

namespace Ovix
{

namespace
{

/// The expression ID that stands for none.
constexpr int noExpressionID = 99;

/// Seconds over which a lone last mouth shape closes, and the mouth closes when a line stops.
constexpr float lastShapeTime = 0.2f;
constexpr float closeMouthTime = 0.1f;

} // namespace

// The scene object's name stands in for an empty label. A language number of 0 or below, or a
// negative displayLineID, gives the untranslated name, and so does a missing or empty translation.
std::string Char::GetName(int languageNumber) const
{
    std::string name = speechLabel.empty() ? GetGameObject()->Name() : speechLabel;
    if (languageNumber <= 0 || displayLineID < 0)
        return name;
    const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages();
    if (!languages)
        return name;
    const std::string translated = languages->GetTranslation(name, displayLineID, languageNumber);
    return translated.empty() ? name : translated;
}

void Char::SetName(const std::string& newName, int newLineID)
{
    if (newName.empty())
    {
        Engine::Log::Warning("Character " + GetGameObject()->Name() + " cannot have a blank name.");
        return;
    }
    speechLabel = newName;
    // A negative newLineID falls back to the character's own lineID, and GetName then looks the
    // new name up under that ID.
    displayLineID = newLineID >= 0 ? newLineID : lineID;
}

void Char::SetSpeechVolume(float volume)
{
    if (speechSound)
        speechSound->SetVolume(volume);
    else if (speechAudioSource)
        speechAudioSource->volume = volume;
}

std::string Char::GetTranslatableString(int) const
{
    return speechLabel.empty() ? GetGameObject()->Name() : speechLabel;
}

int Char::GetTranslationID(int) const
{
    return lineID;
}

Vector2 Char::GetSpeechScreenPosition(bool keepWithinScreen) const
{
    const Ref<MainCamera> mainCamera = VaraZirizev::GetMainCamera();
    const Ref<Engine::Camera> camera = mainCamera ? mainCamera->Camera() : Ref<Engine::Camera>{};
    if (!camera)
        return Vector2(0.5f, 0.5f);
    const Vector3 point = camera->WorldToViewportPoint(GetSpeechWorldPosition());
    // Viewport y grows upward from the bottom while the result counts from the top, so a y of 0.75
    // becomes 0.25.
    Vector2 screen(point.x, 1 - point.y);
    // A negative z means the point is behind the camera. Without keepWithinScreen, x then becomes
    // 5, far outside the 0 to 1 range, which puts the position off screen.
    if (point.z < 0)
        screen.x = keepWithinScreen ? 0.5f - screen.x : 5;
    return screen;
}

std::shared_ptr<Speech> Char::GetCurrentSpeech() const
{
    const Ref<Dialog> dialog = VaraZirizev::GetDialog();
    if (!dialog)
        return {};
    for (const std::shared_ptr<Speech>& speech : dialog->speechList)
        if (speech && speech->isAlive && speech->speaker.Get() == this)
            return speech;
    return {};
}

// The order of steps matters. StopLipSync must come after the clip check, which reads
// isLipSyncing: run earlier, it would make a lip-synced mouth look like a clip-driven one and
// blend its clips out.
void Char::StopSpeaking()
{
    isTalking = false;
    // A legacy mouth clip lets go of the mouth when the line ends, unless lip sync moves it.
    if (const Ref<Engine::Animation> animation =
            animationEngine == AnimationEngine::Legacy && !isLipSyncing ? GetAnimation() : Ref<Engine::Animation>{})
        for (const Engine::AnimationState& state : animation->States())
            if (state.layer == AdvGame::GetAnimLayerInt(AnimLayer::Mouth) && animation->IsPlaying(state.name))
                animation->Blend(state.name, 0, 0);
    if (const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager())
    {
        // StopLipSync drops only the queued shapes, so the visible mouth has to be closed here,
        // either by easing the keys out over 0.1 seconds or by going straight to frame 0.
        if (speechManager->lipSyncOutput == LipSyncOutput::PortraitAndGameObject && shapeable)
            shapeable->DisableAllKeys(lipSyncGroupID, closeMouthTime, MoveMethod::Curved, nullptr);
        else if (speechManager->lipSyncOutput == LipSyncOutput::GameObjectTexture && lipSyncTexture)
            lipSyncTexture->SetFrame(0);
    }
    StopLipSync();
    if (speechAudioSource && speechAudioSource->IsPlaying())
        speechAudioSource->Stop();
}

const CursorIconBase& Char::GetPortrait() const
{
    if (currentExpression && currentExpression->portraitIcon.texture)
        return currentExpression->portraitIcon;
    return portraitIcon;
}

bool Char::LipSyncsToPortrait() const
{
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    // PortraitAndGameObject counts here too, so with that output the portrait follows the same
    // shapes as the mouth, while GameObjectTexture leaves the portrait to its own animation.
    return isLipSyncing && speechManager && speechManager->lipSyncMode != LipSyncMode::Off &&
           speechManager->lipSyncOutput != LipSyncOutput::GameObjectTexture;
}

Rect Char::GetAnimatedPortraitRect() const
{
    // The portrait is the character's own icon, whose animation moves on as it is drawn.
    CursorIconBase& portrait = const_cast<CursorIconBase&>(GetPortrait());
    return LipSyncsToPortrait() ? portrait.GetAnimatedRect(GetLipSyncFrame()) : portrait.GetAnimatedRect();
}

Ref<Engine::Sprite> Char::GetPortraitSprite() const
{
    CursorIconBase& portrait = const_cast<CursorIconBase&>(GetPortrait());
    return LipSyncsToPortrait() ? portrait.GetAnimatedSprite(GetLipSyncFrame()) : portrait.GetSprite();
}

// A label of None gives 99, which SetExpression takes as an order to clear, whereas 0 is the
// answer for a label that is not found.
int Char::GetExpressionID(const std::string& label) const
{
    if (label == "None" || label == "none")
        return noExpressionID;
    for (const std::shared_ptr<Expression>& expression : expressions)
        if (expression && expression->label == label)
            return expression->ID;
    return 0;
}

int Char::GetExpressionID() const
{
    return currentExpression ? currentExpression->ID : 0;
}

// currentExpression changes before OnSetExpression runs, so the engine can read the new one from
// there. An unknown ID leaves the present expression in place and only logs a warning.
void Char::SetExpression(int ID)
{
    if (ID == noExpressionID)
    {
        currentExpression = {};
        if (AnimEngine* engine = GetAnimEngine())
            engine->OnSetExpression();
        return;
    }
    for (const std::shared_ptr<Expression>& expression : expressions)
        if (expression && expression->ID == ID)
        {
            currentExpression = expression;
            if (AnimEngine* engine = GetAnimEngine())
                engine->OnSetExpression();
            return;
        }
    OvixDebug::LogWarning(fmt::format("Cannot find expression with ID={} on character {}", ID, GetGameObject()->Name()),
                          Ref<Object>(this));
}

void Char::ClearExpression()
{
    currentExpression = {};
    if (AnimEngine* engine = GetAnimEngine())
        engine->OnSetExpression();
    // Resetting the icons, the character's own and those of its expressions, is what sets this
    // apart from SetExpression with 99, which drops the expression and nothing more.
    portraitIcon.Reset();
    for (const std::shared_ptr<Expression>& expression : expressions)
        if (expression)
            expression->portraitIcon.Reset();
}

void Char::StartLipSync(std::vector<LipSyncShape> shapes)
{
    lipSyncShapes = std::move(shapes);
    // The times in the shapes count from this moment, so the list and its start time are replaced
    // together.
    lipSyncStartTime = Time::Elapsed();
    isLipSyncing = true;
}

// Handles at most one shape per call, once its time has come. With shapes at 0 and 0.1 seconds and
// a first call at 0.2, the first is used up now and the second on the next call, so late shapes
// are caught up one by one.
void Char::ProcessLipSync()
{
    if (lipSyncShapes.empty() || Time::Elapsed() - lipSyncStartTime < lipSyncShapes.front().timeIndex)
        return;
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    const LipSyncOutput output = speechManager ? speechManager->lipSyncOutput : LipSyncOutput::Portrait;
    if (output == LipSyncOutput::PortraitAndGameObject && shapeable)
    {
        // A blend takes time, so the key aims at the next shape and arrives as that one falls due:
        // shapes at 0.5 and 0.7 seconds with a speed factor of 1 blend over 0.2 seconds. The last
        // shape has no successor and eases to key 0.
        if (lipSyncShapes.size() >= 2)
            shapeable->SetActiveKey(lipSyncGroupID, lipSyncShapes[1].frame, 100,
                                    (lipSyncShapes[1].timeIndex - lipSyncShapes[0].timeIndex) *
                                        lipSyncBlendShapeSpeedFactor,
                                    MoveMethod::Smooth, nullptr);
        else
            shapeable->SetActiveKey(lipSyncGroupID, 0, 100, lastShapeTime, MoveMethod::Smooth, nullptr);
    }
    else if (output == LipSyncOutput::GameObjectTexture && lipSyncTexture)
        lipSyncTexture->SetFrame(lipSyncShapes.front().frame);
    // Removal happens whatever the output, Portrait included: from here on GetLipSyncFrame reports
    // the following shape, which is how the portrait advances. The check at the top ensures there
    // is a first element to erase.
    lipSyncShapes.erase(lipSyncShapes.begin());
}

void Char::StopLipSync()
{
    lipSyncShapes.clear();
    isLipSyncing = false;
}

int Char::GetLipSyncFrame() const
{
    // Frame 0 is the rest shape, given when the list has run out, or when the character has
    // stopped talking while shapes remain.
    return isTalking && !lipSyncShapes.empty() ? lipSyncShapes.front().frame : 0;
}

float Char::GetLipSyncNormalised() const
{
    if (lipSyncShapes.empty())
        return 0;
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    const int phonemeCount = speechManager ? static_cast<int>(speechManager->phonemes.size()) : 0;
    // A list of one phoneme has only the rest shape.
    if (phonemeCount <= 1)
        return 0;
    // Dividing by the last index spreads the frames over 0 to 1: with 5 phonemes, frame 2 gives 2
    // / 4 = 0.5. The casts keep this from being an integer division.
    return static_cast<float>(GetLipSyncFrame()) / static_cast<float>(phonemeCount - 1);
}

bool Char::LipSyncGameObject() const
{
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    return isLipSyncing && speechManager && speechManager->lipSyncOutput == LipSyncOutput::PortraitAndGameObject;
}

// Tries its sources in a fixed order: the placement object, the top of the capsule, the top of the
// sprite, then the root position.
Vector3 Char::GetSpeechWorldPosition() const
{
    if (speechMenuPlacement)
        return speechMenuPlacement->Position();
    const Ref<Transform> transform = GetTransform();
    // A character controller is a capsule too.
    if (capsuleCollider)
    {
        const Vector3 up = SceneSettings::IsTopDown() ? TransformForward() : transform->Up();
        // The height follows the character's scale: a capsule 2 high on a root scaled by 1.5 in y
        // raises the point by 3 units.
        return transform->Position() + up * capsuleCollider->height * transform->LossyScale().y;
    }
    if (spriteChild && _spriteRenderer)
    {
        const Bounds bounds = _spriteRenderer->GetBounds();
        return Vector3(bounds.center.x, bounds.Max().y, bounds.center.z);
    }
    return transform->Position();
}

} // namespace Ovix
