// AppDriver: runs the real demo application in-process on a headless device and feeds it steps,
// each run once the application has handled everything before it (inside whatever loop waits).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/DemoItemList.h"
#include "host/HeadlessDevice.h"

namespace qvhostile {

class AppDriver {
public:
    // A headless device of that size and resolution (240x320 at 96 DPI by default).
    explicit AppDriver(int width = 240, int height = 320, int dpi = 96);
    ~AppDriver();

    // Queued stylus and key events; targets and cells are looked up when the step is due.
    void Step(std::function<void()> fn);
    void TapAt(int x, int y);
    void TapOn(const std::u16string& text);
    void TapCell(int row, int col);
    void Key(UINT vk);
    void Type(const std::u16string& text);
    void Wait(uint64_t ms);
    // Menu, Show Form: the form is up after these steps.
    void OpenForm();

    // Runs the application until its loop ends; the steps queued last close every window.
    // Returns the exit code. The application may be run again on the same device.
    int Run();

    // The demo list of the open form, or null.
    static CDemoItemList* FormList();
    // The main frame window, or null.
    static HWND MainFrame();
    // Windows with id 1201 under a window.
    static int EditorCount(HWND list);

    plat::host::HeadlessDevice& Device() { return *m_dev; }

private:
    void CloseRoundOf(int run);

    std::unique_ptr<plat::host::HeadlessDevice> m_dev;
    int m_run = 0;
};

}  // namespace qvhostile
