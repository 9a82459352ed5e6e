// The breeders list's work table filled by four statements: the counts and
// the sums of the recent lactations in one grouped pass over the animals, then
// the averages, the percentages and the zeros of owners without a yield.
// Averages and percentages are computed in real arithmetic.

#include "breederslist.h"
#include "statements_p.h"

#include "platform/data/tabledef.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

using namespace Qt::StringLiterals;

namespace common::breeders {

namespace {

QString literal(const QString &text)
{
    return QLatin1Char('\'') + QString(text).replace(u"'"_s, u"''"_s) + QLatin1Char('\'');
}

// A column's text begins with `start`: compared folded, as the keys are (an
// engine with case-insensitive columns refuses LIKE on them as they are).
QString beginsWith(const data::Dialect &dialect, const QString &column, const QString &start)
{
    return u"%1 LIKE %2"_s.arg(dialect.fold(u"COALESCE(%1, '')"_s.arg(column)), literal(start.toUpper() + u"%"_s));
}

data::Result countAnimals(data::Session &session, const BreedersProfile &p, const BreedersRequest &request)
{
    const QString adult = u"COALESCE(g.%1, 0) = 0"_s.arg(p.youngField);
    const QString young = u"g.%1 = 1"_s.arg(p.youngField);
    const QString withHb = u"COALESCE(g.HB, '') <> ''"_s;
    const QString withoutHb = u"COALESCE(g.HB, '') = ''"_s;
    const data::Dialect &dialect = session.dialect();
    const QString tied = beginsWith(dialect, u"v.NACINDRZANJA"_s, p.tiedHousing);
    QStringList columns{u"RBR"_s, u"SH_VLASNIKA"_s};
    QStringList values{u"1"_s, u"g.SH_VLASNIKA"_s};
    auto add = [&](const QString &column, const QString &value) {
        columns << column;
        values << value;
    };
    add(u"KSAHB"_s, Internal::countWhen(adult + u" AND "_s + withHb));
    add(u"KBEZHB"_s, Internal::countWhen(adult + u" AND "_s + withoutHb));
    add(u"JSAHB"_s, Internal::countWhen(young + u" AND "_s + withHb));
    add(u"JBEZHB"_s, Internal::countWhen(young + u" AND "_s + withoutHb));
    add(u"UKUPNO"_s, u"COUNT(*)"_s);
    for (const BreedGroup &b : p.breeds) {
        const QString of = b.breed.isEmpty() ? QString()
                           : b.prefix        ? u" AND "_s + beginsWith(dialect, u"g.RASA"_s, b.breed)
                                             : u" AND g.RASA = %1"_s.arg(literal(b.breed));
        add(b.adultColumn, Internal::countWhen(adult + of));
        add(b.youngColumn, Internal::countWhen(young + of));
    }
    for (const QString &column : p.zeroColumns)
        add(column, u"0"_s);
    add(u"SLOBODNO"_s, Internal::countWhen(u"NOT ("_s + tied + u")"_s));
    add(u"VEZANO"_s, Internal::countWhen(tied));
    add(u"UKGOVEDA"_s, u"COUNT(*)"_s);
    const bool yields = !p.lactations.isEmpty();
    auto yield = [yields](const QString &sum) { return yields ? sum : u"0"_s; };
    add(u"MPROSEK"_s, u"0"_s);
    add(u"UKMLEKA"_s, yield(u"COALESCE(SUM(z.LIT), 0)"_s));
    add(u"UKLAKTACIJA"_s, yield(u"COALESCE(SUM(z.N), 0)"_s));
    add(u"SARB"_s, Internal::countWhen(withoutHb + u" AND COALESCE(g.RB, '') <> ''"_s));
    add(u"PODMLADAK"_s, u"0"_s);
    add(u"UKDANA"_s, u"0"_s);
    add(u"UKMM"_s, yield(u"COALESCE(SUM(z.MM), 0)"_s));
    add(u"UKPROT"_s, yield(u"COALESCE(SUM(z.PRO), 0)"_s));
    add(u"MMPROC"_s, u"0"_s);
    add(u"PROTPROC"_s, u"0"_s);
    const QString breed = request.breed.trimmed();
    const bool together = breed.isEmpty() ? p.breedColumn.isEmpty()
                                          : !p.breedColumn.isEmpty()
                                                && breed.compare(p.allBreeds, Qt::CaseInsensitive) == 0;
    const bool oneBreed = !breed.isEmpty() && !together;
    QString group = u"g.SH_VLASNIKA"_s;
    if (!p.breedColumn.isEmpty()) {
        columns << p.breedColumn;
        if (together) {
            values << u"''"_s;
        } else {
            values << u"COALESCE(g.RASA, '')"_s;
            group += u", COALESCE(g.RASA, '')"_s;
        }
    }
    // Every qualifying lactation counts, also one dated after the report date.
    const QString recent = yields ? u"LEFT JOIN (SELECT IDG, COUNT(*) AS N, SUM(LIT_S) AS LIT, SUM(KGMM_S) AS MM, "
                                    "SUM(KGPRO_S) AS PRO FROM {%1} WHERE LIT_S >= 1 AND KGMM_S >= 1 AND KGPRO_S >= 1 "
                                    "AND BRDANA > :shortest AND DATUM >= :earliest GROUP BY IDG) z ON z.IDG = g.IDG "_s
                                      .arg(p.lactations)
                                  : QString();
    QString sql = u"INSERT INTO {%1} (%2) SELECT %3 FROM {%4} g "
                  "JOIN {%5} v ON v.SH_VLASNIKA = g.SH_VLASNIKA %6"
                  "WHERE COALESCE(g.STATUS, '') <> 'I' AND v.NEAKTIVAN = 0"_s
                      .arg(p.work, columns.join(u", "_s), values.join(u", "_s), p.animals, p.owners, recent);
    if (oneBreed)
        sql += u" AND g.RASA = :rasa"_s;
    sql += u" GROUP BY "_s + group;
    data::Statement st(session, sql);
    if (yields) {
        st.bind(u"shortest"_s, p.shortestLactation);
        st.bind(u"earliest"_s, request.reportDate - p.recentDays);
    }
    if (oneBreed)
        st.bind(u"rasa"_s, breed);
    return st.exec();
}

data::Result update(data::Session &session, const QString &work, const QString &set, const QString &where)
{
    data::Statement st(session, u"UPDATE {%1} SET %2 WHERE %3"_s.arg(work, set, where));
    return st.exec();
}

} // namespace

FillOutcome fillBreedersList(data::Session &session, const BreedersProfile &p, const BreedersRequest &request)
{
    {
        data::TableAccess &work = session.access(*session.dictionary().table(p.work.toLatin1().constData()));
        (void)work.drop();
        if (data::Result r = work.open(); !r)
            return {r, 'A'};
        work.close();
    }
    QStringList read{p.animals, p.owners};
    if (!p.lactations.isEmpty())
        read << p.lactations;
    if (data::Result r = Internal::openTables(session, read); !r)
        return {r, 'A'};
    if (data::Result r = countAnimals(session, p, request); !r)
        return {r, 'A'};
    if (data::Result r = update(session, p.work,
                                u"MPROSEK = UKMLEKA * 1.0 / UKLAKTACIJA, UKMM = UKMM * 1.0 / UKLAKTACIJA, "
                                "UKPROT = UKPROT * 1.0 / UKLAKTACIJA"_s,
                                u"UKLAKTACIJA <> 0"_s);
        !r)
        return {r, 'B'};
    if (data::Result r = update(session, p.work,
                                u"MMPROC = UKMM * 100.0 / MPROSEK, PROTPROC = UKPROT * 100.0 / MPROSEK"_s,
                                u"MPROSEK <> 0"_s);
        !r)
        return {r, 'C'};
    if (data::Result r = update(session, p.work, u"MMPROC = 0, PROTPROC = 0, UKMM = 0, UKPROT = 0"_s,
                                u"MPROSEK = 0"_s);
        !r)
        return {r, 'D'};
    return {};
}

QString fillFailureText(const FillOutcome &outcome)
{
    return u"%1#%2 %3"_s.arg(outcome.result.code()).arg(QChar::fromLatin1(outcome.step)).arg(outcome.result.text());
}

namespace Internal {

QString countWhen(const QString &condition)
{
    return u"SUM(CASE WHEN %1 THEN 1 ELSE 0 END)"_s.arg(condition);
}

data::Result openTables(data::Session &session, const QStringList &labels)
{
    for (const QString &label : labels) {
        const data::TableDef *def = session.dictionary().table(label.toLatin1().constData());
        if (!def)
            return data::Error(data::TableMissing, u"%1: no such table"_s.arg(label));
        data::TableAccess &t = session.access(*def);
        if (data::Result r = t.open(); !r)
            return r;
        t.close();
    }
    return {};
}

} // namespace Internal

} // namespace common::breeders
