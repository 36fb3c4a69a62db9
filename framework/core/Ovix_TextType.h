#pragma once

namespace Ovix
{

/// The kind of a translatable text.
enum class Ovix_TextType
{
    Speech = 0,
    Hotspot = 1,
    DialogueOption = 2,
    InventoryItem = 3,
    CursorIcon = 4,
    MenuElement = 5,
    HotspotPrefix = 6,
    JournalEntry = 7,
    InventoryItemProperty = 8,
    Variable = 9,
    Character = 10,
    Document = 11,
    Custom = 12,
    Objective = 13,
};

/// Sets of text kinds: bit n stands for Ovix_TextType n. Stored as its number.
enum class Ovix_TextTypeFlags
{
    None = 0,
    Speech = 1 << 0,
    Hotspot = 1 << 1,
    DialogueOption = 1 << 2,
    InventoryItem = 1 << 3,
    CursorIcon = 1 << 4,
    MenuElement = 1 << 5,
    HotspotPrefix = 1 << 6,
    JournalEntry = 1 << 7,
    InventoryItemProperty = 1 << 8,
    Variable = 1 << 9,
    Character = 1 << 10,
    Document = 1 << 11,
    Custom = 1 << 12,
    Objective = 1 << 13,
    All = (1 << 14) - 1,
};

constexpr Ovix_TextTypeFlags FlagOf(Ovix_TextType type)
{
    return static_cast<Ovix_TextTypeFlags>(1 << static_cast<int>(type));
}

constexpr bool HasFlag(Ovix_TextTypeFlags flags, Ovix_TextType type)
{
    return (static_cast<int>(flags) & static_cast<int>(FlagOf(type))) != 0;
}

} // namespace Ovix
