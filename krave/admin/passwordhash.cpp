/*
 * Turns a password into a text that carries all that is needed to check it later. hashPassword
 * derives the hash from a new salt and joins scheme, count, salt and hash with '$'. verifyPassword
 * splits that text and repeats the derivation with the count and salt found there, so texts
 * written under another kIterations still verify. Both feed UTF-8 bytes to pbkdf2.
 */
#include "passwordhash.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QMessageAuthenticationCode>
#include <QtCore/QRandomGenerator>
#include <QtCore/QStringList>

namespace krave {

namespace {

constexpr int kIterations = 20000;
constexpr int kSaltBytes = 16;
const QLatin1String kScheme("pbkdf2-sha256");

// PBKDF2 (RFC 8018) with HMAC-SHA-256, one 32-byte block.
QByteArray pbkdf2(const QByteArray &password, const QByteArray &salt, int iterations)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(salt);
    mac.addData(QByteArray::fromHex("00000001"));
    QByteArray u = mac.result();
    QByteArray out = u;
    // u and out already hold the first round, so a count of 20000 makes 19999 passes here.
    for (int i = 1; i < iterations; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (int b = 0; b < out.size(); ++b)
            out[b] = char(out[b] ^ u[b]);
    }
    return out;
}

bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Differences are gathered over the full length, so the time taken does not depend on where
    // the first one lies.
    char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff = char(diff | (a[i] ^ b[i]));
    return diff == 0;
}

} // namespace

QString hashPassword(const QString &password)
{
    if (password.isEmpty())
        return QString();
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    // A salt must not be predictable: the system's source, not the program's seeded one.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), kSaltBytes / 4);
    const QByteArray hash = pbkdf2(password.toUtf8(), salt, kIterations);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kScheme)
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool verifyPassword(const QString &typed, const QString &stored)
{
    if (stored.isEmpty())
        return typed.isEmpty();
    // Base64 text has no '$', so a text made by hashPassword gives exactly four parts.
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != kScheme)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray hash = QByteArray::fromBase64(parts[3].toLatin1());
    return sameBytes(pbkdf2(typed.toUtf8(), salt, iterations), hash);
}

} // namespace krave
