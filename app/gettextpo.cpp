// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/gettextpo.h"

#include <dlfcn.h>

#include <optional>

namespace quenlor {
namespace {

// The library by its soname, found as the loader would have found it at start (no run path of ours).
constexpr const char* kLibrary = "libgettextpo.so.0";

#define QUENLOR_STRINGIFY(name) #name
#define QUENLOR_SYMBOL(name) QUENLOR_STRINGIFY(name) // expands po_file_read to the versioned name first

std::optional<GettextPo> open()
{
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return std::nullopt;
    GettextPo library{};
    bool complete = true;
#define QUENLOR_GETTEXTPO_BIND(name)                                                                                   \
    library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, QUENLOR_SYMBOL(name)));                      \
    complete = complete && library.name != nullptr;
    QUENLOR_GETTEXTPO_FUNCTIONS(QUENLOR_GETTEXTPO_BIND)
#undef QUENLOR_GETTEXTPO_BIND
    // The library stays open to the end: the catalogue's texts are copied out, but it may be read again.
    return complete ? std::optional(library) : std::nullopt;
}

} // namespace

const GettextPo* gettextPo()
{
    static const std::optional<GettextPo> library = open();
    return library ? &*library : nullptr;
}

} // namespace quenlor
