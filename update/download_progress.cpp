#include "update/download_progress.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <limits>
#include <thread>

#include "platform/translation.h"
#include "update/update_texts.h"

namespace quorvane::update {
namespace {

constexpr int kRefreshMilliseconds = 100;
constexpr int kPercent = 100;

void ShowProgress(QProgressDialog& dialog, const ProgressView& view, const ProgressText& describe,
                  std::int64_t received, std::int64_t total) {
    const QString& fileName = view.fileName;
    if (describe) {
        dialog.setLabelText(describe(received, total));
        if (total > 0) {
            dialog.setRange(0, kPercent);
            dialog.setValue(
                static_cast<int>(std::min<std::int64_t>(received, total) * kPercent / total));
        } else {
            dialog.setRange(0, 0);
        }
    } else if (fileName.isEmpty()) {
        dialog.setLabelText(platform::Tr(texts::kProgressChecking));
        dialog.setRange(0, 0);
    } else if (total > 0) {
        dialog.setLabelText(platform::Tr(texts::kProgressBytesOfTotal)
                                .arg(fileName, QString::number(received), QString::number(total)));
        dialog.setRange(0, kPercent);
        dialog.setValue(
            static_cast<int>(std::min<std::int64_t>(received, total) * kPercent / total));
    } else {
        dialog.setLabelText(
            platform::Tr(texts::kProgressBytes).arg(fileName, QString::number(received)));
        dialog.setRange(0, 0);
    }
}

}  // namespace

void RunWithProgress(const ProgressView& view,
                     const std::function<void(const net::FtpSession::Progress&)>& transfer,
                     const ProgressText& describe) {
    std::atomic<std::int64_t> received{0};
    std::atomic<std::int64_t> total{-1};
    std::atomic<bool> cancelled{false};

    QProgressDialog dialog(QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("dlgDownloadProgress"));
    dialog.setAccessibleName(platform::Tr(texts::kProgressTitle));
    dialog.setWindowTitle(platform::Tr(texts::kProgressTitle));
    auto* cancel = new QPushButton(platform::Tr(texts::kProgressCancel), &dialog);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setAccessibleName(platform::Tr(texts::kProgressCancel));
    dialog.setCancelButton(cancel);
    dialog.setWindowModality(Qt::ApplicationModal);
    // The window is shown by the timer below, never by the dialog's own estimate.
    dialog.setMinimumDuration(std::numeric_limits<int>::max());
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    QObject::connect(&dialog, &QProgressDialog::canceled, [&cancelled] { cancelled = true; });

    QEventLoop loop;
    QTimer refresh;
    refresh.setInterval(kRefreshMilliseconds);
    QObject::connect(&refresh, &QTimer::timeout, &dialog, [&] {
        if (dialog.wasCanceled()) {
            cancelled = true;
        }
        ShowProgress(dialog, view, describe, received, total);
    });
    QTimer appear;
    appear.setSingleShot(true);
    QObject::connect(&appear, &QTimer::timeout, &dialog, [&] {
        ShowProgress(dialog, view, describe, received, total);
        dialog.show();
        refresh.start();
    });

    const net::FtpSession::Progress progress = [&](std::int64_t now, std::int64_t size) {
        received = now;
        total = size;
        return !cancelled;
    };
    std::thread worker([&] {
        transfer(progress);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    appear.start(view.showAfter);
    loop.exec();
    worker.join();
    appear.stop();
    refresh.stop();
    dialog.hide();
}

}  // namespace quorvane::update
