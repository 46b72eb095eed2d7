/*
 * Wraps one SQLite connection that stores documents as text rows keyed by kind and id. Each query
 * goes through a short-lived Statement, which prepares the SQL, binds its parameters in order and
 * steps through the rows, while fixed commands go through execute. Apart from rollBack, a failed
 * call ends in fail, which turns the connection's last error into an exception. The caller groups
 * changes by calling begin first and then commit or rollBack.
 */
#include "server/store/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace server {

// One prepared statement, finalized when it goes out of scope. It has to be gone before the
// connection closes, because sqlite3_close refuses while statements are still open.
class Database::Statement {
public:
    Statement(Database& database, const char* sql) : database_(database) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(database.connection_.get(), sql, -1, &statement, nullptr));
        statement_.reset(statement);
    }

    /// The text must outlive the statement.
    Statement& bind(std::string_view text) {
        // SQLite numbers parameters from 1, so bound_ is raised before use and the calls must
        // follow the order of the question marks. SQLITE_STATIC makes SQLite keep the pointer
        // instead of copying the text.
        check(sqlite3_bind_text64(statement_.get(), ++bound_, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
        return *this;
    }

    Statement& bind(int number) {
        check(sqlite3_bind_int(statement_.get(), ++bound_, number));
        return *this;
    }

    /// True while there is another row.
    bool step() {
        const int status = sqlite3_step(statement_.get());
        if (status != SQLITE_ROW && status != SQLITE_DONE) database_.fail();
        return status == SQLITE_ROW;
    }

    std::string firstColumn() {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), 0));
        // SQLite returns a null pointer for a NULL column, from which a string must not be built.
        return text ? text : "";
    }

private:
    void check(int status) {
        if (status != SQLITE_OK) database_.fail();
    }

    Database& database_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_{nullptr, sqlite3_finalize};
    int bound_ = 0;
};

Database::Database(const std::filesystem::path& file) : file_(file), connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.empty() ? ":memory:" : absolute(file).c_str(), &connection);
    // Takes ownership before the status is checked: SQLite usually hands out a connection even
    // when opening fails, and fail reads the message from it before it is closed.
    connection_.reset(connection);
    if (status != SQLITE_OK) fail();

    // The journal mode cannot become WAL inside a transaction, so the settings come before BEGIN.
    // In exclusive locking mode the lock taken by BEGIN EXCLUSIVE is kept after COMMIT, so a
    // second server fails here at startup and not at its first save.
    execute("PRAGMA locking_mode = EXCLUSIVE;"
            "PRAGMA journal_mode = WAL;"
            "PRAGMA synchronous = FULL;"
            // The log is folded into the file every few commits, and shrunk back when it has grown past its usual
            // size, so that a small disk holds about as much as its room suggests.
            "PRAGMA wal_autocheckpoint = 32;"
            "PRAGMA journal_size_limit = 131072;"
            "BEGIN EXCLUSIVE;"
            "CREATE TABLE IF NOT EXISTS documents ("
            "    kind TEXT NOT NULL, id INTEGER NOT NULL, body TEXT NOT NULL, PRIMARY KEY (kind, id));"
            "COMMIT");
}

std::vector<std::string> Database::load(std::string_view kind) {
    std::vector<std::string> documents;
    Statement select(*this, "SELECT body FROM documents WHERE kind = ? ORDER BY id");
    for (select.bind(kind); select.step();)
        documents.push_back(select.firstColumn());
    return documents;
}

void Database::put(std::string_view kind, int id, std::string_view document) {
    // A row with the same kind and id is replaced. The statement lives only until the end of this
    // expression, so the bound texts outlive it, and one step runs it to completion.
    Statement(*this, "INSERT OR REPLACE INTO documents VALUES (?, ?, ?)").bind(kind).bind(id).bind(document).step();
}

void Database::remove(std::string_view kind, int id) {
    Statement(*this, "DELETE FROM documents WHERE kind = ? AND id = ?").bind(kind).bind(id).step();
}

void Database::begin() {
    execute("BEGIN");
}

void Database::commit() {
    execute("COMMIT");
}

void Database::rollBack() noexcept {
    // Fails harmlessly where SQLite has already rolled back by itself.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::execute(const char* sql) {
    if (sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
}

void Database::fail() const {
    const bool busy = sqlite3_errcode(connection_.get()) == SQLITE_BUSY;
    throw std::runtime_error(
        fmt::format("{}: {}", file_.string(), busy ? "in use by another server" : sqlite3_errmsg(connection_.get())));
}

}
