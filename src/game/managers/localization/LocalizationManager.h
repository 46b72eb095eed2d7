#pragma once

#include "game/managers/localization/ILocalizeProvider.h"

#include <array>

namespace game::records {
class LocalizationRecordMap;
struct LocalizationRecord;
}

namespace game::managers {

struct LocalizationEvent : EventOf<LocalizationEvent> {
    using EventOf::EventOf;
    /// On the manager and on the root bus, after the bound texts were rewritten.
    static constexpr std::string_view CHANGE = "localizationEvent.change";
};

/// Keeps objects showing the text of a key. It does not keep them alive.
class ILocalizeBinder : public virtual ILocalizeProvider, public virtual IEventListener {
public:
    using Format = std::function<std::string(const std::string& text)>;
    using Hook = std::function<void(Object& instance, const std::string& key, std::string_view property)>;

    static void describe(Describe<ILocalizeBinder>& type);

    /// Writes the first of `property`, "text" and "label" that the object's class describes: now, and after every
    /// change. It replaces the object's former binding.
    virtual void bind(Object& instance, std::string_view key, std::string_view property = {}, Format format = {},
                      Hook before = {}, Hook after = {}) = 0;
    /// The object keeps the text that it shows.
    virtual void unbind(const Object& instance) = 0;
};

/// The texts of the chosen language, laid over those of the languages chosen before it.
class LocalizationManager : public EventDispatcher, public ILocalizeBinder {
public:
    static void describe(Describe<LocalizationManager>& type);

    explicit LocalizationManager(IEventDispatcher& eventDispatcher);

    // Empty until a language is chosen. Choosing one that the server does not offer changes nothing.
    const std::string& name() const { return name_; }
    void setName(std::string_view name);
    const std::string& language() const { return language_; }
    void setLanguage(std::string_view language);

    /// Takes the languages to choose from, and chooses none.
    void update(LocalizationRecordMap& map);

    std::string localize(std::string_view key) const override;
    /// Does nothing for an object without a property "toolTip".
    void bindToolTip(Object& instance, std::string_view key, Format format = {});
    void bind(Object& instance, std::string_view key, std::string_view property = {}, Format format = {},
              Hook before = {}, Hook after = {}) override;
    void unbind(const Object& instance) override { textBinder_.erase(&instance); }

private:
    struct Binding {
        Weak<Object> instance;
        std::string key, property;
        Format format;
        Hook before, after;
    };

    void select(const Ref<LocalizationRecord>& record, std::string_view wanted);
    void refresh();
    void apply(Binding binding);
    void forgetTheDead();

    Weak<IEventDispatcher> eventDispatcher_;
    Weak<LocalizationRecordMap> recordMap_;
    std::map<std::string, std::string, std::less<>> records_;
    std::unordered_map<const Object*, Binding> textBinder_;
    /// The properties that a binding may write, in the order tried: its own, then "text", then "label".
    std::array<std::string, 3> properties_;
    size_t nextSweep_ = 0;
    std::string name_, language_;
};

}
