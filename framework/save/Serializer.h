#pragma once

#include "framework/core/ConstantID.h"
#include "framework/save/iFileFormatHandler.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ovix
{

class Paths;
struct OptionsData;

/// Writes and reads every save record and every per-object state text in the save system's form, and finds the
/// constant IDs by which saved state names its objects.
class Serializer
{
public:
    /// The record in the handler's form (the save system's when none is given), led by the handler's tag when asked
    /// and the text is not empty.
    template <class T>
    static std::string SerializeObject(const T& object, bool addMethodName = false,
                                       const iFileFormatHandler* handler = nullptr)
    {
        const iFileFormatHandler& form = Form(handler);
        return AddMethodName(form.SerializeObject(object), addMethodName, form);
    }

    /// None for an empty text or one that holds no whole record of that kind; `error`, when given, says why. A text
    /// that starts, after its tag, as an XML document is read as XML whichever handler is given.
    template <class T>
    static std::optional<T> DeserializeObject(std::string_view text, const iFileFormatHandler* handler = nullptr,
                                              std::string* error = nullptr)
    {
        std::string fault;
        std::optional<T> record;
        if (const iFileFormatHandler* form = FormFor(text, handler, fault))
            record = form->DeserializeObject<T>(WithoutMethodName(text, *form), fault);
        if (error)
            *error = std::move(fault);
        return record;
    }

    /// A per-object state text carries no tag.
    template <class T>
    static std::string SaveScriptData(const T& object)
    {
        return SerializeObject(object, false, nullptr);
    }

    /// None, quietly, for a text that does not hold a record of exactly this kind: every state component of an
    /// object is offered every text stored under its ID and takes only its own.
    template <class T>
    static std::optional<T> LoadScriptData(std::string_view text)
    {
        const iFileFormatHandler& form = Form(nullptr);
        std::string error;
        return form.LoadScriptData<T>(WithoutMethodName(text, form), error);
    }

    /// 0 when the object is missing, has no constant ID or its number is 0; with `reportMissing`, the last two warn.
    static int GetConstantID(Ref<GameObject> gameObject, bool reportMissing = true);
    static int GetConstantID(Ref<Transform> transform);
    static Ref<ConstantID> returnConstantID(int constantID);

    /// The T on that object whose constant ID is that number.
    template <class T>
    static Ref<T> GetGameObjectComponent(int constantID, Ref<GameObject> gameObject)
    {
        if (!gameObject || constantID == 0)
            return {};
        for (const Ref<T>& component : gameObject->GetComponents<T>())
            if (component->GetConstantID() == constantID)
                return component;
        return {};
    }

    /// Each node as "x:y:z", joined by "|"; "" for none.
    static std::string CreatePathData(const std::vector<Vector3>& nodes);
    /// The nodes of a path in the form above.
    static std::string PathDataOf(const Paths& path);
    /// The nodes of a path-data string; a value that does not parse is 0, and a record of fewer than three fields is
    /// skipped.
    static std::vector<Vector3> ReadPathData(std::string_view text);
    /// Makes the nodes of the text the path's own, walked forward only, following height, without pauses.
    static void RestorePathData(Paths& path, std::string_view text);

    /// A profile's options record: read whole when untagged; a text of another form gives a fresh record.
    static std::optional<OptionsData> DeserializeOptionsData(std::string_view text);

    /// The handler that reads a text: the XML one for a text that starts, after an optional tag, as an XML document;
    /// else the given one or the save system's. Null, with a reason, for an empty text.
    static const iFileFormatHandler* FormFor(std::string_view text, const iFileFormatHandler* handler,
                                             std::string& error);
    /// The text without the handler's tag, when it starts with it.
    static std::string_view WithoutMethodName(std::string_view text, const iFileFormatHandler& handler);

private:
    static const iFileFormatHandler& Form(const iFileFormatHandler* handler);
    static std::string AddMethodName(std::string text, bool addMethodName, const iFileFormatHandler& handler);
};

} // namespace Ovix
