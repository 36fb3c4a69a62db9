/*
 * Builds GameObjects from DataNode trees. Read makes a new object or an instance of a template,
 * and Apply then lays the node's pose, components and children over it, going back to Read for
 * children that are new. An instance is a deep copy of an object loaded through the AssetStore,
 * which the node may then override part by part. One ContentReader reads the field values, and its
 * current place must be set first, since faults and relative references count from it. Finish has
 * to come after the last Read, because references wait until the objects exist.
 */
#include "engine/assets/ObjectReader.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Assets.h"
#include "engine/core/Copier.h"
#include "engine/core/Files.h"
#include "engine/core/Layers.h"
#include "engine/scene/Construction.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine
{

namespace
{

using Kind = DataNode::Kind;

constexpr std::string_view defaultObjectName = "GameObject";

/// What an object node says of the object itself, read through a table so that its faults read like any field's.
struct ObjectFields
{
    // ApplyPose fills these fields by position, so their order must match its initializer.
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};
    std::string tag;
    std::string layer;
    bool active = true;

    static void Describe(TypeBuilder<ObjectFields>& type)
    {
        type.Field("position", &ObjectFields::position)
            .Field("rotation", &ObjectFields::rotation)
            .Field("scale", &ObjectFields::scale)
            .Field("tag", &ObjectFields::tag)
            .Field("layer", &ObjectFields::layer)
            .Field("active", &ObjectFields::active);
    }
};

// Keys handled outside the field table. ReadFields reports a key that is neither here nor in the
// table, so a new key that is looked up by hand must be added.
constexpr std::string_view objectKeys[] = {"name", "template", "components", "children", "$id"};
constexpr std::string_view componentKeys[] = {"type", "enabled", "$id"};

// Names the place of an object that need not exist yet, from the parent's path and the name it
// would have.
std::string PlaceOf(Ref<Transform> parent, std::string_view name)
{
    std::string place = parent ? parent->GetGameObject()->Path() : std::string();
    Text::AppendPart(place, "/", name);
    return place;
}

// A missing, empty or non-text name yields the fallback. The result is a view into the node or the
// fallback, so it must not outlive them.
std::string_view NameIn(const DataNode& node, std::string_view otherwise)
{
    const DataNode* name = node.Find("name");
    return name && name->kind == Kind::String && !name->text.empty() ? std::string_view(name->text) : otherwise;
}

} // namespace

ObjectReader::ObjectReader(std::string file, Ref<Scene> scene) : content(std::move(file)), scene(scene) {}

GameObject* ObjectReader::Read(const DataNode& node, Ref<Transform> parent, std::string_view defaultName)
{
    if (node.kind != Kind::Record)
    {
        content.Report(PlaceOf(parent, defaultName), "expected an object such as {\"name\": \"Door\"}");
        return nullptr;
    }
    // A name of the wrong kind is reported, but the object is still made, under its fallback name.
    if (const DataNode* name = node.Find("name"); name && name->kind != Kind::String)
        content.Report(PlaceOf(parent, defaultName) + ".name", "expected text");

    GameObject* object = nullptr;
    // No default name is passed here, so that an unnamed instance keeps the name of its template.
    if (const DataNode* path = node.Find("template"))
        object = Instance(*path, parent, NameIn(node, {}));
    else
        object = &Construction::NewObject(std::string(NameIn(node, defaultName)), scene, parent);
    if (!object)
        return nullptr;

    Apply(node, *object, node.Find("template") != nullptr);
    // Only objects without a parent are listed; the others are reached through them when
    // references are resolved.
    if (!parent)
        roots.push_back(object);
    return object;
}

