// A small form program with text and choice rows, for automation scripts:
//
//     textchoice_form --headless --script tests/textchoice/editing.script --screenshot out.png
//
// Rows: 0 "First name:" (text "Ann"), 1 "Last name:" (required text, empty), 2 "Fruit:" (required
// choice, nothing selected), 3 "Selection:" (choice, "Apples"), 4 "Check:".
#include "app/FormDlg.h"
#include "controls/commctrl.h"
#include "host/HostMain.h"
#include "itemlist/ItemListCtrl.h"
#include "items/CheckItem.h"
#include "items/ChoiceItem.h"
#include "items/TextItem.h"
#include "res/Resources.h"
#include "shell/aygshell.h"

namespace {

// Shows a form dialog whose list has its five rows as members. The constructor fills in labels,
// flags, values and options while no window exists yet, and Init later inserts the rows into the
// list. FormEntry registers controls and resources, joins list and dialog on its stack and blocks
// in DoModal; main hands FormEntry to the host.
class CTextChoiceList : public CItemListCtrl {
public:
    CTextChoiceList()
    {
        m_txtFirstName.m_strLabel = u"First name:";
        m_txtFirstName.m_strValue = u"Ann";
        m_txtLastName.m_strLabel = u"Last name:";
        m_txtLastName.m_nFlags = ITEMF_DEFAULT | ITEMF_REQUIRED;
        m_choiceFruit.m_strLabel = u"Fruit:";
        m_choiceFruit.m_nFlags = ITEMF_DEFAULT | ITEMF_REQUIRED;
        m_choiceSelection.m_strLabel = u"Selection:";
        // Both choices get the same options with data 1 to 3. Only the second is given a
        // selection, by index: 0 is "Apples", whose data is 1.
        for (CChoiceItem* p : {&m_choiceFruit, &m_choiceSelection}) {
            p->AddOption(u"Apples", 1);
            p->AddOption(u"Oranges", 2);
            p->AddOption(u"Grapes", 3);
        }
        m_choiceSelection.m_nSel = 0;
        m_chkCheck.m_strLabel = u"Check:";
    }

    BOOL Init() override
    {
        // The base class sets itself up first; if that fails, no row is inserted.
        if (!CItemListCtrl::Init())
            return FALSE;
        m_bEditEnabled = true;
        // Array order becomes row order, 0 to 4, which scripts rely on. The list gets pointers to
        // its own members, so the rows live as long as it does.
        for (CListItem* p : {(CListItem*)&m_txtFirstName, (CListItem*)&m_txtLastName, (CListItem*)&m_choiceFruit,
                             (CListItem*)&m_choiceSelection, (CListItem*)&m_chkCheck})
            p->Insert(this, -1);
        return TRUE;
    }

private:
    CTextItem m_txtFirstName;
    CTextItem m_txtLastName;
    CChoiceItem m_choiceFruit;
    CChoiceItem m_choiceSelection;
    CCheckItem m_chkCheck;
};

int FormEntry()
{
    SHInitExtraControls();
    InitCommonControls();
    RegisterAppResources();
    CFormDlg dlg;
    CTextChoiceList list;
    // The dialog only points at the list, which must stay alive until DoModal returns.
    dlg.m_pList = &list;
    dlg.DoModal();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    return plat::host::RunMain(argc, argv, FormEntry);
}
