#include "tests/framework/actions/skip/SkipOrPlay.h"

#include "framework/characters/Char.h"
#include "framework/characters/Player.h"
#include "framework/core/VaraZirizev.h"

#include <fmt/format.h>

#include <cmath>

namespace
{

using Ovix::Char;

/// A flag set when the cutscene ends.
constexpr std::string_view done = R"([{"id": 0, "label": "Done", "type": "Boolean", "val": 0}])";
constexpr std::string_view setDone = R"({"type": "ActionVarSet", "variableID": 0, "boolValue": "True"})";

/// A sailor at the origin, a marker "Berth" to the east facing up the screen, a three-node lane and a lamp.
const std::string quay = R"({"name": "Sailor", "components": [{"type": "NPC", "rightHandBone": "Sailor/Hand"}],
        "children": [{"name": "Hand", "position": [0.3, 0.5, 0]}]},
    {"name": "Berth", "position": [4, 1, 0], "rotation": [0, 0, 90], "components": [{"type": "Marker"}]},
    {"name": "Lane", "position": [0, 0, 0], "components": [{"type": "Paths", "nodes": [[0, 0, 0], [3, 0, 0], [3, 3, 0]]}]},
    {"name": "Lamp", "position": [-2, 0, 0]},
    {"name": "Hero", "position": [-3, -3, 0], "components": [{"type": "Player", "id": -1}]})";

/// The nearest of the eight directions, in degrees from up the screen, clockwise: a walk's last turn may still be a
/// few degrees short when the walk ends.
int Heading(Engine::Vector3 facing)
{
    const float degrees = std::atan2(facing.x, facing.z) * 180.0f / 3.14159265f;
    return (static_cast<int>(std::lround(degrees / 45.0f)) * 45 + 360) % 360;
}

/// Where the sailor stands, to the unit since a walk ends within the destination threshold, and faces, his name and
/// what his hand holds, with the flag.
std::string SailorState(GameTest& game)
{
    const Engine::Ref<Char> sailor = game.Find<Char>("Sailor");
    const Engine::Vector3 at = sailor->GetTransform()->Position();
    const Engine::Ref<Engine::GameObject> held = sailor->rightHandHeldObject;
    return fmt::format("at ({:.0f}, {:.0f}) heading {} moving {} named {} holding {}; {}", at.x + 0.0f, at.y + 0.0f,
                       Heading(sailor->TransformForward()), static_cast<bool>(sailor->GetPath()), sailor->GetName(),
                       held ? held->Name() : "nothing", SkipOrPlay::GlobalValues(game));
}

std::string Cutscene(std::string_view actions)
{
    return quay + "," + SkipOrPlay::Cutscene("[" + std::string(actions) + "," + std::string(setDone) + "]");
}

const SkipOrPlayCase characterCases[] = {
    {"AWalkToAMarkerEndsThereWithItsFacing", std::string(done),
     Cutscene(R"({"type": "ActionCharPathFind", "charToMove": "Sailor", "marker": "Berth", "pathFind": false,
                  "willWait": true, "faceAfter": true})"),
     SailorState, R"("movementMethod": "None", "cameraPerspective": "TwoD")"},
    {"AWalkAlongALaneEndsOnItsLastNode", std::string(done),
     Cutscene(R"({"type": "ActionCharMove", "charToMove": "Sailor", "movePath": "Lane", "doTeleport": true,
                  "willWait": true})"),
     SailorState, R"("movementMethod": "None", "cameraPerspective": "TwoD")"},
    {"TurnsEndFacingTheirWay", std::string(done),
     Cutscene(R"({"type": "ActionCharFace", "charToMove": "Sailor", "faceObject": "Lamp", "willWait": true},
                 {"type": "ActionPause", "timeToPause": 0.3},
                 {"type": "ActionCharFaceDirection", "charToMove": "Sailor", "direction": "Up", "willWait": true})"),
     SailorState, R"("movementMethod": "None", "cameraPerspective": "TwoD")"},
    {"ARenameAndAHeldLampStay", std::string(done),
     Cutscene(R"({"type": "ActionCharRename", "_char": "Sailor", "newName": "Old Tom"},
                 {"type": "ActionPause", "timeToPause": 0.4},
                 {"type": "ActionCharHold", "_char": "Sailor", "objectToHold": "Lamp", "hand": "Right"},
                 {"type": "ActionCharRender", "_char": "Sailor", "renderLock_sorting": "Set", "sortingOrder": 3})"),
     SailorState, R"("movementMethod": "None", "cameraPerspective": "TwoD")"},
    {"APlayerConstrainedOnTheWayStaysConstrained", std::string(done),
     Cutscene(R"({"type": "ActionPause", "timeToPause": 0.3},
                 {"type": "ActionPlayerLock", "doUpLock": "Disabled", "doRunLock": "AlwaysWalk"},
                 {"type": "ActionPlayerCheck", "playerID": -1})"),
     [](GameTest& game) {
         const Engine::Ref<Ovix::Player> hero = Ovix::VaraZirizev::GetPlayer();
         return fmt::format("locked {} {}; {}", hero && hero->leftMovementLocked,
                            hero ? static_cast<int>(hero->runningLocked) : -1, SkipOrPlay::GlobalValues(game));
     },
     R"("movementMethod": "PointAndClick", "cameraPerspective": "TwoD")"},
};

INSTANTIATE_TEST_SUITE_P(Characters, SkipOrPlay, testing::ValuesIn(characterCases), SkipOrPlay::Name);

} // namespace
