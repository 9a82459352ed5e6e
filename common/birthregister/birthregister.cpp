#include "birthregister.h"

#include "registersql.h"

#include "platform/core/daynumber.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

namespace common::birthregister {

int livestockYear(qint32 day, YearStart start)
{
    const int year = core::yearOf(day);
    const int month = core::monthOf(day);
    const bool afterStart = month > start.month || (month == start.month && core::dayOfMonth(day) >= start.day);
    // A year that starts on 1 January is the calendar year.
    if (start.month == 1 && start.day == 1)
        return year;
    return afterStart ? year + 1 : year;
}

QString bookCode(const QString &letter, int service)
{
    return letter + QStringLiteral("%1").arg(service, 2, 10, QLatin1Char('0'));
}

QString outsideRegister()
{
    return QStringLiteral("COALESCE(REGISTAR2, '') = '' AND COALESCE(GODREG, 0) = 0 AND COALESCE(REGBR, 0) = 0");
}

namespace {

using internal::failed;
using internal::openTables;

// The book code of a birth row's place, built in SQL exactly as bookCode()
// builds it in the program.
QString placeBookCode(data::Session &session, const RegisterTables &t)
{
    const data::Dialect &d = session.dialect();
    const QString service = QStringLiteral("m.SH_SLUZBE");
    return QStringLiteral("(SELECT %1 FROM {%2} m WHERE m.SH_MESTA = {%3}.SH_MESTA)")
        .arg(d.concat({d.cast(QStringLiteral(":letter"), QStringLiteral("VARCHAR(3)")),
                       QStringLiteral("CASE WHEN %1 < 10 THEN '0' ELSE '' END").arg(service),
                       d.cast(service, QStringLiteral("VARCHAR(3)"))}),
             t.places, t.births);
}

data::Result addMissingBooks(data::Session &session, const RegisterProfile &profile, int *added)
{
    const RegisterTables &t = profile.tables;
    QList<QPair<int, QString>> services;
    {
        data::Statement st(session, QStringLiteral("SELECT SH_SLUZBE, MESTO FROM {%1} ORDER BY SH_SLUZBE").arg(t.services));
        if (data::Result r = st.exec(); !r)
            return r;
        while (st.next())
            services.append({st.value(0).toInt(), st.value(1).toString().trimmed()});
    }
    for (const auto &[service, place] : services) {
        if (service < 0 || service > kHighestService)
            continue;
        for (const BookKind &kind : profile.books) {
            const QString code = bookCode(kind.letter, service);
            data::Result r;
            const int count = data::scalar(session, QStringLiteral("SELECT COUNT(*) FROM {%1} WHERE KNJIGA = :code").arg(t.books),
                                           {{QStringLiteral("code"), code}}, &r)
                                  .toInt();
            if (!r)
                return r;
            if (count > 0)
                continue;
            const QString name = (kind.namePrefix + place).left(profile.bookNameWidth);
            r = data::exec(session,
                           QStringLiteral("INSERT INTO {%1} (KNJIGA, NAZIV1, GODREG, REGBR, DATUM)"
                                          " VALUES (:code, :name, 0, 0, 0)")
                               .arg(t.books),
                           {{QStringLiteral("code"), code}, {QStringLiteral("name"), name}});
            if (!r)
                return r;
            ++*added;
        }
    }
    return {};
}

// Keeps every other closing or deletion of the book waiting until this
// transaction ends: the book's row is written first (SQLite's write
// transactions exclude each other already).
data::Result lockBook(data::Session &session, const RegisterTables &t, const QString &book)
{
    return data::exec(session, QStringLiteral("UPDATE {%1} SET REGBR = REGBR WHERE KNJIGA = :book").arg(t.books),
                      {{QStringLiteral("book"), book}});
}

data::Result highestNumber(data::Session &session, const RegisterTables &t, const QString &book, int year,
                           qint32 *highest)
{
    data::Result r;
    const QVariant v = data::scalar(session,
                                    QStringLiteral("SELECT MAX(REGBR) FROM {%1} WHERE GODREG = :year AND KNJIGA = :book")
                                        .arg(t.births),
                                    {{QStringLiteral("year"), year}, {QStringLiteral("book"), book}}, &r);
    *highest = v.isNull() ? 0 : v.toInt();
    return r;
}

data::Result writeBook(data::Session &session, const RegisterTables &t, const QString &book, int year, qint32 number,
                       qint32 day)
{
    return data::exec(session,
                      QStringLiteral("UPDATE {%1} SET GODREG = :year, REGBR = :number, DATUM = :day WHERE KNJIGA = :book")
                          .arg(t.books),
                      {{QStringLiteral("year"), year}, {QStringLiteral("number"), number},
                       {QStringLiteral("day"), day}, {QStringLiteral("book"), book}});
}

} // namespace

AssignmentOutcome assignBooks(data::Session &session, const RegisterProfile &profile,
                              const std::function<void(int, int)> &step)
{
    AssignmentOutcome out;
    const RegisterTables &t = profile.tables;
    if (data::Result r = openTables(session, {t.births, t.owners, t.places, t.services, t.books}); !r) {
        out.failures.append(failed(r, QString()).text());
        return out;
    }
    struct Statement
    {
        QString mark;
        QString sql;
        QVariantMap values;
    };
    QList<Statement> statements;
    statements.append({QStringLiteral("MES"),
                       QStringLiteral("UPDATE {%1} SET SH_MESTA = (SELECT v.SH_MESTA FROM {%2} v WHERE v.SH_VLASNIKA = {%1}.SH_VLASNIKA)"
                                      " WHERE %3 AND EXISTS (SELECT 1 FROM {%2} v WHERE v.SH_VLASNIKA = {%1}.SH_VLASNIKA)")
                           .arg(t.births, t.owners, outsideRegister()),
                       {}});
    const QString code = placeBookCode(session, t);
    for (const BookStep &s : profile.steps) {
        if (s.crossbreedsOnly && !profile.crossbreeds)
            continue;
        statements.append(
            {s.mark,
             QStringLiteral("UPDATE {%1} SET PREKNJIGA = %2 WHERE %3 AND (%4) AND EXISTS (SELECT 1 FROM {%5} m"
                            " WHERE m.SH_MESTA = {%1}.SH_MESTA AND m.SH_SLUZBE >= 0 AND m.SH_SLUZBE <= %6)")
                 .arg(t.births, code, outsideRegister(), s.condition, t.places)
                 .arg(kHighestService),
             {{QStringLiteral("letter"), s.letter}}});
    }
    const int total = int(statements.size()) + 1;
    for (int i = 0; i < statements.size(); ++i) {
        if (step)
            step(i, total);
        const Statement &s = statements.at(i);
        if (data::Result r = data::exec(session, s.sql, s.values); !r)
            out.failures.append(QString::number(r.code()) + QLatin1Char('#') + s.mark + QLatin1Char(' ') + r.text());
    }
    if (step)
        step(total - 1, total);
    if (data::Result r = addMissingBooks(session, profile, &out.booksAdded); !r)
        out.failures.append(QString::number(r.code()) + r.text());
    return out;
}

data::Result lastRegisterNumber(data::Session &session, const RegisterProfile &profile, const QString &book,
                                LastNumber *last)
{
    *last = {};
    const RegisterTables &t = profile.tables;
    if (data::Result r = openTables(session, {t.births}); !r)
        return r;
    data::Statement st(session, session.dialect().selectLimited(
                                    QStringLiteral("GODREG, REGBR FROM {%1} WHERE KNJIGA = :book"
                                                   " ORDER BY GODREG DESC, REGBR DESC, RECID DESC")
                                        .arg(t.births),
                                    1));
    st.bind(QStringLiteral("book"), book);
    if (data::Result r = st.exec(); !r)
        return r;
    if (st.next()) {
        last->year = st.value(0).toInt();
        last->number = st.value(1).toInt();
    }
    return {};
}

bool readBook(data::Session &session, const RegisterProfile &profile, const QString &code, Book *book,
              data::Result *result)
{
    const RegisterTables &t = profile.tables;
    data::Result r = openTables(session, {t.books});
    bool found = false;
    if (r) {
        data::Statement st(session,
                           QStringLiteral("SELECT KNJIGA, NAZIV1, GODREG, REGBR, DATUM FROM {%1} WHERE KNJIGA = :code").arg(t.books));
        st.bind(QStringLiteral("code"), code.trimmed());
        r = st.exec();
        if (r && !code.trimmed().isEmpty() && st.next()) {
            found = true;
            *book = {st.value(0).toString().trimmed(), st.value(1).toString().trimmed(), st.value(2).toInt(),
                     st.value(3).toInt(), st.value(4).toInt()};
        }
    }
    if (result)
        *result = r;
    return found;
}

ClosingOutcome closeRegister(data::Session &session, const RegisterProfile &profile, const ClosingRequest &request)
{
    ClosingOutcome out;
    const RegisterTables &t = profile.tables;
    if (data::Result r = openTables(session, {t.births, t.books}); !r) {
        out.refusal = ClosingRefusal::Failed;
        out.result = r;
        return out;
    }
    Book book;
    if (!readBook(session, profile, request.book, &book, &out.result)) {
        out.refusal = out.result ? ClosingRefusal::NoBook : ClosingRefusal::Failed;
        return out;
    }
    const int year = livestockYear(request.from, profile.yearStart);
    if (year != livestockYear(request.to, profile.yearStart)) {
        out.refusal = ClosingRefusal::YearsDiffer;
        return out;
    }
    out.year = request.year;
    qint32 last = request.lastNumber;
    if (out.year < year) {
        out.year = year;
        last = 0;
    }
    const QString code = book.code;
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        if (data::Result r = lockBook(session, t, code); !r)
            return failed(r, QStringLiteral("#K "));
        qint32 given = 0;
        if (data::Result r = highestNumber(session, t, code, out.year, &given); !r)
            return failed(r, QStringLiteral("#Z "));
        const qint32 base = std::max(last, given);
        const QString candidates = QStringLiteral("PREKNJIGA = :book AND DATUM_T <> 0 AND DATUM_T >= :from AND DATUM_T <= :to AND %1")
                                       .arg(outsideRegister());
        // One date's rows are numbered in the order of their row identifiers,
        // so a closing numbers the same rows the same way on every engine.
        const QString sql = QStringLiteral(
            "UPDATE {%1} SET KNJIGA = PREKNJIGA, GODREG = :year, REGBR = :base + r.RN"
            " FROM (SELECT RECID AS RID, ROW_NUMBER() OVER (ORDER BY DATUM_T, RECID) AS RN FROM {%1} WHERE %2) r"
            " WHERE {%1}.RECID = r.RID").arg(t.births, candidates);
        int rows = 0;
        if (data::Result r = data::exec(session, sql,
                                        {{QStringLiteral("book"), code}, {QStringLiteral("from"), request.from},
                                         {QStringLiteral("to"), request.to}, {QStringLiteral("year"), out.year},
                                         {QStringLiteral("base"), base}},
                                        &rows);
            !r)
            return failed(r, QStringLiteral("#Z "));
        out.numbered = rows;
        out.firstNumber = rows > 0 ? base + 1 : 0;
        if (data::Result r = highestNumber(session, t, code, out.year, &out.bookNumber); !r)
            return failed(r, QStringLiteral("#K "));
        if (data::Result r = writeBook(session, t, code, out.year, out.bookNumber, request.to); !r)
            return failed(r, QStringLiteral("#K "));
        return {};
    });
    if (!out.result) {
        out.refusal = ClosingRefusal::Failed;
        out.numbered = 0;
        out.firstNumber = 0;
    }
    return out;
}

