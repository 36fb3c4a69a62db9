#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>
#include <string>

namespace Ovix
{

class ActionListAsset;
class Hotspot;
class Interaction;
class InvInstance;

/// Which mode of a selected item an inventory button answers.
enum class SelectItemMode
{
    Use = 0,
    Give = 1,
};

/// What the player does before a button's script runs.
enum class PlayerAction
{
    DoNothing = 0,
    TurnToFace = 1,
    WalkTo = 2,
    WalkToMarker = 3,
};

/// One interaction of a hotspot: its script in each of the three sources, and how the player gets there first.
/// Buttons are recognised by identity, so they are held by shared pointer and never copied in place.
class Button
{
public:
    Ref<Interaction> interaction;
    Ref<ActionListAsset> assetFile;
    Ref<GameObject> customScriptObject;
    std::string customScriptFunction;
    bool isDisabled = false;
    int invID = 0;
    int iconID = -1;
    SelectItemMode selectItemMode = SelectItemMode::Use;
    PlayerAction playerAction = PlayerAction::DoNothing;
    bool setProximity = false;
    /// World units.
    float proximity = 1;
    bool faceAfter = false;
    bool isBlocking = false;
    int parameterID = -1;
    int invParameterID = -1;

    Button() = default;
    Button(const Button& other) = default;
    Button& operator=(const Button& other) = default;

    /// Whether the designer changed anything from a fresh button.
    bool IsButtonModified() const;
    /// Every field but `selectItemMode`.
    void CopyButton(const Button& other);
    /// The prefix this button gives its hotspot's name, joined to it; empty without a hotspot.
    std::string GetFullLabel(const Hotspot* hotspot, const std::shared_ptr<InvInstance>& invInstance,
                             int language) const;

    static void Describe(TypeBuilder<Button>& type);
};

} // namespace Ovix
