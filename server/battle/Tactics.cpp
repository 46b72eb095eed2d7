/*
 * Picks a play for one side by simple rules, without searching ahead. Each call builds a Planner,
 * which copies the affordable options and the actors, turned so that the side's own half has the
 * larger y, and then choose tries its rules in a fixed order until one gives a plan. The rules
 * weigh actors in elixir through worth, which makes a spell's cost, an attack and a defence
 * comparable. The copies do not change after construction, so the helpers may hand out pointers
 * into them. choosePlan turns the resulting point back to the board's own terms.
 */
#include "server/battle/Tactics.h"

#include <algorithm>

namespace server {

namespace {

// Places, as the planning side sees them.
constexpr double ALARM_LINE = 1250;
constexpr double BRIDGE_HEAD = 1750;
constexpr double GUARD_LINE = 2050;
constexpr double BACK_LINE = 2950;
constexpr double CENTRE_POST = 2150;
constexpr double SHOOTING_DISTANCE = 450;
constexpr double ESCORT_DISTANCE = 250;

// Values, in elixir.
constexpr double TOWER_ALONE_HOLDS = 2.2;
constexpr double WORTH_ESCORTING = 2;
constexpr double WORTH_BOOSTING = 3;
constexpr double TOWER_CHIP = 1;
constexpr double CROWN = 20;

constexpr int FAST_SPEED = 130;

// The elixir still standing in one figure: its share of the card's cost, scaled by the hp left.
// One of two figures from a card of cost 5, at half its hp, is worth 5 / 2 * 0.5 = 1.25. The cast
// comes first to keep the division from dropping fractions.
double worth(const Actor& actor) {
    return static_cast<double>(actor.card->cost) / actor.card->count * actor.hp / actor.maxHp;
}

// Freeze is left out even if it does damage, because boost decides when to play it.
bool isBlast(const Card& card) {
    return card.role == Role::Spell && card.damage > 0 && card.spell != Spell::Freeze;
}

/// How well a card answers an attacker; not above 0 when it cannot.
double fitness(const Card& card, const Card& attacker, int attackers) {
    // A defence card may answer an attacker it cannot shoot, by drawing it away. The test below
    // then lets it through despite canTarget.
    const bool decoy = card.role == Role::Defence && (attacker.targets == Targets::Buildings || !attacker.flies);
    if (card.kind == Kind::Spell || card.minRange || (!canTarget(card, attacker) && !decoy)) return 0;

    // Cheaper answers start higher: cost 3 gives 4.1 and cost 6 gives 3.2. A fighter of cost 3
    // sent against a shooter rises from 4.1 to 6.1 before the other terms.
    double score = 5 - card.cost * 0.3;
    if (attackers > 2) score += card.splash || card.selfDestructs ? 3 : card.count > 1 ? 1 : -1;
    if (card.count > 2) score += attacker.splash ? -3 : 2;
    // A card that the attacker cannot hit back is preferred.
    if (!canTarget(attacker, card)) score += 1.5;
    if (attacker.targets == Targets::Buildings) score += decoy ? 3 : 0;
    if (card.role == Role::Fighter && attacker.role == Role::Shooter) score += 2;
    return score;
}

/// The board as one side sees it, with its own half at the bottom. Plans come out in the same terms.
class Planner {
public:
    Planner(const Battle& battle, Side side, bool casts, Random& random)
        : elixir_(battle.elixir(side)), hurried_(battle.step() >= DOUBLE_ELIXIR_STEP), random_(random) {
        // Whatever is left out here is unknown to every rule below, so none of them has to check
        // the price or `casts` again.
        for (const Option& option : battle.options(side)) {
            if (option.cost <= elixir_ && (casts || option.card->kind != Kind::Spell)) options_.push_back(option);
        }
        // The rules mostly take the first option that fits, so this order is what varies the play
        // between equal choices. It draws from the shared generator even when no plan results.
        random.shuffle(options_);
        // Taken by value on purpose: the position is rewritten for this side while the battle's
        // actor stays as it was.
        for (Actor actor : battle.field().actors()) {
            if (actor.is(Kind::Spell)) continue;
            actor.position = board::seenBy(side, actor.position);
            (actor.side == side ? own_ : enemies_).push_back(actor);
        }
    }

