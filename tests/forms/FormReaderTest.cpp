// Reading form files and values files: what each kind and member becomes, and the one-line errors
// for everything a file can get wrong.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "controls/commctrl.h"
#include "forms/FormDesc.h"
#include "forms/FormValues.h"
#include "forms/JsonFile.h"
#include "items/ListItem.h"

namespace fs = std::filesystem;

namespace {

// Parses text that must be valid. "f.json" is just the name put into messages; no file is opened.
// EXPECT is used because a gtest ASSERT cannot return from a function with a result, so after a
// failure the caller still gets a description.
CFormDesc ParseOk(const std::string& text)
{
    CFormDesc desc;
    std::string err;
    EXPECT_TRUE(desc.Parse(text, "f.json", &err)) << err;
    return desc;
}

// Parses text that must be refused and returns the message for the caller to compare. If the text
// is accepted, the failure shows it.
std::string FormError(const std::string& text)
{
    CFormDesc desc;
    std::string err;
    EXPECT_FALSE(desc.Parse(text, "f.json", &err)) << text;
    return err;
}

// A form with one row of every kind, every member given once.
const char* kEveryKind = R"({
  "title": "All",
  "rows": [
    {"kind": "caption", "label": "Open", "rows": [
      {"kind": "text", "id": "t", "label": "Text:", "value": "Grüße 😀", "required": true, "underline": true},
      {"kind": "date", "label": "Short:", "value": "2005-03-05"},
      {"kind": "date", "label": "Long:", "style": "long", "value": "2027-01-04T09:30:15"},
      {"kind": "date", "label": "Time:", "style": "time", "value": "2027-01-04T09:30"},
      {"kind": "check", "label": "Check:", "value": true, "disabled": true},
      {"kind": "number", "label": "Int:", "mode": "integer", "value": -42},
      {"kind": "number", "label": "Dec:", "mode": "decimal", "value": 1234.5, "separator": false},
      {"kind": "number", "label": "Cur:", "mode": "currency", "value": 0.1}
    ]},
    {"kind": "caption", "label": "Shut", "folded": true, "hidden": false, "rows": [
      {"kind": "choice", "label": "Pick:", "options": ["A", "B", "C"], "value": "C", "labelMenu": true,
       "menu": [{"text": "&One", "message": "first"}, {"text": "&Two"}]},
      {"kind": "choice", "label": "None:", "options": ["A"], "value": null, "hidden": true}
    ]},
    {"kind": "text", "label": "Top:"}
  ]
})";

