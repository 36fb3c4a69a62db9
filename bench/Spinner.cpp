/*
 * Adds speed times the frame's duration to an angle, taking off one turn at 360.
 */
#include "bench/Spinner.h"

#include "engine/core/Time.h"

void Spinner::Update()
{
    angle += speed * Engine::Time::DeltaTime();
    if (angle >= 360)
        angle -= 360;
}

void Spinner::Describe(Engine::TypeBuilder<Spinner>& type)
{
    type.Field("speed", &Spinner::speed).Field("angle", &Spinner::angle);
}
ENGINE_REGISTER(Spinner);
