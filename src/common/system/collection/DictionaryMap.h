#pragma once

#include "common/system/TypeObject.h"

#include <unordered_map>

namespace common::system::collection {

/// One node of a tree of values that are addressed by a path of keys.
class DictionaryMap : public TypeObject {
public:
    static void describe(Describe<DictionaryMap>& type);

    /// The node at the end of the path, made along with every missing one on the way.
    template <class... Keys>
    DictionaryMap& map(const Keys&... keys) {
        DictionaryMap* node = this;
        ((node = &node->child(keys)), ...);
        return *node;
    }

    const Value& value() const { return value_; }
    void setValue(Value value) { value_ = std::move(value); }
    const Value& key() const { return key_; }
    DictionaryMap* parent() const { return parent_.get(); }

    /// Drops the child under the key, with everything below it.
    void clear(const Value& key) { children_.erase(key); }

private:
    DictionaryMap& child(const Value& key);

    Value value_ = nullptr, key_ = nullptr;
    Weak<DictionaryMap> parent_;
    std::unordered_map<Value, Ref<DictionaryMap>, Value::Hash> children_;
};

}
