#pragma once

#include "common/system/Enum.h"
#include "game/Prelude.h"

namespace game::managers {

/// The emblems that a clan can choose from. Each travels as its `name`, which is also its texture.
class BadgeTypes : public common::system::Enum {
public:
    static void describe(Describe<BadgeTypes>& type);

    explicit BadgeTypes(const std::string& name) : Enum(name) {}

    /// "badge_1" to "badge_63", then "flag_1" to "flag_60".
    static const std::vector<Ref<BadgeTypes>>& all();

    std::string name() const { return toString(); }
};

/// The emblems that the picker lists, in its order.
class ClanBadgeManager : public Object {
public:
    static void describe(Describe<ClanBadgeManager>& type);

    void map(const BadgeTypes& type) { list_.push_back(&type); }
    /// Null for one that is not listed.
    const BadgeTypes* getByType(const BadgeTypes& type) const;
    const std::vector<const BadgeTypes*>& list() const { return list_; }

private:
    std::vector<const BadgeTypes*> list_;
};

class ClanBadgeConfiguration : public IConfigurable {
public:
    static void describe(Describe<ClanBadgeConfiguration>& type);

    void config(IContext& context) override;

private:
    Weak<ClanBadgeManager> badges_;
};

struct ClanBadgeExtension : ExtensionOf<ClanBadgeExtension> {
    void extend(IContext& context) override { context.install<ClanBadgeManager, ClanBadgeConfiguration>(); }
};

}
