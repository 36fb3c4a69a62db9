/*
 * Serves translated text, speech audio and lipsync files while the game runs, and imports
 * languages from CSV. The language lists are first copied from the speech manager; LoadAssetBundle
 * then fills speechLinesDictionary, on which the text lookups, the direct file lookups and the
 * imports work, and loads bundles where they are used. Language 0 is the original, so language n
 * sits at index n - 1 of a line's translations but at index n of the language lists. Once-only
 * lines already spoken are recorded here and passed to and from the save data.
 */
#include "framework/core/RuntimeLanguages.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "framework/characters/Char.h"
#include "framework/core/CSVReader.h"
#include "framework/core/EventManager.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/References.h"
#include "framework/core/SettingsManager.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/SpeechManager.h"
#include "framework/save/MainData.h"
#include "framework/save/Options.h"

#include <fmt/format.h>

namespace Ovix
{

namespace
{

// Stands for a line break inside a CSV cell; the import turns it into a newline.
constexpr std::string_view lineBreakToken = "[break]";
constexpr char spokenLinesSeparator = ':';

/// The part of a path after its last "/".
std::string_view AssetNameOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string MissingTranslationWarning(const std::string& text, int lineID)
{
    return fmt::format("Cannot find translation for '{}' because it's Line ID ({}) was not found in the Speech "
                       "Manager.",
                       text, lineID);
}

} // namespace

void RuntimeLanguages::OnInitPersistentEngine()
{
    TransferFromManager();
}

void RuntimeLanguages::TransferFromManager()
{
    if (!VaraZirizev::GetReferences())
        return;
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    if (!speechManager)
        return;
    // Working on copies lets an import add languages and change reading directions without
    // altering the speech manager's own lists.
    languages = speechManager->languages;
    languageIsRightToLeft = speechManager->languageIsRightToLeft;
    languageAudioAssetBundles = speechManager->languageAudioAssetBundles;
    languageLipsyncAssetBundles = speechManager->languageLipsyncAssetBundles;
}

void RuntimeLanguages::SetCurrentAudioAssetBundle(std::shared_ptr<Engine::AssetBundle> bundle)
{
    // The bundle unloads once neither role holds it.
    currentAudioAssetBundle = std::move(bundle);
}

void RuntimeLanguages::SetCurrentLipsyncAssetBundle(std::shared_ptr<Engine::AssetBundle> bundle)
{
    currentLipsyncAssetBundle = std::move(bundle);
}

void RuntimeLanguages::LoadAssetBundle(int language)
{
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    if (!speechManager)
        return;

    // With direct references the dictionary is rebuilt on each call, since its entries are
    // constructed for the given language. In the other modes it is built only while it is empty.
    if (speechManager->referenceSpeechFiles == ReferenceSpeechFiles::ByDirectReference || speechLinesDictionary.empty())
    {
        speechLinesDictionary.clear();
        for (const SpeechLine& line : speechManager->lines)
            if (speechManager->IsTextTypeTranslatable(line.textType))
                // The first line of an ID wins, as in the speech manager's own lookup.
                speechLinesDictionary.try_emplace(line.lineID, line, language);
    }

    if (speechManager->referenceSpeechFiles == ReferenceSpeechFiles::ByAssetBundle)
    {
        // An earlier load is stopped first, or it could finish after the new one and put the
        // previous language's bundle back.
        StopAllTasks();
        StartTask(LoadAssetBundleTask(language));
    }
}

Task RuntimeLanguages::LoadAssetBundleTask(int language)
{
    isLoadingBundle = true;
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    // When audio is not translated, every language shares the bundle at index 0.
    const int bundleIndex = speechManager && !speechManager->translateAudio ? 0 : language;

    // The audio bundle goes first, because the lipsync load can then reuse it when both have the
    // same name.
    co_await LoadBundle(false, bundleIndex);
    if (speechManager && speechManager->UseFileBasedLipSyncing())
        co_await LoadBundle(true, bundleIndex);

    // Lowered before the event goes out, or a handler that asks for a clip would be told that the
    // bundle is still loading.
    isLoadingBundle = false;
    if (const Ref<EventManager> eventManager = VaraZirizev::GetEventManager())
        eventManager->Call_OnLoadSpeechAssetBundle(language);
}

Task RuntimeLanguages::LoadBundle(bool forLipsync, int bundleIndex)
{
    const std::vector<std::string>& names = forLipsync ? languageLipsyncAssetBundles : languageAudioAssetBundles;
    // A copy, so that the name outlives a change to the list while the task is suspended. An index
    // outside the list gives an empty name, which means that no bundle is wanted.
    const std::string wanted = Engine::HasIndex(names, bundleIndex) ? names[bundleIndex] : std::string();
    std::string& currentName = forLipsync ? currentLipsyncAssetBundleName : currentAudioAssetBundleName;
    if (wanted == currentName)
        co_return;

    const auto assign = [this, forLipsync](std::shared_ptr<Engine::AssetBundle> bundle) {
        if (forLipsync)
            SetCurrentLipsyncAssetBundle(std::move(bundle));
        else
            SetCurrentAudioAssetBundle(std::move(bundle));
    };

    if (wanted.empty())
    {
        assign({});
        currentName.clear();
        co_return;
    }
    if (forLipsync && wanted == currentAudioAssetBundleName && currentAudioAssetBundle)
    {
        // Both roles now share one bundle, and the file is not loaded a second time.
        assign(currentAudioAssetBundle);
        currentName = wanted;
        co_return;
    }

    const std::string path = fmt::format("{}/{}", Engine::AssetBundle::streamingAssetsFolder, wanted);
    // A bundle is never there in the frame that asks for it.
    co_await Engine::NextFrame();
    std::shared_ptr<Engine::AssetBundle> bundle = Engine::AssetBundle::LoadFromFile(path);
    if (!bundle)
    {
        // The previous bundle and its name stay in place, so a later request for the wanted name
        // does not match the current one and tries the load again.
        OvixDebug::LogWarning(fmt::format("Failed to load AssetBundle '{}'", path));
        co_return;
    }
    assign(std::move(bundle));
    currentName = wanted;
}

Ref<Engine::AudioClip> RuntimeLanguages::GetSpeechAudioClip(int lineID, Ref<Char> speaker)
{
    return FindSpeechFile<Engine::AudioClip>(lineID, speaker, false);
}

Ref<Asset> RuntimeLanguages::FindLipsyncFile(int lineID, Ref<Char> speaker)
{
    return FindSpeechFile<Asset>(lineID, speaker, true);
}

// Finds the speech file of a line for the current voice language, in the way the speech manager's
// reference mode asks for. The result is empty when nothing fits or when speech is not
// translatable. The template is defined in this source file, so its uses have to be here as well.
template <class T>
Ref<T> RuntimeLanguages::FindSpeechFile(int lineID, Ref<Char> speaker, bool forLipsync)
{
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    if (!speechManager || !speechManager->IsTextTypeTranslatable(Ovix_TextType::Speech))
        return {};

    const int language = Options::GetVoiceLanguage();
    // Empty for the original language and for an index outside the list. The fallback further down
    // passes an empty name too, to get the original's path.
    const std::string languageName =
        language > 0 && Engine::HasIndex(languages, language) ? languages[language] : std::string();
    const bool fallback = language > 0 && speechManager->fallbackAudio;

    switch (speechManager->referenceSpeechFiles)
    {
    case ReferenceSpeechFiles::ByDirectReference:
    {
        const auto found = speechLinesDictionary.find(lineID);
        if (found == speechLinesDictionary.end())
            return {};
        const SpeechLine& line = found->second;
        const Ref<Asset> original = forLipsync ? line.customLipsyncFile : Ref<Asset>(line.customAudioClip);
        Ref<Asset> file = original;
        // Language 2 reads entry 1, as these lists hold translations only. The original is dropped
        // first, so a missing translation stays empty unless the fallback is on. When audio is not
        // translated, the original is kept.
        if (language > 0 && speechManager->translateAudio)
        {
            file = {};
            if (forLipsync && Engine::HasIndex(line.customTranslationLipsyncFiles, language - 1))
                file = line.customTranslationLipsyncFiles[language - 1];
            else if (!forLipsync && Engine::HasIndex(line.customTranslationAudioClips, language - 1))
                file = line.customTranslationAudioClips[language - 1];
        }
        if (!file && fallback)
            file = original;
        // A stored asset that is not a T gives an empty reference instead of an invalid cast.
        return file && dynamic_cast<T*>(file.Get()) ? Ref<T>(static_cast<T*>(file.Get())) : Ref<T>();
    }
    case ReferenceSpeechFiles::ByNamingConvention:
    {
        const std::string path = speechManager->GetAutoAssetPathAndName(lineID, speaker, languageName, forLipsync);
        if (path.empty())
            return {};
        Ref<T> file = Engine::Resources::Load<T>(path);
        if (!file && fallback)
            file = Engine::Resources::Load<T>(speechManager->GetAutoAssetPathAndName(lineID, speaker, "", forLipsync));
        // The message names the path tried first, even when the fallback was tried after it.
        if (!file)
            OvixDebug::Log(
                fmt::format("{} file 'resources/{}' was not found.", forLipsync ? "Lipsync" : "Audio", path));
        return file;
    }
    case ReferenceSpeechFiles::ByAssetBundle:
    {
        const std::string_view kind = forLipsync ? "lipsync" : "audio";
        // During a load the bundle held may still be the previous language's, so nothing is read
        // from it.
        if (isLoadingBundle)
        {
            OvixDebug::LogWarning(
                fmt::format("Cannot load {} file from AssetBundle as the AssetBundle is still being loaded.", kind));
            return {};
        }
        const std::string path = speechManager->GetAutoAssetPathAndName(lineID, speaker, languageName, forLipsync);
        if (path.empty())
            return {};
        // The bundle is asked for the bare name: a path "Speech/Hero12" becomes "Hero12". This
        // mode does not try the original language's file when the asset is missing.
        const std::string_view name = AssetNameOf(path);
        const std::shared_ptr<Engine::AssetBundle>& bundle =
            forLipsync ? currentLipsyncAssetBundle : currentAudioAssetBundle;
        if (!bundle)
        {
            OvixDebug::LogWarning(fmt::format(
                "Cannot load {} file '{}' from AssetBundle as no AssetBundle is currently loaded.", kind, name));
            return {};
        }
        const Ref<T> file = bundle->LoadAsset<T>(name);
        if (!file)
            OvixDebug::LogWarning(fmt::format("{} file '{}' not found in Asset Bundle '{}'.",
                                              forLipsync ? "Lipsync" : "Audio", name, bundle->Name()));
        return file;
    }
    case ReferenceSpeechFiles::ByAddressable: return {};
    }
    return {};
}

std::string RuntimeLanguages::GetTranslation(const std::string& originalText, int lineID, int language) const
{
    if (language == 0 || originalText.empty())
        return originalText;

    if (language > 0 && lineID != -1)
    {
        if (const auto found = speechLinesDictionary.find(lineID); found != speechLinesDictionary.end())
        {
            const std::vector<std::string>& translations = *found->second.translationText;
            // A known line without this language gives an empty string after the warning, whereas
            // an unknown line ID further down gives back the original text.
            if (Engine::HasIndex(translations, language - 1))
                return translations[language - 1];
            OvixDebug::LogWarning("A translation is being requested that does not exist!");
            return {};
        }
        const Ref<SettingsManager> settings = VaraZirizev::GetSettingsManager();
        const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
        // Stays quiet when logs are off, or when the speech manager does know the line. Such a
        // line can be absent from the dictionary because its text type is not translatable.
        const bool quiet = (settings && settings->showDebugLogs == ShowDebugLogs::Never) ||
                           (speechManager && speechManager->GetLine(lineID));
        if (!quiet)
            OvixDebug::LogWarning(MissingTranslationWarning(originalText, lineID));
        return originalText;
    }

    OvixDebug::Log(fmt::format(
        "Cannot find translation for '{}' because the text has not been added to the Speech Manager.", originalText));
    return originalText;
}

std::string RuntimeLanguages::GetTranslation(const std::string& originalText, int lineID, int language,
                                             Ovix_TextType textType) const
{
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    // Lines of such a type are left out when the dictionary is built, so the original is returned
    // before a lookup that could not succeed.
    if (speechManager && !speechManager->IsTextTypeTranslatable(textType))
        return originalText;
    return GetTranslation(originalText, lineID, language);
}

std::string RuntimeLanguages::GetTranslatableText(const ITranslatable& translatable, int index) const
{
    return GetTranslation(translatable.GetTranslatableString(index), translatable.GetTranslationID(index),
                          Options::GetLanguage());
}

std::string RuntimeLanguages::GetCurrentLanguageText(int lineID) const
{
    const int language = Options::GetLanguage();
    if (language < 0 || lineID < 0)
        return {};

    // Only an ID is given here, so unlike GetTranslation there is no original text to fall back
    // on: an unknown line gives an empty string, and language 0 reads the text stored with the
    // line.
    const auto found = speechLinesDictionary.find(lineID);
    if (found == speechLinesDictionary.end())
    {
        OvixDebug::LogWarning(fmt::format(
            "Cannot find translation for line ID {} because it was not found in the Speech Manager.", lineID));
        return {};
    }
    const SpeechLine& line = found->second;
    if (language == 0)
        return line.text;
    const std::vector<std::string>& translations = *line.translationText;
    if (Engine::HasIndex(translations, language - 1))
        return translations[language - 1];
    OvixDebug::LogWarning("A translation is being requested that does not exist!");
    return {};
}

std::optional<std::vector<std::string>> RuntimeLanguages::GetTranslations(int lineID) const
{
    // No value means no such line, which differs from a known line with an empty list. The list
    // returned is a copy, so changing it leaves the dictionary as it was.
    if (lineID == -1)
        return std::nullopt;
    const auto found = speechLinesDictionary.find(lineID);
    if (found == speechLinesDictionary.end())
        return std::nullopt;
    return *found->second.translationText;
}

void RuntimeLanguages::UpdateRuntimeTranslation(int lineID, int languageIndex, const std::string& translationText)
{
    // Language 0 is the line's own text and has no entry among the translations; it would be
    // written at index -1.
    if (languageIndex < 1)
    {
        OvixDebug::LogWarning("The language index must be greater than zero.");
        return;
    }
    const auto found = speechLinesDictionary.find(lineID);
    if (found == speechLinesDictionary.end())
        return;
    SpeechLine& line = found->second;
    // With one translation stored and language 3 given, the list grows to three entries: index 1
    // holds the untranslated text and index 2 takes the new one.
    std::vector<std::string>& translations = *line.translationText;
    // A language that the line has not heard of yet starts as its untranslated text.
    if (Engine::Count(translations) < languageIndex)
        translations.resize(languageIndex, line.text);
    translations[languageIndex - 1] = translationText;
}

void RuntimeLanguages::ImportRuntimeTranslation(Ref<Engine::TextAsset> textAsset, const std::string& languageName,
                                                int newTextColumn, bool ignoreEmptyCells, bool isRTL)
{
    if (!textAsset)
        return;
    ImportRuntimeTranslation(textAsset->text, textAsset->Name(), languageName, newTextColumn, ignoreEmptyCells, isRTL);
}

void RuntimeLanguages::ImportRuntimeTranslation(std::string_view csvText, std::string_view sourceName,
                                                const std::string& languageName, int newTextColumn,
                                                bool ignoreEmptyCells, bool isRTL)
{
    if (csvText.empty())
        return;
    if (newTextColumn < 1)
    {
        OvixDebug::LogWarning(fmt::format("Error importing language from {} - newTextColumn must be greater than "
                                          "zero, as the first column is reserved for ID numbers.",
                                          sourceName));
        return;
    }

    const int known = Engine::IndexOf(languages, languageName);
    if (known < 0)
    {
        // The language is created before the rows are read, so that lines the file leaves out
        // already hold their untranslated text. The new language is the last in the list.
        CreateLanguage(languageName, isRTL);
        ProcessTranslationFile(Engine::Count(languages) - 1, csvText, newTextColumn, ignoreEmptyCells);
        OvixDebug::Log("Created new language " + languageName);
        return;
    }

    // The direction list may be shorter than the language list; it is padded with left-to-right
    // entries until the index exists.
    if (Engine::Count(languageIsRightToLeft) <= known)
        languageIsRightToLeft.resize(known + 1, 0);
    languageIsRightToLeft[known] = isRTL;
    ProcessTranslationFile(known, csvText, newTextColumn, ignoreEmptyCells);
    OvixDebug::Log("Updated language " + languageName);
}

void RuntimeLanguages::CreateLanguage(const std::string& languageName, bool isRTL)
{
    // Padded before the push, or the new direction would land at the index of an earlier language.
    if (languageIsRightToLeft.size() < languages.size())
        languageIsRightToLeft.resize(languages.size(), 0);
    languages.push_back(languageName);
    languageIsRightToLeft.push_back(isRTL);

    // For a third language this is 2: a line with one translation gets its own text appended at
    // index 1, where language 2 is looked up. A list that is already longer has an entry there and
    // is left alone.
    const std::size_t newLanguage = languages.size() - 1;
    for (auto& [lineID, line] : speechLinesDictionary)
    {
        std::vector<std::string>& translations = *line.translationText;
        // A short list catches up with the untranslated text, so that the new entry lands at its language's index.
        if (translations.size() < newLanguage - 1)
            translations.resize(newLanguage - 1, line.text);
        if (translations.size() == newLanguage - 1)
            translations.push_back(line.text);
    }
}

void RuntimeLanguages::ProcessTranslationFile(int languageIndex, std::string_view csvText, int newTextColumn,
                                              bool ignoreEmptyCells)
{
    const CSVReader::Grid grid = CSVReader::SplitCsvGrid(csvText);
    // The grid keeps a spare empty column at the end, which holds no text to import.
    const int realColumns = Engine::Count(grid) - 1;
    // With three real columns, column 2 is the last that can be read, so an equal number is
    // already out of range.
    if (realColumns <= newTextColumn)
    {
        OvixDebug::LogWarning(fmt::format(
            "Cannot import translation file, as it does not have enough columns - searching for column index {}",
            newTextColumn));
        return;
    }

    const int rows = Engine::Count(grid[0]);
    // Row 0 is taken as the heading and not imported. Column 0 supplies the line IDs.
    for (int row = 1; row < rows; ++row)
    {
        const std::string& idCell = grid[0][row];
        if (idCell.empty())
            continue;
        const std::optional<int> lineID = Text::ParseInt(idCell);
        if (!lineID)
        {
            // An unreadable ID costs only its own row; the import goes on with the next.
            OvixDebug::LogWarning(fmt::format("Error importing translation (ID:{}) on row #{}.", idCell, row));
            continue;
        }
        const std::string& cell = grid[newTextColumn][row];
        // When empty cells are not ignored, one replaces the present translation with an empty
        // string.
        if (ignoreEmptyCells && cell.empty())
            continue;
        UpdateRuntimeTranslation(*lineID, languageIndex, Text::ReplaceAll(cell, lineBreakToken, "\n"));
    }
}

bool RuntimeLanguages::LanguageReadsRightToLeft(int languageIndex)
{
    // Makes sure that entry 0 exists, since an index out of range falls back on it.
    if (languageIsRightToLeft.empty())
        languageIsRightToLeft.push_back(0);
    const int index = Engine::HasIndex(languageIsRightToLeft, languageIndex) ? languageIndex : 0;
    return languageIsRightToLeft[index] != 0;
}

bool RuntimeLanguages::LanguageReadsRightToLeft(std::string_view languageName)
{
    // An empty or unknown name is answered as language 0.
    const int index = languageName.empty() ? 0 : Engine::IndexOf(languages, languageName);
    return LanguageReadsRightToLeft(index < 0 ? 0 : index);
}

// Tells whether the line may be spoken, and records a once-only line in the same call. The first
// call for such a line returns true and the next false, so it should be called once for each time
// the line is to be spoken. Negative IDs are allowed every time and not recorded.
bool RuntimeLanguages::MarkLineAsSpoken(int lineID)
{
    if (lineID < 0)
        return true;
    if (Engine::Contains(spokenOnceSpeechLineIDs, lineID))
        return false;

    bool onlyOnce = false;
    // The speech manager is the second source, because the dictionary lacks lines whose text type
    // is not translatable.
    if (const auto found = speechLinesDictionary.find(lineID); found != speechLinesDictionary.end())
        onlyOnce = found->second.onlyPlaySpeechOnce;
    else if (const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager())
        if (const SpeechLine* line = speechManager->GetLine(lineID))
            onlyOnce = line->onlyPlaySpeechOnce;
    if (onlyOnce)
        spokenOnceSpeechLineIDs.push_back(lineID);
    return true;
}

std::string RuntimeLanguages::GetSpokenLinesData() const
{
    std::string data;
    for (const int lineID : spokenOnceSpeechLineIDs)
        Text::AppendPart(data, std::string_view(&spokenLinesSeparator, 1), Text::FromInt(lineID));
    return data;
}

void RuntimeLanguages::SetSpokenLinesData(std::string_view data)
{
    // The record is replaced, not added to, so lines spoken since the save are forgotten. Parts
    // that are no number or are negative are dropped: "12:x:-3:40" leaves 12 and 40.
    spokenOnceSpeechLineIDs.clear();
    for (const std::string_view part : Text::Split(data, spokenLinesSeparator))
        if (const std::optional<int> lineID = Text::ParseInt(part); lineID && *lineID >= 0)
            spokenOnceSpeechLineIDs.push_back(*lineID);
}

MainData& RuntimeLanguages::SaveMainData(MainData& mainData) const
{
    mainData.spokenLinesData = GetSpokenLinesData();
    return mainData;
}

void RuntimeLanguages::LoadMainData(const MainData& mainData)
{
    SetSpokenLinesData(mainData.spokenLinesData);
}

// No field is described; the spoken lines reach the save through SaveMainData and LoadMainData
// instead.
void RuntimeLanguages::Describe(TypeBuilder<RuntimeLanguages>&) {}
ENGINE_REGISTER(RuntimeLanguages);

} // namespace Ovix
