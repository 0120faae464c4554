// The libFuzzer entry of one target; the build names it in GEM_FUZZ_TARGET.
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/fuzz_targets.h"

// Fuzzing checks the saved game's round trip on one input in 8: the rest
// of an input costs a fraction of it, and the replay checks them all.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetSaveCheckSampling(8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzTarget* target = FindFuzzTarget(GEM_FUZZ_TARGET);
    if (!target) {
        std::fprintf(stderr, "no fuzz target %s\n", GEM_FUZZ_TARGET);
        std::abort();
    }
    RunFuzzInput(*target, data, size);
    return 0;
}
