#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class Animation;
class AnimationClip;
struct AnimationState;
class AudioMixerGroup;
class AudioSource;
class Camera;
struct GuiStyle;
enum class WrapMode;
enum class AnimationBlendMode;
} // namespace Engine

namespace Ovix
{

class ActionListAsset;
class ActionParameter;
class Char;
enum class SoundType;
class Conversation;
class RuntimeActionList;
class LocalVariables;
class References;

/// The timing curve of a timed transition.
enum class MoveMethod
{
    Linear = 0,
    Smooth = 1,
    Curved = 2,
    EaseIn = 3,
    EaseOut = 4,
    CustomCurve = 5,
};

enum class AnimLayer
{
    Base = 0,
    UpperBody = 1,
    LeftArm = 2,
    RightArm = 3,
    Neck = 4,
    Head = 5,
    Face = 6,
    Mouth = 7,
};

enum class TextEffects
{
    None = 0,
    Outline = 1,
    Shadow = 2,
    OutlineAndShadow = 3,
};

enum class CharDirection
{
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    UpLeft = 4,
    DownLeft = 5,
    UpRight = 6,
    DownRight = 7,
};

/// The framework's small shared services: saved-string escaping and text tokens, interpolation and formulas, the
/// "References" resource, drawing helpers, and camera, screen and name geometry.
class AdvGame
{
public:
    // Saved-string escaping.

    /// Every "|" becomes "*PIPE*", then every ":" becomes "*COLON*", so that free text sits safely inside a saved
    /// string, whose records are split at "|" and fields at ":".
    static std::string PrepareStringForSaving(std::string_view text);
    /// The reverse, in the same order.
    static std::string PrepareStringForLoading(std::string_view text);

    // Text tokens.

    /// In the current text language, with the scene's local variables and no parameters.
    static std::string ConvertTokens(const std::string& text);
    /// `localVariables` absent for the scene's own; `parameters` null for none. A text without "[" comes back as it
    /// is.
    static std::string ConvertTokens(const std::string& text, int languageNumber, Ref<LocalVariables> localVariables,
                                     const std::vector<std::shared_ptr<ActionParameter>>* parameters);
    /// The other when either is empty; otherwise both, in reverse for a language that reads right to left.
    static std::string CombineLanguageString(const std::string& string1, const std::string& string2, int langugeIndex,
                                             bool separateWithSpace = true);

    // Running action-list assets. Each makes a run-time copy and returns it, or none when nothing runs.

    static Ref<RuntimeActionList> RunActionListAsset(Ref<ActionListAsset> actionListAsset);
    /// First sets the integer-based parameter of that ID (when `parameterID` is 0 or more) to the value.
    static Ref<RuntimeActionList> RunActionListAsset(Ref<ActionListAsset> actionListAsset, int parameterID,
                                                     int parameterValue);
    /// First gives the object to the first parameter, which must be a GameObject one.
    static Ref<RuntimeActionList> RunActionListAsset(Ref<ActionListAsset> actionListAsset,
                                                     Ref<GameObject> parameterValue);
    static Ref<RuntimeActionList> RunActionListAsset(Ref<ActionListAsset> actionListAsset, int i, bool addToSkipQueue);
    static Ref<RuntimeActionList> RunActionListAsset(Ref<ActionListAsset> actionListAsset,
                                                     Ref<Conversation> endConversation);
    static Ref<RuntimeActionList> RunActionListAsset(Ref<ActionListAsset> actionListAsset,
                                                     Ref<Conversation> endConversation, int i, bool doSkip,
                                                     bool addToSkipQueue);
    /// Runs a copy straight to its end state.
    static Ref<RuntimeActionList> SkipActionListAsset(Ref<ActionListAsset> actionListAsset);
    static Ref<RuntimeActionList> SkipActionListAsset(Ref<ActionListAsset> actionListAsset, int i,
                                                      Ref<Conversation> endConversation = {});

    // Interpolation.

    /// The eased value of a progress, which is not clamped. A custom curve without keys gives 1.
    static float Interpolate(float weight, MoveMethod moveMethod, const AnimationCurve* timeCurve = nullptr);
    /// The same for the progress since `startT` over `deltaT` seconds of game time; a `deltaT` of 0 is done.
    static float Interpolate(float startT, float deltaT, MoveMethod moveMethod,
                             const AnimationCurve* timeCurve = nullptr);
    /// These extrapolate outside 0..1.
    static float Lerp(float from, float to, float t);
    static Vector3 Lerp(Vector3 from, Vector3 to, float t);
    /// Within 0..1 along the shorter arc; outside it by Euler angles, each also the shorter way round.
    static Quaternion Lerp(Quaternion from, Quaternion to, float t);

    /// An arithmetic formula with + - * / % and brackets, its tokens already replaced; none when it is no valid
    /// expression, and NaN for a name or a value that is not a number.
    static std::optional<double> CalculateFormula(std::string_view formula);

    // Resources and geometry.

