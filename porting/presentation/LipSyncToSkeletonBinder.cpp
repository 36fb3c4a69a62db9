/*
 * Opens and closes a skeleton's mouth in step with speech by swapping the attachment in its mouth
 * slot. Start gives the lip-sync component's visemes event names unique to each shape and keeps a
 * map from name back to shape. When this object's character starts a line, the binder subscribes
 * to the expression events; their starts and ends then set flags in _visemeState and choose the
 * attachment. A line without a voice clip feeds the lip-sync component random loudness until a
 * time worked out from its word count. Stopping the speech undoes all of this and returns the
 * mouth to rest.
 */
#include "porting/presentation/LipSyncToSkeletonBinder.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/lipsync/ExpressionEvents.h"
#include "engine/lipsync/LipSync.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/characters/Char.h"
#include "framework/core/EventManager.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/VaraZirizev.h"
#include "porting/core/KSEngine.h"
#include "porting/core/KSSettings.h"

#include <fmt/format.h>

#include <algorithm>

namespace Kestrum
{

namespace
{

/// Reading loudness in 0..maxTextLoudness; one draw in `restOneIn` is silence, so that the mouth closes now and then.
constexpr float maxTextLoudness = 0.95f;
constexpr int restOneIn = 6;

} // namespace

// The position is the shape index used throughout. Shape 0 is the rest and has no viseme, so each
// other shape is one ahead of its viseme and flag: shape 2, "mouth/Medium", belongs to visemes[1]
// and _visemeState[1].
const std::array<std::string, 4> LipSyncToSkeletonBinder::_mouthShapes = {"mouth/Rest", "mouth/Small", "mouth/Medium",
                                                                          "mouth/Large"};

void LipSyncToSkeletonBinder::Describe(TypeBuilder<LipSyncToSkeletonBinder>& type)
{
    type.Field("_skeletonAnimation", &LipSyncToSkeletonBinder::_skeletonAnimation)
        .Field("_lipSyncComponent", &LipSyncToSkeletonBinder::_lipSyncComponent)
        .Field("_textSyncWordsPerMinute", &LipSyncToSkeletonBinder::_textSyncWordsPerMinute)
        .Field("_clearMouthSlotOnRest", &LipSyncToSkeletonBinder::_clearMouthSlotOnRest);
}
ENGINE_REGISTER(LipSyncToSkeletonBinder);

std::string LipSyncToSkeletonBinder::GetEventName(int index) const
{
    if (index < 0 || index >= int(_mouthShapes.size()))
        return {};
    // For an object named "Ann" and index 1 this gives "Ann_LipSync_mouth/Small(1)".
    return fmt::format("{}_LipSync_{}({})", Name(), _mouthShapes[index], index);
}

// Listens here only for speech starting and stopping; the expression events are subscribed to when
// a line of this character begins.
void LipSyncToSkeletonBinder::OnEnable()
{
    Listen(Ovix::EventManager::OnStartSpeech, &LipSyncToSkeletonBinder::OvixOnStartSpeech);
    Listen(Ovix::EventManager::OnStopSpeech, &LipSyncToSkeletonBinder::OvixOnStopSpeech);
}

void LipSyncToSkeletonBinder::OnDisable()
{
    UnsubscribePackage();
}

void LipSyncToSkeletonBinder::SubscribePackage()
{
    // A line may start before the last one's stop: one subscription each, however many lines.
    if (!packageStarting)
        packageStarting = Engine::ExpressionEvents::OnAnimationStarting.Subscribe(
            this, &LipSyncToSkeletonBinder::OnAnimationStarting);
    if (!packageEnding)
        packageEnding =
            Engine::ExpressionEvents::OnAnimationEnding.Subscribe(this, &LipSyncToSkeletonBinder::OnAnimationEnding);
}

// Can also run when no line has started, as OnDisable calls it regardless.
void LipSyncToSkeletonBinder::UnsubscribePackage()
{
    packageStarting.End();
    packageEnding.End();
}

void LipSyncToSkeletonBinder::Start()
{
    // Without a skeleton the index is -1, which TryGetSlotAttachment refuses, so later attachment
    // changes do nothing.
    _mouthSlotIndex = _skeletonAnimation ? _skeletonAnimation->GetSkeleton().FindSlotIndex(_mouthSlotName) : -1;
    _visemeState.clear();
    _eventNames.clear();
    if (!_lipSyncComponent)
        return;
    // Stops at whichever runs out first, shapes or visemes. With two visemes on the component,
    // only shapes 1 and 2 get an event name and a flag.
    for (int shape = 1; shape < int(_mouthShapes.size()) && shape <= int(_lipSyncComponent->visemes.size()); ++shape)
    {
        const std::string name = GetEventName(shape);
        Engine::Expression& viseme = _lipSyncComponent->visemes[shape - 1];
        // The next step writes to front(), which needs at least one controller.
        if (viseme.controllers.empty())
            viseme.controllers.emplace_back();
        viseme.controllers.front().eventIdentityName = name;
        _eventNames[name] = shape;
        // Added in step with the shapes, so the flag for a shape sits at shape - 1.
        _visemeState.push_back(false);
    }
    // Comes after the loop, when the event names are already in the controllers.
    _lipSyncComponent->UpdateExpressionControllers();
}

bool LipSyncToSkeletonBinder::IsOwnSender(const Ref<Object>& sender) const
{
    // Characters whose objects share a name share event names too; only this binder's own component counts.
    return _lipSyncComponent && sender == _lipSyncComponent.Get();
}

void LipSyncToSkeletonBinder::OvixOnStartSpeech(Ref<Ovix::Char> speakingCharacter, const std::string& speechText,
                                                int lineID)
{
    // The event reports any character's speech; only a character on this very object moves this
    // mouth.
    if (!speakingCharacter || speakingCharacter->GetGameObject() != GetGameObject())
        return;
    int slot = -1;
    const Engine::SkeletonData::AttachmentData* rest = nullptr;
    // Used purely as a test: if the rest attachment cannot be found, the line is ignored and
    // nothing is subscribed, even when other shapes exist or the slot is to be emptied at rest.
    if (!TryGetSlotAttachment(0, slot, rest))
        return;
    SubscribePackage();
    // A flag left from a line that never saw its ending event would keep VisemeStateCheck true,
    // and the mouth would not return to rest when the new line's visemes end.
    VisemeStateClearAll();
    const Ref<Ovix::RuntimeLanguages> languages = Ovix::VaraZirizev::GetRuntimeLanguages();
    if (!languages || !languages->GetSpeechAudioClip(lineID, speakingCharacter))
        TextSyncStart(speechText);
}

// After unsubscribing, ending events no longer arrive, so the flags are cleared and the rest shape
// is set directly instead of waiting for them.
void LipSyncToSkeletonBinder::OvixOnStopSpeech(Ref<Ovix::Char> speakingCharacter)
{
    if (!speakingCharacter || speakingCharacter->GetGameObject() != GetGameObject())
        return;
    TextSyncStop();
    UnsubscribePackage();
    VisemeStateClearAll();
    // TextSyncStop returns early for a voiced line, so this call is what closes the mouth there.
    // After a text line the mouth is already at rest and the call changes nothing.
    SetAttachment(0);
}

void LipSyncToSkeletonBinder::OnAnimationStarting(Ref<Object> sender, const std::string& eventName)
{
    if (!IsOwnSender(sender))
        return;
    const auto found = _eventNames.find(eventName);
    if (found == _eventNames.end())
        return;
    VisemeStateSet(found->second - 1);
    // The viseme that started last decides the shape, even while earlier ones are still active.
    SetAttachment(found->second);
}

void LipSyncToSkeletonBinder::OnAnimationEnding(Ref<Object> sender, const std::string& eventName)
{
    if (!IsOwnSender(sender))
        return;
    const auto found = _eventNames.find(eventName);
    if (found == _eventNames.end())
        return;
    VisemeStateClear(found->second - 1);
    // Visemes may overlap. If Small starts, then Large, and Small ends first, Large's flag is
    // still set and the mouth keeps its shape; only when the last flag goes does it rest.
    if (!VisemeStateCheck())
        SetAttachment(0);
    // There is no per-frame update here, so the reading time is checked when a viseme ends. The
    // random movement therefore stops at the first such event at or after the stop time, unless
    // the speech stops earlier.
    TextSyncCheck();
}

void LipSyncToSkeletonBinder::SetAttachment(int index)
{
    index = std::max(index, 0);
    int slot = -1;
    const Engine::SkeletonData::AttachmentData* attachment = nullptr;
    // Setting the current shape again does nothing. A shape whose attachment is missing also
    // leaves _currentAttachmentIndex as it was, so a later request for it is tried again. The
    // index starts at -1, so the first request for rest gets through.
    if (index == _currentAttachmentIndex || !TryGetSlotAttachment(index, slot, attachment))
        return;
    _currentAttachmentIndex = index;
    // Only shape 0 can empty the slot, and its attachment must still have been found above.
    _skeletonAnimation->GetSkeleton().Slots()[slot].SetAttachment(index == 0 && _clearMouthSlotOnRest ? nullptr
                                                                                                      : attachment);
}

// On success both outputs are filled. On failure slot keeps the caller's value, while attachment
// may have been overwritten with null, so callers should use them only after true.
bool LipSyncToSkeletonBinder::TryGetSlotAttachment(int attachmentIndex, int& slot,
                                                   const Engine::SkeletonData::AttachmentData*& attachment) const
{
    if (!_skeletonAnimation || attachmentIndex < 0 || attachmentIndex >= int(_mouthShapes.size()))
        return false;
    const Engine::Skeleton& skeleton = _skeletonAnimation->GetSkeleton();
    // The index was found once in Start, so it is checked against the slots the skeleton has now.
    if (_mouthSlotIndex < 0 || _mouthSlotIndex >= int(skeleton.Slots().size()))
        return false;
    attachment = skeleton.GetAttachment(_mouthSlotIndex, _mouthShapes[attachmentIndex]);
    if (!attachment)
        return false;
    slot = _mouthSlotIndex;
    return true;
}

// Answers for whichever shape index is passed, not just the rest.
bool LipSyncToSkeletonBinder::IsMouthExist(int attachmentIndex) const
{
    int slot = -1;
    const Engine::SkeletonData::AttachmentData* attachment = nullptr;
    return TryGetSlotAttachment(attachmentIndex, slot, attachment);
}

// Indices outside the flags are ignored, which covers a component with fewer visemes than shapes
// and the time before Start, when there are no flags.
void LipSyncToSkeletonBinder::VisemeStateSet(int index)
{
    if (index >= 0 && index < int(_visemeState.size()))
        _visemeState[index] = true;
}

void LipSyncToSkeletonBinder::VisemeStateClear(int index)
{
    if (index >= 0 && index < int(_visemeState.size()))
        _visemeState[index] = false;
}

void LipSyncToSkeletonBinder::VisemeStateClearAll()
{
    // Keeps the size, so the flags still line up with the visemes.
    std::fill(_visemeState.begin(), _visemeState.end(), false);
}

bool LipSyncToSkeletonBinder::VisemeStateCheck() const
{
    return std::find(_visemeState.begin(), _visemeState.end(), true) != _visemeState.end();
}

void LipSyncToSkeletonBinder::TextSyncStart(const std::string& text)
{
    // Ends an earlier text line first, so its stop time and analysis source do not carry over,
    // even if this text turns out to be empty.
    TextSyncStop();
    if (text.empty() || !_lipSyncComponent)
        return;
    float factor = KSEngine::SettingsOrDefaults()->Subtitles().GetLipSyncWordsPerMinuteFactor(-1);
    // A factor of zero or less counts as 1, leaving the component's own reading speed.
    if (factor <= 0)
        factor = 1;
    // Parts between single spaces, empty ones too.
    const auto words = float(std::count(text.begin(), text.end(), ' ') + 1);
    const float wordsPerMinute = _textSyncWordsPerMinute * factor;
    // Keeps the division below from a zero or negative speed.
    if (wordsPerMinute <= 0)
        return;
    // Seconds per word times words: at 150 words per minute, five words take 60 / 150 * 5 = 2
    // seconds.
    const float duration = 60 / wordsPerMinute * words;
    if (duration <= 0)
        return;
    // A stop time of 0 or more also marks the text mode as running; -1 means it is off.
    _textSyncStopTime = Engine::Time::Elapsed() + duration;
    _lipSyncComponent->SetExternalAnalysisSource(&LipSyncToSkeletonBinder::TextSyncExternalAnalysis);
    _lipSyncComponent->SetUseExternalAnalysis(true);
}

// Static and without state of its own, so it can be handed over as an ordinary function and shared
// by all binders.
float LipSyncToSkeletonBinder::TextSyncExternalAnalysis()
{
    const float loudness = Engine::Random::Range(0.f, maxTextLoudness);
    return Engine::Random::Range(0, restOneIn) == 0 ? 0 : loudness;
}

void LipSyncToSkeletonBinder::TextSyncCheck()
{
    // The first test is needed because the idle value -1 would always pass the second.
    if (_textSyncStopTime >= 0 && Engine::Time::Elapsed() >= _textSyncStopTime)
        TextSyncStop();
}

void LipSyncToSkeletonBinder::TextSyncStop()
{
    // Makes repeated calls harmless and leaves the lip-sync component untouched when a voiced line
    // ends.
    if (_textSyncStopTime < 0)
        return;
    // Marked as off before the calls below, so a check reached from within them would find nothing
    // left to stop.
    _textSyncStopTime = -1;
    if (_lipSyncComponent)
    {
        // Replaces the last random loudness, so that it does not linger as the mouth's input.
        _lipSyncComponent->SetAnalysisValue(0);
        _lipSyncComponent->SetUseExternalAnalysis(false);
        _lipSyncComponent->SetExternalAnalysisSource(nullptr);
        _lipSyncComponent->InitializeDelegates();
    }
    SetAttachment(0);
}

void LipSyncToSkeletonBinder::Reset()
{
    _lipSyncComponent = GetComponent<Engine::LipSync>();
    _skeletonAnimation = GetComponentInChildren<Engine::SkeletonAnimation>(true);
    _eventNames.clear();
    if (!_lipSyncComponent)
        return;
    _lipSyncComponent->audioSource = GetComponent<Engine::AudioSource>();
    _lipSyncComponent->visemes.clear();
    // Starts at 1 because rest has no viseme. The order matters, as Start later names
    // visemes[shape - 1] after the shape.
    for (int shape = 1; shape < int(_mouthShapes.size()); ++shape)
    {
        Engine::Expression viseme;
        viseme.name = _mouthShapes[shape];
        viseme.components.push_back(
            {.name = _mouthShapes[shape] + " component", .controlKind = Engine::ExpressionControlKind::Event});
        // Only a filler: Start overwrites the event name of each viseme's first controller.
        viseme.controllers.push_back({.eventIdentityName = "Auto-set at runtime"});
        _lipSyncComponent->visemes.push_back(std::move(viseme));
    }
    _lipSyncComponent->DistributeTriggers(Engine::Ease::Linear);
    _lipSyncComponent->useAdvancedDynamics = true;
    _lipSyncComponent->primaryBias = 0.3f;
    _lipSyncComponent->lowCutoff = 0.03f;
    _lipSyncComponent->highCutoff = 0.75f;
}

} // namespace Kestrum
