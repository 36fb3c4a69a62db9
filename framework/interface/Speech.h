#pragma once

#include "framework/core/RuntimeVariables.h"
#include "framework/core/Vocabulary.h"
#include "framework/interface/SpeechGap.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class AudioClip;
class AudioSource;
class Sprite;
class Texture;
} // namespace Engine

namespace Ovix
{

class Char;
class Dialog;
class Menu;
class SpeechManager;

/// Which lines a filter takes by whether they block the game.
enum class SpeechMenuLimit
{
    All = 0,
    BlockingOnly = 1,
    BackgroundOnly = 2,
};

/// Which lines a filter takes by their speaker.
enum class SpeechMenuType
{
    All = 0,
    CharactersOnly = 1,
    NarrationOnly = 2,
    SpecificCharactersOnly = 3,
    AllExceptSpecificCharacters = 4,
};

enum class SpeechProximityLimit
{
    NoLimit = 0,
    LimitByDistanceToPlayer = 1,
    LimitByDistanceToCamera = 2,
};

/// A rich-text tag that a scrolling line keeps well-formed: "b" gives "<b>" and "</b>"; a tag with a parameter,
/// "color=", gives the opening "<color" (its value follows) and the closing "</color>".
struct RichTextTag
{
    std::string openTag;
    std::string closeTag;
    bool usesParameters = false;

    explicit RichTextTag(std::string_view name);
};

/// Where one rich-text tag opens and closes in a line's shown text, in code points.
struct RichTextTagInstance
{
    int startIndex = -1;
    int endIndex = -1;
    std::string openText;
    std::string closeText;

    bool IsValid() const { return !openText.empty() && !closeText.empty() && startIndex < endIndex; }
};

/// One live speech line: its text as it is shown now (scrolling in, pausing at its gaps), its display time, its
/// recorded audio and its speaker. The scene's Dialog owns the live lines.
class Speech : public std::enable_shared_from_this<Speech>
{
public:
    SpeechLog log;
    /// What the subtitle shows now.
    std::string displayText;
    bool isBackground = false;
    bool isAlive = false;
    bool hasAudio = false;
    /// Lets the speech action's list go on while the line is still shown.
    bool continueFromSpeech = false;
    /// −1: no gaps.
    int gapIndex = -1;
    /// In code points; −1: none.
    int continueIndex = -1;
    std::vector<SpeechGap> speechGaps;
    /// Seconds of display still to run.
    float endTime = 0;
    float continueTime = 0;
    /// Seconds before a skip is accepted.
    float minSkipTime = 0;
    bool preventSkipping = false;
    bool usingRichText = false;
    /// None for narration.
    Ref<Char> speaker;
    bool isSkippable = false;
    /// Paused at a gap.
    bool pauseGap = false;
    bool holdForever = false;
    /// 0 to 1.
    float scrollAmount = 0;
    float pauseEndTime = 0;
    bool pauseIsIndefinite = false;
    Ref<Engine::AudioSource> audioSource;
    /// The text language reads right to left.
    bool isRTL = false;
    std::vector<RichTextTagInstance> richTextTagInstances;
    int currentCharIndex = 0;
    float minDisplayTime = 0;
    /// The speaker's object name, or "Narrator".
    std::string realName;

    /// A live line; Begin starts it.
    Speech(Ref<Char> _speaker, bool _isBackground, bool _noAnimation, bool _preventSkipping);
    /// Prepares only the shown text, with its gaps and tags, for menus that preview speech.
    explicit Speech(const std::string& message);
    Speech(Ref<Char> _speaker, const std::string& message);

    std::string SpeakerName() const { return log.speakerName; }
    int LineID() const { return log.lineID; }
    /// Without its gap tokens and, for a scrolling line, without its rich-text tags.
    std::string FullText() const { return log.fullText; }

    /// Starts the line: its speaker, audio and display. Owned by a shared pointer by then, since its events carry it.
    void Begin(const std::string& message, int lineID, Ref<Engine::AudioClip> audioOverride);

