#pragma once

#include "framework/actionlists/Action.h"

namespace Engine
{
class Director;
class TimelineAsset;
} // namespace Engine

namespace Ovix
{

/// "Control Timeline": plays or stops a cutscene timeline's director, optionally with a new timeline or new track
/// bindings, and may wait for it with the main camera switched off.
class ActionTimeline : public Action
{
public:
    enum class ActionDirectorMethod
    {
        Play = 0,
        Stop = 1,
    };

    /// A track of the timeline, by its name, and the scene object to bind to it.
    struct BindingData
    {
        std::string track;
        Ref<GameObject> sceneObject;
        /// Finds the object in the scene when not 0.
        int constantID = 0;

        static void Describe(TypeBuilder<BindingData>& type);
    };

    bool disableCamera = false;
    Ref<Engine::Director> director;
    Ref<Engine::TimelineAsset> newTimeline;
    int directorParameterID = -1;
    ActionDirectorMethod method = ActionDirectorMethod::Play;
    bool restart = true;
    bool pause = false;
    bool updateBindings = false;
    std::vector<BindingData> newBindings;

    ActionTimeline();

    void AssignValues(const ParameterList* parameters) override;
    float Run() override;
    void Skip() override;

    static std::shared_ptr<ActionTimeline> CreateNew_Play(Ref<Engine::Director> director,
                                                          Ref<Engine::TimelineAsset> timelineAsset = {},
                                                          bool playFromBeginning = true, bool disableOvixCamera = false,
                                                          bool waitUntilFinish = false);
    static std::shared_ptr<ActionTimeline> CreateNew_Stop(Ref<Engine::Director> director, bool pauseTimeline = false,
                                                          bool enableOvixCamera = false);

    static void Describe(TypeBuilder<ActionTimeline>& type);

private:
    Ref<Engine::Director> runtimeDirector;

    /// The new timeline and bindings, when asked for.
    void PrepareDirector();
    void StopDirector();
    void SetCameraEnabled(bool enabled) const;
};

} // namespace Ovix
