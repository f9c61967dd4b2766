// Script parsing: words, quoting, command checking, the line numbers of errors, the reader's checks of
// lengths and UTF-8, and the quoting of outside text in messages.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "host/KeyNames.h"
#include "host/QuoteText.h"
#include "host/Script.h"
#include "host/ScriptReader.h"
#include "host/ScriptRunner.h"

using plat::host::ParseScript;
using plat::host::ScriptCommand;

namespace {

// Checks the way from raw script bytes to commands, and the helpers for key names and quoted
// messages. SplitWords cuts one line into words, ParseScript yields a list of commands or an
// error, and ScriptReader hands out lines while checking length and encoding. Most checks are
// tables: each Values list feeds the TEST_P of the same suite. The reader tests also fork a child
// that fills a pipe while the parent reads from it.
TEST(Script, WordsQuotesAndEscapes) {
    std::vector<std::string> w;
    std::string err;
    // The double space adds no word, but the quoted empty text at the end does, which makes five
    // words.
    ASSERT_TRUE(plat::host::SplitWords(R"(tapon "Show Form"  x "a \"q\" \\ b" "")", &w, &err));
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
    // The script says KEY; the stored name is in lower case.
    EXPECT_EQ(cmds[1].name, "key");
    // The chord ctrl+c does not go into numbers, only the count after it.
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
                      BadLine{"tapcell -1 0\n", "not a non-negative number"},
                      BadLine{"dump\r\nfl\x1by\n", "line 2: unknown command \"fl\\u001By\""},
                      BadLine{"# ok\ntype \"A\xC3zB\"\n", "line 2: byte 8 (0xC3) is not valid UTF-8"},
                      BadLine{"dump\n\nclipboard \"a\xC0\x80" "b\"\n", "line 3: byte 13 (0xC0) is not valid UTF-8"}));

// Every command of the table is known by its name and carried out by a member of the runner.
TEST(Script, EveryCommandOfTheTableParsesAndHasARunner) {
    for (const plat::host::CommandSpec& def : plat::host::ScriptRunner::Commands()) {
        // Comparing addresses, not names, also catches two entries with the same name, because a
        // lookup can return only one of them.
        EXPECT_EQ(plat::host::FindCommand(def.name), &def) << def.name;
        EXPECT_NE(def.run, nullptr) << def.name;
    }
    EXPECT_EQ(plat::host::FindCommand("fly"), nullptr);
}

using plat::host::ScriptReader;

struct ReadCase {
    // A std::string with an explicit length can carry the NUL that one row needs; a plain C string
    // would end there.
    std::string text;
    std::vector<std::string> lines;  // the lines returned before the end or the error
    std::string error;               // empty: the text reads to its end
};

// Reads every line of the text; the lines read go to *lines.
std::string ReadAll(ScriptReader& r, std::vector<std::string>* lines) {
    std::string line, error;
    for (;;) {
        switch (r.Next(&line, &error)) {
        case ScriptReader::Status::Line: lines->push_back(line); break;
        // The empty result matches the empty error of the rows that read to their end.
        case ScriptReader::Status::End: return {};
        case ScriptReader::Status::Error: return error;
        }
    }
}

class Reader : public ::testing::TestWithParam<ReadCase> {};

// The same text read from memory and from a pipe (in small writes) gives the same lines and error.
TEST_P(Reader, LinesAndLimits) {
    const ReadCase& c = GetParam();
    std::vector<std::string> lines;
    ScriptReader fromText(c.text);
    EXPECT_EQ(ReadAll(fromText, &lines), c.error);
    EXPECT_EQ(lines, c.lines);

    int p[2];
    ASSERT_EQ(pipe(p), 0);
    // A separate process writes because a pipe holds only a limited amount: one process writing a
    // 1 MiB line before reading it would block forever.
    pid_t writer = fork();
    if (writer == 0) {
        close(p[0]);
        for (size_t at = 0; at < c.text.size();) {
            // 4099 is just over 4096, so the pieces drift against power-of-two buffer sizes and
            // long lines are cut at changing places. A write may take fewer bytes than asked,
            // hence the advance by n.
            ssize_t n = write(p[1], c.text.data() + at, std::min<size_t>(c.text.size() - at, 4099));
            if (n <= 0) _exit(1);
            at += static_cast<size_t>(n);
        }
        // _exit skips the exit handlers and stdio buffers the child inherited from the test
        // program, which would otherwise run or be flushed twice.
        _exit(0);
    }
    // The parent must drop its own write end, or the reader would never see the end of the text
    // after the child exits.
    close(p[1]);
    // ReadAll appends, so the lines of the first pass have to go before the second.
    lines.clear();
    ScriptReader fromPipe(p[0]);
    EXPECT_EQ(ReadAll(fromPipe, &lines), c.error);
    EXPECT_EQ(lines, c.lines);
    // Closed before the wait: when the reader stops early at an error, a child blocked on a full
    // pipe then fails its write and ends, where waitpid would otherwise hang.
    close(p[0]);
    waitpid(writer, nullptr, 0);
}

// The longest line allowed. Its line break does not count towards the limit: this text alone is
// returned whole, and one more byte is an error.
const std::string kMiB(ScriptReader::kMaxLine, 'x');

// A last line without a line break is still returned, and a final line break adds no empty line.
// The reader keeps the \r that ParseScript tolerates. Among the bad sequences, ED A0 80 would be a
// surrogate, F4 90 80 80 lies above U+10FFFF, and the cut-off E2 82 is reported at its first byte,
// 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, Reader,
    ::testing::Values(ReadCase{"", {}, ""}, ReadCase{"\n", {""}, ""}, ReadCase{"a\r\nb", {"a\r", "b"}, ""},
                      ReadCase{"tap 1 2\n\n# c\n", {"tap 1 2", "", "# c"}, ""},
                      ReadCase{"x\n" + kMiB + "\ny\n", {"x", kMiB, "y"}, ""},
                      ReadCase{"x\n" + kMiB + "y\nz\n", {"x"}, "line 2: longer than 1 MiB"},
                      ReadCase{"ok \xE2\x82\xAC \xF0\x9F\x98\x80\n", {"ok \xE2\x82\xAC \xF0\x9F\x98\x80"}, ""},
                      ReadCase{"a\n\xED\xA0\x80\n", {"a"}, "line 2: byte 1 (0xED) is not valid UTF-8"},
                      ReadCase{"\xF4\x90\x80\x80", {}, "line 1: byte 1 (0xF4) is not valid UTF-8"},
                      ReadCase{"ab\xE2\x82", {}, "line 1: byte 3 (0xE2) is not valid UTF-8"},
                      ReadCase{"\x80", {}, "line 1: byte 1 (0x80) is not valid UTF-8"},
                      ReadCase{std::string("a\0", 2), {}, "line 1: byte 2 is a NUL"}));

