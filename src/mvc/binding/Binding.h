#pragma once

#include "common/context/IContext.h"
#include "common/system/reflection/Member.h"

#include <map>

namespace mvc::binding {

struct Tags {
    static constexpr const char* INJECT = "Inject";
    /// `.field("coins", &Header::coins_).tag("Binding", "source", "wallet.coins")`, where "wallet" names a link.
    static constexpr const char* BINDING = "Binding";
};

struct Args {
    static constexpr const char* ID = "id";
    static constexpr const char* SOURCE = "source";
};

class IBinding : public virtual Object {
public:
    /// Called by a source whose property has changed: copies it to every member that is bound to it.
    virtual void update(Object& instance, std::string_view property) = 0;
};

struct Chain {
    Weak<Object> from;
    std::string fromProperty;
    Weak<Object> to;
    std::string toProperty;

    void dispose() { *this = {}; }
    bool operator==(const Chain&) const = default;
};

class Binding : public TypeObject, public IBinding, public IDisposable {
public:
    static void describe(Describe<Binding>& type);

    void bind(Object& from, std::string_view fromProperty, Object& to, std::string_view toProperty);
    void update(Object& instance, std::string_view property) override;
    void dispose() override { chains_.clear(); }

private:
    std::vector<Chain> chains_;
};

/// Binds the members tagged "Binding" to the named links of its context.
class BindingProcessor : public common::context::IProcessor, public IDisposable {
public:
    static void describe(Describe<BindingProcessor>& type);

    explicit BindingProcessor(Binding& binding) : binding_(binding) {}

    void setup(common::context::Link& link) override;
    void process(common::context::Link& link) override;
    void dispose() override { named_.clear(); }

private:
    void bindMember(Object& instance, const common::system::reflection::Member& member);

    Weak<Binding> binding_;
    std::map<std::string, Weak<Object>> named_;
};

}