    // The order is the priority. A spell that returns its full cost goes before everything; under
    // attack, one that returns 0.6 of it will do when no card can defend.
    std::optional<Plan> choose() {
        if (const auto plan = blast(1)) return plan;
        if (const auto plan = boost()) return plan;
        if (const Actor* attacker = worstAttacker()) {
            if (const auto plan = defend(*attacker)) return plan;
            if (const auto plan = blast(0.6)) return plan;
            // An unanswered attack stops any offence, to save for a defence. Only at full elixir,
            // where waiting gains nothing, does the choice go on to attack.
            if (elixir_ < MAX_ELIXIR) return std::nullopt;
        }
        if (const auto plan = escort()) return plan;
        // An attack from nothing waits until elixir is one short of full, or two short when it
        // comes in double.
        if (elixir_ < MAX_ELIXIR - (hurried_ ? 2 : 1)) return std::nullopt;
        if (const auto plan = openAttack()) return plan;
        return elixir_ == MAX_ELIXIR ? discard() : std::nullopt;
    }

private:
    /// Where an enemy will be when a spell gets there.
    static Point leadOf(const Actor& enemy, const Card& spell) {
        // These are taken to stay where they are, and lightning is aimed at the present place.
        if (enemy.engaged || enemy.deployLeft || spell.spell == Spell::Lightning) return enemy.position;
        // A lingering spell is given one second of lead, a flying one its flight time from the
        // king. Enemies come towards larger y, hence the sign below.
        const double seconds = spell.duration ? 1 : distance(board::KING, enemy.position) / spell.bulletSpeed;
        return enemy.position + Point{0, enemy.card->speed * seconds};
    }

    // The elixir that a spell would destroy at this point. A unit worth 4 with 500 hp left, hit
    // for 200, adds 4 * 0.4 = 1.6; the cap at 1 gives no credit for surplus damage. A tower adds a
    // small fixed value, or CROWN when it would fall, and one still asleep counts against the
    // spell unless it would fall.
    double blastValue(const Option& spell, Point point) const {
        const Card& card = *spell.card;
        // Few stay in a puddle for more than half its time.
        const int damage = spell.scaled(card.damage) * std::max(1, card.duration / 2000);
        double value = 0;
        int victims = 0;
        for (const Actor& enemy : enemies_) {
            if (distance(leadOf(enemy, card), point) > card.splash) continue;
            // Zero strikes means no cap; with 3, the fourth enemy in reach ends the count.
            if (card.strikes && ++victims > card.strikes) break;
            if (enemy.card->tower == Tower::None)
                value += worth(enemy) * std::min(1.0, static_cast<double>(damage) / enemy.hp);
            else if (damage * card.towerDamagePercent / 100 >= enemy.hp)
                value += CROWN;
            else
                value += enemy.asleep ? -TOWER_CHIP : TOWER_CHIP;
        }
        return value;
    }

    /// The spell that destroys most for its cost, if that is at least `leastReturn` of it.
    std::optional<Plan> blast(double leastReturn) const {
        std::optional<Plan> best;
        for (const Option& option : options_) {
            if (!isBlast(*option.card)) continue;
            for (const Actor& enemy : enemies_) {
                // Only the places where enemies are expected are tried as centres, not points
                // between them.
                const Point point = leadOf(enemy, *option.card);
                const double yield = blastValue(option, point) / option.cost;
                if (yield < leastReturn) continue;
                // The bar rises to the best yield so far, so one variable is both the minimum and
                // the record. On a tie the later candidate wins.
                leastReturn = yield;
                best = {option, point};
            }
        }
        return best;
    }

    /// Rage or frost for an attack that has reached a tower.
    std::optional<Plan> boost() const {
        for (const Option& option : options_) {
            const Spell spell = option.card->spell;
            if (spell != Spell::Rage && spell != Spell::Freeze) continue;
            for (const Actor& tower : enemies_) {
                if (tower.card->tower == Tower::None || tower.asleep || tower.stunLeft) continue;
                // Larger y is the side from which this side's units arrive, so the spell lies over
                // them as well as in front of the tower.
                const Point front = tower.position + Point{0, ESCORT_DISTANCE};
                // Own actors worth at least 3 elixir must be within 450 of that point; otherwise
                // the spell is kept.
                if (worthNear(own_, front, SHOOTING_DISTANCE) >= WORTH_BOOSTING) return Plan{option, front};
            }
        }
        return std::nullopt;
    }

