/*
 * Gives the 2D physics tests a started engine and short helpers that create an object with one
 * collider, sized as it is added. The helpers return the collider, from which a test reaches the
 * object and its transform.
 */
#pragma once

#include "tests/support/EngineTest.h"

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"

/// A running engine and a few ways to place colliders in it.
class Colliders2D : public EngineTest
{
protected:
    // Starting here and not in SetUp lets a derived fixture place its colliders in its own
    // constructor, which runs after this one.
    Colliders2D() { Start(); }

    Engine::Ref<Engine::BoxCollider2D> Box(std::string name, Engine::Vector3 position, Engine::Vector2 size = {1, 1})
    {
        return AddObject(std::move(name), position)
            ->AddComponent<Engine::BoxCollider2D>([size](Engine::BoxCollider2D& box) { box.SetSize(size); });
    }

    Engine::Ref<Engine::CircleCollider2D> Circle(std::string name, Engine::Vector3 position, float radius)
    {
        return AddObject(std::move(name), position)
            ->AddComponent<Engine::CircleCollider2D>(
                [radius](Engine::CircleCollider2D& circle) { circle.SetRadius(radius); });
    }

    // The first path is the outline and later ones are cut out of it, so their order matters. The
    // paths are captured by reference, which relies on the initializer running before AddComponent
    // returns.
    Engine::Ref<Engine::PolygonCollider2D> Polygon(std::string name, Engine::Vector3 position,
                                                   std::vector<std::vector<Engine::Vector2>> paths)
    {
        return AddObject(std::move(name), position)
            ->AddComponent<Engine::PolygonCollider2D>([&paths](Engine::PolygonCollider2D& polygon) {
                for (std::size_t i = 0; i < paths.size(); ++i)
                    polygon.SetPath(int(i), paths[i]);
            });
    }

    /// The names of the objects whose colliders were found, in the order given.
    static std::vector<std::string> Names(std::span<const Engine::Ref<Engine::Collider2D>> found)
    {
        std::vector<std::string> names;
        for (const Engine::Ref<Engine::Collider2D>& collider : found)
            names.push_back(collider ? collider->GetGameObject()->Name() : "(none)");
        return names;
    }

    // An empty reference gives "(none)", so a query that found nothing shows up as a readable
    // mismatch.
    static std::string NameOf(Engine::Ref<Engine::Collider2D> collider)
    {
        return collider ? collider->GetGameObject()->Name() : "(none)";
    }
};
