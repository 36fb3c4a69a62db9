/*
 * Builds projection matrices and maps points between the world and the view. A world point goes
 * through ToClip() and the division by w in ToView(), and from there to pixels in
 * ToRendererPixels(); FromView() solves the same matrix the other way, and Sees() tests corners
 * before any division. `rotation` and `inverseRotation` must stay inverses of each other, since
 * the two directions use one each.
 */
#include "engine/render/CameraProjection.h"

#include <cmath>

namespace Engine
{

namespace
{

constexpr float leastDistance = 1e-5f;

} // namespace

Matrix CameraProjection::Orthographic(float halfHeight, float aspect, float near, float far)
{
    const float halfWidth = halfHeight * aspect;
    Matrix matrix{1};
    // Takes the edge of the view to 1: a half height of 5 at aspect 2 gives a half width of 10, so
    // x = 10 lands on 1. An empty view gets 0 in place of infinity.
    matrix[0][0] = halfWidth > 0 ? 1 / halfWidth : 0;
    matrix[1][1] = halfHeight > 0 ? 1 / halfHeight : 0;
    const float depth = far - near;
    // With the next term this takes near to -1 and far to 1: for planes at 0 and 10, z = -10 gives
    // 2 - 1 = 1.
    matrix[2][2] = depth != 0 ? -2 / depth : 0;
    matrix[3][2] = depth != 0 ? -(far + near) / depth : 0;
    return matrix;
}

Matrix CameraProjection::Perspective(float halfHeight, float aspect, float near, float far)
{
    const float halfWidth = halfHeight * aspect;
    // `halfHeight` is a tangent, so multiplying by `near` gives the edges at the near plane.
    return PerspectiveOffCentre(-halfWidth * near, halfWidth * near, -halfHeight * near, halfHeight * near, near, far);
}

Matrix CameraProjection::PerspectiveOffCentre(float left, float right, float bottom, float top, float near, float far)
{
    // glm keeps columns: matrix[column][row].
    Matrix matrix{0};
    const float width = right - left, height = top - bottom, depth = far - near;
    matrix[0][0] = width != 0 ? 2 * near / width : 0;
    matrix[2][0] = width != 0 ? (right + left) / width : 0;
    matrix[1][1] = height != 0 ? 2 * near / height : 0;
    matrix[2][1] = height != 0 ? (top + bottom) / height : 0;
    matrix[2][2] = depth != 0 ? -(far + near) / depth : 0;
    matrix[3][2] = depth != 0 ? -2 * far * near / depth : 0;
    // Puts -z, the distance in front, into w; dividing by it makes far things smaller.
    matrix[2][3] = -1;
    return matrix;
}

bool CameraProjection::IsOrthographic(const Matrix& matrix)
{
    // These terms feed w. When all are zero, w is the same for every point and distance does not
    // change size.
    return matrix[0][3] == 0 && matrix[1][3] == 0 && matrix[2][3] == 0;
}

Vector4 CameraProjection::ToClip(Vector3 world) const
{
    const Vector3 local = inverseRotation * (world - position);
    // The rotated point has forward at +z while the matrix expects -z, hence the sign.
    return matrix * Vector4(local.x, local.y, -local.z, 1);
}

Vector3 CameraProjection::ToView(Vector3 world) const
{
    const Vector4 clip = ToClip(world);
    // A point in the camera's own plane has no place on screen; it is taken as just in front.
    const float w = std::abs(clip.w) < leastDistance ? leastDistance : clip.w;
    // Under a perspective, a point behind the camera has a negative w and comes out mirrored in x
    // and y; its negative z tells it apart.
    return {clip.x / w, clip.y / w, Depth(world)};
}

Vector3 CameraProjection::FromView(Vector3 view) const
{
    // Solves the matrix for the point of the camera's space at this depth that lands on (x, y).
    const float z = -view.z;
    const auto row = [&](int index) {
        return Vector4(matrix[0][index], matrix[1][index], matrix[2][index], matrix[3][index]);
    };
    const Vector4 rowX = row(0), rowY = row(1), rowW = row(3);
    // Landing on view.x means rowX·p = view.x * (rowW·p), and likewise for y. With z known, this
    // leaves two linear equations, a·local = c and b·local = d, solved by Cramer's rule.
    const Vector2 a{rowX.x - view.x * rowW.x, rowX.y - view.x * rowW.y};
    const Vector2 b{rowY.x - view.y * rowW.x, rowY.y - view.y * rowW.y};
    const float c = view.x * (rowW.z * z + rowW.w) - (rowX.z * z + rowX.w);
    const float d = view.y * (rowW.z * z + rowW.w) - (rowY.z * z + rowY.w);
    const float determinant = a.x * b.y - a.y * b.x;
    Vector2 local{};
    // A view without width or height has no single solution; the point then stays on the camera's
    // axis at the given depth.
    if (std::abs(determinant) > 1e-12f)
        local = {(c * b.y - a.y * d) / determinant, (a.x * d - c * b.x) / determinant};
    return position + rotation * Vector3(local.x, local.y, view.z);
}

Vector2 CameraProjection::ToRendererPixels(Vector3 world) const
{
    const Vector3 view = ToView(world);
    const float x = pixelRect.x + (view.x / 2 + 0.5f) * pixelRect.width;
    const float y = pixelRect.y + (view.y / 2 + 0.5f) * pixelRect.height;
    // The rectangle counts from the bottom and the renderer from the top: on a screen 720 high,
    // 700 becomes 20.
    return {x, screenHeight - y};
}

bool CameraProjection::Sees(const Vector3 (&corners)[8]) const
{
    // Out of view when every corner lies beyond the same side of the view.
    unsigned outside = ~0u;
    for (const Vector3& corner : corners)
    {
        const Vector4 clip = ToClip(corner);
        const float depth = Depth(corner);
        unsigned sides = 0;
        // Comparing with w avoids a division that would turn the signs round for corners behind
        // the camera.
        sides |= clip.x > clip.w ? 1u : 0u;
        sides |= clip.x < -clip.w ? 2u : 0u;
        sides |= clip.y > clip.w ? 4u : 0u;
        sides |= clip.y < -clip.w ? 8u : 0u;
        sides |= depth < nearClipPlane ? 16u : 0u;
        sides |= depth > farClipPlane ? 32u : 0u;
        // A bit survives only if every corner has it. A box wider than the view has corners beyond
        // left and right, which clear each other's bits, so it counts as seen.
        outside &= sides;
    }
    return outside == 0;
}

} // namespace Engine
