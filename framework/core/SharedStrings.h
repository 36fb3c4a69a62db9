#pragma once

#include "engine/core/TypeInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace Ovix
{

/// A list of texts that every plain copy of its owner holds in common, so that a text one copy adds shows in all of
/// them. Content reads it as a list of strings, and a copy made through the field table gets a list of its own.
class SharedStrings
{
public:
    SharedStrings() : texts(std::make_shared<std::vector<std::string>>()) {}
    SharedStrings(std::initializer_list<std::string> initial)
        : texts(std::make_shared<std::vector<std::string>>(initial))
    {}

    std::vector<std::string>& operator*() const { return *texts; }
    std::vector<std::string>* operator->() const { return texts.get(); }
    bool SharesWith(const SharedStrings& other) const { return texts == other.texts; }

private:
    std::shared_ptr<std::vector<std::string>> texts;
};

} // namespace Ovix

namespace Engine::Detail
{

template <>
struct ValueTraits<Ovix::SharedStrings>
{
    static std::vector<std::string>& Texts(const void* value)
    {
        return **static_cast<const Ovix::SharedStrings*>(value);
    }
    static std::size_t Size(const void* value) { return Texts(value).size(); }
    static void Resize(void* value, std::size_t size) { Texts(value).resize(size); }
    static void* At(void* value, std::size_t index) { return Texts(value).data() + index; }

    static constexpr ValueType type{
        .kind = Kind::List, .element = &ValueTraits<std::string>::type, .list = {&Size, &Resize, &At}};
};

} // namespace Engine::Detail
