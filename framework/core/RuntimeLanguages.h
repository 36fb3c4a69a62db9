#pragma once

#include "framework/core/ITranslatable.h"
#include "framework/core/Ovix_TextType.h"
#include "framework/core/Vocabulary.h"
#include "framework/interface/SpeechLine.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine
{
class AssetBundle;
class AudioClip;
class TextAsset;
} // namespace Engine

namespace Ovix
{

class Char;

/// The game's languages while it runs, on the persistent engine: the line table by ID for the voice language,
/// translations of any text, languages imported from CSV text in play, the lines that may be spoken only once, and
/// the recorded speech of a line.
class RuntimeLanguages : public Component
{
public:
    std::unordered_map<int, SpeechLine> speechLinesDictionary;
    std::vector<std::string> languages;
    std::vector<int> languageIsRightToLeft;
    std::vector<std::string> languageAudioAssetBundles;
    std::vector<std::string> languageLipsyncAssetBundles;
    std::string currentAudioAssetBundleName;
    std::string currentLipsyncAssetBundleName;
    bool isLoadingBundle = false;
    std::vector<int> spokenOnceSpeechLineIDs;

    void OnInitPersistentEngine();
    /// Copies the languages from the speech manager.
    void TransferFromManager();

    const std::vector<std::string>& Languages() const { return languages; }
    bool IsLoadingBundle() const { return isLoadingBundle; }
    const std::shared_ptr<Engine::AssetBundle>& CurrentAudioAssetBundle() const { return currentAudioAssetBundle; }
    /// Unloads the bundle it replaces unless the lip-sync role still holds it.
    void SetCurrentAudioAssetBundle(std::shared_ptr<Engine::AssetBundle> bundle);
    const std::shared_ptr<Engine::AssetBundle>& CurrentLipsyncAssetBundle() const { return currentLipsyncAssetBundle; }
    void SetCurrentLipsyncAssetBundle(std::shared_ptr<Engine::AssetBundle> bundle);

    /// Prepares the line table and the speech bundles for a voice language.
    virtual void LoadAssetBundle(int language);

    virtual Ref<Engine::AudioClip> GetSpeechAudioClip(int lineID, Ref<Char> speaker);
    template <class T>
    Ref<T> GetSpeechLipsyncFile(int lineID, Ref<Char> speaker)
    {
        const Ref<Asset> file = FindLipsyncFile(lineID, speaker);
        return file && dynamic_cast<T*>(file.Get()) ? Ref<T>(static_cast<T*>(file.Get())) : Ref<T>();
    }

    std::string GetTranslation(const std::string& originalText, int lineID, int language) const;
    /// The untranslated text when the speech manager does not translate texts of that type.
    std::string GetTranslation(const std::string& originalText, int lineID, int language, Ovix_TextType textType) const;
    /// In the current text language.
    std::string GetTranslatableText(const ITranslatable& translatable, int index = 0) const;
    std::string GetCurrentLanguageText(int lineID) const;
    /// A copy; none for −1 or an unknown line.
    std::optional<std::vector<std::string>> GetTranslations(int lineID) const;

    void UpdateRuntimeTranslation(int lineID, int languageIndex, const std::string& translationText);
    void ImportRuntimeTranslation(Ref<Engine::TextAsset> textAsset, const std::string& languageName, int newTextColumn,
                                  bool ignoreEmptyCells, bool isRTL);
    /// For text that comes from elsewhere than an asset; `sourceName` names it in messages.
    void ImportRuntimeTranslation(std::string_view csvText, std::string_view sourceName,
                                  const std::string& languageName, int newTextColumn, bool ignoreEmptyCells,
                                  bool isRTL);

    /// An unknown index or name answers for language 0.
    bool LanguageReadsRightToLeft(int languageIndex);
    bool LanguageReadsRightToLeft(std::string_view languageName);

    /// Whether the line may be spoken; a line that may be spoken once is marked by this.
    bool MarkLineAsSpoken(int lineID);
    /// "12:40:7".
    std::string GetSpokenLinesData() const;
    void SetSpokenLinesData(std::string_view data);
    // TODO(MainData): SaveMainData and LoadMainData carry these in spokenLinesData.
    /// A new game speaks every line afresh.
    void ClearSpokenLines() { spokenOnceSpeechLineIDs.clear(); }

    static void Describe(TypeBuilder<RuntimeLanguages>& type);

private:
    Task LoadAssetBundleTask(int language);
    Task LoadBundle(bool forLipsync, int bundleIndex);
    void CreateLanguage(const std::string& languageName, bool isRTL);
    void ProcessTranslationFile(int languageIndex, std::string_view csvText, int newTextColumn, bool ignoreEmptyCells);
    Ref<Asset> FindLipsyncFile(int lineID, Ref<Char> speaker);
    template <class T>
    Ref<T> FindSpeechFile(int lineID, Ref<Char> speaker, bool forLipsync);

    std::shared_ptr<Engine::AssetBundle> currentAudioAssetBundle;
    std::shared_ptr<Engine::AssetBundle> currentLipsyncAssetBundle;
};

} // namespace Ovix
