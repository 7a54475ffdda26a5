/*
 * Writes numbers through the number formatters, localized sentences and a progress bar, and
 * compares them with the texts expected in English, Japanese and Portuguese. One table of forms is
 * run again after each change of language within one running game. The game is then ended, and the
 * formatters must answer with English marks without it.
 */
#include "Core/Locale/LocaleController.h"
#include "Core/Locale/LocalizationExtensions.h"
#include "Core/User/UserData.h"
#include "Core/View/Loader/LoaderWidgets.h"
#include "Engine/Ui/TextLabel.h"
#include "Support/GameDriver.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using DigitExtensions::DecimalText;
using DigitExtensions::FormatDecimal;
using DigitExtensions::FormatNumber;
using DigitExtensions::WholeNumber;

/// A form in which the game writes a number for the player, as each language writes it.
struct Form {
    // Kept as a function, not a string, so that the number is written anew under the language
    // current at that pass.
    std::function<std::string()> Write;
    std::string English, Japanese, Portuguese;
};

TEST(NumberTexts, FollowTheMarksOfThePlayersLanguageAndAreEnglishWithoutAGame) {
    GameDriver game({.BlankScenes = true});
    game.Start();
    // The loader belongs to the game's world, so the forms that use it must not run once the game
    // is killed.
    ProgressBar& loader = *game->Engine.World.Root().FindAllInChildren<ProgressBar>().at(0);
    const auto percent = [&loader](float share) {
        loader.UpdateProgress(share);
        return loader.GetNode().FindInChildren<TextLabel>()->GetText();
    };
    // With a suffix, at most two decimals are kept and trailing zeros go: 12340 gives 12.34k,
    // 15000 gives 15k. The suffix is chosen before rounding, so 999999 stays in thousands and
    // reads 1000k. FormatDecimal rounds float noise away, as in 0.3f - 0.2f, and shows no minus on
    // a value that rounds to zero. DecimalText with a digit count keeps its zeros, so 15.0f with 1
    // gives 15.0. WholeNumber does not shorten, and its negative case needs more than 32 bits.
    const std::vector<Form> forms{
        {[] { return FormatNumber(0); }, "0", "0", "0"},
        {[] { return FormatNumber(2606); }, "2,606", "2,606", "2.606"},
        {[] { return FormatNumber(-123456); }, "-123,456", "-123,456", "-123.456"},
        {[] { return FormatNumber(9999.4f); }, "9,999", "9,999", "9.999"},
        {[] { return FormatNumber(12340); }, "12.34k", "12.34k", "12,34k"},
        {[] { return FormatNumber(15000); }, "15k", "15k", "15k"},
        {[] { return FormatNumber(999999); }, "1000k", "1000k", "1000k"},
        {[] { return FormatNumber(1.25e6f); }, "1.25M", "1.25M", "1,25M"},
        {[] { return FormatNumber(250000000); }, "250M", "250M", "250M"},
        {[] { return FormatNumber(1.234e9f); }, "1.23B", "1.23B", "1,23B"},
        {[] { return FormatNumber(2.5e12f); }, "2.5T", "2.5T", "2,5T"},
        {[] { return DecimalText(0.4f); }, "0.4", "0.4", "0,4"},
        {[] { return DecimalText(2.4f); }, "2.4", "2.4", "2,4"},
        {[] { return DecimalText(3.0f); }, "3", "3", "3"},
        {[] { return DecimalText(-0.25); }, "-0.25", "-0.25", "-0,25"},
        {[] { return DecimalText(2.4f, 1); }, "2.4", "2.4", "2,4"},
        {[] { return DecimalText(15.0f, 1); }, "15.0", "15.0", "15,0"},
        {[] { return FormatDecimal(0.4f); }, "0.4", "0.4", "0,4"},
        {[] { return FormatDecimal(2.0f); }, "2", "2", "2"},
        {[] { return FormatDecimal(0.3f - 0.2f); }, "0.1", "0.1", "0,1"},
        {[] { return FormatDecimal(1234.5f); }, "1,234.5", "1,234.5", "1.234,5"},
        {[] { return FormatDecimal(-0.001f); }, "0", "0", "0"},
        {[] { return FormatDecimal(12340.0f); }, "12.34k", "12.34k", "12,34k"},
        {[] { return WholeNumber(6'185'302); }, "6,185,302", "6,185,302", "6.185.302"},
        {[] { return WholeNumber(-3'000'000'100); }, "-3,000,000,100", "-3,000,000,100", "-3.000.000.100"},
        {[] { return WholeNumber(999); }, "999", "999", "999"},
        {[] { return LocalizationExtensions::Localize("quest_boss_rounds", 2.5f); },
         "Defeat the boss within 2.5 rounds", "2.5ラウンド以内にボスを倒す", "Derrote o chefe em até 2,5 rodadas"},
        {[] { return LocalizationExtensions::Localize("quest_level_progress", 1234); }, "Complete world 1,234",
         "ワールド1,234をクリアする", "Conclua o mundo 1.234"},
        {[] { return LocalizationExtensions::Localize("quest_health_left", 0.3f * 100.0f); },
         "Finish with 30% health left", "体力を30%残してクリアする", "Termine com 30% de vida"},
        {[&percent] { return percent(0.125f); }, "12.5%", "12.5%", "12,5%"},
        {[&percent] { return percent(0.6f); }, "60%", "60%", "60%"},
    };
    // By code and by name, as older saves keep it; each choice takes effect at the next number written.
    LocaleController& locale = game->View.Locale;
    for (const char* language : {"en", "pt", "Japanese", "Portuguese", "ja", "English", "pt"}) {
        // A code and a name both resolve to a code; value() throws if one does not.
        const std::string code = locale.GetLanguageCode(language).value();
        locale.LoadLanguage(code);
        game.User().SetCurrentLanguage(language);
        for (const Form& form : forms)
            EXPECT_EQ(form.Write(), code == "pt"   ? form.Portuguese
                                    : code == "ja" ? form.Japanese
                                                   : form.English)
                << language << ": " << form.English;
    }

    // What a game chose ends with it.
    game.Kill();
    // The loop ended in "pt", where 2606 reads 2.606, so the comma shows that the choice is gone.
    EXPECT_EQ(FormatNumber(2606), "2,606");
    EXPECT_EQ(DecimalText(0.4f), "0.4");
}

} // namespace
} // namespace Ember
