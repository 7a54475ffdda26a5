/*
 * Measures the game's balance by running many seeded fights and printing the outcomes as Markdown
 * tables. RunTrials spreads the seeds over threads; each trial builds its own players from its
 * seed and shares only the constant content with the others. The campaign report follows whole
 * careers through PlayCareer and folds them level by level into LevelFigures, while the unit and
 * hero reports make single fights with FightWithRandomDeck and compare win rates. The figures are
 * gathered and printed on the calling thread, once the workers are done.
 */
#include "Reports.h"

#include "Core/Game/DeckController.h"
#include "Sample.h"
#include "SimulatedPlayer.h"

#include <fmt/format.h>

#include <map>

namespace Ember {
namespace {

constexpr int MostAttempts = 25; // at one level, before a player gives up
constexpr int FirstLaterLevel = 4;
constexpr PlayerSkill OnlyRolls{.Merges = false, .Summons = false, .Upgrades = false};

/// One player's time at one level.
struct Stay {
    std::vector<Attempt> Attempts;
    float DeckLevel = 0; // on arrival
    int UpgradesAfterWin = 0;
    // One more try each, with the cards that the player arrived with.
    bool WinsByRollingOnly = false;
    bool WinsUnarranged = false;
    bool WinsWithFreshCards = false; // and one with level-1 cards
};

// The career ends at the first level not won within MostAttempts tries, so its length is the
// number of levels reached.
std::vector<Stay> PlayCareer(const ShippedContent& content, int seed) {
    SimulatedPlayer player(content, static_cast<std::uint64_t>(seed));
    // This one never goes home, so it still has its starting cards at the last level.
    SimulatedPlayer miser(content, static_cast<std::uint64_t>(seed));
    std::vector<Stay> career;
    for (int level = 0; level < ShippedContent::LevelCount; ++level) {
        Stay& stay = career.emplace_back(Stay{.DeckLevel = player.MeanDeckLevel()});
        // The three extra fights come before the real attempts, because GoHome between attempts
        // may already upgrade cards.
        stay.WinsByRollingOnly = player.Fight(level, OnlyRolls).IsWin;
        stay.WinsUnarranged = player.Fight(level, {.Arranges = false}).IsWin;
        stay.WinsWithFreshCards = miser.Fight(level).IsWin;
        // Each attempt is stored before its result is read, so back() below is the one just
        // fought. A loss goes home as well: its gold and keys may buy the upgrades that win the
        // next try.
        while (!stay.Attempts.emplace_back(player.Fight(level)).IsWin) {
            // After the 25th loss the stay is kept without a visit home, which leaves
            // UpgradesAfterWin at 0.
            if (stay.Attempts.size() == MostAttempts)
                return career;
            player.GoHome(stay.Attempts.back());
        }
        stay.UpgradesAfterWin = player.GoHome(stay.Attempts.back());
    }
    return career;
}

// Figures of one level over the players who reached it. Later levels may rest on fewer players,
// and a level that nobody reached prints zeros.
struct LevelFigures {
    Sample FirstTry, Attempts, DeckLevel, Hero, Gold, Pays, RollingOnly, Unarranged, FreshCards, Seconds, Units;
    std::map<std::size_t, Sample> LossesByWave;

