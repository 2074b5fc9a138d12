#pragma once
// The match set-up, run first at every entry into the match screen: the interface and
// effect sheets, the timer-and-transition manager, the per-match counters, the tuning
// constants, the default fighter records and tables, and then the chosen bout's definition.

namespace boxing {

struct Match;
struct MatchVars;

class MatchSetup {
public:
    explicit MatchSetup(Match& match) : match_(match) {}

    // Runs the set-up in its ten steps. A bout number outside 1..60 is refused before
    // anything is set up: a log line says so and the result is false.
    bool run();

    // Step 8: the tuning constants and the two flags, in their order.
    static void setTuningConstants(MatchVars& matchVars);

private:
    void loadSheets();
    void resetMatchCounters();
    void buildRecords();

    Match& match_;
};

}  // namespace boxing
