#pragma once

#include "bake/core/Job.h"

#include <optional>

namespace bake {

/// The outputs of jobs, filed under a digest of all that went into them. Several checkouts can share one folder,
/// and it can be deleted at any time.
class Cache {
public:
    explicit Cache(Path folder) : folder_(std::move(folder)) {}

    static std::string keyOf(const Job& job);

    /// A damaged entry counts as missing.
    std::optional<Outputs> find(const std::string& key) const;
    void store(const std::string& key, const Outputs& outputs) const;

    /// Deletes the entries that no bake has used for a fortnight.
    void sweep() const;

private:
    Path folder_;
};

}
