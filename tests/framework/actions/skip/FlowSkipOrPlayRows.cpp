#include "tests/framework/actions/skip/SkipOrPlay.h"

namespace
{

/// Three globals: an integer, a float and a flag.
constexpr std::string_view counters = R"([{"id": 0, "label": "Count", "type": "Integer", "val": 0},
                                         {"id": 1, "label": "Weight", "type": "Float", "floatVal": 1},
                                         {"id": 2, "label": "Seen", "type": "Boolean", "val": 0}])";

const SkipOrPlayCase flowCases[] = {
    {"IncreasesBetweenWaitsCountOnce", std::string(counters), SkipOrPlay::Cutscene(R"([
        {"type": "ActionVarSet", "variableID": 0, "setVarMethod": "IncreaseByValue", "intValue": 1},
        {"type": "ActionPause", "timeToPause": 0.5},
        {"type": "ActionVarSet", "variableID": 0, "setVarMethod": "IncreaseByValue", "intValue": 2},
        {"type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "floatValue": 0.5},
        {"type": "ActionPause", "timeToPause": 0.5},
        {"type": "ActionVarSet", "variableID": 2, "boolValue": "True"}])")},
    {"ACheckedFlagPlaysTheRestOnce", std::string(counters), SkipOrPlay::Cutscene(R"([
        {"type": "ActionVarCheck", "variableID": 2, "boolValue": "False"},
        {"type": "ActionPause", "timeToPause": 0.4},
        {"type": "ActionVarSet", "variableID": 0, "setVarMethod": "Formula", "formula": "3 * 4"},
        {"type": "ActionVarSet", "variableID": 2, "boolValue": "True"}])")},
    {"AListRunAndWaitedForEndsToo", std::string(counters),
     SkipOrPlay::Cutscene(R"([{"type": "ActionPause", "timeToPause": 0.5},
                              {"type": "ActionVarSet", "variableID": 0, "intValue": 5}])",
                          "Child") +
         "," + SkipOrPlay::Cutscene(R"([
        {"type": "ActionRunActionList", "actionList": "Child", "runInParallel": true, "willWait": true},
        {"type": "ActionVarCopy", "oldVariableID": 0, "newVariableID": 1},
        {"type": "ActionVarSet", "variableID": 2, "boolValue": "True"}])")},
    {"BranchesJoinOnce", std::string(counters), SkipOrPlay::Cutscene(R"([
        {"type": "ActionParallel", "endings": [{"resultAction": "Continue"}, {"resultAction": "Skip", "skipAction": 3}]},
        {"type": "ActionPause", "timeToPause": 0.3},
        {"type": "ActionVarSet", "variableID": 1, "floatValue": 4, "endAction": "Skip", "skipAction": 4},
        {"type": "ActionPause", "timeToPause": 0.6},
        {"type": "ActionWaitMultiple"},
        {"type": "ActionVarSet", "variableID": 0, "setVarMethod": "IncreaseByValue", "intValue": 1}])")},
    {"ASequenceCountsOnce", std::string(counters), SkipOrPlay::Cutscene(R"([
        {"type": "ActionPause", "timeToPause": 0.2},
        {"type": "ActionVarSequence", "variableID": 0,
         "endings": [{"resultAction": "Continue"}, {"resultAction": "Stop"}, {"resultAction": "Stop"}]},
        {"type": "ActionPause", "timeToPause": 0.2},
        {"type": "ActionVarSet", "variableID": 2, "boolValue": "True"}])")},
    {"AMessageStartsAnotherList", std::string(counters),
     SkipOrPlay::Cutscene(R"([{"type": "ActionPause", "timeToPause": 0.5},
                              {"type": "ActionVarSet", "variableID": 0, "intValue": 7}])",
                          "Receiver") +
         "," + SkipOrPlay::Cutscene(R"([
        {"type": "ActionVarSet", "variableID": 2, "boolValue": "True"},
        {"type": "ActionSendMessage", "linkedObject": "Receiver", "messageToSend": "Interact"}])")},
};

INSTANTIATE_TEST_SUITE_P(Flow, SkipOrPlay, testing::ValuesIn(flowCases), SkipOrPlay::Name);

} // namespace
