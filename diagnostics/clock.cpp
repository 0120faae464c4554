/*
 * Every time reading goes through a replaceable function pointer that starts on the steady clock
 * in milliseconds.
 */
#include "diagnostics/clock.h"

#include <chrono>

namespace {

double SteadyMilliseconds() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double (*clockSource)() = SteadyMilliseconds;

}  // namespace

double Clock() { return clockSource(); }

// A null source falls back to the steady clock.
void SetClockSource(double (*source)()) { clockSource = source ? source : SteadyMilliseconds; }

void ResetClock() { clockSource = SteadyMilliseconds; }
