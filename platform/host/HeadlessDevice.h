// HeadlessDevice: test fixture that boots a headless screen and drives it (pump, clock, stylus, keys,
// pixels, dump, screenshots) for the gtests of every layer.
//
//     plat::host::HeadlessDevice dev;            // 240x320 at 96 DPI, virtual clock at 0
//     HWND w = CreateWindowExW(...);
//     dev.Pump();                                // every message and paint processed
//     dev.Tap(10, 40);                           // stylus down + up, then Pump()
//     dev.Advance(500);                          // 500 ms pass; due timers fire on the way
//     EXPECT_EQ(dev.Pixel(5, 5), 0xFFFFFFu);     // 0x00RRGGBB
//     EXPECT_NE(dev.Dump().find("window class=\"Foo\""), std::string::npos);
//
// Modal loops: code that runs a nested loop (a dialog, a menu) blocks inside the call until the loop
// ends. Queue what should happen meanwhile with OnIdle(): each time the loop waits for input, the
// next queued action runs (e.g. a tap that presses OK). A loop waiting with nothing queued is a test
// bug: the fixture then prints a message and aborts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "gdi/surface.h"
#include "win/winuser.h"

namespace plat::host {

class HeadlessHost;

class HeadlessDevice {
public:
    explicit HeadlessDevice(int width = 240, int height = 320, int dpi = 96);
    ~HeadlessDevice();
    HeadlessDevice(const HeadlessDevice&) = delete;
    HeadlessDevice& operator=(const HeadlessDevice&) = delete;

    // Processes messages, input, paints and due timers until nothing is pending. Returns false once a
    // WM_QUIT was taken (its code in QuitCode()).
    bool Pump();
    // Lets ms milliseconds of virtual time pass, firing timers as they fall due, then Pump().
    void Advance(uint64_t ms);
    uint64_t Now() const;

    // Stylus at screen coordinates; each call pumps afterwards.
    void Down(int x, int y);
    void Move(int x, int y);
    void Up(int x, int y);
    void Tap(int x, int y);
    // Key press (repeat count) and release to the focus window; names as in scripts ("RETURN",
    // "CTRL+C") or a virtual key.
    void Key(UINT vk, int repeat = 1);
    bool Key(const std::string& name, int repeat = 1);
    void Char(WCHAR ch);
    void Type(const std::u16string& text);

    // Queues an action run the next time a loop waits for input (see above).
    void OnIdle(std::function<void()> action);

    uint32_t Pixel(int x, int y) const;  // 0x00RRGGBB
    const plat::gdi::Surface& Screen() const;
    std::string Dump() const;
    bool Screenshot(const std::string& path) const;

    int QuitCode() const { return quitCode_; }
    int Width() const;
    int Height() const;
    int Dpi() const;

private:
    HeadlessHost* host_;
    int quitCode_ = 0;
};

}  // namespace plat::host