    // Actors exactly at the radius count, and an actor standing at `point` counts itself.
    static double worthNear(const std::vector<Actor>& actors, Point point, double radius) {
        double sum = 0;
        for (const Actor& actor : actors) {
            if (distance(actor.position, point) <= radius) sum += worth(actor);
        }
        return sum;
    }

    /// The foremost enemy of the group that most outweighs those defending against it.
    const Actor* worstAttacker() const {
        constexpr double GROUP_RADIUS = 450;
        constexpr double DEFENCE_RADIUS = 900;
        const Actor* worst = nullptr;
        double worstDanger = TOWER_ALONE_HOLDS;
        for (const Actor& enemy : enemies_) {
            // Buildings do not advance, so they are no attackers, except those with a minimum
            // range.
            if (enemy.position.y < ALARM_LINE || (enemy.is(Kind::Building) && !enemy.card->minRange)) continue;
            // The added share of the height favours the foremost of a group whose members have
            // nearly the same neighbours.
            double danger = worthNear(enemies_, enemy.position, GROUP_RADIUS) + enemy.position.y / board::HEIGHT;
            for (const Actor& defender : own_) {
                // Only defenders able to hit this enemy lower its danger, at 1.3 times their
                // worth. A group worth 6 facing one worth 2 leaves 6 - 2.6 = 3.4 plus the share of
                // height, which is above the 2.2 left to the towers.
                if (canTarget(*defender.card, *enemy.card) &&
                    distance(defender.position, enemy.position) <= DEFENCE_RADIUS)
                    danger -= worth(defender) * 1.3;
            }
            if (danger <= worstDanger) continue;
            worstDanger = danger;
            worst = &enemy;
        }
        return worst;
    }

    // Plays the fittest option against the attacker, or gives no plan when none scores above 0.
    std::optional<Plan> defend(const Actor& attacker) const {
        const auto isCompanion = [&](const Actor& enemy) {
            return enemy.is(Kind::Unit) && distance(enemy.position, attacker.position) <= ESCORT_DISTANCE;
        };
        // A unit that attacks is counted too, being at distance 0 from itself.
        const int attackers = static_cast<int>(std::count_if(enemies_.begin(), enemies_.end(), isCompanion));
        const Option* best = nullptr;
        double bestFitness = 0;
        for (const Option& option : options_) {
            const double score = fitness(*option.card, *attacker.card, attackers);
            if (score <= bestFitness) continue;
            bestFitness = score;
            best = &option;
        }
        if (!best) return std::nullopt;
        return Plan{*best, postAgainst(*best->card, attacker.position)};
    }

    /// Towards the middle, where both towers can help.
    static Point postAgainst(const Card& card, Point attacker) {
        // Positive x leads to the middle from lane 0, negative x from the other lane.
        const double inwards = board::laneOf(attacker) == 0 ? board::CELL : -board::CELL;
        // Subtracting puts the building one cell off the king's x, on the attacker's side.
        if (card.kind == Kind::Building) return {board::KING.x - inwards, CENTRE_POST};
        // From a range of 225 up, a card stands 450 behind the attacker's place, within the
        // limits: an attacker at y 1400 gives 1850, raised to 2150, and one at 2700 gives 3150,
        // cut to 2950.
        if (card.range >= SHOOTING_DISTANCE / 2)
            return {attacker.x + 2 * inwards, std::clamp(attacker.y + SHOOTING_DISTANCE, CENTRE_POST, BACK_LINE)};
        // Short-ranged cards meet the attacker closer, but no further forward than GUARD_LINE.
        return {attacker.x + inwards, std::clamp(attacker.y + board::CELL, GUARD_LINE, BACK_LINE)};
    }

