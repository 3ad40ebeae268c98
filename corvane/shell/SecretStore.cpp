/*
 * Encrypts saved secrets with libsodium's secretbox under one 32-byte key held by a process-wide
 * SecretStore. The key is found lazily on first need: from the cache, then the desktop keychain
 * through QtKeychain, then the per-user key file; only when protecting is a fresh random key made
 * and saved to whichever store takes it. protectSecret and unprotectSecret are free wrappers
 * around the single instance. Keychain jobs run synchronously inside a local event loop with a
 * time-out, which is why a QCoreApplication must exist before the keychain is tried.
 */
#include "corvane/shell/SecretStore.h"

#include "dialog/io/UserFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <fcntl.h>
#include <qt6keychain/keychain.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

// The keychain entry is filed under this service and account name; with either changed, the stored
// key is no longer found, a new one is made, and passwords saved earlier no longer decrypt.
const QString kService = QStringLiteral("Vantori WLAN Printer");
const QString kKeyName = QStringLiteral("saved-password-key");

// The function-local static runs sodium_init once, on the first call; its result is kept, so a
// failed start leaves every later key lookup refusing.
bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Runs a keychain job to its end or until the time-out; true when it finished.
bool runJob(QKeychain::Job& job, int timeoutMs) {
    // The finished handler is connected before start(), so a job that ends inside start() is still
    // seen, and the loop is then skipped because finished is already true.
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    // On time-out the timer ends the loop with finished still false, and the caller treats the job
    // as failed.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job.start();
    if (!finished)
        loop.exec();
    return finished;
}

// Reads exactly n bytes, retrying short reads.
bool readAll(int fd, unsigned char* out, size_t n) {
    // A read of 0 (the file ends before n bytes) or an error other than EINTR fails the whole
    // read; EINTR simply retries.
    while (n > 0) {
        const ssize_t got = ::read(fd, out, n);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        out += got;
        n -= static_cast<size_t>(got);
    }
    return true;
}

} // namespace

QString protectSecret(const QString& clear) {
    return SecretStore::instance().protect(clear);
}

QString unprotectSecret(const QString& stored) {
    return SecretStore::instance().unprotect(stored);
}

// Created on first use and destroyed at program exit, when the destructor wipes the cached key.
SecretStore& SecretStore::instance() {
    static SecretStore store;
    return store;
}

SecretStore::SecretStore() = default;

SecretStore::~SecretStore() {
    if (cached_)
        sodium_memzero(cached_->data(), cached_->size());
}

// The old key is wiped before it is dropped so its bytes do not stay in memory; the source returns
// to None until the next lookup.
void SecretStore::configure(const Options& options) {
    options_ = options;
    if (cached_)
        sodium_memzero(cached_->data(), cached_->size());
    cached_.reset();
    source_ = KeySource::None;
}

QString SecretStore::defaultKeyFilePath() {
    // Kept apart from the settings file, so a copy of the settings does not carry the key.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base + QStringLiteral("/Vantori/WLAN Printer/secret.key");
}

QString SecretStore::keyFilePath() const {
    return options_.keyFilePath.isEmpty() ? defaultKeyFilePath() : options_.keyFilePath;
}

// All three must hold; without a QCoreApplication, runJob would have no event loop to wait in.
bool SecretStore::secretServiceWanted() const {
    return options_.useSecretService && qEnvironmentVariable("CORVANE_NO_SECRET_SERVICE") != "1" &&
           QCoreApplication::instance() != nullptr;
}

// answered tells key() whether the keychain responded at all: it is true for a missing entry and
// for a value of the wrong size, false on time-out or any other error.
std::optional<SecretStore::Key> SecretStore::readSecretService(bool& answered) {
    answered = false;
    QKeychain::ReadPasswordJob job(kService);
    job.setAutoDelete(false);
    job.setInsecureFallback(false); // its fallback keeps the value in plain text
    job.setKey(kKeyName);
    if (!runJob(job, options_.secretServiceTimeoutMs))
        return std::nullopt;
    if (job.error() == QKeychain::EntryNotFound) {
        answered = true;
        return std::nullopt;
    }
    if (job.error() != QKeychain::NoError)
        return std::nullopt;
    answered = true;
    const QByteArray data = job.binaryData();
    // A value of another length is not used as a key; because answered is already true, key(true)
    // may then write a fresh key over it when no key file exists.
    if (data.size() != kKeySize)
        return std::nullopt;
    Key key;
    std::copy(data.begin(), data.end(), key.begin());
    return key;
}

bool SecretStore::writeSecretService(const Key& key) {
    QKeychain::WritePasswordJob job(kService);
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(kKeyName);
    job.setBinaryData(QByteArray(reinterpret_cast<const char*>(key.data()), kKeySize));
    return runJob(job, options_.secretServiceTimeoutMs) && job.error() == QKeychain::NoError;
}

