#pragma once

#include <QString>
#include <chrono>
#include <memory>

namespace quorvane::update {

// Where the update server's password comes from. It is never kept in the settings file, never
// shown and never logged.
class PasswordStore {
public:
    virtual ~PasswordStore() = default;
    // The password, empty when none is stored or no store is reachable.
    virtual QString ReadUpdatePassword() = 0;
};

// The system keychain (service "Quorvane", key "UpdatePassword"), without any plain-text
// fallback. A keychain that does not answer within `wait` counts as empty.
class KeychainPasswordStore : public PasswordStore {
public:
    explicit KeychainPasswordStore(std::chrono::milliseconds wait = std::chrono::seconds(5));
    QString ReadUpdatePassword() override;

private:
    std::chrono::milliseconds wait_;
};

// The store the check uses: the keychain, unless tests put another in its place (an empty
// pointer restores the keychain).
PasswordStore& CurrentPasswordStore();
void OverridePasswordStore(std::shared_ptr<PasswordStore> store);

}  // namespace quorvane::update
