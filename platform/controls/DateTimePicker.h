// DateTimePicker: the date-time picker (window class "SysDateTimePick32").
#pragma once

#include <string>
#include <vector>

#include "controls/DateTimeFields.h"
#include "controls/EditorWindow.h"

namespace plat::controls {

// Shows its value by a picture: the user locale's short date (style 0), long date
// (DTS_LONGDATEFORMAT), time (DTS_TIMEFORMAT) or one given with DTM_SETFORMAT. DTS_SHOWNONE adds a
// check box at the left: unchecked, the picker holds no date (GDT_NONE) and its text is gray. At the
// right a drop-down button opens a month calendar, or, with DTS_UPDOWN, an up/down pair steps the
// selected field.
//
// Input:
//   event                   action
//   tap on a field          selects it
//   tap on the check box    toggles it (DTN_DATETIMECHANGE)
//   tap on the button       opens the calendar (DTN_DROPDOWN); a day picked there becomes the date
//                           (DTN_DATETIMECHANGE) and the calendar closes (DTN_CLOSEUP)
//   Left / Right            previous / next field
//   Up / Down               step the field (DTN_DATETIMECHANGE); days stay within their month
//   digits                  type the field's value; a complete field moves on to the next
//   / . - : , space, the locale's date or time separator or a character of the picture's own text
//                           ends the field and moves on to the next (typing 4/1/2005 gives that date,
//                           2005年4月1日 too)
//   another character       the limit beep
//   Space                   toggles the check box (with DTS_SHOWNONE; otherwise a separator)
//   F4, Alt+Down            opens the calendar; while it is open, keys go to it and Escape closes it
//                           (Enter and Escape are then the picker's, not the dialog's)
// Moving the picker moves its open calendar with it.
// Any change by the user checks the check box again. Digits still pending when the edit ends (the
// focus leaves, the value is read, the calendar opens) are taken as typed, and the date settled. A
// field whose digits make no value it takes (year 199) keeps them, with the limit beep, until the edit
// ends: only then do they become the nearest value it takes.
class DateTimePicker : public EditorWindow<DateTimePicker> {
public:
    explicit DateTimePicker(HWND hwnd) : EditorWindow(hwnd) {}

    LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);

    const SYSTEMTIME& Value() const { return m_st; }
    bool HasValue() const { return m_valid; }
    bool Dropped() const { return m_cal != nullptr; }
    HWND Calendar() const { return m_cal; }
    int SelectedField() const { return m_field; }  // index into Tokens(), -1 for none
    const std::vector<DtToken>& Tokens() const { return m_tokens; }
    std::u16string DisplayText() const;  // as shown, with digits still being typed

private:
    struct Parts {
        RECT check;   // empty without DTS_SHOWNONE
        RECT text;
        RECT button;  // drop-down button or the up/down pair
    };
    Parts Layout() const;
    // One per token, as drawn: moved left when the picture is too wide to show the selected field.
    std::vector<RECT> FieldRects(HDC dc, const RECT& text) const;

    void LoadPicture();
    void SetValue(const SYSTEMTIME& st, bool notify);
    void SetChecked(bool checked);
    void NotifyChange();
    void SelectField(int index);
    std::u16string FieldText(size_t index) const;
    const SYSTEMTIME& Shown() const { return m_typed.Active() ? m_typed.Draft() : m_st; }
    void TypeDigit(int digit);
    bool IsSeparator(WCHAR ch) const;
    void RefuseChar(WCHAR ch) const;
    void ApplyDraft();
    // The selected field may be left: its typed digits make a value it takes; otherwise the limit beep.
    bool CanLeaveField() const;
    void FinishField();
    void CommitTyping(bool notify);
    void MoveField(int delta);
    void StepSelected(int delta);
    void Drop();
    // Puts the open calendar below the field (above it when the screen has no room).
    void PlaceCalendar();
    void CloseUp();
    void OnPaint();
    void OnButtonDown(POINT p);
    void OnKeyDown(UINT vk);
    void OnChar(WCHAR ch);
    DWORD Style() const { return (DWORD)GetWindowLongW(m_hwnd, GWL_STYLE); }

    SYSTEMTIME m_st{};
    bool m_valid = true;
    std::u16string m_format;  // DTM_SETFORMAT picture; empty: the style's locale picture
    std::vector<DtToken> m_tokens;
    DtNames m_names;
    int m_field = -1;
    DtTypedDate m_typed;
    bool m_moved = false;  // the field was selected by the one before completing itself
    int m_twoDigitYearMax = 2029;
    std::u16string m_separators;
    HFONT m_calFont = nullptr;
    bool m_focused = false;
    HWND m_cal = nullptr;
};

}  // namespace plat::controls
