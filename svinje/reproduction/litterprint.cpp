/*
 * Prints the litters of a period as a column report and exports them to a tab-separated file, both
 * narrowed by the same selection and the list's query. The print looks up sow and boar with a
 * query for each line and sets the calculated columns from them; the export takes the same values
 * from tables joined to its view. Small pure functions for tattoo span, herd-book text and piglets
 * born alive are shared by both, so a litter reads the same on paper and in the file. Failures
 * come back as texts for the user, an empty text meaning success.
 */
#include "litterprint.h"

#include "svinje_dict/tables/ASVINJE.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/printparts.h"

#include "platform/core/atomicfile.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/view.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/exchange/delimitedwriter.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/report/viewrowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QDir>

#include <functional>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using F = SPRAS::Field;
using report::Item;
using Op = data::Condition::Op;

// The pig whose `by` column holds `code`, with its owner's name, code and
// office; blank when there is none. A read that fails answers `notRead`
// worded for `read` (the pig's code and tattoo), and a blank pig.
PrintedPig printedPig(data::Session &session, const char *by, const QString &code, const QString &tattoo,
                      QString *notRead, const std::function<QString(const data::Result &)> &wording)
{
    // The column name goes into the SQL text, as a name cannot be bound, so `by` must stay a
    // literal from the code; the code and tattoo are bound. The outer joins still find a pig whose
    // owner, place or office is missing, with those fields blank.
    data::Statement st(session, u"SELECT p.ID, p.RASA, p.HB, p.RB, o.IME, o.SIFRA, r.NAZIV1 FROM {SVINJE} p "
                                 "LEFT JOIN {VLASNICI} o ON o.SH_VLASNIKA = p.SH_VLASNIKA "
                                 "LEFT JOIN {MESTA} m ON m.SH_MESTA = o.SH_MESTA "
                                 "LEFT JOIN {Sluzbe} r ON r.SH_SLUZBE = m.SH_SLUZBE "
                                 "WHERE p.%1 = :code AND p.TETOVIR = :tattoo"_s.arg(QLatin1String(by)));
    st.bind({{u"code"_s, code.trimmed()}, {u"tattoo"_s, tattoo.trimmed()}});
    data::Result read = st.exec();
    const bool found = read && st.next();
    // No row can mean that there is no such pig or that the read failed; `readResult()` tells the
    // two apart. Only the failure sets `notRead`, while a pig that is not there gives a blank one
    // silently.
    if (read)
        read = st.readResult();
    if (!read) {
        if (notRead)
            *notRead = wording(read);
        return {};
    }
    if (!found)
        return {};
    auto text = [&](int i) { return st.value(i).toString(); };
    return {.id = text(0), .breed = text(1), .herdBook = text(2), .registerNumber = text(3), .ownerName = text(4),
            .ownerCode = text(5), .office = text(6)};
}

// The period always applies, and the other conditions are added to it. The boar's tattoo alone
// decides whether the litters are narrowed to one boar: a breeder without a boar is ignored. Table
// 0 is the litters' own table, the one the views are built on.
data::Condition selectionFilter(const LitterSelection &s)
{
    data::Condition c = data::Condition::between(0, F::DATUM, s.from, s.to);
    if (s.unweanedOnly)
        c = c && data::Condition::compare(0, F::DATUMZ, Op::Equal, 0);
    if (!s.boar.isEmpty())
        c = data::Condition::compare(0, F::SH_VLAO, Op::Equal, s.breeder)
            && data::Condition::compare(0, F::TETOVIRO, Op::Equal, s.boar) && c;
    return c;
}

// A value of an export line: a tab, CR or LF in it would break the line apart.
QString field(const QString &value)
{
    QString v = value;
    for (QChar &c : v)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return v;
}

} // namespace

// A sow is looked for under her present owner, a boar under his breeder, since that is how a
// litter names them. The wording runs only when the read fails.
PrintedPig sowOf(data::Session &session, const QString &owner, const QString &tattoo, QString *notRead)
{
    return printedPig(session, "SH_VLASNIKA", owner, tattoo, notRead, [&](const data::Result &r) {
        return printNotMade(u"Krmača %1 vlasnika %2 nije pročitana"_s.arg(tattoo.trimmed(), owner.trimmed()), r);
    });
}

PrintedPig boarOf(data::Session &session, const QString &breeder, const QString &tattoo, QString *notRead)
{
    return printedPig(session, "SH_ODG", breeder, tattoo, notRead, [&](const data::Result &r) {
        return printNotMade(u"Nerast %1 odgajivača %2 nije pročitan"_s.arg(tattoo.trimmed(), breeder.trimmed()), r);
    });
}

