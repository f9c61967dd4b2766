// Script parsing: words, quoting, command checking and the line numbers of errors.
#include <gtest/gtest.h>

#include "host/KeyNames.h"
#include "host/Script.h"

using plat::host::ParseScript;
using plat::host::ScriptCommand;

namespace {

// Checks the script reader in three layers, without running a program: SplitWords cuts a line into
// words, ParseScript turns a text into checked commands, and ParseKeyChord maps a key name to
// virtual keys. Accepted input is compared with the exact result, rejected input with a part of
// the error message. The two tables hold one case per row, so a new rule needs only a new row.
TEST(Script, WordsQuotesAndEscapes) {
    std::vector<std::string> w;
    std::string err;
    ASSERT_TRUE(plat::host::SplitWords(R"(tapon "Show Form"  x "a \"q\" \\ b" "")", &w, &err));
    // Runs of spaces make no words of their own, but an empty pair of quotes gives an empty word,
    // the fifth here.
    EXPECT_EQ(w, (std::vector<std::string>{"tapon", "Show Form", "x", "a \"q\" \\ b", ""}));
}

TEST(Script, ValidScriptSkipsBlankAndCommentLines) {
    std::vector<ScriptCommand> cmds;
    std::string err;
    ASSERT_TRUE(ParseScript("# demo\n\n  tap 10 20\nKEY ctrl+c 2\nexpect \"window class\"\nwait 0\nquit\n", &cmds, &err))
        << err;
    ASSERT_EQ(cmds.size(), 5u);
    EXPECT_EQ(cmds[0].line, 3);
    EXPECT_EQ(cmds[0].numbers, (std::vector<int>{10, 20}));
    EXPECT_EQ(cmds[1].name, "key");
    // The numbers hold just the repeat count; the upper-case KEY was stored in lower case.
    EXPECT_EQ(cmds[1].numbers, (std::vector<int>{2}));
    EXPECT_EQ(cmds[2].args[0], "window class");
}

struct BadLine {
    const char* script;
    const char* message;  // part of the error
};

class ScriptErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptErrors, MalformedLineIsReportedWithItsNumber) {
    std::vector<ScriptCommand> cmds;
    std::string err;
    EXPECT_FALSE(ParseScript(GetParam().script, &cmds, &err));
    EXPECT_NE(err.find(GetParam().message), std::string::npos) << err;
}

// Limits differ by command: wait accepts 0 but not -5, while a key's repeat count has to be at
// least 1. Unquoted, Show Form is two words and so one argument too many for tapon.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptErrors,
    ::testing::Values(BadLine{"dump\nfly 1 2\n", "line 2: unknown command \"fly\""},
                      BadLine{"tap 1\n", "line 1: tap takes 2 arguments, got 1"},
                      BadLine{"tap 1 2 3\n", "tap takes 2 arguments"},
                      BadLine{"tap x 2\n", "\"x\" is not a number"},
                      BadLine{"wait -5\n", "not a non-negative number"},
                      BadLine{"key RETURN 0\n", "not a positive number"},
                      BadLine{"key SUPER\n", "unknown key \"SUPER\""},
                      BadLine{"key HYPER+A\n", "unknown key"},
                      BadLine{"tapon Show Form\n", "tapon takes 1 argument"},
                      BadLine{"\n\ntapon \"Show\n", "line 3: unterminated quoted text"},
                      BadLine{"type \"a\"b\n", "text after a closing quote"},
                      BadLine{"tapcell -1 0\n", "not a non-negative number"}));

struct KeyCase {
    const char* name;
    // Compared as a sequence, so the order counts: CTRL+SHIFT+TAB has to give control before
    // shift.
    std::vector<UINT> mods;
    UINT vk;
};

class KeyNames : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyNames, NamesMapToVirtualKeysAndModifiers) {
    plat::host::KeyChord k;
    ASSERT_TRUE(plat::host::ParseKeyChord(GetParam().name, &k));
    EXPECT_EQ(k.modifiers, GetParam().mods);
    EXPECT_EQ(k.vk, GetParam().vk);
}

// Names are accepted in lower case and with the VK_ prefix too. A digit's virtual key equals its
// character code, hence '7'.
INSTANTIATE_TEST_SUITE_P(Cases, KeyNames,
                         ::testing::Values(KeyCase{"RETURN", {}, VK_RETURN}, KeyCase{"f12", {}, VK_F12},
                                           KeyCase{"7", {}, '7'}, KeyCase{"CTRL+SHIFT+TAB", {VK_CONTROL, VK_SHIFT}, VK_TAB},
                                           KeyCase{"ALT+F4", {VK_MENU}, VK_F4}, KeyCase{"VK_BACK", {}, VK_BACK}));

}  // namespace
