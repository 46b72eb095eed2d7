#pragma once

#include "server/world/Request.h"

namespace server {

void sendShop(const Request& request);

/// Those that are running and not yet bought.
void sendOffers(const Request& request);

/// Credits a genuine order to the request's player, once, and answers with the verdict.
void settlePayment(const Request& request, bool genuine, const std::string& orderId, int productId);

}
