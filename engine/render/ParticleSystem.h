#pragma once

#include "engine/core/Registry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <vector>

namespace Engine
{

/// Where particles live once emitted: in the world, or moving with the system's object.
enum class ParticleSimulationSpace
{
    Local = 0,
    World = 1,
};

/// A simple particle effect on the game's clock: it emits particles at a rate from a point or a circle, in a cone
/// about its object's up axis, lets them fly, fall and fade over their lifetime, and draws each as a square of its
/// texture (or of colour). `Time` runs from 0 to `duration` through each cycle. The random draws come from the
/// system's own seed, so a simulation run again from the start gives the same particles.
class ParticleSystem : public Renderer
{
public:
    /// Seconds of one cycle of emission.
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    /// Seconds.
    float startLifetime = 1;
    /// World units a second.
    float startSpeed = 1;
    /// World units across.
    float startSize = 0.1f;
    Color startColor = Color::white;
    /// What the colour and size come to at the end of a particle's life, as factors of those it started with.
    Color endColor = Color::white;
    float endSize = 1;
    /// Times the world's gravity of 9.81 units a second, downwards.
    float gravityModifier = 0;
    /// Particles a second.
    float rateOverTime = 10;
    int maxParticles = 100;
    /// Particles start within this distance of the object.
    float shapeRadius = 0;
    /// Degrees, the whole width of the cone they fly out in; 360 sends them every way.
    float shapeAngle = 30;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    /// 0 draws a new seed each time the system starts.
    int randomSeed = 0;
    Ref<Texture> texture;

    struct Particle
    {
        Vector3 position{};
        Vector3 velocity{};
        float age = 0;
        float lifetime = 1;
    };

    void Play();
    void Pause();
    /// Emission stops; with `clear` the particles go at once, else they live out their lives.
    void Stop(bool clear = false);
    /// Takes the particles away, whatever the state.
    void Clear();
    /// Runs the system forward by `seconds` at once, from its start when `restart`, and leaves it paused there.
    void Simulate(float seconds, bool restart = true);
    /// Adds particles now, as the rate would.
    void Emit(int count);

    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }
    bool IsStopped() const { return state == State::Stopped; }
    /// Whether it emits or still has particles.
    bool IsAlive() const { return state == State::Playing || !particles.empty(); }
    /// Seconds into the cycle.
    float Time() const { return time; }
    /// Moves the cycle's clock without running it.
    void SetTime(float seconds);
    int ParticleCount() const { return int(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }

    /// Runs a playing or emptying system by one step of the game's clock.
    void Step(float seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool GetCorners(Vector3 (&corners)[8]) override;
    void Draw(const CameraProjection& projection, GeometryBatch& batch) override;
    std::uint64_t BatchKey() override;

    /// The systems that run on the clock.
    static Registry<ParticleSystem>& Running();

    static void Describe(TypeBuilder<ParticleSystem>& type);

private:
    enum class State
    {
        Stopped,
        Playing,
        Paused,
    };

    void Restart();
    void Advance(std::vector<Particle>& flying, float seconds) const;
    void Fly(Particle& particle, float seconds) const;
    /// False when the system is full.
    bool Spawn();
    float NextRandom();
    Vector3 ToWorld(Vector3 position) const;

    State state = State::Stopped;
    float time = 0;
    /// Particles owed by the rate, less those emitted.
    float emissionDebt = 0;
    std::uint32_t random = 1;
    std::vector<Particle> particles;
};

} // namespace Engine
