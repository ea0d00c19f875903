#pragma once
// dlopen, dlsym and dlerror on Windows, for the libraries the program loads
// when it first needs them. A name without a folder is looked for in the
// program's own folder only: never in the current folder or along PATH,
// where anyone could have put a library of that name.
#define RTLD_NOW 2
#define RTLD_LOCAL 0

extern "C" {
void* dlopen(const char* file, int mode);
void* dlsym(void* handle, const char* name);
const char* dlerror();
}
