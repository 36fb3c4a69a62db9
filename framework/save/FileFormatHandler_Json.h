#pragma once

#include "framework/save/iFileFormatHandler.h"

namespace Ovix
{

/// Records as compact JSON objects with their fields in declared order; scene records one object each, joined.
class FileFormatHandler_Json final : public iFileFormatHandler
{
public:
    std::string GetSaveMethod() const override { return "Json"; }
    std::string GetSaveExtension() const override { return ".savj"; }

    std::string WriteRecord(const Engine::TypeInfo& kind, const Engine::DataNode& record) const override;
    std::optional<Engine::DataNode> ReadRecord(const Engine::TypeInfo& kind, std::string_view text, bool perObject,
                                               std::string& error) const override;
    std::string WriteRooms(const Engine::DataNode& rooms) const override;
    std::optional<Engine::DataNode> ReadRooms(std::string_view text, std::string& error) const override;
};

} // namespace Ovix
