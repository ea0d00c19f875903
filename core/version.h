#pragma once
// The program's version ("1.0.6.24"), defined in the generated version.cpp so
// that a new version rebuilds one file, not every file that names it.
namespace zelmor {
extern const char kVersion[];
}
