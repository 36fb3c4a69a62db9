/*
 * Loads a scene file in two stages: a single ObjectReader makes the objects one by one, and its
 * Finish then sets the references among them. A path outside the content folder, missing bytes,
 * bad JSON or a root that is no record ends the load before anything is made. Later faults are
 * reported and the loop goes on.
 */
#include "engine/assets/SceneFile.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/assets/ObjectReader.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Engine::SceneFile
{

bool Read(const std::string& path, Scene& scene, std::vector<Ref<GameObject>>& roots)
{
    if (!Files::StaysInside(path))
    {
        Log::Error(fmt::format("{}: the path leaves the content folder", path));
        return false;
    }
    const std::optional<std::string> bytes = Assets::ReadBytes(path);
    if (!bytes)
    {
        Log::Error(fmt::format("{}: no such file", path));
        return false;
    }
    std::string error;
    const std::optional<DataNode> root = Json::Parse(*bytes, error);
    if (!root)
    {
        Log::Error(fmt::format("{}: {}", path, error));
        return false;
    }
    if (root->kind != DataNode::Kind::Record)
    {
        Log::Error(fmt::format("{}: expected a JSON object such as {{\"objects\": []}}", path));
        return false;
    }

    ObjectReader reader(path, &scene);
    for (const DataNode& part : root->children)
    {
        if (part.key != "objects")
        {
            reader.Content().Report(part.key, "no such field");
            continue;
        }
        if (part.kind != DataNode::Kind::List)
        {
            reader.Content().Report(part.key, "expected a list of objects");
            continue;
        }
        for (std::size_t i = 0; i < part.children.size(); ++i)
        {
            const DataNode& node = part.children[i];
            // Read gives null for a node that it refused, so `roots` receives only objects that
            // were made.
            if (node.kind != DataNode::Kind::Record)
                reader.Content().Report(fmt::format("objects[{}]", i),
                                        "expected an object such as {\"name\": \"Door\"}");
            else if (GameObject* object = reader.Read(node, {}, "GameObject"))
                roots.push_back(object);
        }
    }
    // Must follow the loop: an object may refer to one further down the list, which exists only by
    // now.
    reader.Finish();
    return true;
}

} // namespace Engine::SceneFile