// The nested rows come out as one flat list in file order, a caption directly before its children.
// "Open" is row 0 with children 1 to 8, "Shut" is row 9 with children 10 and 11, and "Top:" is row
// 12, which makes 13. nParent is the caption's index in that list, or -1 at the top level.
TEST(FormReader, EveryKindAndMember)
{
    const CFormDesc d = ParseOk(kEveryKind);
    EXPECT_TRUE(d.m_bHasTitle);
    EXPECT_EQ(d.m_strTitle, u"All");
    // Must stop the test on failure, since the checks below index rows up to 12.
    ASSERT_EQ(d.m_rows.size(), 13u);

    // The key is the row's id if it has one ("t"), otherwise its label. Flags start from
    // ITEMF_DEFAULT and members add or remove bits: "disabled" takes away ITEMF_ENABLED, "hidden"
    // takes away ITEMF_SHOWN and "separator": false takes away ITEMF_SEPARATOR. "hidden": false
    // changes nothing.
    struct Want {
        CFormDesc::Kind kind;
        const char16_t* key;
        UINT flags;
        int parent;
    } const want[] = {
        {CFormDesc::KIND_CAPTION, u"Open", ITEMF_DEFAULT, -1},
        {CFormDesc::KIND_TEXT, u"t", ITEMF_DEFAULT | ITEMF_REQUIRED | ITEMF_UNDERLINE, 0},
        {CFormDesc::KIND_DATE, u"Short:", ITEMF_DEFAULT, 0},
        {CFormDesc::KIND_DATE, u"Long:", ITEMF_DEFAULT, 0},
        {CFormDesc::KIND_DATE, u"Time:", ITEMF_DEFAULT, 0},
        {CFormDesc::KIND_CHECK, u"Check:", ITEMF_SEPARATOR | ITEMF_SHOWN, 0},
        {CFormDesc::KIND_NUMBER, u"Int:", ITEMF_DEFAULT, 0},
        {CFormDesc::KIND_NUMBER, u"Dec:", ITEMF_SHOWN | ITEMF_ENABLED, 0},
        {CFormDesc::KIND_NUMBER, u"Cur:", ITEMF_DEFAULT, 0},
        {CFormDesc::KIND_CAPTION, u"Shut", ITEMF_DEFAULT, -1},
        {CFormDesc::KIND_CHOICE, u"Pick:", ITEMF_DEFAULT | ITEMF_LABELMENU, 9},
        {CFormDesc::KIND_CHOICE, u"None:", ITEMF_SEPARATOR | ITEMF_ENABLED, 9},
        {CFormDesc::KIND_TEXT, u"Top:", ITEMF_DEFAULT, -1},
    };
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.m_rows[i].nKind, want[i].kind);
        EXPECT_EQ(d.m_rows[i].strKey, want[i].key);
        // Compares the whole flag word, so a stray extra bit fails as well as a missing one.
        EXPECT_EQ(d.m_rows[i].nFlags, want[i].flags);
        EXPECT_EQ(d.m_rows[i].nParent, want[i].parent);
        // Captions are left out because FindKey is for rows with values. Captions may even share a
        // label, as the hundred groups named "G" in the row limit test do.
        if (want[i].kind != CFormDesc::KIND_CAPTION) {
            EXPECT_EQ(d.FindKey(want[i].key), (int)i);
        }
    }
    EXPECT_EQ(d.m_rows[1].strLabel, u"Text:");
    // The UTF-8 file text becomes UTF-16, where the emoji takes two units.
    EXPECT_EQ(d.m_rows[1].strText, u"Grüße \U0001F600");
    EXPECT_EQ(d.m_rows[2].dwPickerStyle, 0u);
    EXPECT_EQ(d.m_rows[2].dValue, 38416.0);  // 5 March 2005
    EXPECT_EQ(d.m_rows[3].dwPickerStyle, (DWORD)DTS_LONGDATEFORMAT);
    // Compared as text, because the time of day is a fraction of a day in dValue and has no short
    // exact literal.
    EXPECT_EQ(CFormValues::FormatDate(d.m_rows[3].dValue), "2027-01-04T09:30:15");
    EXPECT_EQ(d.m_rows[4].dwPickerStyle, (DWORD)DTS_TIMEFORMAT);
    // Seconds left out of the file are read as zero and written back as ":00".
    EXPECT_EQ(CFormValues::FormatDate(d.m_rows[4].dValue), "2027-01-04T09:30:00");
    EXPECT_TRUE(d.m_rows[5].bChecked);
    // The three mode names become 0, 1 and 2, the numbers NumberText takes for whole, decimal and
    // currency text.
    EXPECT_EQ(d.m_rows[6].nMode, 0);
    EXPECT_EQ(d.m_rows[6].dValue, -42.0);
    EXPECT_EQ(d.m_rows[7].nMode, 1);
    EXPECT_EQ(d.m_rows[8].nMode, 2);
    EXPECT_EQ(d.m_rows[8].dValue, 0.1);
    // The file says "folded" and the row stores the opposite. A caption without the member starts
    // expanded.
    EXPECT_TRUE(d.m_rows[0].bExpanded);
    EXPECT_FALSE(d.m_rows[9].bExpanded);
    // The selection is a zero-based index into the options, so "C" of A, B, C is 2. A null value
    // gives -1, as row 11 shows.
    EXPECT_EQ(d.m_rows[10].nSel, 2);
    ASSERT_EQ(d.m_rows[10].menu.size(), 2u);
    EXPECT_EQ(d.m_rows[10].menu[0].strText, u"&One");
    EXPECT_EQ(d.m_rows[10].menu[0].strMessage, u"first");
    // An entry without "message" is accepted and gets an empty one.
    EXPECT_EQ(d.m_rows[10].menu[1].strMessage, u"");
    EXPECT_EQ(d.m_rows[11].nSel, -1);
}