    /// Once every late frame.
    void UpdateDisplay();
    /// Once every frame while the game is not paused.
    void UpdateInput();
    /// Reacts to the player's skip, as UpdateInput does when the skip input is given and accepted.
    void Skip();
    void EndMessage(bool forceOff);
    void EndPause();
    void StopScrolling();
    void SetPauseGap();
    void ExtendTime();
    bool SkipSpeechInput() const;
    /// Whether a subtitle menu takes this line, by the menu's filter.
    bool MenuCanShow(const Menu& menu) const;
    bool HasConditions(SpeechMenuLimit speechMenuLimit, SpeechMenuType speechMenuType,
                       const std::string& limitToCharacters, SpeechProximityLimit speechProximityLimit,
                       float speechProximityDistance) const;
    /// Starts the line again with another text.
    void ReplaceDisplayText(const std::string& newDisplayText, bool resetScrollAmount = true);
    /// The speaker's display name; "" for narration.
    std::string GetSpeaker(int languageNumber = 0) const;
    /// The speaker's colour; white for narration.
    Color GetColour() const;
    /// The speaker's portrait, or none for narration.
    Ref<Engine::Texture> GetPortrait() const;
    Ref<Engine::Sprite> GetPortraitSprite() const;
    /// The portrait is a sheet of frames.
    bool IsAnimating() const;
    /// The part of the portrait to show, 0..1.
    Rect GetAnimatedRect() const;
    bool IsPaused() const { return pauseGap; }
    bool IsScrolling() const { return scrolls && scrollAmount < 1; }
    bool IsPlayingAudio() const;
    bool IsBackgroundSpeech() const { return isBackground; }
    void UpdateVolume();
    /// Ends this line's audio when it is background speech of another speaker.
    void EndBackgroundSpeechAudio(Ref<Char> newSpeaker);
    void EndSpeechAudio();

    /// The prefixes that the display time leaves out of the length.
    static constexpr std::string_view timeLengthPrefixes[] = {
        "[var:", "[localvar:", "[wait:", "[continue:", "[expression:", "[paramlabel:", "[param:"};

private:
    void InitSpeech(const std::string& message, bool resetScrollAmount);
    void StartSpeakerLipSync(const SpeechManager& manager, const std::string& message, int lineID);
    /// Takes the gap tokens out of the text and records the gaps.
    std::u32string DetermineGaps(std::u32string text);
    std::u32string DetermineRichTextTags(std::u32string text);
    void MoveGapsBack(int fromIndex, int amount);
    void ShowUpTo(int characterIndex);
    /// The shown part of a scrolling line, with each rich-text tag closed at the cut.
    std::string BuildVisibleText(int from, int to) const;
    void UpdateStaticDisplay();
    void UpdateScroll(const SpeechManager& manager, float delta);
    void StartAudio(Ref<Engine::AudioClip> clip, const std::string& message);
    void SetSpeakerTalking(bool isTalking);
    void SetExpression(int expressionID) const;
    bool DisplaysForever() const;
    bool IsNarration() const { return !speaker; }
    /// Fires every event gap from the current one on, up to an indefinite or expression gap; true when it stopped at
    /// one.
    bool RunToNextBlockingGap();
    bool AudioHasStopped() const;
    const SpeechGap* CurrentGap() const;

    /// None for a line that only previews its text.
    std::shared_ptr<Speech> Self() { return weak_from_this().lock(); }
    void RaiseStartScroll();
    void RaiseEndScroll();

    /// The shown text, with its rich-text tags, decoded once; lengths and cuts count code points.
    std::u32string text32;
    /// The shown text without its rich-text tags.
    std::u32string plain32;
    bool scrolls = false;
    bool noAnimation = false;
    /// Whether the speaker was set talking by this line.
    bool markedTalking = false;
    /// The character index last shown.
    int shownIndex = -1;
};

} // namespace Ovix
