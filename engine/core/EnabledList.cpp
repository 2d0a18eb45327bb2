/*
 * Numbers list types from zero and uses that number to index an engine's slots, adding empty ones
 * on demand.
 */
#include "engine/core/EnabledList.h"

#include "engine/core/internal/EngineAccess.h"

namespace engine::detail {

size_t NextEnabledListId() {
    static size_t next = 0;
    return next++;
}

std::unique_ptr<EnabledListBase>& EnabledListSlot(Engine& engine, size_t id) {
    auto& lists = EngineAccess(engine).enabledLists();
    if (lists.size() <= id)
        lists.resize(id + 1);
    return lists[id];
}

} // namespace engine::detail
