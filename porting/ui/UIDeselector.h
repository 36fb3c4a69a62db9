#pragma once

#include "porting/core/Vocabulary.h"

#include <utility>
#include <vector>

namespace Engine
{
class RectTransform;
}

namespace Kestrum
{

/// Clears the UI selection of a watched element once the framework's cursor has stayed outside it for a while, so that
/// an element chosen by pad does not stay highlighted under touch or mouse. Its owner calls `Update` once a frame.
class UIDeselector
{
public:
    enum class Measure
    {
        Frames = 0,
        Seconds = 1,
    };

    static constexpr float DEFAULT_DESELECT_DELAY = 0;

    UIDeselector() = default;
    explicit UIDeselector(bool staticElements);
    UIDeselector(Measure delayMeasure, float delay, bool staticElements);

    Measure DelayMeasure = Measure::Frames;
    /// How long the cursor must be outside the selected element, in `DelayMeasure`.
    float Delay = DEFAULT_DESELECT_DELAY;
    /// The elements do not move, so a cursor that stands still gets the last answer again.
    bool StaticElements = true;

    /// Replaces the watched set; duplicates and objects without a rect transform are left out.
    void SetElements(const std::vector<Ref<Engine::RectTransform>>& elements);
    void SetElements(const std::vector<Ref<Component>>& elements);
    void SetElements(const std::vector<Ref<GameObject>>& elements);
    /// Each watched object with its rect transform, in the order given.
    using Elements = std::vector<std::pair<Ref<GameObject>, Ref<Engine::RectTransform>>>;
    Elements GetElements() const { return _elements; }

    /// Forgets the cursor's history and starts from the given selection; either may be none.
    void ResetDetectionState(Ref<Engine::RectTransform> ourSelectedElement, Ref<GameObject> foreignSelectedObject);
    void Update();

    static bool RectTransformContainsScreenPoint(const Ref<Engine::RectTransform>& rt, Vector2 point);
    /// In screen pixels from the bottom left.
    static Rect RectTransformToScreenSpace(const Ref<Engine::RectTransform>& rt);

private:
    void ResetCursor();
    bool IsCursorInside(Vector2 cursor);
    Ref<Engine::RectTransform> Watched(const Ref<GameObject>& object) const;
    void Add(const Ref<Engine::RectTransform>& rt);

    Elements _elements;
    Vector2 _lastOvixCursorPosition{-Math::infinity, -Math::infinity};
    Ref<Engine::RectTransform> _lastOurSelectedElement;
    Ref<GameObject> _lastForeignSelectedObject;
    bool _lastMouseOverState = false;
    float _cursorExitedTimeCount = 0;
};

} // namespace Kestrum
