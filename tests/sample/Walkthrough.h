#pragma once

#include "engine/core/TypeInfo.h"

#include <optional>
#include <string>
#include <vector>

/// One thing the player does, or sees, on the way through the game. Things are named as the player sees them.
struct WalkStep
{
    /// What is done: "tap", "use", "press", "expectScene" and the rest of the walkthrough's own list.
    std::string action;
    std::string hotspot;
    std::string item;
    /// The hotspot that an item is used on.
    std::string on;
    /// The item that another is combined with.
    std::string with;
    std::string menu;
    std::string element;
    std::string option;
    std::string scene;
    std::string objective;
    std::string state;
    /// A chapter's name.
    std::string name;
    int count = 1;

    static void Describe(Engine::TypeBuilder<WalkStep>& type);
};

/// A chapter of the walkthrough, and the road from a fresh start back into the save it began with.
struct WalkChapter
{
    std::string name;
    std::vector<WalkStep> resume;

    static void Describe(Engine::TypeBuilder<WalkChapter>& type);
};

/// The way through the game, written once, as the player goes it.
struct Walkthrough
{
    std::vector<WalkChapter> chapters;
    std::vector<WalkStep> steps;

    static void Describe(Engine::TypeBuilder<Walkthrough>& type);

    /// The chapter of that name, or null.
    const WalkChapter* Chapter(std::string_view name) const;

    /// Reads a walkthrough file; on a fault, nothing, and `error` names the file, the step and what was wrong.
    static std::optional<Walkthrough> Read(const std::string& path, std::string& error);
};

/// A step in a line of its own for a report: `tap hotspot="Door"`.
std::string ToString(const WalkStep& step);
