// The version database's failure words and server name the shell's tables
// give (shelltables.h).

#include "shelltables.h"

#include "platform/data/connectionsettings.h"

namespace common::detail {

QString versionDatabaseFailure(const data::Result &failure, const QString &server)
{
    // A Result is true on success, and unreachableReason() passes in the last open's result
    // whether or not it failed.
    if (failure)
        return QString();
    // Damage is tested first, so a damaged database gets that text even when a server is named,
    // and the server is then left out.
    QString text;
    if (failure.code() == data::DatabaseDamaged)
        text = QStringLiteral("Provera verzije programa nije urađena: baza verzija je oštećena.\n");
    else if (server.isEmpty())
        text = QStringLiteral("Provera verzije programa nije urađena: baza verzija nije dostupna. "
                              "Program radi dalje; proverite vezu sa serverom verzija i podešavanja "
                              "instalacije, pa proverite verziju iz menija.\n");
    else
        text = QStringLiteral("Provera verzije programa nije urađena: baza verzija na serveru %1 nije dostupna. "
                              "Program radi dalje; proverite da li server radi, vezu sa njim i podešavanja "
                              "instalacije, pa proverite verziju iz menija.\n")
                   .arg(server);
    // Each text ends with a newline, which puts the engine's words on their own line.
    return text + failure.error().engineWords();
}

QString versionServer(const data::ConnectionSettings &settings)
{
    // The empty name makes versionDatabaseFailure() choose the wording without a server.
    if (settings.engine == data::Engine::Sqlite)
        return QString();
    // Host "srv" with port 4000 gives "srv:4000"; with port 0 or below it gives just "srv".
    return settings.port > 0 ? QStringLiteral("%1:%2").arg(settings.host).arg(settings.port) : settings.host;
}

} // namespace common::detail