    /// The "References" asset, found on first use.
    static Ref<References> GetReferences();
    /// Only with mixer-group volume control: sets the group's parameter to 20 log10(volume) decibels, or to -80 for a
    /// volume of 0 or less.
    static void SetMixerVolume(Ref<Engine::AudioMixerGroup> group, std::string_view parameter, float volume);
    /// Only with mixer-group volume control, and for a source that has no output yet: the settings' group for the
    /// kind of sound. Other sounds take none.
    static void AssignMixerGroup(Ref<Engine::AudioSource> source, SoundType soundType);
    /// Adds the clip under its own name, from its start with that wrap mode, enabled. Null without a clip or an
    /// animation.
    static Engine::AnimationState* AddAnimClip(Ref<Engine::Animation> animation, Ref<Engine::AnimationClip> clip,
                                               Engine::WrapMode wrapMode);
    /// The same on a layer, with a blend mode; on a layer above the base the clip moves only the mixing bone's
    /// branch, when one is given.
    static Engine::AnimationState* AddAnimClip(Ref<Engine::Animation> animation, int layer,
                                               Ref<Engine::AnimationClip> clip, Engine::AnimationBlendMode blendMode,
                                               Engine::WrapMode wrapMode, Ref<Transform> mixingBone);
    /// Adds the clip, cross-fades to it over `fadeTime` seconds, backwards when asked, and drops the clips that no
    /// longer play.
    static void PlayAnimClip(Ref<Engine::Animation> animation, Ref<Engine::AnimationClip> clip,
                             Engine::WrapMode wrapMode, float fadeTime = 0, bool reverse = false);
    /// The same on a layer, with a blend mode and a mixing bone.
    static void PlayAnimClip(Ref<Engine::Animation> animation, int layer, Ref<Engine::AnimationClip> clip,
                             Engine::AnimationBlendMode blendMode, Engine::WrapMode wrapMode, float fadeTime,
                             Ref<Transform> mixingBone, bool reverse = false);
    /// Holds the clip still at a part of its length, and drops the clips that no longer play.
    static void PlayAnimClipFrame(Ref<Engine::Animation> animation, Ref<Engine::AnimationClip> clip,
                                  Engine::WrapMode wrapMode, float normalisedFrame);
    /// The same on a layer, with a blend mode and a mixing bone. A still frame shows at once, so nothing fades over
    /// `fadeTime`; it stays for the callers that pass one.
    static void PlayAnimClipFrame(Ref<Engine::Animation> animation, int layer, Ref<Engine::AnimationClip> clip,
                                  Engine::AnimationBlendMode blendMode, Engine::WrapMode wrapMode, float fadeTime,
                                  Ref<Transform> mixingBone, float normalisedFrame);
    /// Removes every added clip that does not play.
    static void CleanUnusedClips(Ref<Engine::Animation> animation);
    /// The layer number: 0 to 4, then 6 to 8 for Head, Face and Mouth.
    static int GetAnimLayerInt(AnimLayer layer);
    /// A square, `size` screen widths on each side, about a centre given in fractions of the screen.
    static Rect GUIBox(float centre_x, float centre_y, float size);
    /// The same about a pixel position whose y counts from the bottom.
    static Rect GUIBox(Vector2 position, float size);
    /// Both sides are fractions of the screen width.
    static Rect GUIRect(float centre_x, float centre_y, float width, float height);
    static Vector2 GetScreenDirection(Vector3 origin, Vector3 target);
    /// Where a physics ray from the main camera through the target's screen point first meets the navigation-mesh
    /// layer within the settings' ray length; the target itself when it meets nothing.
    static Vector3 GetScreenNavMesh(Vector3 target);
    static Engine::Matrix PerspectiveOffCenter(float left, float right, float bottom, float top, float near, float far);
    static Engine::Matrix SetVanishingPoint(const Engine::Camera& camera, Vector2 perspectiveOffset,
                                            bool accountForFOV);
    /// Degrees, negative for a clockwise turn; 0 when either vector is nearly zero.
    static float SignedAngle(Vector2 from, Vector2 to);
    /// A world direction: the character's axes when one is given, else the camera's, flattened for the scene.
    static Vector3 GetCharLookVector(CharDirection direction, Ref<Char> character = {});
    /// A world offset as a character's look direction: in a 2D scene, up the screen is the character's forward (+z).
    static Vector3 GetLookVector(Vector3 offset);
    /// `name`, or it followed by the first of 2 to 19 that no scene object has.
    static std::string UniqueName(std::string_view name);
    /// The part after the first "/" that follows the first character.
    static std::string GetName(std::string_view resourceName);

    // Framework-drawn text.

    /// The effect copy has its colour tags made black.
    static void DrawTextEffect(Rect rect, std::string_view text, const Engine::GuiStyle& style, Color outColor,
                               Color inColor, float size, TextEffects textEffects);
    /// The text in the out colour, `size` pixels out in the eight directions, and then in the in colour on top.
    static void DrawTextOutline(Rect rect, std::string_view text, const Engine::GuiStyle& style, Color outColor,
                                Color inColor, float size);
    /// The text in the out colour, `size` pixels down and right, and then in the in colour on top.
    static void DrawTextShadow(Rect rect, std::string_view text, const Engine::GuiStyle& style, Color outColor,
                               Color inColor, float size);
};

} // namespace Ovix