// Leaves out the optional members. A choice then has nothing selected (-1) rather than its first
// option, a date is day 0, which is 30 December 1899, in short style, and a number is in integer
// mode.
TEST(FormReader, DefaultsAreTheItemsOwn)
{
    const CFormDesc d = ParseOk(R"({"rows": [{"kind": "choice", "label": "C:", "options": ["x"]},
                                           {"kind": "date", "label": "D:"}, {"kind": "number", "label": "N:"}]})");
    EXPECT_FALSE(d.m_bHasTitle);
    EXPECT_EQ(d.m_rows[0].nSel, -1);
    EXPECT_EQ(d.m_rows[1].dValue, 0.0);
    EXPECT_EQ(d.m_rows[1].dwPickerStyle, 0u);
    EXPECT_EQ(d.m_rows[2].nMode, 0);
}

// Every way a form file can be wrong, with its whole message.
TEST(FormReader, ShapeErrors)
{
    // A message gives the file name, then the path to the faulty member, such as
    // rows[0].options[1]. A member name that does not read as a plain word is put in brackets,
    // quoted and escaped, so the message stays on one line. Ids and labels share one set of keys,
    // so an id "A" clashes with another row's label "A". A null message marks text that must be
    // accepted: there "value" stands before "options", which shows that the order of members does
    // not matter.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"([])", R"(f.json: the form must be a JSON object with "rows")"},
        {R"({})", "f.json: rows: missing"},
        {R"({"rows": {}})", "f.json: rows: must be an array of rows"},
        {R"({"rows": [], "rows": []})", "f.json: rows: given twice"},
        {R"({"rows": [], "colour": 1})", R"(f.json: colour: unknown member (a form has "title" and "rows"))"},
        {R"({"title": 3, "rows": []})", "f.json: title: must be a string"},
        {R"({"rows": [3]})", "f.json: rows[0]: a row must be an object"},
        {R"({"rows": [{"label": "A"}]})", "f.json: rows[0].kind: missing"},
        {R"({"rows": [{"kind": "slider", "label": "A"}]})",
         "f.json: rows[0].kind: unknown kind (caption, text, date, check, number or choice)"},
        {R"({"rows": [{"kind": 1}]})", "f.json: rows[0].kind: unknown kind (caption, text, date, check, number or choice)"},
        {R"({"rows": [{"kind": "text", "label": 5}]})", "f.json: rows[0].label: must be a string"},
        {R"({"rows": [{"kind": "text", "label": "A", "requird": true}]})",
         "f.json: rows[0].requird: unknown member for a text row"},
        {R"({"rows": [{"kind": "text", "label": "A", "required": "yes"}]})", "f.json: rows[0].required: must be true or false"},
        {R"({"rows": [{"kind": "text", "label": "A", "me\nu": 1}]})", R"(f.json: rows[0]["me\nu"]: unknown member for a text row)"},
        {R"({"rows": [], "": 1})", R"(f.json: [""]: unknown member (a form has "title" and "rows"))"},
        {R"({"rows": [{"kind": "text", "label": "A"}, {"kind": "check", "label": "\tA"}, {"kind": "check", "label": "\tA"}]})",
         R"(f.json: rows[2]: another row has the key "\tA"; give one of them an "id")"},
        {R"({"rows": [{"kind": "text", "label": "A", "options": []}]})", "f.json: rows[0].options: unknown member for a text row"},
        {R"({"rows": [{"kind": "text", "label": "A", "rows": []}]})", "f.json: rows[0].rows: unknown member for a text row"},
        {R"({"rows": [{"kind": "text", "label": "A", "value": 3}]})",
         "f.json: rows[0].value: a text row's value must be a string"},
        {R"({"rows": [{"kind": "text", "label": "A", "value": "a\u0000b"}]})",
         "f.json: rows[0].value: a text cannot hold the character U+0000"},
        {R"({"rows": [{"kind": "text", "required": true}]})", "f.json: rows[0]: a required row needs a label"},
        {R"({"rows": [{"kind": "text", "id": "x", "label": "", "required": true}]})",
         "f.json: rows[0]: a required row needs a label"},
        {R"({"rows": [{"kind": "check"}]})", R"(f.json: rows[0]: a row without a label needs an "id")"},
        {R"({"rows": [{"kind": "check", "id": ""}]})", "f.json: rows[0].id: must not be empty"},
        {R"({"rows": [{"kind": "text", "label": "A"}, {"kind": "check", "label": "A"}]})",
         R"(f.json: rows[1]: another row has the key "A"; give one of them an "id")"},
        {R"({"rows": [{"kind": "text", "label": "A"}, {"kind": "check", "label": "B", "id": "A"}]})",
         R"(f.json: rows[1]: another row has the key "A"; give one of them an "id")"},
        {R"({"rows": [{"kind": "caption", "label": "G", "rows": [{"kind": "caption", "label": "H"}]}]})",
         "f.json: rows[0].rows[0]: a caption cannot be inside another caption's rows"},
        {R"({"rows": [{"kind": "caption", "label": "G", "value": 1}]})", "f.json: rows[0].value: a caption has no value"},
        {R"({"rows": [{"kind": "caption", "label": "G", "rows": [{"kind": "text"}]}]})",
         R"(f.json: rows[0].rows[0]: a row without a label needs an "id")"},
        {R"({"rows": [{"kind": "caption", "label": "G", "folded": 1}]})", "f.json: rows[0].folded: must be true or false"},
        {R"({"rows": [{"kind": "date", "label": "D", "style": "medium"}]})",
         R"(f.json: rows[0].style: must be "short", "long" or "time")"},
        {R"({"rows": [{"kind": "number", "label": "N", "mode": 2}]})",
         R"(f.json: rows[0].mode: must be "integer", "decimal" or "currency")"},
        {R"({"rows": [{"kind": "number", "label": "N", "value": "3"}]})",
         "f.json: rows[0].value: a number row's value must be a finite number"},
        {R"({"rows": [{"kind": "check", "label": "C", "value": 1}]})",
         "f.json: rows[0].value: a check row's value must be true or false"},
        {R"({"rows": [{"kind": "choice", "label": "C", "options": ["a", "b"], "value": "c"}]})",
         R"(f.json: rows[0].value: "c" is not one of the row's options)"},
        {R"({"rows": [{"kind": "choice", "label": "C", "value": "a", "options": ["a"]}]})", nullptr},
        {R"({"rows": [{"kind": "choice", "label": "C", "options": ["a", "b"], "value": 1}]})",
         "f.json: rows[0].value: a choice row's value must be one of its options or null"},
        {R"({"rows": [{"kind": "choice", "label": "C", "options": "a"}]})", "f.json: rows[0].options: must be an array of strings"},
        {R"({"rows": [{"kind": "choice", "label": "C", "options": ["a", 2]}]})", "f.json: rows[0].options[1]: must be a string"},
        {R"({"rows": [{"kind": "choice", "label": "C", "options": ["a", "b", "a"]}]})",
         R"(f.json: rows[0].options[2]: the option "a" is listed twice)"},
        {R"({"rows": [{"kind": "text", "label": "A", "menu": {}}]})",
         R"(f.json: rows[0].menu: must be an array of {"text", "message"} entries)"},
        {R"({"rows": [{"kind": "text", "label": "A", "menu": [{"message": "m"}]}]})", "f.json: rows[0].menu[0].text: missing or empty"},
        {R"({"rows": [{"kind": "text", "label": "A", "menu": [{"text": "t", "box": 1}]}]})",
         R"(f.json: rows[0].menu[0].box: unknown member (an entry has "text" and "message"))"},
    };
    for (const auto& c : cases) {
        // A new description for each case, so rows or keys of one case cannot influence the next.
        CFormDesc desc;
        std::string err;
        const bool ok = desc.Parse(c.text, "f.json", &err);
        if (c.message == nullptr) {
            EXPECT_TRUE(ok) << c.text << ": " << err;
            continue;
        }
        EXPECT_FALSE(ok) << c.text;
        // The whole message is compared, so a change of wording in the reader has to be repeated
        // in this table.
        EXPECT_EQ(err, c.message) << c.text;
    }
}

