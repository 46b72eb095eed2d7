/*
 * Keeps the tables in memory and mirrors their changes to the database. The constructor loads the
 * saved documents, after which callers edit the tables and end with commit or undo. Both rely on
 * the earlier states each table remembers: commit uses their ids to find what to write, and undo
 * puts them back.
 */
#include "server/store/Store.h"

#include "server/core/Json.h"

namespace server {

namespace {

std::filesystem::path saveFileIn(const std::filesystem::path& folder) {
    if (folder.empty()) return {};
    // True only when the folder was just created, so an existing one keeps its permissions.
    if (create_directories(folder)) permissions(folder, std::filesystem::perms::owner_all);
    return folder / "server.sqlite";
}

}

template <class Visit>
void Store::forEachTable(Visit visit) {
    // These names are the kinds in the saved rows: after a renaming, older rows would no longer be
    // loaded.
    visit("account", accounts);
    visit("clan", clans);
    visit("fight", fights);
    visit("order", orders);
}

Store::Store(const std::filesystem::path& folder) : database_(saveFileIn(folder)) {
    forEachTable([&]<class Record>(const char* kind, Table<Record>& table) {
        for (const std::string& document : database_.load(kind)) {
            try {
                Record record;
                readJson(parseJson(document), record);
                // Unlike add and edit, load records no earlier state, so a fresh store has nothing
                // to commit.
                table.load(std::move(record));
            } catch (const ShapeError& error) {
                throw std::runtime_error(folder.string() + ": a saved " + kind + " cannot be read: " + error.what());
            }
        }
    });
}

void Store::commit() {
    bool changed = false;
    forEachTable([&](const char*, const auto& table) { changed |= !table.earlier().empty(); });
    if (!changed) return;

    try {
        database_.begin();
        forEachTable([&](const char* kind, const auto& table) {
            for (const auto& change : table.earlier()) {
                // The current state decides: a changed id that is no longer in the table was
                // removed. If it was also added since the last commit, the deletion matches no
                // row.
                if (const auto* record = table.find(change.first))
                    database_.put(kind, change.first, serialize(toJson(*record)));
                else
                    database_.remove(kind, change.first);
            }
        });
        database_.commit();
    } catch (...) {
        database_.rollBack();
        throw;
    }
    // Only after the commit has succeeded: when it throws, the earlier states are still there for
    // undo.
    forEachTable([](const char*, auto& table) { table.settle(); });
}

void Store::undo() {
    forEachTable([](const char*, auto& table) { table.undo(); });
}

}
