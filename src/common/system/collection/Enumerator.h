#pragma once

#include "common/system/TypeObject.h"

namespace common::system::collection {

class IEnumerator : public virtual Object {
public:
    virtual Value current() const = 0;
    /// Advances, and tells whether an element is there.
    virtual bool moveNext() = 0;
    /// Goes back before the first element.
    virtual void reset() = 0;
};

class IEnumerable : public virtual Object {
public:
    virtual Ref<IEnumerator> getEnumerator() = 0;
};

/// Walks a snapshot of a list's elements or of a map's values. It stays on the last one.
class Enumerator : public TypeObject, public IEnumerator, public IDisposable {
public:
    static void describe(Describe<Enumerator>& type);

    explicit Enumerator(const Value& value);

    Value current() const override { return taken_ == 0 ? Value(nullptr) : snapshot_[taken_ - 1]; }
    bool moveNext() override;
    void reset() override { taken_ = 0; }
    void dispose() override;

protected:
    std::size_t size() const { return snapshot_.size(); }

private:
    Value::Array snapshot_;
    std::size_t taken_ = 0;
};

}
