#include "update/password_store.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

namespace quorvane::update {
namespace {

constexpr char kService[] = "Quorvane";
constexpr char kKey[] = "UpdatePassword";

std::shared_ptr<PasswordStore>& Override() {
    static std::shared_ptr<PasswordStore> store;
    return store;
}

}  // namespace

KeychainPasswordStore::KeychainPasswordStore(std::chrono::milliseconds wait) : wait_(wait) {}

QString KeychainPasswordStore::ReadUpdatePassword() {
    // The job deletes itself once it finishes, also when that is after the wait ran out.
    auto* job = new QKeychain::ReadPasswordJob(QString::fromLatin1(kService));
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(QString::fromLatin1(kKey));
    QEventLoop loop;
    QString password;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
        if (done->error() == QKeychain::NoError) {
            password = static_cast<QKeychain::ReadPasswordJob*>(done)->textData();
        }
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(wait_, &loop, &QEventLoop::quit);
    job->start();
    if (!finished) {
        loop.exec();
    }
    return password;
}

PasswordStore& CurrentPasswordStore() {
    static KeychainPasswordStore keychain;
    if (const auto& store = Override()) {
        return *store;
    }
    return keychain;
}

void OverridePasswordStore(std::shared_ptr<PasswordStore> store) {
    Override() = std::move(store);
}

}  // namespace quorvane::update
