// Protection of the saved login password: stored only encrypted (XSalsa20-Poly1305), with the key
// in the desktop's Secret Service when one answers, otherwise in a per-user key file that only
// its owner can read. A value that cannot be decrypted reads as empty.
//
// Stored form: "v1:" + base64(24-byte nonce | ciphertext with its 16-byte tag).
#pragma once

#include <QString>
#include <array>
#include <optional>

namespace corvane {

// The text to store for `clear`; empty for an empty text or when no key can be had (the secret
// is then not stored rather than stored in the clear).
QString protectSecret(const QString& clear);

// The clear text of a stored value; empty when it is empty, not ours, tampered with, or made
// with a key that is no longer there.
QString unprotectSecret(const QString& stored);

class SecretStore {
public:
    static constexpr char kPrefix[] = "v1:";
    static constexpr int kKeySize = 32;
    using Key = std::array<unsigned char, kKeySize>;

    enum class KeySource { None, SecretService, KeyFile };

    struct Options {
        // Empty: "secret.key" in the per-user data folder of "Vantori/WLAN Printer".
        QString keyFilePath;
        // Also switched off by the environment variable CORVANE_NO_SECRET_SERVICE=1.
        bool useSecretService = true;
        // How long to wait for the Secret Service before falling back to the key file.
        int secretServiceTimeoutMs = 3000;
    };

    static SecretStore& instance();

    SecretStore();
    ~SecretStore();
    SecretStore(const SecretStore&) = delete;
    SecretStore& operator=(const SecretStore&) = delete;

    // Replaces the options and forgets the key held in memory.
    void configure(const Options& options);
    QString keyFilePath() const;
    static QString defaultKeyFilePath();
    // Where the key in use came from (None until a key was needed).
    KeySource keySource() const { return source_; }

    QString protect(const QString& clear);
    QString unprotect(const QString& stored);

private:
    // The key, created (and saved) only when `create` is set and none exists.
    std::optional<Key> key(bool create);
    bool secretServiceWanted() const;
    std::optional<Key> readSecretService(bool& answered);
    bool writeSecretService(const Key& key);
    std::optional<Key> readKeyFile() const;
    bool writeKeyFile(const Key& key) const;

    Options options_;
    std::optional<Key> cached_;
    KeySource source_ = KeySource::None;
};

} // namespace corvane
