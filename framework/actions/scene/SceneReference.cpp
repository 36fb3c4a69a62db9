/*
 * Turns a scene choice into an index: a number is passed through unchecked, while a name is looked
 * up by the scene changer.
 */
#include "framework/actions/scene/SceneReference.h"

#include "framework/core/VaraZirizev.h"
#include "framework/save/SceneChanger.h"

namespace Ovix
{

int SceneReference::Index(ChooseSceneBy chooseSceneBy, int number, const std::string& name)
{
    if (chooseSceneBy == ChooseSceneBy::Number)
        return number;
    const Ref<SceneChanger> sceneChanger = VaraZirizev::GetSceneChanger();
    return sceneChanger ? sceneChanger->NameToIndex(name) : -1;
}

} // namespace Ovix