// The file must open without following a link, be exactly 32 bytes, and belong to the effective
// user; anything else counts as no key file.
std::optional<SecretStore::Key> SecretStore::readKeyFile() const {
    // Only the owner's own file is a key: never one reached through a link.
    constexpr auto kKeyBytes = static_cast<std::uint64_t>(kKeySize);
    const dialog::io::OpenedFile file = dialog::io::openUserFile(
        QFile::encodeName(keyFilePath()).toStdString(), kKeyBytes, dialog::io::FileLinks::Refuse);
    std::optional<Key> key;
    struct stat st {};
    if (file && file.size == kKeyBytes && ::fstat(file.fd.get(), &st) == 0 &&
        st.st_uid == ::geteuid()) {
        // A key file that others can read is tightened, not trusted less: the key is the same.
        if ((st.st_mode & 077) != 0)
            ::fchmod(file.fd.get(), S_IRUSR | S_IWUSR);
        Key k;
        if (readAll(file.fd.get(), k.data(), k.size()))
            key = k;
        // The stack copy is wiped whether or not the read succeeded; the returned optional holds
        // its own copy.
        sodium_memzero(k.data(), k.size());
    }
    return key;
}

// A folder that cannot be made gives false; the folder is set to owner-only (0700) before the key
// is written into it.
bool SecretStore::writeKeyFile(const Key& key) const {
    const QString path = keyFilePath();
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir))
        return false;
    ::chmod(QFile::encodeName(dir).constData(), S_IRWXU);
    // Replaced whole, so a crash never leaves half a key.
    return static_cast<bool>(dialog::io::writeUserFile(
        QFile::encodeName(path).toStdString(),
        std::string_view(reinterpret_cast<const char*>(key.data()), key.size()),
        dialog::io::FileAccess::OwnerOnly));
}

// Once a key is cached, each later call returns it without touching the keychain or the file.
std::optional<SecretStore::Key> SecretStore::key(bool create) {
    if (cached_)
        return cached_;
    if (!sodiumReady())
        return std::nullopt;

    bool answered = false;
    if (secretServiceWanted()) {
        if (auto k = readSecretService(answered)) {
            cached_ = k;
            source_ = KeySource::SecretService;
            return cached_;
        }
    }
    // A key file once in use stays in use, so nothing saved with it is lost.
    if (auto k = readKeyFile()) {
        cached_ = k;
        source_ = KeySource::KeyFile;
        return cached_;
    }
    // Decryption passes false, because a newly made key could never open anything stored under an
    // earlier one.
    if (!create)
        return std::nullopt;

    Key fresh;
    randombytes_buf(fresh.data(), fresh.size());
    // The fresh key goes to the keychain only when it answered; when that write fails or it did
    // not answer, the key file is tried, and when both fail the key is wiped and protect stores
    // nothing.
    if (answered && writeSecretService(fresh)) {
        source_ = KeySource::SecretService;
    } else if (writeKeyFile(fresh)) {
        source_ = KeySource::KeyFile;
    } else {
        sodium_memzero(fresh.data(), fresh.size());
        return std::nullopt;
    }
    cached_ = fresh;
    // cached_ holds its own copy, so the local one is wiped.
    sodium_memzero(fresh.data(), fresh.size());
    return cached_;
}

// Example: a 5-byte UTF-8 password seals to 24 + 16 + 5 = 45 bytes, whose base64 is 60 characters,
// so 63 characters are stored with the three-character prefix.
QString SecretStore::protect(const QString& clear) {
    if (clear.isEmpty())
        return {};
    const std::optional<Key> k = key(true);
    if (!k)
        return {};
    const QByteArray plain = clear.toUtf8();
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(),
                      Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    // A fresh random nonce for every call, so the same password saved twice gives two different
    // stored texts.
    randombytes_buf(out, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(out + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.constData()),
                          static_cast<unsigned long long>(plain.size()), out, k->data());
    return QString::fromLatin1(kPrefix) + QString::fromLatin1(sealed.toBase64());
}

QString SecretStore::unprotect(const QString& stored) {
    if (!stored.startsWith(QLatin1String(kPrefix)))
        return {};
    // sizeof kPrefix counts the closing NUL, hence the minus one: 4 − 1 = 3 characters are skipped
    // before decoding.
    const auto decoded =
        QByteArray::fromBase64Encoding(stored.mid(static_cast<int>(sizeof kPrefix) - 1).toLatin1(),
                                       QByteArray::AbortOnBase64DecodingErrors);
    // With AbortOnBase64DecodingErrors, text that is not valid base64 fails instead of being
    // partly decoded.
    if (!decoded)
        return {};
    const QByteArray& sealed = *decoded;
    constexpr qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Anything under 40 bytes (nonce plus tag) cannot be a sealed value; an empty password seals
    // to exactly 40.
    if (sealed.size() < overhead)
        return {};
    const std::optional<Key> k = key(false);
    if (!k)
        return {};
    QByteArray plain(sealed.size() - overhead, Qt::Uninitialized);
    const auto* in = reinterpret_cast<const unsigned char*>(sealed.constData());
    // The tag is checked before anything is written out: a wrong key or altered bytes make the
    // call fail and the value reads as empty. The length passed is the ciphertext with its tag,
    // that is the sealed size less the nonce.
    if (crypto_secretbox_open_easy(
            reinterpret_cast<unsigned char*>(plain.data()), in + crypto_secretbox_NONCEBYTES,
            static_cast<unsigned long long>(sealed.size() - crypto_secretbox_NONCEBYTES), in,
            k->data()) != 0)
        return {};
    return QString::fromUtf8(plain);
}

} // namespace corvane
