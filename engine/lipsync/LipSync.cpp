/*
 * Turns loudness into one active viseme and tells listeners through ExpressionEvents when it
 * changes. Each frame Update takes a level, from the audio by MeasureLoudness and Shape or from
 * outside, lets PickViseme compare it with the triggers, and passes the result to Show. Show alone
 * changes activeViseme, and raises the ending before the start.
 */
#include "engine/lipsync/LipSync.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/lipsync/ExpressionEvents.h"

#include <cmath>

namespace Engine
{

namespace
{

/// The stretch of sound measured each frame, in seconds: about a frame at 30 a second.
constexpr float windowSeconds = 1.f / 30;
/// The loudness, as the root of the mean square, that counts as full without advanced dynamics.
constexpr float fullLoudness = 0.5f;

} // namespace

void LipSync::Describe(TypeBuilder<LipSync>& type)
{
    type.Field("audioSource", &LipSync::audioSource)
        .Field("visemes", &LipSync::visemes)
        .Field("triggers", &LipSync::triggers)
        .Field("useAdvancedDynamics", &LipSync::useAdvancedDynamics)
        .Field("primaryBias", &LipSync::primaryBias)
        .Field("lowCutoff", &LipSync::lowCutoff)
        .Field("highCutoff", &LipSync::highCutoff)
        .Field("minimumHold", &LipSync::minimumHold);
}
ENGINE_REGISTER(LipSync);

void LipSync::UpdateExpressionControllers()
{
    Show(-1);
}

void LipSync::InitializeDelegates()
{
    externalAnalysisSource = nullptr;
}

void LipSync::DistributeTriggers(Ease ease)
{
    // Four visemes give the ease 0, 0.25, 0.5 and 0.75. With no visemes the loop does not run, so
    // nothing is divided by zero.
    triggers.resize(visemes.size());
    const float count = float(visemes.size());
    for (std::size_t index = 0; index < triggers.size(); ++index)
        triggers[index] = Easing::Evaluate(ease, float(index) / count);
}

float LipSync::MeasureLoudness() const
{
    if (!audioSource || !audioSource->IsPlaying() || !audioSource->Clip())
        return 0;
    const int frequency = audioSource->Clip()->Frequency();
    // At 48000 Hz this is 1600 samples; at least one is kept, as the sum is divided by it.
    const auto length = std::size_t(std::max(1.f, float(frequency) * windowSeconds));
    window.resize(length);
    audioSource->GetOutputData(window);
    float sum = 0;
    for (const float sample : window)
        sum += sample * sample;
    return std::sqrt(sum / float(length));
}

float LipSync::Shape(float loudness) const
{
    if (!useAdvancedDynamics)
        return Math::Clamp01(loudness / fullLoudness);
    const float span = highCutoff - lowCutoff;
    // Cut-offs that meet or cross leave no range to stretch, so the low one acts as a switch.
    if (span <= 0)
        return loudness > lowCutoff ? 1.f : 0.f;
    // With cut-offs 0.1 and 0.5, a loudness of 0.3 stretches to 0.5, which a bias of 0.5 lifts to
    // about 0.71. The bias stops at 0.95 because an exponent of zero would turn silence into 1.
    const float stretched = Math::Clamp01((loudness - lowCutoff) / span);
    // A bias towards 1 lifts the quiet part of speech, so that soft syllables still open the mouth.
    return std::pow(stretched, 1 - Math::Clamp(primaryBias, 0.f, 0.95f));
}

int LipSync::PickViseme(float value) const
{
    if (value <= 0)
        return -1;
    int picked = -1;
    for (std::size_t index = 0; index < visemes.size(); ++index)
    {
        // A viseme without a trigger gets an even share.
        const float trigger = index < triggers.size() ? triggers[index] : float(index) / float(visemes.size());
        if (value > trigger)
            picked = int(index);
    }
    return picked;
}

void LipSync::Show(int viseme)
{
    if (viseme == activeViseme)
        return;
    const int ended = activeViseme;
    // Set before the events, so that a listener asking for ActiveViseme gets the new one.
    activeViseme = viseme;
    shownSince = Time::Elapsed();
    // The names are copied: a listener may rename the controllers.
    if (ended >= 0 && ended < int(visemes.size()))
        ExpressionEvents::OnAnimationEnding(Ref<Object>(this), std::string(visemes[ended].EventName()));
    if (viseme >= 0 && viseme < int(visemes.size()))
        ExpressionEvents::OnAnimationStarting(Ref<Object>(this), std::string(visemes[viseme].EventName()));
}

void LipSync::Update()
{
    // External analysis without a source keeps the value last set.
    analysisValue = useExternalAnalysis && externalAnalysisSource ? Math::Clamp01(externalAnalysisSource())
                    : useExternalAnalysis                         ? analysisValue
                                                                  : Shape(MeasureLoudness());
    const int wanted = PickViseme(analysisValue);
    // The hold delays a change or an end, but a mouth at rest reacts at once.
    if (wanted != activeViseme && (activeViseme < 0 || Time::Elapsed() - shownSince >= minimumHold))
        Show(wanted);
}

void LipSync::OnDisable()
{
    Show(-1);
}

} // namespace Engine
