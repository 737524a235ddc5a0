#pragma once

#include <QString>
#include <chrono>
#include <functional>

#include "net/ftp_session.h"

namespace quorvane::update {

// What the progress window shows while one step of the check runs.
struct ProgressView {
    QString fileName;  // the file being downloaded; empty: "Checking for a new version..."
    std::chrono::milliseconds showAfter{0};  // hidden until the step has run this long
};

// Runs `transfer` on a worker thread; window events keep being processed meanwhile. Once the
// step has run `view.showAfter`, a modal progress window ("dlgDownloadProgress") with Cancel
// appears, showing what `view` names (and the bytes received so far, with the percentage when
// the size is known). Cancel makes the progress callback handed to `transfer` answer false.
// Returns once the transfer has ended; the window is then gone.
//
// `describe`, when given, says what the window shows instead of the download's words, from the
// bytes so far and the total (-1 when unknown); it is called on the window's thread.
using ProgressText = std::function<QString(std::int64_t done, std::int64_t total)>;
void RunWithProgress(const ProgressView& view,
                     const std::function<void(const net::FtpSession::Progress&)>& transfer,
                     const ProgressText& describe = {});

}  // namespace quorvane::update
