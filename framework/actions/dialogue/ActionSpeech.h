#pragma once

#include "framework/actionlists/Action.h"
#include "framework/core/ITranslatable.h"

namespace Engine
{
class AnimationClip;
} // namespace Engine

namespace Ovix
{

class Char;
class LocalVariables;
class Speech;

/// Speaks a line of text through the scene's Dialog: said by a character, or narrated when there is no speaker. A
/// blocking line holds the list until it ends; with the speech manager's separateLines, each line of the text is
/// spoken in turn.
class ActionSpeech : public Action, public ITranslatable
{
public:
    /// What splits a text into separated lines: a newline, or a backslash and "n" as written in the designer's text.
    static constexpr std::string_view separators[] = {"\n", "\\n"};

    int constantID = 0;
    int parameterID = -1;
    int messageParameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    Ref<Char> speaker;
    std::string messageText;
    int lineID = -1;
    /// The line IDs of the second and later separated lines.
    std::vector<int> multiLineIDs;
    bool isBackground = false;
    bool noAnimation = false;
    Ref<Engine::AnimationClip> headClip;
    Ref<Engine::AnimationClip> mouthClip;
    bool play2DHeadAnim = false;
    std::string headClip2D;
    int headLayer = 0;
    bool play2DMouthAnim = false;
    std::string mouthClip2D;
    int mouthLayer = 0;
    /// Seconds to wait after the last line, on top of the speech manager's.
    float waitTimeOffset = 0;
    /// The closing wait has begun; the next call finishes.
    bool stopAction = false;
    int splitIndex = 0;
    /// A pause between separated lines is under way; the next call starts the next line.
    bool splitDelay = false;
    Ref<Char> runtimeSpeaker;
    /// The line being spoken, or none.
    std::shared_ptr<Speech> speech;
    Ref<LocalVariables> localVariables;
    bool runActionListInBackground = false;
    /// The list's parameters, for the tokens of the text.
    ParameterList ownParameters;

    ActionSpeech();

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    /// A line said by `speaker`, or narrated without one.
    static std::shared_ptr<ActionSpeech> CreateNew(Ref<Char> speaker, std::string text, int translationID = -1,
                                                   bool waitUntilFinish = true);

    static void Describe(TypeBuilder<ActionSpeech>& type);

private:
    bool SeparatesLines() const;
    /// The text's parts when lines are separated, else the whole text.
    std::vector<std::string> Lines() const;
    int LineIDOfPart(int part) const;
    /// The part's text as it is shown: translated, its newlines made, its tokens replaced.
    std::string ConvertedText(const std::string& text, int partLineID) const;
    void StartSpeech();
};

} // namespace Ovix
