#include "postgresdialect.h"

#include "loginpassword.h"

namespace data {

QString PostgresDialect::tableName(const QString &database, const QString &table, bool) const
{
    if (isTemporary(table) || database.isEmpty())
        return quote(table);
    return quote(schemaOf(database)) + QLatin1Char('.') + quote(table);
}

QString PostgresDialect::dayToDate(const QString &e) const
{
    return QStringLiteral("(DATE '1801-01-01' + ((%1) - 4))").arg(e);
}

QString PostgresDialect::dateToDay(const QString &e) const
{
    return QStringLiteral("(((%1)::date - DATE '1801-01-01') + 4)").arg(e);
}

QString PostgresDialect::lockTableForWrite(const QString &qualifiedTable) const
{
    return QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(qualifiedTable);
}

Dialect::PasswordStatement PostgresDialect::passwordChange(const QString &login, const QString &newPassword,
                                                          const QString &) const
{
    // The login's name as written, capitals included (quote() would lower it).
    QString name = login;
    name.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return {QStringLiteral("ALTER ROLE \"%1\" PASSWORD '%2'").arg(name, Internal::scramVerifier(newPassword)), {}};
}

QString PostgresDialect::today() const
{
    return dateToDay(QStringLiteral("CURRENT_DATE"));
}

QString PostgresDialect::substring(const QString &e, const QString &start, const QString &length) const
{
    return QStringLiteral("SUBSTRING(%1 FROM %2 FOR %3)").arg(e, start, length);
}

QString PostgresDialect::orderKeyFunction()
{
    // Marks from U+10FF00 on: above every character a herd book holds.
    constexpr int kMark = 0x10FF00;
    // Folded in the database's own collation, in which replace() works (it
    // does not in the case-insensitive one of key columns).
    QString key = QStringLiteral("(public.hb_fold($1) COLLATE \"default\")");
    const auto moved = [&](const QString &letter, const QString &after, int mark) {
        key = QStringLiteral("replace(%1, '%2', '%3' || chr(%4))").arg(key, letter, after).arg(mark);
    };
    // Č Ć after C, Đ after D, Š after S, Ž after Z.
    const struct { char16_t letter, after; int mark; } latin[] = {
        {u'Č', u'C', 0xF0}, {u'Ć', u'C', 0xF1}, {u'Đ', u'D', 0xF0}, {u'Š', u'S', 0xF0}, {u'Ž', u'Z', 0xF0}};
    for (const auto &l : latin)
        moved(QString(QChar(l.letter)), QString(QChar(l.after)), kMark + l.mark);
    // Serbian Cyrillic in its alphabet's order, all of it right after А and
    // before the letters of other Cyrillic alphabets; А first, as the others
    // are written with it.
    const QString alphabet = QString::fromUtf8("АБВГДЂЕЖЗИЈКЛЉМНЊОПРСТЋУФХЦЧЏШ");
    for (qsizetype i = 0; i < alphabet.size(); ++i)
        moved(alphabet.mid(i, 1), alphabet.left(1), kMark + int(i));
    return QStringLiteral("SELECT ") + key;
}

} // namespace data
