/*
 * Puts the texture of the current phoneme into one property of one of the renderer's materials.
 * SetFrame remembers the index on each call but writes the texture only when the call comes from
 * the side that affectInLateUpdate selects. In late mode, LateUpdate writes the remembered index
 * again every frame.
 */
#include "framework/characters/LipSyncTexture.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/SpeechManager.h"

namespace Ovix
{

void LipSyncTexture::Awake()
{
    if (!skinnedMeshRenderer)
        skinnedMeshRenderer = GetComponent<Engine::Renderer>();
    LimitTextureArray();
}

void LipSyncTexture::LateUpdate()
{
    if (affectInLateUpdate)
        SetFrame(thisFrameIndex, true);
}

void LipSyncTexture::SetFrame(int textureIndex, bool fromLateUpdate)
{
    // Stored before the checks: in late mode a direct call writes nothing, yet it sets what
    // LateUpdate will show.
    thisFrameIndex = textureIndex;
    // An index outside the list, such as 9 with nine textures, leaves the material as it was.
    if (fromLateUpdate != affectInLateUpdate || textureIndex < 0 ||
        static_cast<std::size_t>(textureIndex) >= textures.size() || !skinnedMeshRenderer)
        return;
    if (materialIndex < 0 || static_cast<std::size_t>(materialIndex) >= skinnedMeshRenderer->materials.size())
        return;
    skinnedMeshRenderer->materials[static_cast<std::size_t>(materialIndex)].SetTexture(
        propertyName, textures[static_cast<std::size_t>(textureIndex)]);
}

void LipSyncTexture::LimitTextureArray()
{
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    // Without a speech manager there is no phoneme count, so the list keeps its length.
    if (!speechManager)
        return;
    textures.resize(speechManager->phonemes.size());
}

void LipSyncTexture::OnSpeechToken(Ref<Char>, int, const std::string&, const std::string& tokenValue)
{
    // The value is read so that a token of this kind is known, though no texture follows it yet.
    (void)Engine::Text::ParseFloat(tokenValue);
}

void LipSyncTexture::Describe(TypeBuilder<LipSyncTexture>& type)
{
    type.Field("skinnedMeshRenderer", &LipSyncTexture::skinnedMeshRenderer)
        .Field("materialIndex", &LipSyncTexture::materialIndex)
        .Field("propertyName", &LipSyncTexture::propertyName)
        .Field("textures", &LipSyncTexture::textures)
        .Field("affectInLateUpdate", &LipSyncTexture::affectInLateUpdate);
}
ENGINE_REGISTER(LipSyncTexture);

} // namespace Ovix
