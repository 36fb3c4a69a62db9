/*
 * Speaks a text through the scene's Dialog and, unless it is a background line, holds the action
 * list until the text is over. AssignParentList and AssignValues gather the speaker, the text and
 * what its tokens need. Run is then called repeatedly, and isRunning, splitIndex, splitDelay and
 * stopAction tell it how far the earlier calls got. StartSpeech converts one part of the text,
 * hands it to the Dialog and keeps the returned speech for Run to poll. Skip speaks nothing: it
 * ends the dialog, logs the text and settles the speaker.
 */
#include "framework/actions/dialogue/ActionSpeech.h"

#include "framework/actionlists/ActionList.h"
#include "framework/characters/AnimEngine.h"
#include "framework/characters/Char.h"
#include "framework/characters/Player.h"
#include "framework/core/AdvGame.h"
#include "framework/core/EngineVersionHandler.h"
#include "framework/core/LocalVariables.h"
#include "framework/core/RuntimeLanguages.h"
#include "framework/core/RuntimeVariables.h"
#include "framework/core/StateHandler.h"
#include "framework/core/VaraZirizev.h"
#include "framework/interface/Dialog.h"
#include "framework/interface/Speech.h"
#include "framework/interface/SpeechManager.h"
#include "framework/save/Options.h"

#include "engine/animation/AnimationClip.h"

