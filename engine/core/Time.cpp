#include "engine/core/Time.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"

#include <cmath>

namespace Engine::Time
{

namespace
{

/// A frame never counts for more than this, so that a stall (loading, a debugger) does not jump the game ahead.
constexpr double maximumDeltaTime = 1.0 / 3;
/// Fixed steps fall due at whole multiples of the step; this absorbs the rounding of summed frame times.
constexpr double stepTolerance = 1e-9;

struct Clock
{
    int frameCount = 0;
    double firstPlatformTime = 0;
    double lastPlatformTime = 0;

    double elapsed = 0;
    double deltaTime = 0;
    double unscaledTime = 0;
    double unscaledDeltaTime = 0;
    double realTime = 0;
    double sceneLoadTime = 0;

    float scale = 1;
    float requestedScale = 1;

    /// The time of the last fixed step; the first falls due in the first frame, at time 0.
    double fixedTime = -fixedDeltaTime;
    bool inFixedStep = false;
};

RunLocal<Clock> clock;

} // namespace

float Elapsed()
{
    return float(PreciseElapsed());
}

double PreciseElapsed()
{
    const Clock& now = *clock;
    return now.inFixedStep ? now.fixedTime : now.elapsed;
}

float DeltaTime()
{
    const Clock& now = *clock;
    return now.inFixedStep ? fixedDeltaTime : float(now.deltaTime);
}

float UnscaledTime()
{
    return float(clock->unscaledTime);
}

float UnscaledDeltaTime()
{
    return float(clock->unscaledDeltaTime);
}

float RealTime()
{
    return float(clock->realTime);
}

double PreciseRealTime()
{
    return clock->realTime;
}

float SinceSceneLoad()
{
    return float(PreciseElapsed() - clock->sceneLoadTime);
}

int FrameCount()
{
    return clock->frameCount;
}

bool InFixedStep()
{
    return clock->inFixedStep;
}

float Scale()
{
    return clock->requestedScale;
}

void SetScale(float scale)
{
    if (!(scale >= 0) || !std::isfinite(scale))
    {
        Log::Warning("Time scale must be a number of 0 or more; it is left as it was");
        return;
    }
    clock->requestedScale = scale;
}

void BeginFrame(double platformTime)
{
    Clock& now = *clock;
    now.inFixedStep = false;
    now.scale = now.requestedScale;

    if (now.frameCount++ == 0)
    {
        now.firstPlatformTime = platformTime;
        now.lastPlatformTime = platformTime;
        return;
    }

    double step = platformTime - now.lastPlatformTime;
    if (!(step > 0))
        step = 0;
    now.lastPlatformTime = platformTime;
    now.realTime = platformTime - now.firstPlatformTime;

    now.unscaledDeltaTime = std::fmin(step, maximumDeltaTime);
    now.unscaledTime += now.unscaledDeltaTime;
    now.deltaTime = now.unscaledDeltaTime * now.scale;
    now.elapsed += now.deltaTime;
}

bool BeginFixedStep()
{
    Clock& now = *clock;
    if (now.scale <= 0 || now.fixedTime + fixedDeltaTime > now.elapsed + stepTolerance)
    {
        now.inFixedStep = false;
        return false;
    }
    now.fixedTime += fixedDeltaTime;
    now.inFixedStep = true;
    return true;
}

void EndFixedStep()
{
    clock->inFixedStep = false;
}

void MarkSceneLoad()
{
    clock->sceneLoadTime = clock->elapsed;
}

} // namespace Engine::Time
