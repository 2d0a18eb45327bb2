#pragma once
// A UI event (a button's click, an event trigger's drag start) with two kinds of listeners: bindings that
// scene data sets up, each calling one operation with a constant argument (none, int, string or bool), and
// listeners that code adds and removes at run time (the Event<> part). Invoke runs the bindings first, in
// the order added, then the code listeners. A binding to a destroyed component is skipped.
#include "engine/core/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class BoundEvent : public Event<> {
public:
    enum class ArgKind { None, Int, String, Bool };

    struct Binding {
        ArgKind kind = ArgKind::None;
        int intArg = 0;
        std::string stringArg;
        bool boolArg = false;
        LifeTokenPtr token; // the target's life, when it has one
        std::function<void()> call;
    };

    template <class T> void AddBinding(T* target, void (T::*method)()) {
        if (!target)
            return WarnNoTarget();
        Push({ArgKind::None, 0, {}, false, TokenOf(target), [target, method] {
                  (target->*method)();
              }});
    }
    template <class T> void AddBinding(T* target, void (T::*method)(int), int arg) {
        if (!target)
            return WarnNoTarget();
        Push({ArgKind::Int, arg, {}, false, TokenOf(target), [target, method, arg] {
                  (target->*method)(arg);
              }});
    }
    template <class T> void AddBinding(T* target, void (T::*method)(bool), bool arg) {
        if (!target)
            return WarnNoTarget();
        Push({ArgKind::Bool, 0, {}, arg, TokenOf(target), [target, method, arg] {
                  (target->*method)(arg);
              }});
    }
    template <class T> void AddBinding(T* target, void (T::*method)(const std::string&), std::string arg) {
        if (!target)
            return WarnNoTarget();
        Push({ArgKind::String, 0, arg, false, TokenOf(target), [target, method, arg] {
                  (target->*method)(arg);
              }});
    }
    template <class T> void AddBinding(T* target, void (T::*method)(std::string), std::string arg) {
        if (!target)
            return WarnNoTarget();
        Push({ArgKind::String, 0, arg, false, TokenOf(target), [target, method, arg] {
                  (target->*method)(arg);
              }});
    }
    // A binding with no target object to outlive (static operations, scene-wide calls).
    void AddBinding(std::function<void()> call) {
        Push({ArgKind::None, 0, {}, false, nullptr, std::move(call)});
    }

    const std::vector<Binding>& bindings() const { return _bindings; }
    void ClearBindings() { _bindings.clear(); }

    void Invoke() const {
        auto snapshot = _bindings; // a binding may change the list; changes count from the next call
        for (const auto& b : snapshot)
            if (!b.token || b.token->alive)
                b.call();
        Raise();
    }

private:
    template <class T> static LifeTokenPtr TokenOf(T* target) {
        if constexpr (requires { target->lifeToken(); })
            return target ? target->lifeToken() : nullptr;
        else
            return nullptr;
    }
    void Push(Binding b) { _bindings.push_back(std::move(b)); }
    static void WarnNoTarget();
    std::vector<Binding> _bindings;
};

} // namespace engine