GameObject* ObjectReader::Instance(const DataNode& path, Ref<Transform> parent, std::string_view name)
{
    // Used for fault messages only: the given name, or else one taken from the path.
    const std::string_view shownName = name.empty() && path.kind == Kind::String ? Assets::NameOf(path.text) : name;
    const std::string place = PlaceOf(parent, shownName.empty() ? defaultObjectName : shownName);
    if (path.kind != Kind::String || path.text.empty())
    {
        content.Report(place + ".template", "expected the path of a template");
        return nullptr;
    }
    const std::string& file = path.text;
    AssetStore* store = AssetStore::Current();
    if (!Files::StaysInside(file))
    {
        content.Report(place, fmt::format("template path \"{}\" leaves the content folder", file));
        return nullptr;
    }
    if (!store)
    {
        content.Report(place, "no content folder is open");
        return nullptr;
    }
    const std::vector<std::string>& reading = store->Reading();
    // Stops a template that contains itself, directly or through others. If A uses B and B uses A,
    // A is still being read when B asks for it.
    if (std::find(reading.begin(), reading.end(), file) != reading.end() || file == content.File())
    {
        content.Report(place, fmt::format("template \"{}\" includes itself", file));
        return nullptr;
    }
    if (static_cast<int>(reading.size()) >= maxTemplateDepth)
    {
        content.Report(place, fmt::format("templates nest deeper than {} at \"{}\"", maxTemplateDepth, file));
        return nullptr;
    }

    std::string fault;
    const Ref<GameObject> original =
        Ref<GameObject>::FromHandle(store->Load(file, Detail::targetOf<GameObject>, &fault).Handle());
    if (!original)
    {
        // The load may fail without saying why, so there is a message for that case as well.
        content.Report(place, fault.empty() ? fmt::format("template \"{}\" could not be made", file)
                                            : fmt::format("{}: {}", file, fault));
        return nullptr;
    }

    // One Copier serves the whole tree, and Finish waits until Copy has mapped the objects and
    // components, since a component may refer to an object that is copied after it.
    Copier copier;
    GameObject& copy = Copy(*original, parent, copier);
    copier.Finish();
    if (!name.empty())
        copy.SetName(std::string(name));
    return &copy;
}

GameObject& ObjectReader::Copy(const GameObject& original, Ref<Transform> parent, Copier& copier)
{
    // Made under the original's name; Instance replaces it afterwards if the node gives one.
    GameObject& copy = Construction::NewObject(original.Name(), scene, parent);
    copy.SetTag(original.Tag());
    copy.SetLayer(original.Layer());
    if (!original.ActiveSelf())
        copy.SetActive(false);

    const Transform& from = *original.GetTransform();
    Transform& to = *copy.GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    copier.Map(original, copy);
    copier.Map(from, to);

    original.ForEachComponent<Component>([&](Component& component) {
        // The new object already has its Transform, whose pose was copied above, so a second one
        // must not be made.
        if (&component == &from)
            return;
        Component* made = Construction::NewComponent(copy, component.Type());
        if (!made)
            return;
        copier.CopyObject(component, *made);
        copier.Map(component, *made);
        if (!component.Enabled())
            made->SetEnabled(false);
    });
    // Copies the children depth first under the new transform, sharing the Copier, and passes over
    // empty references.
    for (const Ref<Transform>& child : from.Children())
        if (child)
            Copy(*child->GetGameObject(), &to, copier);
    return copy;
}

// The place is set first because the steps after it report faults there. The overriding flag says
// that the object came from a template, so entries are matched with its existing parts before new
// ones are made.
void ObjectReader::Apply(const DataNode& node, GameObject& object, bool overriding)
{
    content.SetPlace(&object);
    content.Identify(node, &object);
    ApplyPose(node, object);
    if (const DataNode* components = node.Find("components"))
        ApplyComponents(*components, object, overriding);
    if (const DataNode* children = node.Find("children"))
        ApplyChildren(*children, object, overriding);
}

void ObjectReader::ApplyPose(const DataNode& node, GameObject& object)
{
    Transform& transform = *object.GetTransform();
    // Starts from the object's present values, so a field that cannot be read keeps what the
    // object had. Below, setters run only for keys that the node contains: one with just "scale"
    // leaves the position alone.
    ObjectFields fields{transform.LocalPosition(),
                        transform.LocalRotation(),
                        transform.LocalScale(),
                        object.Tag(),
                        std::string(Layers::LayerToName(object.Layer())),
                        object.ActiveSelf()};
    content.ReadFields(TypeOf<ObjectFields>(), &fields, node, objectKeys);

    if (node.Find("position"))
        transform.SetLocalPosition(fields.position);
    if (node.Find("rotation"))
        transform.SetLocalRotation(fields.rotation);
    if (node.Find("scale"))
        transform.SetLocalScale(fields.scale);
    if (node.Find("tag"))
        object.SetTag(fields.tag);
    if (node.Find("layer"))
    {
        // A negative result means that the name is unknown; the fault is logged and the object
        // keeps its layer.
        const int layer = Layers::NameToLayer(fields.layer);
        if (layer < 0)
            content.FaultAt("layer", fmt::format("no layer named \"{}\"", fields.layer));
        else
            object.SetLayer(layer);
    }
    if (node.Find("active") && fields.active != object.ActiveSelf())
        object.SetActive(fields.active);
}

