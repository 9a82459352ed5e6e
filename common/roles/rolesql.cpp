#include "rolesql.h"

#include <QtCore/QRegularExpression>

namespace common {

QString withRoles(const QString &sql, const QHash<QString, QString> &names)
{
    static const QRegularExpression role(QStringLiteral("\\$(\\w+)"));
    static const QRegularExpression optional(QStringLiteral("\\[\\[(.*?)(?:\\|(.*?))?\\]\\]"));
    QString text;
    qsizetype from = 0;
    for (auto it = optional.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        text += sql.mid(from, m.capturedStart() - from);
        bool filled = true;
        for (auto r = role.globalMatch(m.captured(1)); r.hasNext();)
            filled = !names.value(r.next().captured(1)).isEmpty() && filled;
        text += filled ? m.captured(1) : (m.capturedStart(2) >= 0 ? m.captured(2) : QStringLiteral("1 = 1"));
        from = m.capturedEnd();
    }
    text += sql.mid(from);
    QString out;
    qsizetype at = 0;
    for (auto it = role.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        const auto name = names.constFind(m.captured(1));
        Q_ASSERT_X(name != names.constEnd(), "withRoles", "a statement names a role the profile does not have");
        out += name != names.constEnd() ? *name : QString();
        at = m.capturedEnd();
    }
    return out + text.mid(at);
}

} // namespace common
