#pragma once

#include "framework/core/Ovix_TextType.h"
#include "framework/core/Vocabulary.h"
#include "framework/interface/SpeechLine.h"

#include <functional>
#include <string>
#include <vector>

namespace Ovix
{

class Char;

/// How a line's recorded speech is found.
enum class ReferenceSpeechFiles
{
    ByDirectReference = 0,
    ByNamingConvention = 1,
    ByAssetBundle = 2,
    ByAddressable = 3,
};

enum class LipSyncMode
{
    Off = 0,
    FromSpeechText = 1,
    ReadPamelaFile = 2,
    ReadSapiFile = 3,
    ReadPapagayoFile = 4,
    FaceAnimPackage = 5,
    VolumeLipSync2D = 6,
    PhonemePackage = 7,
};

/// Where lip sync shows: on the portrait alone, on the character too, or on a texture of its mesh.
enum class LipSyncOutput
{
    Portrait = 0,
    PortraitAndGameObject = 1,
    GameObjectTexture = 2,
};

/// A designer's label for speech lines, which carry its ID.
struct SpeechTag
{
    int ID = 0;
    std::string label;

    /// A tag with the lowest ID that none of `existing` has, and no label.
    static SpeechTag New(const std::vector<SpeechTag>& existing);

    static void Describe(TypeBuilder<SpeechTag>& type);
};

/// The designer's table of every text a player can read, the game's languages, and where recorded speech is found.
/// How speech is displayed is set here too.
class SpeechManager : public Asset
{
public:
    /// Line ID, speaker, language name, whether for lip sync: the path and name of a speech file, in place of the
    /// naming convention.
    using AutoAssetPathAndNameOverride = std::function<std::string(int, Ref<Char>, const std::string&, bool)>;

    std::vector<SpeechLine> lines;
    std::vector<SpeechTag> speechTags;
    /// Entry 0 is the untranslated language.
    std::vector<std::string> languages;
    /// Flags for each language, as 0 or 1.
    std::vector<int> languageIsRightToLeft;
    /// Each language's speech bundle, a folder of the streaming assets.
    std::vector<std::string> languageAudioAssetBundles;
    std::vector<std::string> languageLipsyncAssetBundles;
    /// Voice and text languages are chosen apart.
    bool separateVoiceAndTextLanguages = false;
    /// The untranslated language is not offered to the player once there is a translation.
    bool ignoreOriginalText = false;
    /// Ovix_TextTypeFlags.
    int translatableTextTypes = static_cast<int>(Ovix_TextTypeFlags::All);
    ReferenceSpeechFiles referenceSpeechFiles = ReferenceSpeechFiles::ByDirectReference;
    bool translateAudio = true;
    bool fallbackAudio = false;
    std::string autoSpeechFolder = "Speech";
    std::string autoLipsyncFolder = "Lipsync";
    bool placeAudioInSubfolders = false;
    bool usePlayerRealName = false;
    bool separateSharedPlayerAudio = false;
    LipSyncMode lipSyncMode = LipSyncMode::Off;
    LipSyncOutput lipSyncOutput = LipSyncOutput::Portrait;

    // How lines are shown.
    bool scrollSubtitles = true;
    bool scrollNarration = false;
    /// Characters a second, at the scroll factor of one half.
    float textScrollSpeed = 50;
    Ref<Engine::AudioClip> textScrollCLip;
    Ref<Engine::AudioClip> narrationTextScrollCLip;
    bool playScrollAudioEveryCharacter = true;
    bool displayForever = false;
    bool displayNarrationForever = false;
    bool playAnimationForever = true;
    bool canSkipWithMouseClicks = true;
    /// Seconds.
    float minimumDisplayTime = 1;
    /// Seconds of display for each character.
    float screenTimeFactor = 0.1f;
    bool allowSpeechSkipping = false;
    bool allowGameplaySpeechSkipping = false;
    /// Seconds before a line may be skipped.
    float skipThresholdTime = 0;
    bool endScrollBeforeSkip = false;
    bool scrollingTextFactorsLength = false;
    bool syncSubtitlesToAudio = false;
    bool searchAudioFiles = true;
    bool forceSubtitles = true;
    bool relegateBackgroundSpeechAudio = false;
    bool resetExpressionsEachLine = true;
    /// One entry for each mouth shape: its letter groups, separated by "/".
    std::vector<std::string> phonemes;
    float lipSyncSpeed = 1;
    /// 0..1: how much music and effects are lowered while speech audio plays.
    float musicDucking = 0;
    /// Each line of a speech action's text (split at newlines) is spoken as a line of its own.
    bool separateLines = false;
    /// Seconds between two separated lines.
    float separateLinePause = 1;
    /// Seconds that a speech action waits after its last line, added to the action's own.
    float waitTimeOffset = 0;
    float sfxDucking = 0;

    AutoAssetPathAndNameOverride GetAutoAssetPathAndNameOverride;

    /// The first line with that ID, or null.
    const SpeechLine* GetLine(int lineID) const;
    bool IsTextTypeTranslatable(Ovix_TextType textType) const;
    bool UseFileBasedLipSyncing() const;
    /// With "/" at the end, or empty.
    std::string AutoSpeechFolder() const;
    std::string AutoLipsyncFolder() const;
    /// "" for an unknown line.
    std::string GetLineFilename(int lineID, const std::string& speakerName = {}) const;
    /// "" for an unknown line.
    std::string GetAutoAssetPathAndName(int lineID, Ref<Char> speaker, const std::string& language,
                                        bool forLipsync) const;

    static void Describe(TypeBuilder<SpeechManager>& type);
};

} // namespace Ovix
