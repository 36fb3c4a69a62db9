#pragma once

#include "framework/core/Ovix_TextType.h"
#include "framework/core/SharedStrings.h"
#include "framework/core/Vocabulary.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class AudioClip;
}

namespace Ovix
{

class Char;

/// One line of the speech manager: a text that a player can read, under the line ID by which every part finds it,
/// with one translation for each language after the first, and the recorded speech of each.
struct SpeechLine
{
    /// The characters that may not stand in a speech file's name; each becomes "_".
    static constexpr std::array<std::u32string_view, 28> badChars = {
        U"/", U"`", U"'", U"!", U"@", U"£", U"$", U"%", U"^", U"&", U"*", U"(", U")", U"{",
        U"}", U":", U";", U".", U"|", U"<", U",", U">", U"?", U"#", U"-", U"=", U"+", U"-"};

    bool isPlayer = false;
    int lineID = 0;
    std::string scene;
    /// The speaker's name; empty for narration.
    std::string owner;
    std::string text;
    /// For translators and voice actors.
    std::string description;
    Ovix_TextType textType = Ovix_TextType::Speech;
    /// Entry k − 1 holds language k. Plain copies share it with the line they came from.
    SharedStrings translationText;
    Ref<Engine::AudioClip> customAudioClip;
    Ref<Asset> customLipsyncFile;
    /// Entry k − 1 for language k.
    std::vector<Ref<Engine::AudioClip>> customTranslationAudioClips;
    std::vector<Ref<Asset>> customTranslationLipsyncFiles;
    int tagID = 0;
    bool onlyPlaySpeechOnce = false;
    bool alwaysRetainInSpeechManager = false;
    std::string customFilename;
    bool gotCommentFromDescription = false;

    SpeechLine() = default;
    /// The run-time copy for a voice language: the scalar fields and the same translation list; the recordings of
    /// that language only (language 0's for another language only with fallback audio).
    SpeechLine(const SpeechLine& line, int voiceLanguage);

    /// "Player" for the player's line unless the player's real name is used, else `owner`.
    std::string GetSpeakerName() const;
    bool SeparatePlayerAudio() const;
    /// Of the recorded file, within the speech or lip-sync folder; ends in "/" unless empty.
    std::string GetRelativePath(std::string_view language, bool forLipsync, std::string_view overrideName) const;
    std::string GetFilename(std::string_view overrideName = {}) const;
    std::string GetSubfolderPath(std::string_view overrideName = {}) const;
    /// The subfolder name followed by the line ID.
    std::string DefaultFilename(std::string_view overrideName = {}) const;
    std::string GetAutoAssetPathAndName(std::string_view language, bool forLipsync,
                                        std::string_view overrideName = {}) const;

    /// `name` with each character of badChars and each double quote turned into "_"; other characters stay.
    static std::string ReplaceBadChars(std::string_view name);

    static void Describe(TypeBuilder<SpeechLine>& type);
};

} // namespace Ovix
