/*
 * Keeps the journal, one list for the whole program, and the recorder that writes to it.
 * Recorder's callbacks go through its private Note, which puts the object's name in front, and the
 * tests read the entries back through Take, First and Last.
 */
#include "tests/engine/scene/Recorder.h"

#include "engine/scene/Scenes.h"

namespace
{

std::vector<std::string> entries;

bool EndsIn(const std::string& entry, std::string_view callback)
{
    // The dot makes the whole callback name count: "Start" matches "A.Start" but not
    // "B.EarlyStart".
    return callback.empty() || entry.ends_with("." + std::string(callback));
}

} // namespace

void Journal::Clear()
{
    entries.clear();
}

void Journal::Note(std::string entry)
{
    entries.push_back(std::move(entry));
}

std::vector<std::string> Journal::Take(std::string_view callback)
{
    std::vector<std::string> taken;
    for (const std::string& entry : entries)
        if (EndsIn(entry, callback))
            taken.push_back(entry);
    // Entries that the filter left out are dropped as well, so a second Take cannot find them.
    entries.clear();
    return taken;
}

int Journal::First(const std::vector<std::string>& list, std::string_view callback)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (EndsIn(list[i], callback))
            return static_cast<int>(i);
    return -1;
}

int Journal::Last(const std::vector<std::string>& list, std::string_view callback)
{
    // Compares before it counts down, so the unsigned index ends at 0 without wrapping, and an
    // empty list falls through to -1.
    for (std::size_t i = list.size(); i-- > 0;)
        if (EndsIn(list[i], callback))
            return static_cast<int>(i);
    return -1;
}

void Recorder::Awake()
{
    sceneWasActiveAtWake = Engine::Scenes::Active() == GetGameObject()->GetScene();
    Note("Awake");
}

void Recorder::Update()
{
    ++updates;
    Note("Update");
}

void Recorder::Note(std::string_view callback) const
{
    Journal::Note(Name() + "." + std::string(callback));
}

void Recorder::Describe(Engine::TypeBuilder<Recorder>& type)
{
    // These names are what scene files and messages use to reach the members.
    type.Field("partner", &Recorder::partner)
        .Method("Ping", [](Recorder& recorder) { ++recorder.pings; })
        .Method("Add", [](Recorder& recorder, int value) { recorder.sum += value; });
}

ENGINE_REGISTER(Recorder);
