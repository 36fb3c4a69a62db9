#include "bench/Spinner.h"

#include "engine/core/Time.h"

#include <cmath>

void Spinner::Update()
{
    angle = std::fmod(angle + speed * Engine::Time::DeltaTime(), 360.f);
}

void Spinner::Describe(Engine::TypeBuilder<Spinner>& type)
{
    type.Field("speed", &Spinner::speed).Field("angle", &Spinner::angle);
}
ENGINE_REGISTER(Spinner);
