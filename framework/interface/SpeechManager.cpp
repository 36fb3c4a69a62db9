/*
 * Looks up lines in the speech table by ID and turns them into file names and paths for their
 * recordings. Path requests find the line first, then go either to the installed override or to
 * the line's own naming rules, which read the folder settings back from the speech manager that
 * VaraZirizev returns. Tags get their free IDs here, and the type descriptions tie the settings to
 * their names.
 */
#include "framework/interface/SpeechManager.h"

#include "engine/audio/AudioClip.h"
#include "framework/characters/Char.h"

#include <algorithm>

namespace Ovix
{

namespace
{

// "Speech" becomes "Speech/", and "Speech/" is left alone. An empty folder must stay empty, since
// a lone "/" would turn a relative path into one from the root.
std::string AsFolder(const std::string& folder)
{
    if (folder.empty() || folder.back() == '/')
        return folder;
    return folder + "/";
}

} // namespace

// When two lines share an ID, the later one is never found. The pointer refers to an element of
// `lines`, so it must not be kept across a change to that list.
const SpeechLine* SpeechManager::GetLine(int lineID) const
{
    return Engine::FindIf(lines, [lineID](const SpeechLine& line) { return line.lineID == lineID; });
}

// The setting is held as a plain int and has to be cast back to the flags type before the test.
bool SpeechManager::IsTextTypeTranslatable(Ovix_TextType textType) const
{
    return HasFlag(static_cast<Ovix_TextTypeFlags>(translatableTextTypes), textType);
}

// The phoneme package counts as file-based too, while FaceAnimPackage and VolumeLipSync2D do not.
// A mode added to the enum gives false until it is listed here.
bool SpeechManager::UseFileBasedLipSyncing() const
{
    return lipSyncMode == LipSyncMode::ReadPamelaFile || lipSyncMode == LipSyncMode::ReadSapiFile ||
           lipSyncMode == LipSyncMode::ReadPapagayoFile || lipSyncMode == LipSyncMode::PhonemePackage;
}

// SpeechLine::GetRelativePath appends the language or subfolder straight after this, so without
// the closing "/" the names would run together, as in "SpeechFrench/".
std::string SpeechManager::AutoSpeechFolder() const
{
    return AsFolder(autoSpeechFolder);
}

std::string SpeechManager::AutoLipsyncFolder() const
{
    return AsFolder(autoLipsyncFolder);
}

// Passing a speaker name changes more than the name: SpeechLine::GetFilename then skips the line's
// custom file name. Leave it empty to get the custom name where there is one.
std::string SpeechManager::GetLineFilename(int lineID, const std::string& speakerName) const
{
    const SpeechLine* line = GetLine(lineID);
    return line ? line->GetFilename(speakerName) : std::string();
}

std::string SpeechManager::GetAutoAssetPathAndName(int lineID, Ref<Char> speaker, const std::string& language,
                                                   bool forLipsync) const
{
    const SpeechLine* line = GetLine(lineID);
    if (!line)
        return {};
    // Tested after the lookup, so the override is never called for an unknown ID. It replaces the
    // whole path, folders included, and its result is returned as it is.
    if (GetAutoAssetPathAndNameOverride)
        return GetAutoAssetPathAndNameOverride(lineID, speaker, language, forLipsync);
    // This is the name of the speaker's game object, not a display name. Any speaker with a named
    // object therefore bypasses the custom file name, while a null speaker lets it apply.
    const std::string overrideName = speaker ? speaker->GetGameObject()->Name() : std::string();
    return line->GetAutoAssetPathAndName(language, forLipsync, overrideName);
}

// Fills gaps: existing IDs 0, 1 and 3 give 2, and an empty list gives 0. The ID of a deleted tag
// can thus be handed out again, and lines still carrying it would then refer to the new tag. The
// caller has to add the result to the list, or the next call returns the same ID.
SpeechTag SpeechTag::New(const std::vector<SpeechTag>& existing)
{
    SpeechTag tag;
    // Walking again after each rise keeps the ID free even when the existing ones are out of order.
    for (bool taken = true; taken;)
    {
        // With the IDs 1 and 0 in that order, the passes try 0, then 1, then settle on 2. Each
        // pass but the last uses up one existing ID, so the loop ends after at most one pass more
        // than there are tags.
        taken =
            std::any_of(existing.begin(), existing.end(), [&](const SpeechTag& other) { return other.ID == tag.ID; });
        if (taken)
            ++tag.ID;
    }
    return tag;
}

void SpeechTag::Describe(TypeBuilder<SpeechTag>& type)
{
    type.Field("ID", &SpeechTag::ID).Field("label", &SpeechTag::label);
}

// The strings are separate from the members' identifiers, so renaming a member leaves its
// described name unchanged. GetAutoAssetPathAndNameOverride is not described, as it holds a
// function rather than data, and has to be set from code.
void SpeechManager::Describe(TypeBuilder<SpeechManager>& type)
{
    type.Field("lines", &SpeechManager::lines)
        .Field("speechTags", &SpeechManager::speechTags)
        .Field("languages", &SpeechManager::languages)
        .Field("languageIsRightToLeft", &SpeechManager::languageIsRightToLeft)
        .Field("languageAudioAssetBundles", &SpeechManager::languageAudioAssetBundles)
        .Field("languageLipsyncAssetBundles", &SpeechManager::languageLipsyncAssetBundles)
        .Field("separateVoiceAndTextLanguages", &SpeechManager::separateVoiceAndTextLanguages)
        .Field("ignoreOriginalText", &SpeechManager::ignoreOriginalText)
        .Field("translatableTextTypes", &SpeechManager::translatableTextTypes)
        .Field("referenceSpeechFiles", &SpeechManager::referenceSpeechFiles)
        .Field("translateAudio", &SpeechManager::translateAudio)
        .Field("fallbackAudio", &SpeechManager::fallbackAudio)
        .Field("autoSpeechFolder", &SpeechManager::autoSpeechFolder)
        .Field("autoLipsyncFolder", &SpeechManager::autoLipsyncFolder)
        .Field("placeAudioInSubfolders", &SpeechManager::placeAudioInSubfolders)
        .Field("usePlayerRealName", &SpeechManager::usePlayerRealName)
        .Field("separateSharedPlayerAudio", &SpeechManager::separateSharedPlayerAudio)
        .Field("lipSyncMode", &SpeechManager::lipSyncMode)
        .Field("lipSyncOutput", &SpeechManager::lipSyncOutput)
        .Field("scrollSubtitles", &SpeechManager::scrollSubtitles)
        .Field("scrollNarration", &SpeechManager::scrollNarration)
        .Field("textScrollSpeed", &SpeechManager::textScrollSpeed)
        .Field("textScrollCLip", &SpeechManager::textScrollCLip)
        .Field("narrationTextScrollCLip", &SpeechManager::narrationTextScrollCLip)
        .Field("playScrollAudioEveryCharacter", &SpeechManager::playScrollAudioEveryCharacter)
        .Field("displayForever", &SpeechManager::displayForever)
        .Field("displayNarrationForever", &SpeechManager::displayNarrationForever)
        .Field("playAnimationForever", &SpeechManager::playAnimationForever)
        .Field("canSkipWithMouseClicks", &SpeechManager::canSkipWithMouseClicks)
        .Field("minimumDisplayTime", &SpeechManager::minimumDisplayTime)
        .Field("screenTimeFactor", &SpeechManager::screenTimeFactor)
        .Field("allowSpeechSkipping", &SpeechManager::allowSpeechSkipping)
        .Field("allowGameplaySpeechSkipping", &SpeechManager::allowGameplaySpeechSkipping)
        .Field("skipThresholdTime", &SpeechManager::skipThresholdTime)
        .Field("endScrollBeforeSkip", &SpeechManager::endScrollBeforeSkip)
        .Field("scrollingTextFactorsLength", &SpeechManager::scrollingTextFactorsLength)
        .Field("syncSubtitlesToAudio", &SpeechManager::syncSubtitlesToAudio)
        .Field("searchAudioFiles", &SpeechManager::searchAudioFiles)
        .Field("forceSubtitles", &SpeechManager::forceSubtitles)
        .Field("relegateBackgroundSpeechAudio", &SpeechManager::relegateBackgroundSpeechAudio)
        .Field("resetExpressionsEachLine", &SpeechManager::resetExpressionsEachLine)
        .Field("phonemes", &SpeechManager::phonemes)
        .Field("lipSyncSpeed", &SpeechManager::lipSyncSpeed)
        .Field("musicDucking", &SpeechManager::musicDucking)
        .Field("separateLines", &SpeechManager::separateLines)
        .Field("separateLinePause", &SpeechManager::separateLinePause)
        .Field("waitTimeOffset", &SpeechManager::waitTimeOffset)
        .Field("sfxDucking", &SpeechManager::sfxDucking);
}
ENGINE_REGISTER(SpeechManager);

} // namespace Ovix
