#pragma once

#include "game/Prelude.h"
#include "host/Timer.h"

namespace host {
class Host;
}

namespace game::modules {

class ApplicationManager;
class StorageManager;

/// One place in the stored tree. A write or a deletion goes to disk at once; when that fails the error reaches the
/// writer, the change holds for this run, and the whole tree is tried again every few seconds until the disk takes it.
class Storage {
public:
    /// Absent when it was never written.
    Value value() const;
    void setValue(const Value& value);
    void deleteValue() { setValue({}); }

    /// A text that is kept encrypted, as the developer id of the start window is: it logs in alone.
    /// None when it was never written, or cannot be read.
    std::optional<std::string> secret() const;
    void setSecret(const std::string& text);

    /// Goes on along the path. A number stands for its decimal text.
    template <class... Keys>
    Storage map(const Value& first, const Keys&... others) const {
        Storage node = child(first.toString());
        ((node = node.child(Value(others).toString())), ...);
        return node;
    }

private:
    friend class StorageManager;

    Storage(StorageManager& store, std::vector<std::string> container, std::string property);
    Storage child(const std::string& key) const;
    bool containerIsMap() const;

    Weak<StorageManager> store_;
    /// The keys of the map that holds the value. The last of them is also the property: a key occurs twice.
    std::vector<std::string> container_;
    std::string property_;
};

/// What the client keeps between runs, as one JSON document. The login record in it is encrypted.
/// A damaged document is set aside, and the game starts with an empty one.
class StorageManager : public Object {
public:
    static void describe(Describe<StorageManager>& type);

    explicit StorageManager(ApplicationManager& applicationManager);

    template <class... Keys>
    Storage map(const Keys&... keys) {
        return Storage(*this, {}, SCRATCH).map(keys...);
    }

    /// The path of the login record, the one value that the store keeps encrypted.
    static constexpr const char *LOGIN_KEY = "storage_key", *LOGIN_PROPERTY = "auth_key";

    void save();

    // The scratch area, which is emptied at every start.
    Value getValue(const std::string& property) { return scratch(property).value(); }
    void setValue(const std::string& property, const Value& value) { scratch(property).setValue(value); }
    void deleteValue(const std::string& property) { scratch(property).deleteValue(); }

private:
    friend class Storage;

    static constexpr const char* SCRATCH = "storage";

    Storage scratch(const std::string& property) { return Storage(*this, {SCRATCH}, property); }
    Storage loginRecord() { return map(LOGIN_KEY, LOGIN_PROPERTY); }
    void load();
    void unprotectLoginRecord();
    void write();
    void onRetry();

    Weak<host::Host> host_;
    std::string name_;
    Value tree_ = Value::map();
    /// Runs while the disk holds an older tree than this run: a login that a full disk refused is not lost.
    Ref<host::Timer> retry_;
};

}
