#include "framework/interface/Speech.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/Sound.h"
#include "framework/camera/MainCamera.h"
#include "framework/characters/Char.h"
#include "framework/characters/LipSyncShape.h"
#include "framework/characters/Player.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/gameplay/Hotspot.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/Menu.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/SpeechManager.h"
#include "framework/save/Options.h"
#include "framework/save/OptionsData.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace Ovix
{

namespace
{

/// The shortest display time, in seconds.
constexpr float minimumEndTime = 0.1f;
/// The length that a line with audio, or one whose scrolling does not count its length, is timed by.
constexpr float fixedTimeLength = 5;
/// Scroll speed is given at this factor.
constexpr float scrollSpeedFactor = 0.5f;

constexpr std::u32string_view continueToken = U"[continue]";
constexpr std::u32string_view holdToken = U"[hold]";
constexpr std::u32string_view expressionToken = U"[expression:";
constexpr std::u32string_view waitToken = U"[wait]";
constexpr std::u32string_view timedWaitToken = U"[wait:";

Ref<SpeechManager> Manager()
{
    return VaraZirizev::GetSpeechManager();
}

Ref<EventManager> Events()
{
    return VaraZirizev::GetEventManager();
}

bool StartsAt(std::u32string_view text, std::size_t at, std::u32string_view part)
{
    return text.substr(at, part.size()) == part;
}

int Length(const std::u32string& text)
{
    return static_cast<int>(text.size());
}

} // namespace

RichTextTag::RichTextTag(std::string_view name)
{
    usesParameters = name.find('=') != std::string_view::npos;
    if (usesParameters)
    {
        // The opening tag runs on to its value: "<color=" matches "<color=#ff0000>" but not "<colorful>".
        openTag = "<" + std::string(name);
        closeTag = "</" + std::string(name.substr(0, name.size() - 1)) + ">";
    }
    else
    {
        openTag = "<" + std::string(name) + ">";
        closeTag = "</" + std::string(name) + ">";
    }
}

void SpeechGap::CallEvent(const std::shared_ptr<Speech>& speech) const
{
    if (tokenValue.empty())
        return;
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnSpeechToken(speech, tokenKey, tokenValue);
}

Speech::Speech(Ref<Char> _speaker, bool _isBackground, bool _noAnimation, bool _preventSkipping)
    : isBackground(_isBackground), preventSkipping(_preventSkipping), speaker(_speaker), noAnimation(_noAnimation)
{}

Speech::Speech(const std::string& message) : Speech(Ref<Char>(), message) {}

Speech::Speech(Ref<Char> _speaker, const std::string& message) : speaker(_speaker), noAnimation(true)
{
    realName = speaker ? speaker->GetGameObject()->Name() : "Narrator";
    const Ref<SpeechManager> manager = Manager();
    scrolls = manager && (speaker ? manager->scrollSubtitles : manager->scrollNarration);
    InitSpeech(message, true);
}

void Speech::StartSpeakerLipSync(const SpeechManager& manager, const std::string& message, int lineID)
{
    switch (manager.lipSyncMode)
    {
    case LipSyncMode::Off: speaker->StopLipSync(); return;
    case LipSyncMode::FromSpeechText:
    case LipSyncMode::ReadPamelaFile:
    case LipSyncMode::ReadSapiFile:
    case LipSyncMode::ReadPapagayoFile:
    case LipSyncMode::VolumeLipSync2D:
        if (const Ref<Dialog> dialog = VaraZirizev::GetDialog())
            speaker->StartLipSync(dialog->GenerateLipSyncShapes(manager.lipSyncMode, lineID, speaker,
                                                                Options::GetVoiceLanguageName(), message));
        return;
    // The outside packages that these name are not part of the game: the phoneme package says so as it is asked to
    // play, and gives no audio.
    case LipSyncMode::FaceAnimPackage: return;
    case LipSyncMode::PhonemePackage:
        OvixDebug::LogError("The phoneme lip-sync package is not built into this game, so it cannot lip-sync " +
                                speaker->GetName() + "; choose another lip-sync mode in the Speech Manager.",
                            speaker->GetGameObject());
        return;
    }
}

void Speech::Begin(const std::string& message, int lineID, Ref<Engine::AudioClip> audioOverride)
{
    const Ref<SpeechManager> manager = Manager();
    log.Clear();
    log.lineID = lineID;
    log.fullText = message;
    if (const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages())
        isRTL = languages->LanguageReadsRightToLeft(Options::GetLanguage());

    if (!speaker)
    {
        realName = "Narrator";
        log.speakerName = realName;
    }
    else
    {
        realName = speaker->GetGameObject()->Name();
        if (speaker->IsPlayer() && !(manager && manager->usePlayerRealName))
            realName = "Player";
        if (const Ref<Hotspot> hotspot = speaker->GetComponent<Hotspot>(); hotspot && !hotspot->hotspotName.empty())
            realName = hotspot->hotspotName;
        log.speakerName = realName;
        if (!noAnimation)
            SetSpeakerTalking(true);
        if (manager && manager->resetExpressionsEachLine)
            speaker->ClearExpression();
        if (!noAnimation && manager)
            StartSpeakerLipSync(*manager, message, lineID);
    }

    scrolls = manager && (speaker ? manager->scrollSubtitles : manager->scrollNarration);
    if (scrolls && manager->textScrollSpeed <= 0)
    {
        // A line that scrolls at no speed would never end and would hold up its cutscene.
        OvixDebug::LogWarning("Text Scroll Speed must be greater than zero - please amend your Speech Manager");
        scrolls = false;
    }

    Ref<Engine::AudioClip> clip = audioOverride;
    if (!clip && lineID >= 0 && !log.speakerName.empty() && manager && manager->searchAudioFiles)
        if (const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages())
            clip = languages->GetSpeechAudioClip(lineID, speaker);
    if (clip)
        StartAudio(clip, message);

    InitSpeech(message, true);

    if (const Ref<EventManager> events = Events())
    {
        events->Call_OnStartSpeech(Self(), speaker, log.fullText, lineID);
        if (scrolls)
            events->Call_OnStartSpeechScroll(Self(), speaker, log.fullText, lineID);
    }
}

void Speech::StartAudio(Ref<Engine::AudioClip> clip, const std::string& message)
{
    const Ref<Dialog> dialog = VaraZirizev::GetDialog();
    if (!speaker)
    {
        audioSource = dialog ? dialog->GetNarratorAudioSource() : Ref<Engine::AudioSource>();
        if (!audioSource)
        {
            OvixDebug::LogWarning(fmt::format("Cannot play audio for speech line '{}' as there is no AudioSource - "
                                              "assign a new 'Default Sound' in the Scene Manager.",
                                              message));
            return;
        }
        if (dialog->narratorSound)
        {
            dialog->narratorSound->Play(clip, false, 0);
            hasAudio = true;
            return;
        }
    }
    else
    {
        audioSource =
            speaker->speechAudioSource ? speaker->speechAudioSource : speaker->GetComponent<Engine::AudioSource>();
        if (!audioSource)
        {
            OvixDebug::LogWarning(speaker->GetGameObject()->Name() + " has no audio source component!",
                                  speaker->GetGameObject());
            return;
        }
    }
    audioSource->SetClip(clip);
    audioSource->loop = false;
    audioSource->SetTimeSamples(0);
    UpdateVolume();
    audioSource->Play();
    hasAudio = true;
}

void Speech::InitSpeech(const std::string& message, bool resetScrollAmount)
{
    const Ref<SpeechManager> manager = Manager();
    speechGaps.clear();
    richTextTagInstances.clear();
    pauseGap = false;
    pauseIsIndefinite = false;
    pauseEndTime = 0;
    holdForever = false;
    continueIndex = -1;
    shownIndex = -1;
    if (resetScrollAmount)
        scrollAmount = 0;

    std::u32string text = Text::Decode(Text::ReplaceAll(message, "[speaker]", realName));
    text = DetermineGaps(std::move(text));
    log.textWithRichTextTags = Text::Encode(text);
    text32 = text;
    plain32 = scrolls ? DetermineRichTextTags(std::move(text)) : std::move(text);
    usingRichText = !richTextTagInstances.empty();
    log.fullText = Text::Encode(plain32);

    gapIndex = speechGaps.empty() ? -1 : 0;

    float length = fixedTimeLength;
    if (!hasAudio && !(scrolls && !(manager && manager->scrollingTextFactorsLength)))
    {
        std::string counted = log.fullText;
        for (std::string_view prefix : timeLengthPrefixes)
            counted = Text::ReplaceAll(counted, prefix, "");
        length = static_cast<float>(Text::Length(counted));
        for (const SpeechGap& gap : speechGaps)
            if (gap.waitTime > 0)
                length -= gap.waitTime;
        if (length < 0)
            length = minimumEndTime;
    }
    const float screenTimeFactor = manager ? manager->screenTimeFactor : 0.1f;
    endTime = std::max(screenTimeFactor * length, minimumEndTime);

    if (scrolls)
        displayText = " ";
    else
    {
        const SpeechGap* gap = CurrentGap();
        displayText = gap ? Text::Encode(std::u32string_view(plain32).substr(0, gap->characterIndex)) : log.fullText;
        if (continueIndex >= 0 && manager && manager->textScrollSpeed > 0)
            continueTime = static_cast<float>(continueIndex) / manager->textScrollSpeed;
    }

    isAlive = true;
    isSkippable = true;
    minSkipTime = manager ? manager->skipThresholdTime : 0;
    minDisplayTime = std::max(0.f, manager ? manager->minimumDisplayTime : 0);
    if (hasAudio && manager && manager->syncSubtitlesToAudio && !DisplaysForever())
    {
        minDisplayTime = 0;
        endTime = minimumEndTime;
    }
}

std::u32string Speech::DetermineGaps(std::u32string text)
{
    const Ref<Dialog> dialog = VaraZirizev::GetDialog();
    std::vector<std::string> keys;
    std::vector<std::u32string> eventKeys;
    if (dialog)
        for (const std::string& key : dialog->SpeechEventTokenKeys())
            if (!key.empty())
            {
                keys.push_back(key);
                eventKeys.push_back(Text::Decode("[" + key + ":"));
            }

    // Removing a token may join a new one out of its neighbours, so each removal scans again from the start.
    bool found = true;
    while (found)
    {
        found = false;
        for (std::size_t at = text.find(U'['); at != std::u32string::npos && !found; at = text.find(U'[', at + 1))
        {
            const int index = static_cast<int>(at);
            if (StartsAt(text, at, continueToken))
            {
                continueIndex = index;
                text.erase(at, continueToken.size());
                MoveGapsBack(index, static_cast<int>(continueToken.size()));
                found = true;
            }
            else if (StartsAt(text, at, holdToken))
            {
                if (continueIndex < 0)
                    continueIndex = index;
                holdForever = true;
                text.erase(at, holdToken.size());
                MoveGapsBack(index, static_cast<int>(holdToken.size()));
                found = true;
            }
            else if (StartsAt(text, at, waitToken))
            {
                speechGaps.emplace_back(index, true);
                text.erase(at, waitToken.size());
                found = true;
            }
            else
            {
                const std::size_t close = text.find(U']', at);
                if (close == std::u32string::npos)
                    break;
                const auto valueOf = [&](std::size_t prefix) {
                    return Text::Encode(std::u32string_view(text).substr(at + prefix, close - at - prefix));
                };
                if (speaker && StartsAt(text, at, expressionToken))
                {
                    const int expressionID = speaker->GetExpressionID(valueOf(expressionToken.size()));
                    speechGaps.emplace_back(index, expressionID);
                    text.erase(at, close - at + 1);
                    found = true;
                }
                else if (StartsAt(text, at, timedWaitToken))
                {
                    const float seconds = Text::ParseFloat(valueOf(timedWaitToken.size())).value_or(0.f);
                    speechGaps.emplace_back(index, seconds);
                    text.erase(at, close - at + 1);
                    found = true;
                }
                else
                    for (std::size_t k = 0; k < eventKeys.size() && !found; ++k)
                    {
                        if (!StartsAt(text, at, eventKeys[k]))
                            continue;
                        const std::string& key = keys[k];
                        const std::string value = valueOf(eventKeys[k].size());
                        speechGaps.emplace_back(index, key, value);
                        const Ref<EventManager> events = Events();
                        const std::string replacement =
                            events ? events->Call_OnRequestSpeechTokenReplacement(Self(), key, value) : std::string();
                        text.replace(at, close - at + 1, Text::Decode(replacement));
                        found = true;
                    }
            }
        }
    }

    // Stable, so that tokens at one position fire in the order written.
    if (speechGaps.size() >= 2)
        std::stable_sort(speechGaps.begin(), speechGaps.end(), [this](const SpeechGap& a, const SpeechGap& b) {
            return isRTL ? a.characterIndex > b.characterIndex : a.characterIndex < b.characterIndex;
        });
    return text;
}

void Speech::MoveGapsBack(int fromIndex, int amount)
{
    for (SpeechGap& gap : speechGaps)
        if (gap.characterIndex > fromIndex)
            gap.characterIndex = std::max(fromIndex, gap.characterIndex - amount);
}

std::u32string Speech::DetermineRichTextTags(std::u32string text)
{
    const Ref<Dialog> dialog = VaraZirizev::GetDialog();
    if (!dialog)
        return text;
    std::vector<RichTextTag> tags;
    for (const std::string& name : dialog->richTextTags)
    {
        RichTextTag tag(name);
        if (std::none_of(tags.begin(), tags.end(), [&](const RichTextTag& t) { return t.openTag == tag.openTag; }))
            tags.push_back(tag);
    }

    std::u32string out;
    // Where each removed tag stood in the text after the gap tokens, and its length.
    std::vector<std::pair<int, int>> removed;
    std::vector<std::size_t> open;
    for (std::size_t at = 0; at < text.size();)
    {
        bool matched = false;
        if (text[at] == U'<')
            for (const RichTextTag& tag : tags)
            {
                const std::u32string openTag = Text::Decode(tag.openTag);
                const std::u32string closeTag = Text::Decode(tag.closeTag);
                std::size_t length = 0;
                if (StartsAt(text, at, closeTag))
                {
                    length = closeTag.size();
                    for (auto it = open.rbegin(); it != open.rend(); ++it)
                        if (richTextTagInstances[*it].closeText == tag.closeTag)
                        {
                            richTextTagInstances[*it].endIndex = Length(out);
                            open.erase(std::next(it).base());
                            break;
                        }
                }
                else if (StartsAt(text, at, openTag))
                {
                    std::size_t end = at + openTag.size();
                    if (tag.usesParameters)
                    {
                        end = text.find(U'>', at);
                        if (end == std::u32string::npos)
                            continue;
                        ++end;
                    }
                    length = end - at;
                    RichTextTagInstance instance;
                    instance.startIndex = Length(out);
                    instance.openText = Text::Encode(std::u32string_view(text).substr(at, length));
                    instance.closeText = tag.closeTag;
                    open.push_back(richTextTagInstances.size());
                    richTextTagInstances.push_back(std::move(instance));
                }
                if (length == 0)
                    continue;
                removed.emplace_back(static_cast<int>(at), static_cast<int>(length));
                at += length;
                matched = true;
                break;
            }
        if (!matched)
            out.push_back(text[at++]);
    }

    // Gaps and the continue mark counted positions in the text that still held the tags.
    const auto shifted = [&](int index) {
        int shift = 0;
        for (const auto& [start, length] : removed)
            if (start < index)
                shift += std::min(length, index - start);
        return index - shift;
    };
    for (SpeechGap& gap : speechGaps)
        gap.characterIndex = shifted(gap.characterIndex);
    if (continueIndex >= 0)
        continueIndex = shifted(continueIndex);
    return out;
}

std::string Speech::BuildVisibleText(int from, int to) const
{
    std::string shown;
    const int length = Length(plain32);
    from = std::clamp(from, 0, length);
    to = std::clamp(to, from, length);
    const auto valid = [&](const RichTextTagInstance& tag) {
        return tag.IsValid() && tag.startIndex < to && tag.endIndex > from;
    };
    for (int p = from; p <= to; ++p)
    {
        // Closed in the reverse order of opening, so that nested tags stay nested.
        for (const RichTextTagInstance& tag : std::views::reverse(richTextTagInstances))
            if (valid(tag) && std::min(tag.endIndex, to) == p && p > from)
                shown += tag.closeText;
        if (p == to)
            break;
        for (const RichTextTagInstance& tag : richTextTagInstances)
            if (valid(tag) && std::max(tag.startIndex, from) == p)
                shown += tag.openText;
        Text::AppendCodePoint(shown, plain32[static_cast<std::size_t>(p)]);
    }
    return shown;
}

void Speech::ShowUpTo(int characterIndex)
{
    const int length = Length(plain32);
    displayText = isRTL ? BuildVisibleText(characterIndex, length) : BuildVisibleText(0, characterIndex);
}

const SpeechGap* Speech::CurrentGap() const
{
    if (gapIndex < 0 || gapIndex >= static_cast<int>(speechGaps.size()))
        return nullptr;
    return &speechGaps[static_cast<std::size_t>(gapIndex)];
}

bool Speech::DisplaysForever() const
{
    const Ref<SpeechManager> manager = Manager();
    if (!manager)
        return false;
    return (manager->displayForever && !isBackground) || (IsNarration() && manager->displayNarrationForever);
}

bool Speech::AudioHasStopped() const
{
    if (!hasAudio || !audioSource)
        return true;
    // A source held by a pause keeps its place; the line's audio is not over.
    return !audioSource->IsPlaying() && audioSource->TimeSamples() <= 0;
}

bool Speech::IsPlayingAudio() const
{
    return hasAudio && !AudioHasStopped();
}

void Speech::UpdateDisplay()
{
    const Ref<SpeechManager> manager = Manager();
    if (!manager)
        return;
    const float delta = Engine::Time::DeltaTime();
    if (minSkipTime > 0)
        minSkipTime -= delta;
    if (minDisplayTime > 0)
        minDisplayTime -= delta;
    if (pauseEndTime > 0)
        pauseEndTime -= delta;

    if (pauseGap)
    {
        if (pauseIsIndefinite || pauseEndTime > 0)
            return;
        EndPause();
    }

    const bool audioStopped = AudioHasStopped();
    if ((!hasAudio && !IsScrolling()) || (hasAudio && audioStopped))
        endTime -= delta;
    if (hasAudio && audioStopped && Engine::Time::Scale() > 0)
        SetSpeakerTalking(false);

    if (!scrolls)
        UpdateStaticDisplay();
    else if (scrollAmount < 1)
        UpdateScroll(*manager, delta);
    if (!isAlive || pauseGap)
        return;

    if (endTime > 0 || minDisplayTime > 0)
        return;
    if (DisplaysForever())
    {
        if (IsPlayingAudio())
            return;
        if (!manager->playAnimationForever)
            SetSpeakerTalking(false);
        return;
    }
    EndMessage(false);
}

void Speech::UpdateStaticDisplay()
{
    while (const SpeechGap* gap = CurrentGap())
    {
        ShowUpTo(gap->characterIndex);
        if (gap->IsExpression())
        {
            SetExpression(gap->expressionID);
            ++gapIndex;
            continue;
        }
        pauseGap = true;
        if (gap->pauseIsIndefinite)
        {
            pauseIsIndefinite = true;
            return;
        }
        pauseIsIndefinite = false;
        pauseEndTime = gap->waitTime;
        gap->CallEvent(Self());
        return;
    }
    displayText = log.fullText;
    if (continueIndex >= 0 && continueTime > 0)
        continueFromSpeech = true;
}

void Speech::UpdateScroll(const SpeechManager& manager, float delta)
{
    const int length = Length(plain32);
    if (length == 0)
    {
        StopScrolling();
        return;
    }
    scrollAmount += manager.textScrollSpeed * delta * scrollSpeedFactor / static_cast<float>(length);
    const float amount = std::min(scrollAmount, 1.f);
    const int index = static_cast<int>((isRTL ? 1 - amount : amount) * static_cast<float>(length));
    currentCharIndex = index;

    // One frame may scroll past a gap, so a gap counts as reached once passed.
    if (const SpeechGap* gap = CurrentGap();
        gap && (isRTL ? index <= gap->characterIndex : index >= gap->characterIndex))
    {
        SetPauseGap();
        return;
    }
    if (continueIndex >= 0 && (isRTL ? index <= continueIndex : index >= continueIndex))
    {
        continueFromSpeech = true;
        continueIndex = -1;
    }
    if (scrollAmount >= 1)
    {
        StopScrolling();
        return;
    }
    if (index != shownIndex || index == 0)
    {
        const std::string before = displayText;
        ShowUpTo(index);
        shownIndex = index;
        if (!hasAudio && displayText != before)
            if (const Ref<Dialog> dialog = VaraZirizev::GetDialog())
                dialog->PlayScrollAudio(speaker);
    }
}

void Speech::SetPauseGap()
{
    const SpeechGap* current = CurrentGap();
    if (!current)
        return;
    // A copy, since the event's handlers may give the line a new text.
    const SpeechGap gap = *current;
    const int length = Length(plain32);
    const float at = length > 0 ? static_cast<float>(gap.characterIndex) / static_cast<float>(length) : 1.f;
    scrollAmount = isRTL ? 1 - at : at;
    currentCharIndex = gap.characterIndex;
    shownIndex = gap.characterIndex;
    ShowUpTo(gap.characterIndex);
    if (continueIndex >= 0 && (isRTL ? gap.characterIndex <= continueIndex : gap.characterIndex >= continueIndex))
    {
        continueFromSpeech = true;
        continueIndex = -1;
    }

    pauseGap = true;
    if (gap.IsExpression())
    {
        SetExpression(gap.expressionID);
        pauseIsIndefinite = false;
        pauseEndTime = 0;
        return;
    }
    if (gap.pauseIsIndefinite)
    {
        pauseIsIndefinite = true;
        RaiseEndScroll();
        return;
    }
    pauseIsIndefinite = false;
    pauseEndTime = gap.waitTime;
    gap.CallEvent(Self());
    if (gap.waitTime > 0)
        RaiseEndScroll();
}

void Speech::EndPause()
{
    pauseGap = false;
    pauseIsIndefinite = false;
    pauseEndTime = 0;
    ++gapIndex;
    if (scrolls)
        RaiseStartScroll();
}

void Speech::StopScrolling()
{
    scrollAmount = 1;
    currentCharIndex = isRTL ? 0 : Length(plain32);
    displayText = log.textWithRichTextTags;
    if (holdForever)
        continueFromSpeech = true;
    RaiseEndScroll();
    if (const Ref<EventManager> events = Events())
        events->Call_OnCompleteSpeechScroll(Self(), speaker, log.fullText, log.lineID);
}

void Speech::RaiseStartScroll()
{
    if (const Ref<EventManager> events = Events())
        events->Call_OnStartSpeechScroll(Self(), speaker, log.fullText, log.lineID);
}

void Speech::RaiseEndScroll()
{
    if (const Ref<EventManager> events = Events())
        events->Call_OnEndSpeechScroll(Self(), speaker, log.fullText, log.lineID);
}

void Speech::ExtendTime()
{
    const Ref<SpeechManager> manager = Manager();
    if (hasAudio || !manager || manager->scrollingTextFactorsLength)
        return;
    endTime = std::max(endTime, (1 - scrollAmount) * manager->screenTimeFactor * static_cast<float>(Length(plain32)));
}

void Speech::EndMessage(bool forceOff)
{
    if (holdForever)
    {
        continueFromSpeech = true;
        return;
    }
    endTime = 0;
    isSkippable = false;
    SetSpeakerTalking(false);
    EndSpeechAudio();
    if (!forceOff && CurrentGap())
    {
        ++gapIndex;
        return;
    }
    isAlive = false;
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->UpdateAllMaxVolumes();
}

bool Speech::SkipSpeechInput() const
{
    if (minSkipTime > 0 || preventSkipping)
        return false;
    const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput();
    if (!playerInput)
        return false;
    const Ref<SpeechManager> manager = Manager();
    if (manager && manager->canSkipWithMouseClicks)
    {
        const MouseState state = playerInput->GetMouseState();
        return state == MouseState::SingleClick || state == MouseState::RightClick;
    }
    return playerInput->InputGetButtonDown("SkipSpeech");
}

void Speech::UpdateInput()
{
    if (SkipSpeechInput())
        Skip();
}

bool Speech::RunToNextBlockingGap()
{
    while (const SpeechGap* gap = CurrentGap())
    {
        if (gap->pauseIsIndefinite || gap->IsExpression())
        {
            SetPauseGap();
            return true;
        }
        gap->CallEvent(Self());
        ++gapIndex;
    }
    return false;
}

void Speech::Skip()
{
    const Ref<SpeechManager> manager = Manager();
    if (!manager || !isSkippable)
        return;
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    const bool inCutscene = stateHandler && stateHandler->IsInCutscene();
    const bool inGameplay = stateHandler && stateHandler->IsInGameplay();

    if (pauseGap && !isBackground)
    {
        const SpeechGap* gap = CurrentGap();
        if (pauseIsIndefinite || (gap && gap->IsExpression()) || manager->allowSpeechSkipping)
        {
            if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
                playerInput->ResetMouseClick();
            EndPause();
        }
        return;
    }

    const bool forever =
        !isBackground && (manager->displayForever || (IsNarration() && manager->displayNarrationForever));
    if (forever)
    {
        if (holdForever && !IsScrolling())
            return;
        if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
            playerInput->ResetMouseClick();
        if (!inCutscene)
        {
            OvixDebug::LogWarning("Cannot skip the line " + log.fullText +
                                  " because it is not background speech but the gameState is not a Cutscene! Either "
                                  "mark it as background speech, or initiate a scripted cutscene with "
                                  "Ovix.VaraZirizev.stateHandler.StartCutscene ();");
            return;
        }
        if (manager->endScrollBeforeSkip && IsScrolling())
        {
            int lastExpression = -1;
            for (; const SpeechGap* gap = CurrentGap(); ++gapIndex)
            {
                if (gap->IsExpression())
                    lastExpression = gap->expressionID;
                gap->CallEvent(Self());
            }
            if (lastExpression >= 0)
                SetExpression(lastExpression);
            if (continueIndex >= 0)
            {
                continueFromSpeech = true;
                continueIndex = -1;
            }
            StopScrolling();
            if (const Ref<EventManager> events = Events())
                events->Call_OnSkipSpeech(Self(), true);
            return;
        }
        EndMessage(true);
        if (const Ref<EventManager> events = Events())
            events->Call_OnSkipSpeech(Self(), false);
        return;
    }

    bool allowed =
        isBackground ? manager->allowGameplaySpeechSkipping &&
                           (manager->allowSpeechSkipping || manager->displayForever || manager->displayNarrationForever)
                     : manager->allowSpeechSkipping;
    if (!inCutscene)
        allowed = allowed && manager->allowGameplaySpeechSkipping && inGameplay;
    if (!allowed)
        return;
    if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
        playerInput->ResetMouseClick();
    if (manager->endScrollBeforeSkip && IsScrolling())
    {
        if (RunToNextBlockingGap())
            return;
        ExtendTime();
        StopScrolling();
        return;
    }
    EndMessage(true);
}

bool Speech::MenuCanShow(const Menu& menu) const
{
    return HasConditions(menu.speechMenuLimit, menu.speechMenuType, menu.limitToCharacters, menu.speechProximityLimit,
                         menu.speechProximityDistance);
}

bool Speech::HasConditions(SpeechMenuLimit speechMenuLimit, SpeechMenuType speechMenuType,
                           const std::string& limitToCharacters, SpeechProximityLimit speechProximityLimit,
                           float speechProximityDistance) const
{
    if (speechProximityDistance > 0 && speaker)
    {
        Ref<Transform> from;
        if (speechProximityLimit == SpeechProximityLimit::LimitByDistanceToPlayer)
        {
            if (const Ref<Player> player = VaraZirizev::GetPlayer())
                from = player->GetTransform();
        }
        else if (speechProximityLimit == SpeechProximityLimit::LimitByDistanceToCamera)
            if (const Ref<MainCamera> camera = VaraZirizev::GetMainCamera())
                from = camera->GetTransform();
        if (from && glm::distance(from->Position(), speaker->GetTransform()->Position()) > speechProximityDistance)
            return false;
    }

    if (speechMenuLimit == SpeechMenuLimit::BlockingOnly && isBackground)
        return false;
    if (speechMenuLimit == SpeechMenuLimit::BackgroundOnly && !isBackground)
        return false;

    std::string listed = limitToCharacters;
    if (!listed.starts_with(';'))
        listed.insert(0, ";");
    if (!listed.ends_with(';'))
        listed += ';';
    const auto isListed = [&] {
        if (!speaker)
            return false;
        if (Text::Contains(listed, ";" + GetSpeaker(0) + ";"))
            return true;
        return speaker->IsPlayer() && Text::Contains(listed, ";Player;");
    };

    switch (speechMenuType)
    {
    case SpeechMenuType::All: return true;
    case SpeechMenuType::CharactersOnly: return static_cast<bool>(speaker);
    case SpeechMenuType::NarrationOnly: return !speaker;
    case SpeechMenuType::SpecificCharactersOnly: return isListed();
    case SpeechMenuType::AllExceptSpecificCharacters: return speaker && !isListed();
    }
    return true;
}

void Speech::ReplaceDisplayText(const std::string& newDisplayText, bool resetScrollAmount)
{
    InitSpeech(newDisplayText, resetScrollAmount);
}

Color Speech::GetColour() const
{
    return speaker ? speaker->speechColor : Color::white;
}

Ref<Engine::Texture> Speech::GetPortrait() const
{
    return speaker ? speaker->GetPortrait().texture : Ref<Engine::Texture>{};
}

Ref<Engine::Sprite> Speech::GetPortraitSprite() const
{
    return speaker ? speaker->GetPortraitSprite() : Ref<Engine::Sprite>{};
}

bool Speech::IsAnimating() const
{
    return speaker && speaker->GetPortrait().isAnimated;
}

Rect Speech::GetAnimatedRect() const
{
    return speaker ? speaker->GetAnimatedPortraitRect() : Rect{0, 0, 1, 1};
}

std::string Speech::GetSpeaker(int languageNumber) const
{
    if (!speaker)
        return {};
    // A speaker with a named hotspot speaks under the hotspot's name.
    if (const Ref<Hotspot> hotspot = speaker->GetComponent<Hotspot>(); hotspot && !hotspot->hotspotName.empty())
        return hotspot->GetName(languageNumber);
    return speaker->GetName(languageNumber);
}

void Speech::UpdateVolume()
{
    if (!audioSource)
        return;
    if (!speaker)
    {
        if (const Ref<Dialog> dialog = VaraZirizev::GetDialog(); dialog && dialog->narratorSound)
        {
            dialog->narratorSound->SetMaxVolume();
            dialog->narratorSound->SnapSmoothVolume();
        }
        return;
    }
    // The speaker's speech sound keeps a volume of its own, which the player's speech volume scales.
    const float optionVolume = Options::GetSpeechVolume();
    speaker->SetSpeechVolume(optionVolume);
    if (const Ref<Sound> sound = speaker->speechSound)
    {
        sound->SnapSmoothVolume();
        audioSource->volume = sound->smoothVolume;
    }
    else
        audioSource->volume = optionVolume;
}

void Speech::EndBackgroundSpeechAudio(Ref<Char> newSpeaker)
{
    if (isBackground && hasAudio && speaker != newSpeaker)
        EndSpeechAudio();
}

void Speech::EndSpeechAudio()
{
    if (!hasAudio || !audioSource)
        return;
    if (!speaker)
    {
        if (const Ref<Dialog> dialog = VaraZirizev::GetDialog(); dialog && dialog->narratorSound)
        {
            dialog->narratorSound->Stop();
            return;
        }
    }
    audioSource->Stop();
}

void Speech::SetSpeakerTalking(bool isTalking)
{
    if (!speaker)
        return;
    markedTalking = isTalking;
    if (isTalking)
        speaker->isTalking = true;
    else
        speaker->StopSpeaking();
}

void Speech::SetExpression(int expressionID) const
{
    if (speaker)
        speaker->SetExpression(expressionID);
}

} // namespace Ovix