// `whatWasNotRead` must be a clause without a full stop, because the sentence goes on after it
// with a comma.
QString printNotMade(const QString &whatWasNotRead, const data::Result &read)
{
    return failureText(whatWasNotRead + u", pa izveštaj nije prikazan, odštampan ni upisan u datoteku. Proverite vezu "
                                        "sa bazom i pokušajte ponovo."_s,
                       read);
}

LitterRelatives joinLitterRelatives(data::View &view)
{
    using S = SVINJE::Field;
    using Join = data::View::Join;
    LitterRelatives r;
    // The boar's table is addressed with the field numbers of `SVINJE`, so both definitions must
    // keep the same numbering. Having its own definition lets boar and sow stand in one view side
    // by side.
    r.boar = view.join(ASVINJE::def(), Join::LeftOuter, {{F::SH_VLAO, S::SH_ODG}, {F::TETOVIRO, S::TETOVIR}});
    r.sow = view.join(SVINJE::def(), Join::LeftOuter, {{F::SH_VLAM, S::SH_VLASNIKA}, {F::TETOVIRM, S::TETOVIR}});
    // The order of the joins matters: the owner hangs on the sow's index and the place on the
    // owner's, so each must be joined before it is referred to.
    r.owner = view.join(VLASNICI::def(), Join::LeftOuter, {{S::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}}, r.sow);
    r.place = view.join(MESTA::def(), Join::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, r.owner);
    return r;
}

// Males 101 to 105 and females 106 to 109 give 101 to 109. The zeros are tested first because a
// plain minimum would take the 0 of a litter without males: with females 106 to 109 only, the span
// starts at 106.
TattooSpan tattooSpan(qint32 maleFrom, qint32 maleTo, qint32 femaleFrom, qint32 femaleTo)
{
    TattooSpan t;
    t.last = qMax(maleTo, femaleTo);
    if (maleFrom != 0 && femaleFrom != 0)
        t.first = qMin(maleFrom, femaleFrom);
    else
        t.first = maleFrom != 0 ? maleFrom : femaleFrom;
    return t;
}

// Unlike `tattooSpan`, this never gives a start above the end. A male end of 105 with no starts
// gives 105 to 105, where `tattooSpan` gives 0 to 105.
TattooSpan pigletRegisterTattoos(qint32 maleFrom, qint32 maleTo, qint32 femaleFrom, qint32 femaleTo)
{
    TattooSpan t;
    t.last = qMax(femaleTo, maleTo);
    t.first = t.last;
    for (const qint32 start : {femaleFrom, maleFrom})
        if (start != 0 && start < t.first)
            t.first = start;
    return t;
}

// The cut applies to whichever number is taken, and fits the ten characters of the print's HB/RB
// columns and of the export's padding.
QString herdBookText(const QString &herdBook, const QString &registerNumber)
{
    const QString hb = herdBook.trimmed();
    return (hb.isEmpty() ? registerNumber.trimmed() : hb).left(10);
}

// With no sexes recorded, 9 born alive become 4 males and 5 females, so the two always add up to
// `alive`. One recorded sex is enough to use the litter's own counts: 5 and 0 stay 5 and 0,
// whatever `alive` says.
std::pair<int, int> bornAlive(int males, int females, int alive)
{
    if (males + females != 0)
        return {males, females};
    const int m = alive / 2;
    return {m, alive - m};
}

// The field names must match those filled by `letterheadValues`. The period is placed relative to
// `x`: at 120 its dates stand at 122 and 152, with their words at 115 and 145.
QList<Item> letterhead(const QString &title, double x)
{
    return {Item::field(0, 0, u"NAZIVFIRME"_s, u"@s45"_s).points(9), Item::field(0, 4, u"ADRESA"_s, u"@s45"_s).points(9),
            Item::field(0, 8, u"MESTO"_s, u"@s45"_s).points(9), Item::text(x, 4, title).points(12).bold(),
            Item::text(x - 5, 10, u"od"_s), Item::field(x + 2, 10, u"ODDATUMA"_s, u"@d6."_s),
            Item::text(x + 25, 10, u"do"_s), Item::field(x + 32, 10, u"DODATUMA"_s, u"@d6."_s)};
}

report::ViewReport::StartValues letterheadValues(qint32 from, qint32 to)
{
    const ui::AppState &state = ui::AppState::instance();
    return {{u"NAZIVFIRME"_s, state.organisationName()}, {u"ADRESA"_s, state.setting(u"ADRESA"_s)},
            {u"MESTO"_s, state.setting(u"MESTO"_s)}, {u"ODDATUMA"_s, from}, {u"DODATUMA"_s, to}};
}

