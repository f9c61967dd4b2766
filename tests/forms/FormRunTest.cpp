// Forms from files in the real application on a headless device: the demo form as a file against the
// compiled demo, every kind and flag from the file to the rows, the values file and back, and a form
// of 100,000 rows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <typeinfo>

#include "format/DateItem.h"
#include "format/NumberItem.h"
#include "forms/FormItemList.h"
#include "forms/FormSession.h"
#include "items/CaptionItem.h"
#include "items/CheckItem.h"
#include "items/ChoiceItem.h"
#include "items/TextItem.h"
#include "tests/hostile/AppDriver.h"
#include "win/probe.h"

namespace fs = std::filesystem;
using qvhostile::AppDriver;

namespace {

BOOL CALLBACK FindList(HWND h, LPARAM lp)
{
    auto** out = reinterpret_cast<CItemListCtrl**>(lp);
    if (!*out)
        *out = dynamic_cast<CItemListCtrl*>(CWnd::FromHandlePermanent(h));
    return TRUE;
}

BOOL CALLBACK FindListInTop(HWND h, LPARAM lp)
{
    EnumChildWindows(h, FindList, lp);
    return TRUE;
}

// The item list of the open form (compiled demo or file), or null.
CItemListCtrl* OpenList()
{
    CItemListCtrl* list = nullptr;
    EnumWindows(FindListInTop, reinterpret_cast<LPARAM>(&list));
    return list;
}

// Everything a row's item holds, one line.
std::string Describe(CListItem* p)
{
    std::ostringstream o;
    o << typeid(*p).name() << " " << plat::win::Quote(p->m_strLabel.GetString()) << " flags=" << p->m_nFlags;
    if (auto* c = dynamic_cast<CCaptionItem*>(p)) {
        o << " expanded=" << c->m_bExpanded << " children=";
        for (CListItem* child : c->m_children)
            o << plat::win::Quote(child->m_strLabel.GetString()) << ",";
    } else if (auto* t = dynamic_cast<CTextItem*>(p)) {
        o << " value=" << plat::win::Quote(t->m_strValue.GetString());
    } else if (auto* d = dynamic_cast<CDateItem*>(p)) {
        o << " style=" << d->m_dwPickerStyle << " value=" << d->m_value.m_dt << " status=" << d->m_value.m_status;
    } else if (auto* k = dynamic_cast<CCheckItem*>(p)) {
        o << " checked=" << k->m_bChecked;
    } else if (auto* n = dynamic_cast<CNumberItem*>(p)) {
        o << " mode=" << n->m_nMode << " value=" << n->m_dValue;
    } else if (auto* ch = dynamic_cast<CChoiceItem*>(p)) {
        o << " sel=" << ch->m_nSel << " options=";
        for (const auto& opt : ch->m_options)
            o << plat::win::Quote(opt.strText.GetString()) << "/" << opt.dwData << ",";
    }
    return o.str();
}

std::string DescribeRows()
{
    CItemListCtrl* list = OpenList();
    if (list == nullptr)
        return "no list";
    std::string s;
    for (int i = 0; i < list->GetItemCount(); ++i)
        s += Describe(list->GetItem(i)) + "\n";
    return s;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class FormRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/qv_formrun_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        m_values = m_dir + "/values.json";
    }
    void TearDown() override
    {
        CFormSession::SetActive(nullptr);
        fs::remove_all(m_dir);
    }
    std::string Put(const std::string& name, const std::string& bytes)
    {
        const std::string path = m_dir + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Reads the form and the values file afresh (as a new start of the program does) and makes the
    // session the one "Show Form" opens.
    void Start(const std::string& formPath, bool withValues = true)
    {
        std::string err;
        ASSERT_TRUE(m_session.Load(formPath, withValues ? m_values : "", &err)) << err;
        CFormSession::SetActive(&m_session);
    }
    // What a screen shows: its dump, pixels and rows; taken inside a step.
    struct Seen {
        std::string dump, rows;
        std::vector<uint32_t> pixels;
    };
    void See(Seen* out)
    {
        m_app.Step([this, out] {
            out->dump = m_app.Device().Dump();
            out->rows = DescribeRows();
            for (int y = 0; y < m_app.Device().Height(); ++y)
                for (int x = 0; x < m_app.Device().Width(); ++x)
                    out->pixels.push_back(m_app.Device().Pixel(x, y));
        });
    }
    void TapOk() { m_app.TapOn(u"OK"); }

    AppDriver m_app;
    CFormSession m_session;
    std::string m_dir, m_values;
};

// The demo form as a file opens the compiled demo's rows: the same dump, the same pixels, the same
// items with the same settings, the same item menu and message box.
TEST_F(FormRun, DemoFileIsTheCompiledDemo)
{
    auto run = [this](std::vector<Seen>* seen) {
        seen->resize(4);
        m_app.OpenForm();
        See(&(*seen)[0]);
        m_app.TapCell(9, 0);  // the label of "Selection:": its item menu
        See(&(*seen)[1]);
        m_app.TapOn(u"Edit");
        See(&(*seen)[2]);
        m_app.TapOn(u"OK");  // the message box
        m_app.TapCell(0, 0);  // fold "User"
        See(&(*seen)[3]);
        m_app.Run();
    };
    std::vector<Seen> compiled, file;
    run(&compiled);
    Start(QV_SOURCE_DIR "/examples/demo.json", false);
    run(&file);
    ASSERT_EQ(compiled.size(), file.size());
    for (size_t i = 0; i < compiled.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(compiled[i].dump, file[i].dump);
        EXPECT_EQ(compiled[i].rows, file[i].rows);
        EXPECT_TRUE(compiled[i].pixels == file[i].pixels);
    }
    EXPECT_NE(compiled[0].dump.find("rows=10 "), std::string::npos);
    EXPECT_NE(compiled[1].dump.find("menu \"&Add\" \"&Edit\" \"&Delete\""), std::string::npos);
    EXPECT_NE(compiled[2].dump.find("msgbox caption=\"Option\" text=\"Edit item\""), std::string::npos);
    EXPECT_NE(compiled[3].dump.find("rows=6 "), std::string::npos);
}

// One row of every kind and every flag. The values file that OK writes holds the form's values; a
// values file with other values shows them at the next start.
const char* kEveryKind = R"({
  "title": "Every kind",
  "rows": [
    {"kind": "caption", "label": "Open", "rows": [
      {"kind": "text", "id": "t", "label": "Text:", "value": "Grüße", "required": true, "underline": true},
      {"kind": "date", "label": "Short:", "value": "2005-03-05"},
      {"kind": "date", "label": "Long:", "style": "long", "value": "2027-01-04"},
      {"kind": "date", "label": "Time:", "style": "time", "value": "2027-01-04T09:30:15"},
      {"kind": "check", "label": "Check:", "value": true, "disabled": true},
      {"kind": "check", "label": "Hidden:", "hidden": true},
      {"kind": "number", "label": "Int:", "mode": "integer", "value": -42},
      {"kind": "number", "label": "Dec:", "mode": "decimal", "value": 1234.5, "separator": false},
      {"kind": "number", "label": "Cur:", "mode": "currency", "value": 7}
    ]},
    {"kind": "caption", "label": "Shut", "folded": true, "rows": [
      {"kind": "text", "label": "Inside:"}
    ]},
    {"kind": "choice", "label": "Pick:", "options": ["A", "B", "C"], "value": "C", "labelMenu": true,
     "menu": [{"text": "&Say", "message": "Said"}]},
    {"kind": "choice", "label": "None:", "options": ["A"]},
    {"kind": "text", "label": "Top hidden:", "hidden": true}
  ]
})";

