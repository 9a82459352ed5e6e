/*
 * Changes a login's password by connecting as that login with the old password and running the
 * statement the dialect gives. Opening the connection is the check of the old password, so nothing
 * is changed when it fails. Apart from that path, scramVerifier() computes the text PostgreSQL
 * stores for a password: pbkdf2() salts and stretches it, and hmac() derives two keys from the
 * result.
 */
#include "loginpassword.h"

#include "connection.h"
#include "dialect.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QCryptographicHash>
#include <QtCore/QMessageAuthenticationCode>
#include <QtCore/QRandomGenerator>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

namespace data {

namespace {

QAtomicInt connectionCounter;

// Qt's hash() takes the message first and the key second, the reverse of the parameters here.
QByteArray hmac(const QByteArray &key, const QByteArray &message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

// PBKDF2 with HMAC-SHA-256, one block (the 32 bytes SCRAM-SHA-256 uses).
QByteArray pbkdf2(const QByteArray &password, const QByteArray &salt, int iterations)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    // The four bytes are the block number 1, big-endian. Their length is given because the literal
    // starts with a zero byte and would otherwise be read as empty.
    mac.addData(salt + QByteArray("\x00\x00\x00\x01", 4));
    QByteArray u = mac.result();
    QByteArray out = u;
    // The first round is already in `out`, so the loop adds iterations - 1 more: 4096 iterations
    // make 4095 passes, each hashing the previous round's bytes and XORing them in.
    for (int i = 1; i < iterations; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (qsizetype b = 0; b < out.size(); ++b)
            out[b] = char(out[b] ^ u[b]);
    }
    return out;
}

} // namespace

namespace Internal {

QString scramVerifier(const QString &password, QByteArray salt, int iterations)
{
    if (salt.isEmpty()) {
        salt.resize(16);
        // Fills whole 32-bit words: 16 bytes are 4 of them, so a new salt length must stay a
        // multiple of 4.
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), salt.size() / 4);
    }
    // The server and the client prepare the password alike (SASLprep's
    // normalisation, NFKC); an ASCII password is left as it is.
    const QByteArray prepared = password.normalized(QString::NormalizationForm_KC).toUtf8();
    const QByteArray salted = pbkdf2(prepared, salt, iterations);
    const QByteArray clientKey = hmac(salted, QByteArrayLiteral("Client Key"));
    // The client key goes into the text only as its hash, so the key a client proves itself with
    // cannot be read back from the verifier.
    const QByteArray storedKey = QCryptographicHash::hash(clientKey, QCryptographicHash::Sha256);
    const QByteArray serverKey = hmac(salted, QByteArrayLiteral("Server Key"));
    return QStringLiteral("SCRAM-SHA-256$%1:%2$%3:%4")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(storedKey.toBase64()),
             QString::fromLatin1(serverKey.toBase64()));
}

} // namespace Internal

Result changeLoginPassword(const ConnectionSettings &settings, const QString &login, const QString &oldPassword,
                           const QString &newPassword)
{
    if (settings.engine == Engine::Sqlite)
        return Error(AccessDenied, QStringLiteral("The embedded database has no login."));
    // A connection under the login proves the old password; only the server's
    // own database is reached (no schema of the organisation is needed).
    ConnectionSettings own = settings;
    own.user = login;
    own.password = oldPassword;
    own.databases.clear();
    own.linkedServers.clear();
    Connection conn(own, QStringLiteral("hb_login_password_%1").arg(connectionCounter.fetchAndAddRelaxed(1)));
    if (Result r = conn.open(); !r)
        return r;
    Dialect::PasswordStatement statement = conn.dialect().passwordChange(login, newPassword, oldPassword);
    if (statement.sql.isEmpty())
        return Error(AccessDenied, QStringLiteral("This database has no login."));
    QSqlQuery q = conn.query();
    bool done = false;
    if (statement.values.isEmpty()) {
        done = q.exec(statement.sql);
    } else {
        done = q.prepare(statement.sql);
        for (const QVariant &v : statement.values)
            q.addBindValue(v);
        // Values are bound even after a failed prepare(), but `done` then keeps exec() from
        // running, and the error returned is that of the prepare.
        done = done && q.exec();
    }
    statement.sql.fill(QLatin1Char(' '));
    if (!done)
        return conn.errorOf(q.lastError());
    return {};
}

} // namespace data
