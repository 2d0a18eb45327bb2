#pragma once
// Ordered listener lists. A raise calls listeners in the order they were added; a listener added twice is
// called twice; Remove takes away the most recent matching registration and does nothing when there is none;
// listeners added or removed during a raise count from the next raise. A listener is identified by its owner
// and member function. Owners that carry a LifeToken (components) are skipped once destroyed, so a subscriber
// that forgot to remove itself is never called on freed memory.
#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

template <class... Args> class Event {
public:
    using Key = std::array<unsigned char, 16>;

    // The owner may be of a class derived from the method's (a subclass subscribing a base member).
    template <class O, class T, class... P>
    requires std::is_convertible_v<O*, T*>
    void Add(O* owner, void (T::*method)(P...)) {
        T* self = owner;
        AddEntry(self, KeyOf(method), TokenOf(owner),
                 [self, method](Args... args) { (self->*method)(args...); });
    }
    template <class O, class T, class... P>
    requires std::is_convertible_v<O*, T*>
    void Remove(O* owner, void (T::*method)(P...)) { RemoveEntry(static_cast<T*>(owner), KeyOf(method)); }

    // A callable listener under an owner and a tag of the caller's choice (for lambdas).
    template <class T> void Add(T* owner, std::string_view tag, std::function<void(Args...)> fn) {
        AddEntry(owner, KeyOf(tag), TokenOf(owner), std::move(fn));
    }
    template <class T> void Remove(T* owner, std::string_view tag) { RemoveEntry(owner, KeyOf(tag)); }

    void Raise(Args... args) const {
        auto snapshot = *_listeners; // changes made by listeners count from the next raise
        for (auto& listener : snapshot) {
            if (listener.token && !listener.token->alive)
                continue;
            listener.fn(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    int Count() const { return static_cast<int>(_listeners->size()); }
    void Clear() { _listeners->clear(); }

private:
    struct Listener {
        const void* owner;
        Key key;
        LifeTokenPtr token;
        std::function<void(Args...)> fn;
    };

    template <class M> static Key KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(Key), "member pointer too large for a listener key");
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    static Key KeyOf(std::string_view tag) {
        Key key{};
        auto hash = std::hash<std::string_view>{}(tag);
        key[15] = 1; // never equal to a member pointer key of the same bytes
        std::memcpy(key.data(), &hash, sizeof(hash));
        return key;
    }
    template <class T> static LifeTokenPtr TokenOf(T* owner) {
        if constexpr (requires { owner->lifeToken(); })
            return owner ? owner->lifeToken() : nullptr;
        else
            return nullptr;
    }
    void AddEntry(const void* owner, Key key, LifeTokenPtr token, std::function<void(Args...)> fn) {
        _listeners->push_back({owner, key, std::move(token), std::move(fn)});
    }
    void RemoveEntry(const void* owner, const Key& key) {
        auto& list = *_listeners;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (it->owner == owner && it->key == key) {
                list.erase(std::next(it).base());
                return;
            }
        }
    }

    // Heap-held so an Event can be a static that outlives nothing it points to.
    std::shared_ptr<std::vector<Listener>> _listeners = std::make_shared<std::vector<Listener>>();
};

} // namespace engine
