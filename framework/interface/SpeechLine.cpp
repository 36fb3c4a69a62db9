/*
 * Builds the names and folder paths under which a line's recorded speech and lip-sync data are
 * looked up, and makes the reduced copy of a line for one voice language. GetAutoAssetPathAndName
 * joins GetRelativePath and GetFilename, and both rest on GetSubfolderPath, which picks the
 * speaker's name and cleans it with ReplaceBadChars. The speech manager's settings are read afresh
 * on every call, so the same line gives another path once a setting changes.
 */
#include "framework/interface/SpeechLine.h"

#include "engine/audio/AudioClip.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/SpeechManager.h"

#include <algorithm>

namespace Ovix
{

namespace
{

// Used both as a folder name and as the owner that SeparatePlayerAudio compares with, so another
// value here would move recordings and change which lines count as shared.
constexpr std::string_view playerName = "Player";
constexpr std::string_view narratorName = "Narrator";

// Keeps the list's length, so that entry k − 1 still stands for language k. Three entries and
// index 1 give none, the second entry, none; an index outside the list leaves every entry empty.
template <class T>
std::vector<Ref<T>> OnlyEntry(const std::vector<Ref<T>>& entries, int index)
{
    std::vector<Ref<T>> kept(entries.size());
    if (Engine::HasIndex(entries, index))
        kept[index] = entries[index];
    return kept;
}

bool UsesPlayerRealName()
{
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    return speechManager && speechManager->usePlayerRealName;
}

} // namespace

// The plain copy comes first, so a field added to the struct is carried over without being named
// here; the body then only drops or narrows recordings.
SpeechLine::SpeechLine(const SpeechLine& line, int voiceLanguage) : SpeechLine(line)
{
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    const bool fallbackAudio = speechManager && speechManager->fallbackAudio;
    // Language 0 keeps its own recordings, and another language keeps them only as a fallback.
    // Without a speech manager there is no fallback.
    if (voiceLanguage > 0 && !fallbackAudio)
    {
        customAudioClip = {};
        customLipsyncFile = {};
    }
    // Voice language 2 keeps index 1. Language 0 asks for index −1, which keeps no translated
    // recording.
    customTranslationAudioClips = OnlyEntry(line.customTranslationAudioClips, voiceLanguage - 1);
    customTranslationLipsyncFiles = OnlyEntry(line.customTranslationLipsyncFiles, voiceLanguage - 1);
}

std::string SpeechLine::GetSpeakerName() const
{
    if (isPlayer && !UsesPlayerRealName())
        return std::string(playerName);
    return owner;
}

// True only for a speech line owned by exactly "Player" while real names and separate audio are on
// and player switching is not allowed. If either manager is absent the answer is false, and
// GetSubfolderPath then ignores the override name.
bool SpeechLine::SeparatePlayerAudio() const
{
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
    return isPlayer && textType == Ovix_TextType::Speech && owner == playerName && speechManager &&
           speechManager->usePlayerRealName && speechManager->separateSharedPlayerAudio && settings &&
           settings->playerSwitching == PlayerSwitching::DoNotAllow;
}

std::string SpeechLine::GetSubfolderPath(std::string_view overrideName) const
{
    if (!overrideName.empty() && SeparatePlayerAudio())
        return ReplaceBadChars(overrideName);
    // The order of the cases matters: an empty owner means narration even when the line is marked
    // as the player's.
    if (owner.empty())
        return std::string(narratorName);
    if (isPlayer && textType == Ovix_TextType::Speech && !UsesPlayerRealName())
        return std::string(playerName);
    return ReplaceBadChars(owner);
}

std::string SpeechLine::DefaultFilename(std::string_view overrideName) const
{
    return GetSubfolderPath(overrideName) + Text::FromInt(lineID);
}

std::string SpeechLine::GetFilename(std::string_view overrideName) const
{
    // Recorded files are named by this rule, so a speaker's name always wins over the custom name.
    if (!customFilename.empty() && overrideName.empty())
        return customFilename;
    return DefaultFilename(overrideName);
}

// With the folder "Speech", the language "French", the owner "Anna" and both folder options on,
// the result is "Speech/French/Anna/". Without a speech manager it is empty, and
// GetAutoAssetPathAndName returns the bare file name.
std::string SpeechLine::GetRelativePath(std::string_view language, bool forLipsync, std::string_view overrideName) const
{
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    if (!speechManager)
        return {};
    std::string path = forLipsync ? speechManager->AutoLipsyncFolder() : speechManager->AutoSpeechFolder();
    if (!language.empty() && speechManager->translateAudio)
        path.append(language).append("/");
    if (speechManager->placeAudioInSubfolders)
        path.append(GetSubfolderPath(overrideName)).append("/");
    return path;
}

std::string SpeechLine::GetAutoAssetPathAndName(std::string_view language, bool forLipsync,
                                                std::string_view overrideName) const
{
    return GetRelativePath(language, forLipsync, overrideName) + GetFilename(overrideName);
}

// Works by code point, not by byte, so "£" becomes one "_" although it takes two bytes in UTF-8,
// and accented letters are copied whole. "Mr. O'Neil" becomes "Mr_ O_Neil".
std::string SpeechLine::ReplaceBadChars(std::string_view name)
{
    std::string result;
    result.reserve(name.size());
    std::size_t offset = 0;
    while (offset < name.size())
    {
        const std::size_t start = offset;
        // Moves `offset` past the character, which both ends the loop and marks the bytes to copy.
        const char32_t codePoint = Text::NextCodePoint(name, offset);
        const bool bad = codePoint == U'"' || std::any_of(badChars.begin(), badChars.end(),
                                                          [&](auto badChar) { return badChar.front() == codePoint; });
        if (bad)
            result += '_';
        else
            result.append(name.substr(start, offset - start));
    }
    return result;
}

void SpeechLine::Describe(TypeBuilder<SpeechLine>& type)
{
    type.Field("isPlayer", &SpeechLine::isPlayer)
        .Field("lineID", &SpeechLine::lineID)
        .Field("scene", &SpeechLine::scene)
        .Field("owner", &SpeechLine::owner)
        .Field("text", &SpeechLine::text)
        .Field("description", &SpeechLine::description)
        .Field("textType", &SpeechLine::textType)
        .Field("translationText", &SpeechLine::translationText)
        .Field("customAudioClip", &SpeechLine::customAudioClip)
        .Field("customLipsyncFile", &SpeechLine::customLipsyncFile)
        .Field("customTranslationAudioClips", &SpeechLine::customTranslationAudioClips)
        .Field("customTranslationLipsyncFiles", &SpeechLine::customTranslationLipsyncFiles)
        .Field("tagID", &SpeechLine::tagID)
        .Field("onlyPlaySpeechOnce", &SpeechLine::onlyPlaySpeechOnce)
        .Field("alwaysRetainInSpeechManager", &SpeechLine::alwaysRetainInSpeechManager)
        .Field("customFilename", &SpeechLine::customFilename)
        .Field("gotCommentFromDescription", &SpeechLine::gotCommentFromDescription);
}

} // namespace Ovix
