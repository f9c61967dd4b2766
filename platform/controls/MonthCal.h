// MonthCal: the month calendar (window class "SysMonthCal32"), a child control of its own or the
// date-time picker's drop-down.
#pragma once

#include <string>
#include <vector>

#include "controls/DateTimeFields.h"
#include "controls/EditorWindow.h"
#include "win/probe.h"

namespace plat::controls {

// Layout from the top: a title band ("<"  March 2005  ">", the month named in its nominative
// form), a row of day-name initials, six weeks of day cells starting on the locale's first day of
// the week (days of the neighbouring months in gray), and a "Today:" line in the locale's language. Today's cell is framed in red, the selected day highlighted.
//
// Views:
//   view    tap on            action
//   days    "<" / ">"         previous / next month
//   days    the title         months view of the shown year
//   days    a day cell        selects it (MCN_SELCHANGE when it changed, then MCN_SELECT)
//   days    the Today line    selects today (as a tap on its cell)
//   months  "<" / ">"         previous / next year
//   months  a month           days view of that month
// Keys: arrows move the selection by a day or a week, PageUp/PageDown by a month (MCN_SELCHANGE),
// Enter sends MCN_SELECT.
//
// Created with WS_POPUP, the calendar is a drop-down: it notifies the window given as the creation
// parameter instead of its owner, holds the capture, and a tap outside closes it (kMsgClose to that
// window) and goes on to the window under the stylus.
class MonthCal : public EditorWindow<MonthCal> {
public:
    explicit MonthCal(HWND hwnd) : EditorWindow(hwnd) {}

    // Sent to the notify window of a drop-down calendar that a tap outside should close it.
    static constexpr UINT kMsgClose = WM_USER + 0x110;

    LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);

    const SYSTEMTIME& Selection() const { return m_sel; }
    const SYSTEMTIME& Today() const { return m_today; }
    int ViewYear() const { return m_year; }
    int ViewMonth() const { return m_month; }
    bool MonthsView() const { return m_monthsView; }
    int FirstDayOfWeek() const { return m_firstDow; }  // 0 = Sunday
    // Text targets: "<", ">", the title, the days of the shown month, the months of the months view.
    void AddTargets(std::vector<plat::win::TextTarget>& out) const;

private:
    struct Layout {
        RECT title, prev, next, names, grid, today;
        int cellW, cellH;
    };
    Layout ComputeLayout() const;
    SIZE MinSize() const;
    RECT CellRect(const Layout& l, int cell) const;
    RECT MonthRect(const Layout& l, int m) const;  // months view, m = 1..12
    std::u16string TitleText() const;
    std::u16string TodayText() const;

    void Select(const SYSTEMTIME& st, bool select);  // selection changed (MCN_SELCHANGE), picked (MCN_SELECT)
    void ShowMonth(int year, int month);
    void MoveSelection(int days);
    void MoveMonths(int delta);
    void Notify(UINT code);
    void OnPaint();
    void OnButtonDown(POINT p);
    void OnKeyDown(UINT vk);

    HWND m_notify = nullptr;  // drop-down: the window that opened it
    bool m_popup = false;
    SYSTEMTIME m_sel{};
    SYSTEMTIME m_today{};
    int m_year = 2000, m_month = 1;  // shown month
    bool m_monthsView = false;
    int m_firstDow = 0;
    DtNames m_names;
};

}  // namespace plat::controls
