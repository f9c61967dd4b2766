// The keypad's calculator: every key sequence of the engine's edge cases as one table, the values
// without a plain number text, and typed characters.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "locale/LocaleSelect.h"
#include "win/host.h"
#include "numpad/DisplayKey.h"
#include "tests/numpad/NumpadTestSupport.h"

using namespace qvtest;

namespace {

class Calculator : public KeypadTest {
protected:
    // Applies one key ("0".."9", ".", "+", "-", "*", "/", "=", "+/-", "C", "AC"); a run of digits
    // ("999") is one digit key after another.
    static void Press(CNumPadDlg& dlg, const std::string& key)
    {
        if (key == ".")
            dlg.OnDecimalPoint();
        else if (key == "+")
            dlg.OnOperator(NUMPAD_OP_ADD);
        else if (key == "-")
            dlg.OnOperator(NUMPAD_OP_SUBTRACT);
        else if (key == "*")
            dlg.OnOperator(NUMPAD_OP_MULTIPLY);
        else if (key == "/")
            dlg.OnOperator(NUMPAD_OP_DIVIDE);
        else if (key == "=")
            dlg.OnEquals();
        else if (key == "+/-")
            dlg.OnNegate();
        else if (key == "C")
            dlg.OnClear();
        else if (key == "AC")
            dlg.OnClearAll();
        else
            for (char c : key)
                dlg.OnDigit(c - '0');
    }
    static std::string Display(CNumPadDlg& dlg) { return plat::win::Utf8(static_cast<LPCTSTR>(dlg.m_pDisplayKey->m_strText)); }
};

struct Sequence {
    const char* keys;     // keys separated by spaces
    int mode;
    double initial;       // the caller's value
    const char* trail;    // display after each key, '|' separated; null: only `display` is checked
    const char* display;  // display at the end
    double value;         // the value register OK would return
    int beeps;            // warning beeps (MB_ICONWARNING)
    const char* locale;   // the user locale; null: en-US
};

const Sequence kSequences[] = {
    // Left to right without precedence: 5 at "*", 20 at "=".
    {"2 + 3 * 4 =", 0, 0, "2|2|3|5|4|20", "20", 20, 0},
    // A repeated operator, or "=" straight after one, applies the pending operation to the unchanged value.
    {"2 + +", 0, 0, "2|2|4", "4", 4, 0},
    {"2 + =", 0, 0, nullptr, "4", 4, 0},
    {"3 * =", 0, 0, nullptr, "9", 9, 0},
    // A second "=" does not repeat the last operation.
    {"2 + 3 = =", 0, 0, "2|2|3|5|5", "5", 5, 0},
    // C keeps the pending operation, AC drops it.
    {"5 + 3 C 4 =", 0, 0, "5|5|3|0|4|9", "9", 9, 0},
    {"5 + 3 AC 4 =", 0, 0, "5|5|3|0|4|4", "4", 4, 0},
    // Division by zero: "ERROR" while digits are typed; "=" then shows the typed value (no pending
    // operation is left). The value register keeps the zero divisor.
    {"5 / 0 =", 0, 0, "5|5|0|ERROR", "ERROR", 0, 0},
    {"5 / 0 = 7 =", 0, 0, "5|5|0|ERROR|ERROR|7", "7", 7, 0},
    {"5 / 0 + 3 =", 0, 0, "5|5|0|ERROR|ERROR|3", "3", 3, 0},
    {"5 / 0 = C", 0, 0, nullptr, "0", 0, 0},
    {"5 / 0 = AC 6", 0, 0, nullptr, "6", 6, 0},
    // Fifteen integer digits; the sixteenth beeps and is ignored (the display still refreshes).
    {"999999999999999", 0, 0, nullptr, "999999999999999", 999999999999999.0, 0},
    {"999999999999999 9", 0, 0, nullptr, "999999999999999", 999999999999999.0, 1},
    {"100000000000000 5 5", 0, 0, nullptr, "100000000000000", 1e14, 2},
    // Fifteen digits in all: decimals only where the integer part leaves room for the row's decimals,
    // and no more than the row shows; every refused digit beeps.
    {"999999999999999 . 9", 0, 0, nullptr, "999999999999999", 999999999999999.0, 2},
    {"999999999999999 . 9", 1, 0, nullptr, "999,999,999,999,999.00", 999999999999999.0, 1},
    {"99999999999999 . 9 9", 1, 0, nullptr, "99,999,999,999,999.00", 99999999999999.0, 2},
    {"9999999999999 . 9 9", 2, 0, nullptr, "$9,999,999,999,999.99", 9999999999999.99, 0},
    {"1234567890123 . 4 5 6", 2, 0, nullptr, "$1,234,567,890,123.45", 1234567890123.45, 1},
    // The caller's value: the first digit replaces it, an operator uses it, nothing keeps it.
    {"7", 0, 42, nullptr, "7", 7, 0},
    {"+ 5 =", 0, 42, "42|5|47", "47", 47, 0},
    {"", 0, 42, nullptr, nullptr, 42, 0},
    // "+/-" before the first digit of a new number has no lasting effect.
    {"+/- 5", 0, 42, "-42|5", "5", 5, 0},
    {"2 + +/- 3 =", 0, 0, "2|2|-2|3|5", "5", 5, 0},
    // Digits after "+/-" extend the negative number being entered.
    {"5 +/- 3", 0, 0, "5|-5|-53", "-53", -53, 0},
    {"5 +/- . 3", 1, 0, "5.00|-5.00|-5.00|-5.30", "-5.30", -5.3, 0},
    {"1 2 . 5 +/- 7", 2, 0, "$1.00|$12.00|$12.00|$12.50|($12.50)|($12.57)", "($12.57)", -12.57, 0},
    {"0 +/- . 0 5", 1, 0, nullptr, "-0.05", -0.05, 0},
    {"5 +/- 3 + 1 =", 0, 0, nullptr, "-52", -52, 0},
    // A decimal point first gives 0 and the fraction; a second one is ignored.
    {". 5", 1, 0, "0.00|0.50", "0.50", 0.5, 0},
    {". 5 . 2", 1, 0, "0.00|0.50|0.50|0.52", "0.52", 0.52, 0},
    {"1 . 2 5", 1, 0, nullptr, "1.25", 1.25, 0},
    // No more decimals than the row shows: the rest beep and are ignored.
    {". 1 2 3 4", 1, 0, "0.00|0.10|0.12|0.12|0.12", "0.12", 0.12, 2},
    {"1 2 3 4 . 5", 2, 0, nullptr, "$1,234.50", 1234.5, 0},
    // Rows of whole units (the integer row, yen) refuse the decimal point with a beep; the digits
    // after it go on with the integer.
    {"1 . 5", 0, 0, "1|1|15", "15", 15, 1},
    {"1 . 5 * 2 =", 0, 0, nullptr, "30", 30, 1},
    {". 7", 0, 3, "3|7", "7", 7, 1},
    {"1 2 3 4 . 5", 2, 0, nullptr, "\uFFE512,345", 12345, 1, "ja-JP"},
    // OK does not complete a pending operation.
    {"5 + 3", 0, 0, nullptr, "3", 3, 0},
    // Negative results and subtraction.
    {"3 - 8 =", 1, 0, nullptr, "-5.00", -5, 0},
    {"7 / 2 =", 1, 0, nullptr, "3.50", 3.5, 0},
    // Every result is the row's value: rounded half away from zero to the row's decimals before it
    // is shown, so the next operation works on the number on the display.
    {"7 / 2 =", 0, 0, nullptr, "4", 4, 0},
    {"7 / 2 = * 2 =", 0, 0, "7|7|2|4|4|2|8", "8", 8, 0},
    {"7 +/- / 2 =", 0, 0, nullptr, "-4", -4, 0},
    {"5 / 2 * 2 =", 0, 0, "5|5|2|3|2|6", "6", 6, 0},
    {"1 / 8 =", 1, 0, nullptr, "0.13", 0.13, 0},
    {"1 +/- / 8 =", 1, 0, nullptr, "-0.13", -0.13, 0},
    {"2 / 3 * 3 =", 1, 0, "2.00|2.00|3.00|0.67|3.00|2.01", "2.01", 2.01, 0},
    {"1 0 / 3 * 3 =", 2, 0, nullptr, "$9.99", 9.99, 0},
    {"1 2 3 5 * 2 =", 2, 0, nullptr, "\uFFE52,470", 2470, 0, "ja-JP"},
    {"1 2 3 5 / 2 * 2 =", 2, 0, "\uFFE51|\uFFE512|\uFFE5123|\uFFE51,235|\uFFE51,235|\uFFE52|\uFFE5618|\uFFE52|\uFFE51,236",
     "\uFFE51,236", 1236, 0, "ja-JP"},
    // The caller's value is taken as the row holds it (the keypad's initialisation rounds it).
    {"* 2 =", 0, 1.5, nullptr, "4", 4, 0},
};

std::vector<std::string> Split(const std::string& s, char sep)
{
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep))
        if (!part.empty() || sep == '|')
            out.push_back(part);
    return out;
}

} // namespace

