#pragma once

#include "engine/lipsync/Expression.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

#include <functional>

namespace Engine
{

class AudioSource;

/// Turns the loudness of speech into mouth shapes: each frame it measures the audio source's clip at its play position
/// (or asks an outside source), picks the viseme whose trigger the loudness passes, and raises the events of the
/// visemes that start and end.
class LipSync : public Component
{
public:
    Ref<AudioSource> audioSource;
    /// From the quietest shape to the loudest.
    std::vector<Expression> visemes;
    /// One loudness (0..1) for each viseme, rising: the loudest trigger passed picks the viseme.
    std::vector<float> triggers;
    /// Stretches the loudness between the cut-offs, raised to a power that the bias lowers.
    bool useAdvancedDynamics = false;
    float primaryBias = 0;
    float lowCutoff = 0;
    float highCutoff = 1;
    /// Seconds a viseme shows at least, so that the mouth does not flicker.
    float minimumHold = 0.08f;

    /// Reads the loudness from the outside source instead of the audio.
    void SetUseExternalAnalysis(bool value) { useExternalAnalysis = value; }
    bool UseExternalAnalysis() const { return useExternalAnalysis; }
    void SetExternalAnalysisSource(std::function<float()> source) { externalAnalysisSource = std::move(source); }
    /// The last loudness measured, 0..1.
    float AnalysisValue() const { return analysisValue; }
    void SetAnalysisValue(float value) { analysisValue = value; }
    /// The viseme shown, -1 for none.
    int ActiveViseme() const { return activeViseme; }

    /// Ends the viseme shown, so that renamed controllers raise their own names from now on.
    void UpdateExpressionControllers();
    /// Goes back to measuring the audio source, without an outside source.
    void InitializeDelegates();
    /// Spreads the triggers over 0..1 by the ease, one for each viseme.
    void DistributeTriggers(Ease ease);
    /// The loudness of the audio source's clip from its play position over the next frame's worth, 0..1; 0 when it
    /// does not play.
    float MeasureLoudness() const;

    void Update() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<LipSync>& type);

private:
    float Shape(float loudness) const;
    int PickViseme(float value) const;
    void Show(int viseme);

    bool useExternalAnalysis = false;
    std::function<float()> externalAnalysisSource;
    float analysisValue = 0;
    int activeViseme = -1;
    float shownSince = 0;
    mutable std::vector<float> window;
};

} // namespace Engine
