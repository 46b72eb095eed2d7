#pragma once

#include "common/system/reflection/Member.h"

namespace common::injection {

struct Tag {
    static constexpr const char* INJECT = "Inject";
    /// Marks a method that runs once its object is built and injected.
    static constexpr const char* CONSTRUCTOR = "Constructor";
};

struct Args {
    static constexpr const char* NAME = "name";
};

/// One member that the injector fills.
struct TypeInfo {
    const Class* type;
    std::string name;
    /// The name of the mapping; mostly empty.
    std::string id;
    system::reflection::Member member;
};

/// The injection points of one class: its tagged fields, then its tagged read-write properties.
class InjectionType : public TypeObject, public IDisposable {
public:
    static void describe(Describe<InjectionType>& type);

    /// Built once a class, for all injectors.
    static const InjectionType& of(const Class& type);

    explicit InjectionType(const Class& type);

    const std::vector<TypeInfo>& points() const { return points_; }
    void dispose() override { points_.clear(); }

private:
    void addIfTagged(const system::reflection::Member& member);

    std::vector<TypeInfo> points_;
};

}
