// GameScene<T>: the static factory and scene maker of scene class T, written once. T derives from
// GameScene<T>, has a default constructor and a static constexpr SceneTraits kTraits.
#pragma once

#include "Classes/SceneLayer.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

template <class T> class GameScene : public SceneLayer {
public:
    // Autoreleased, or null when the creation step fails.
    static T* create() { return engine::createAutoreleased<T>(); }
    // A new scene holding a new T, or null (logged) when the layer cannot be created.
    static engine::Scene* scene() {
        T* layer = create();
        engine::Scene* holder = layer != nullptr ? engine::Scene::create() : nullptr;
        if (holder == nullptr) {
            engine::log("%s: the scene could not be created", T::kTraits.className);
            return nullptr;
        }
        holder->addChild(layer);
        return holder;
    }

protected:
    GameScene() : SceneLayer(T::kTraits) {}
};
