#include "engine/assets/TextAsset.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Engine
{

namespace
{

std::unique_ptr<Object> ImportText(const std::string& path)
{
    std::optional<std::string> bytes = Assets::ReadBytes(path);
    if (!bytes)
    {
        Log::Error(fmt::format("{}: cannot be read", path));
        return nullptr;
    }
    auto asset = std::make_unique<TextAsset>();
    asset->text = std::move(*bytes);
    return asset;
}

} // namespace

void TextAsset::Describe(TypeBuilder<TextAsset>& type)
{
    // JSON files that are no asset of another type are read as text by the store itself, when asked for a TextAsset.
    type.Field("text", &TextAsset::text).Importer({".txt", ".csv", ".xml", ".md"}, &ImportText);
}
ENGINE_REGISTER(TextAsset);

} // namespace Engine
