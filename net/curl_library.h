#pragma once

#include <curl/curl.h>

namespace quorvane::net {

// The libcurl functions the sessions use. On Linux libcurl is loaded when a session first needs
// it rather than by the dynamic loader at program start: libcurl and what it pulls in (TLS,
// Kerberos, LDAP, SSH, IDN) cost every start about 10 ms and 2 MB, and only downloads use them.
// Elsewhere the functions are bound at link time as usual.
struct CurlLibrary {
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_perform) easy_perform;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_escape) easy_escape;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_free) free;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_strerror) multi_strerror;
};

// libcurl, loaded and initialised (curl_global_init) on the first call; thread-safe. When it
// cannot be loaded or initialised, every handle it gives is null (the sessions report that no
// transfer could start), every other call fails with CURLE_FAILED_INIT or CURLM_INTERNAL_ERROR,
// and the error texts name the cause.
const CurlLibrary& Curl();

}  // namespace quorvane::net
