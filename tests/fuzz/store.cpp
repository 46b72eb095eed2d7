// The document in the local store, as a start reads it. Whatever it held, a login can be saved and read back.

#include "host/Store.h"
#include "base/Log.h"
#include "common/system/utils/ObjectUtils.h"
#include "game/managers/auth/AuthManager.h"
#include "game/managers/checksums/ChecksumManager.h"
#include "game/modules/applications/ApplicationManager.h"
#include "game/modules/storage/StorageManager.h"
#include "support/Target.h"
#include "support/Victim.h"

using namespace game;
using common::system::utils::ObjectUtils;

void fuzz(std::string_view input) {
    // The count practically never ends this client; only an exit or a lost link replaces it.
    tests::Victim& victim = tests::Victim::next(INT_MAX);
    auto& application = victim.get<ApplicationManager>();
    // Emptied first, so that no document saved during an earlier input is read along with this
    // one.
    remove_all(victim.host().dataFolder().path());
    victim.host().store().write(application.applicationID() + ".json", input);

    const auto storage = make<StorageManager>(application);
    const auto loginOf = [](StorageManager& store) {
        return store.map(StorageManager::LOGIN_KEY, StorageManager::LOGIN_PROPERTY);
    };
    // The two conversions are guarded apart, so that a broken login does not keep the checksums
    // from being read.
    guarded([&] { ObjectUtils::toType<Ref<UserAuthInfo>>(loginOf(*storage).value()); });
    guarded([&] { ObjectUtils::toType<Ref<CheckSums>>(storage->map("checksums").value()); });

    const Value login = Value::map({{"userKey", 7}, {"authKey", "secret"}});
    loginOf(*storage).setValue(login);
    // A second manager is made for the comparison, because the first could answer from memory
    // without anything having reached the store.
    if (loginOf(*make<StorageManager>(application)).value() != login) throw Error("the login is lost");
}
