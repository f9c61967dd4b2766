// Program entry: the device host parses the command line, then runs the application object.
#include "afx/afxwin.h"
#include "host/HostMain.h"
#include "res/Resources.h"
#include "win/winbase.h"

namespace {

int RunApplication()
{
    RegisterAppResources();
    static WCHAR emptyCommandLine[1] = {0};
    return AfxWinMain(GetModuleHandleW(nullptr), nullptr, emptyCommandLine, SW_SHOW);
}

} // namespace

int main(int argc, char** argv)
{
    return plat::host::RunMain(argc, argv, RunApplication);
}
