/*
 * Holds the installed platform table, the input state, replaceable hooks and a polled interval
 * timer. DoEvents pumps platform messages into Input, then runs the pump hook, then the close hook
 * when a close was requested. SleepFor uses the sleep hook instead of the platform when one is
 * set.
 */
#include "graphics/window.h"

#include "diagnostics/clock.h"
#include "graphics/null_platform.h"

PlatformApi Platform = NullPlatformApi();
InputState Input;
bool PixelWorkEnabled = true;

namespace {

struct WindowState {
    void (*pumpHook)() = nullptr;
    void (*sleepHook)(double) = nullptr;
    void (*presentHook)() = nullptr;
    void (*closeHook)() = nullptr;
    bool timerRunning = false;
    double timerInterval = 500;
    double timerLast = 0;
};

WindowState win;

}  // namespace

void InstallPlatform(const PlatformApi& api) { Platform = api; }

void DoEvents() {
    if (Platform.PumpMessages) Platform.PumpMessages(&Input);
    if (win.pumpHook) win.pumpHook();
    if (Input.CloseRequested && win.closeHook) win.closeHook();
}

void SleepFor(double ms) {
    if (win.sleepHook) {
        win.sleepHook(ms);
        return;
    }
    if (Platform.SleepMs) Platform.SleepMs(ms);
}

void SetPumpHook(void (*hook)()) { win.pumpHook = hook; }
void SetSleepHook(void (*hook)(double)) { win.sleepHook = hook; }
void SetPresentHook(void (*hook)()) { win.presentHook = hook; }
void SetCloseHook(void (*hook)()) { win.closeHook = hook; }

// Called by the present path of the drawing layer.
void RunPresentHook() {
    if (win.presentHook) win.presentHook();
}

void StartWindowTimer(double intervalMs) {
    win.timerRunning = true;
    win.timerInterval = intervalMs;
    win.timerLast = Clock();
}

void StopWindowTimer() { win.timerRunning = false; }
void SetWindowTimerInterval(double intervalMs) { win.timerInterval = intervalMs; }
double WindowTimerInterval() { return win.timerInterval; }

// Ticks at most once per interval and measures from the poll that ticked, not from the due time.
// With interval 500, started at 0 and polled at 700, it ticks, and the next tick is due at 1200.
bool WindowTimerTicked() {
    if (!win.timerRunning) return false;
    double now = Clock();
    if (now - win.timerLast < win.timerInterval) return false;
    win.timerLast = now;
    return true;
}

// Restores the hooks, timer, flag and input; the installed Platform is kept.
void ResetWindowState() {
    win = WindowState();
    PixelWorkEnabled = true;
    Input = InputState();
}
