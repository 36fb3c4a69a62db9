#pragma once

namespace Engine
{

/// Destroys every RunLocal value, the last made first. The application calls it when a run ends.
void ResetRunLocals();

namespace Detail
{
void AddRunLocal(void* local, void (*reset)(void*));
}

/// Static state that lasts for one run of the game: made on first use, destroyed when the run ends.
template <class T>
class RunLocal
{
public:
    constexpr RunLocal() = default;
    RunLocal(const RunLocal&) = delete;
    RunLocal& operator=(const RunLocal&) = delete;

    T& operator*() { return value ? *value : Create(); }
    T* operator->() { return &**this; }

    /// Null until first use: lets a frame hook skip a part that the game never started.
    T* IfCreated() { return value; }

private:
    [[gnu::noinline]] T& Create()
    {
        value = new T();
        Detail::AddRunLocal(this, [](void* local) {
            T*& value = static_cast<RunLocal*>(local)->value;
            T* old = value;
            value = nullptr;
            delete old;
        });
        return *value;
    }

    T* value = nullptr;
};

} // namespace Engine
