/*
 * Finds or makes one child node, the step that map repeats for each key.
 */
#include "common/system/collection/DictionaryMap.h"

namespace common::system::collection {

void DictionaryMap::describe(Describe<DictionaryMap>& type) {
    type.base<TypeObject>();
}

DictionaryMap& DictionaryMap::child(const Value& key) {
    // An unknown key gets an empty Ref here, filled below.
    Ref<DictionaryMap>& node = children_[key];
    if (!node) {
        node = make<DictionaryMap>();
        node->key_ = key;
        node->parent_ = this;
    }
    return *node;
}

}
