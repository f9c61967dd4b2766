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
//   Space                   toggles the check box
//   F4, Alt+Down            opens the calendar; while it is open, keys go to it and Escape closes it
// Any change by the user checks the check box again.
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
    std::u16string DisplayText() const;

private:
    struct Parts {
        RECT check;   // empty without DTS_SHOWNONE
        RECT text;
        RECT button;  // drop-down button or the up/down pair
    };
    Parts Layout() const;
    std::vector<RECT> FieldRects(HDC dc, const RECT& text) const;  // one per token

    void LoadPicture();
    void SetValue(const SYSTEMTIME& st, bool notify);
    void SetChecked(bool checked);
    void NotifyChange();
    void SelectField(int index);
    void MoveField(int delta);
    void StepSelected(int delta);
    void Drop();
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
    DtDigitEntry m_digits;
    HFONT m_calFont = nullptr;
    bool m_focused = false;
    HWND m_cal = nullptr;
};

}  // namespace plat::controls
