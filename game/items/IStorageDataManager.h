#pragma once
#include "game/items/StorageItemMap.h"

namespace Items::DataManagement {

// Where the unlock records live between scenes.
class IStorageDataManager {
public:
    virtual ~IStorageDataManager() = default;

    virtual StorageItemMap Load() = 0;
    virtual void Save(const StorageItemMap& items) = 0;
};

} // namespace Items::DataManagement
