/*
 * Names the fields that a scene file can set on this component, and registers its type with the
 * engine.
 */
#include "bench/BenchSprite.h"

void BenchSprite::Describe(Engine::TypeBuilder<BenchSprite>& type)
{
    type.Field("sprite", &BenchSprite::sprite)
        .Field("color", &BenchSprite::color)
        .Field("size", &BenchSprite::size)
        .Field("sortingOrder", &BenchSprite::sortingOrder)
        .Field("flipX", &BenchSprite::flipX);
}
ENGINE_REGISTER(BenchSprite);