TEST_F(FormRun, EveryKindAndFlagRoundTrips)
{
    const std::string form = Put("form.json", kEveryKind);
    Start(form);
    Seen first, menu, again;
    m_app.OpenForm();
    See(&first);
    m_app.TapCell(10, 0);
    See(&menu);
    m_app.TapOn(u"Say");
    m_app.TapOn(u"OK");
    TapOk();
    m_app.Run();

    const char* rows[] = {
        "titlebar \"Every kind\" ok=yes",
        "rows=12 ",
        "row 0 \"Open\" \"\"",
        "row 1 \"Text:\" \"Grüße\"",
        "row 2 \"Short:\" \"3/5/2005\"",
        "row 3 \"Long:\" \"Monday, January 04, 2027\"",
        "row 4 \"Time:\" \"9:30:15 AM\"",
        "row 5 \"Check:\" \"\"",
        "row 6 \"Int:\" \"-42\"",
        "row 7 \"Dec:\" \"1,234.50\"",
        "row 8 \"Cur:\" \"$7.00\"",
        "row 9 \"Shut\" \"\"",
        "row 10 \"Pick:\" \"C\"",
        "row 11 \"None:\" \"\"",
    };
    for (const char* r : rows)
        EXPECT_NE(first.dump.find(r), std::string::npos) << r << "\n" << first.dump;
    EXPECT_EQ(first.dump.find("Hidden:"), std::string::npos);
    EXPECT_EQ(first.dump.find("Inside:"), std::string::npos);
    EXPECT_NE(menu.dump.find("menu \"&Say\" grayed="), std::string::npos) << menu.dump;

    // The flags as the items carry them, row by row (the hidden row is listed by no caption).
    const char* flags[] = {"flags=7 ", "flags=31 ", "flags=7 ", "flags=7 ", "flags=7 ", "flags=3 ", "flags=7 ",
                           "flags=6 ", "flags=7 ", "flags=7 expanded=0", "flags=39 ", "flags=7 "};
    std::istringstream lines(first.rows);
    std::string line;
    for (const char* f : flags) {
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_NE(line.find(f), std::string::npos) << f << " in " << line;
    }

    EXPECT_EQ(ReadFile(m_values), "{\n"
                                  "  \"t\": \"Grüße\",\n"
                                  "  \"Short:\": \"2005-03-05\",\n"
                                  "  \"Long:\": \"2027-01-04\",\n"
                                  "  \"Time:\": \"2027-01-04T09:30:15\",\n"
                                  "  \"Check:\": true,\n"
                                  "  \"Hidden:\": false,\n"
                                  "  \"Int:\": -42,\n"
                                  "  \"Dec:\": 1234.5,\n"
                                  "  \"Cur:\": 7,\n"
                                  "  \"Inside:\": \"\",\n"
                                  "  \"Pick:\": \"C\",\n"
                                  "  \"None:\": null,\n"
                                  "  \"Top hidden:\": \"\"\n"
                                  "}\n");

    // Other values for every kind, read at the next start.
    Put("values.json", R"({"t": "Hallo", "Short:": "2010-12-24", "Long:": "2000-02-29", "Time:": "2000-01-01T23:05:00",
                          "Check:": false, "Int:": 7, "Dec:": -0.25, "Cur:": 1e6, "Inside:": "in", "Pick:": "A",
                          "None:": "A"})");
    Start(form);
    m_app.OpenForm();
    m_app.TapCell(9, 0);  // unfold "Shut"
    See(&again);
    m_app.Run();
    const char* now[] = {
        "row 1 \"Text:\" \"Hallo\"",   "row 2 \"Short:\" \"12/24/2010\"", "row 3 \"Long:\" \"Tuesday, February 29, 2000\"",
        "row 4 \"Time:\" \"11:05:00 PM\"", "row 6 \"Int:\" \"7\"",        "row 7 \"Dec:\" \"-0.25\"",
        "row 8 \"Cur:\" \"$1,000,000.00\"", "row 10 \"Inside:\" \"in\"",  "row 11 \"Pick:\" \"A\"",
        "row 12 \"None:\" \"A\"",
    };
    for (const char* r : now)
        EXPECT_NE(again.dump.find(r), std::string::npos) << r << "\n" << again.dump;
    EXPECT_NE(again.rows.find("CCheckItem \"Check:\" flags=3 checked=0"), std::string::npos) << again.rows;
}

