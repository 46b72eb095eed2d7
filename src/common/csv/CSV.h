#pragma once

#include "common/system/collection/Enumerator.h"

namespace common::csv {

/// Reads a data table: a row of member names, a row of type names, then one record a row. There is no quoting.
/// A row of another width than the names row is skipped. When `toType` is a typed list, every row after the first
/// two becomes one list, whatever its width.
class CSV : public system::collection::Enumerator {
public:
    static void describe(Describe<CSV>& type);

    CSV(std::string_view value, std::string_view lineDelim, std::string_view valueDelim, const Class& toType);

    int count() const { return int(size()); }
};

}
