#include "engine/scene/GameObject.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"

namespace Engine
{

void Destroy(Ref<Object> object, float delay)
{
    LifeCycle::Current().DestroyLater(object, delay);
}

void DestroyImmediate(Ref<Object> object)
{
    LifeCycle::Current().DestroyNow(object);
}

void KeepAcrossScenes(Ref<GameObject> object)
{
    if (!object)
        return;
    const Ref<GameObject> root = object->GetTransform()->Root()->GetGameObject();
    if (root->GetScene() != Scenes::KeepAlive())
        Scenes::KeepAlive()->Adopt(root);
}

} // namespace Engine