TEST_F(Calculator, KeySequences)
{
    for (const Sequence& c : kSequences) {
        SCOPED_TRACE(std::string("\"") + c.keys + "\" mode " + std::to_string(c.mode) + " " +
                     (c.locale ? c.locale : "en-US"));
        ASSERT_TRUE(plat::locale::SelectLocales(c.locale ? c.locale : "en-US", nullptr));
        CNumPadDlg dlg(c.mode);
        dlg.m_dValue = c.initial;
        dlg.InitValue();  // what the dialog's initialisation takes and shows
        const int beepsBefore = DumpBeeps(*m_dev, "0x30");
        const std::vector<std::string> keys = Split(c.keys, ' ');
        const std::vector<std::string> trail = c.trail ? Split(c.trail, '|') : std::vector<std::string>();
        if (c.trail) {
            ASSERT_EQ(trail.size(), keys.size());
        }
        for (size_t i = 0; i < keys.size(); ++i) {
            Press(dlg, keys[i]);
            if (c.trail) {
                EXPECT_EQ(Display(dlg), trail[i]) << "after key " << i << " \"" << keys[i] << "\"";
            }
        }
        if (c.display) {
            EXPECT_EQ(Display(dlg), c.display);
        }
        EXPECT_NEAR(dlg.m_dValue, c.value, 1e-9 * std::max(1.0, std::fabs(c.value)));
        EXPECT_EQ(DumpBeeps(*m_dev, "0x30") - beepsBefore, c.beeps);
    }
}

