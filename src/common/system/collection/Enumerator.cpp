/*
 * Fills one array from a value's elements and entry values, then walks it by counting how many
 * have been taken.
 */
#include "common/system/collection/Enumerator.h"

namespace common::system::collection {

void Enumerator::describe(Describe<Enumerator>& type) {
    type.base<TypeObject, IEnumerator, IDisposable>();
}

Enumerator::Enumerator(const Value& value) : snapshot_(value.elements()) {
    for (const Value::Entry& entry : value.entries())
        snapshot_.push_back(entry.second);
}

bool Enumerator::moveNext() {
    if (taken_ == snapshot_.size()) return false;
    ++taken_;
    return true;
}

void Enumerator::dispose() {
    snapshot_.clear();
    // Without the rewind, `current` would index into the emptied snapshot.
    reset();
}

}
