/*
 * Looks up texts by key and writes them into bound objects through reflection. Choosing a language
 * merges its texts into `records_`, then `refresh` applies the bindings again and announces the
 * change on the manager and on the root bus. Bindings are keyed by object address and hold their
 * object weakly, so entries of dead objects stay until a sweep removes them.
 */
#include "game/managers/localization/LocalizationManager.h"

#include "common/system/Type.h"
#include "game/records/LocalizationRecord.h"

namespace game::managers {

namespace {

constexpr std::string_view TEXT = "text", LABEL = "label", TOOLTIP = "toolTip";

// Null when the object's class describes no member of that name; callers use this as the test for
// whether the property exists.
const common::system::reflection::Member* propertyOf(const Object& instance, std::string_view name) {
    return common::system::Type::of(Class::of(instance)).getMember(name);
}

}

void ILocalizeBinder::describe(Describe<ILocalizeBinder>& type) {
    type.base<ILocalizeProvider, IEventListener>();
}

void LocalizationManager::describe(Describe<LocalizationManager>& type) {
    type.base<EventDispatcher, ILocalizeBinder>().constructor<IEventDispatcher&>();
}

// Slot 0 is a placeholder that `apply` overwrites with the binding's own property; the other two
// are the fixed fallbacks.
LocalizationManager::LocalizationManager(IEventDispatcher& eventDispatcher)
    : eventDispatcher_(eventDispatcher), properties_{std::string(), std::string(TEXT), std::string(LABEL)} {}

// Before `update` has brought the languages there is no map, so the choice ends in the warning and
// the current language stays.
void LocalizationManager::setName(std::string_view name) {
    select(recordMap_ ? recordMap_->getByName(name) : nullptr, name);
}

void LocalizationManager::setLanguage(std::string_view language) {
    select(recordMap_ ? recordMap_->getByLanguage(language) : nullptr, language);
}

void LocalizationManager::select(const Ref<LocalizationRecord>& record, std::string_view wanted) {
    if (!record) return Log::warning(formatString("The server offers no language \"{0}\"", wanted));
    name_ = record->name;
    language_ = record->language;
    // Keys that the new language lacks keep the text of an earlier one, since nothing is removed
    // from `records_`.
    for (const auto& text : record->texts)
        records_[text->id] = text->value;
    refresh();
}

void LocalizationManager::update(LocalizationRecordMap& map) {
    recordMap_ = map;
    refresh();
}

std::string LocalizationManager::localize(std::string_view key) const {
    const auto found = records_.find(key);
    return found == records_.end() ? std::string(key) : found->second;
}

void LocalizationManager::bindToolTip(Object& instance, std::string_view key, Format format) {
    if (propertyOf(instance, TOOLTIP)) bind(instance, key, TOOLTIP, std::move(format));
}

void LocalizationManager::bind(Object& instance, std::string_view key, std::string_view property, Format format,
                               Hook before, Hook after) {
    // Sweeping only once the map has doubled keeps the cost per binding low: if 10 entries survive
    // a sweep, the next one comes when a binding is made with 20 in the map.
    if (textBinder_.size() >= nextSweep_) forgetTheDead();
    // The entry is stored before it is applied, so a hook that unbinds the object finds it and
    // removes it.
    apply(textBinder_[&instance] = {instance, std::string(key), std::string(property), std::move(format),
                                    std::move(before), std::move(after)});
}

void LocalizationManager::forgetTheDead() {
    std::erase_if(textBinder_, [](const auto& entry) { return !entry.second.instance; });
    nextSweep_ = 2 * textBinder_.size();
}

void LocalizationManager::refresh() {
    // A binding's functions may bind and unbind.
    std::vector<const Object*> bound;
    // Only the addresses are collected, because a hook that changes `textBinder_` could invalidate
    // an iterator over it.
    for (const auto& [instance, binding] : textBinder_)
        bound.push_back(instance);
    // Looked up again because an earlier binding's hook may have removed this one. The address
    // serves as a key here and is not dereferenced.
    for (const Object* instance : bound)
        if (const auto found = textBinder_.find(instance); found != textBinder_.end()) apply(found->second);

    dispatchEventAs<LocalizationEvent>(LocalizationEvent::CHANGE);
    eventDispatcher_->dispatchEventAs<LocalizationEvent>(LocalizationEvent::CHANGE);
}

// Takes the binding by value: a hook may replace or erase the map entry, and the functions being
// run must outlive that.
void LocalizationManager::apply(Binding binding) {
    // The strong reference keeps the object alive through the format and both hooks, even if one
    // of them drops the last other reference.
    const Ref<Object> instance = binding.instance.lock();
    if (!instance) return;
    const std::string text = localize(binding.key);
    properties_[0] = binding.property;
    // The first property found is written and ends the search. A binding for "toolTip" on an
    // object that has only "label" logs two misses, for "toolTip" and "text", and then writes
    // "label".
    for (std::size_t i = 0; i < properties_.size(); ++i) {
        // A hook may apply another binding, which takes the first slot for itself.
        const std::string name = properties_[i];
        // A binding made without a property leaves the first slot empty, so the search starts at
        // "text" and no miss is logged.
        if (name.empty()) continue;
        if (const auto* property = propertyOf(*instance, name)) {
            if (binding.before) binding.before(*instance, binding.key, name);
            property->writeValue(*instance, binding.format ? binding.format(text) : text);
            if (binding.after) binding.after(*instance, binding.key, name);
            return;
        }
        const auto* named = propertyOf(*instance, "name");
        Log::debug(formatString("{0}: {1} has not property:{2}", instance->toString(),
                                named ? named->readValue(*instance) : "", name));
    }
}

}