TEST_F(Calculator, DivisionByZeroKeepsDividendAndDropsTheOperation)
{
    CNumPadDlg dlg(0);
    for (const char* k : {"5", "/", "0", "="})
        Press(dlg, k);
    EXPECT_TRUE(dlg.m_bError);
    EXPECT_EQ(dlg.m_dAccumulator, 5.0);
    EXPECT_EQ(dlg.m_dValue, 0.0);
    EXPECT_EQ(dlg.m_nPendingOp, NUMPAD_OP_NONE);
    EXPECT_TRUE(dlg.m_bNewEntry);
}

TEST_F(Calculator, ConstructionState)
{
    CNumPadDlg dlg(2);
    EXPECT_EQ(dlg.m_nMode, 2);
    EXPECT_EQ(dlg.m_dValue, 0.0);
    EXPECT_EQ(dlg.m_dAccumulator, 0.0);
    EXPECT_EQ(dlg.m_dDecimalWeight, 0.0);
    EXPECT_EQ(dlg.m_nPendingOp, NUMPAD_OP_NONE);
    EXPECT_FALSE(dlg.m_bError);
    EXPECT_FALSE(dlg.m_bDecimalEntry);
    EXPECT_TRUE(dlg.m_bNewEntry);
    EXPECT_TRUE(dlg.m_strTitle.IsEmpty());
}

