#pragma once
// The enabled components of one type in one engine, in the order they were enabled. A type keeps its own
// list through an Entry member (Join in OnEnable, Leave in OnDisable; the entry also leaves when the
// component is freed), so a system walks the few components it needs instead of every object and a cast
// of every component. Joining and leaving take constant time: a leaving entry leaves a hole, and the list
// closes its holes (keeping the order) once they are more than half of it. The list must not change while
// it is walked; systems walk it at their fixed point of the frame.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Engine;

class EnabledListBase {
public:
    virtual ~EnabledListBase() = default;
};

namespace detail {
size_t NextEnabledListId();
// The engine's list slot for a type id, empty until the type's first Join.
std::unique_ptr<EnabledListBase>& EnabledListSlot(Engine& engine, size_t id);
} // namespace detail

template <class T> class EnabledList final : public EnabledListBase {
public:
    class Entry {
    public:
        Entry() = default;
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        ~Entry() { Leave(); }
        // Joins the current engine's list; nothing when already in one.
        void Join(T& item) {
            if (!_list)
                Current().Insert(item, *this);
        }
        void Leave() {
            if (_list)
                _list->Erase(*this);
        }

    private:
        friend class EnabledList;
        EnabledList* _list = nullptr;
        size_t _index = 0;
    };

    ~EnabledList() override {
        for (auto& item : _items)
            if (item.entry)
                item.entry->_list = nullptr;
    }

    static EnabledList& Of(Engine& engine) {
        static const size_t id = detail::NextEnabledListId();
        auto& slot = detail::EnabledListSlot(engine, id);
        if (!slot)
            slot = std::make_unique<EnabledList>();
        return static_cast<EnabledList&>(*slot);
    }
    static EnabledList& Current();

    template <class F> void ForEach(F&& visit) const {
        for (const auto& item : _items)
            if (item.component)
                visit(*item.component);
    }
    // The first component (in enable order) that `accept` takes, or none.
    template <class F> T* Find(F&& accept) const {
        for (const auto& item : _items)
            if (item.component && accept(*item.component))
                return item.component;
        return nullptr;
    }
    size_t count() const { return _items.size() - _holes; }

private:
    struct Item {
        T* component;
        Entry* entry;
    };
    void Insert(T& component, Entry& entry) {
        entry._list = this;
        entry._index = _items.size();
        _items.push_back({&component, &entry});
    }
    void Erase(Entry& entry) {
        _items[entry._index] = {nullptr, nullptr};
        entry._list = nullptr;
        if (++_holes * 2 > _items.size())
            Compact();
    }
    void Compact() {
        size_t kept = 0;
        for (auto& item : _items)
            if (item.component) {
                item.entry->_index = kept;
                _items[kept++] = item;
            }
        _items.resize(kept);
        _holes = 0;
    }

    std::vector<Item> _items;
    size_t _holes = 0;
};

} // namespace engine

#include "engine/core/Engine.h"

template <class T> engine::EnabledList<T>& engine::EnabledList<T>::Current() {
    return Of(Engine::current());
}