    /// Backs up the most valuable unit that is about to cross.
    std::optional<Plan> escort() const {
        // Two elixir are held back for defence, unless elixir comes in double.
        const int reserve = hurried_ ? 0 : 2;
        const Actor* leader = nullptr;
        for (const Actor& unit : own_) {
            const bool crossing = unit.is(Kind::Unit) && unit.position.y > ALARM_LINE && unit.position.y < CENTRE_POST;
            // The bar is WORTH_ESCORTING until a leader is found and the leader's own worth after
            // that, so the most valuable one wins.
            if (crossing && !unit.engaged && worth(unit) > (leader ? worth(*leader) : WORTH_ESCORTING)) leader = &unit;
        }
        if (!leader) return std::nullopt;

        for (const Option& option : options_) {
            if (option.cost + reserve > elixir_) continue;
            if (option.card->spell == Spell::Barrel) return Plan{option, towerIn(board::laneOf(leader->position))};
            if (option.card->kind != Kind::Unit) continue;
            const double behind = option.card->role == Role::Siege ? 0 : ESCORT_DISTANCE;
            // Siege units go level with the leader and others 250 behind it, but never further
            // forward than BRIDGE_HEAD. A leader at y 1400 gives 1650, which becomes 1750; one at
            // 1800 gives 2050.
            return Plan{option, {leader->position.x, std::max(BRIDGE_HEAD, leader->position.y + behind)}};
        }
        return std::nullopt;
    }

    // The roles are tried in order of preference, and within a role the shuffled options decide.
    // Defence and Spell are missing from the list, so a hand of only those gives no plan.
    std::optional<Plan> openAttack() const {
        const int lane = weakLane();
        for (const Role role : {Role::Investment, Role::Siege, Role::Fighter, Role::Shooter, Role::Swarm}) {
            for (const Option& option : options_) {
                if (option.card->role == role) return Plan{option, startingPoint(*option.card, lane)};
            }
        }
        return std::nullopt;
    }

    /// The slow start from the back, to gather elixir for their escort on the way.
    Point startingPoint(const Card& card, int lane) const {
        if (card.spell == Spell::Barrel) return towerIn(lane);
        // Two thirds of the way from the lane to the king's column.
        if (card.role == Role::Investment) return {(board::LANES[lane] + 2 * board::KING.x) / 3, board::SIDE_TOWER_Y};
        // Buildings and units of speed 130 or more start at the bridge; slower ones start at the
        // back line.
        const bool atBridge = card.kind == Kind::Building || card.speed >= FAST_SPEED;
        return {board::LANES[lane], atBridge ? BRIDGE_HEAD : BACK_LINE};
    }

    /// With full elixir and nothing to attack with, any card is better than none.
    std::optional<Plan> discard() const {
        if (options_.empty()) return std::nullopt;
        const Option& option = options_.front();
        // A spell is thrown at the weaker tower, while anything else goes in front of the own
        // king.
        return Plan{option, option.card->kind == Kind::Spell ? towerIn(weakLane()) : Point{board::KING.x, CENTRE_POST}};
    }

    const Actor* sideTowerIn(int lane) const {
        for (const Actor& enemy : enemies_) {
            if (enemy.card->tower == Tower::Side && board::laneOf(enemy.position) == lane) return &enemy;
        }
        return nullptr;
    }

    // Once the side tower is gone, the enemy king is the target: his place is the own king's as
    // seen from the other side.
    Point towerIn(int lane) const {
        const Actor* tower = sideTowerIn(lane);
        return tower ? tower->position : board::seenBy(1, board::KING);
    }

    // The lane whose tower has less hp. With equal towers, or either one gone, it is drawn at
    // random, so calling this can advance the shared generator.
    int weakLane() const {
        const Actor* left = sideTowerIn(0);
        const Actor* right = sideTowerIn(1);
        if (!left || !right || left->hp == right->hp) return random_.between(0, 1);
        return left->hp < right->hp ? 0 : 1;
    }

    int elixir_;
    bool hurried_;
    // The caller's generator, not a copy, so each plan continues its sequence.
    Random& random_;
    std::vector<Option> options_;
    std::vector<Actor> own_;
    std::vector<Actor> enemies_;
};

}

std::optional<Plan> choosePlan(const Battle& battle, Side side, bool casts, Random& random) {
    std::optional<Plan> plan = Planner(battle, side, casts, random).choose();
    // The same turn that brought the actors into this side's view also takes the point back.
    if (plan) plan->point = board::seenBy(side, plan->point);
    return plan;
}

}
