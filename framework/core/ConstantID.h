#pragma once

#include "framework/core/Vocabulary.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class Scene;
}

namespace Ovix
{

class ConstantIDManager;

/// Whether the designer's tools number an object or leave it to the designer.
enum class AutoManual
{
    Automatic = 0,
    Manual = 1,
};

/// The designer's fixed number for a scene object, by which saves and scripts find it again in any scene. The base of
/// the per-object state components, which add their saved text to it.
class ConstantID : public Component
{
public:
    /// Kept when the object becomes a template; for the designer's tools only.
    bool retainInPrefab = false;
    /// For the designer's tools only.
    AutoManual autoManual = AutoManual::Automatic;

    /// 0 means unset and is never found.
    int GetConstantID() const { return constantID; }
    /// Keeps every registry that holds this component in step.
    void SetConstantID(int value);

    /// The object's state as saved text; the state components override both.
    virtual std::string SaveData() { return ""; }
    virtual void LoadData(const std::string& stringData) { (void)stringData; }
    /// True for the per-object state components, which persistent menus keep registered while disabled.
    virtual bool IsStateComponent() const { return false; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// Null for 0. Through the state handler's registry while it exists, otherwise by searching the loaded scenes.
    static Ref<ConstantID> GetComponent(int constantIDValue);
    /// The first T on an object with that ID.
    template <class T>
    static Ref<T> GetComponent(int constantIDValue);
    /// Null without a state handler.
    static Ref<ConstantID> GetComponent(int constantIDValue, Ref<Engine::Scene> scene, bool sceneOnlyPrioritises);
    template <class T>
    static Ref<T> GetComponent(int constantIDValue, Ref<Engine::Scene> scene, bool sceneOnlyPrioritises);
    template <class T>
    static std::vector<Ref<T>> GetComponents(int constantIDValue);
    static bool GameIsPlaying() { return true; }

    /// Each element's saved form, escaped, joined by "|"; bools are "True" and "False".
    template <class T>
    static std::string ArrayToString(const std::vector<T>& list);
    /// None for an empty text, or when a part is not a number, so that no position shifts.
    static std::optional<std::vector<int>> StringToIntArray(std::string_view text);
    static std::optional<std::vector<float>> StringToFloatArray(std::string_view text);
    /// None for an empty text; a part is false exactly when it is "False".
    static std::optional<std::vector<bool>> StringToBoolArray(std::string_view text);
    /// None for an empty text; each part un-escaped.
    static std::optional<std::vector<std::string>> StringToStringArray(std::string_view text);

    static void Describe(TypeBuilder<ConstantID>& type);

private:
    friend class ConstantIDManager;

    /// The state handler's registry, or null while there is none.
    static ConstantIDManager* Registry();
    static Ref<ConstantID> SearchScenes(int constantIDValue);
    static std::string SavedForm(std::string_view text);
    static std::string SavedForm(int value);
    static std::string SavedForm(float value);
    static std::string SavedForm(bool value);

    int constantID = 0;
    /// The registries that hold this component; each empties its cell when it goes.
    std::vector<std::shared_ptr<ConstantIDManager*>> registries;
};

} // namespace Ovix

#include "framework/core/ConstantIDManager.h"

namespace Ovix
{

template <class T>
Ref<T> ConstantID::GetComponent(int constantIDValue)
{
    if (constantIDValue == 0)
        return {};
    if (ConstantIDManager* registry = Registry())
        return registry->GetComponent<T>(constantIDValue, true);
    for (const Ref<T>& component : Engine::FindObjectsOfType<T>())
        for (const Ref<ConstantID>& id : component->GetGameObject()->template GetComponents<ConstantID>())
            if (id->constantID == constantIDValue)
                return component;
    return {};
}

template <class T>
Ref<T> ConstantID::GetComponent(int constantIDValue, Ref<Engine::Scene> scene, bool sceneOnlyPrioritises)
{
    ConstantIDManager* registry = Registry();
    return registry ? registry->GetComponent<T>(constantIDValue, scene, sceneOnlyPrioritises) : Ref<T>();
}

template <class T>
std::vector<Ref<T>> ConstantID::GetComponents(int constantIDValue)
{
    ConstantIDManager* registry = Registry();
    return registry ? registry->GetComponents<T>(constantIDValue) : std::vector<Ref<T>>();
}

template <class T>
std::string ConstantID::ArrayToString(const std::vector<T>& list)
{
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        if (i > 0)
            text += '|';
        if constexpr (std::is_same_v<T, bool>)
            text += SavedForm(static_cast<bool>(list[i]));
        else
            text += SavedForm(list[i]);
    }
    return text;
}

} // namespace Ovix
