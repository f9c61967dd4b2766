// IcuLibrary: ICU opened with dlopen and its functions looked up by their versioned names.
#include "locale/IcuLibrary.h"

#include <dlfcn.h>

namespace plat::locale {
namespace {

#define QV_ICU_NAME2(x) #x
#define QV_ICU_NAME(x) QV_ICU_NAME2(x)  // the name after the headers' renaming

const char kFileName[] = "libicui18n.so." QV_ICU_NAME(U_ICU_VERSION_MAJOR_NUM);

}  // namespace

const IcuLibrary* IcuLibrary::Load() {
    static IcuLibrary s_library;
    static bool s_tried = false, s_loaded = false;
    if (!s_tried) {
        s_tried = true;
        if (void* handle = dlopen(kFileName, RTLD_NOW | RTLD_LOCAL)) {
            s_loaded = true;
#define QV_ICU_LOOKUP(name)                                                                      \
    s_library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, QV_ICU_NAME(name)));      \
    s_loaded = s_loaded && s_library.name;
            QV_ICU_FUNCTIONS(QV_ICU_LOOKUP)
#undef QV_ICU_LOOKUP
        }
    }
    return s_loaded ? &s_library : nullptr;
}

}  // namespace plat::locale
