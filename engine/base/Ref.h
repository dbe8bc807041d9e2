// Ref: the intrusive reference count every engine object carries.
// create() functions hand out autoreleased objects: the pool drops that reference once per frame,
// so an object lives on only while something retained it (a parent, a RefPtr, an action).
#pragma once

#include <cassert>
#include <cstddef>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    // Inline: every handle copy and every frame's stepping pays for these.
    void retain() {
        assert(referenceCount_ > 0);
        ++referenceCount_;
    }
    // Deletes the object when the last reference goes.
    void release() {
        assert(referenceCount_ > 0);
        if (--referenceCount_ == 0) {
            delete this;
        }
    }
    // Hands one reference to the current autorelease pool; returns this.
    Ref* autorelease();
    [[nodiscard]] unsigned getReferenceCount() const { return referenceCount_; }

    // Objects alive right now in this process: tests use it to check that scenes are released.
    [[nodiscard]] static std::size_t liveObjectCount();

protected:
    Ref();
    virtual ~Ref();

private:
    unsigned referenceCount_ = 1;
};

// Builds T with its default constructor, runs init(args...), and autoreleases it.
// Returns null (and deletes the object) when init fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    auto* object = new T();
    if (!object->init(static_cast<Args&&>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace engine
