// A form with a number row and a date row in the real form dialog, run through the host's command
// line so that automation scripts can drive the keypad end to end.
#include "app/FormDlg.h"
#include "controls/commctrl.h"
#include "format/DateItem.h"
#include "format/NumberItem.h"
#include "host/HostMain.h"
#include "itemlist/ItemListCtrl.h"
#include "res/Resources.h"

namespace {

class CKeypadFormList : public CItemListCtrl {
public:
    CKeypadFormList()
    {
        m_integer.m_strLabel = u"An integer:";
        m_integer.m_nMode = 0;
        m_number.m_strLabel = u"A number:";
        m_number.m_nMode = 1;
        m_currency.m_strLabel = u"Currency:";
        m_currency.m_nMode = 2;
        m_date.m_strLabel = u"Birth date:";
        m_date.m_dwPickerStyle = 0;
    }
    BOOL Init() override
    {
        CItemListCtrl::Init();
        m_bEditEnabled = true;
        for (CListItem* p : {(CListItem*)&m_integer, (CListItem*)&m_number, (CListItem*)&m_currency,
                             (CListItem*)&m_date})
            p->Insert(this, -1);
        return TRUE;
    }

    CNumberItem m_integer, m_number, m_currency;
    CDateItem m_date;
};

int FormEntry()
{
    InitCommonControls();
    RegisterAppResources();
    CKeypadFormList list;
    CFormDlg dlg(nullptr);
    dlg.m_pList = &list;
    dlg.DoModal();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return plat::host::RunMain(argc, argv, FormEntry);
}
