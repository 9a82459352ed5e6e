#include "passwordhash.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QMessageAuthenticationCode>
#include <QtCore/QRandomGenerator>
#include <QtCore/QStringList>

namespace common {

namespace {

constexpr char kPrefix[] = "pbkdf2-sha256";
constexpr int kIterations = 60000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

// PBKDF2 (RFC 8018) with HMAC-SHA256; one block, as the hash is as long as
// SHA-256's output.
QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    static_assert(kHashBytes == 32, "one block of HMAC-SHA256");
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password.toUtf8());
    mac.addData(salt);
    mac.addData(QByteArray::fromHex("00000001"));
    QByteArray u = mac.result();
    QByteArray key = u;
    // The key's bytes through one pointer: an index of the array asks it at
    // every byte whether it is shared, which was most of a login's time.
    char *k = key.data();
    for (int i = 1; i < iterations; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        const char *next = u.constData();
        for (int b = 0; b < kHashBytes; ++b)
            k[b] = char(k[b] ^ next[b]);
    }
    return key;
}

// Compares in time that does not depend on where the texts differ.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

QString hashPassword(const QString &password)
{
    if (password.isEmpty())
        return QString();
    // Salts come from the system's secure source, not from the program's
    // (seedable) random numbers.
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), kSaltBytes / 4);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(kPrefix))
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toBase64()),
             QString::fromLatin1(derive(password, salt, kIterations).toBase64()));
}

bool isHashedPassword(const QString &stored)
{
    return stored.startsWith(QLatin1String(kPrefix) + u'$');
}

bool passwordMatches(const QString &stored, const QString &typed)
{
    if (stored.isEmpty())
        return typed.isEmpty();
    if (!isHashedPassword(stored))
        return sameBytes(stored.trimmed().toUtf8(), typed.toUtf8());
    const QStringList parts = stored.split(u'$');
    if (parts.size() != 4)
        return false;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    if (!ok || iterations <= 0)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts.at(3).toLatin1());
    return sameBytes(derive(typed, salt, iterations), expected);
}

} // namespace common
