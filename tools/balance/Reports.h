#pragma once

#include "Support/ShippedContent.h"

// Each report prints Markdown tables. The same content and number of seeds give the same tables.
namespace Ember {

struct ReportOptions {
    int Seeds = 100;
    int Threads = 4;
};

/// New players fight and spend their way through all levels with the default deck.
void ReportCampaign(const ShippedContent& content, const ReportOptions& options);
/// Random decks fight the later levels: how much does it matter that a unit is among the five?
void ReportUnits(const ShippedContent& content, const ReportOptions& options);
/// Decks that can make a hero fight the later levels, summoning it and not.
void ReportHeroes(const ShippedContent& content, const ReportOptions& options);

} // namespace Ember
