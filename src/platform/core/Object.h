#pragma once
// Identity of engine objects and the weak references between them.
//
// Every GameObject and Component registers itself in one process-wide table of slots. An
// ObjectId is a slot index plus the generation the slot had when the object took it; once the
// object is gone the slot's generation moves on, so every Ref to it reads as empty. This is how
// "a missing object is skipped" becomes a plain `if (ref)`.
#include <cstdint>
#include <string>

namespace platform {

// A slot index plus a generation; the zero id means "no object".
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

// Base of everything that can be referred to weakly: game objects and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // This object's identity; stays the same for its whole life.
    ObjectId id() const { return id_; }

    // The live object with this id, or nullptr when it has been destroyed.
    static Object* find(ObjectId id);
    // How many objects are alive (for tests and the frame benchmark).
    static size_t liveCount();

private:
    ObjectId id_;
};

// A weak reference to an object of type T: empty once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? static_cast<const Object*>(object)->id() : ObjectId{}) {}

    // The object, or nullptr when none was set or it has been destroyed.
    T* get() const {
        Object* o = Object::find(id_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // (no implicit conversion to T*: a pointer kept from a Ref would outlive the check)
    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }

private:
    ObjectId id_;
};

}  // namespace platform
