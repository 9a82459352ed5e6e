/*
 * Builds, for the sow or the boar book, the table names and SQL fragments that the shared request
 * engine runs, and keeps the request's counters and numbers in step around it. requestProfile is
 * the centre: filling, clearing and numbering go through it, while recount and requestNumberTaken
 * need just the table names. fillRequest ends with recount inside the same transaction, because
 * the counts are read back from the rows just written. The last two functions work on an open form
 * and get their number queries as callbacks.
 */
#include "requests.h"

#include "svinje/frame/messages.h"

#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <limits>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using common::requests::StepResult;
using common::requests::Internal::runStep;

QString ref(const QString &label)
{
    return u"{"_s + label + u"}"_s;
}

// The event table of a side and its join to the candidate s.
struct Events
{
    QString table;
    QString join;   // over the event p and the pig s
};

// A sow is tied to her events by tattoo and SH_VLASNIKA, a boar by tattoo and SH_ODG. The aliases
// p and s used here must match those in requestProfile's source and period text.
Events eventsOf(RequestSex sex)
{
    if (sex == RequestSex::Female)
        return {u"SPRAS"_s, u"p.TETOVIRM = s.TETOVIR AND p.SH_VLAM = s.SH_VLASNIKA"_s};
    return {u"PRIPUST"_s, u"p.TETOVIR_O = s.TETOVIR AND p.SH_O = s.SH_ODG"_s};
}

} // namespace

RequestTables requestTables(RequestSex sex)
{
    if (sex == RequestSex::Female)
        return {u"ZAHTEVHBZ"_s, u"ZAHTEVHBVZ"_s, u"ZAHTEVHBSZ"_s};
    return {u"ZAHTEVHBM"_s, u"ZAHTEVHBVM"_s, u"ZAHTEVHBSM"_s};
}

common::requests::RequestProfile requestProfile(const data::Dialect &d, RequestSex sex)
{
    const RequestTables t = requestTables(sex);
    const Events e = eventsOf(sex);
    common::requests::RequestProfile p;
    p.head = t.head;
    p.owners = t.owners;
    p.lines = t.lines;
    p.animals = u"SVINJE"_s;
    p.events = e.table;
    p.lineAnimal = u"ID"_s;
    p.lineOwner = u"SH_VLASNIKA"_s;
    p.animalIdentifier = u"ID"_s;
    p.eventAnimal = sex == RequestSex::Female ? u"TETOVIRM"_s : u"TETOVIR_O"_s;
    p.eventDate = u"DATUM"_s;
    p.animalAlias = u"s"_s;
    p.source = u"{SVINJE} s JOIN {VLASNICI} v ON v.SH_VLASNIKA = s.SH_VLASNIKA "
               "JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA"_s;
    p.sourceTables = {u"SVINJE"_s, u"VLASNICI"_s, u"MESTA"_s, e.table};
    p.ownerColumns = {u"SH_ODG"_s};
    const QString from = d.cast(u":od"_s, u"INTEGER"_s), to = d.cast(u":do"_s, u"INTEGER"_s);
    // The period bounds the events of a request that asks for one; the fill
    // is given the whole range otherwise.
    const QString inPeriod = u"FROM %1 p WHERE %2 AND p.DATUM BETWEEN %3 AND %4"_s.arg(ref(e.table), e.join, from, to);
    // DATUMP and the eligibility test share one period text, so a pig that passes has an event to
    // take the date from. With events on 100, 150 and 200 and a period of 120 to 180, both ends
    // included, the line gets 150; with no period asked it gets 100.
    p.lineColumns = {
        {u"BROJ"_s, u":broj"_s},
        {u"SH_VLASNIKA"_s, u"s.SH_VLASNIKA"_s},
        {u"SH_ODG"_s, u"v.SIFRA"_s},
        {u"SH_SLUZBE"_s, d.cast(u":sluzba"_s, u"INTEGER"_s)},
        {u"TETOVIR"_s, u"s.TETOVIR"_s},
        {u"ID"_s, u"s.ID"_s},
        {u"RASA"_s, u"s.RASA"_s},
        {u"DATUMP"_s, u"(SELECT MIN(p.DATUM) "_s + inPeriod + u")"_s},
        {u"MKLJUC"_s, u"s.MKLJUC"_s},
        {u"OKLJUC"_s, u"s.OKLJUC"_s},
        {u"MB_M"_s, u"s.MB_M"_s},
        {u"MB_O"_s, u"s.MB_O"_s},
    };
    // A pig with no POL goes to the sows' side, since only an explicit 'M' makes a boar; no pig
    // falls in both books or in neither.
    const QString sexCondition = sex == RequestSex::Male ? u"COALESCE(s.POL, '') = 'M'"_s
                                                         : u"COALESCE(s.POL, '') <> 'M'"_s;
    // NULL, empty and blank HB or RB alike mean that the number is missing. A NULL in STATUS,
    // NEAKTIVAN or IZBACI keeps the pig in; without COALESCE the comparison would be unknown and
    // drop it.
    p.eligibility = u"RTRIM(COALESCE(s.HB, '')) = '' AND RTRIM(COALESCE(s.RB, '')) = '' "
                    "AND COALESCE(s.STATUS, '') <> 'I' AND %1 AND COALESCE(v.NEAKTIVAN, 0) = 0 "
                    "AND m.SH_SLUZBE = %2 AND COALESCE(s.IZBACI, 0) = 0 AND EXISTS (SELECT 1 %3)"_s
                        .arg(sexCondition, d.cast(u":sluzba"_s, u"INTEGER"_s), inPeriod);
    return p;
}

