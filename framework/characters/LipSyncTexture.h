#pragma once

#include "framework/core/Vocabulary.h"

#include <string>
#include <vector>

namespace Engine
{
class Renderer;
class Texture;
} // namespace Engine

namespace Ovix
{

class Char;

/// Shows a speaking character's mouth shapes by swapping a texture of its mesh: one texture for each phoneme of the
/// speech settings.
class LipSyncTexture final : public Component
{
public:
    Ref<Engine::Renderer> skinnedMeshRenderer;
    int materialIndex = 0;
    /// The material's texture property that shows the mouth.
    std::string propertyName = "_MainTex";
    std::vector<Ref<Engine::Texture>> textures;
    /// Apply the frame every late frame rather than when it is set, over what animation sets.
    bool affectInLateUpdate = false;
    int thisFrameIndex = 0;

    void Awake() override;
    void LateUpdate() override;

    /// Shows that phoneme's texture when the call fits the mode: from the late step with `affectInLateUpdate`, else
    /// directly.
    void SetFrame(int textureIndex, bool fromLateUpdate = false);
    /// One texture for each phoneme: the list is cut, or padded with none.
    void LimitTextureArray();
    /// Reads the token's value as a number, and does nothing further with it.
    void OnSpeechToken(Ref<Char> character, int lineID, const std::string& tokenKey, const std::string& tokenValue);

    static void Describe(TypeBuilder<LipSyncTexture>& type);
};

} // namespace Ovix