DeletionOutcome deleteNumbers(data::Session &session, const RegisterProfile &profile, const DeletionRequest &request)
{
    DeletionOutcome out;
    const RegisterTables &t = profile.tables;
    if (data::Result r = openTables(session, {t.births, t.books}); !r) {
        out.result = r;
        return out;
    }
    Book book;
    if (!readBook(session, profile, request.book, &book, &out.result)) {
        out.bookFound = out.result.ok() ? false : true;
        return out;
    }
    const QString code = book.code;
    // A deletion from the first day of a livestock year falls back to the year
    // before, whose numbers are all that remain.
    out.year = livestockYear(request.from - 1, profile.yearStart);
    const QString mark = request.alsoTypedByHand ? QStringLiteral("#A ") : QStringLiteral("#B ");
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        if (data::Result r = lockBook(session, t, code); !r)
            return failed(r, mark);
        const QString sql = request.alsoTypedByHand
            ? QStringLiteral("UPDATE {%1} SET PREKNJIGA = '', KNJIGA = '', REGISTAR2 = '', GODREG = 0, REGBR = 0"
                             " WHERE (KNJIGA = :book OR PREKNJIGA = :book) AND DATUM_T >= :from AND DATUM_T <= :to")
            : QStringLiteral("UPDATE {%1} SET PREKNJIGA = '', KNJIGA = '', GODREG = 0, REGBR = 0"
                             " WHERE (KNJIGA = :book OR PREKNJIGA = :book) AND DATUM_T >= :from AND DATUM_T <= :to"
                             " AND COALESCE(REGISTAR2, '') = ''");
        if (data::Result r = data::exec(session, sql.arg(t.births),
                                        {{QStringLiteral("book"), code}, {QStringLiteral("from"), request.from},
                                         {QStringLiteral("to"), request.to}},
                                        &out.cleared);
            !r)
            return failed(r, mark);
        if (data::Result r = highestNumber(session, t, code, out.year, &out.bookNumber); !r)
            return failed(r, QStringLiteral("#K "));
        if (data::Result r = writeBook(session, t, code, out.year, out.bookNumber, request.from - 1); !r)
            return failed(r, QStringLiteral("#K "));
        return {};
    });
    if (!out.result)
        out.cleared = 0;
    return out;
}

} // namespace common::birthregister
