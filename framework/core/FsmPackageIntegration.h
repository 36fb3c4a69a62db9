#pragma once

#include "framework/core/Vocabulary.h"

#include <string>
#include <string_view>

namespace Ovix
{

/// The bridge to an outside visual state-machine package, which this build does not contain: the settings and actions
/// that name it load and run without effect, and every value it would give is empty.
class FsmPackageIntegration
{
public:
    static bool IsDefinePresent() { return false; }
    static bool HasFSM(Ref<GameObject>) { return false; }
    static void CallEvent(Ref<GameObject> /*linkedObject*/, std::string_view /*eventName*/,
                          std::string_view /*fsmName*/ = {})
    {}

    // Fsm name, variable name, and the object that holds the state machine.
    static int GetInt(std::string_view, std::string_view, Ref<GameObject> = {}) { return 0; }
    static bool GetBool(std::string_view, std::string_view, Ref<GameObject> = {}) { return false; }
    static float GetFloat(std::string_view, std::string_view, Ref<GameObject> = {}) { return 0; }
    static std::string GetString(std::string_view, std::string_view, Ref<GameObject> = {}) { return ""; }
    static Vector3 GetVector3(std::string_view, std::string_view, Ref<GameObject> = {}) { return Vector3(0, 0, 0); }

    static void SetInt(std::string_view, std::string_view, int, Ref<GameObject> = {}) {}
    static void SetBool(std::string_view, std::string_view, bool, Ref<GameObject> = {}) {}
    static void SetFloat(std::string_view, std::string_view, float, Ref<GameObject> = {}) {}
    static void SetString(std::string_view, std::string_view, std::string_view, Ref<GameObject> = {}) {}
    static void SetVector3(std::string_view, std::string_view, Vector3, Ref<GameObject> = {}) {}
};

} // namespace Ovix
