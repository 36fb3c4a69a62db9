/*
 * Scales the marker's object from the scale it has at Start toward endScale in fixed steps, while
 * the delayed destroy requested in Start limits its life to lifeTime seconds.
 */
#include "framework/interface/ClickMarker.h"

#include "framework/core/AdvGame.h"

namespace Ovix
{

void ClickMarker::Start()
{
    Engine::Destroy(GetGameObject(), lifeTime);
    if (lifeTime > 0)
    {
        startTime = Time::Elapsed();
        startScale = GetTransform()->LocalScale();
    }
}

void ClickMarker::FixedUpdate()
{
    // Also keeps the division by lifeTime below from dividing by zero.
    if (!(lifeTime > 0))
        return;
    const float t = Math::Clamp01(AdvGame::Interpolate((Time::Elapsed() - startTime) / lifeTime, MoveMethod::EaseIn));
    GetTransform()->SetLocalScale(Math::Lerp(startScale, endScale, t));
}

void ClickMarker::Describe(TypeBuilder<ClickMarker>& type)
{
    type.Field("lifeTime", &ClickMarker::lifeTime).Field("endScale", &ClickMarker::endScale);
}
ENGINE_REGISTER(ClickMarker);

} // namespace Ovix
