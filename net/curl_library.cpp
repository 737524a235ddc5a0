#include "net/curl_library.h"

#if defined(__linux__)
#include <dlfcn.h>

#include <string>
#endif

namespace quorvane::net {
namespace {

#if defined(__linux__)
// The name libcurl's Debian package (libcurl4) installs it under; the program's package depends
// on it (cmake/QuorvanePackaging.cmake).
constexpr char kLibraryName[] = "libcurl.so.4";

// Why libcurl is missing, for the error texts; written once before the table is published.
std::string& LoadError() {
    static std::string error;
    return error;
}

const char* MissingText(CURLcode) {
    return LoadError().c_str();
}
const char* MissingMultiText(CURLMcode) {
    return LoadError().c_str();
}
// Variadic, so not a lambda (GCC cannot turn those into function pointers).
CURLcode MissingOption(CURL*, CURLoption, ...) {
    return CURLE_FAILED_INIT;
}
CURLcode MissingInfo(CURL*, CURLINFO, ...) {
    return CURLE_FAILED_INIT;
}

// What a session gets when libcurl is missing: no handles, failures, the reason.
CurlLibrary Missing() {
    return {
        .easy_init = [] { return static_cast<CURL*>(nullptr); },
        .easy_setopt = MissingOption,
        .easy_perform = [](CURL*) { return CURLE_FAILED_INIT; },
        .easy_getinfo = MissingInfo,
        .easy_cleanup = [](CURL*) {},
        .easy_escape = [](CURL*, const char*, int) { return static_cast<char*>(nullptr); },
        .easy_strerror = MissingText,
        .free = [](void*) {},
        .multi_init = [] { return static_cast<CURLM*>(nullptr); },
        .multi_add_handle = [](CURLM*, CURL*) { return CURLM_INTERNAL_ERROR; },
        .multi_remove_handle = [](CURLM*, CURL*) { return CURLM_INTERNAL_ERROR; },
        .multi_perform = [](CURLM*, int*) { return CURLM_INTERNAL_ERROR; },
        .multi_poll = [](CURLM*, curl_waitfd*, unsigned, int,
                         int*) { return CURLM_INTERNAL_ERROR; },
        .multi_info_read = [](CURLM*, int*) { return static_cast<CURLMsg*>(nullptr); },
        .multi_cleanup = [](CURLM*) { return CURLM_INTERNAL_ERROR; },
        .multi_strerror = MissingMultiText,
    };
}

template <typename Function>
bool Bind(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

CurlLibrary Load() {
    // Kept loaded for the life of the process, as a linked library would be.
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        LoadError() = std::string("libcurl could not be loaded: ") + dlerror();
        return Missing();
    }
    CurlLibrary curl{};
    decltype(&curl_global_init) globalInit = nullptr;
    const bool bound = Bind(library, "curl_global_init", globalInit) &&
                       Bind(library, "curl_easy_init", curl.easy_init) &&
                       Bind(library, "curl_easy_setopt", curl.easy_setopt) &&
                       Bind(library, "curl_easy_perform", curl.easy_perform) &&
                       Bind(library, "curl_easy_getinfo", curl.easy_getinfo) &&
                       Bind(library, "curl_easy_cleanup", curl.easy_cleanup) &&
                       Bind(library, "curl_easy_escape", curl.easy_escape) &&
                       Bind(library, "curl_easy_strerror", curl.easy_strerror) &&
                       Bind(library, "curl_free", curl.free) &&
                       Bind(library, "curl_multi_init", curl.multi_init) &&
                       Bind(library, "curl_multi_add_handle", curl.multi_add_handle) &&
                       Bind(library, "curl_multi_remove_handle", curl.multi_remove_handle) &&
                       Bind(library, "curl_multi_perform", curl.multi_perform) &&
                       Bind(library, "curl_multi_poll", curl.multi_poll) &&
                       Bind(library, "curl_multi_info_read", curl.multi_info_read) &&
                       Bind(library, "curl_multi_cleanup", curl.multi_cleanup) &&
                       Bind(library, "curl_multi_strerror", curl.multi_strerror);
    if (!bound) {
        LoadError() = std::string("libcurl lacks a function: ") + dlerror();
        return Missing();
    }
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        LoadError() = "libcurl could not be initialised";
        return Missing();
    }
    return curl;
}
#else
CurlLibrary Load() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return {
        .easy_init = curl_easy_init,
        .easy_setopt = curl_easy_setopt,
        .easy_perform = curl_easy_perform,
        .easy_getinfo = curl_easy_getinfo,
        .easy_cleanup = curl_easy_cleanup,
        .easy_escape = curl_easy_escape,
        .easy_strerror = curl_easy_strerror,
        .free = curl_free,
        .multi_init = curl_multi_init,
        .multi_add_handle = curl_multi_add_handle,
        .multi_remove_handle = curl_multi_remove_handle,
        .multi_perform = curl_multi_perform,
        .multi_poll = curl_multi_poll,
        .multi_info_read = curl_multi_info_read,
        .multi_cleanup = curl_multi_cleanup,
        .multi_strerror = curl_multi_strerror,
    };
}
#endif

}  // namespace

const CurlLibrary& Curl() {
    static const CurlLibrary curl = Load();  // thread-safe initialisation
    return curl;
}

}  // namespace quorvane::net
