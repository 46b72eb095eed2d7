#pragma once

#include "server/world/Request.h"

namespace server {

void sendShop(const Request& request);

/// Those that are running and not yet bought.
void sendOffers(const Request& request);

}
