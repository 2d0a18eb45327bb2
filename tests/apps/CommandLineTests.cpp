/*
 * Checks that one command line is split into engine options and game options, that bad input to
 * either gives an error text, and that the help covers both.
 */
#include "apps/CommandLine.h"

#include <gtest/gtest.h>

using apps::ParseCommandLine;

TEST(CommandLine, TheEngineAndTheGameEachGetTheirOptions) {
    auto parsed = ParseCommandLine({"--headless", "--demo", "--frames", "120", "--remote-config", "rc.json",
                                    "--ads", "nofill", "--data-dir", "/tmp/x"});
    // Streams the parser's own message, so a failure shows which option was refused.
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_TRUE(parsed.app.headless);
    EXPECT_EQ(parsed.app.frames, 120);
    EXPECT_EQ(parsed.app.dataDir, "/tmp/x");
    EXPECT_EQ(parsed.app.dataFolderName, "pocket-sandbox");
    EXPECT_EQ(parsed.app.windowTitle, "Pocket Sandbox");
    EXPECT_TRUE(parsed.game.demo);
    EXPECT_EQ(parsed.game.remoteConfig, "rc.json");
    EXPECT_EQ(parsed.game.adsMode, "nofill");
    EXPECT_TRUE(ParseCommandLine({"--help"}).showHelp);
}

TEST(CommandLine, BadOptionsOfEitherSideGiveAMessage) {
    // Covers an unknown mode, options without their value, an empty path, a frame count that is
    // not a number and an unknown option.
    const std::vector<std::vector<std::string>> bad = {
        {"--ads", "maybe"},      {"--ads"},           {"--remote-config"},
        {"--remote-config", ""}, {"--frames", "ten"}, {"--bogus"},
    };
    // The label is only the option's name, so both "--ads" cases fail under the same one.
    for (auto& args : bad)
        EXPECT_FALSE(ParseCommandLine(args).error.empty()) << args[0];
}

TEST(CommandLine, TheHelpListsTheEnginesAndTheGamesOptions) {
    const std::string help = apps::CommandLineHelp();
    // The list is kept by hand: a new option is not checked until it is added here.
    for (const char* option : {"--headless", "--data-dir", "$XDG_DATA_HOME/pocket-sandbox", "--size",
                               "--demo", "--remote-config", "--ads", "--help"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}