// A result the row cannot hold (16 integer digits or more, infinite, not a number) is the error
// state, in every mode; the register keeps the operand, as after a division by zero.
TEST_F(Calculator, ResultsTheRowCannotHoldAreErrors)
{
    struct Case {
        const char* keys;
        int mode;
        const char* display;
        double value;
    } cases[] = {
        {"99999999999999 * =", 0, "ERROR", 99999999999999.0},
        {"99999999999999 * =", 2, "ERROR", 99999999999999.0},
        // Results that would grow to infinity and NaN never come about: each step is an error.
        {"99999999999999 * = * = * = * = * =", 0, "ERROR", 99999999999999.0},
        {"99999999999999 * = * = * = * = * = +/-", 1, "ERROR", -99999999999999.0},
        {"99999999999999 * = * = * = * = * = - =", 1, "0.00", 0},
        {"99999999999999 * = * = * = * = * = - = 4", 0, "4", 4},
        {"100000000000000 * 100000000 =", 1, "ERROR", 100000000},
        {"999999999999999 + 1 =", 0, "ERROR", 1},
        {"999999999999999 +/- - 1 =", 1, "ERROR", 1},
        {"999999999999999 * 1 0 =", 2, "ERROR", 10},
        // The largest result that fits is shown whole.
        {"999999999999998 + 1 =", 2, "$999,999,999,999,999.00", 999999999999999.0},
        {"99999999999999 * 1 0 =", 0, "999999999999990", 999999999999990.0},
        // Digits typed behind ERROR are kept for "=", which shows them.
        {"99999999999999 * = 4", 0, "ERROR", 4},
        {"99999999999999 * = 4 =", 0, "4", 4},
        {"99999999999999 * = + 3 =", 0, "100000000000002", 100000000000002.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " mode " + std::to_string(c.mode));
        CNumPadDlg dlg(c.mode);
        dlg.RefreshDisplay();
        for (const std::string& k : Split(c.keys, ' '))
            Press(dlg, k);
        EXPECT_EQ(Display(dlg), c.display);
        EXPECT_EQ(dlg.m_bError, std::string(c.display) == "ERROR");
        EXPECT_EQ(dlg.m_dValue, c.value);
    }
}

TEST_F(Calculator, DisplayWithoutDisplayKeyIsSkipped)
{
    CNumPadDlg dlg(0);
    dlg.m_pDisplayKey = nullptr;  // as when the key could not be allocated
    Press(dlg, "7");
    EXPECT_EQ(dlg.m_dValue, 7.0);
}

TEST_F(Calculator, TypedCharacters)
{
    struct Case {
        const char16_t* typed;
        int mode;
        const char* display;
        double value;
    } cases[] = {
        {u"2+3*4=", 0, "20", 20},
        {u"9-4=", 0, "5", 5},
        {u"8/2=", 0, "4", 4},
        {u"5+3c4=", 0, "9", 9},
        {u"5+3C4=", 0, "9", 9},
        {u"5+3a4=", 0, "4", 4},
        {u"5+3A4=", 0, "4", 4},
        {u"5_", 0, "-5", -5},
        {u"1.5", 1, "1.50", 1.5},
        {u"1,5", 1, "1.50", 1.5},
        {u"1.5", 0, "15", 15},  // the integer row refuses the point, from the keyboard too
        {u"7xq ", 0, "7", 7},   // other characters do nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(plat::win::Utf8(c.typed));
        CNumPadDlg dlg(c.mode);
        std::string shown;
        // Typed as a keyboard would, to the window with the focus (the keypad itself).
        EXPECT_EQ(RunKeypad(dlg, [&] {
                      m_dev->Type(c.typed);
                      shown = Display(dlg);
                  }),
                  IDOK);
        EXPECT_EQ(shown, c.display);
        EXPECT_NEAR(dlg.m_dValue, c.value, 1e-12);
    }
}

