#pragma once

#include "framework/save/iFileFormatHandler.h"

namespace Ovix
{

/// The default form: a Base64 text of magic bytes, the record's kind and its named fields.
class FileFormatHandler_Binary final : public iFileFormatHandler
{
public:
    std::string GetSaveMethod() const override { return "Binary"; }
    std::string GetSaveExtension() const override { return ".save"; }

    std::string WriteRecord(const Engine::TypeInfo& kind, const Engine::DataNode& record) const override;
    std::optional<Engine::DataNode> ReadRecord(const Engine::TypeInfo& kind, std::string_view text, bool perObject,
                                               std::string& error) const override;
    std::string WriteRooms(const Engine::DataNode& rooms) const override;
    std::optional<Engine::DataNode> ReadRooms(std::string_view text, std::string& error) const override;
};

} // namespace Ovix
