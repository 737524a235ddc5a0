#include "net/https_session.h"

#include <curl/curl.h>

#include <QByteArray>
#include <algorithm>

#include "net/curl_library.h"

namespace quorvane::net {
namespace {

constexpr long kBufferBytes = 128 * 1024;
constexpr long kMaxRedirects = 5;
constexpr char kUserAgent[] = "Quorvane";

HttpsFailure FailureOf(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpsFailure::None;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return HttpsFailure::NotHttps;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
            return HttpsFailure::CannotConnect;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpsFailure::TimedOut;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return HttpsFailure::CertificateRejected;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_SHUTDOWN_FAILED:
            return HttpsFailure::SecureChannelFailed;
        case CURLE_HTTP_RETURNED_ERROR:
            return HttpsFailure::HttpError;
        case CURLE_FILESIZE_EXCEEDED:
            return HttpsFailure::TooLarge;
        case CURLE_ABORTED_BY_CALLBACK:
            return HttpsFailure::Cancelled;
        case CURLE_WRITE_ERROR:
            return HttpsFailure::LocalWrite;
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_BAD_CONTENT_ENCODING:
            return HttpsFailure::TransferBroken;
        default:
            return HttpsFailure::Other;
    }
}

}  // namespace

struct HttpsSession::State {
    CURL* curl = nullptr;
    HttpsLimits limits;
    QByteArray caFile;
    char errorText[CURL_ERROR_SIZE] = {};

    // The running download.
    const Sink* sink = nullptr;
    const Progress* progress = nullptr;
    std::int64_t received = 0;
    bool overCap = false;
};

namespace {

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto& state = *static_cast<HttpsSession::State*>(user);
    const size_t bytes = size * count;
    // Checked here as well as by CURLOPT_MAXFILESIZE: a chunked or compressed body announces
    // no size.
    if (state.received + static_cast<std::int64_t>(bytes) > state.limits.maxBytes) {
        state.overCap = true;
        return CURL_WRITEFUNC_ERROR;
    }
    if (!(*state.sink)(std::span<const char>(data, bytes))) {
        return CURL_WRITEFUNC_ERROR;
    }
    state.received += static_cast<std::int64_t>(bytes);
    return bytes;
}

int ReportProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto& state = *static_cast<HttpsSession::State*>(user);
    if (state.progress == nullptr || !*state.progress) {
        return 0;
    }
    return (*state.progress)(now, total > 0 ? total : -1) ? 0 : 1;
}

}  // namespace

HttpsSession::HttpsSession() : state_(std::make_unique<State>()) {
    state_->curl = Curl().easy_init();
}

HttpsSession::~HttpsSession() {
    if (state_->curl != nullptr) {
        Curl().easy_cleanup(state_->curl);
    }
}

void HttpsSession::SetLimits(const HttpsLimits& limits) {
    state_->limits = limits;
}

HttpsResult HttpsSession::Download(const QString& address, const Sink& sink,
                                   const Progress& progress) {
    State& s = *state_;
    HttpsResult result;
    if (!address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        result.failure = HttpsFailure::NotHttps;
        return result;
    }
    if (s.curl == nullptr) {
        result.failure = HttpsFailure::Other;
        result.curlCode = CURLE_FAILED_INIT;
        return result;
    }
    CURL* c = s.curl;
    const QByteArray url = address.toUtf8();
    s.caFile = s.limits.caFile.toLocal8Bit();
    s.errorText[0] = '\0';
    s.sink = &sink;
    s.progress = &progress;
    s.received = 0;
    s.overCap = false;

    Curl().easy_setopt(c, CURLOPT_URL, url.constData());
    Curl().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    Curl().easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    Curl().easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    Curl().easy_setopt(c, CURLOPT_MAXREDIRS, kMaxRedirects);
    Curl().easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    Curl().easy_setopt(c, CURLOPT_USERAGENT, kUserAgent);
    Curl().easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    Curl().easy_setopt(c, CURLOPT_ERRORBUFFER, s.errorText);
    Curl().easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    Curl().easy_setopt(c, CURLOPT_CAINFO, s.caFile.isEmpty() ? nullptr : s.caFile.constData());
    Curl().easy_setopt(c, CURLOPT_CONNECTTIMEOUT,
                       long{std::max(1, s.limits.connectTimeoutSeconds)});
    Curl().easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT,
                       long{std::max(1, s.limits.lowSpeedBytesPerSecond)});
    Curl().easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long{std::max(1, s.limits.lowSpeedSeconds)});
    Curl().easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t{s.limits.maxBytes});
    Curl().easy_setopt(c, CURLOPT_BUFFERSIZE, kBufferBytes);
    Curl().easy_setopt(c, CURLOPT_WRITEFUNCTION, &WriteBody);
    Curl().easy_setopt(c, CURLOPT_WRITEDATA, &s);
    Curl().easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &ReportProgress);
    Curl().easy_setopt(c, CURLOPT_XFERINFODATA, &s);
    Curl().easy_setopt(c, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = Curl().easy_perform(c);
    long status = 0;
    Curl().easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    result.httpStatus = static_cast<int>(status);
    result.curlCode = code;
    result.bytes = s.received;
    result.failure = s.overCap ? HttpsFailure::TooLarge : FailureOf(code);
    if (code != CURLE_OK) {
        const QString detail = QString::fromUtf8(s.errorText);
        result.detail = detail.isEmpty() ? QString::fromUtf8(Curl().easy_strerror(code)) : detail;
    }
    s.sink = nullptr;
    s.progress = nullptr;
    return result;
}

}  // namespace quorvane::net
