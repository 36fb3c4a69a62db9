#pragma once

#include "framework/core/Vocabulary.h"

namespace Engine
{
class Texture;
}

namespace Ovix
{

class ActionListAsset;
class Cutscene;
enum class ActionListSource;

enum class ArrowPromptType
{
    KeyOnly = 0,
    ClickOnly = 1,
    KeyAndClick = 2,
};

enum class Ovix_Direction
{
    None = 0,
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
};

/// One arrow of a prompt and the list that it runs.
struct Arrow
{
    /// The arrow is offered.
    bool isPresent = false;
    Ref<Cutscene> linkedCutscene;
    Ref<ActionListAsset> linkedActionList;
    Ref<Engine::Texture> texture;
    /// In GUI pixels, set when drawn.
    Rect rect;

    void Run(ActionListSource source) const;
    void Draw() const;

    static void Describe(TypeBuilder<Arrow>& type);
};

/// On-screen arrows at the screen's edges that the player chooses between by key or tap; the chosen arrow's list runs
/// while the arrows fade out.
class ArrowPrompt : public Component
{
public:
    /// InScene runs the arrows' cutscenes, AssetFile their list assets.
    ActionListSource source{};
    ArrowPromptType arrowPromptType = ArrowPromptType::KeyAndClick;
    Arrow upArrow;
    Arrow downArrow;
    Arrow leftArrow;
    Arrow rightArrow;
    /// Hotspots cannot be used while the prompt is on.
    bool disableHotspots = true;
    float positionFactor = 1;
    float scaleFactor = 1;

    /// Draws the arrows in the GUI pass.
    virtual void DrawArrows();
    void TurnOn();
    void TurnOff();
    void Disable();
    void DoUp();
    void DoDown();
    void DoLeft();
    void DoRight();
    Rect GetUpRect(float scale = 0.05f) const;
    Rect GetDownRect(float scale = 0.05f) const;
    Rect GetLeftRect(float scale = 0.05f) const;
    Rect GetRightRect(float scale = 0.05f) const;
    void SetGUIAlpha(float value);
    float LargeSize() const { return 2 * arrowSize * scaleFactor; }
    float SmallSize() const { return arrowSize * scaleFactor; }

    /// The prompt accepts input, having faded in.
    bool IsOn() const { return isOn; }
    float Alpha() const { return alpha; }
    Ovix_Direction DirectionToAnimate() const { return directionToAnimate; }
    float ArrowSize() const { return arrowSize; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<ArrowPrompt>& type);

private:
    bool isOn = false;
    Ovix_Direction directionToAnimate = Ovix_Direction::None;
    float alpha = 0;
    float arrowSize = 0.05f;
    TaskHandle fade;

    Rect ScreenRect(Vector2 centre, Vector2 size) const;
    void Choose(const Arrow& arrow, Ovix_Direction direction);
    Task FadeIn();
    Task FadeOut(Ovix_Direction direction);
};

} // namespace Ovix
