#pragma once

#include "game/Prelude.h"

namespace game::net {

/// The most entries that one list of a packet may hold. zlib shrinks a long list of alike entries to a few bytes, so
/// the length of a frame says nothing of what it asks of the client: each list is held to what the game can use.
struct ListBound {
    std::string_view packet;
    /// Keys from the payload down, by points; where a key holds a list, the rest of the path applies to each entry.
    std::string_view list;
    std::size_t most;
    std::string_view why;
};

/// Every list of every packet. A packet with a list beyond its bound is refused whole, with one warning.
extern const std::vector<ListBound> LIST_BOUNDS;

/// The first bound that the payload exceeds, with the count that exceeds it; none for a payload within them all.
std::optional<std::pair<const ListBound*, std::size_t>> exceededBound(std::string_view packet, const Value& payload);

}