// Checks the date rules twice, in ParseDate itself and through a date row of a form, so the two
// cannot drift apart.
TEST(FormReader, DatesOutOfTheCalendarAreRefused)
{
    // Covers days that do not exist (2005 is no leap year), years outside 100 to 9999, times past
    // 23:59:59 and shapes close to the right one: a one-digit month, a blank instead of "T", an
    // hour without minutes, a zone letter and an empty string.
    const char* bad[] = {"2005-02-29", "2005-13-01", "0099-12-31", "2005-03-05T24:00", "2005-03-05T10:60",
                         "2005-03-05T10:00:60", "2005-3-5", "2005-03-05 10:00", "2005-03-05T10", "2005-03-05T10:00:00Z",
                         "10000-01-01", ""};
    for (const char* s : bad) {
        double d = 0;
        EXPECT_FALSE(CFormValues::ParseDate(s, &d)) << s;
        // Looks for the start of the complaint, not the whole message, because the rest spells out
        // the accepted formats. MismatchesLeaveTheFormUnchanged compares that wording in full.
        EXPECT_NE(FormError(std::string(R"({"rows": [{"kind": "date", "label": "D", "value": ")") + s + "\"}]}")
                      .find("rows[0].value: a date row's value must be a date"),
                  std::string::npos)
            << s;
    }
    // Writing back normalises the text. A time of midnight is dropped, so "2005-03-05T00:00:00"
    // returns as "2005-03-05", and any other time gets its seconds. The 1800 case lies before day
    // 0 and so covers a negative day number with a time part.
    const struct {
        const char* text;
        const char* again;  // as written back
    } good[] = {{"2004-02-29", "2004-02-29"}, {"0100-01-01", "0100-01-01"}, {"9999-12-31T23:59:59", "9999-12-31T23:59:59"},
                {"1899-12-30", "1899-12-30"}, {"1800-06-01T12:00", "1800-06-01T12:00:00"}, {"2005-03-05T00:00:00", "2005-03-05"}};
    for (const auto& g : good) {
        double d = 0;
        // Without a successful parse d would still be 0, and formatting it would only add a
        // misleading second failure.
        ASSERT_TRUE(CFormValues::ParseDate(g.text, &d)) << g.text;
        EXPECT_EQ(CFormValues::FormatDate(d), g.again);
    }
}

