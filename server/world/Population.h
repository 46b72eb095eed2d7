#pragma once

namespace server {

class World;

/// Peoples an empty store with the bots and their clans.
void populate(World& world);

/// One turn of the bots' life around the players who are online: they greet, answer, ask for and give cards,
/// invite and join. They keep no plans; each turn follows from the clan as it is.
void letBotsAct(World& world);

}
