// Test support for the text and choice rows: the item-list form fixture of tests/items with helpers
// for the editor window, the tap-and-hold menu, the clipboard and the accelerator table.
#pragma once

#include <functional>
#include <string>

#include "items/ChoiceItem.h"
#include "items/TextItem.h"
#include "tests/items/ItemTestSupport.h"

namespace qvtest {

class TextChoiceTest : public FormTest {
protected:
    CTextItem* Text(LPCTSTR label, UINT flags = ITEMF_DEFAULT, LPCTSTR value = u"");
    CChoiceItem* Choice(LPCTSTR label, UINT flags, std::initializer_list<LPCTSTR> options, int sel);

    // The list's child with id 1201, or null.
    HWND Editor() const;
    // The editor's rectangle in list client coordinates.
    RECT EditorRect() const;
    // The value cell of a row as the list computes it for editors.
    RECT ValueCell(int row);
    std::u16string EditorText() const;
    // EM_GETSEL of the editor.
    std::pair<int, int> EditorSel() const;

    // The line of the dump that starts with keyword (without its indentation), empty if none.
    std::string DumpLine(const std::string& keyword) const;

    // Holds the stylus on a list client point long enough for a tap-and-hold, lifts it, then runs
    // inMenu while the popup menu waits (it must choose an entry or dismiss the menu).
    void Hold(POINT listPt, std::function<void()> inMenu);
    // Taps the entry of the open popup menu that shows text (without '&').
    void TapMenuEntry(const std::u16string& text);
    void DismissMenu();

    // Puts text on the clipboard (Unicode); an empty clipboard for null.
    void SetClipboard(LPCWSTR text);
    std::u16string ClipboardText();

    // Ctrl+key as the frame's accelerator table translates it, with the list as the target window.
    void Accelerator(UINT vk);
    // A command routed through the list as from a menu or accelerator; TRUE when it was handled.
    BOOL ListCommand(UINT id);
    // The update query for id routed through the list: -1 unhandled, else 0 grayed / 1 enabled.
    int ListUpdate(UINT id);

    // With row's editor open: narrows and widens the list, scrolls one line down and back up, and
    // runs expectOver(row) after each step (the editor must follow its value cell).
    void ResizeAndScroll(int row, const std::function<void(int)>& expectOver);

    // A key going down on the list window itself (the list's own key handling).
    void ListKeyDown(UINT vk);
};

}  // namespace qvtest