// Syntax errors name the line and the column (in characters) where the reader stopped.
TEST(FormReader, SyntaxErrorsNameLineAndColumn)
{
    // Columns start at 1 and count characters, not bytes: in the "äöü" case the stray comma is at
    // column 27, though it is the thirtieth byte. The column is where reading stopped. For the
    // unexpected "label" in the first case that is its closing quote, while for the number
    // overflow it is the first digit. Bytes that are not valid UTF-8 get a message of their own,
    // even where the text is not JSON either, as with the overlong slash.
    const struct {
        std::string text;
        const char* prefix;
    } cases[] = {
        {"{\n  \"rows\": [\n    {\"kind\": \"text\" \"label\": \"B\"}\n  ]\n}", "f.json:3:27: not JSON: "},
        {"{\"rows\": [", "f.json:1:11: not JSON: "},  // one past the end
        {"", "f.json:1:1: not JSON: "},
        {"{\"rows\": []} x", "f.json:1:14: not JSON: "},
        {"{\"rows\": [{\"kind\": \"number\", \"label\": \"N\", \"value\": 1e400}]}",
         "f.json:1:53: not JSON: number overflow parsing '1e400'"},
        {"{\"title\": \"äöü\", \"rows\": [,]}", "f.json:1:27: not JSON: "},
        {"{\"rows\":\n [\n  {\"kind\": \"text\", \"label\": tru}]}", "f.json:3:32: not JSON: "},
        {"{\"rows\": [], \"title\": \"a\xff\"}", "f.json:1:25: not UTF-8"},
        {"\n\n  \xc0\xaf", "f.json:3:3: not UTF-8"},          // an overlong "/"
        {"{\"title\": \"\xed\xa0\x80\"}", "f.json:1:12: not UTF-8"},  // a surrogate
        {"{\"title\": \"\\ud800\", \"rows\": []}", "f.json:1:18: not JSON: "},  // a lone escaped surrogate
    };
    for (const auto& c : cases) {
        const std::string err = FormError(c.text);
        // Compares just the beginning, since what follows "not JSON: " may be the JSON library's
        // own wording. rfind with position 0 tests for a prefix without searching the rest.
        EXPECT_EQ(err.rfind(c.prefix, 0), 0u) << c.text << "\n" << err;
        EXPECT_EQ(err.find('\n'), std::string::npos) << err;
        // The library starts its exception texts with a tag of this form, which must be cut off
        // before the text reaches the user.
        EXPECT_EQ(err.find("[json.exception"), std::string::npos) << err;
    }
}

