#include "net/ftp_session.h"

#include <curl/curl.h>

#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "net/curl_library.h"

namespace quorvane::net {
namespace {

FtpFailure FailureOf(int result) {
    switch (result) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
            return FtpFailure::CannotConnect;
        case CURLE_LOGIN_DENIED:
            return FtpFailure::LoginRefused;
        case CURLE_REMOTE_ACCESS_DENIED:
            return FtpFailure::FolderMissing;
        case CURLE_REMOTE_FILE_NOT_FOUND:
            return FtpFailure::FileMissing;
        case CURLE_OPERATION_TIMEDOUT:
            return FtpFailure::TimedOut;
        case CURLE_USE_SSL_FAILED:
            return FtpFailure::TlsUnavailable;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
            return FtpFailure::TlsFailed;
        case CURLE_FILESIZE_EXCEEDED:
            return FtpFailure::TooLarge;
        case CURLE_ABORTED_BY_CALLBACK:
            return FtpFailure::Cancelled;
        case CURLE_FTP_ACCEPT_FAILED:
        case CURLE_FTP_CANT_GET_HOST:
        case CURLE_FTP_WEIRD_PASV_REPLY:
        case CURLE_FTP_WEIRD_227_FORMAT:
            return FtpFailure::DataConnectionFailed;
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_FTP_COULDNT_RETR_FILE:
            return FtpFailure::TransferBroken;
        case CURLE_WRITE_ERROR:
            return FtpFailure::LocalWrite;
        default:
            return FtpFailure::Other;
    }
}

constexpr long kBufferBytes = 256 * 1024;
constexpr int kPollMilliseconds = 100;  // the longest wait before a cancel or deadline is seen
constexpr std::string_view kPassCommand = "PASS ";
constexpr std::string_view kRedactedPass = "PASS ****\r\n";

std::string Escaped(CURL* curl, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    char* escaped = Curl().easy_escape(curl, utf8.constData(), static_cast<int>(utf8.size()));
    std::string result = escaped != nullptr ? escaped : "";
    Curl().free(escaped);
    return result;
}

size_t DiscardBody(char*, size_t size, size_t count, void*) {
    return size * count;
}

}  // namespace

struct FtpSession::State {
    CURLM* multi = nullptr;  // runs the operations; owns the connection between them
    CURL* curl = nullptr;
    QString host;
    int port = 21;
    QByteArray userName;
    QByteArray password;
    FtpLimits limits;
    Trace trace;
    Progress progress;
    QDeadlineTimer deadline{QDeadlineTimer::Forever};
    std::string baseUrl;     // "ftp://host:port"
    std::string folderPath;  // the URL path of the current folder, ending in "/"
    char errorText[CURL_ERROR_SIZE] = {};

    // The running download.
    const Sink* sink = nullptr;
    std::int64_t maxBytes = 0;
    std::int64_t received = 0;
    bool overCap = false;
};

namespace {

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto& state = *static_cast<FtpSession::State*>(user);
    const size_t bytes = size * count;
    if (state.received + static_cast<std::int64_t>(bytes) > state.maxBytes) {
        state.overCap = true;
        return 0;
    }
    state.received += static_cast<std::int64_t>(bytes);
    return (*state.sink)(std::span<const char>(data, bytes)) ? bytes : 0;
}

int TraceOut(CURL*, curl_infotype type, char* data, size_t size, void* user) {
    auto& state = *static_cast<FtpSession::State*>(user);
    if (!state.trace) {
        return 0;
    }
    const std::string_view text(data, size);
    switch (type) {
        case CURLINFO_HEADER_OUT:
            state.trace(text.starts_with(kPassCommand) ? kRedactedPass : text);
            break;
        case CURLINFO_TEXT:
        case CURLINFO_HEADER_IN:
            state.trace(text);
            break;
        default:  // transferred data and TLS records are not traced
            break;
    }
    return 0;
}

}  // namespace

FtpSession::FtpSession() : state_(std::make_unique<State>()) {}

FtpSession::~FtpSession() {
    Close();
}

void FtpSession::SetServer(const QString& host, int port) {
    state_->host = host;
    state_->port = port;
}

