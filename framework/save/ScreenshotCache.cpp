/*
 * Keeps one texture per key beside the stamp it was decoded under, and decodes again only when the
 * stamp differs. Get serves or refreshes an entry and Forget removes one, both on the same shared
 * cache. A texture is handed back to the asset system before its entry is refilled or erased.
 */
#include "framework/save/ScreenshotCache.h"

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"

#include <map>

namespace Ovix
{

namespace
{

struct Entry
{
    ScreenshotCache::Stamp stamp;
    /// Absent when the source did not decode.
    Ref<Engine::Texture> texture;
};

struct Cache
{
    std::map<std::string, Entry, std::less<>> entries;
    int decodes = 0;
};

RunLocal<Cache> cache;

void Release(Entry& entry)
{
    if (entry.texture)
        Engine::Assets::Release(entry.texture);
    entry.texture = {};
}

} // namespace

Ref<Engine::Texture> ScreenshotCache::Get(const std::string& key, Stamp stamp, const std::function<std::string()>& read)
{
    const auto found = cache->entries.find(key);
    if (found != cache->entries.end() && found->second.stamp == stamp)
        return found->second.texture;

    Entry& entry = cache->entries[key];
    Release(entry);
    // Set before the read, so that an empty or undecodable source is remembered too: the next call
    // with this stamp returns none without calling `read`.
    entry.stamp = stamp;
    const std::string bytes = read();
    if (bytes.empty())
        return {};
    // Counts every attempt on bytes that are not empty, so a damaged picture counts as well.
    ++cache->decodes;
    Ref<Engine::Texture> texture = Engine::Texture::FromImage(bytes, key);
    // A damaged picture leaves its slot without one, not with the checker that stands in for a missing image.
    if (texture->IsPlaceholder())
    {
        Engine::Assets::Release(texture);
        return {};
    }
    entry.texture = texture;
    return texture;
}

void ScreenshotCache::Forget(const std::string& key)
{
    const auto found = cache->entries.find(key);
    if (found == cache->entries.end())
        return;
    Release(found->second);
    cache->entries.erase(found);
}

int ScreenshotCache::DecodeCount()
{
    return cache->decodes;
}

} // namespace Ovix
