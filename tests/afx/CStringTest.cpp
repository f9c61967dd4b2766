// CString: sharing and copy-on-write, null and empty, comparison, concatenation, buffers, resources.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx/afxwin.h"
#include "win/resources.h"

TEST(CString, NullAndEmptyAreTheSame) {
    CString a(static_cast<LPCWSTR>(nullptr)), b, c(u"");
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.GetLength(), 0);
    EXPECT_EQ(a, b);
    EXPECT_EQ(b, c);
    EXPECT_EQ(static_cast<LPCWSTR>(a)[0], 0);
}

TEST(CString, CopiesShareUntilOneIsWritten) {
    CString a(u"Apples");
    CString b = a;
    EXPECT_EQ(static_cast<LPCWSTR>(a), static_cast<LPCWSTR>(b));
    EXPECT_EQ(a.GetRefCount(), 2);
    b += u" and pears";
    EXPECT_NE(static_cast<LPCWSTR>(a), static_cast<LPCWSTR>(b));
    EXPECT_EQ(a, u"Apples");
    EXPECT_EQ(b, u"Apples and pears");
    EXPECT_EQ(a.GetRefCount(), 1);

    CString c = a;
    LPWSTR p = c.GetBuffer(10);
    p[0] = u'a';
    c.ReleaseBuffer();
    EXPECT_EQ(a, u"Apples");
    EXPECT_EQ(c, u"apples");
}

TEST(CString, SelfAppendAndAssignFromOwnText) {
    CString a(u"ab");
    a += a;
    EXPECT_EQ(a, u"abab");
    a = static_cast<LPCWSTR>(a) + 2;  // a pointer into its own buffer
    EXPECT_EQ(a, u"ab");
}

TEST(CString, ComparisonAndConcatenation) {
    struct Case {
        LPCWSTR a, b;
        int sign;
    } cases[] = {{u"a", u"b", -1}, {u"b", u"a", 1}, {u"abc", u"abc", 0}, {u"ab", u"abc", -1}, {u"", u"a", -1}};
    for (const Case& c : cases) {
        CString s(c.a);
        int r = s.Compare(c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign);
        EXPECT_EQ(s == c.b, c.sign == 0);
        EXPECT_EQ(s < CString(c.b), c.sign < 0);
    }
    CString x = CString(u"First") + u' ' + u"name" + CString(u":");
    EXPECT_EQ(x, u"First name:");
    EXPECT_EQ(u"Last " + CString(u"name"), u"Last name");
}

TEST(CString, BufferLengthAndSubstrings) {
    CString s;
    LPWSTR p = s.GetBuffer(5);
    p[0] = u'1';
    p[1] = u'2';
    p[2] = 0;
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 2);
    p = s.GetBuffer(5);
    s.ReleaseBuffer(1);
    EXPECT_EQ(s, u"1");
    CString t(u"Hello world");
    EXPECT_EQ(t.Find(u'o'), 4);
    EXPECT_EQ(t.Find(u"world"), 6);
    EXPECT_EQ(t.Left(5), u"Hello");
    EXPECT_EQ(t.Mid(6), u"world");
    EXPECT_EQ(t.Right(3), u"rld");
    EXPECT_EQ(t.Mid(20), u"");
}

TEST(CString, LoadStringFromTheResources) {
    // Block 8 holds ids 112..127; id 115 is its fourth string.
    const char16_t block[] = {0, 0, 0, 5, u'H', u'e', u'l', u'l', u'o', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    plat::win::RegisterResource(RT_STRING, MAKEINTRESOURCE(8), block, sizeof(block));
    CString s(u"keep");
    EXPECT_TRUE(s.LoadString(115));
    EXPECT_EQ(s, u"Hello");
    EXPECT_FALSE(s.LoadString(116));  // empty entry
    EXPECT_EQ(s, u"Hello");
    plat::win::ClearResources();
}

TEST(CString, FormatWritesTheDirectives) {
    CString s;
    s.Format(u"%d-%s-%c", 42, u"x", u'y');
    EXPECT_EQ(s, u"42-x-y");
}

// Strings of every length around the size of a kept block, made while blocks of earlier strings are
// freed in between, keep their own text; a buffer handed out and released without a terminator ends
// at the capacity asked for, whatever the block held before.
TEST(CString, StringsInReusedBlocksKeepTheirTextAndCapacity) {
    auto text = [](int n, WCHAR c) { return std::u16string(size_t(n), c); };
    std::vector<CString> live;
    for (int round = 0; round < 3; ++round) {
        for (int n = 0; n <= 64; ++n) live.emplace_back(text(n, WCHAR(u'a' + round)).c_str());
        for (size_t i = 0; i < live.size(); i += 2) live[i] = CString();
        for (int n = 0; n <= 64; ++n) {
            CString s(text(n, u'#').c_str());
            s += text(n % 7, u'+').c_str();
            EXPECT_EQ(std::u16string((LPCWSTR)s), text(n, u'#') + text(n % 7, u'+')) << n;
        }
    }
    for (size_t i = 0; i < live.size(); ++i) {
        const int n = int(i % 65);
        const WCHAR c = WCHAR(u'a' + i / 65);
        EXPECT_EQ(std::u16string((LPCWSTR)live[i]), i % 2 == 0 ? std::u16string() : text(n, c)) << i;
    }
    for (int cap = 1; cap <= 40; ++cap) {
        { CString dirty(text(40, u'z').c_str()); }  // leaves a block full of text behind
        CString s;
        LPWSTR p = s.GetBuffer(cap);
        for (int i = 0; i < cap; ++i) p[i] = u'q';
        s.ReleaseBuffer(-1);
        EXPECT_EQ(s.GetLength(), cap);
        EXPECT_EQ(std::u16string((LPCWSTR)s), text(cap, u'q'));
    }
}