namespace Ovix
{

namespace
{

// Replaces in place, and goes on searching after the inserted text, so a replacement that contains
// `from` is not replaced again. `from` must not be empty: an empty string is found at every
// position, and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

ActionSpeech::ActionSpeech()
    : Action(ActionCategory::Dialogue, "Play speech", "Makes a character say a line, or the narrator tell it.")
{}

void ActionSpeech::AssignParentList(ActionList* actionList)
{
    // Without a list, the local variables and the background flag keep their earlier values.
    if (!actionList)
        return;
    localVariables = EngineVersionHandler::GetLocalVariablesOfGameObject(actionList->GetGameObject());
    runActionListInBackground = actionList->actionListType == ActionListType::RunInBackground;
}

void ActionSpeech::AssignValues(const ParameterList* parameters)
{
    // A copy is kept because ConvertedText needs the parameters during later calls of Run and
    // Skip; a null list becomes an empty one.
    ownParameters = parameters ? *parameters : ParameterList{};
    messageText = AssignString(parameters, messageParameterID, messageText);
    runtimeSpeaker = AssignCharacter(parameters, isPlayer, playerID, parameterID, parameterID, constantID, speaker);
}

float ActionSpeech::Run()
{
    const Ref<Dialog> dialog = VaraZirizev::GetDialog();
    if (!dialog || !VaraZirizev::GetStateHandler())
    {
        LogWarning("Cannot play speech: the scene has no Dialog component.");
        isRunning = false;
        return 0;
    }
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    if (speechManager && speechManager->referenceSpeechFiles == ReferenceSpeechFiles::ByAddressable && lineID >= 0)
        LogWarning("Speech audio is to come from addressable assets, but addressable support has not been enabled in "
                   "the build settings.");

    // The first call of a run. The progress fields are reset here because the same action can run
    // again, and a stopAction left over from the closing wait would end the new run on its second
    // call.
    if (!isRunning)
    {
        stopAction = false;
        splitDelay = false;
        splitIndex = 0;
        isRunning = true;
        StartSpeech();
        if (!isBackground)
            return defaultPauseTime;
        // A background line finishes in this first call, so nothing would be left to start the
        // later parts. Lines() gives more than one part only when separation is on, so an
        // unseparated text with newlines brings no warning.
        if (const std::vector<std::string> lines = Lines(); lines.size() > 1)
            LogWarning("Cannot separate multiple speech lines when 'Is Background?' is checked - will only play '" +
                       lines.front() + "'");
        isRunning = false;
        return 0;
    }

    // The closing wait returned below has passed.
    if (stopAction)
    {
        isRunning = false;
        return 0;
    }
    // The speech asks for the list to go on before it has ended. The request is cleared as it is
    // taken, and the action finishes without the remaining parts or the closing wait.
    if (speech && speech->continueFromSpeech)
    {
        speech->continueFromSpeech = false;
        isRunning = false;
        return 0;
    }
    if (speech && speech->isAlive)
        return defaultPauseTime;

    // The part has ended. With "A\nB" and a pause of 0.5, splitIndex goes from 0 to 1, which is
    // below 2, so splitDelay is set and 0.5 returned; the next call starts B. When B ends,
    // splitIndex becomes 2 and control falls through to the closing wait.
    if (SeparatesLines())
    {
        if (splitDelay)
        {
            splitDelay = false;
            StartSpeech();
            return defaultPauseTime;
        }
        ++splitIndex;
        if (splitIndex < static_cast<int>(Lines().size()))
        {
            // SeparatesLines() has already proved that the speech manager exists, so it is used
            // here without a check.
            if (speechManager->separateLinePause > 0)
            {
                splitDelay = true;
                return speechManager->separateLinePause;
            }
            StartSpeech();
            return defaultPauseTime;
        }
    }

    // The two offsets are added, so a negative one shortens the other: 0.5 and 0.25 wait 0.75
    // seconds, while -0.25 and 0.25 give 0 and finish at once.
    const float closingWait = waitTimeOffset + (speechManager ? speechManager->waitTimeOffset : 0);
    if (closingWait > 0)
    {
        stopAction = true;
        return closingWait;
    }
    isRunning = false;
    return 0;
}

void ActionSpeech::Skip()
{
    const Ref<Dialog> dialog = VaraZirizev::GetDialog();
    if (!dialog)
    {
        LogWarning("Cannot play speech: the scene has no Dialog component.");
        return;
    }
    dialog->KillDialog(true, true);

    const int language = Options::GetLanguage();
    if (const Ref<RuntimeVariables> runtimeVariables = VaraZirizev::GetRuntimeVariables())
    {
        SpeechLog line;
        // The skipped text is still logged, as one entry under lineID even where Run would have
        // spoken it in parts. This comes before the speaker check below so that narrated text is
        // logged too.
        line.fullText = ConvertedText(messageText, lineID);
        line.textWithRichTextTags = line.fullText;
        line.speakerName = runtimeSpeaker ? runtimeSpeaker->GetName(language) : "Narrator";
        line.lineID = lineID;
        runtimeVariables->AddToSpeechLog(std::move(line));
    }
    if (!runtimeSpeaker)
        return;
    // The talking flag is cleared even with noAnimation set, which only keeps the animation engine
    // from being told.
    runtimeSpeaker->isTalking = false;
    if (AnimEngine* engine = noAnimation ? nullptr : runtimeSpeaker->GetAnimEngine())
        engine->ActionSpeechSkip(*this);
}

std::string ActionSpeech::GetTranslatableString(int) const
{
    return messageText;
}

int ActionSpeech::GetTranslationID(int) const
{
    return lineID;
}

bool ActionSpeech::SeparatesLines() const
{
    const Ref<SpeechManager> speechManager = VaraZirizev::GetSpeechManager();
    return speechManager && speechManager->separateLines;
}

std::vector<std::string> ActionSpeech::Lines() const
{
    if (!SeparatesLines())
        return {messageText};
    std::string text = messageText;
    // Both separators are made one first, so a single search finds every break, whichever way it
    // was written.
    ReplaceAll(text, separators[1], separators[0]);
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at = text.find(separators[0]); at != std::string::npos; at = text.find(separators[0], from))
    {
        lines.push_back(text.substr(from, at - from));
        from = at + separators[0].size();
    }
    // The rest after the last break is added even when empty, so the result has at least one part:
    // an empty text gives one empty part, and "A\n" gives "A" and an empty one.
    lines.push_back(text.substr(from));
    return lines;
}

int ActionSpeech::LineIDOfPart(int part) const
{
    if (part <= 0)
        return lineID;
    // The first part uses lineID, so the list is shifted by one: part 2 reads multiLineIDs[1]. A
    // part beyond the list gets -1.
    const std::size_t entry = static_cast<std::size_t>(part - 1);
    return entry < multiLineIDs.size() ? multiLineIDs[entry] : -1;
}

std::string ActionSpeech::ConvertedText(const std::string& text, int partLineID) const
{
    const int language = Options::GetLanguage();
    std::string shown = text;
    // Language 0 keeps the text as written.
    if (language > 0)
        if (const Ref<RuntimeLanguages> languages = VaraZirizev::GetRuntimeLanguages())
            shown = languages->GetTranslation(shown, partLineID, language);
    // This follows the translation because a translated text can hold a written backslash and "n"
    // of its own. Tokens come last, so they are looked up in the text of the chosen language.
    ReplaceAll(shown, separators[1], separators[0]);
    return AdvGame::ConvertTokens(shown, language, localVariables, &ownParameters);
}

void ActionSpeech::StartSpeech()
{
    const std::vector<std::string> lines = Lines();
    // An index past the end falls back to the first part, which Lines() always supplies.
    const int part = splitIndex < static_cast<int>(lines.size()) ? splitIndex : 0;
    const int partLineID = LineIDOfPart(part);
    const std::string text = ConvertedText(lines[static_cast<std::size_t>(part)], partLineID);

    // Run has checked that the Dialog exists before it calls this method. The whole list's
    // background flag is passed apart from this line's own isBackground.
    speech = VaraZirizev::GetDialog()->StartDialog(runtimeSpeaker, text, isBackground, partLineID, noAnimation,
                                                   runActionListInBackground);
    if (noAnimation || !runtimeSpeaker)
        return;
    if (AnimEngine* engine = runtimeSpeaker->GetAnimEngine())
        engine->ActionSpeechRun(*this);
}

// Sets `speaker`, not runtimeSpeaker, so AssignValues must come before Run or the line has no
// speaker and is narrated. waitUntilFinish is stored inverted, as isBackground.
std::shared_ptr<ActionSpeech> ActionSpeech::CreateNew(Ref<Char> speaker, std::string text, int translationID,
                                                      bool waitUntilFinish)
{
    auto action = std::make_shared<ActionSpeech>();
    action->speaker = speaker;
    action->messageText = std::move(text);
    action->lineID = translationID;
    action->isBackground = !waitUntilFinish;
    return action;
}

void ActionSpeech::Describe(TypeBuilder<ActionSpeech>& type)
{
    type.Base<Action>()
        .Field("constantID", &ActionSpeech::constantID)
        .Field("parameterID", &ActionSpeech::parameterID)
        .Field("messageParameterID", &ActionSpeech::messageParameterID)
        .Field("isPlayer", &ActionSpeech::isPlayer)
        .Field("playerID", &ActionSpeech::playerID)
        .Field("speaker", &ActionSpeech::speaker)
        .Field("messageText", &ActionSpeech::messageText)
        .Field("lineID", &ActionSpeech::lineID)
        .Field("multiLineIDs", &ActionSpeech::multiLineIDs)
        .Field("isBackground", &ActionSpeech::isBackground)
        .Field("noAnimation", &ActionSpeech::noAnimation)
        .Field("headClip", &ActionSpeech::headClip)
        .Field("mouthClip", &ActionSpeech::mouthClip)
        .Field("play2DHeadAnim", &ActionSpeech::play2DHeadAnim)
        .Field("headClip2D", &ActionSpeech::headClip2D)
        .Field("headLayer", &ActionSpeech::headLayer)
        .Field("play2DMouthAnim", &ActionSpeech::play2DMouthAnim)
        .Field("mouthClip2D", &ActionSpeech::mouthClip2D)
        .Field("mouthLayer", &ActionSpeech::mouthLayer)
        .Field("waitTimeOffset", &ActionSpeech::waitTimeOffset)
        .Field("stopAction", &ActionSpeech::stopAction)
        .Field("splitIndex", &ActionSpeech::splitIndex)
        .Field("splitDelay", &ActionSpeech::splitDelay)
        .Field("runtimeSpeaker", &ActionSpeech::runtimeSpeaker)
        .Field("localVariables", &ActionSpeech::localVariables)
        .Field("runActionListInBackground", &ActionSpeech::runActionListInBackground);
}
ENGINE_REGISTER(ActionSpeech);

} // namespace Ovix