// Gives each test its own new directory under /tmp and removes it with its contents afterwards, so
// tests cannot see each other's files.
class FormFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/qv_forms_XXXXXX";
        // mkdtemp writes the final name over the X characters, so tmpl has to be a writable array
        // and not a pointer to a literal. A failure here keeps the test body from running.
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
    }
    void TearDown() override { fs::remove_all(m_dir); }
    // Writes the bytes unchanged and returns the full path. The stream is a temporary, so the file
    // is flushed and closed at the end of that statement, before a caller can read it.
    std::string Put(const std::string& name, const std::string& bytes)
    {
        const std::string path = m_dir + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string m_dir;
};

TEST_F(FormFiles, FilesThatCannotBeRead)
{
    // One byte over the limit: 16 MiB is 16777216 bytes, and the expected message names 16777217.
    const std::string big = Put("big.json", std::string(CJsonFile::kMaxBytes + 1, ' '));
    // The form itself is 12 bytes long and blanks fill it up to exactly kMaxBytes. JSON allows
    // blanks after the value, so size is the one thing under test.
    const std::string limit = Put("limit.json", "{\"rows\": []}" + std::string(CJsonFile::kMaxBytes - 12, ' '));
    fs::create_directory(m_dir + "/folder");
    // Opening a path is not enough to be accepted: a directory and a device are refused as well.
    // The ending of the "cannot read" messages is the system's own error text.
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {m_dir + "/missing.json", m_dir + "/missing.json: cannot read: No such file or directory"},
        {m_dir + "/folder", m_dir + "/folder: not a regular file"},
        {"/dev/null", "/dev/null: not a regular file"},
        {big, big + ": too large (16777217 bytes, at most 16 MiB)"},
        // A name that would break the line is quoted and escaped.
        {m_dir + "/a\nb.json", "\"" + m_dir + "/a\\nb.json\": cannot read: No such file or directory"},
    };
    for (const auto& c : cases) {
        CFormDesc desc;
        std::string err;
        EXPECT_FALSE(desc.Load(c.path, &err)) << c.path;
        EXPECT_EQ(err, c.message);
    }
    CFormDesc desc;
    std::string err;
    // A file of exactly the limit must load, so the limit is inclusive.
    EXPECT_TRUE(desc.Load(limit, &err)) << err;
}