void FtpSession::SetUserName(const QString& userName) {
    state_->userName = userName.toUtf8();
}

void FtpSession::SetPassword(const QString& password) {
    state_->password = password.toUtf8();
}

void FtpSession::SetLimits(const FtpLimits& limits) {
    state_->limits = limits;
}

void FtpSession::SetTrace(Trace trace) {
    state_->trace = std::move(trace);
}

void FtpSession::SetProgress(Progress progress) {
    state_->progress = std::move(progress);
}

void FtpSession::SetDeadline(QDeadlineTimer deadline) {
    state_->deadline = deadline;
}

bool FtpSession::Open() {
    Close();
    State& s = *state_;
    s.multi = Curl().multi_init();
    s.curl = Curl().easy_init();
    if (s.multi == nullptr || s.curl == nullptr) {
        Close();
        lastResult_ = CURLE_FAILED_INIT;
        return false;
    }
    CURL* c = s.curl;
    Curl().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    Curl().easy_setopt(c, CURLOPT_ERRORBUFFER, s.errorText);
    Curl().easy_setopt(c, CURLOPT_USERNAME, s.userName.constData());
    Curl().easy_setopt(c, CURLOPT_PASSWORD, s.password.constData());
    Curl().easy_setopt(c, CURLOPT_USE_SSL,
                       s.limits.requireTls ? long{CURLUSESSL_ALL} : long{CURLUSESSL_TRY});
    Curl().easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    Curl().easy_setopt(c, CURLOPT_CONNECTTIMEOUT,
                       long{std::max(1, s.limits.connectTimeoutSeconds)});
    Curl().easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                       long{std::max(1, s.limits.lowSpeedSeconds)});
    Curl().easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT,
                       long{std::max(1, s.limits.lowSpeedBytesPerSecond)});
    Curl().easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long{std::max(1, s.limits.lowSpeedSeconds)});
    Curl().easy_setopt(c, CURLOPT_BUFFERSIZE, kBufferBytes);
    if (s.trace) {
        Curl().easy_setopt(c, CURLOPT_DEBUGFUNCTION, &TraceOut);
        Curl().easy_setopt(c, CURLOPT_DEBUGDATA, &s);
        Curl().easy_setopt(c, CURLOPT_VERBOSE, 1L);
    }
    const QString host = s.host.contains(QChar(u':')) ? u'[' + s.host + u']' : s.host;
    s.baseUrl =
        (QStringLiteral("ftp://") + host + QChar(u':') + QString::number(s.port)).toStdString();
    s.folderPath.assign(1, '/');
    return Perform(FolderUrl(), true);
}

