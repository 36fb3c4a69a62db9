#include "framework/interface/DrawStraightLine.h"

#include "engine/assets/Assets.h"
#include "engine/core/RunLocal.h"
#include "engine/gui/Gui.h"
#include "engine/render/Texture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace Ovix
{

namespace
{

/// Lines this short or shorter are not drawn, in pixels.
constexpr float shortestLine = 0.01f;

/// Made on first use and kept for the run.
Engine::RunLocal<Ref<Engine::Texture>> lineTex;
/// One texel wide: opaque in the middle row, clear above and below, so that filtering softens the edges.
Engine::RunLocal<Ref<Engine::Texture>> adLineTex;

Ref<Engine::Texture> LineTexture(bool antiAlias)
{
    Ref<Engine::Texture>& texture = antiAlias ? *adLineTex : *lineTex;
    if (texture)
        return texture;
    if (antiAlias)
    {
        texture = Engine::Assets::Create<Engine::Texture>(1, 3, Color{1, 1, 1, 0});
        texture->SetPixel(0, 1, Color::white);
    }
    else
        texture = Engine::Assets::Create<Engine::Texture>(1, 1, Color::white);
    texture->SetFilterMode(Engine::FilterMode::Bilinear);
    texture->Apply();
    return texture;
}

} // namespace

void DrawStraightLine::Draw(Vector2 pointA, Vector2 pointB, Color color, float width, bool antiAlias)
{
    const Color savedColor = Engine::Gui::GetColor();
    // A copy, since the matrix changes below and is set back at the end.
    const Engine::Matrix savedMatrix = Engine::Gui::GetMatrix(); // NOLINT(performance-unnecessary-copy-initialization)

    const float thickness = antiAlias ? 3 * width : width;
    const Vector2 along = pointB - pointA;
    const float length = glm::length(along);
    if (length > shortestLine)
    {
        // The unsigned angle from the x axis, turned upwards on screen when the line rises.
        float angle = glm::degrees(std::acos(std::clamp(along.x / length, -1.0f, 1.0f)));
        if (pointA.y > pointB.y)
            angle = -angle;
        const float across = (antiAlias ? 1.5f : 0.5f) * width;

        Engine::Gui::SetColor(color);
        const Engine::Matrix rotation = translationMatrix(Vector3(pointA, 0)) *
                                        glm::rotate(Engine::Matrix(1), glm::radians(angle), Vector3(0, 0, 1)) *
                                        translationMatrix(Vector3(-pointA, 0));
        Engine::Gui::SetMatrix(savedMatrix * rotation);
        Engine::Gui::DrawTexture({pointA.x, pointA.y - across, length, thickness}, LineTexture(antiAlias));
    }

    Engine::Gui::SetMatrix(savedMatrix);
    Engine::Gui::SetColor(savedColor);
}

void DrawStraightLine::DrawBox(Rect rect, Color color, float width, bool antiAlias, int offset)
{
    const float o = float(offset);
    const float x = rect.x;
    const float y = rect.y;
    const float w = rect.width;
    const float h = rect.height;
    Draw({x, y - o}, {x + w, y - o}, color, width, antiAlias);
    Draw({x - o, y - 2 * o}, {x - o, y + h + 2 * o}, color, width, antiAlias);
    Draw({x + w + o, y - 2 * o}, {x + w + o, y + h + 2 * o}, color, width, antiAlias);
    Draw({x, y + h + o}, {x + w, y + h + o}, color, width, antiAlias);
}

Engine::Matrix DrawStraightLine::translationMatrix(Vector3 v)
{
    return glm::translate(Engine::Matrix(1), v);
}

} // namespace Ovix
