#pragma once

#include <string>
#include <string_view>

/// The player's preferences: numbers and text by key, kept for the next run in one JSON file in the data path.
///
/// The application opens the store before the first scene loads and closes it when the run ends:
///
///     Engine::Preferences::Open(Engine::Application::DataPath() + "/prefs.json");
///     ...
///     Engine::Preferences::Close();   // before the run's state is reset
///
/// What changed is written at Save and at Close, never elsewhere, so a value set every frame is written once a frame. A
/// damaged file is reported, set aside beside itself and never overwritten, and the store then starts empty. Without
/// Open the store lasts for the run alone.
namespace Engine::Preferences
{

/// Reads the store from `file`, which need not exist yet. A store that was open is closed first.
void Open(const std::string& file);
/// Saves what changed, then empties the store.
void Close();
/// Writes the store now if anything changed. False, after an error that says why, when it could not be written.
/// The application calls it at the end of every frame, on focus loss and on quit.
bool Save();
/// How many times the file has been written since the store was opened.
int WriteCount();

/// Each answers the default when the key is missing or holds a value of another kind.
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});

/// A key holds one value: setting it replaces what it held, of whatever kind.
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

} // namespace Engine::Preferences
