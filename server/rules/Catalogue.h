#pragma once

#include "server/core/Json.h"
#include "server/rules/Rules.h"
#include "server/rules/Texts.h"

namespace server {

/// The number by which the client knows the phone's store.
constexpr int STORE_PLATFORM = 5;

/// The payload of "initialization": the tables in the client's terms.
JsonObject initializationPayload(const Rules& rules);

/// The payload of "languages": the texts, and those made from the tables.
JsonObject languagesPayload(const Rules& rules, Texts texts);

}
