#include "update/download_progress.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <thread>

#include "update/update_texts.h"

namespace quorvane::update {
namespace {

constexpr int kRefreshMilliseconds = 100;
constexpr int kPercent = 100;

void ShowProgress(QProgressDialog& dialog, const QString& fileName, std::int64_t received,
                  std::int64_t total) {
    if (total > 0) {
        dialog.setLabelText(QString::fromUtf8(texts::kProgressBytesOfTotal)
                                .arg(fileName, QString::number(received), QString::number(total)));
        dialog.setRange(0, kPercent);
        dialog.setValue(
            static_cast<int>(std::min<std::int64_t>(received, total) * kPercent / total));
    } else {
        dialog.setLabelText(
            QString::fromUtf8(texts::kProgressBytes).arg(fileName, QString::number(received)));
        dialog.setRange(0, 0);
    }
}

}  // namespace

void RunWithProgress(const QString& fileName,
                     const std::function<void(const FtpSession::Progress&)>& transfer) {
    std::atomic<std::int64_t> received{0};
    std::atomic<std::int64_t> total{-1};
    std::atomic<bool> cancelled{false};

    QProgressDialog dialog(QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("dlgDownloadProgress"));
    dialog.setWindowTitle(QString::fromUtf8(texts::kProgressTitle));
    dialog.setCancelButtonText(QString::fromUtf8(texts::kProgressCancel));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(0);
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
        ShowProgress(dialog, fileName, received, total);
    });

    const FtpSession::Progress progress = [&](std::int64_t now, std::int64_t size) {
        received = now;
        total = size;
        return !cancelled;
    };
    std::thread worker([&] {
        transfer(progress);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    ShowProgress(dialog, fileName, 0, -1);
    dialog.show();
    refresh.start();
    loop.exec();
    worker.join();
    refresh.stop();
    dialog.hide();
}

}  // namespace quorvane::update
