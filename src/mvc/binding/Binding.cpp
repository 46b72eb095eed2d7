/*
 * Copies property values from named links to the members tagged as bound to them. The processor
 * collects names in setup and turns tags into chains in process, so a source has to be set up
 * before a link that refers to it is processed. Later changes travel only when the source calls
 * update.
 */
#include "mvc/binding/Binding.h"

#include "common/context/Link.h"
#include "common/system/Type.h"
#include "common/system/text/StringUtil.h"

#include <algorithm>

namespace mvc::binding {

using namespace common::system::reflection;
using common::system::Type;

namespace {

const Member& memberOf(const Object& object, std::string_view name) {
    const Type& type = Type::of(Class::of(object));
    const Member* member = type.getMember(name);
    // A misspelt property surfaces here, when a value is first copied, and not in bind.
    if (!member) throw ReferenceError(type.qualifiedClassName() + " has no member " + std::string(name));
    return *member;
}

}

void Binding::describe(Describe<Binding>& type) {
    type.base<TypeObject, IBinding, IDisposable>();
}

void Binding::bind(Object& from, std::string_view fromProperty, Object& to, std::string_view toProperty) {
    const Chain chain{from, std::string(fromProperty), to, std::string(toProperty)};
    // An identical chain is kept once, so repeated binding does not repeat the copy.
    if (std::find(chains_.begin(), chains_.end(), chain) == chains_.end()) chains_.push_back(chain);
}

void Binding::update(Object& instance, std::string_view property) {
    // Iterates over a copy, because writing a value may run code that adds or clears chains. A
    // chain whose target is gone is skipped.
    for (const Chain& chain : std::vector(chains_))
        if (chain.from == &instance && chain.fromProperty == property && chain.to)
            memberOf(*chain.to, chain.toProperty)
                .writeValue(*chain.to, memberOf(instance, property).readValue(instance));
}

void BindingProcessor::describe(Describe<BindingProcessor>& type) {
    type.base<IProcessor, IDisposable>().constructor<Binding&>();
}

void BindingProcessor::setup(common::context::Link& link) {
    // Unnamed links cannot be sources; a later link of the same name replaces the earlier one.
    if (!link.name().empty()) named_[link.name()] = link.instance();
}

void BindingProcessor::process(common::context::Link& link) {
    Object& instance = *link.instance();
    const Type& type = Type::of(Class::of(instance));
    for (const Field* field : type.fields())
        bindMember(instance, *field);
    // Read-only properties are left out, as they cannot receive a value.
    for (const Access* access : {&Access::READWRITE, &Access::WRITEONLY})
        for (const Property* property : type.getProperties(access))
            bindMember(instance, *property);
}

void BindingProcessor::bindMember(Object& instance, const Member& member) {
    for (const MetaData& tag : member.getMetaData(Tags::BINDING)) {
        for (const Argument& source : tag.getArgument(Args::SOURCE)) {
            const auto path = common::system::text::StringUtil::split(source.value, ".");
            // "wallet.coins" gives two parts and passes; "coins" and "a.wallet.coins" throw.
            if (path.size() != 2)
                throw ArgumentError("ArgumentError:" + classOf<BindingProcessor>().qualifiedName() + ".process");
            const auto link = named_.find(path[0]);
            // An unknown link name is skipped without an error, and the member keeps its value.
            if (link == named_.end()) continue;
            binding_->bind(*link->second, path[1], instance, member.name());
            // Gives the member its first value at once. Other members bound to the same source
            // property are written again too.
            binding_->update(*link->second, path[1]);
        }
    }
}

}