TEST_F(Calculator, KeysOfTheRunningKeypad)
{
    CNumPadDlg dlg(0);
    std::vector<std::string> trail;
    EXPECT_EQ(RunKeypad(dlg, [&] {
                  for (UINT id : {1002u, (UINT)IDC_KEY_ADD, 1003u, (UINT)IDC_KEY_MULTIPLY, 1004u, (UINT)IDC_KEY_EQUALS}) {
                      TapKey(dlg, id);
                      trail.push_back(Display(dlg));
                  }
                  EXPECT_TRUE(DumpHas(*m_dev, "key 1020 \"20\" rect="));
              }),
              IDOK);
    EXPECT_EQ(trail, (std::vector<std::string>{"2", "2", "3", "5", "4", "20"}));
    EXPECT_EQ(dlg.m_dValue, 20.0);

    // Every other key through its command.
    struct Case {
        std::vector<UINT> ids;
        int mode;
        const char* display;
    } cases[] = {
        {{1009, 1008, 1007, IDC_KEY_SUBTRACT, 1006, 1005, IDC_KEY_EQUALS}, 0, "922"},
        {{1001, 1000, IDC_KEY_DIVIDE, 1004, IDC_KEY_EQUALS}, 1, "2.50"},
        {{1001, IDC_KEY_DECIMAL, 1005, IDC_KEY_NEGATE}, 1, "-1.50"},
        {{1005, IDC_KEY_ADD, 1003, IDC_KEY_CLEAR, 1004, IDC_KEY_EQUALS}, 0, "9"},
        {{1005, IDC_KEY_ADD, 1003, IDC_KEY_CLEARALL, 1004, IDC_KEY_EQUALS}, 0, "4"},
    };
    for (const Case& c : cases) {
        CNumPadDlg pad(c.mode);
        std::string shown;
        RunKeypad(pad, [&] {
            for (UINT id : c.ids)
                TapKey(pad, id);
            shown = Display(pad);
        });
        EXPECT_EQ(shown, c.display) << c.ids.size();
    }
}

// OK and Enter while ERROR is shown close the keypad as Cancel does: the error is not a value.
TEST_F(Calculator, OkOrEnterInTheErrorStateCancel)
{
    struct Case {
        const char* how;
        std::vector<UINT> keys;
        INT_PTR result;
    } cases[] = {
        {"OK after 5/0=", {1005u, (UINT)IDC_KEY_DIVIDE, 1000u, (UINT)IDC_KEY_EQUALS}, IDCANCEL},
        {"Enter after 5/0=", {1005u, (UINT)IDC_KEY_DIVIDE, 1000u, (UINT)IDC_KEY_EQUALS}, IDCANCEL},
        {"OK after an overflow", {1009u, 1009u, 1009u, 1009u, 1009u, 1009u, 1009u, 1009u, (UINT)IDC_KEY_MULTIPLY,
                                  (UINT)IDC_KEY_EQUALS}, IDCANCEL},
        {"Enter after 5", {1005u}, IDOK},
        {"OK after 5/0= and AC", {1005u, (UINT)IDC_KEY_DIVIDE, 1000u, (UINT)IDC_KEY_EQUALS, (UINT)IDC_KEY_CLEARALL}, IDOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        CNumPadDlg dlg(0);
        dlg.m_dValue = 12;
        const bool bEnter = std::string(c.how).rfind("Enter", 0) == 0;
        std::string shown;
        EXPECT_EQ(RunKeypad(dlg, [&] {
                      for (UINT id : c.keys)
                          TapKey(dlg, id);
                      shown = Display(dlg);
                      if (bEnter) {
                          // Left to the keypad's own loop, which gives Enter to the dialog manager.
                          plat::win::InjectKeyDown(VK_RETURN);
                          plat::win::InjectKeyUp(VK_RETURN);
                      }
                  }, bEnter ? 0 : IDOK),
                  c.result);
        EXPECT_EQ(shown == "ERROR", c.result == IDCANCEL);
    }
}