    void Add(const Stay& stay) {
        FirstTry.Add(stay.Attempts.front().IsWin);
        Attempts.Add(static_cast<double>(stay.Attempts.size()));
        DeckLevel.Add(stay.DeckLevel);
        Hero.Add(stay.Attempts.back().HeroesSummoned > 0);
        Gold.Add(stay.Attempts.back().Gold);
        Units.Add(std::ranges::max(stay.Attempts.back().Waves, {}, &WaveRecord::Units).Units);
        Pays.Add(stay.UpgradesAfterWin > 0);
        Unarranged.Add(stay.WinsUnarranged);
        RollingOnly.Add(stay.WinsByRollingOnly);
        FreshCards.Add(stay.WinsWithFreshCards);
        for (const Attempt& attempt : stay.Attempts) {
            for (std::size_t wave = 0; wave < attempt.Waves.size(); ++wave) {
                Seconds.Add(attempt.Waves[wave].Seconds);
                // Only attempts that reached a wave count for it. If 10 attempts reach wave 0 and
                // 2 are lost there, it shows 20%; wave 1 is then measured against the remaining 8,
                // so 2 losses there give 25%.
                LossesByWave[wave].Add(!attempt.IsWin && wave + 1 == attempt.Waves.size());
            }
        }
    }
};

/// A fight on a later level, with a deck filled up at random and every card at the level of the enemy's.
struct Trial {
    std::vector<std::string> Deck;
    Attempt Result;
};

Trial FightWithRandomDeck(const ShippedContent& content, int seed, std::vector<std::string> deck, PlayerSkill skill) {
    // The complement gives the draw of deck and level another seed than the player's fight, which
    // uses the plain one.
    Random random(~static_cast<std::uint64_t>(seed));
    const auto& units = content.Model.UnitsConfigs.Configs;
    // Cards passed in stay, and a unit already in the deck is drawn again. The content needs
    // enough distinct units to fill the deck, or the loop would not end.
    while (std::ssize(deck) < DeckController::DeckMaxCount) {
        const std::string& id = std::next(units.begin(), random.Range(0, static_cast<int>(units.size())))->first;
        if (std::ranges::count(deck, id) == 0)
            deck.push_back(id);
    }
    const int level = random.Range(FirstLaterLevel, ShippedContent::LevelCount);
    SimulatedPlayer player(content, static_cast<std::uint64_t>(seed));
    player.SetDeck(deck);
    player.SetCardLevels(content.Levels[static_cast<std::size_t>(level)].Waves.at(0).Units.at(0).Level);
    return {deck, player.Fight(level, skill)};
}

} // namespace

void ReportCampaign(const ShippedContent& content, const ReportOptions& options) {
    std::vector<LevelFigures> levels(ShippedContent::LevelCount);
    Sample finished, total, minutes, inRange;
    for (const auto& career :
         RunTrials(options.Seeds, options.Threads, [&](int seed) { return PlayCareer(content, seed); })) {
        double attempts = 0, seconds = 0;
        for (std::size_t level = 0; level < career.size(); ++level) {
            levels[level].Add(career[level]);
            for (const Attempt& attempt : career[level].Attempts) {
                ++attempts;
                for (const WaveRecord& wave : attempt.Waves) {
                    seconds += wave.Seconds;
                    inRange.Add(wave.Seconds >= 10 && wave.Seconds <= 40);
                }
            }
        }
        // A career that stopped early ends in a loss, so the last attempt alone tells whether the
        // player finished.
        finished.Add(career.back().Attempts.back().IsWin);
        total.Add(attempts);
        minutes.Add(seconds / 60);
    }

    fmt::print("| level | deck level | attempts | first try | never arranging | only rolling | level-1 cards |\n"
               "|---|---|---|---|---|---|---|\n");
    for (int index = 0; const LevelFigures& level : levels) {
        fmt::print("| {} | {:.1f} | {:.2f} | {:.0f}% | {:.0f}% | {:.0f}% | {:.0f}% |\n", index++,
                   level.DeckLevel.Mean(), level.Attempts.Mean(), level.FirstTry.Percent(), level.Unarranged.Percent(),
                   level.RollingOnly.Percent(), level.FreshCards.Percent());
    }
    fmt::print(
        "\n{:.0f}% of {} players finish, in {:.0f} attempts at the median, {:.0f} for nine in ten and {:.0f} at worst, "
        "with {:.0f} minutes of fighting.\n{:.0f}% of their {} waves last 10 to 40 s.\n\n",
        finished.Percent(), options.Seeds, total.Quantile(0.5), total.Quantile(0.9), total.Quantile(1),
        minutes.Quantile(0.5), inRange.Percent(), inRange.Count());

    fmt::print("| level | wins with a hero | gold | wins that buy an upgrade | wave, s (5% / median / 95%) | "
               "units in the fullest wave (median / most) | how often each wave is lost, % "
               "|\n|---|---|---|---|---|---|---|\n");
    for (int index = 0; const LevelFigures& level : levels) {
        fmt::print("| {} | {:.0f}% | {:.0f} | {:.0f}% | {:.0f} / {:.0f} / {:.0f} | {:.0f} / {:.0f} |", index++,
                   level.Hero.Percent(), level.Gold.Mean(), level.Pays.Percent(), level.Seconds.Quantile(0.05),
                   level.Seconds.Quantile(0.5), level.Seconds.Quantile(0.95), level.Units.Quantile(0.5),
                   level.Units.Quantile(1));
        for (const auto& [wave, losses] : level.LossesByWave)
            fmt::print(" {:.0f}", losses.Percent());
        fmt::print(" |\n");
    }
    fmt::print("\n");
}

void ReportUnits(const ShippedContent& content, const ReportOptions& options) {
    constexpr int DecksPerSeed = 20;
    // Every trial has its own seed and so its own draw of deck and level: 100 seeds make 2000
    // fights.
    const auto trials = RunTrials(options.Seeds * DecksPerSeed, options.Threads,
                                  [&](int seed) { return FightWithRandomDeck(content, seed, {}, {}); });
    fmt::print("| unit | decks with it | they win | the others win |\n|---|---|---|---|\n");
    for (const auto& [id, unit] : content.Model.UnitsConfigs.Configs) {
        Sample with, without;
        // Each fight counts once for every unit, on one side or the other, so the two counts add
        // up to the number of trials.
        for (const Trial& trial : trials)
            (std::ranges::count(trial.Deck, id) > 0 ? with : without).Add(trial.Result.IsWin);
        fmt::print("| {} | {} | {:.0f}% | {:.0f}% |\n", id, with.Count(), with.Percent(), without.Percent());
    }
    fmt::print("\n");
}

void ReportHeroes(const ShippedContent& content, const ReportOptions& options) {
    fmt::print("| hero | wins when summoning | wins when not |\n|---|---|---|\n");
    for (const HeroReceipt& recipe : content.Model.HeroReceiptsConfig.Receipts) {
        std::vector<std::string> deck;
        for (const ReceiptUnit& ingredient : recipe.Units)
            deck.push_back(ingredient.UnitId);
        // Both rates run over the same seeds, and FightWithRandomDeck draws deck and level from
        // the seed alone. Each fight with summoning thus has a counterpart without it that starts
        // from the same setup.
        const auto winRate = [&](bool summons) {
            Sample wins;
            const auto fight = [&](int seed) { return FightWithRandomDeck(content, seed, deck, {.Summons = summons}); };
            for (const Trial& trial : RunTrials(options.Seeds * 2, options.Threads, fight))
                wins.Add(trial.Result.IsWin);
            return wins.Percent();
        };
        fmt::print("| {} | {:.0f}% | {:.0f}% |\n", recipe.HeroId, winRate(true), winRate(false));
    }
    fmt::print("\n");
}

} // namespace Ember
