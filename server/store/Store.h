#pragma once

#include "server/store/Database.h"
#include "server/store/Records.h"
#include "server/store/Table.h"

namespace server {

/// All that outlives the process. Changes gather in the tables until they are committed or undone.
class Store {
public:
    /// An empty path saves nothing. A damaged save throws and is left as it is.
    explicit Store(const std::filesystem::path& folder);

    Table<Account> accounts;
    Table<Clan> clans;
    Table<FightRecord> fights;
    Table<Order> orders;

    /// Saves all changes or, throwing, none.
    void commit();
    void undo();

private:
    template <class Visit>
    void forEachTable(Visit visit);

    Database database_;
};

}
