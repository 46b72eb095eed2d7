/*
 * Fetches the purchases that await acknowledgement and acknowledges the ones listed. `waiting_`
 * marks a request that is out, and `repeat_` that another was wanted meanwhile. The answer clears
 * both and sends the extra request, while a lost or new login clears them without sending.
 */
#include "game/managers/purchases/PurchasesTrackedManager.h"

#include "game/managers/auth/AuthManager.h"
#include "game/modules/social/SocialManager.h"
#include "game/net/ServerRequest.h"

namespace game::managers {

void PurchasesTrackedManager::describe(Describe<PurchasesTrackedManager>& type) {
    type.constructor<ServerRequest&, AuthManager&>();
}

PurchasesTrackedManager::PurchasesTrackedManager(ServerRequest& request, AuthManager& auth)
    : request_(request), auth_(auth) {
    // No answer outlives its connection, and every login asks anew.
    auth.addEventListener(AuthEvent::LOST, {this, &PurchasesTrackedManager::endWait});
    auth.addEventListener(AuthEvent::SUCCESS, {this, &PurchasesTrackedManager::endWait});
}

void PurchasesTrackedManager::getNotTrackedPurchases() {
    if (std::exchange(waiting_, true))
        repeat_ = true;
    else
        request_->getNotTrackedPurchases(SocialType::ANDROID);
}

void PurchasesTrackedManager::updateNotTrackedPurchases(const RecordList<PurchaseProduct>& list) {
    if (!auth_->authorized()) return;
    std::vector<int> ids;
    // Purchases that share an `objectId` are acknowledged once: 7, 7, 9 goes out as 7, 9.
    for (const Ref<PurchaseProduct>& purchase : list)
        if (std::find(ids.begin(), ids.end(), purchase->objectId) == ids.end()) ids.push_back(purchase->objectId);
    if (!ids.empty()) request_->purchasesTracked(ids);

    // Read before `endWait` clears it. The wait must end before the new call, which would
    // otherwise only set `repeat_` and send nothing.
    const bool again = repeat_;
    endWait();
    if (again) getNotTrackedPurchases();
}

}
