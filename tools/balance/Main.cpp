/*
 * Runs the chosen balance reports in the order given, against one loaded copy of the game's
 * content, and turns an exception, even one thrown in a worker thread, into a message and exit
 * code 1.
 */
#include "Reports.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <map>

int main(int argc, char** argv) {
    using namespace Ember;
    const std::map<std::string, decltype(&ReportCampaign)> reports{
        {"campaign", ReportCampaign}, {"units", ReportUnits}, {"heroes", ReportHeroes}};
    std::vector<std::string> chosen{"campaign", "units", "heroes"};
    std::string folder = "content";
    ReportOptions options;

    CLI::App app("Plays the game without a window and prints how it went.");
    app.add_option("reports", chosen, "What to measure; everything by default")->check(CLI::IsMember(reports));
    app.add_option("--content", folder, "The folder with configs/ and levels/")->capture_default_str();
    app.add_option("--seeds", options.Seeds)->check(CLI::PositiveNumber)->capture_default_str();
    // Zero has to be refused: RunTrials would start no worker and return results that no trial has
    // filled.
    app.add_option("--threads", options.Threads)->check(CLI::PositiveNumber)->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    try {
        const ShippedContent content(folder);
        for (const std::string& name : chosen)
            reports.at(name)(content, options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
