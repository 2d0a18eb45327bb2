#pragma once
// Weak handles. Every GameObject and Component owns a LifeToken; a Ref reads as none once its target was
// destroyed (at the end of the frame of the Destroy call), so code never follows a dangling pointer.
#include <cstddef>
#include <memory>

namespace engine {

struct LifeToken {
    bool alive = true;
};
using LifeTokenPtr = std::shared_ptr<LifeToken>;

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // T must offer lifeToken() (GameObject, Component and everything derived from them).
    Ref(T* target) : _target(target) {
        if (target)
            _token = target->lifeToken();
    }
    // For interfaces that do not carry a token themselves: the token of the object that implements them.
    Ref(T* target, LifeTokenPtr token) : _target(target), _token(std::move(token)) {}

    T* get() const { return _target && _token && _token->alive ? _target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void Reset() {
        _target = nullptr;
        _token.reset();
    }
    // Same target, viewed as another type (dynamic_cast); none when the cast fails.
    template <class U> Ref<U> As() const {
        U* cast = dynamic_cast<U*>(get());
        return cast ? Ref<U>(cast, _token) : Ref<U>();
    }
    const LifeTokenPtr& token() const { return _token; }

private:
    T* _target = nullptr;
    LifeTokenPtr _token;
};

} // namespace engine
