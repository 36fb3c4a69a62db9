/*
 * Sets or releases how a character is drawn: its sorting, scale, direction and sorting map.
 * AssignValues resolves the character and the values, most of them back into their own fields. Run
 * applies the sorting itself and then passes the whole action to the character's animation engine,
 * which reads what it needs and decides how long to wait. The static creators build on one
 * another, the sprite versions adding direction and sorting map to what the animator versions set.
 */
#include "framework/actions/character/ActionCharRender.h"

#include "framework/characters/AnimEngine.h"
#include "framework/characters/Char.h"

namespace Ovix
{

// Order, layer, scale and direction are both the fallback and the target of their lookups, so a
// value taken from a parameter stays in the action after the run. The sorting map differs: its
// result goes to runtimeSortingMap.
void ActionCharRender::AssignValues(const ParameterList* parameters)
{
    runtimeChar = AssignCharacter(parameters, isPlayer, playerID, parameterID, parameterID, constantID, _char);
    sortingOrder = AssignInteger(parameters, sortingOrderParameterID, sortingOrder);
    sortingLayer = AssignString(parameters, sortingLayerParameterID, sortingLayer);
    scale = AssignInteger(parameters, scaleParameterID, scale);
    const int directionValue = AssignInteger(parameters, directionParameterID, static_cast<int>(direction));
    // Tested before the cast, so a number outside the range from 0 to DownRight, such as -1, never
    // becomes a direction. The former direction is kept and the action still runs.
    if (directionValue >= 0 && directionValue <= static_cast<int>(CharDirection::DownRight))
        direction = static_cast<CharDirection>(directionValue);
    else
        LogWarning("No direction numbered " + std::to_string(directionValue) + "; the direction stays as set.");
    runtimeSortingMap = AssignFile<SortingMap>(parameters, sortingMapParameterID, sortingMapConstantID, sortingMap);
}

float ActionCharRender::Run()
{
    if (!runtimeChar)
        return 0;
    // Any lock value other than Release or Set falls through both branches and leaves the sorting
    // alone.
    if (renderLock_sorting == RenderLock::Release)
        runtimeChar->ReleaseSorting();
    else if (renderLock_sorting == RenderLock::Set)
    {
        // The overload of SetSorting follows from the argument's type: a string names a layer, an
        // integer gives an order within one.
        if (mapType == SortingMapType::SortingLayer)
            runtimeChar->SetSorting(sortingLayer);
        else
            runtimeChar->SetSorting(sortingOrder);
    }
    // The engine receives the action itself, so the fields for scale, direction and sorting map
    // must be final by now. Its result becomes this action's own waiting time; without an engine,
    // the sorting above is all that is applied.
    if (AnimEngine* engine = runtimeChar->GetAnimEngine())
        return engine->ActionCharRenderRun(*this);
    return 0;
}

namespace
{

// The part shared by all four creators. It leaves the choice between layer and order to the
// caller, which must set mapType along with the matching value.
std::shared_ptr<ActionCharRender> Rendering(Ref<Char> character, RenderLock sortingLock, RenderLock scaleLock,
                                            int newScale)
{
    auto action = std::make_shared<ActionCharRender>();
    action->_char = character;
    action->renderLock_sorting = sortingLock;
    action->renderLock_scale = scaleLock;
    action->scale = newScale;
    return action;
}

// Adds the settings that the animator creators leave at their defaults. The map goes into
// sortingMap, from which AssignValues later fills runtimeSortingMap.
void SetSpriteLocks(ActionCharRender& action, RenderLock directionLock, CharDirection newDirection,
                    RenderLock sortingMapLock, Ref<SortingMap> newSortingMap)
{
    action.renderLock_direction = directionLock;
    action.direction = newDirection;
    action.renderLock_sortingMap = sortingMapLock;
    action.sortingMap = newSortingMap;
}

} // namespace

// Sorts by layer name. The overload below takes an integer instead, so the type of the third
// argument decides which kind of sorting the action gets.
std::shared_ptr<ActionCharRender> ActionCharRender::CreateNew_Animator(Ref<Char> characterToAffect,
                                                                       RenderLock sortingLock,
                                                                       const std::string& newSortingLayer,
                                                                       RenderLock scaleLock, int newScale)
{
    auto action = Rendering(characterToAffect, sortingLock, scaleLock, newScale);
    action->mapType = SortingMapType::SortingLayer;
    action->sortingLayer = newSortingLayer;
    return action;
}

// Sorts by order number; sortingLayer keeps its default and Run doesn't read it for this mapType.
std::shared_ptr<ActionCharRender> ActionCharRender::CreateNew_Animator(Ref<Char> characterToAffect,
                                                                       RenderLock sortingLock, int newSortingOrder,
                                                                       RenderLock scaleLock, int newScale)
{
    auto action = Rendering(characterToAffect, sortingLock, scaleLock, newScale);
    action->mapType = SortingMapType::OrderInLayer;
    action->sortingOrder = newSortingOrder;
    return action;
}

// Starts from the layer version of CreateNew_Animator, chosen by the string argument, so a change
// made there reaches sprite characters too.
std::shared_ptr<ActionCharRender> ActionCharRender::CreateNew_Sprites(
    Ref<Char> characterToAffect, RenderLock sortingLock, const std::string& newSortingLayer, RenderLock scaleLock,
    int newScale, RenderLock directionLock, CharDirection newDirection, RenderLock sortingMapLock,
    Ref<SortingMap> newSortingMap)
{
    auto action = CreateNew_Animator(characterToAffect, sortingLock, newSortingLayer, scaleLock, newScale);
    SetSpriteLocks(*action, directionLock, newDirection, sortingMapLock, newSortingMap);
    return action;
}

// The integer argument picks the order version of CreateNew_Animator; everything after that is the
// same as in the overload above.
std::shared_ptr<ActionCharRender> ActionCharRender::CreateNew_Sprites(
    Ref<Char> characterToAffect, RenderLock sortingLock, int newSortingOrder, RenderLock scaleLock, int newScale,
    RenderLock directionLock, CharDirection newDirection, RenderLock sortingMapLock, Ref<SortingMap> newSortingMap)
{
    auto action = CreateNew_Animator(characterToAffect, sortingLock, newSortingOrder, scaleLock, newScale);
    SetSpriteLocks(*action, directionLock, newDirection, sortingMapLock, newSortingMap);
    return action;
}

void ActionCharRender::Describe(TypeBuilder<ActionCharRender>& type)
{
    type.Base<Action>()
        .Field("parameterID", &ActionCharRender::parameterID)
        .Field("constantID", &ActionCharRender::constantID)
        .Field("isPlayer", &ActionCharRender::isPlayer)
        .Field("playerID", &ActionCharRender::playerID)
        .Field("_char", &ActionCharRender::_char)
        .Field("runtimeChar", &ActionCharRender::runtimeChar)
        .Field("renderLock_sorting", &ActionCharRender::renderLock_sorting)
        .Field("mapType", &ActionCharRender::mapType)
        .Field("sortingOrder", &ActionCharRender::sortingOrder)
        .Field("sortingOrderParameterID", &ActionCharRender::sortingOrderParameterID)
        .Field("sortingLayer", &ActionCharRender::sortingLayer)
        .Field("sortingLayerParameterID", &ActionCharRender::sortingLayerParameterID)
        .Field("renderLock_scale", &ActionCharRender::renderLock_scale)
        .Field("scale", &ActionCharRender::scale)
        .Field("scaleParameterID", &ActionCharRender::scaleParameterID)
        .Field("renderLock_direction", &ActionCharRender::renderLock_direction)
        .Field("directionParameterID", &ActionCharRender::directionParameterID)
        .Field("direction", &ActionCharRender::direction)
        .Field("renderLock_sortingMap", &ActionCharRender::renderLock_sortingMap)
        .Field("sortingMap", &ActionCharRender::sortingMap)
        .Field("sortingMapConstantID", &ActionCharRender::sortingMapConstantID)
        .Field("sortingMapParameterID", &ActionCharRender::sortingMapParameterID)
        .Field("runtimeSortingMap", &ActionCharRender::runtimeSortingMap)
        .Field("setNewDirections", &ActionCharRender::setNewDirections)
        .Field("spriteDirectionData", &ActionCharRender::spriteDirectionData);
}
ENGINE_REGISTER(ActionCharRender);

} // namespace Ovix