// Values typed into the form reach the file only through OK; the next opening in the same run
// and the next start show them.
TEST_F(FormRun, OnlyOkWritesAndTheNextOpeningShowsTheValues)
{
    const std::string form = Put("form.json", kEveryKind);
    Start(form);
    m_app.OpenForm();
    m_app.TapCell(1, 1);
    m_app.Key(VK_END);
    m_app.Type(u" mehr");
    m_app.TapCell(10, 1);  // drops the choice list
    m_app.Key(VK_UP);
    m_app.TapCell(0, 1);   // ends the choice's edit
    m_app.Step([] { ::SendMessageW(::GetParent(OpenList()->m_hWnd), WM_CLOSE, 0, 0); });  // not OK
    m_app.Run();
    EXPECT_FALSE(fs::exists(m_values));

    Seen reopened;
    m_app.OpenForm();
    m_app.TapCell(1, 1);
    m_app.Key(VK_END);
    m_app.Type(u" mehr");
    m_app.TapCell(10, 1);
    m_app.Key(VK_UP);
    TapOk();
    m_app.OpenForm();
    See(&reopened);
    m_app.Run();
    EXPECT_NE(reopened.dump.find("row 1 \"Text:\" \"Grüße mehr\""), std::string::npos) << reopened.dump;
    EXPECT_NE(reopened.dump.find("row 10 \"Pick:\" \"B\""), std::string::npos) << reopened.dump;
    const std::string written = ReadFile(m_values);
    EXPECT_NE(written.find("\"t\": \"Grüße mehr\""), std::string::npos) << written;
    EXPECT_NE(written.find("\"Pick:\": \"B\""), std::string::npos) << written;

    Seen restarted;
    Start(form);
    m_app.OpenForm();
    See(&restarted);
    m_app.Run();
    EXPECT_NE(restarted.dump.find("row 1 \"Text:\" \"Grüße mehr\""), std::string::npos) << restarted.dump;
}

