/*
 * Holds the stored tree in memory and writes it whole to the host's store. A Storage is a path
 * into tree_: reads walk that path, and a write rebuilds the tree through with() and then calls
 * save(). The login record is plain in memory and encrypted on disk: load() decrypts it and
 * write() encrypts it again. A failed save starts the retry timer, which calls save() until one
 * succeeds.
 */
#include "game/modules/storage/StorageManager.h"

#include "base/Json.h"
#include "game/application/Environment.h"
#include "game/modules/applications/ApplicationManager.h"
#include "host/Host.h"
#include "host/Store.h"

namespace game::modules {

namespace {

using Path = std::span<const std::string>;

constexpr const char* PROTECTED = "protected";
constexpr double RETRY_MS = 5'000;

/// The tree with that entry set, or erased for an absent value. The maps on the way are made.
Value with(Value tree, Path container, const std::string& property, const Value& value) {
    // Whatever else stood here is lost. On an empty tree, the path {"a", "b"} with property "c"
    // and value 1 gives {"a": {"b": {"c": 1}}}.
    if (!tree.isMap()) tree = Value::map();
    if (!container.empty())
        tree.set(container.front(), with(tree[container.front()], container.subspan(1), property, value));
    else if (value.isAbsent())
        tree.erase(property);
    else
        tree.set(property, value);
    return tree;
}

bool isEmpty(const Value& entry) {
    return entry.isNone() || (entry.isText() && entry.text().empty());
}

}

Storage::Storage(StorageManager& store, std::vector<std::string> container, std::string property)
    : store_(store), container_(std::move(container)), property_(std::move(property)) {}

// Leaves the key both as the last container and as the property. So map("storage_key", "auth_key")
// ends with the container {"storage_key", "auth_key"} and the property "auth_key", and its value
// lies at storage_key.auth_key.auth_key. A map made on the way is not saved here; it reaches the
// disk with the next save.
Storage Storage::child(const std::string& key) const {
    const Storage entry(*store_, container_, key);
    // Only a missing or empty entry becomes a map: a walk, which a read makes too, replaces no value.
    if (isEmpty(entry.value()) && entry.containerIsMap())
        store_->tree_ = with(store_->tree_, container_, key, Value::map());
    Storage node = entry;
    node.container_.push_back(key);
    return node;
}

// Keeps child() from calling with() across a value that is no map, which with() would replace.
bool Storage::containerIsMap() const {
    const Value* container = &store_->tree_;
    for (const std::string& key : container_)
        if (!(container = &(*container)[key])->isMap()) return false;
    return true;
}

Value Storage::value() const {
    const Value* container = &store_->tree_;
    for (const std::string& key : container_)
        container = &(*container)[key];
    return (*container)[property_];
}

void Storage::setValue(const Value& value) {
    // The tree changes before save(), which writes tree_ and may throw.
    store_->tree_ = with(store_->tree_, container_, property_, value);
    store_->save();
}

std::optional<std::string> Storage::secret() const {
    const Value sealed = value()[PROTECTED];
    if (sealed.isAbsent()) return std::nullopt;
    try {
        return store_->host_->store().unprotect(sealed.text());
    } catch (const Error& error) {
        Log::warning(std::string("a stored secret cannot be read: ") + error.what());
        return std::nullopt;
    }
}

void Storage::setSecret(const std::string& text) {
    // Encrypted before the tree is touched: if protect() throws, the old secret stays.
    setValue(Value::map({{PROTECTED, store_->host_->store().protect(text)}}));
}

void StorageManager::describe(Describe<StorageManager>& type) {
    type.constructor<ApplicationManager&>();
}

StorageManager::StorageManager(ApplicationManager& applicationManager)
    : host_(currentHost()), name_(applicationManager.applicationID() + ".json"),
      retry_(make<host::Timer>(currentHost(), RETRY_MS)) {
    retry_->tick.add({this, &StorageManager::onRetry});
    guarded([this] { load(); });
    // Comes after load(), which replaces the whole tree; the other way round, the scratch entries
    // of the last run would return.
    tree_.set(SCRATCH, Value::map());
}

void StorageManager::load() {
    const std::optional<std::string> document = host_->store().read(name_);
    if (!document) return;
    try {
        const Value tree = parseJson(*document);
        // Thrown inside the try, so a document of the wrong shape is set aside just like one that
        // does not parse.
        if (!tree.isMap()) throw SyntaxError("it holds no object");
        tree_ = tree;
    } catch (const SyntaxError& error) {
        Log::error("the local store is damaged (" + std::string(error.what()) + ") and was moved to " +
                   host_->store().setAside(name_));
    }
    unprotectLoginRecord();
}

void StorageManager::unprotectLoginRecord() {
    const Storage login = loginRecord();
    const Value sealed = login.value()[PROTECTED];
    if (sealed.isAbsent()) return;
    Value record;
    try {
        record = parseJson(host_->store().unprotect(sealed.text()));
    } catch (const Error& error) {
        Log::error(std::string("the stored login cannot be read: ") + error.what());
    }
    // After a failure record is still a default Value, the same that deleteValue() passes, so the
    // unreadable entry goes.
    tree_ = with(tree_, login.container_, login.property_, record);
}

void StorageManager::save() {
    try {
        write();
        retry_->reset();
    } catch (...) {
        // A retry that fails again comes through here too, and finds the timer already running.
        if (!retry_->isRunning()) retry_->start();
        throw;
    }
}

void StorageManager::onRetry() {
    try {
        save();
    } catch (const Error&) {
        // Still refused: the save that failed first has said why.
    }
}

void StorageManager::write() {
    const Storage login = loginRecord();
    // The encrypted record goes into written alone; tree_ keeps the plain one for readers.
    Value written = tree_;
    if (const Value record = login.value(); !record.isNone())
        written = with(written, login.container_, login.property_,
                       Value::map({{PROTECTED, host_->store().protect(toJson(record))}}));
    host_->store().write(name_, toJson(written));
}

}
