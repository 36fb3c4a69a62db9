/*
 * Holds the settings of an action that changes how a character is drawn: its sorting, scale,
 * direction and sorting map. Each of the four has its own RenderLock, and as all of them start at
 * NoChange, a new action asks for nothing until a lock is changed. The static builders come in two
 * families, and the sprite ones also take a direction and a sorting map, which the animator ones
 * leave out.
 */
#pragma once

#include "framework/actionlists/Action.h"
#include "framework/characters/SortingMap.h"
#include "framework/characters/SpriteDirectionData.h"
#include "framework/core/AdvGame.h"

namespace Ovix
{

class Char;

/// Whether an action leaves a setting alone, fixes it, or hands it back.
enum class RenderLock
{
    // The numbers are written out, so reordering the names does not change the values.
    NoChange = 0,
    Set = 1,
    Release = 2,
};

/// "Change rendering": fixes or releases a character's sorting, scale, direction and sorting map.
class ActionCharRender : public Action
{
public:
    int parameterID = -1;
    int constantID = 0;
    bool isPlayer = false;
    int playerID = -1;
    Ref<Char> _char;
    // Kept apart from _char, so the reference entered for the action need not be overwritten by
    // the one found for a run.
    Ref<Char> runtimeChar;
    RenderLock renderLock_sorting = RenderLock::NoChange;
    // Sorting can be given as an order number or as a layer name. The default, OrderInLayer, goes
    // with sortingOrder, not sortingLayer.
    SortingMapType mapType = SortingMapType::OrderInLayer;
    int sortingOrder = 0;
    int sortingOrderParameterID = -1;
    std::string sortingLayer;
    int sortingLayerParameterID = -1;
    RenderLock renderLock_scale = RenderLock::NoChange;
    /// Percent.
    int scale = 100;
    int scaleParameterID = -1;
    RenderLock renderLock_direction = RenderLock::NoChange;
    int directionParameterID = -1;
    CharDirection direction = CharDirection::Down;
    RenderLock renderLock_sortingMap = RenderLock::NoChange;
    Ref<SortingMap> sortingMap;
    int sortingMapConstantID = 0;
    int sortingMapParameterID = -1;
    Ref<SortingMap> runtimeSortingMap;
    bool setNewDirections = false;
    SpriteDirectionData spriteDirectionData{true, false};

    ActionCharRender()
        : Action(ActionCategory::Character, "Change rendering",
                 "Overrides a character's scale, sorting order, sprite direction or sorting map.")
    {}

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;

    // The type of the third argument picks the overload: a string is a sorting layer's name, and
    // an int is a sorting order.
    static std::shared_ptr<ActionCharRender> CreateNew_Animator(Ref<Char> characterToAffect, RenderLock sortingLock,
                                                                const std::string& newSortingLayer,
                                                                RenderLock scaleLock, int newScale);
    static std::shared_ptr<ActionCharRender> CreateNew_Animator(Ref<Char> characterToAffect, RenderLock sortingLock,
                                                                int newSortingOrder, RenderLock scaleLock,
                                                                int newScale);
    // As with the animator pair, a string here is a layer name and an int a sorting order. Each
    // lock comes just before the value it governs.
    static std::shared_ptr<ActionCharRender> CreateNew_Sprites(Ref<Char> characterToAffect, RenderLock sortingLock,
                                                               const std::string& newSortingLayer, RenderLock scaleLock,
                                                               int newScale, RenderLock directionLock,
                                                               CharDirection newDirection, RenderLock sortingMapLock,
                                                               Ref<SortingMap> newSortingMap);
    static std::shared_ptr<ActionCharRender> CreateNew_Sprites(Ref<Char> characterToAffect, RenderLock sortingLock,
                                                               int newSortingOrder, RenderLock scaleLock, int newScale,
                                                               RenderLock directionLock, CharDirection newDirection,
                                                               RenderLock sortingMapLock,
                                                               Ref<SortingMap> newSortingMap);

    static void Describe(TypeBuilder<ActionCharRender>& type);
};

} // namespace Ovix