// Without a values file every opening starts from the form's own values, as the demo does.
TEST_F(FormRun, WithoutAValuesFileEachOpeningStartsAfresh)
{
    Start(Put("form.json", kEveryKind), false);
    Seen second;
    m_app.OpenForm();
    m_app.TapCell(1, 1);
    m_app.Type(u"neu");
    TapOk();
    m_app.OpenForm();
    See(&second);
    m_app.Run();
    EXPECT_NE(second.dump.find("row 1 \"Text:\" \"Grüße\""), std::string::npos) << second.dump;
    EXPECT_FALSE(fs::exists(m_values));
}

TEST_F(FormRun, AHundredThousandRowsOpen)
{
    std::string s = "{\"rows\": [";
    for (int g = 0; g < 100; ++g) {
        s += (g ? "," : "") + std::string("{\"kind\":\"caption\",\"label\":\"Group ") + std::to_string(g) + "\",\"rows\":[";
        for (int i = 0; i < 999; ++i)
            s += (i ? "," : "") + std::string("{\"kind\":\"number\",\"label\":\"Row ") + std::to_string(g * 999 + i) +
                 "\",\"value\":" + std::to_string(i) + "}";
        s += "]}";
    }
    Start(Put("big.json", s + "]}"), false);
    Seen seen;
    m_app.OpenForm();
    m_app.Key(VK_END);
    See(&seen);
    m_app.Run();
    EXPECT_NE(seen.dump.find("rows=100000 "), std::string::npos);
    EXPECT_NE(seen.dump.find("row 99999 \"Row 99899\" \"998\""), std::string::npos);
}

} // namespace

// On a screen too short for the item menu below "Selection:", a form file's item menu opens above
// its row as the compiled demo's does, leaving the row and its pressed marker in sight.
TEST(FormRunShortScreen, ItemMenuOpensAboveItsRowLikeTheCompiledDemos)
{
    auto menuScreen = [](bool fromFile) {
        CFormSession session;
        if (fromFile) {
            std::string err;
            EXPECT_TRUE(session.Load(QV_SOURCE_DIR "/examples/demo.json", "", &err)) << err;
            CFormSession::SetActive(&session);
        }
        AppDriver app(240, 240);
        app.OpenForm();
        app.TapCell(9, 0);
        std::vector<uint32_t> pixels;
        app.Step([&] {
            EXPECT_NE(app.Device().Dump().find("menu \"&Add\""), std::string::npos);
            for (int y = 0; y < app.Device().Height(); ++y)
                for (int x = 0; x < app.Device().Width(); ++x)
                    pixels.push_back(app.Device().Pixel(x, y));
        });
        app.Run();
        CFormSession::SetActive(nullptr);
        return pixels;
    };
    const std::vector<uint32_t> compiled = menuScreen(false);
    const std::vector<uint32_t> file = menuScreen(true);
    ASSERT_FALSE(compiled.empty());
    EXPECT_TRUE(compiled == file);
}