// The size limit of a whole script counts every byte, line breaks included, and names the line that
// crosses it.
TEST(ReaderLimit, ScriptOver256MiBIsRefusedAtTheLineThatCrossesIt) {
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    const std::string line(1023, '#');  // 1024 bytes with its line break
    pid_t writer = fork();
    if (writer == 0) {
        close(p[0]);
        const std::string chunk = [&] {
            std::string c;
            for (int i = 0; i < 64; ++i) c += line + "\n";
            return c;
        }();
        // The child never stops by itself: it writes until the read end closes or it is killed.
        while (write(p[1], chunk.data(), chunk.size()) > 0) {
        }
        _exit(0);
    }
    close(p[1]);
    ScriptReader r(p[0]);
    std::string got, error;
    int lines = 0;
    ScriptReader::Status s;
    while ((s = r.Next(&got, &error)) == ScriptReader::Status::Line) ++lines;
    close(p[0]);
    // Makes sure the writer is gone whatever state it is in, so the wait below returns.
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    EXPECT_EQ(s, ScriptReader::Status::Error);
    EXPECT_EQ(lines, 262144);
    EXPECT_EQ(error, "line 262145: the script is longer than 256 MiB");
}

struct QuoteCase {
    std::string text, quoted;
};

class Quoting : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(Quoting, OutsideTextBecomesOnePrintableLine) {
    EXPECT_EQ(plat::host::QuoteText(GetParam().text), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Quoting,
    ::testing::Values(QuoteCase{"Show Form", "\"Show Form\""}, QuoteCase{"a \"q\" \\", "\"a \\\"q\\\" \\\\\""},
                      QuoteCase{"\x1b[2J\n\t\r\x7f", "\"\\u001B[2J\\n\\t\\r\\u007F\""},
                      QuoteCase{std::string("a\0b", 3), "\"a\\u0000b\""},
                      QuoteCase{"A\xC3zB \xC0\x80", "\"A\\xC3zB \\xC0\\x80\""},
                      QuoteCase{"\xC2\x85 \xE2\x80\xAE \xE2\x80\x8E", "\"\\u0085 \\u202E \\u200E\""},
                      QuoteCase{"\xC3\xA9t\xC3\xA9 \xE6\x9D\xB1", "\"\xC3\xA9t\xC3\xA9 \xE6\x9D\xB1\""},
                      QuoteCase{std::string(199, 'x') + "\xE2\x82\xAC!", "\"" + std::string(199, 'x') + "\xE2\x82\xAC\"..."}));

struct KeyCase {
    const char* name;
    std::vector<UINT> mods;
    UINT vk;
};

class KeyNames : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyNames, NamesMapToVirtualKeysAndModifiers) {
    plat::host::KeyChord k;
    ASSERT_TRUE(plat::host::ParseKeyChord(GetParam().name, &k));
    // Vectors compare in order: CTRL+SHIFT+TAB has to give control first, then shift.
    EXPECT_EQ(k.modifiers, GetParam().mods);
    EXPECT_EQ(k.vk, GetParam().vk);
}

// Names work in lower case and with the VK_ prefix, a digit maps to its own character code, and
// ALT is VK_MENU.
INSTANTIATE_TEST_SUITE_P(Cases, KeyNames,
                         ::testing::Values(KeyCase{"RETURN", {}, VK_RETURN}, KeyCase{"f12", {}, VK_F12},
                                           KeyCase{"7", {}, '7'}, KeyCase{"CTRL+SHIFT+TAB", {VK_CONTROL, VK_SHIFT}, VK_TAB},
                                           KeyCase{"ALT+F4", {VK_MENU}, VK_F4}, KeyCase{"VK_BACK", {}, VK_BACK}));

}  // namespace
