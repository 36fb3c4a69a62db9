#include "framework/interface/SpeechManager.h"

#include "engine/audio/AudioClip.h"
#include "framework/characters/Char.h"

namespace Ovix
{

namespace
{

std::string AsFolder(const std::string& folder)
{
    if (folder.empty() || folder.back() == '/')
        return folder;
    return folder + "/";
}

} // namespace

const SpeechLine* SpeechManager::GetLine(int lineID) const
{
    return Engine::FindIf(lines, [lineID](const SpeechLine& line) { return line.lineID == lineID; });
}

bool SpeechManager::IsTextTypeTranslatable(Ovix_TextType textType) const
{
    return HasFlag(static_cast<Ovix_TextTypeFlags>(translatableTextTypes), textType);
}

bool SpeechManager::UseFileBasedLipSyncing() const
{
    return lipSyncMode == LipSyncMode::ReadPamelaFile || lipSyncMode == LipSyncMode::ReadSapiFile ||
           lipSyncMode == LipSyncMode::ReadPapagayoFile || lipSyncMode == LipSyncMode::PhonemePackage;
}

std::string SpeechManager::AutoSpeechFolder() const
{
    return AsFolder(autoSpeechFolder);
}

std::string SpeechManager::AutoLipsyncFolder() const
{
    return AsFolder(autoLipsyncFolder);
}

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
    if (GetAutoAssetPathAndNameOverride)
        return GetAutoAssetPathAndNameOverride(lineID, speaker, language, forLipsync);
    const std::string overrideName = speaker ? speaker->GetGameObject()->Name() : std::string();
    return line->GetAutoAssetPathAndName(language, forLipsync, overrideName);
}

void SpeechManager::Describe(TypeBuilder<SpeechManager>& type)
{
    type.Field("lines", &SpeechManager::lines)
        .Field("languages", &SpeechManager::languages)
        .Field("languageIsRightToLeft", &SpeechManager::languageIsRightToLeft)
        .Field("languageAudioAssetBundles", &SpeechManager::languageAudioAssetBundles)
        .Field("languageLipsyncAssetBundles", &SpeechManager::languageLipsyncAssetBundles)
        .Field("translatableTextTypes", &SpeechManager::translatableTextTypes)
        .Field("referenceSpeechFiles", &SpeechManager::referenceSpeechFiles)
        .Field("translateAudio", &SpeechManager::translateAudio)
        .Field("fallbackAudio", &SpeechManager::fallbackAudio)
        .Field("autoSpeechFolder", &SpeechManager::autoSpeechFolder)
        .Field("autoLipsyncFolder", &SpeechManager::autoLipsyncFolder)
        .Field("placeAudioInSubfolders", &SpeechManager::placeAudioInSubfolders)
        .Field("usePlayerRealName", &SpeechManager::usePlayerRealName)
        .Field("separateSharedPlayerAudio", &SpeechManager::separateSharedPlayerAudio)
        .Field("lipSyncMode", &SpeechManager::lipSyncMode);
}
ENGINE_REGISTER(SpeechManager);

} // namespace Ovix
