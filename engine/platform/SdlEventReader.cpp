/*
 * Translates SDL events into DeviceEvents appended to the caller's list, and keeps the state this
 * needs: the window's two sizes, whether the game is paused, and the controllers held open. Read
 * is the entry: it drops the duplicates SDL makes between mouse and touch, then builds the event
 * itself or hands window and controller changes to their own methods. Positions are scaled with
 * the sizes last stored, so a size change has to be read before the pointer events that follow it.
 * Pad input counts only between a successful AddController and the matching RemoveController.
 */
#include "engine/platform/SdlEventReader.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine
{

namespace
{

// The top of Sint16. The bottom reaches one step further, to -32768, which is why AxisValue clamps
// after dividing.
constexpr int sdlAxisMaximum = 32767;

DeviceEvent Make(DeviceEvent::Kind kind)
{
    DeviceEvent event;
    event.kind = kind;
    return event;
}

// SDL numbers the middle button 2 and the right one 3, whereas here right is 1 and middle is 2, so
// subtracting one would swap them. A button beyond these five gives -1, which Read takes as no
// event.
int MouseButtonFor(Uint8 button)
{
    switch (button)
    {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    default: return -1;
    }
}

} // namespace

// Without a window both sizes stay at 1x1 until SetSizes is called, and positions read before then
// are scaled for a single pixel.
SdlEventReader::SdlEventReader(SDL_Window* window) : window(window)
{
    RefreshSizes();
}

SdlEventReader::~SdlEventReader()
{
    // Shutting the subsystem down closed them already.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        return;
    for (const auto& [id, controller] : controllers)
        SDL_GameControllerClose(controller);
}

// Raises each side to at least 1, since FromWindow divides by the window size and FromUnit uses
// the pixel size less one as its upper bound.
void SdlEventReader::SetSizes(Vector2Int windowSizeNow, Vector2Int pixelSizeNow)
{
    windowSize = glm::max(windowSizeNow, Vector2Int(1, 1));
    pixelSize = glm::max(pixelSizeNow, Vector2Int(1, 1));
}

void SdlEventReader::RefreshSizes()
{
    if (!window)
        return;
    Vector2Int windowSizeNow, pixelSizeNow;
    SDL_GetWindowSize(window, &windowSizeNow.x, &windowSizeNow.y);
    SDL_GetWindowSizeInPixels(window, &pixelSizeNow.x, &pixelSizeNow.y);
    SetSizes(windowSizeNow, pixelSizeNow);
}

// Scales window coordinates to pixels and turns y over, because SDL counts from the top. With a
// window of 800x600 drawn at 1600x1200, (10, 0) becomes (20, 1199) and (10, 599) becomes (20, 1).
// Nothing is clamped here: an x of -5 becomes -10.
Vector2 SdlEventReader::FromWindow(float x, float y) const
{
    const Vector2 scale = Vector2(pixelSize) / Vector2(windowSize);
    return {x * scale.x, static_cast<float>(pixelSize.y - 1) - y * scale.y};
}

// Touches come as fractions of the window and land between the first and the last pixel. At
// 800x600, (0.5, 0.25) becomes (399.5, 449.25): 0.5 of 799 across, and 0.75 of 599 up from the
// bottom. Fractions outside 0 to 1 are clamped to the edge.
Vector2 SdlEventReader::FromUnit(float x, float y) const
{
    const Vector2 last = Vector2(pixelSize - Vector2Int(1, 1));
    return {std::clamp(x, 0.f, 1.f) * last.x, (1 - std::clamp(y, 0.f, 1.f)) * last.y};
}

bool SdlEventReader::IsSynthesised(const SDL_Event& event)
{
    // SDL makes mouse events of touches and touches of the mouse; the engine keeps one of each, or a tap counts twice.
    switch (event.type)
    {
    case SDL_MOUSEMOTION: return event.motion.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEWHEEL: return event.wheel.which == SDL_TOUCH_MOUSEID;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return event.tfinger.touchId == SDL_MOUSE_TOUCHID;
    default: return false;
    }
}

void SdlEventReader::Read(const SDL_Event& event, std::vector<DeviceEvent>& events)
{
    using Kind = DeviceEvent::Kind;
    if (IsSynthesised(event))
        return;
    switch (event.type)
    {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: events.push_back(Make(Kind::Quit)); break;
    case SDL_APP_WILLENTERBACKGROUND:
        // Going to the background and minimising share one flag with ReadWindow, and exchange
        // returns its old value, so two reports of the same pause give one Paused event.
        if (!std::exchange(paused, true))
            events.push_back(Make(Kind::Paused));
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        if (std::exchange(paused, false))
            events.push_back(Make(Kind::Resumed));
        break;
    case SDL_WINDOWEVENT: ReadWindow(event.window, events); break;
    case SDL_MOUSEMOTION:
    {
        DeviceEvent moved = Make(Kind::PointerMoved);
        moved.position = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        events.push_back(moved);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    {
        const int button = MouseButtonFor(event.button.button);
        if (button < 0)
            break;
        DeviceEvent pressed = Make(Kind::MouseButton);
        pressed.button = button;
        pressed.down = event.type == SDL_MOUSEBUTTONDOWN;
        pressed.position = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        events.push_back(pressed);
        break;
    }
    case SDL_MOUSEWHEEL:
    {
        // A system set to natural scrolling reports the wheel reversed and says so in direction;
        // multiplying by -1 undoes that, so a preciseY of 1 becomes -1.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        DeviceEvent wheel = Make(Kind::Wheel);
        wheel.delta = Vector2(event.wheel.preciseX, event.wheel.preciseY) * flip;
        events.push_back(wheel);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    {
        const KeyCode key = KeyFor(event.key.keysym.scancode);
        if (key == KeyCode::None)
            break;
        DeviceEvent pressed = Make(Kind::Key);
        pressed.key = key;
        pressed.down = event.type == SDL_KEYDOWN;
        pressed.repeat = event.key.repeat != 0;
        events.push_back(pressed);
        break;
    }
    case SDL_TEXTINPUT:
    {
        DeviceEvent typed = Make(Kind::Text);
        typed.text = event.text.text;
        events.push_back(std::move(typed));
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    {
        DeviceEvent touch = Make(Kind::Touch);
        touch.finger = event.tfinger.fingerId;
        touch.phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                      : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                   : TouchPhase::Moved;
        touch.position = FromUnit(event.tfinger.x, event.tfinger.y);
        events.push_back(touch);
        break;
    }
    // The field called which means two things: the device's current index when added, and its
    // lasting instance id when removed. The two calls must not exchange them.
    case SDL_CONTROLLERDEVICEADDED: AddController(event.cdevice.which, events); break;
    case SDL_CONTROLLERDEVICEREMOVED: RemoveController(event.cdevice.which, events); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    {
        // Input from a pad that AddController did not open is dropped, since no PadAdded has
        // announced its id. The upper bound drops buttons past the directional pad, which keeps
        // the cast to PadButton within the range handled here.
        if (!IsOpen(event.cbutton.which) || event.cbutton.button > SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
            break;
        DeviceEvent pressed = Make(Kind::PadButton);
        pressed.pad = event.cbutton.which;
        // The engine numbers the buttons as SDL does, by their place on the pad.
        pressed.padButton = static_cast<PadButton>(event.cbutton.button);
        pressed.down = event.type == SDL_CONTROLLERBUTTONDOWN;
        events.push_back(pressed);
        break;
    }
    case SDL_CONTROLLERAXISMOTION:
    {
        if (!IsOpen(event.caxis.which) || event.caxis.axis > SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
            break;
        const auto axis = static_cast<SDL_GameControllerAxis>(event.caxis.axis);
        DeviceEvent moved = Make(Kind::PadAxis);
        moved.pad = event.caxis.which;
        moved.padAxis = static_cast<PadAxis>(axis);
        moved.value = AxisValue(axis, event.caxis.value);
        events.push_back(moved);
        break;
    }
    default: break;
    }
}

void SdlEventReader::ReadWindow(const SDL_WindowEvent& event, std::vector<DeviceEvent>& events)
{
    using Kind = DeviceEvent::Kind;
    switch (event.event)
    {
    case SDL_WINDOWEVENT_FOCUS_GAINED: events.push_back(Make(Kind::FocusGained)); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: events.push_back(Make(Kind::FocusLost)); break;
    case SDL_WINDOWEVENT_MINIMIZED:
        if (!std::exchange(paused, true))
            events.push_back(Make(Kind::Paused));
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // A returning window can send several of these in a row; the first clears the flag and the
        // rest add nothing.
        if (std::exchange(paused, false))
            events.push_back(Make(Kind::Resumed));
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    {
        // The stored sizes are renewed first, so the event carries the new size in pixels and
        // later pointer positions use it.
        RefreshSizes();
        DeviceEvent resized = Make(Kind::Resized);
        resized.size = pixelSize;
        events.push_back(resized);
        break;
    }
    default: break;
    }
}

void SdlEventReader::AddController(int deviceIndex, std::vector<DeviceEvent>& events)
{
    // An index shifts as devices come and go, so the list and the events use the instance id. It
    // is negative when the index is no longer valid. An id already open is left alone, so it gets
    // no second handle and no second PadAdded.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || IsOpen(id))
        return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller)
    {
        Log::Warning(fmt::format("A game controller was plugged in but cannot be opened: {}", SDL_GetError()));
        return;
    }
    controllers.emplace_back(id, controller);
    DeviceEvent added = Make(DeviceEvent::Kind::PadAdded);
    added.pad = id;
    const char* name = SDL_GameControllerName(controller);
    added.text = name ? name : "Game controller";
    events.push_back(std::move(added));
}

void SdlEventReader::RemoveController(SDL_JoystickID id, std::vector<DeviceEvent>& events)
{
    const auto found = std::find_if(controllers.begin(), controllers.end(),
                                    [id](const auto& controller) { return controller.first == id; });
    // An id that is not open gives no PadRemoved, so each removal answers an earlier PadAdded.
    if (found == controllers.end())
        return;
    // Closed before the erase, which invalidates found and drops the list's copy of the handle.
    SDL_GameControllerClose(found->second);
    controllers.erase(found);
    DeviceEvent removed = Make(DeviceEvent::Kind::PadRemoved);
    removed.pad = id;
    events.push_back(removed);
}

bool SdlEventReader::IsOpen(SDL_JoystickID id) const
{
    return std::any_of(controllers.begin(), controllers.end(),
                       [id](const auto& controller) { return controller.first == id; });
}

// Divides by 32767, so 16384 gives about 0.5, and -32768, which falls just below -1, is clamped to
// -1. A stick pushed fully down, 32767, comes out as -1; triggers and horizontal axes keep their
// sign.
float SdlEventReader::AxisValue(SDL_GameControllerAxis axis, Sint16 raw)
{
    const float value = std::clamp(static_cast<float>(raw) / sdlAxisMaximum, -1.f, 1.f);
    // SDL counts down as positive on a stick; the engine counts up.
    const bool vertical = axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
    return vertical ? -value : value;
}

// The four ranges count on both enumerations running in the same order without gaps:
// SDL_SCANCODE_C is two past A and becomes the code two past KeyCode::A. Reordering those KeyCodes
// would break this without an error.
KeyCode SdlEventReader::KeyFor(SDL_Scancode scancode)
{
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (scancode - SDL_SCANCODE_A));
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (scancode - SDL_SCANCODE_1));
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (scancode - SDL_SCANCODE_KP_1));
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (scancode - SDL_SCANCODE_F1));

    switch (scancode)
    {
    // SDL places 0 after 9, both in the top row and on the keypad, so neither zero fits the ranges
    // above.
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_KP_0: return KeyCode::Keypad0;
    case SDL_SCANCODE_KP_PERIOD: return KeyCode::KeypadPeriod;
    case SDL_SCANCODE_KP_DIVIDE: return KeyCode::KeypadDivide;
    case SDL_SCANCODE_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDL_SCANCODE_KP_MINUS: return KeyCode::KeypadMinus;
    case SDL_SCANCODE_KP_PLUS: return KeyCode::KeypadPlus;
    case SDL_SCANCODE_KP_ENTER: return KeyCode::KeypadEnter;
    case SDL_SCANCODE_KP_EQUALS: return KeyCode::KeypadEquals;
    case SDL_SCANCODE_APOSTROPHE: return KeyCode::Quote;
    case SDL_SCANCODE_COMMA: return KeyCode::Comma;
    case SDL_SCANCODE_MINUS: return KeyCode::Minus;
    case SDL_SCANCODE_PERIOD: return KeyCode::Period;
    case SDL_SCANCODE_SLASH: return KeyCode::Slash;
    case SDL_SCANCODE_SEMICOLON: return KeyCode::Semicolon;
    case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
    case SDL_SCANCODE_LEFTBRACKET: return KeyCode::LeftBracket;
    case SDL_SCANCODE_BACKSLASH: return KeyCode::Backslash;
    case SDL_SCANCODE_RIGHTBRACKET: return KeyCode::RightBracket;
    case SDL_SCANCODE_GRAVE: return KeyCode::BackQuote;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_RETURN2: return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_DELETE: return KeyCode::Delete;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_INSERT: return KeyCode::Insert;
    case SDL_SCANCODE_HOME: return KeyCode::Home;
    case SDL_SCANCODE_END: return KeyCode::End;
    case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
    case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
    default: return KeyCode::None;
    }
}

} // namespace Engine
