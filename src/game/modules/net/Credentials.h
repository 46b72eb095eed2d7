#pragma once

#include "base/Value.h"

namespace game::modules {

/// What stands in a log for a credential.
inline constexpr std::string_view CREDENTIAL_MASK = "********";

/// The value with every "authKey" and "deviceId" in it masked. A value without one is shared, not copied.
Value maskCredentials(const Value& value);

/// The same for a request given as text. When that is no JSON, all that follows such a name is masked.
std::string maskCredentialsInText(std::string_view text);

}