// Builds the report without running it. The session is kept by pointer in the record callback, so
// it must outlive the returned report.
std::unique_ptr<report::ViewReport> litterPrint(data::Session &session, const LitterSelection &selection)
{
    const bool all = selection.boar.isEmpty();
    QList<Item> header = letterhead(selection.unweanedOnly ? u"SPISAK NEZALUČENIH LEGALA"_s : u"SPISAK PRAŠENJA"_s, 120);
    // The lines in 7 points and the columns as close as their values need,
    // so that the sow's owner, last, keeps his whole name on the sheet.
    header << Item::text(16, 15, u"krmača"_s).points(7) << Item::text(85, 15, u"nerast"_s).points(7)
           << Item::text(146, 15, u"rođeno"_s).points(7) << Item::text(176, 15, u"anomalije"_s).points(7)
           << Item::text(204, 15, u"tetovir prasadi"_s).points(7) << Item::text(229, 15, u"zalučeno"_s).points(7);
    if (selection.unweanedOnly)
        header << Item::text(175, 10, u"(period prašenja)"_s);
    // Names with the "SPR:" prefix are read from the litter's row; the others exist only because
    // the record callback sets them, so a renamed column must be renamed there too. The sow's
    // breed comes from her register entry when all litters are printed, and from the litter itself
    // when one boar's are.
    QList<report::Column> columns{
        {u"Red.\nbroj"_s, u"SPR:REDBR"_s, u"@n6B"_s, 0, 10},
        {u"tetovir"_s, u"SPR:TETOVIRM"_s, u"@s9"_s, 11},
        {u"rasa"_s, all ? u"SOW_RASA"_s : u"SPR:MRASA"_s, all ? u"@s15"_s : u"@s20"_s, 23},
        {u"HB/RB"_s, u"HBRBM"_s, u"@s10"_s, 45},
        {u"datum\npripusta"_s, u"SPR:DATUMP"_s, u"@D5B"_s, 59},
        {u"tetovir"_s, u"SPR:SH_VLAO"_s, u"@s4"_s, 71},
        {QString(), u"SPR:TETOVIRO"_s, u"@s9"_s, 78},
        {u"rasa"_s, u"SPR:ORASA"_s, u"@s15"_s, 90},
        {u"HB/RB"_s, u"HBRBO"_s, u"@s10"_s, 111},
        {u"datum\nprašenja"_s, u"SPR:DATUM"_s, u"@D5"_s, 125},
        {u"leglo\npo redu"_s, u"SPR:LEGLO"_s, u"@n2"_s, 137, 8},
        {u"živo\nm"_s, u"UKM"_s, u"@n2"_s, 146, 5},
        {u"\nž"_s, u"UKZ"_s, u"@n2"_s, 152, 5},
        {u"kg"_s, u"SPR:KG"_s, u"@n5b"_s, 157, 8},
        {u"mrtvo"_s, u"SPR:MRTVIH"_s, u"@n2"_s, 166, 6},
    };
    // Seven narrow columns at a step of 4.2: A1 starts at 173 and A7 at 198.2, ending at 202.4,
    // just before the tattoos at 204. Widening them means moving the columns that follow.
    for (int i = 0; i < 7; ++i)
        columns.append({QString::number(i + 1), u"SPR:A%1"_s.arg(i + 1), i == 0 ? u"@n2b"_s : u"@n2B"_s, 173.0 + i * 4.2, 4.2});
    columns << report::Column{u"od"_s, u"ODTET"_s, u"@n_6b"_s, 204, 11} << report::Column{u"do"_s, u"DOTET"_s, u"@n_6b"_s, 215, 11}
            << report::Column{u"datum"_s, u"SPR:DATUMZ"_s, u"@D5B"_s, 229}
            << report::Column{u"kom"_s, u"SPR:KOMZ"_s, u"@n2"_s, 242, 4}
            << report::Column{u"kg"_s, u"SPR:KGZ"_s, u"@n5b"_s, 248, 7}
            << report::Column{u"proizvođač"_s, u"VLA_IME"_s, u"@s25"_s, 256};
    for (report::Column &c : columns)
        c.font.points = 7;
    // `unweanedOnly` is asked before the boar, so an unweaned list of one boar still carries the
    // unweaned name and count text.
    const report::ColumnReport layout{
        .name = selection.unweanedOnly ? u"IspisNezalucenih"_s : all ? u"IspisSvihPrasenja"_s : u"IspisPrasenjaNer"_s,
        .orientation = QPageLayout::Landscape,
        .margins = QMarginsF(5, 6, 5, 6),
        .headerHeight = 30,
        .header = header,
        .titleY = 19,
        .titleFont = report::FontSpec{.points = 6},
        .columns = columns,
        .detailHeight = 4,
        .rules = {.width = 285, .headerLines = {28}},
        .countText = selection.unweanedOnly ? u"Ukupno nezalučenih legala:"_s : u"Ukupno prašenja:"_s,
        .countPicture = selection.unweanedOnly ? u"@n6"_s : u"@n6B"_s,
        .footer = report::pageNumberFooter(QString(), 0, u"@pStrana <<#p"_s)};
    auto print = std::make_unique<report::ViewReport>(session, SPRAS::def(), layout.definition());
    // The indexes are not kept, since the lines get their pigs from `sowOf` and `boarOf`. The
    // joins are there for the list's query, which may ask by the boar, the sow, her owner or his
    // place.
    joinLitterRelatives(print->view());
    print->view().orderByKey(all ? SPRAS::Key::PO_DATUMU : SPRAS::Key::PO_TO);
    // Period and boar stay fixed as the base filter, apart from the user's query, which is handed
    // over as a pending one.
    print->setBaseFilter(selectionFilter(selection));
    print->setStartValues(letterheadValues(selection.from, selection.to));
    print->request().pendingFilter = selection.query;
    data::Session *s = &session;
    // A sow or boar that could not be read ends the print there, told; never blank columns.
    print->onRecordChecked([s](report::ReportEngine &e, const report::Row &row) {
        auto text = [&](const char *name) { return row.value(QLatin1String(name)).toString(); };
        auto number = [&](const char *name) { return row.value(QLatin1String(name)).toInt(); };
        QString notRead;
        // Each lookup is checked before the next, so the text told is that of the first pig that
        // could not be read. A pig that is simply not registered leaves `notRead` empty and the
        // line prints with blanks.
        const PrintedPig sow = sowOf(*s, text("SPR:SH_VLAM"), text("SPR:TETOVIRM"), &notRead);
        if (!notRead.isEmpty())
            return notRead;
        const PrintedPig boar = boarOf(*s, text("SPR:SH_VLAO"), text("SPR:TETOVIRO"), &notRead);
        if (!notRead.isEmpty())
            return notRead;
        e.setValue(u"SOW_RASA"_s, sow.breed);
        e.setValue(u"HBRBM"_s, herdBookText(sow.herdBook, sow.registerNumber));
        e.setValue(u"HBRBO"_s, herdBookText(boar.herdBook, boar.registerNumber));
        e.setValue(u"VLA_IME"_s, sow.ownerName);
        const TattooSpan t = tattooSpan(number("SPR:MTETOD"), number("SPR:MTETDO"), number("SPR:ZTETOD"), number("SPR:ZTETDO"));
        e.setValue(u"ODTET"_s, t.first);
        e.setValue(u"DOTET"_s, t.last);
        const auto [males, females] = bornAlive(number("SPR:UKM"), number("SPR:UKZ"), number("SPR:ZIVIH"));
        e.setValue(u"UKM"_s, males);
        e.setValue(u"UKZ"_s, females);
        // The empty text lets the line print.
        return QString();
    });
    return print;
}

