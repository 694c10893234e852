// The libcurl functions mail sending calls, each forwarding to the library's own, which is loaded the
// first time mail is sent (or an address is read), so the start never loads libcurl and the TLS,
// SSH and directory libraries it brings. Without the library mail fails with a clear reason.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <cstdarg>

#include "platform/LazyLibrary.h"

namespace {

platform::LazyLibrary& Libcurl() {
  static platform::LazyLibrary library("libcurl.so.4");
  return library;
}

void Nothing() {}

}  // namespace

TEASHOP_LAZY_CALL(Libcurl(), CURL*, curl_easy_init, (void), (), nullptr)
TEASHOP_LAZY_CALL(Libcurl(), CURLcode, curl_easy_perform, (CURL * curl), (curl), CURLE_FAILED_INIT)
TEASHOP_LAZY_CALL(Libcurl(), void, curl_easy_cleanup, (CURL * curl), (curl), Nothing())
TEASHOP_LAZY_CALL(Libcurl(), const char*, curl_easy_strerror, (CURLcode code), (code),
                  "the mail library (libcurl.so.4) is not installed")
TEASHOP_LAZY_CALL(Libcurl(), void, curl_free, (void* p), (p), Nothing())
TEASHOP_LAZY_CALL(Libcurl(), curl_slist*, curl_slist_append, (curl_slist * list, const char* data), (list, data),
                  nullptr)
TEASHOP_LAZY_CALL(Libcurl(), void, curl_slist_free_all, (curl_slist * list), (list), Nothing())
TEASHOP_LAZY_CALL(Libcurl(), CURLU*, curl_url, (void), (), nullptr)
TEASHOP_LAZY_CALL(Libcurl(), void, curl_url_cleanup, (CURLU * handle), (handle), Nothing())
TEASHOP_LAZY_CALL(Libcurl(), CURLUcode, curl_url_get, (CURLU * handle, CURLUPart what, char** part, unsigned int flags),
                  (handle, what, part, flags), CURLUE_BAD_HANDLE)
TEASHOP_LAZY_CALL(Libcurl(), CURLUcode, curl_url_set,
                  (CURLU * handle, CURLUPart what, const char* part, unsigned int flags), (handle, what, part, flags),
                  CURLUE_BAD_HANDLE)

// An option's value is read as the kind its number says, as libcurl reads it, and passed on as that.
extern "C" CURLcode(curl_easy_setopt)(CURL* curl, CURLoption option, ...) {
  using Setopt = CURLcode (*)(CURL*, CURLoption, ...);
  static const auto fn = reinterpret_cast<Setopt>(Libcurl().Function("curl_easy_setopt"));
  if (!fn) return CURLE_FAILED_INIT;
  va_list values;
  // The signature is libcurl's own: its option is an enum of int range, read as libcurl itself reads it.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wvarargs"
#endif
  va_start(values, option);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
  CURLcode rc;
  if (option < CURLOPTTYPE_OBJECTPOINT) {
    rc = fn(curl, option, va_arg(values, long));
  } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
    rc = fn(curl, option, va_arg(values, void*));
  } else if (option < CURLOPTTYPE_OFF_T) {
    rc = fn(curl, option, va_arg(values, void (*)()));
  } else if (option < CURLOPTTYPE_BLOB) {
    rc = fn(curl, option, va_arg(values, curl_off_t));
  } else {
    rc = fn(curl, option, va_arg(values, void*));
  }
  va_end(values);
  return rc;
}
