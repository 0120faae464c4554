// The program's version as major.minor.revision ("1.0.0"), from the build.
#pragma once

#ifndef GEM_VERSION
#define GEM_VERSION "0.0.0"
#endif

inline const char* GameVersion() { return GEM_VERSION; }
