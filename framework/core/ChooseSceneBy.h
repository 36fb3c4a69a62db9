#pragma once

namespace Ovix
{

/// Whether a scene is named by its build index or by its name.
enum class ChooseSceneBy
{
    Number = 0,
    Name = 1,
};

} // namespace Ovix
