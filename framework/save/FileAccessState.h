#pragma once

namespace Ovix
{

/// The stage of a save, load or import that the event hub announces.
enum class FileAccessState
{
    Before = 0,
    After = 1,
    Fail = 2,
};

} // namespace Ovix
