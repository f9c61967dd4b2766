// CHeaderCtrl.
#include "afx/HeaderCtrl.h"

// Turns each header query into one HDM message and casts the control's reply.
int CHeaderCtrl::GetItemCount() const { return (int)SendMessage(HDM_GETITEMCOUNT); }
BOOL CHeaderCtrl::GetItemRect(int nIndex, LPRECT lpRect) const {
    return (BOOL)SendMessage(HDM_GETITEMRECT, (WPARAM)nIndex, reinterpret_cast<LPARAM>(lpRect));
}
