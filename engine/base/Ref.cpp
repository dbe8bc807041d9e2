/*
 * Counts live objects on construction and destruction, and gives up autoreleased references when
 * the pool is drained.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::size_t> liveObjects{0};
}

Ref::Ref() { ++liveObjects; }

Ref::~Ref() { --liveObjects; }

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

std::size_t Ref::liveObjectCount() { return liveObjects.load(); }

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::drain() {
    std::vector<Ref*> draining;
    // A release may delete an object whose destructor autoreleases another; swapping first leaves
    // that one to the next drain instead of changing the list mid-loop.
    draining.swap(objects_);
    for (Ref* object : draining) {
        object->release();
    }
}

} // namespace engine
