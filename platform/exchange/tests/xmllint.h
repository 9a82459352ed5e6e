#pragma once
// Runs xmllint (Debian package libxml2-utils) over files written by the
// tests, to check that they are well-formed XML.

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QStringList>

// The path of xmllint, or an empty text when it is not installed.
inline QString xmllintPath()
{
    return QStandardPaths::findExecutable(QStringLiteral("xmllint"));
}

// What xmllint says about the files (empty when every file is well-formed).
inline QString xmllintComplaints(const QStringList &paths)
{
    QProcess lint;
    lint.start(xmllintPath(), QStringList{QStringLiteral("--noout")} + paths);
    if (!lint.waitForFinished(60000))
        return QStringLiteral("xmllint did not finish");
    const QString complaints = QString::fromLocal8Bit(lint.readAllStandardError());
    if (lint.exitStatus() != QProcess::NormalExit || lint.exitCode() != 0)
        return complaints.isEmpty() ? QStringLiteral("xmllint failed") : complaints;
    return complaints;
}
