#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ovix
{

class iFileFormatHandler;
struct SaveData;
struct SingleLevelData;

/// Saves and loads games and keeps the record of the game being played.
class SaveSystem final : public Component
{
public:
    int CurrentPlayerID() const { return currentPlayerID; }
    void SetCurrentPlayerID(int id) { currentPlayerID = id; }

    static constexpr std::string_view pipe = "|";
    static constexpr std::string_view colon = ":";
    static constexpr std::string_view mainDataDivider = "||";
    static constexpr std::string_view mainDataDivider_Replacement = "*DOUBLEPIPE*";

    /// The override, else JSON when the settings ask for it, else Binary.
    static const iFileFormatHandler& FileFormatHandler();
    static void SetFileFormatHandler(std::shared_ptr<iFileFormatHandler> handler);
    /// The override, else FileFormatHandler().
    static const iFileFormatHandler& OptionsFileFormatHandler();
    static void SetOptionsFileFormatHandler(std::shared_ptr<iFileFormatHandler> handler);

    /// A slot's text: the tagged main record, "||", the scene records, each with its own "||" escaped.
    static std::string MergeData(std::string_view mainData, std::string_view levelData);
    /// Where the first "||" starts; none without one.
    static std::optional<std::size_t> GetDivider(std::string_view text);
    /// None, with the reason in `error` when given, for a text without a whole main record.
    static std::optional<SaveData> ExtractMainData(std::string_view text, std::string* error = nullptr);
    static std::optional<std::vector<SingleLevelData>> ExtractSceneData(std::string_view text,
                                                                        std::string* error = nullptr);

    /// What follows the save prefix in a slot's file name: "_" and the slot's ID, and with profiles "_" and the
    /// profile's ID; profile -1 is the active one.
    static std::string GenerateSaveSuffix(int saveID, int profileID = -1);
    /// The format handler's file extension.
    static std::string GetSaveExtension();

    static void Describe(TypeBuilder<SaveSystem>& type);

private:
    int currentPlayerID = 0;
};

} // namespace Ovix
