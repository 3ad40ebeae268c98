// The protected password: round trip, never clear text, tampered or foreign values read as
// empty, and a key file only its owner can read.
#include "corvane/shell/SecretStore.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvane;

namespace {

class SecretStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        keyPath = dir.filePath(QStringLiteral("conf/secret.key"));
        SecretStore::instance().configure({keyPath, false, 500});
    }
    void TearDown() override { SecretStore::instance().configure({}); }

    QTemporaryDir dir;
    QString keyPath;
};

TEST_F(SecretStoreTest, RoundTripNeverShowsTheClearText) {
    // At least five characters each, so finding them by chance in random text is out of reach.
    const QString passwords[] = {
        QStringLiteral("tiny1"),
        QStringLiteral("Wexor"),
        QStringLiteral("pass word with spaces 0123456789"), // the longest the page allows
        QStringLiteral("비밀번호-ünïcode"),
    };
    for (const QString& clear : passwords) {
        const QString stored = protectSecret(clear);
        ASSERT_TRUE(stored.startsWith(QLatin1String("v1:"))) << stored.toStdString();
        EXPECT_FALSE(stored.contains(clear)) << "clear text in " << stored.toStdString();
        const QByteArray raw = QByteArray::fromBase64(stored.mid(3).toLatin1());
        EXPECT_FALSE(raw.contains(clear.toUtf8())) << "clear text inside the sealed bytes";
        EXPECT_EQ(unprotectSecret(stored), clear);
        // A fresh nonce every time: the same password never gives the same text.
        EXPECT_NE(protectSecret(clear), stored);
    }
    EXPECT_EQ(SecretStore::instance().keySource(), SecretStore::KeySource::KeyFile);
    EXPECT_TRUE(protectSecret(QString()).isEmpty());
    EXPECT_TRUE(unprotectSecret(QString()).isEmpty());
}

TEST_F(SecretStoreTest, AnythingThatCannotBeDecryptedReadsAsEmpty) {
    const QString stored = protectSecret(QStringLiteral("secret-pass"));
    ASSERT_FALSE(stored.isEmpty());
    QByteArray sealed = QByteArray::fromBase64(stored.mid(3).toLatin1());

    auto withFlippedByte = [&](qsizetype at) {
        QByteArray b = sealed;
        b[at] = static_cast<char>(b[at] ^ 0x01);
        return QStringLiteral("v1:") + QString::fromLatin1(b.toBase64());
    };
    const QString bad[] = {
        QStringLiteral("secret-pass"),         // clear text from an old file
        QStringLiteral("v1:"),                 // nothing sealed
        QStringLiteral("v1:!!!not base64!!!"), //
        QStringLiteral("v2:") + stored.mid(3), // unknown version
        withFlippedByte(0),                    // nonce
        withFlippedByte(30),                   // tag
        withFlippedByte(sealed.size() - 1),    // ciphertext
        stored.left(stored.size() - 8),        // cut short
        QStringLiteral("v1:") + QString::fromLatin1(sealed.left(39).toBase64()), // below overhead
    };
    for (const QString& value : bad)
        EXPECT_TRUE(unprotectSecret(value).isEmpty()) << value.toStdString();
    EXPECT_EQ(unprotectSecret(stored), QStringLiteral("secret-pass")) << "the good one still reads";
}

TEST_F(SecretStoreTest, KeyFileIsTheOwnersOnlyAndSurvivesARestart) {
    const QString stored = protectSecret(QStringLiteral("keep me"));
    ASSERT_FALSE(stored.isEmpty());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(keyPath).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, SecretStore::kKeySize);
    struct stat dirSt {};
    ASSERT_EQ(::stat(QFile::encodeName(dir.filePath(QStringLiteral("conf"))).constData(), &dirSt),
              0);
    EXPECT_EQ(dirSt.st_mode & 077, 0u) << "the key's folder is private too";

    // A new run (nothing in memory) reads the same key back.
    SecretStore::instance().configure({keyPath, false, 500});
    EXPECT_EQ(unprotectSecret(stored), QStringLiteral("keep me"));

    // Loosened permissions are tightened again when the key is read.
    ASSERT_EQ(::chmod(QFile::encodeName(keyPath).constData(), 0644), 0);
    SecretStore::instance().configure({keyPath, false, 500});
    EXPECT_EQ(unprotectSecret(stored), QStringLiteral("keep me"));
    ASSERT_EQ(::stat(QFile::encodeName(keyPath).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // The same key reached through a link is not the owner's key file: it is not trusted, and
    // a new key replaces the link rather than writing through it.
    const QString moved = dir.filePath(QStringLiteral("moved.key"));
    ASSERT_TRUE(QFile::rename(keyPath, moved));
    ASSERT_EQ(
        ::symlink(QFile::encodeName(moved).constData(), QFile::encodeName(keyPath).constData()), 0);
    SecretStore::instance().configure({keyPath, false, 500});
    EXPECT_TRUE(unprotectSecret(stored).isEmpty());
    ASSERT_FALSE(protectSecret(QStringLiteral("new key")).isEmpty());
    ASSERT_EQ(::lstat(QFile::encodeName(keyPath).constData(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    SecretStore::instance().configure({moved, false, 500});
    EXPECT_EQ(unprotectSecret(stored), QStringLiteral("keep me"));
}

TEST_F(SecretStoreTest, LostOrBrokenKeyMakesOldValuesEmptyAndNewOnesWork) {
    const QString stored = protectSecret(QStringLiteral("before"));
    ASSERT_FALSE(stored.isEmpty());

    // Reading never creates a key.
    ASSERT_TRUE(QFile::remove(keyPath));
    SecretStore::instance().configure({keyPath, false, 500});
    EXPECT_TRUE(unprotectSecret(stored).isEmpty());
    EXPECT_FALSE(QFile::exists(keyPath));

    // A key file of the wrong size is not a key.
    QFile broken(keyPath);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("short");
    broken.close();
    SecretStore::instance().configure({keyPath, false, 500});
    EXPECT_TRUE(unprotectSecret(stored).isEmpty());

    // Saving again makes a new key and works.
    const QString again = protectSecret(QStringLiteral("after"));
    ASSERT_FALSE(again.isEmpty());
    EXPECT_EQ(unprotectSecret(again), QStringLiteral("after"));
    EXPECT_TRUE(unprotectSecret(stored).isEmpty());
}

TEST_F(SecretStoreTest, NoPlaceForAKeyMeansNothingIsStored) {
    // The key file's folder cannot be made: a plain file sits where the folder should be.
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SecretStore::instance().configure(
        {dir.filePath(QStringLiteral("blocked/secret.key")), false, 500});
    EXPECT_TRUE(protectSecret(QStringLiteral("nowhere")).isEmpty());
    EXPECT_EQ(SecretStore::instance().keySource(), SecretStore::KeySource::None);
}

} // namespace
