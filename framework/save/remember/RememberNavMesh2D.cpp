/*
 * Records the navigation mesh's holes as a list of constant IDs and cuts the same holes again on
 * load. Loading starts from a mesh without holes, so those added since the save do not remain in
 * the list. An ID is the one link to a hole's object, so a hole without a ConstantID is left out
 * of the record with a warning.
 */
#include "framework/save/remember/RememberNavMesh2D.h"

#include "framework/characters/NavigationMesh.h"
#include "framework/core/OvixDebug.h"
#include "framework/core/SceneSettings.h"
#include "framework/core/VaraZirizev.h"
#include "framework/save/remember/NavMesh2DData.h"

#include "engine/physics2d/PolygonCollider2D.h"

namespace Ovix
{

std::string RememberNavMesh2D::SaveData()
{
    NavMesh2DData data;
    if (const Ref<NavigationMesh> navMesh = GetGameObject()->GetComponent<NavigationMesh>())
    {
        std::vector<int> linkedIDs;
        for (const Ref<Engine::PolygonCollider2D>& hole : navMesh->polygonColliderHoles)
        {
            if (!hole)
                continue;
            if (const Ref<ConstantID> holeID = hole->GetGameObject()->GetComponent<ConstantID>())
                linkedIDs.push_back(holeID->GetConstantID());
            else
                OvixDebug::LogWarning("Cannot save " + GetGameObject()->Name() + "'s holes because " +
                                          hole->GetGameObject()->Name() + " has no Constant ID!",
                                      GetGameObject());
        }
        data._linkedIDs = ArrayToString(linkedIDs);
    }
    return WriteRecord(data);
}

void RememberNavMesh2D::LoadData(const std::string& stringData)
{
    const std::optional<NavMesh2DData> data = ReadRecord<NavMesh2DData>(stringData);
    // The empty reference stands for a failed read as well as for a missing mesh, so the one check
    // below covers both and data holds a value after it.
    const Ref<NavigationMesh> navMesh = data ? GetGameObject()->GetComponent<NavigationMesh>() : Ref<NavigationMesh>();
    if (!navMesh)
        return;

    navMesh->polygonColliderHoles.clear();
    const Ref<SceneSettings> settings = VaraZirizev::GetSceneSettings();
    // Just the mesh the scene is using now is reset. This comes after the list is cleared, so the
    // reset sees no old holes, and before the saved ones are added.
    if (settings && settings->navMesh == navMesh)
        navMesh->ResetHoles();

    // An ID that no longer leads to a polygon collider is skipped, and the other holes are still
    // added.
    if (const std::optional<std::vector<int>> linkedIDs = StringToIntArray(data->_linkedIDs))
        for (const int linkedID : *linkedIDs)
            if (const Ref<Engine::PolygonCollider2D> hole = GetComponent<Engine::PolygonCollider2D>(linkedID))
                navMesh->AddHole(hole);
}

void RememberNavMesh2D::Describe(TypeBuilder<RememberNavMesh2D>& type)
{
    type.Base<Remember>();
}
ENGINE_REGISTER(RememberNavMesh2D);

} // namespace Ovix
