/*
 * Reads a walkthrough from JSON, rejects it at the first fault found, and prints single steps for
 * reports. The Describe methods bind JSON keys to fields, and the reading, the key check and the
 * printing all rest on those bindings. Read parses the text into a tree, fills the structs from
 * it, then checks tree and structs side by side, because the tree still shows which keys were
 * written. A last pass ties chapter steps to the chapters they name.
 */
#include "tests/sample/Walkthrough.h"

#include "engine/assets/Json.h"
#include "engine/assets/Records.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

void WalkStep::Describe(Engine::TypeBuilder<WalkStep>& type)
{
    // "do" has to stay first: ToString prints the action itself and starts at the second field.
    // The order here is also the order in a printed step.
    type.Field("do", &WalkStep::action)
        .Field("hotspot", &WalkStep::hotspot)
        .Field("item", &WalkStep::item)
        .Field("on", &WalkStep::on)
        .Field("with", &WalkStep::with)
        .Field("menu", &WalkStep::menu)
        .Field("element", &WalkStep::element)
        .Field("option", &WalkStep::option)
        .Field("scene", &WalkStep::scene)
        .Field("objective", &WalkStep::objective)
        .Field("state", &WalkStep::state)
        .Field("name", &WalkStep::name)
        .Field("count", &WalkStep::count);
}

void WalkChapter::Describe(Engine::TypeBuilder<WalkChapter>& type)
{
    type.Field("name", &WalkChapter::name).Field("resume", &WalkChapter::resume);
}

void Walkthrough::Describe(Engine::TypeBuilder<Walkthrough>& type)
{
    // Read looks up "chapters" and "steps" in the tree by these same spellings; a key renamed only
    // here would find no nodes there, and its steps would go unchecked.
    type.Field("chapters", &Walkthrough::chapters).Field("steps", &Walkthrough::steps);
}

const WalkChapter* Walkthrough::Chapter(std::string_view name) const
{
    // The first of two chapters with one name wins. The pointer leads into the vector, so it lasts
    // only while the walkthrough lives and its chapters are not changed.
    const auto found =
        std::find_if(chapters.begin(), chapters.end(), [&](const WalkChapter& each) { return each.name == name; });
    return found == chapters.end() ? nullptr : &*found;
}

namespace
{

/// What each step must name, besides its action.
struct StepShape
{
    std::string_view action;
    std::vector<std::string_view> needs;
};

// The size must match the rows. A spare row would have an empty action and no needs, and a step
// with an empty action would then match it and pass.
const std::array<StepShape, 14> shapes = {{
    {"goOn", {}},
    {"press", {"menu", "element"}},
    {"tap", {"hotspot"}},
    {"use", {"item", "on"}},
    {"combine", {"item", "with"}},
    {"put", {"item", "menu", "element"}},
    {"take", {"menu", "element"}},
    {"choose", {"option"}},
    {"cutscene", {}},
    {"chapter", {"name"}},
    {"expectScene", {"scene"}},
    {"expectCarried", {"item"}},
    {"expectObjective", {"objective", "state"}},
    {"expectMenu", {"menu"}},
}};

/// A step's fault, or "" when it is sound: an unknown action or key, or a name that the action needs and lacks.
std::string CheckStep(const Engine::DataNode& node, const WalkStep& step)
{
    const Engine::DataNode known = Engine::Records::ToData(WalkStep{});
    // Keys are checked before needs, so "hotpsot" in a "tap" step is reported as an unknown key
    // and not as a missing "hotspot".
    for (const Engine::DataNode& field : node.children)
        if (!known.Find(field.key))
            return fmt::format("unknown key \"{}\"", field.key);
    const auto shape =
        std::find_if(shapes.begin(), shapes.end(), [&](const StepShape& each) { return each.action == step.action; });
    if (shape == shapes.end())
        return fmt::format("unknown step \"{}\"", step.action);
    for (const std::string_view need : shape->needs)
    {
        const Engine::DataNode* value = node.Find(need);
        if (!value || value->text.empty())
            return fmt::format("\"{}\" needs \"{}\"", step.action, need);
    }
    return {};
}

} // namespace

std::optional<Walkthrough> Walkthrough::Read(const std::string& path, std::string& error)
{
    std::ifstream file(path);
    if (!file)
    {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::string fault;
    const std::optional<Engine::DataNode> root = Engine::Json::Parse(text.str(), fault);
    Walkthrough walkthrough;
    // Parse and FromData share `fault`; the second runs only if the first succeeded, so the text
    // belongs to whichever failed.
    if (!root || !Engine::Records::FromData(walkthrough, *root, fault))
    {
        error = fmt::format("{}: {}", path, fault);
        return std::nullopt;
    }
    // Every list of steps, with where it stands in the file.
    std::vector<std::pair<std::string, std::pair<const Engine::DataNode*, const std::vector<WalkStep>*>>> lists;
    // The lists hold pointers into `root` and `walkthrough`, so neither may change until the
    // checks are over.
    lists.push_back({"steps", {root->Find("steps"), &walkthrough.steps}});
    if (const Engine::DataNode* chapters = root->Find("chapters"))
        for (size_t c = 0; c < chapters->children.size() && c < walkthrough.chapters.size(); ++c)
            lists.push_back({fmt::format("chapters[{}].resume", c),
                             {chapters->children[c].Find("resume"), &walkthrough.chapters[c].resume}});
    for (const auto& [place, list] : lists)
    {
        const auto& [nodes, read] = list;
        for (size_t i = 0; nodes && i < nodes->children.size() && i < read->size(); ++i)
            if (const std::string stepFault = CheckStep(nodes->children[i], (*read)[i]); !stepFault.empty())
            {
                error = fmt::format("{}: {}[{}]: {}", path, place, i, stepFault);
                return std::nullopt;
            }
    }
    for (size_t i = 0; i < walkthrough.steps.size(); ++i)
        if (walkthrough.steps[i].action == "chapter" && !walkthrough.Chapter(walkthrough.steps[i].name))
        {
            error = fmt::format("{}: steps[{}]: no chapter named \"{}\"", path, i, walkthrough.steps[i].name);
            return std::nullopt;
        }
    return walkthrough;
}

std::string ToString(const WalkStep& step)
{
    std::string line = step.action;
    const Engine::DataNode fields = Engine::Records::ToData(step);
    const Engine::DataNode defaults = Engine::Records::ToData(WalkStep{});
    for (size_t i = 1; i < fields.children.size(); ++i)
    {
        const Engine::DataNode& field = fields.children[i];
        // Both trees come from the same Describe, so index i is the same field in each. A count of
        // 1 equals the default and is left out; 3 is printed as count=3.
        if (field.text == defaults.children[i].text && field.number == defaults.children[i].number)
            continue;
        line += field.kind == Engine::DataNode::Kind::String ? fmt::format(" {}=\"{}\"", field.key, field.text)
                                                             : fmt::format(" {}={}", field.key, field.number);
    }
    return line;
}
