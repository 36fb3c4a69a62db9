/*
 * Turns the use of an absent object into a log message that names the culprit as far as it can
 * still be found.
 */
#include "engine/core/Guarded.h"

#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

#include <fmt/format.h>

namespace Engine
{

void ReportAbsentRef(Ref<Object> culprit)
{
    const Object* object = culprit.Get();
    if (!object)
    {
        Log::Error(culprit.Handle().index == 0 ? "An absent or destroyed object was used"
                                               : "A destroyed object used an absent or destroyed object");
        return;
    }
    const std::string& name = object->Name();
    const std::string& type = object->Type().name;
    // An unnamed repetition such as "Door (Door)" is avoided when name and type agree.
    if (name == type)
        Log::Error(fmt::format("{}: used an absent or destroyed object", name), culprit);
    else
        Log::Error(fmt::format("{} ({}): used an absent or destroyed object", name, type), culprit);
}

} // namespace Engine
