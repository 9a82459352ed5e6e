/*
 * The decision depends on its two arguments alone, so it can be evaluated without a running
 * application. detectRemoteDisplay passes in the live platform name and environment and stores the
 * answer in the shared services, where it stays until something sets it again.
 */
#include "remotedisplay.h"

#include "common/frame/services.h"

#include <QtGui/QGuiApplication>

namespace torvik {

bool remoteDisplayActive(const QString &platformName, const QProcessEnvironment &environment)
{
    const QString word = environment.value(QStringLiteral("TORVIK_REMOTE_DISPLAY")).trimmed();
    if (word == u"1")
        return true;
    // Another word, such as "yes", decides nothing and falls through to the checks below.
    if (word == u"0")
        return false;
    if (platformName.compare(QLatin1String("vnc"), Qt::CaseInsensitive) == 0)
        return true;
    for (const char *session : {"XRDP_SESSION", "X2GO_SESSION", "VNCDESKTOP"}) {
        if (!environment.value(QString::fromLatin1(session)).trimmed().isEmpty())
            return true;
    }
    if (platformName.compare(QLatin1String("xcb"), Qt::CaseInsensitive) != 0)
        return false;
    const QString display = environment.value(QStringLiteral("DISPLAY")).trimmed();
    const qsizetype colon = display.lastIndexOf(u':');
    // ":0" puts the colon at 0 and a missing colon gives -1, both local; "localhost:10.0" gives 9
    // and the host "localhost".
    if (colon <= 0)
        return false;
    // A socket's path or "unix" before the colon is this computer's X server.
    const QString host = display.left(colon);
    return !host.startsWith(u'/') && host.compare(QLatin1String("unix"), Qt::CaseInsensitive) != 0;
}

void detectRemoteDisplay()
{
    common::services().remoteDisplay =
        remoteDisplayActive(QGuiApplication::platformName(), QProcessEnvironment::systemEnvironment());
}

} // namespace torvik
