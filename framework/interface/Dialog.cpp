/*
 * Runs the lines of speech that are on show, from their start to their removal. Both StartDialog
 * forms end in Begin, which closes the speaker's earlier lines, creates the new one and adds it to
 * speechList, oldest first. From then on _Update passes it input and _LateUpdate refreshes its
 * display, until it is no longer alive or something kills it. Every removal goes through
 * EndSpeech, which keeps the menus, the volumes and the listeners in step with the list. A line
 * that has died can stay in the list for some frames, so several of the queries test isAlive as
 * well.
 */
#include "framework/interface/Dialog.h"

#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/actionlists/ActionListManager.h"
#include "framework/audio/Sound.h"
#include "framework/characters/Char.h"
#include "framework/characters/LipSyncShape.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/RuntimeVariables.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/LipSyncFile.h"
#include "framework/interface/PlayerInput.h"
#include "framework/interface/PlayerMenus.h"
#include "framework/interface/SpeechManager.h"

#include <fmt/format.h>

#include <ranges>

namespace Ovix
{

namespace
{

/// Lip sync from text reads this many characters a second, at a speed of 1.
constexpr float textLipSyncRate = 15;
/// The longest letter group tried.
constexpr int longestLetterGroup = 5;

} // namespace

void Dialog::Describe(TypeBuilder<Dialog>& type)
{
    // The running lines are not among these fields.
    type.Field("narratorSound", &Dialog::narratorSound)
        .Field("conversationDelay", &Dialog::conversationDelay)
        .Field("richTextTags", &Dialog::richTextTags)
        .Field("speechEventTokenKeys", &Dialog::speechEventTokenKeys);
}
ENGINE_REGISTER(Dialog);

void Dialog::OnEnable()
{
    // A scene being set up and a manual switch-off are handled alike: the lines end and their
    // characters stop, but the subtitle menus are not forced off.
    Listen(EventManager::OnInitialiseScene, &Dialog::OnInitialiseScene);
    Listen(EventManager::OnManuallyTurnOvixOff, &Dialog::OnManuallyTurnOvixOff);
    Listen(EventManager::OnChangeVolume, &Dialog::OnChangeVolume);
}

void Dialog::OnInitialiseScene()
{
    KillDialog(true, false);
}

void Dialog::OnManuallyTurnOvixOff()
{
    KillDialog(true, false);
}

void Dialog::OnChangeVolume(SoundType soundType, float /*volume*/)
{
    // Lines of speech follow the speech volume alone, so changes to other sound types are ignored.
    if (soundType != SoundType::Speech)
        return;
    for (const std::shared_ptr<Speech>& speech : speechList)
        speech->UpdateVolume();
}

void Dialog::UpdateAllVolumes() const
{
    if (const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler())
        stateHandler->UpdateAllMaxVolumes();
}

std::shared_ptr<Speech> Dialog::StartDialog(Ref<Char> _speaker, const std::string& _text, bool isBackground, int lineID,
                                            bool noAnimation, bool preventSkipping,
                                            Ref<Engine::AudioClip> audioOverride)
{
    // Asking also marks the line. A refusal gives null, so callers must be ready for no speech at
    // all.
    if (const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages())
        if (!languages->MarkLineAsSpoken(lineID))
            return nullptr;

    const Ref<ActionListManager> lists = VaraZirizev::GetActionListManager();
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    const bool blocked = lists && lists->IsGameplayBlocked();
    const bool scriptedCutscene = stateHandler && stateHandler->EnforceCutsceneMode();
    // While gameplay is neither blocked nor in a scripted cutscene, the line becomes a background
    // one whatever the caller asked for. The overload that takes only a line ID skips this step
    // and keeps the caller's choice.
    if (!blocked && !scriptedCutscene)
        isBackground = true;

    return Begin(_speaker, _text, isBackground, lineID, noAnimation, preventSkipping, audioOverride);
}

std::shared_ptr<Speech> Dialog::StartDialog(Ref<Char> _speaker, int lineID, bool isBackground, bool noAnimation)
{
    const Ref<SpeechManager> manager = VaraZirizev::GetSpeechManager();
    const SpeechLine* line = manager ? manager->GetLine(lineID) : nullptr;
    // The lookup comes before the marking, so an unknown ID is never marked as spoken.
    if (!line)
    {
        OvixDebug::LogWarning(
            fmt::format("Cannot start dialog because the line ID {} was not found in the Speech Manager.", lineID));
        return nullptr;
    }
    const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages();
    if (languages && !languages->MarkLineAsSpoken(lineID))
        return nullptr;
    // The table of the voice language holds the translations once the options have chosen one.
    const bool translated = languages && languages->speechLinesDictionary.contains(lineID);
    // A line that is missing from the dictionary is spoken with the text stored in the Speech
    // Manager.
    const std::string text = translated ? languages->GetCurrentLanguageText(lineID) : line->text;
    return Begin(_speaker, text, isBackground, lineID, noAnimation, false, {});
}

std::shared_ptr<Speech> Dialog::Begin(Ref<Char> speaker, const std::string& text, bool isBackground, int lineID,
                                      bool noAnimation, bool preventSkipping, Ref<Engine::AudioClip> audioOverride)
{
    // A speaker has one line at a time, and an empty speaker counts as one too, so new narration
    // ends the old. Going backwards keeps the indices still to be visited valid while EndSpeech
    // erases. The speaker is not told to stop, since the next line follows at once.
    for (int i = static_cast<int>(speechList.size()) - 1; i >= 0; --i)
        if (speechList[static_cast<std::size_t>(i)]->speaker == speaker)
            EndSpeech(i, false);

    auto speech = std::make_shared<Speech>(speaker, isBackground, noAnimation, preventSkipping);
    // The line begins before it joins the list, so during this call the queries below do not find
    // it yet.
    speech->Begin(text, lineID, audioOverride);
    speechList.push_back(speech);
    if (const Ref<RuntimeVariables> variables = VaraZirizev::GetRuntimeVariables())
        variables->AddToSpeechLog(speech->log);
    // The menus receive the line after it has joined the list, so a search of the list from there
    // finds it.
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
        playerMenus->AssignSpeechToMenu(speech);

    if (speech->hasAudio)
    {
        const Ref<SpeechManager> manager = VaraZirizev::GetSpeechManager();
        // Only the sound of the other background lines is ended here; the lines themselves stay in
        // the list.
        if (manager && manager->relegateBackgroundSpeechAudio)
            for (const std::shared_ptr<Speech>& other : speechList)
                if (other != speech && other->isBackground)
                    other->EndSpeechAudio();
        UpdateAllVolumes();
    }
    return speech;
}

void Dialog::_Update()
{
    const Ref<StateHandler> stateHandler = VaraZirizev::GetStateHandler();
    // The button that ends a conversation is read before the pause test, so that test does not
    // hold it back.
    if (stateHandler && stateHandler->GetGameState() == GameState::DialogOptions)
    {
        if (const Ref<PlayerInput> playerInput = VaraZirizev::GetPlayerInput())
            if (playerInput->InputGetButtonDown("EndConversation"))
                playerInput->EndConversation();
    }
    // A pause stops only the input; _LateUpdate has no such test and goes on refreshing the
    // display.
    if (stateHandler && stateHandler->IsPaused())
        return;
    // By index and holding each line, since a line may end others while it reacts; no copy of the list each frame.
    for (std::size_t i = 0; i < speechList.size(); ++i)
        if (const std::shared_ptr<Speech> speech = speechList[i]; speech->isAlive)
            speech->UpdateInput();
}

void Dialog::_LateUpdate()
{
    for (std::size_t i = 0; i < speechList.size(); ++i)
    {
        // The copy keeps the line in existence even if its own update takes it out of the list.
        const std::shared_ptr<Speech> speech = speechList[i];
        speech->UpdateDisplay();
    }
    // One dead line leaves the list each frame.
    for (std::size_t i = 0; i < speechList.size(); ++i)
        if (!speechList[i]->isAlive)
        {
            // The oldest dead line goes first, and its character is not told to stop. If three
            // lines die in one frame, they leave over three frames.
            EndSpeech(static_cast<int>(i), false);
            break;
        }
}

void Dialog::EndSpeech(int i, bool stopCharacter)
{
    if (i < 0 || i >= static_cast<int>(speechList.size()))
        return;
    // Erasing drops the list's hold on the line, yet the volume test and the event below still
    // need it, so a reference is kept here.
    const std::shared_ptr<Speech> speech = speechList[static_cast<std::size_t>(i)];
    if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
        playerMenus->RemoveSpeechFromMenu(speech);
    // A speaker stops its own speech. Narration has no character to do so, and its audio is ended
    // directly. Without stopCharacter the audio is left alone here.
    if (stopCharacter)
    {
        if (speech->speaker)
            speech->speaker->StopSpeaking();
        else
            speech->EndSpeechAudio();
    }
    // Marked dead before the erase, so that anyone still holding the line can tell that it is
    // over.
    speech->isAlive = false;
    speechList.erase(speechList.begin() + i);
    // This follows the erase, so that FoundAudio no longer counts the ended line when the volumes
    // are worked out.
    if (speech->hasAudio)
        UpdateAllVolumes();
    // The event comes last: listeners see a list without the line and may start or end others.
    if (const Ref<EventManager> events = VaraZirizev::GetEventManager())
        events->Call_OnStopSpeech(speech, speech->speaker);
}

void Dialog::KillDialog(bool stopCharacter, bool forceMenusOff, SpeechMenuLimit speechMenuLimit,
                        SpeechMenuType speechMenuType, const std::string& limitToCharacters)
{
    bool any = false;
    for (int i = static_cast<int>(speechList.size()) - 1; i >= 0; --i)
    {
        // Ending a line calls out to menus, characters and listeners, which may shorten the list
        // further, so the index is checked again on each pass.
        if (i >= static_cast<int>(speechList.size()))
            continue;
        if (!speechList[static_cast<std::size_t>(i)]->HasConditions(speechMenuLimit, speechMenuType, limitToCharacters,
                                                                    SpeechProximityLimit::NoLimit, 0))
            continue;
        EndSpeech(i, stopCharacter);
        any = true;
    }
    // When no line matched, nothing else happens; even forceMenusOff then leaves the subtitles as
    // they are.
    if (!any)
        return;
    // EndSpeech updates the volumes only for lines with audio; this call covers silent ones too.
    UpdateAllVolumes();
    if (forceMenusOff)
        if (const Ref<PlayerMenus> playerMenus = VaraZirizev::GetPlayerMenus())
            playerMenus->ForceOffSubtitles();
}

void Dialog::KillDialog(const std::shared_ptr<Speech>& speech)
{
    // A null pointer is not in the list either, so it ends in the warning with an empty text.
    const int index = IndexOf(speech.get());
    if (index < 0)
    {
        OvixDebug::LogWarning("Cannot kill dialog '" + (speech ? speech->FullText() : std::string()) +
                              "' because it is not in the speech list.");
        return;
    }
    EndSpeech(index, true);
    UpdateAllVolumes();
}

void Dialog::EndSpeechByCharacter(Ref<Char> character)
{
    // Only the oldest line of the character ends, which is enough because Begin lets a speaker
    // keep no earlier one. An empty character ends the narration.
    for (std::size_t i = 0; i < speechList.size(); ++i)
        if (speechList[i]->speaker == character)
        {
            EndSpeech(static_cast<int>(i), true);
            return;
        }
}

int Dialog::IndexOf(const Speech* speech) const
{
    // Lines are compared by identity, so two lines with the same text or ID stay distinct.
    for (std::size_t i = 0; i < speechList.size(); ++i)
        if (speechList[i].get() == speech)
            return static_cast<int>(i);
    return -1;
}

std::shared_ptr<Speech> Dialog::GetLatestSpeech() const
{
    // The newest by start, which may already be dead but not yet removed.
    return speechList.empty() ? nullptr : speechList.back();
}

std::shared_ptr<Speech> Dialog::GetLiveSpeechWithID(int lineID) const
{
    for (const std::shared_ptr<Speech>& speech : speechList)
        if (speech->LineID() == lineID && speech->isAlive)
            return speech;
    return nullptr;
}

bool Dialog::FoundAudio() const
{
    // Counts dead lines that are still in the list, and asks whether a line has audio, not whether
    // it is playing; AudioIsPlaying answers the stricter question.
    return std::any_of(speechList.begin(), speechList.end(), [](const auto& speech) { return speech->hasAudio; });
}

bool Dialog::IsAnySpeechPlaying(bool ignoreBackgroundSpeech) const
{
    return std::any_of(speechList.begin(), speechList.end(), [&](const auto& speech) {
        // With the flag set, a list of nothing but background lines counts as silence.
        return speech->isAlive && !(ignoreBackgroundSpeech && speech->isBackground);
    });
}

std::string Dialog::GetSpeaker(int languageNumber) const
{
    const std::shared_ptr<Speech> latest = GetLatestSpeech();
    return latest ? latest->GetSpeaker(languageNumber) : std::string();
}

bool Dialog::CharacterIsSpeaking(Ref<Char> character) const
{
    return std::any_of(speechList.begin(), speechList.end(),
                       [&](const auto& speech) { return speech->isAlive && speech->speaker == character; });
}

bool Dialog::LineIsPlaying(int lineID) const
{
    return GetLiveSpeechWithID(lineID) != nullptr;
}

Ref<Char> Dialog::GetSpeakingCharacter() const
{
    // Searched from the newest. Narration has no speaker and is skipped, so the result can be
    // empty while a line is running.
    for (const std::shared_ptr<Speech>& speech : std::views::reverse(speechList))
        if (speech->isAlive && speech->speaker)
            return speech->speaker;
    return {};
}

bool Dialog::AudioIsPlaying() const
{
    return std::any_of(speechList.begin(), speechList.end(),
                       [](const auto& speech) { return speech->isAlive && speech->IsPlayingAudio(); });
}

Ref<Engine::AudioSource> Dialog::GetNarratorAudioSource()
{
    // Built on first use and kept, so later calls skip the search and the creation.
    if (narratorAudioSource)
        return narratorAudioSource;
    // A sound already assigned to the field is used as it is; only without one is a narrator
    // object made.
    if (!narratorSound)
    {
        // An existing folder object is shared, so a second one of that name is not created.
        Ref<GameObject> folder = GameObject::Find("_Sounds");
        if (!folder)
            folder = GameObject::Create("_Sounds");
        const Ref<GameObject> narrator = GameObject::Create("Narrator", folder->GetTransform());
        // The source is added first, so it is already on the object when the Sound arrives, and it
        // is kept from playing by itself.
        narrator->AddComponent<Engine::AudioSource>([](Engine::AudioSource& source) { source.playOnAwake = false; });
        narratorSound = narrator->AddComponent<Sound>([](Sound& sound) { sound.soundType = SoundType::Speech; });
    }
    narratorAudioSource = narratorSound->GetAudioSource();
    return narratorAudioSource;
}

void Dialog::PlayScrollAudio(Ref<Char> speaker)
{
    const Ref<SpeechManager> manager = VaraZirizev::GetSpeechManager();
    if (!manager)
        return;
    // A speaker's own scroll clip, when it has one, speaks for it in place of the manager's.
    const Ref<Engine::AudioClip> clip = !speaker                  ? manager->narrationTextScrollCLip
                                        : speaker->textScrollClip ? speaker->textScrollClip
                                                                  : manager->textScrollCLip;
    // Having no clip is a normal choice and passes silently, unlike a missing default sound below.
    // Narration does not fall back on the manager's clip for characters.
    if (!clip)
        return;
    // Looked up once from the scene and then kept; while it is missing, each call tries again.
    if (!defaultAudioSource)
        if (const Ref<SceneSettings> sceneSettings = VaraZirizev::GetSceneSettings();
            sceneSettings && sceneSettings->defaultSound)
            defaultAudioSource = sceneSettings->defaultSound->GetAudioSource();
    if (!defaultAudioSource)
    {
        OvixDebug::LogWarning(
            "Cannot play text scroll audio clip as no 'Default sound' has been defined in the Scene Manager");
        return;
    }
    // Unless every character is to be heard, a clip waits for the source to fall silent. The
    // source is the scene's default one, so other sounds playing on it hold the clip back too.
    if (manager->playScrollAudioEveryCharacter || !defaultAudioSource->IsPlaying())
        defaultAudioSource->PlayOneShot(clip);
}

std::vector<LipSyncShape> Dialog::GenerateLipSyncShapes(LipSyncMode mode, int lineID, Ref<Char> speaker,
                                                        const std::string& /*language*/, const std::string& message)
{
    const Ref<SpeechManager> manager = VaraZirizev::GetSpeechManager();
    const float speed = manager ? manager->lipSyncSpeed : 1.f;
    // Every result opens with frame 0 at time 0, so the caller gets at least one shape, even when
    // a mode adds nothing more.
    std::vector<LipSyncShape> shapes{LipSyncShape(0, 0, speed, textLipSyncRate)};
    if (!manager || mode == LipSyncMode::VolumeLipSync2D)
        return shapes;

    if (mode == LipSyncMode::FromSpeechText)
    {
        // Decoded so that positions count characters rather than bytes; otherwise accented letters
        // would stretch the timing. Both the text and the groups are put in lower case, so
        // matching ignores case.
        const std::u32string text = Text::Decode(Text::ToLower(message));
        std::vector<std::vector<std::u32string>> groups;
        for (const std::string& entry : manager->phonemes)
        {
            // A group list is added even for an entry without letters, because the position in
            // groups must equal the position in phonemes, which becomes the shape's frame.
            groups.emplace_back();
            for (std::string_view group : Text::Split(entry, '/'))
                if (!group.empty())
                    groups.back().push_back(Text::Decode(Text::ToLower(group)));
        }
        // The step is taken in the body: by the group's length after a match, or else by one, so
        // the loop always moves on.
        for (std::size_t at = 0; at < text.size();)
        {
            bool matched = false;
            // Longest first, so that "th" wins over "t". With the entries "b/m", "th" and "e", the
            // text "the" gives frame 1 at position 0 and frame 2 at position 2. Groups of more
            // than five characters never match.
            for (int length = longestLetterGroup; length > 0 && !matched; --length)
            {
                if (at + static_cast<std::size_t>(length) > text.size())
                    continue;
                const std::u32string_view part = std::u32string_view(text).substr(at, static_cast<std::size_t>(length));
                // If two entries hold the same group, the earlier one wins.
                for (std::size_t entry = 0; entry < groups.size() && !matched; ++entry)
                    for (const std::u32string& group : groups[entry])
                        if (group == part)
                        {
                            // The time is given as a character position: at 15 characters a second
                            // and a speed of 1, position 30 comes after 2 seconds.
                            shapes.emplace_back(static_cast<int>(entry), static_cast<float>(at), speed,
                                                textLipSyncRate);
                            at += static_cast<std::size_t>(length);
                            matched = true;
                            break;
                        }
            }
            if (!matched)
            {
                // Spaces, punctuation and letters without a group return to frame 0 for one
                // character each.
                shapes.emplace_back(0, static_cast<float>(at), speed, textLipSyncRate);
                ++at;
            }
        }
        return shapes;
    }

    // The remaining modes get the opening shape alone.
    if (mode != LipSyncMode::ReadPamelaFile && mode != LipSyncMode::ReadSapiFile &&
        mode != LipSyncMode::ReadPapagayoFile)
        return shapes;
    const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages();
    const Ref<Engine::TextAsset> file =
        languages ? languages->GetSpeechLipsyncFile<Engine::TextAsset>(lineID, speaker) : Ref<Engine::TextAsset>();
    // A line without a lip sync file is no error; the opening shape is all it gets.
    if (!file)
        return shapes;
    // The three readers share the phoneme list that text matching uses, but each expects its own
    // file format, so the mode must suit the file.
    std::vector<LipSyncShape> read =
        mode == LipSyncMode::ReadPamelaFile ? LipSyncFile::ReadPamela(file->text, manager->phonemes)
        : mode == LipSyncMode::ReadSapiFile ? LipSyncFile::ReadSapi(file->text, manager->phonemes)
                                            : LipSyncFile::ReadPapagayo(file->text, manager->phonemes);
    // Appended, so the shape at time 0 stays in front of those from the file.
    shapes.insert(shapes.end(), read.begin(), read.end());
    return shapes;
}

} // namespace Ovix
