/*
 * Wraps dlopen; when the open fails the handle is null, so every Symbol lookup returns null.
 */
#include "core/base/shared_library.h"

#include <dlfcn.h>

namespace zav {

CSharedLibrary::CSharedLibrary(const char* soname)
    : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}

void* CSharedLibrary::Symbol(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}

}  // namespace zav
