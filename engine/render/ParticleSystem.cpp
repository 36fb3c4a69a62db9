/*
 * Emits, moves and draws particles. Enabled systems stand in a registry that a hook on
 * Phase::Media steps by the frame's time, and Simulate drives the same Step from code. Step flies
 * the living particles, spawns those the emission rate owes and drops the expired ones. Drawing
 * and bounds read the same particle list, passing each position through ToWorld, so the simulation
 * space matters only there and at birth.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/GeometryBatch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Phase.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine
{

namespace
{

constexpr float gravity = 9.81f;
/// Simulate runs in steps no longer than this, so that a long jump emits and falls as playing would.
constexpr float simulateStep = 1.f / 30;

RunLocal<Registry<ParticleSystem>> running;

void StepAll()
{
    const float seconds = Time::DeltaTime();
    for (Ref<ParticleSystem> system : ParticleSystem::Running())
        system->Step(seconds);
}

const PhaseHook particlesHook(Phase::Media, &StepAll);

} // namespace

Registry<ParticleSystem>& ParticleSystem::Running()
{
    return *running;
}

void ParticleSystem::Awake()
{
    // Room for the full count up front, so that spawning does not reallocate unless maxParticles
    // is raised later.
    particles.reserve(std::size_t(std::max(maxParticles, 0)));
    if (playOnAwake)
        Play();
}

void ParticleSystem::OnEnable()
{
    // The base class lists the system for drawing and the registry for stepping; an enabled system
    // needs both.
    Renderer::OnEnable();
    Running().Add(this);
}

void ParticleSystem::OnDisable()
{
    Running().Remove(this);
    Renderer::OnDisable();
}

// Resets the clock, the debt and the random sequence, but neither the state nor the living
// particles.
void ParticleSystem::Restart()
{
    time = 0;
    emissionDebt = 0;
    // The generator must not start at 0, for it would stay there, so the drawn seed begins at 1.
    random = randomSeed != 0 ? std::uint32_t(randomSeed) : std::uint32_t(Random::Range(1, INT_MAX));
}

// Only a stopped system starts over; a paused one goes on from its time and its place in the
// random sequence.
void ParticleSystem::Play()
{
    if (state == State::Stopped)
        Restart();
    state = State::Playing;
}

void ParticleSystem::Pause()
{
    state = State::Paused;
}

void ParticleSystem::Stop(bool clear)
{
    state = State::Stopped;
    time = 0;
    emissionDebt = 0;
    if (clear)
        particles.clear();
}

void ParticleSystem::Clear()
{
    particles.clear();
}

// Living particles and the fraction of a particle owed stay as they are.
void ParticleSystem::SetTime(float seconds)
{
    time = std::clamp(seconds, 0.f, std::max(duration, 0.f));
}

void ParticleSystem::Simulate(float seconds, bool restart)
{
    if (restart)
    {
        particles.clear();
        Restart();
    }
    state = State::Playing;
    // 0.05 seconds run as one step of about 0.033 and one of 0.017. Step itself stops a system
    // whose single cycle ends, which ends the loop, and such a system stays stopped.
    for (float left = std::max(seconds, 0.f); left > 0 && state == State::Playing; left -= simulateStep)
        Step(std::min(left, simulateStep));
    // A system that a simulation ran waits where it stopped, as a paused one does.
    if (state == State::Playing)
        state = State::Paused;
}

// Works in any state and leaves the rate's debt alone; once the system is full, the rest of the
// count is dropped.
void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count; ++i)
        Spawn();
}

void ParticleSystem::Step(float seconds)
{
    if (state == State::Paused || seconds <= 0)
        return;
    if (state == State::Playing)
    {
        const float cycle = std::max(duration, 0.f);
        // A single cycle emits only up to its end: at 4.9 of 5 seconds, a step of 0.2 emits for
        // 0.1.
        const float emitting = looping ? seconds : std::min(seconds, std::max(cycle - time, 0.f));
        const float rate = std::max(rateOverTime, 0.f);
        // Before any birth, since the new particles get their own part of the step below and would
        // otherwise move twice.
        Advance(particles, seconds);
        // Each particle is born when the rate owes it, and has flown for the rest of the step.
        const float debt = emissionDebt;
        // At a rate of 10 with 0.5 owed, a step of 0.1 brings the debt to 1.5: one particle is
        // born and 0.5 is carried over. It was due 0.05 into the step, so it flies for the other
        // 0.05. With a rate of 0 the debt stays below 1, so the loop that divides by the rate does
        // not run.
        emissionDebt += rate * emitting;
        const int owed = int(emissionDebt);
        emissionDebt -= float(owed);
        for (int born = 1; born <= owed; ++born)
            if (Spawn())
                Fly(particles.back(), seconds - (float(born) - debt) / rate);
        time += seconds;
        if (time >= cycle)
        {
            // Keeps the overshoot, so 5.1 in a cycle of 5 becomes 0.1. A cycle of no length stops
            // even when looping, as fmod by 0 is not a number.
            if (looping && cycle > 0)
                time = std::fmod(time, cycle);
            else
            {
                time = cycle;
                state = State::Stopped;
            }
        }
    }
    else
        Advance(particles, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Fly(Particle& particle, float seconds) const
{
    // Exact under constant gravity, so that steps of any length give the same flight.
    const float pull = gravity * gravityModifier;
    particle.age += seconds;
    // Uses the velocity from before the step, so it must come before the next line. Under full
    // gravity from rest, one step of 1 second and two of 0.5 both fall 4.905.
    particle.position += particle.velocity * seconds - Vector3{0, pull * seconds * seconds / 2, 0};
    particle.velocity.y -= pull * seconds;
}

void ParticleSystem::Advance(std::vector<Particle>& flying, float seconds) const
{
    for (Particle& particle : flying)
        Fly(particle, seconds);
}

float ParticleSystem::NextRandom()
{
    // xorshift32: small, and the same on every machine.
    random ^= random << 13;
    random ^= random >> 17;
    random ^= random << 5;
    // The top 24 bits fit a float exactly, so the result runs from 0 up to, but not including, 1.
    return float(random >> 8) / float(1 << 24);
}

// Takes three random numbers in a fixed order for each particle born and none when refused;
// changing the order or number changes what a given seed produces.
bool ParticleSystem::Spawn()
{
    if (int(particles.size()) >= maxParticles || startLifetime <= 0)
        return false;
    const float around = NextRandom() * 2 * Math::pi;
    // The root spreads particles evenly over the disc: a quarter of them fall within half the
    // radius, which holds a quarter of the area.
    const float distance = shapeRadius * std::sqrt(NextRandom());
    const float spread = std::clamp(shapeAngle, 0.f, 360.f) * Math::degToRad;
    // Centred on straight up: a shapeAngle of 30 gives headings from 75 to 105 degrees.
    const float heading = Math::pi / 2 + (NextRandom() - 0.5f) * spread;
    Particle particle;
    particle.position = {std::cos(around) * distance, std::sin(around) * distance, 0};
    particle.velocity = Vector3{std::cos(heading), std::sin(heading), 0} * startSpeed;
    particle.lifetime = startLifetime;
    if (simulationSpace == ParticleSimulationSpace::World)
    {
        // Placed once, at birth, so later moves of the object leave the particle behind. The
        // velocity is turned but not scaled, so startSpeed holds in world units.
        const Transform& transform = *GetTransform();
        particle.position = Vector3(transform.LocalToWorld() * Vector4(particle.position, 1));
        particle.velocity = transform.Rotation() * particle.velocity;
    }
    particles.push_back(particle);
    return true;
}

Vector3 ParticleSystem::ToWorld(Vector3 position) const
{
    if (simulationSpace == ParticleSimulationSpace::World)
        return position;
    return Vector3(GetTransform()->LocalToWorld() * Vector4(position, 1));
}

bool ParticleSystem::GetCorners(Vector3 (&corners)[8])
{
    if (particles.empty())
        return false;
    // Size runs in a straight line from startSize to startSize × endSize, so the larger of the two
    // bounds every particle at any age.
    const float half = std::max(startSize, startSize * endSize) / 2;
    Vector3 least = ToWorld(particles.front().position);
    Vector3 most = least;
    for (const Particle& particle : particles)
    {
        const Vector3 at = ToWorld(particle.position);
        least = glm::min(least, at);
        most = glm::max(most, at);
    }
    least -= Vector3{half, half, 0};
    most += Vector3{half, half, 0};
    // The bits of i pick the side on each axis: 5 is binary 101, giving most x, least y and most
    // z.
    for (int i = 0; i < 8; ++i)
        corners[i] = {i & 1 ? most.x : least.x, i & 2 ? most.y : least.y, i & 4 ? most.z : least.z};
    return true;
}

void ParticleSystem::Draw(const CameraProjection& projection, GeometryBatch& batch)
{
    const Texture* picture = texture.Get();
    const Color tint = MaterialColor();
    for (const Particle& particle : particles)
    {
        const float life = particle.lifetime > 0 ? Math::Clamp01(particle.age / particle.lifetime) : 1;
        // endColor is a factor reached gradually: with an end alpha of 0, a particle halfway
        // through its life has half its starting alpha.
        const Color color = startColor * Math::Lerp(Color::white, endColor, life) * tint;
        const float half = startSize * Math::Lerp(1.f, endSize, life) / 2;
        const Vector3 centre = ToWorld(particle.position);
        // Corners go round from the lower left. Texture v is 1 at the bottom because picture rows
        // count downwards. The square keeps to the world's axes, however the object is turned.
        batch.AddQuad(picture,
                      {projection.ToRendererPixels(centre + Vector3{-half, -half, 0}),
                       projection.ToRendererPixels(centre + Vector3{half, -half, 0}),
                       projection.ToRendererPixels(centre + Vector3{half, half, 0}),
                       projection.ToRendererPixels(centre + Vector3{-half, half, 0})},
                      {Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}, Vector2{0, 0}}, color);
    }
}

std::uint64_t ParticleSystem::BatchKey()
{
    return texture ? texture.Key() : 0;
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type)
{
    type.Base<Renderer>()
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("endSize", &ParticleSystem::endSize)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("shapeAngle", &ParticleSystem::shapeAngle)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("randomSeed", &ParticleSystem::randomSeed)
        .Field("texture", &ParticleSystem::texture);
}
ENGINE_REGISTER(ParticleSystem);

} // namespace Engine