void ObjectReader::ApplyComponents(const DataNode& list, GameObject& object, bool overriding)
{
    if (list.kind != Kind::List)
        return content.FaultAt("components", "expected a list");

    // Each component of the template is overridden at most once, so that two of a type stay two.
    std::vector<const Component*> taken;
    for (std::size_t i = 0; i < list.children.size(); ++i)
    {
        const DataNode& node = list.children[i];
        // Set again on each pass, because the previous entry narrowed the place to its component.
        content.SetPlace(&object);
        const auto key = [i] { return fmt::format("components[{}]", i); };
        if (node.kind != Kind::Record)
        {
            content.FaultAt(key(), "expected an object such as {\"type\": \"SpriteRenderer\"}");
            continue;
        }
        const DataNode* typeName = node.Find("type");
        if (!typeName || typeName->kind != Kind::String)
        {
            content.FaultAt(key(), "expected the component's \"type\"");
            continue;
        }
        const TypeInfo* type = TypeInfo::Find(typeName->text);
        if (!type || !type->IsA(typeid(Component)))
        {
            content.Fault(fmt::format("no component type named \"{}\"", typeName->text));
            continue;
        }

        Component* component = nullptr;
        // A Transform entry means the one the object already has, whether or not a template is
        // involved.
        if (type->IsA(typeid(Transform)))
            component = object.GetTransform().Get();
        else if (overriding)
            object.ForEachComponent<Component>([&](Component& existing) {
                // Types must match exactly; a derived type is no match. If the template has two
                // components of a type and the node lists three, the first two entries override
                // them in order and the third adds one.
                if (!component && &existing.Type() == type &&
                    std::find(taken.begin(), taken.end(), &existing) == taken.end())
                    component = &existing;
            });
        if (!component)
            component = Construction::NewComponent(object, *type);
        if (!component)
        {
            content.Fault(fmt::format("a {} cannot be made", type->name));
            continue;
        }
        // New components are noted as well. Otherwise the next entry of the same type would find
        // the one just added and override it.
        taken.push_back(component);

        content.SetPlace(&object, type->name);
        content.Identify(node, component);
        content.ReadFields(*type, TypeInfo::InstanceOf(*component), node, componentKeys);
        // Handled after the fields, so that a change of state finds the values already read; an
        // unchanged state makes no call.
        if (const DataNode* enabled = node.Find("enabled"))
        {
            if (enabled->kind != Kind::Bool)
                content.FaultAt("enabled", "expected true or false");
            else if ((enabled->number != 0) != component->Enabled())
                component->SetEnabled(enabled->number != 0);
        }
    }
    content.SetPlace(&object);
}

void ObjectReader::ApplyChildren(const DataNode& list, GameObject& object, bool overriding)
{
    if (list.kind != Kind::List)
        return content.FaultAt("children", "expected a list");

    const Ref<Transform> transform = object.GetTransform();
    // Only the template's own children are overridden, each at most once; those added here are new.
    std::vector<Ref<Transform>> inherited;
    if (overriding)
        inherited = transform->Children();
    for (std::size_t i = 0; i < list.children.size(); ++i)
    {
        const DataNode& node = list.children[i];
        if (node.kind != Kind::Record)
        {
            // Earlier children have moved the place to themselves, so it is set back before the
            // fault is logged.
            content.SetPlace(&object);
            content.FaultAt(fmt::format("children[{}]", i), "expected an object such as {\"name\": \"Door\"}");
            continue;
        }
        GameObject* existing = nullptr;
        // A child with a template of its own is always a new one.
        if (!inherited.empty() && !node.Find("template"))
            if (const std::string_view name = NameIn(node, {}); !name.empty())
                for (Ref<Transform>& child : inherited)
                    if (child && child->GetGameObject()->Name() == name)
                    {
                        existing = child->GetGameObject().Get();
                        // Clearing the entry uses it up. With two children named "Wheel" in the
                        // template, two entries of that name change one each, and a third makes a
                        // new child.
                        child = {};
                        break;
                    }
        if (existing)
            Apply(node, *existing, true);
        else
            Read(node, transform, defaultObjectName);
    }
    content.SetPlace(&object);
}

void ObjectReader::Finish()
{
    // A root that could not be read was not added, so the remaining ones are still resolved.
    content.ResolveReferences(roots);
}

} // namespace Engine
