/*
 * Ends an object's life and turns type names into readable text. When the last count goes, destroy
 * empties the weak cell before any destructor runs, so weak references already read as empty.
 * ~Object does the same for objects that never came through destroy, then gives up the object's
 * own hold on the cell.
 */
#include "base/Object.h"

#include "base/Errors.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

inline namespace base {

namespace {

/// The count of an object under destruction: far from 0, so that a passing `Ref` cannot delete it a second time.
constexpr std::uint32_t DYING = 1u << 30;

}

void WeakCell::destroy(WeakCell* cell) {
    delete cell;
}

Object::~Object() {
    if (cell_) cell_->object = nullptr;
    WeakCell::release(cell_);
}

std::string Object::toString() const {
    const std::string name = nameOf(typeid(*this));
    // Searching back from the first '<' keeps template arguments out of it: a::B<c::D> gives
    // B<c::D>.
    const auto colon = name.rfind(':', name.find('<'));
    return "[object " + name.substr(colon == std::string::npos ? 0 : colon + 1) + "]";
}

WeakCell* Object::makeWeakCell() const {
    // The 1 is the object's own hold, given up in ~Object. A cell first asked for during
    // destruction starts empty.
    cell_ = new WeakCell{count_ >= DYING ? nullptr : const_cast<Object*>(this), 1};
    return cell_;
}

void Object::destroy() const {
    count_ = DYING;
    if (cell_) cell_->object = nullptr;
    delete this;
}

std::string nameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void failEmptyReference() {
    throw TypeError("followed a reference that is empty or whose object is gone");
}

void failCast(const Object& object, const std::type_info& wanted) {
    throw TypeError("cannot convert " + nameOf(typeid(object)) + " to " + nameOf(wanted));
}

}