bool FtpSession::ChangeFolder(const QString& folder) {
    State& s = *state_;
    if (s.curl == nullptr) {
        lastResult_ = CURLE_FAILED_INIT;
        return false;
    }
    // A leading "%2F" makes the first CWD start at the server's root.
    std::string path = folder.startsWith(QChar(u'/')) ? "/%2F" : "/";
    const QStringList parts = folder.split(QChar(u'/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        path += Escaped(s.curl, part) + '/';
    }
    if (path.back() != '/') {
        path += '/';
    }
    const std::string previous = s.folderPath;
    s.folderPath = path;
    if (!Perform(FolderUrl(), true)) {
        s.folderPath = previous;
        return false;
    }
    return true;
}

bool FtpSession::FileExists(const QString& name) {
    if (state_->curl == nullptr) {
        lastResult_ = CURLE_FAILED_INIT;
        return false;
    }
    return Perform(FolderUrl() + Escaped(state_->curl, name), true);
}

bool FtpSession::Download(const QString& name, const Sink& sink, std::int64_t maxBytes) {
    State& s = *state_;
    announcedSize_ = -1;
    if (s.curl == nullptr) {
        lastResult_ = CURLE_FAILED_INIT;
        return false;
    }
    s.sink = &sink;
    s.maxBytes = maxBytes;
    s.received = 0;
    s.overCap = false;
    Curl().easy_setopt(s.curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t{maxBytes});
    Curl().easy_setopt(s.curl, CURLOPT_WRITEFUNCTION, &WriteBody);
    Curl().easy_setopt(s.curl, CURLOPT_WRITEDATA, &s);
    const bool ok = Perform(FolderUrl() + Escaped(s.curl, name), false);
    if (s.overCap) {
        lastResult_ = CURLE_FILESIZE_EXCEEDED;
    }
    curl_off_t size = -1;
    if (Curl().easy_getinfo(s.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size) == CURLE_OK) {
        announcedSize_ = size;
    }
    Curl().easy_setopt(s.curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t{0});
    s.sink = nullptr;
    return ok;
}

void FtpSession::Close() {
    if (state_->curl != nullptr) {
        Curl().easy_cleanup(state_->curl);
        state_->curl = nullptr;
    }
    if (state_->multi != nullptr) {
        Curl().multi_cleanup(state_->multi);  // ends the connection it kept
        state_->multi = nullptr;
    }
}

FtpFailure FtpSession::LastFailure() const {
    return lastResult_ == CURLE_OK ? FtpFailure::None : FailureOf(lastResult_);
}

QString FtpSession::LastErrorText() const {
    if (lastResult_ == CURLE_OK) {
        return {};
    }
    const QString detail = QString::fromUtf8(state_->errorText);
    return detail.isEmpty() ? QString::fromUtf8(Curl().easy_strerror(CURLcode(lastResult_)))
                            : detail;
}

// Runs one transfer through the multi handle, so that between libcurl's steps the progress
// callback and the deadline are looked at, however long the server keeps silent.
bool FtpSession::Perform(const std::string& url, bool noBody) {
    State& s = *state_;
    s.errorText[0] = '\0';
    deadlinePassed_ = false;
    Curl().easy_setopt(s.curl, CURLOPT_URL, url.c_str());
    Curl().easy_setopt(s.curl, CURLOPT_NOBODY, noBody ? 1L : 0L);
    if (noBody) {
        Curl().easy_setopt(s.curl, CURLOPT_WRITEFUNCTION, &DiscardBody);
    }
    if (Curl().multi_add_handle(s.multi, s.curl) != CURLM_OK) {
        lastResult_ = CURLE_FAILED_INIT;
        return false;
    }
    std::optional<CURLcode> result;
    while (!result) {
        int running = 0;
        const CURLMcode step = Curl().multi_perform(s.multi, &running);
        int queued = 0;
        while (const CURLMsg* message = Curl().multi_info_read(s.multi, &queued)) {
            if (message->msg == CURLMSG_DONE) {
                result = message->data.result;
            }
        }
        if (result) {
            break;
        }
        if (step != CURLM_OK || running == 0) {
            std::snprintf(s.errorText, CURL_ERROR_SIZE, "%s", Curl().multi_strerror(step));
            result = CURLE_FAILED_INIT;
        } else if (!ReportProgress()) {
            result = CURLE_ABORTED_BY_CALLBACK;
        } else if (s.deadline.hasExpired()) {
            deadlinePassed_ = true;
            result = CURLE_OPERATION_TIMEDOUT;
        } else {
            const qint64 wait =
                s.deadline.isForever()
                    ? kPollMilliseconds
                    : std::clamp<qint64>(s.deadline.remainingTime(), 0, kPollMilliseconds);
            Curl().multi_poll(s.multi, nullptr, 0, static_cast<int>(wait), nullptr);
        }
    }
    // Taken out while running, the transfer ends and its connection is closed.
    Curl().multi_remove_handle(s.multi, s.curl);
    lastResult_ = *result;
    return lastResult_ == CURLE_OK;
}

bool FtpSession::ReportProgress() {
    State& s = *state_;
    if (!s.progress) {
        return true;
    }
    curl_off_t total = -1;
    if (s.sink == nullptr ||
        Curl().easy_getinfo(s.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total) != CURLE_OK) {
        total = -1;
    }
    return s.progress(s.sink != nullptr ? s.received : 0, total);
}

std::string FtpSession::FolderUrl() const {
    return state_->baseUrl + state_->folderPath;
}

}  // namespace quorvane::net
