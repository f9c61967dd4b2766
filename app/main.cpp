// Program entry: the device host parses the command line, then runs the application object.
// The application adds --form and --values; their files are read before any window opens.
#include <string>

#include "afx/afxwin.h"
#include "forms/FormSession.h"
#include "host/HostMain.h"
#include "res/Resources.h"
#include "win/winbase.h"

namespace {

// The option table in main points at these two strings; LoadForm reads them once parsing has
// filled them.
std::string g_strFormPath;
std::string g_strValuesPath;
// Static storage keeps the session alive for the whole run, since SetActive is given its address.
CFormSession g_session;

// Returns an empty string to go on, or the text of the error. With neither option given no session
// is activated, and "Show Form" opens the demo rows.
std::string LoadForm()
{
    if (g_strFormPath.empty()) {
        if (!g_strValuesPath.empty())
            return "--values needs --form (examples/demo.json is the demo form as a file)";
        return {};
    }
    std::string strError;
    if (!g_session.Load(g_strFormPath, g_strValuesPath, &strError))
        return strError;
    // Reached only after a successful load, so CMainFrame::OnShowForm never gets a half-read form
    // from here.
    CFormSession::SetActive(&g_session);
    return {};
}

int RunApplication()
{
    // Must precede AfxWinMain, whose InitInstance call already loads the frame from IDR_MAINFRAME.
    RegisterAppResources();
    static WCHAR emptyCommandLine[1] = {0};
    return AfxWinMain(GetModuleHandleW(nullptr), nullptr, emptyCommandLine, SW_SHOW);
}

} // namespace

int main(int argc, char** argv)
{
    plat::host::AppOptions options;
    options.options = {
        {"--form", "FILE",
         "\"Show Form\" opens the form described in FILE (JSON, see docs/forms.md)\n"
         "                          instead of the demo's rows",
         "--form needs a file name", &g_strFormPath},
        {"--values", "FILE",
         "read the form's values from FILE at start (if it exists) and write them\n"
         "                          there each time the form closes with ok; for example\n"
         "                          --form examples/visit.json --values visit-values.json",
         "--values needs a file name", &g_strValuesPath},
    };
    options.check = LoadForm;
    return plat::host::RunMain(argc, argv, RunApplication, &options);
}
