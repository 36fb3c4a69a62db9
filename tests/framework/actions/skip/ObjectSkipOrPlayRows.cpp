#include "tests/framework/actions/skip/SkipOrPlay.h"

#include "framework/actionlists/Ovix_Trigger.h"

#include "engine/animation/BlendShapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace
{

/// A flag set when the cutscene ends.
constexpr std::string_view done = R"([{"id": 0, "label": "Done", "type": "Boolean", "val": 0}])";
constexpr std::string_view setDone = R"({"type": "ActionVarSet", "variableID": 0, "boolValue": "True"})";

/// A buoy at the origin, a barrel above it and a marker "Dock" turned a quarter about the view axis.
const std::string harbour = R"({"name": "Buoy"}, {"name": "Barrel", "position": [0, 3, 0]},
    {"name": "Dock", "position": [5, 2, 0], "rotation": [0, 0, 90], "components": [{"type": "Marker"}]})";

const std::string face = R"({"name": "Face", "components": [
    {"type": "BlendShapes", "shapeNames": ["frown", "smile"]},
    {"type": "Shapeable", "shapeGroups": [{"label": "Mouth", "ID": 0, "shapeKeys": [
        {"index": 0, "ID": 0}, {"index": 1, "ID": 1}]}]}]})";

/// The face's two weights, to the unit, with the flag.
std::string FaceWeights(GameTest& game)
{
    const auto weights = game.Find<Engine::BlendShapes>("Face");
    return fmt::format("frown {:.0f}, smile {:.0f}; {}", weights->GetBlendShapeWeight(0) + 0.0f,
                       weights->GetBlendShapeWeight(1) + 0.0f, SkipOrPlay::GlobalValues(game));
}

const std::string sail = R"({"name": "Sail", "components": [{"type": "SpriteRenderer", "materials": [
    {"name": "Canvas"}, {"name": "Trim"}]}]})";

/// The names of the sail's materials, with the flag.
std::string SailMaterials(GameTest& game)
{
    std::string text;
    for (const Engine::Material& material : game.Find<Engine::SpriteRenderer>("Sail")->materials)
        text += material.name + " ";
    return text + "; " + SkipOrPlay::GlobalValues(game);
}

const std::string gate =
    R"({"name": "Gate", "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "Ovix_Trigger"}]})";

std::string GateState(GameTest& game)
{
    return std::string(game.Find<Ovix::Ovix_Trigger>("Gate")->IsOn() ? "gate on; " : "gate off; ") +
           SkipOrPlay::GlobalValues(game);
}

/// How many barrels and buoys the scene holds, with the flag.
std::string BarrelCount(GameTest& game)
{
    int barrels = 0;
    int buoys = 0;
    Engine::Detail::ForEachActiveObject([&](Engine::GameObject& object) {
        barrels += object.Name() == "Barrel";
        buoys += object.Name() == "Buoy";
    });
    return fmt::format("barrels {}, buoys {}; {}", barrels, buoys, SkipOrPlay::GlobalValues(game));
}

/// Where the buoy stands and how it is turned, with the flag.
std::string BuoyState(GameTest& game)
{
    const Engine::Ref<Engine::Transform> buoy = game.Find("Buoy")->GetTransform();
    const Engine::Vector3 at = buoy->Position();
    return fmt::format("at ({:.2f}, {:.2f}, {:.2f}) turned {:.0f}; {}", at.x + 0.0f, at.y + 0.0f, at.z + 0.0f,
                       buoy->EulerAngles().z + 0.0f, SkipOrPlay::GlobalValues(game));
}

std::string Cutscene(std::string_view actions)
{
    return harbour + "," + SkipOrPlay::Cutscene("[" + std::string(actions) + "," + std::string(setDone) + "]");
}

const SkipOrPlayCase objectCases[] = {
    {"ATeleportLandsOnTheMarkerWithItsRotation", std::string(done),
     Cutscene(R"({"type": "ActionPause", "timeToPause": 0.5},
                 {"type": "ActionTeleport", "obToMove": "Buoy", "teleporter": "Dock", "copyRotation": true,
                  "positionRelativeTo": "EnteredValue", "relativeVector": [0, 1, 0]})"),
     BuoyState},
    {"AReplacedObjectGivesWayToOneCopy", std::string(done), Cutscene(R"({"type": "ActionPause", "timeToPause": 0.5},
                 {"type": "ActionInstantiate", "gameObject": "Barrel", "invAction": "Replace",
                  "replaceGameObject": "Buoy"})"),
     BarrelCount},
    {"ABlendShapeEndsOnItsKey", std::string(done),
     face + "," + Cutscene(R"({"type": "ActionBlendShape", "shapeObject": "Face", "shapeKeyID": 1, "shapeValue": 80,
                              "fadeTime": 0.6, "willWait": true},
                             {"type": "ActionBlendShape", "shapeObject": "Face", "shapeKeyID": 0, "shapeValue": 40,
                              "fadeTime": 0.4, "willWait": true})"),
     FaceWeights},
    {"AChangedMaterialStaysChanged", std::string(done),
     sail + "," + Cutscene(R"({"type": "ActionPause", "timeToPause": 0.5},
                             {"type": "ActionChangeMaterial", "obToAffect": "Sail", "materialIndex": 1,
                              "newMaterial": {"name": "Red", "color": [1, 0, 0, 1]}})"),
     SailMaterials},
    {"ACalledEventIsCalledWhenSkippedToo", std::string(done),
     gate + "," + Cutscene(R"({"type": "ActionPause", "timeToPause": 0.5},
                             {"type": "ActionEvent", "engineEvent": {"calls": [{"target": "Gate", "method": "TurnOff"}]}})"),
     GateState},
};

INSTANTIATE_TEST_SUITE_P(Objects, SkipOrPlay, testing::ValuesIn(objectCases), SkipOrPlay::Name);

} // namespace