// The row limit counts every row, children included.
TEST_F(FormFiles, AHundredThousandRowsAndNoMore)
{
    // Builds the given number of captions, each holding perGroup check rows, and optionally one
    // more row at the top level. The counter n runs on across the groups, because ids must be
    // unique in the whole form and not just within a caption.
    auto form = [](size_t groups, size_t perGroup, bool extra) {
        std::string s = "{\"rows\": [";
        size_t n = 0;
        for (size_t g = 0; g < groups; ++g) {
            s += (g ? "," : "") + std::string("{\"kind\":\"caption\",\"label\":\"G\",\"rows\":[");
            for (size_t i = 0; i < perGroup; ++i)
                s += (i ? "," : "") + std::string("{\"kind\":\"check\",\"id\":\"") + std::to_string(n++) + "\"}";
            s += "]}";
        }
        if (extra)
            s += ",{\"kind\":\"text\",\"label\":\"one more\"}";
        return s + "]}";
    };
    CFormDesc desc;
    std::string err;
    // 100 captions and 100 times 999 children make exactly 100000 rows, the most that is accepted.
    ASSERT_TRUE(desc.Parse(form(100, 999, false), "f.json", &err)) << err;
    EXPECT_EQ(desc.m_rows.size(), 100000u);
    // The ids run from 0 to 99899. The last one sits at index 99999 because the 100 captions take
    // places in the list too.
    EXPECT_EQ(desc.FindKey(u"99899"), 99999);
    EXPECT_FALSE(desc.Parse(form(100, 999, true), "f.json", &err));
    // The index is the place in the file's outer "rows" array, behind the hundred captions, and
    // not the place in the flat list, which would be 100000.
    EXPECT_EQ(err, "f.json: rows[100]: too many rows (at most 100000)");
    EXPECT_EQ(desc.m_rows.size(), 100000u);  // a failed read leaves the description as it was
}

// The form shared by the values tests. The caption takes index 0, so the value rows are 1 to 5 in
// the order written here. The date row has both an id and a label, which lets the tests show that
// its id alone is its key.
const char* kSmallForm = R"({"rows": [
  {"kind": "caption", "label": "G", "rows": [
    {"kind": "text", "label": "Name:", "value": "old"},
    {"kind": "date", "id": "when", "label": "When:", "style": "time"},
    {"kind": "check", "label": "Done:"},
    {"kind": "number", "label": "Sum:", "mode": "currency", "value": 5},
    {"kind": "choice", "label": "Fruit:", "options": ["Apples", "Pears"], "value": "Apples"}
  ]}]})";

TEST(FormValuesFile, WrittenInRowOrderAndReadBack)
{
    CFormDesc d = ParseOk(kSmallForm);
    // The caption has no entry of its own, and its children are not nested under it. A date that
    // was not set is written as day 0, and with the date part even though the row shows a time.
    EXPECT_EQ(CFormValues::Format(d), "{\n"
                                      "  \"Name:\": \"old\",\n"
                                      "  \"when\": \"1899-12-30\",\n"
                                      "  \"Done:\": false,\n"
                                      "  \"Sum:\": 5,\n"
                                      "  \"Fruit:\": \"Apples\"\n"
                                      "}\n");
    // The new values are picked to be hard to carry through text: a quote, a backslash, a tab and
    // an emoji, a date with a fraction (noon), a number without an exact binary form and a choice
    // with nothing selected.
    d.m_rows[1].strText = u"\"new\" \\ ä\t😀";
    d.m_rows[2].dValue = 38416.5;
    d.m_rows[3].bChecked = true;
    d.m_rows[4].dValue = -0.1;
    d.m_rows[5].nSel = -1;
    const std::string text = CFormValues::Format(d);

    // Starts again from the form's own values, so a value that was not written or not applied
    // shows up. Clearing the choice, for example, has to be stored explicitly, or "Apples" would
    // stay selected.
    CFormDesc again = ParseOk(kSmallForm);
    nlohmann::json doc;
    std::string err;
    ASSERT_TRUE(CJsonFile::Parse(text, "v.json", &doc, &err)) << err;
    ASSERT_TRUE(CFormValues::Apply(doc, "v.json", &again, &err)) << err;
    EXPECT_EQ(again.m_rows[1].strText, d.m_rows[1].strText);
    // Exact equality is intended: noon is half a day, which a double holds without loss.
    EXPECT_EQ(again.m_rows[2].dValue, 38416.5);
    EXPECT_TRUE(again.m_rows[3].bChecked);
    // The number must come back as the same double, so the file needs enough digits to identify
    // it.
    EXPECT_EQ(again.m_rows[4].dValue, -0.1);
    EXPECT_EQ(again.m_rows[5].nSel, -1);
    // Writing what was read gives the same text, so loading and saving without a change does not
    // alter the file.
    EXPECT_EQ(CFormValues::Format(again), text);
}

