/*
 * Feeds the standard input module from mapped players instead of the raw devices, then adds a rule
 * that clears the selection on a background press. Awake installs the input object that the
 * inherited processing reads. On each Process the base class does the navigation and pointer work
 * first, and the background check then uses the hover state which that work left behind.
 */
#include "engine/ui/MappedInputModule.h"

#include "engine/input/InputMapping.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/MappedInput.h"

#include <limits>

namespace Engine
{

namespace
{

// The id that the left button's record carries, the same as PointerEventData::mouseLeftId; the
// hover is looked up under it.
constexpr std::int64_t leftMousePointer = -1;

} // namespace

void MappedInputModule::Awake()
{
    // The input holds a reference to this module, not a copy of its settings, so it must not
    // outlive the module.
    inputOverride = std::make_shared<MappedInput>(*this);
}

bool MappedInputModule::IsModuleSupported() const
{
    // The manager is tested first, so without one the mapping is not asked.
    return inputManager && InputMapping::IsReady();
}

void MappedInputModule::Process()
{
    // An infinite delay keeps a held axis from repeating while the base class runs. The field
    // itself is borrowed for this, so the set value must be put back afterwards, or the next frame
    // would save infinity as the setting.
    const float heldRepeatDelay = repeatDelay;
    if (moveOneElementPerAxisPress)
        repeatDelay = std::numeric_limits<float>::infinity();
    StandaloneInputModule::Process();
    repeatDelay = heldRepeatDelay;

    if (!deselectWhenClickingBackground)
        return;
    const Ref<EventSystem> eventSystem = GetEventSystem();
    if (!eventSystem || !eventSystem->CurrentSelectedGameObject())
        return;
    const BaseInput& input = Input();
    // This must follow the base Process, since the test reads the object last entered and not a
    // new raycast. A pointer without a record counts as over nothing.
    bool pressedOnNothing = input.GetMouseButtonDown(0) && !IsPointerOverGameObject(leftMousePointer);
    for (int index = 0; index < input.TouchCount(); ++index)
    {
        const Touch touch = input.GetTouch(index);
        pressedOnNothing =
            pressedOnNothing || (touch.phase == TouchPhase::Began && !IsPointerOverGameObject(touch.fingerId));
    }
    if (pressedOnNothing)
        eventSystem->SetSelectedGameObject({});
}

void MappedInputModule::Describe(TypeBuilder<MappedInputModule>& type)
{
    type.Base<StandaloneInputModule>()
        .Field("inputManager", &MappedInputModule::inputManager)
        .Field("useSystemPlayer", &MappedInputModule::useSystemPlayer)
        .Field("setActionsById", &MappedInputModule::setActionsById)
        .Field("horizontalActionName", &MappedInputModule::horizontalActionName)
        .Field("verticalActionName", &MappedInputModule::verticalActionName)
        .Field("submitActionName", &MappedInputModule::submitActionName)
        .Field("cancelActionName", &MappedInputModule::cancelActionName)
        .Field("horizontalActionId", &MappedInputModule::horizontalActionId)
        .Field("verticalActionId", &MappedInputModule::verticalActionId)
        .Field("submitActionId", &MappedInputModule::submitActionId)
        .Field("cancelActionId", &MappedInputModule::cancelActionId)
        .Field("moveOneElementPerAxisPress", &MappedInputModule::moveOneElementPerAxisPress)
        .Field("mouseInputAllowed", &MappedInputModule::mouseInputAllowed)
        .Field("allowMouseInputIfTouchSupported", &MappedInputModule::allowMouseInputIfTouchSupported)
        .Field("touchInputAllowed", &MappedInputModule::touchInputAllowed)
        .Field("deselectWhenClickingBackground", &MappedInputModule::deselectWhenClickingBackground)
        .Field("playerIds", &MappedInputModule::playerIds)
        .Field("playerMice", &MappedInputModule::playerMice);
}
ENGINE_REGISTER(MappedInputModule);

} // namespace Engine
