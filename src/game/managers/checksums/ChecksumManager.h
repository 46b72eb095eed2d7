#pragma once

#include "game/managers/Fwd.h"

namespace game::managers {

/// The versions of the server's sets of data.
struct CheckSums : Object {
    static void describe(Describe<CheckSums>& type);

    std::string applicationVersion, sources, localization, baseInfo;
};

/// Keeps the server's data versions between runs, and asks for the data itself after each login. The client holds no
/// copy of that data, so it asks whether or not the versions have changed.
class ChecksumManager : public Object {
public:
    static void describe(Describe<ChecksumManager>& type);

    void update(CheckSums& sum);
    void load();
    /// The latest, received or stored; empty on a first run.
    const Ref<CheckSums>& checkSums() const { return sums_; }

private:
    Weak<StorageManager> storage_;
    Weak<ServerRequest> request_;
    Weak<UserManager> userInfo_;
    Weak<PurchasesTrackedManager> purchaseTracker_;
    Ref<CheckSums> sums_;
};

class ChecksumConfiguration : public IConfigurable {
public:
    static void describe(Describe<ChecksumConfiguration>& type);

    void config(IContext&) override { checksum_->load(); }

private:
    Weak<ChecksumManager> checksum_;
};

struct ChecksumExtension : ExtensionOf<ChecksumExtension> {
    void extend(IContext& context) override { context.install<ChecksumManager, ChecksumConfiguration>(); }
};

}