// Apply is all or nothing: one bad entry refuses the whole document. In the case with "Age:", the
// entry for "Name:" would be fine by itself but must not take effect.
TEST(FormValuesFile, MismatchesLeaveTheFormUnchanged)
{
    // A row is found by its key alone. "When:" is refused because that row has the id "when", and
    // "G" because a caption has no value. Null clears a choice but is no value for a number.
    // Messages name the row's key in quotes instead of a path into the file.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"([1])", "v.json: the values must be a JSON object keyed by row"},
        {R"({"Name:": "x", "Age:": 3})", R"(v.json: "Age:": the form has no value row with this id or label)"},
        {R"({"a\nb": 1})", R"(v.json: "a\nb": the form has no value row with this id or label)"},
        {R"({"G": null})", R"(v.json: "G": the form has no value row with this id or label)"},
        {R"({"When:": "2005-03-05"})", R"(v.json: "When:": the form has no value row with this id or label)"},
        {R"({"Name:": 1})", R"(v.json: "Name:": a text row's value must be a string)"},
        {R"({"when": "5.3.2005"})",
         R"(v.json: "when": a date row's value must be a date "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM[:SS]" from the year 100 to 9999)"},
        {R"({"Done:": "yes"})", R"(v.json: "Done:": a check row's value must be true or false)"},
        {R"({"Sum:": null})", R"(v.json: "Sum:": a number row's value must be a finite number)"},
        {R"({"Fruit:": "Plums"})", R"(v.json: "Fruit:": "Plums" is not one of the row's options)"},
        {R"({"Fruit:": 0})", R"(v.json: "Fruit:": a choice row's value must be one of its options or null)"},
    };
    for (const auto& c : cases) {
        CFormDesc d = ParseOk(kSmallForm);
        nlohmann::json doc;
        std::string err;
        // The text itself is valid JSON in each case, so the error compared below comes from Apply
        // and not from the parser.
        ASSERT_TRUE(CJsonFile::Parse(c.text, "v.json", &doc, &err)) << err;
        EXPECT_FALSE(CFormValues::Apply(doc, "v.json", &d, &err)) << c.text;
        EXPECT_EQ(err, c.message);
        EXPECT_EQ(d.m_rows[1].strText, u"old") << c.text;
    }
}

// A values file may be absent, for instance before the first save, and the form then keeps its own
// values. A missing form file, by contrast, is an error in CFormDesc::Load.
TEST_F(FormFiles, AValuesFileThatDoesNotExistYetIsNoError)
{
    CFormDesc d = ParseOk(kSmallForm);
    std::string err;
    EXPECT_TRUE(CFormValues::Load(m_dir + "/none.json", &d, &err)) << err;
    EXPECT_EQ(d.m_rows[1].strText, u"old");
    EXPECT_FALSE(CFormValues::Load(Put("v.json", "{\n\"Name:\": \"new\",\n}"), &d, &err));
    EXPECT_EQ(err.rfind(m_dir + "/v.json:3:1: not JSON: ", 0), 0u) << err;
    // The same description is used again after the failed load, and a good file then changes it as
    // usual.
    EXPECT_TRUE(CFormValues::Load(Put("w.json", "{\"Name:\": \"new\"}"), &d, &err)) << err;
    EXPECT_EQ(d.m_rows[1].strText, u"new");
}

} // namespace