StepResult fillRequest(data::Session &session, RequestSex sex, const RequestFill &fill)
{
    const common::requests::RequestProfile p = requestProfile(session.dialect(), sex);
    common::requests::Selection selection;
    selection.service = fill.service;
    // The SQL names :od and :do in either case, so a request without a period still needs bounds,
    // wide enough to let any stored date through.
    selection.from = fill.periodOnly ? fill.from : std::numeric_limits<qint32>::min();
    selection.to = fill.periodOnly ? fill.to : std::numeric_limits<qint32>::max();
    StepResult out;
    const data::Result r = data::Transaction::run(session, [&]() -> data::Result {
        out = common::requests::fillRequestLines(session, p, QString(), fill.number, selection, false);
        if (out.ok()) {
            // The head counts its lines (0 on an empty request).
            const int filled = out.rows;
            // recount replaces the whole of out, so the fill's row count is set aside and put
            // back: after 12 filled lines the caller is told 12, not the rows touched by the
            // counter update.
            out = recount(session, sex, fill.number, QString(), u"#C "_s);
            out.rows = filled;
        }
        return out.result;
    });
    // A failed step is told by the fill's own marks: the animal lines "#A ",
    // the owner lines "#B ", the head's counters "#C ".
    if (!out.ok()) {
        if (out.tag == common::requests::fillTag(selection))
            out.tag = u"#A "_s;
        else if (out.tag == u"#F2 "_s || out.tag == u"#F3 "_s)
            out.tag = u"#B "_s;
        else if (out.tag == u"# "_s)
            out.tag = u"#C "_s;
    }
    // The steps can succeed and the transaction still fail at its end; taking r keeps that from
    // passing as success. After a failed step, out already holds the error.
    if (out.ok())
        out.result = r;
    return out;
}

// Counts afresh from the line tables instead of adding or subtracting, so a second run gives the
// same figures and a request without lines gets 0.
StepResult recount(data::Session &session, RequestSex sex, qint32 number, const QString &owner, const QString &headMark)
{
    const RequestTables t = requestTables(sex);
    const QVariantMap values{{u"broj"_s, number}, {u"vlasnik"_s, owner}};
    StepResult r = runStep(session, headMark,
                           u"UPDATE %1 SET UKVLASNIKA = (SELECT COUNT(*) FROM %2 v WHERE v.BROJ = :broj), "
                           "UKGRLA = (SELECT COUNT(*) FROM %3 l WHERE l.BROJ = :broj) WHERE BROJ = :broj"_s
                               .arg(ref(t.head), ref(t.owners), ref(t.lines)),
                           values);
    if (!r.ok() || owner.isEmpty())
        return r;
    return runStep(session, u"#B "_s,
                   u"UPDATE %1 SET UKGRLA = (SELECT COUNT(*) FROM %2 l WHERE l.BROJ = :broj AND l.SH_VLASNIKA = :vlasnik) "
                   "WHERE BROJ = :broj AND SH_VLASNIKA = :vlasnik"_s
                       .arg(ref(t.owners), ref(t.lines)),
                   values);
}

StepResult clearRequest(data::Session &session, RequestSex sex, qint32 number)
{
    return common::requests::clearRequest(session, requestProfile(session.dialect(), sex), number);
}

qint32 nextRequestNumber(data::Session &session, RequestSex sex, data::Result *error)
{
    return common::requests::nextRequestNumber(session, requestProfile(session.dialect(), sex), error);
}

bool requestNumberTaken(data::Session &session, RequestSex sex, qint32 number)
{
    const QString sql = u"SELECT COUNT(*) FROM %1 WHERE BROJ = :broj"_s.arg(ref(requestTables(sex).head));
    return data::scalar(session, sql, {{u"broj"_s, number}}).toInt() > 0;
}

bool insertNumbered(ui::FormWindow &form, qint32 &number, const std::function<qint32(data::Result *)> &next)
{
    // Settled before the loop, because number is overwritten inside it and would look typed on the
    // second pass.
    const bool automatic = number == 0;
    data::Result r;
    // Say next gives 41 and the insert meets a duplicate: the following pass asks again, gets 42
    // and inserts that. A typed number has one try.
    for (int attempt = 0; attempt < kNumberingAttempts; ++attempt) {
        if (automatic) {
            // r still holds the duplicate error of the pass before; left there, it could end the
            // loop before the new number is tried.
            r = data::Result();
            number = next(&r);
        }
        // Only a number another workstation took meanwhile is taken again.
        if (!r || (r = form.relations().insert()) || !automatic || r.code() != data::DuplicateKey)
            break;
    }
    if (r)
        return true;
    // Back to 0, so that the next save numbers automatically again; a leftover 42 would be taken
    // for a typed number.
    if (automatic)
        number = 0;
    ui::MessageBox::show(r.error().message().text, r.error().message().title, ui::MessageIcon::Exclamation, u"&OK"_s,
                         1, false, form.window());
    return false;
}

bool typedNumberFree(ui::FormWindow &form, qint32 number, const std::function<bool(qint32)> &taken,
                     const QString &takenText)
{
    // taken is asked last, so changing an existing row or leaving the number empty costs no query.
    if (form.formRequest() != ui::RequestCode::Insert || number == 0 || !taken(number))
        return true;
    QApplication::beep();
    tell(form.window(), takenText);
    form.cancelButton()->setFocus();
    return false;
}

} // namespace svinje
