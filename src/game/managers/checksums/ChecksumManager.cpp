/*
 * Keeps the latest data versions in memory and on disk. At configuration load() brings back the
 * stored ones; update() later replaces and saves them, then sets off the loading of localization,
 * base data, user and purchases in that order.
 */
#include "game/managers/checksums/ChecksumManager.h"

#include "common/system/utils/ObjectUtils.h"
#include "game/managers/purchases/PurchasesTrackedManager.h"
#include "game/managers/user/UserManager.h"
#include "game/modules/storage/StorageManager.h"
#include "game/net/ServerRequest.h"

namespace game::managers {

using common::system::utils::ObjectUtils;

namespace {

constexpr const char* STORAGE_KEY = "checksums";

}

DESCRIBE_RECORD(CheckSums, applicationVersion, sources, localization, baseInfo)

void ChecksumManager::describe(Describe<ChecksumManager>& type) {
    type.inject("storage", &ChecksumManager::storage_)
        .inject("request", &ChecksumManager::request_)
        .inject("userInfo", &ChecksumManager::userInfo_)
        .inject("purchaseTracker", &ChecksumManager::purchaseTracker_);
}

void ChecksumManager::update(CheckSums& sum) {
    // The member is set before the write, because the guarded step serialises sums_ and not the
    // parameter. If the write fails, the new versions still hold for this run and the requests
    // below still go out.
    sums_ = &sum;
    // A disk that cannot be written must not keep the player on the loading view.
    guarded([this] { storage_->map(STORAGE_KEY).setValue(ObjectUtils::toObject(sums_)); });
    request_->localizationInfo();
    request_->baseInfo();
    userInfo_->initializeUser();
    purchaseTracker_->getNotTrackedPurchases();
}

void ChecksumManager::load() {
    sums_ = ObjectUtils::toType<Ref<CheckSums>>(storage_->map(STORAGE_KEY).value());
}

void ChecksumConfiguration::describe(Describe<ChecksumConfiguration>& type) {
    type.base<IConfigurable>().inject("checksum", &ChecksumConfiguration::checksum_);
}

}
