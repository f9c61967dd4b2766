// Opening a form read from a file, and keeping its values in the values file.
#include "forms/FormSession.h"

#include <cstdio>

#include "app/FormDlg.h"
#include "forms/FormItemList.h"
#include "forms/FormValues.h"
#include "forms/JsonFile.h"
#include "host/AtomicFile.h"
#include "base/Utf.h"

namespace {

CFormSession* g_pActive = nullptr;

} // namespace

bool CFormSession::Load(const std::string& strFormPath, const std::string& strValuesPath, std::string* pError)
{
    CFormDesc desc;
    if (!desc.Load(strFormPath, pError))
        return false;
    if (!strValuesPath.empty() && !CFormValues::Load(strValuesPath, &desc, pError))
        return false;
    m_desc = std::move(desc);
    m_strFormPath = strFormPath;
    m_strValuesPath = strValuesPath;
    return true;
}

void CFormSession::ShowForm(CWnd* pOwner)
{
    CFormDlg dlg(nullptr);
    CFormItemList list(m_desc);
    dlg.m_pList = &list;
    // The dialog has ended every edit by the time DoModal returns, so the items hold the values.
    if (dlg.DoModal() != IDOK || m_strValuesPath.empty())
        return;
    list.ReadValues(&m_desc);

    std::string strError;
    if (SaveValues(&strError))
        return;
    std::fprintf(stderr, "quorvex: %s\n", strError.c_str());
    std::fflush(stderr);
    const std::u16string strText = u"The values were not saved: " + plat::base::FromUtf8(strError);
    if (pOwner != nullptr)
        pOwner->MessageBox(strText.c_str(), _T("Quorvex"), MB_OK | MB_ICONERROR);
}

bool CFormSession::SaveValues(std::string* pError) const
{
    std::string strWhy;
    if (plat::host::WriteFileAtomically(m_strValuesPath, CFormValues::Format(m_desc), &strWhy))
        return true;
    *pError = "cannot write values to " + CJsonFile::Name(m_strValuesPath) + ": " + strWhy;
    return false;
}

CFormSession* CFormSession::GetActive()
{
    return g_pActive;
}

void CFormSession::SetActive(CFormSession* pSession)
{
    g_pActive = pSession;
}
