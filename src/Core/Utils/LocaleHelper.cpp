/*
 * Maps a rarity to its localization term and the term to text through LocalizationExtensions. The
 * switch has no default, so a value outside the enumerators falls through to the throw, and
 * LocaleForRarity passes that exception on.
 */
#include "Core/Utils/LocaleHelper.h"

#include "Core/Locale/LocalizationExtensions.h"

#include <stdexcept>

namespace Ember::LocaleHelper {

std::string TermForRarity(Rarity rarity) {
    switch (rarity) {
    case Rarity::Common:
        return "grades_common";
    case Rarity::Uncommon:
        return "grades_uncommon";
    case Rarity::Rare:
        return "grades_rare";
    case Rarity::Epic:
        return "grades_epic";
    case Rarity::Legend:
        return "grades_legend";
    case Rarity::Myth:
        return "grades_mythic";
    }
    throw std::out_of_range("rarity");
}

std::string LocaleForRarity(Rarity rarity) {
    return LocalizationExtensions::Localize(TermForRarity(rarity));
}

} // namespace Ember::LocaleHelper
