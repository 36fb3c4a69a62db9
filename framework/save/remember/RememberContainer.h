#pragma once

#include "framework/save/remember/Remember.h"

namespace Ovix
{

class Container;

/// Keeps the items in the container on its object.
class RememberContainer final : public Remember
{
public:
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    /// The container on this object, found on first use.
    Ref<Container> _Container();

    static void Describe(TypeBuilder<RememberContainer>& type);

private:
    Ref<Container> container;
};

} // namespace Ovix
