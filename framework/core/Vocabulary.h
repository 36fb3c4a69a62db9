#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Bounds.h"
#include "engine/core/Lists.h"
#include "engine/core/Registry.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

/// The engine's everyday words, which the framework and the porting layer use unqualified. All else is written
/// Engine::.
namespace Ovix::Vocabulary
{

using Engine::AnimationCurve, Engine::Bounds, Engine::Color, Engine::LayerMask, Engine::Quaternion, Engine::Rect,
    Engine::Vector2, Engine::Vector3;
using Engine::Asset, Engine::Component, Engine::GameObject, Engine::Object, Engine::Ref, Engine::Transform;
using Engine::Event, Engine::Registry, Engine::RunLocal, Engine::Subscription, Engine::Subscriptions, Engine::Task,
    Engine::TaskHandle, Engine::TypeBuilder;

namespace Math = Engine::Math;
namespace Text = Engine::Text;
namespace Time = Engine::Time;

} // namespace Ovix::Vocabulary

namespace Ovix
{
using namespace Vocabulary;
}