// Everything that can be refused early comes first: the query, the count and the opening of the
// view are settled before the file is touched. Every return before the commit leaves the export
// unfinished, so new failure paths need no cleanup of their own as long as they return before it.
QString exportLitters(data::Session &session, const LitterSelection &selection, const QString &path,
                      ui::ProcessRun *progress)
{
    data::View view(session, SPRAS::def());
    const LitterRelatives joined = joinLitterRelatives(view);
    if (const std::optional<QString> refused = filterWithQuery(view, selectionFilter(selection), selection.query))
        return failureText(u"Upit liste nije ispravan, pa datoteka nije upisana. Ispravite upit i pokušajte ponovo."_s,
                           *refused);
    view.orderByKey(SPRAS::Key::PO_REG);
    auto notRead = [](const data::Result &r) {
        return failureText(u"Prašenja nisu pročitana, pa datoteka nije upisana. Proverite vezu sa bazom i "
                           "pokušajte ponovo."_s,
                           r);
    };
    // The count costs a query of its own and serves only the progress range, so it is skipped when
    // nobody watches.
    if (progress) {
        qint64 total = 0;
        if (data::Result r = view.count(&total); !r)
            return notRead(r);
        progress->setRange(total);
    }
    if (data::Result r = view.open(); !r)
        return notRead(r);
    // Written beside its name and put in its place at the end: a failed
    // export leaves the file of the one before.
    core::AtomicFile file(path);
    // Worded when called, not here, so that it holds the file's system error of the step that has
    // just failed.
    auto notWritten = [&] { return notWrittenText(file.systemText() + u"\n"_s + QDir::toNativeSeparators(path)); };
    if (!file.open())
        return notWritten();
    exchange::DelimitedWriter writer(exchange::DelimitedFormat::tabSeparated());
    writer.setDevice(&file);
    // These 22 headings and the values of `line` below are matched by position alone: twelve
    // values, the seven anomalies, then the tattoo span and the owner. A column added to one must
    // be added at the same place in the other.
    writer.writeHeader({u"RED.BR"_s, u"krmaca"_s, u"rasa krmace"_s, u"HB/RB krmace"_s, u"datum pripusta"_s, u"nerast"_s,
                        u"HB/RB nerasta"_s, u"rasa nerasta"_s, u"datum prasenja"_s, u"leglo"_s, u"zivo"_s, u"mrtvo"_s,
                        u"A1"_s, u"A2"_s, u"A3"_s, u"A4"_s, u"A5"_s, u"A6"_s, u"A7"_s, u"od tetovira"_s,
                        u"do tetovira"_s, u"proizvodjac"_s});
    const core::Picture &serial = core::Picture::cached(u"@n_6"_s);
    const core::Picture &day = core::Picture::cached(u"@d6."_s);
    const core::Picture &two = core::Picture::cached(u"@n2"_s);
    constexpr int kPage = 500;
    // Litters are read 500 at a time, so 1200 of them take pages of 500, 500 and 200. The end is
    // tested after a page's rows are written; testing it before would drop the last page. A
    // failure on a later page is caught at the top of the loop, though rows have already been
    // written.
    for (data::Result r = view.first(kPage);; r = view.next(kPage)) {
        if (!r)
            return notRead(r);
        for (const data::ViewRow &row : view.page()) {
            if (progress) {
                // Asked before each litter is written, so a cancelled run stops within one row and
                // returns before the commit.
                if (!progress->keepGoing())
                    return progress->stopped().text();
                progress->step();
            }
            // The sow, her owner and the boar come with the row: a failed read
            // is the page's, told as such, never a blank column.
            auto col = [&](int f) { return view.value(row, 0, f); };
            auto pig = [&](int table, int f) { return view.value(row, table, f).toString(); };
            using S = SVINJE::Field;
            // Only the fields the line uses are filled; the ID, owner's code and office stay empty
            // here, unlike in a pig from `sowOf`.
            const PrintedPig sow{.breed = pig(joined.sow, S::RASA), .herdBook = pig(joined.sow, S::HB),
                                 .registerNumber = pig(joined.sow, S::RB),
                                 .ownerName = pig(joined.owner, VLASNICI::Field::IME)};
            const PrintedPig boar{.breed = pig(joined.boar, S::RASA), .herdBook = pig(joined.boar, S::HB),
                                  .registerNumber = pig(joined.boar, S::RB)};
            const TattooSpan t = tattooSpan(col(F::MTETOD).toInt(), col(F::MTETDO).toInt(), col(F::ZTETOD).toInt(),
                                            col(F::ZTETDO).toInt());
            // The herd-book text is at most 10 characters, so padding it makes the value exactly
            // 10 wide, ten blanks when there is no number. Live births are written as the litter's
            // total here, not split by sex as in the print.
            QStringList line{serial.format(col(F::REDBR)), col(F::TETOVIRM).toString(), sow.breed,
                             herdBookText(sow.herdBook, sow.registerNumber).leftJustified(10),
                             day.format(col(F::DATUMP)), col(F::TETOVIRO).toString(),
                             herdBookText(boar.herdBook, boar.registerNumber).leftJustified(10), boar.breed,
                             day.format(col(F::DATUM)),
                             two.format(col(F::LEGLO)), two.format(col(F::ZIVIH)), two.format(col(F::MRTVIH))};
            // The fields are listed by name, so nothing depends on their numbers being
            // consecutive.
            for (int a : {int(F::A1), int(F::A2), int(F::A3), int(F::A4), int(F::A5), int(F::A6), int(F::A7)})
                line << two.format(col(a));
            line << serial.format(t.first) << serial.format(t.last) << sow.ownerName;
            // Done on the finished line, so that every value passes through it, formatted numbers
            // and dates included.
            for (QString &v : line)
                v = field(v);
            if (!writer.writeFields(line))
                return notWritten();
        }
        if (view.atEnd())
            break;
    }
    if (!file.commit())
        return notWritten();
    return {};
}

} // namespace svinje
