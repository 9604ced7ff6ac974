// Reset advice: whether a reset for cores pays now, and the sentence the cores page shows.
#pragma once
// Whether a reset for cores pays now, in the one sentence the cores page shows beside its button. The balance
// bots reset on the same answer, so the measured curves follow what the player is told.
#include <string>
#include <vector>

#include "core/big_num.h"

namespace dd {

class GameSim;

struct ResetAdvice {
    bool pays = false;
    // How many times as fast the next run would climb as this one does: the held cores' factor and the core
    // upgrades' effects after the reset and the rebuys, against the same now.
    double speedup = 1.0;
    std::vector<std::string> rebought;  // names of the core upgrades the claimed cores buy again at once
    BigNum cores_left;                  // held after those purchases
    std::string sentence;
};

// A reset pays once the next run would climb at least this many times as fast. Over a run the caps per second
// rise about in proportion to the time played, so a run that climbs k times as fast re-earns the last run's caps
// in about 1/sqrt(k) of its length: twice as fast leaves that at 71%, three times at 58%.
inline constexpr double RESET_PAYS_AT = 3.0;

ResetAdvice reset_advice(const GameSim& game);

}  // namespace dd
