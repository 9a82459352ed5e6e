// The register of a breed and period: what does not hang on the program's
// record types (the duplicates, the period dialog, the layouts, the export's
// lines, the runs of the prints and the export).

#include "flockregister.h"

#include "common/calvingregister/filenamedialog.h"
#include "common/calvingregister/registerexport.h"

#include "common/frame/copiesdialog.h"
#include "common/frame/periodlookups.h"
#include "families/flock/extracts/installationtext.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/statement.h"
#include "platform/exchange/delimitedformat.h"
#include "platform/exchange/delimitedwriter.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewrowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listformatmanager.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QSet>
#include <QtGui/QAction>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

namespace {

using K = ui::ProcedureKind;
using S = ui::SessionUse;
using report::Item;

// A null value goes through the picture as 0, so an empty number prints just as a stored zero
// does. A caller that wants a blank instead has to catch the zero first, as dayOrBlank does for
// days.
QString pictured(const QString &picture, const QVariant &value)
{
    return core::Picture::cached(picture).format(value.isNull() ? QVariant(0) : value);
}

// The place line of an owner: his place's name, the separator, his address.
QString placeLine(const QString &place, const QString &address, const QString &separator)
{
    // The separator stands even when one part or both are blank: the place "Ruma" with no address
    // and ", " gives "Ruma, ". The prints therefore test for an owner before they call this, and
    // leave the whole line blank when there is none.
    return core::clipped(place) + separator + core::clipped(address);
}

// A value as the file holds it: a ";", CR or LF inside it as a blank.
QString fileValue(const QVariant &stored)
{
    // Works on its own copy and swaps sign for sign, so the length stays: "a;b" becomes "a b", and
    // a CR LF pair becomes two blanks. Left as it was, a ";" would open a new field in the
    // semicolon file and a line end would break the row in two.
    QString v = stored.toString();
    for (QChar &c : v)
        if (c == u';' || c == u'\r' || c == u'\n')
            c = u' ';
    return v;
}

// A tattoo read as a number, as the goats' Latin form numbers its rows by
// it: 0 for one that holds anything but digits.
qlonglong tattooNumber(const QString &tattoo)
{
    // Blanks around the digits are trimmed off before the conversion, so " 123 " still counts as
    // 123, while "A12" and an empty tattoo both give 0. Rows with such tattoos therefore share the
    // number 0 on the print.
    bool ok = false;
    const qlonglong n = core::clipped(tattoo).trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// A null day converts to 0 as well, so both a missing day and a stored zero leave the field empty
// in the export.
QString dayOrBlank(const QVariant &day)
{
    return day.toInt() == 0 ? QString() : pictured(u"@D5"_s, day);
}

// The lines straight from one statement where no query narrows the rows (a
// query is a condition over the whole view and needs it): the owner at
// registration and his place joined, the same order.
data::Result streamLines(data::Session &session, const FlockRegisterTables &t, const FlockRegisterSelection &s,
                         exchange::DelimitedWriter &writer, const std::function<bool(int)> &progress, bool *cancelled)
{
    // One text of FROM and WHERE serves the count and the rows, so both see the same joined lines.
    // The left joins keep a young whose owner or place is not found. The conditions must stay
    // those of flockSelectionFilter, or the export with and without a query would hold different
    // rows. The "%" of 'X%' is followed by a quote, so arg() does not take it for a place marker.
    const QString from = u" FROM {%1} p LEFT JOIN {%2} a ON a.SH_VLASNIKA = p.REGVLASNIK"
                         u" LEFT JOIN {%3} m ON m.SH_MESTA = a.SH_MESTA"
                         u" WHERE p.RASA = :breed AND p.DATUM >= :from AND p.DATUM <= :to"
                         u" AND UPPER(COALESCE(p.MANA, '')) NOT LIKE 'X%'%4"_s
                             .arg(t.births, t.breederOwners, t.breederPlaces,
                                  s.numberedOnly ? u" AND p.BROJ_REGISTRA <> 0"_s : QString());
    const QVariantMap values{{u"breed"_s, s.breed}, {u"from"_s, s.from}, {u"to"_s, s.to}};
    qint64 total = 0;
    // The total serves the percentage alone, so without a progress callback the extra query is
    // saved and total stays 0, which the loop below tests before it divides.
    if (progress) {
        data::Statement count(session, u"SELECT COUNT(*)"_s + from);
        count.bind(values);
        if (data::Result r = count.exec(); !r)
            return r;
        if (count.next())
            total = count.value(0).toLongLong();
    }
    // The order of these columns is the index that v(0) to v(16) use in the loop; a column put in
    // the middle shifts every index after it. The sort runs by day, then year and number of the
    // register, within the one breed that was asked for.
    data::Statement rows(session, u"SELECT p.BROJ_REGISTRA, p.GODREG, a.IME, m.NAZIV, a.ADRESA, p.TETOVIR, p.POL,"
                                  u" p.DATUM, p.DATUMZ, p.TIP, p.TETOVIR_O, p.TETOVIR_M, p.TEZINA, p.TEZINA30,"
                                  u" p.TEZINAZ, p.KLASA, p.MANA"_s
                                      + from + u" ORDER BY p.RASA, p.DATUM, p.GODREG, p.BROJ_REGISTRA"_s);
    rows.bind(values);
    if (data::Result r = rows.exec(); !r)
        return r;
    // The pictures are taken once ahead of the loop, as each row formats one year and three
    // weights with them.
    const core::Picture &year = core::Picture::cached(u"@N04"_s);
    const core::Picture &weight = core::Picture::cached(u"@N_6.2"_s);
    // Gives the pictures a 0 for a null, the same rule pictured() follows, so that this export and
    // the one over a view write an empty weight alike.
    const auto number = [](const QVariant &v) { return v.isNull() ? QVariant(0) : v; };
    qint64 done = 0;
    int shown = -1;
    while (rows.next()) {
        const auto v = [&](int i) { return rows.value(i); };
        // The fifteen fields must keep the order and form of flockRegisterLine, since the reader
        // of the file can't tell which of the two ways wrote it. The number and the year share the
        // first field with a blank between them: number 12 of 2017 is "12 2017". The free texts go
        // through fileValue; the days and weights come out of pictures.
        writer.writeFields({QString::number(v(0).toInt()) + u' ' + year.format(number(v(1))), fileValue(v(2)),
                            fileValue(placeLine(v(3).toString(), v(4).toString(), u","_s)), fileValue(v(5)),
                            fileValue(v(6)), dayOrBlank(v(7)), dayOrBlank(v(8)), fileValue(v(9)), fileValue(v(10)),
                            fileValue(v(11)), weight.format(number(v(12))), weight.format(number(v(13))),
                            weight.format(number(v(14))), fileValue(v(15)), fileValue(v(16))});
        ++done;
        // Reports a percentage once, when it changes, and not for each row. With 250 rows the
        // first gives 100 / 250 = 0, which differs from the starting -1 and is reported; the
        // second gives 0 again and is passed over; the third gives 300 / 250 = 1 and is reported.
        if (progress && total > 0 && int(done * 100 / total) != shown) {
            shown = int(done * 100 / total);
            if (!progress(shown)) {
                *cancelled = true;
                // A cancel is no failure: the result is a good one and the flag alone tells it
                // from a finished run. The caller has to look at both before it keeps the file.
                return {};
            }
        }
    }
    // next() ends the loop at the last row and also when a read breaks off; this result tells the
    // two apart, so a file cut short isn't taken for a whole one.
    return rows.readResult();
}

} // namespace

// Finds a parent's identifier and herd book number in up to two steps: the identifier handed in,
// or else the one found by owner and tattoo, then the herd book by that identifier. What isn't
// found stays an empty string, and a failed query leaves it empty too, so the result carries no
// error. The print callbacks call this twice a row, once for each parent.
FlockRegisterParent findFlockRegisterParent(data::Session &session, const FlockRegisterTables &t, const QString &id,
                                            const QString &owner,
                                            const QString &tattoo)
{
    FlockRegisterParent p;
    p.id = core::clipped(id);
    // A given identifier goes before the tattoo and isn't checked against the table: it comes back
    // even when no parent has it, with the herd book then blank. Handing in an empty one forces
    // the search by tattoo, which the Cyrillic print does on purpose.
    if (p.id.isEmpty()) {
        data::Statement st(session, u"SELECT ACS FROM {%1} WHERE SH_VLASNIKA = :owner AND TETOVIR = :tattoo"_s.arg(t.parents));
        st.bind(u"owner"_s, core::clipped(owner));
        st.bind(u"tattoo"_s, core::clipped(tattoo));
        // The blank tattoo is tested ahead of exec(), so nothing is searched for it; otherwise it
        // would match any animal of the owner whose tattoo is empty and print a stranger as the
        // parent.
        if (!core::clipped(tattoo).isEmpty() && st.exec() && st.next())
            p.id = core::clipped(st.value(0).toString());
    }
    // Runs for an identifier that was handed in as well as for one just found by tattoo, and is
    // skipped when the first step found none.
    if (!p.id.isEmpty()) {
        data::Statement st(session, u"SELECT HB FROM {%1} WHERE ACS = :id"_s.arg(t.parents));
        st.bind(u"id"_s, p.id);
        if (st.exec() && st.next())
            p.herdBook = core::clipped(st.value(0).toString());
    }
    return p;
}

// Chooses the note in a fixed order: the typed remark, then the word for the use, then a guess
// from the identifier. A remark therefore hides the use, so a young with both "slepo" and use "U"
// shows "slepo". Upper and lower case of the use count alike.
QString flockYoungNote(const QString &remark, const QString &use, const QString &young)
{
    if (!core::clipped(remark).isEmpty())
        return core::clipped(remark);
    const QString u = core::clipped(use).toUpper();
    if (u == u"I"_s)
        return u"izluceno"_s;
    if (u == u"U"_s)
        return u"uginulo"_s;
    if (u == u"Z"_s)
        return u"zaklano"_s;
    if (u == u"T"_s)
        return u"tov"_s;
    // Reached by an empty use and by any letter not named above, "S" among them. Here the
    // identifier decides: a young without one is "tov", one that has it "priplod".
    return core::clipped(young).isEmpty() ? u"tov"_s : u"priplod"_s;
}

namespace {
// A search that could not read the register: what it means and what to do, then the engine's words.
QString unreadDuplicates(const data::Result &failed)
{
    return u"Dupli ID brojevi nisu provereni do kraja: registar nije pročitan, pa spisak duplih ID brojeva nije "
           u"potpun. Proverite vezu sa bazom, pa pokušajte ponovo.\n"_s
           + failed.error().engineWords();
}
} // namespace

// Returns the pairs of dam and duplicated identifier, sorted by dam. A failed read doesn't empty
// the list: the pairs found so far come back and `error`, if given, gets the message. On success
// `error` is left untouched, so the caller should hand in an empty string and test it afterwards.
QList<QPair<QString, QString>> flockDuplicateIds(data::Session &session, const FlockRegisterTables &t, qint32 from,
                                                 qint32 to, QString *error)
{
    QList<QPair<QString, QString>> pairs;
    // Sorts without regard to case, by dam and then by identifier. DuplicatesWindow relies on this
    // order: its locator stops at the first dam that isn't below the typed text, compared the same
    // way.
    const auto byDam = [&pairs] {
        std::sort(pairs.begin(), pairs.end(), [](const auto &a, const auto &b) {
            const int dam = a.first.compare(b.first, Qt::CaseInsensitive);
            return dam != 0 ? dam < 0 : a.second.compare(b.second, Qt::CaseInsensitive) < 0;
        });
        return pairs;
    };
    // Shared way out of every failed read below: stores the message where the caller wants one and
    // still hands back what was gathered, in order.
    const auto failed = [&](const data::Result &r) {
        if (error)
            *error = unreadDuplicates(r);
        return byDam();
    };
    QStringList ids;
    {
        // Identifiers shorter than eight characters are passed over, as is the empty one. The
        // length function comes from the session's dialect, since its name differs between
        // databases. The identifiers are first gathered into a list, and the end of the block
        // drops this statement before the next ones are opened.
        data::Statement dup(session, u"SELECT ACS FROM {%1} WHERE ACS <> '' AND %2 >= 8 AND DATUM >= :from AND "
                                     u"DATUM <= :to GROUP BY ACS HAVING COUNT(*) > 1 ORDER BY ACS"_s
                                         .arg(t.births, session.dialect().length(u"ACS"_s)));
        dup.bind(u"from"_s, from);
        dup.bind(u"to"_s, to);
        if (data::Result r = dup.exec(); !r)
            return failed(r);
        while (dup.next())
            ids << dup.value(0).toString();
        if (data::Result r = dup.readResult(); !r)
            return failed(r);
    }
    // One line for each dam and identifier: twins of one dam that share an
    // identifier are one line, but a dam whose young carry two duplicated
    // identifiers is listed with each, so that no duplicate goes unseen.
    QSet<QString> listed;
    // The period narrows the first search alone. Once an identifier is known to be doubled within
    // it, this query takes the rows that carry it from the whole table, so a dam whose lambing
    // lies outside the period can be listed too.
    for (const QString &id : ids) {
        data::Statement rows(session, u"SELECT IDM FROM {%1} WHERE ACS = :id ORDER BY SH_VLASNIKA, TETOVIR_M, DATUM, RECNO"_s.arg(t.births));
        rows.bind(u"id"_s, id);
        if (data::Result r = rows.exec(); !r)
            return failed(r);
        while (rows.next()) {
            const QString dam = rows.value(0).toString().trimmed();
            // The key joins both parts with a line feed, so that dam "12" with "3" and dam "1"
            // with "23" stay different. In capitals, two spellings that differ in case count as
            // one line; the pair itself keeps the spelling read first.
            const QString line = dam.toUpper() + u'\n' + id.trimmed().toUpper();
            if (listed.contains(line))
                continue;
            listed.insert(line);
            pairs.append({dam, id.trimmed()});
        }
        if (data::Result r = rows.readResult(); !r)
            return failed(r);
    }
    return byDam();
}

// Writes to the whole table and not just to the period or the owner being printed. A null owner
// and an empty one are both filled; an owner already there isn't touched, so a second run changes
// nothing more.
data::Result fillFlockMissingOwners(data::Session &session, const FlockRegisterTables &t)
{
    return data::exec(session,
                      u"UPDATE {%1} SET SH_VLASNIKA = REGVLASNIK WHERE COALESCE(SH_VLASNIKA, '') = ''"_s.arg(t.births));
}

// Returns a reference into the program's kept inputs, so an assignment through it is the store.
// ExtractChoice writes it as the box is ticked and runFlockExtract reads it when it builds the
// request.
bool &flockOnlyTagged()
{
    return ui::AppState::instance().keptInput<bool>(QStringLiteral("flock.register.flockOnlyTagged"));
}

// A setting that was not made yet reads as "NS", so callers get a name in every case.
QString flockRegisterOffice()
{
    const QString office = ui::AppState::instance().setting(u"NS_BG"_s).trimmed();
    return office.isEmpty() ? u"NS"_s : office;
}

void setFlockRegisterOffice(const QString &office)
{
    ui::AppState::instance().setSetting(u"NS_BG"_s, office);
}

// Any office but "NS" gets the Cyrillic form whatever the period. For "NS" the first day of the
// period decides alone: from 30 September 2016 gives the Latin form, from 1 October 2016 the newer
// one. A period that begins before the change and ends after it is printed whole in the Latin
// form.
FlockRegisterLayout flockRegisterLayout(const QString &office, qint32 from)
{
    if (office.trimmed().toUpper() != u"NS"_s)
        return FlockRegisterLayout::Cyrillic;
    return from < core::dayNumber(2016, 10, 1) ? FlockRegisterLayout::Latin : FlockRegisterLayout::Newer;
}

// An empty string means there is nothing to say, and runFlockRegisterPrint shows no message for
// it. That covers zero and negative counts.
QString flockMissingKeysMessage(int rows)
{
    if (rows <= 0)
        return QString();
    return u"U registru postoji "_s + pictured(u"@n7"_s, rows) + u" jagnjadi kojima nisu uneti kljucevi roditelja!"_s;
}

// Puts a failed count before the number: with the query broken, `rows` would still be 0 and
// silence would pass for a register with all its keys. The text says first that the print itself
// came out.
QString flockMissingKeysMessage(const data::Result &counted, int rows)
{
    if (!counted)
        return u"Registar je odštampan, ali nije prebrojano koliko grla u njemu nema unete ključeve roditelja: "
               u"registar nije pročitan. Proverite vezu sa bazom, pa ponovite štampu da biste dobili taj broj.\n"_s
               + counted.error().engineWords();
    return flockMissingKeysMessage(rows);
}

namespace {


report::Band &pageHeader(report::ReportDefinition &r, double height)
{
    return r.addBand(report::Band::pageHeader(height));
}

// Puts each line of a title 4 mm under the one before, the same step as the value lines of the
// layouts that use it. An empty line still takes its place: "A\n\nB" at 28 puts B at 36, over a
// value on the third line of the row.
void addColumnTitles(report::Band &band, const QList<std::tuple<double, double, QString>> &titles)
{
    for (const auto &[x, y, text] : titles) {
        const QStringList lines = text.split(u'\n');
        for (int i = 0; i < lines.size(); ++i)
            band.add(Item::text(x, y + 4 * i, lines.at(i)));
    }
}

// A landscape print on the register's margins.
report::ReportDefinition landscapeReport(const QString &name)
{
    // The margins of 6 mm take 12 from the 297 mm width of a landscape A4 sheet and leave the 285
    // mm that the layouts below count on. Wider margins here would push their last columns off the
    // paper.
    report::ReportDefinition r(name);
    r.page.orientation = QPageLayout::Landscape;
    r.page.margins = QMarginsF(6, 6, 6, 6);
    return r;
}

// What the register's heading says in the layout's own script.
struct RegisterHeading
{
    // The layouts fill this with designated initialisers, which C++ wants in the order of
    // declaration; a field moved here has to move in each of those lists too.
    QString title;
    QString breed;
    QString from, to;   // the words before the period's two days
    QString datePicture;
    QString pageNumber;
    bool addressFirst = false;   // the address on the second line, the place on the third
};

// The firm, its place and address on the left; the title, the period and
// the breed; the sheet's number under the breed.
void addRegisterHeading(report::Band &header, const RegisterHeading &h)
{
    // The firm's name, place and address are read now and become fixed texts of the definition, so
    // a definition built earlier doesn't follow a later change of the settings. The two days are
    // fields instead: they print ODDATUMA and DODATUMA, which prepareFlockRegisterPrint sets as
    // start values.
    const ui::AppState &state = ui::AppState::instance();
    header.add(Item::text(0, 0, core::clipped(state.setting(u"NAZIVFIRME"_s))));
    header.add(report::titleText(110, 0, h.title));
    header.add(Item::text(230, 0, h.breed));
    header.add(Item::text(0, 5, core::clipped(state.setting(h.addressFirst ? u"ADRESA"_s : u"MESTO"_s))));
    header.add(Item::text(110, 6, h.from));
    header.add(Item::field(118, 6, u"ODDATUMA"_s, h.datePicture));
    header.add(Item::text(138, 6, h.to));
    header.add(Item::field(146, 6, u"DODATUMA"_s, h.datePicture));
    header.add(Item::text(0, 10, core::clipped(state.setting(h.addressFirst ? u"MESTO"_s : u"ADRESA"_s))));
    header.add(Item::pageNumber(250, 10, h.pageNumber));
}

// The Latin form's columns in the main organisation's spans over a width of
// 270 mm, stretched to the sheet's printable 285; values and titles in 6
// points, so that each value at its full length stands inside its span. The
// narrowest spans' titles run upwards in them.
report::ReportDefinition latinLayout(const QString &breed, const FlockRegisterWords &w)
{
    // Builds the form used for "NS" and periods before October 2016. One line of 5 mm holds a
    // young. RB, IMEODGAJIVACA, ADRESAL and ACSN are worked out row by row in
    // prepareFlockRegisterPrint; a new computed column needs its value set there, ahead of the
    // early return for this layout.
    report::ReportDefinition r = landscapeReport(u"IspisRegistraJagnjenja"_s);
    r.title = u"PJAG Report"_s;
    report::Band &header = pageHeader(r, 34);
    addRegisterHeading(header, {.title = w.latinTitle, .breed = breed, .from = u"od"_s, .to = u"do"_s,
                                .datePicture = u"@D5"_s, .pageNumber = u"@pList broj <<#p"_s,
                                .addressFirst = w.latinAddressFirst});
    constexpr double kStretch = 285.0 / 270.0, kTitleY = 18, kPoints = 6;
    // Positions below are written in the 270 mm scale and turned into sheet positions here, for
    // titles and values alike. Column 124 lands at 124 * 285 / 270 + 0.5 = 131.4 mm. The half
    // millimetre keeps the text off the edge of its span.
    const auto at = [&](double x) { return x * kStretch + 0.5; };
    // Lines of a title stand 3 mm apart, close enough for 6 points. An empty line adds no item but
    // keeps its height.
    const auto title = [&](double x, double y, const QString &text) {
        const QStringList lines = text.split(u'\n');
        for (int i = 0; i < lines.size(); ++i)
            if (!lines.at(i).isEmpty())
                header.add(Item::text(at(x), y + 3 * i, lines.at(i)).points(kPoints));
    };
    // A turned title runs as a single line, so its line breaks become blanks. The copy is needed
    // because replace() changes the string it is called on.
    const auto upwards = [&](double x, const QString &text) {
        header.add(Item::text(at(x), kTitleY, QString(text).replace(u'\n', u' ')).points(kPoints).size(0, 13).rotated(90));
    };
    title(0, kTitleY, u"Redni\nbroj"_s);
    title(9, kTitleY, u"Broj\nregistra"_s);
    title(28, kTitleY, u"Reg.\nodg.\norg."_s);
    upwards(35, u"Šifra vlasnika"_s);
    title(42, kTitleY, u"Vlasnik"_s);
    title(78, kTitleY, u"Adresa"_s);
    title(124, kTitleY, w.latinTattoo);
    title(143, kTitleY, w.latinSex);
    title(152, kTitleY, w.latinDay);
    title(164, kTitleY, u"Datum\nzalučenja"_s);
    upwards(175, w.latinType);
    title(180, kTitleY - 4, u"P O R E K L O"_s);
    title(180, kTitleY, u"Tetovir broj\noca"_s);
    title(199, kTitleY, u"Tetovir broj\nmajke"_s);
    title(217, kTitleY - 4, u"TEŽINA (kg)"_s);
    title(217, kTitleY, w.latinWeight);
    // A little right of its values, so that "dana" stands apart from the weight at birth's "jagnjenju".
    title(227.5, kTitleY, u"sa 30\ndana"_s);
    title(235.7, kTitleY, u"na\nzalučenju"_s);
    title(245, kTitleY, u"Klasa"_s);
    // Under "Klasa", a weight's title reaches into the span's second line; the
    // identifier at its full length ends at the right margin.
    title(250, kTitleY + 3, u"Primedba"_s);
    report::Band &detail = r.addBand(report::Band::detail(5));
    // Takes the same unstretched x as the title of the column; moving a column means changing the
    // number in both places.
    const auto field = [&](double x, const char *name, const char *picture) {
        detail.add(Item::field(at(x), 0, QString::fromLatin1(name), QString::fromLatin1(picture)).points(kPoints));
    };
    field(0, "RB", "@N5");
    field(9, "BROJ_REGISTRA", "@s6");
    field(19, "GODREG", "@n04");
    field(28, "SLU:SH_SLUZBE", "@n02");
    field(35, "REGVLASNIK", "@s4");
    field(42, "IMEODGAJIVACA", "@s30");
    field(78, "ADRESAL", "@s40");
    field(124, "TETOVIR", "@s12");
    field(143, "POL", "@s1");
    field(152, "DATUM", "@D5");
    field(164, "DATUMZ", "@D5b");
    field(175, "TIP", "@s1");
    field(180, "TETOVIR_O", "@s12");
    field(199, "TETOVIR_M", "@s12");
    field(217, "TEZINA", "@n5.2b");
    field(226.3, "TEZINA30", "@n5.2b");
    field(235.7, "TEZINAZ", "@n5.2b");
    field(245, "KLASA", "@s3");
    field(250, "ACSN", "@s15");
    report::Band &footer = r.addBand(report::Band::pageFooter(8));
    footer.add(Item::pageNumber(0, 2, u"@pStrana <<#p"_s));
    return r;
}

// The main breeding organisation's letterhead: its name; its place and street
// address; its telephone numbers (the installation's texts).
QList<Item> cyrillicLetterhead(double y)
{
    // The three lines come from the installation's texts, not from the settings that name the
    // firm. Both forms for "BG" put them at the top of the sheet.
    return {Item::text(0, y, flock::installationText(u"ZAGLAVLJE1"_s)),
            Item::text(0, y + 4, flock::installationText(u"ZAGLAVLJE2"_s)),
            Item::text(0, y + 8, flock::installationText(u"ZAGLAVLJE3"_s))};
}

// Titles of several lines, `step` millimetres apart, in `points`.
void addSmallTitles(report::Band &band, double points, double step,
                    const QList<std::tuple<double, double, QString>> &titles, double stretch = 1)
{
    // With the default stretch the positions are taken as they stand, which the upright form uses.
    // With another one they are scaled and moved half a millimetre right, exactly as
    // newerApartLayout places its values. Empty lines are skipped but keep their height.
    for (const auto &[x, y, text] : titles) {
        const QStringList lines = text.split(u'\n');
        for (int i = 0; i < lines.size(); ++i)
            if (!lines.at(i).isEmpty())
                band.add(Item::text(x * stretch + (stretch == 1 ? 0 : 0.5), y + step * i, lines.at(i)).points(points));
    }
}

// The "BG" organisation's form of the goats: upright, the columns over
// 194 mm, three lines of 6 mm a young, in 6 points so that every value at
// its full length keeps inside its column; the breed and the note run
// upwards in their narrow cells (a long breed on two turned lines).
report::ReportDefinition uprightCyrillicLayout(const FlockRegisterWords &w)
{
    // Everything is in plain millimetres here, since the columns were laid out for the upright
    // sheet and need no stretching. With the 6 mm margins an A4 sheet leaves 198 mm across, a
    // little more than the columns take.
    const ui::AppState &state = ui::AppState::instance();
    constexpr double kPoints = 6, kTitleY = 22, kStep = 3;
    report::ReportDefinition r(u"IspisRegistraJagnjenjaBG"_s);
    r.title = u"PJAG Report"_s;
    r.page.orientation = QPageLayout::Portrait;
    r.page.margins = QMarginsF(6, 6, 6, 6);
    report::Band &header = pageHeader(r, 36);
    for (const Item &item : cyrillicLetterhead(0))
        header.add(item);
    header.add(report::titleText(78, 0, w.cyrillicTitle));
    header.add(Item::text(78, 6, core::clipped(state.setting(u"NAZIVFIRME"_s))));
    header.add(Item::text(78, 11, u"од"_s));
    header.add(Item::field(85, 11, u"ODDATUMA"_s, u"@D5"_s));
    header.add(Item::text(104, 11, u"до"_s));
    header.add(Item::field(111, 11, u"DODATUMA"_s, u"@D5"_s));
    header.add(Item::text(156, 0, u"Година"_s));
    header.add(Item::field(172, 0, u"GODREG"_s, u"@n04"_s));
    header.add(Item::pageNumber(156, 5, u"@pЛист број <<#p"_s));
    // A copy, because replace() below works in place and the words are const. Each blank becomes a
    // line break, so the words of this title stand under each other in the narrow column.
    QString typeSexDay = w.cyrillicTypeSexDay;
    addSmallTitles(header, kPoints, kStep,
                   {{0, kTitleY, u"Редни\nброј"_s}, {12, kTitleY, u"Тетовир број\nИД број"_s},
                    {32, kTitleY, typeSexDay.replace(u' ', u'\n')}, {46, kTitleY, u"РАСА"_s},
                    {54, kTitleY - kStep, u"ТЕЖИНА(кг)"_s}, {54, kTitleY, w.cyrillicWeight},
                    {66.7, kTitleY, u"са 30\nдана"_s}, {79.3, kTitleY, u"при\nодбијању"_s},
                    {100, kTitleY, u"Тетовир мајке\nИд број мајке\nХБ број мајке"_s},
                    {123, kTitleY, u"Тетовир оца\nИд број оца\nХБ број оца"_s},
                    {145, kTitleY, u"Одгајивач\nМесто, адреса"_s}});
    // Turned by 90 degrees with a box of 7 by 12 mm, to fit over the note's column, which starts
    // at the same 92.5.
    header.add(Item::text(92.5, kTitleY, u"Примедба"_s).points(kPoints).size(7, 12).rotated(90));
    // The 18 mm are the three value lines at 0, 6 and 12. A fourth line would need a taller band.
    report::Band &detail = r.addBand(report::Band::detail(18));
    // A turned value gets a box of 7 by 17 mm, inside the band's 18. The breed starts at 46.5 and
    // ends at 53.5, before the weights at 54; the note starts at 92.5 and ends at 99.5, before the
    // dam at 100.
    const auto field = [&](double x, double y, const char *name, const char *picture, bool upwards = false) {
        Item item = Item::field(x, y, QString::fromLatin1(name), QString::fromLatin1(picture)).points(kPoints);
        if (upwards)
            item.size(7, 17).rotated(90);
        detail.add(item);
    };
    field(0, 0, "BROJ_REGISTRA", "@n6b");
    field(0, 12, "GODREG", "@n04");
    field(12, 0, "TETOVIR", "@s12");
    field(12, 12, "ACS", "@s12");
    field(32, 0, "TIP", "@s1");
    field(32, 6, "POL", "@s1");
    field(32, 12, "DATUM", "@D5");
    field(46.5, 0, "RASA", "@s25", true);
    field(54, 6, "TEZINA", "@n5.2b");
    field(66.7, 6, "TEZINA30", "@n5.2b");
    field(79.3, 6, "TEZINAZ", "@n5.2b");
    field(92.5, 0, "PRIMEDBA", "@s20", true);
    field(100, 0, "TETOVIR_M", "@s12");
    field(100, 6, "IDMAJKE", "@s12");
    field(100, 12, "HBMAJKE", "@s13");
    field(123, 0, "TETOVIR_O", "@s12");
    field(123, 6, "IDOCA", "@s12");
    field(123, 12, "HBOCA", "@s13");
    field(145, 0, "VLA:IME", "@s25");
    field(145, 12, "ADRESAL", "@s40");
    report::Band &footer = r.addBand(report::Band::pageFooter(18));
    footer.add(Item::text(0, 0, core::clipped(state.setting(u"MESTO"_s))));
    footer.add(Item::text(0, 5, u"Место"_s));
    footer.add(Item::field(50, 0, u"DATUMRADA"_s, u"@D6."_s));
    footer.add(Item::text(50, 5, u"Датум"_s));
    footer.add(Item::text(90, 2, u"М.П."_s));
    footer.add(Item::line(120, 4, 170, 4));
    footer.add(Item::text(130, 5, u"Зоотехничар"_s));
    footer.add(Item::pageNumber(170, 12, u"@pStrana <<#p"_s));
    return r;
}

// Takes no breed, unlike the other layouts: each row prints its own RASA. The words choose between
// the upright and the landscape form, and both carry the same report name, so whatever goes by
// that name treats them as one report.
report::ReportDefinition cyrillicLayout(const FlockRegisterWords &w)
{
    if (w.cyrillicUpright)
        return uprightCyrillicLayout(w);
    const ui::AppState &state = ui::AppState::instance();
    report::ReportDefinition r = landscapeReport(u"IspisRegistraJagnjenjaBG"_s);
    r.title = u"PJAG Report"_s;
    report::Band &header = pageHeader(r, 44);
    for (const Item &item : cyrillicLetterhead(0))
        header.add(item);
    header.add(Item::text(0, 14, core::clipped(state.setting(u"NAZIVFIRME"_s))));
    header.add(report::titleText(110, 14, w.cyrillicTitle));
    header.add(Item::text(110, 20, u"од"_s));
    header.add(Item::field(118, 20, u"ODDATUMA"_s, u"@D5"_s));
    header.add(Item::text(138, 20, u"до"_s));
    header.add(Item::field(146, 20, u"DODATUMA"_s, u"@D5"_s));
    header.add(Item::text(180, 20, u"Година"_s));
    header.add(Item::field(196, 20, u"GODREG"_s, u"@n04"_s));
    header.add(Item::pageNumber(250, 14, u"@pЛист број <<#p"_s));
    // Title lines at 28, 32 and 36 stand for the value lines at 0, 4 and 8 of the detail band. The
    // empty middle line in "Тетовир број\n\nИД број" is what puts the identifier's title over the
    // value on the third line.
    addColumnTitles(header, {{0, 28, u"Редни\nброј"_s}, {14, 28, u"Тетовир број\n\nИД број"_s},
                             {44, 28, w.cyrillicTypeSexDay}, {66, 28, u"РАСА"_s},
                             {100, 24, u"ТЕЖИНА(кг)"_s}, {100, 28, w.cyrillicWeight}, {114, 28, u"са 30\nдана"_s},
                             {128, 28, u"при\nодбијању"_s}, {142, 28, u"Примедба"_s},
                             {176, 28, u"Тетовир мајке\nИд број мајке\nХБ број мајке"_s},
                             {206, 28, u"Тетовир оца\nИд број оца\nХБ број оца"_s},
                             {236, 28, u"Одгајивач\n\nМесто, адреса"_s}});
    // The parents' columns hold tattoo, identifier and herd book from the top down. The newer
    // layout has the herd book second and the identifier third, so the blocks can't be copied from
    // one to the other as they are.
    report::Band &detail = r.addBand(report::Band::detail(14));
    detail.add(Item::field(0, 0, u"BROJ_REGISTRA"_s, u"@n6b"_s));
    detail.add(Item::field(0, 8, u"GODREG"_s, u"@n04"_s));
    detail.add(Item::field(14, 0, u"TETOVIR"_s, u"@s12"_s));
    detail.add(Item::field(14, 8, u"ACS"_s, u"@s20"_s));
    detail.add(Item::field(44, 0, u"TIP"_s, u"@s1"_s));
    detail.add(Item::field(44, 4, u"POL"_s, u"@s1"_s));
    detail.add(Item::field(44, 8, u"DATUM"_s, u"@D5"_s));
    detail.add(Item::field(66, 0, u"RASA"_s, u"@s25"_s));
    detail.add(Item::field(100, 4, u"TEZINA"_s, u"@n5.2b"_s));
    detail.add(Item::field(114, 4, u"TEZINA30"_s, u"@n5.2b"_s));
    detail.add(Item::field(128, 4, u"TEZINAZ"_s, u"@n5.2b"_s));
    detail.add(Item::field(142, 0, u"PRIMEDBA"_s, u"@s20"_s));
    detail.add(Item::field(176, 0, u"TETOVIR_M"_s, u"@s12"_s));
    detail.add(Item::field(176, 4, u"IDMAJKE"_s, u"@s12"_s));
    detail.add(Item::field(176, 8, u"HBMAJKE"_s, u"@s13"_s));
    detail.add(Item::field(206, 0, u"TETOVIR_O"_s, u"@s12"_s));
    detail.add(Item::field(206, 4, u"IDOCA"_s, u"@s12"_s));
    detail.add(Item::field(206, 8, u"HBOCA"_s, u"@s13"_s));
    detail.add(Item::field(236, 0, u"VLA:IME"_s, u"@s25"_s));
    detail.add(Item::field(236, 8, u"ADRESAL"_s, u"@s40"_s));
    report::Band &footer = r.addBand(report::Band::pageFooter(12));
    footer.add(Item::text(0, 0, u"Место"_s));
    footer.add(Item::text(14, 0, core::clipped(state.setting(u"MESTO"_s))));
    footer.add(Item::text(60, 0, u"Датум"_s));
    footer.add(Item::field(74, 0, u"DATUMRADA"_s, u"@D6."_s));
    footer.add(Item::text(120, 0, u"М.П."_s));
    footer.add(Item::text(200, 0, u"Зоотехничар"_s));
    footer.add(Item::pageNumber(250, 6, u"@pStrana <<#p"_s));
    return r;
}

// The newer form with the parents' identifiers apart: the main
// organisation's spans over 270 mm stretched to the sheet's printable 285,
// two lines of 6 mm a young with a rule between them, in 6 points so that
// every value at its full length keeps inside its span.
report::ReportDefinition newerApartLayout(const QString &breed, const FlockRegisterWords &w)
{
    // Carries the same report name as the form with the parents' identifiers below each other;
    // newerLayout picks one of the two by the words.
    report::ReportDefinition r = landscapeReport(u"IspisRegistraJagnjenjaNov"_s);
    r.title = u"PJAG Report"_s;
    report::Band &header = pageHeader(r, 33);
    addRegisterHeading(header, {.title = w.cyrillicTitle, .breed = breed, .from = u"од"_s, .to = u"до"_s,
                                .datePicture = u"@d5"_s, .pageNumber = u"@pЛист број <<#p"_s, .addressFirst = true});
    constexpr double kStretch = 285.0 / 270.0, kTitleY = 22, kStep = 3, kPoints = 6;
    // The x of each title is in the 270 mm scale and is stretched by addSmallTitles. The sire's
    // identifier at 146 comes to 146 * 285 / 270 + 0.5 = 154.6 mm, the same place its value gets
    // below.
    addSmallTitles(header, kPoints, kStep,
                   {{0, kTitleY, u"Редни\nброј"_s}, {12, kTitleY - 4, u"О Д Г А Ј И В А Ч"_s},
                    {12, kTitleY, u"Име и презиме\nМесто"_s}, {68, kTitleY - 4, w.newerYoung},
                    {68, kTitleY, u"Тетовир\nИД број"_s}, {90, kTitleY, u"Пол\nОцена"_s},
                    {100, kTitleY - 4, w.newerBirth}, {100, kTitleY, u"Датум"_s}, {114, kTitleY, u"Тип\nОцена"_s},
                    {124, kTitleY - 4, u"О Т А Ц"_s}, {124, kTitleY, u"Тетовир\nХБ/РБ"_s}, {146, kTitleY, u"ИД број"_s},
                    {169, kTitleY - 4, u"М А Ј К А"_s}, {169, kTitleY, u"Тетовир\nХБ/РБ"_s},
                    {192, kTitleY, u"ИД број"_s}, {215, kTitleY - 4, u"ТЕЖИНА (кг)"_s},
                    // The narrow spans' titles by turns a line lower, so that neighbours never touch.
                    {215, kTitleY, w.newerBirthWeight}, {222, kTitleY + kStep, u"30\nдана"_s}, {230, kTitleY, u"Датум"_s},
                    {244, kTitleY + kStep, u"залуч."_s}, {251, kTitleY + 2 * kStep, u"Класа"_s}, {257, kTitleY - 4, u"Примедба"_s},
                    {257, kTitleY, u"М/У\nАном."_s}},
                   kStretch);
    report::Band &detail = r.addBand(report::Band::detail(12));
    // Repeats the stretch and the half millimetre of addSmallTitles; if one of them changes, the
    // other has to follow or the values slide away from their titles.
    const auto field = [&](double x, double y, const char *name, const char *picture) {
        detail.add(Item::field(x * kStretch + 0.5, y, QString::fromLatin1(name), QString::fromLatin1(picture))
                       .points(kPoints));
    };
    field(0, 0, "BROJ_REGISTRA", "@n6b");
    field(0, 6, "GODREG", "@n04");
    field(12, 0, "AVL:IME", "@s25");
    field(12, 6, "ADRESAL", "@s40");
    field(68, 0, "TETOVIR", "@s12");
    field(68, 6, "ACSN", "@s15");
    field(90, 0, "POL", "@s1");
    field(90, 6, "OCENAZAL", "@n1b");
    field(100, 0, "DATUM", "@d5");
    field(114, 0, "TIP", "@s1");
    field(114, 6, "OCENAJAG", "@n1b");
    field(124, 0, "TETOVIR_O", "@s12");
    field(124, 6, "HBOCA", "@s15");
    field(146, 0, "IDOCA", "@s15");
    field(169, 0, "TETOVIR_M", "@s12");
    field(169, 6, "HBMAJKE", "@s15");
    field(192, 0, "IDMAJKE", "@s15");
    field(215, 0, "TEZINA", "@n5.2b");
    field(222, 0, "TEZINA30", "@n5.2b");
    field(230, 0, "DATUMZ", "@d5b");
    field(244, 0, "TEZINAZ", "@n5.2b");
    field(251, 0, "KLASA", "@s3");
    // The last span's texts wrap at word ends inside the right margin, each in its line.
    for (const auto &[y, name, picture] : {std::tuple{0.0, u"OPIS2"_s, u"@s15"_s}, {6.0, u"NAPOM"_s, u"@s20"_s}})
        detail.add(Item::field(257 * kStretch + 0.5, y, name, picture).points(kPoints).size(285 - (257 * kStretch + 0.5), 5.4));
    // At 5.5 mm the line runs just above the second line of values, which starts at 6, and across
    // the full 285 mm.
    detail.add(Item::line(0, 5.5, 285, 5.5, 0.1));
    // A report footer, so the two signatures come once at the end of the register, while the
    // sheet's number below is repeated on each page.
    report::Band &close = r.addBand(report::Band::reportFooter(24));
    close.add(Item::text(0, 4, u"Основна одгајивачка организација"_s));
    close.add(Item::line(0, 14, 70, 14));
    close.add(Item::text(30, 16, u"М.П."_s));
    close.add(Item::text(180, 4, u"Регионална одгајивачка организација"_s));
    close.add(Item::line(180, 14, 250, 14));
    close.add(Item::text(210, 16, u"М.П."_s));
    report::Band &footer = r.addBand(report::Band::pageFooter(8));
    footer.add(Item::text(0, 2, u"Страна"_s));
    footer.add(Item::pageNumber(14, 2));
    return r;
}

// Used for "NS" from October 2016 on. The words decide whether the parents' identifiers stand in
// columns of their own or under the tattoo and herd book, as in the form built below.
report::ReportDefinition newerLayout(const QString &breed, const FlockRegisterWords &w)
{
    if (w.newerParentsApart)
        return newerApartLayout(breed, w);
    report::ReportDefinition r = landscapeReport(u"IspisRegistraJagnjenjaNov"_s);
    r.title = u"PJAG Report"_s;
    report::Band &header = pageHeader(r, 36);
    addRegisterHeading(header, {.title = w.cyrillicTitle, .breed = breed, .from = u"од"_s, .to = u"до"_s,
                                .datePicture = u"@d5"_s, .pageNumber = u"@pЛист број <<#p"_s});
    // Title lines at 18, 22 and 26 belong to the value lines at 0, 4 and 8; those at 14 are
    // headings over a group of columns. The titles of weights, marks and class are left out here
    // and follow in smaller letters.
    addColumnTitles(header, {{0, 18, u"Редни\nброј"_s}, {12, 14, u"О Д Г А Ј И В А Ч"_s}, {12, 18, u"Име и презиме\nМесто"_s},
                             {72, 14, w.newerYoung}, {72, 18, u"Тетовир\nИД број"_s}, {104, 18, u"Пол\nТип"_s},
                             {112, 18, u"Датум\nзалуч."_s}, {128, 14, u"ТЕЖИНА (кг)"_s},
                             {168, 14, u"О Т А Ц"_s}, {168, 18, u"Тетовир\nХБ/РБ\nИД број"_s},
                             {200, 14, u"М А Ј К А"_s}, {200, 18, u"Тетовир\nХБ/РБ\nИД број"_s},
                             {232, 18, u"Аном."_s}, {256, 18, u"Примедба"_s}});
    // The weights', marks' and class's titles are wider in 8 points than
    // their columns: in 7 points they stand apart from each other and from
    // the sire's column.
    report::Band narrowTitles = report::Band::detail(0);
    // This band is a tray and isn't added to the report: addColumnTitles breaks the titles into
    // items there, then the loop copies each into the header in 7 points. Its height of 0 thus has
    // no effect on the sheet.
    addColumnTitles(narrowTitles, {{128, 18, w.newerWeight}, {140, 18, u"залуч."_s}, {149.5, 18, u"Оцена"_s},
                                   {159, 18, u"Класа"_s}});
    report::FontSpec narrow;
    narrow.points = 7;
    for (Item item : narrowTitles.items)
        header.add(item.font(narrow));
    // Three value lines of 4 mm and a little space make the 14 mm.
    report::Band &detail = r.addBand(report::Band::detail(14));
    detail.add(Item::field(0, 0, u"BROJ_REGISTRA"_s, u"@n6b"_s));
    detail.add(Item::field(0, 4, u"GODREG"_s, u"@n04"_s));
    detail.add(Item::field(12, 0, u"AVL:IME"_s, u"@s25"_s));
    detail.add(Item::field(12, 4, u"ADRESAL"_s, u"@s40"_s));
    detail.add(Item::field(72, 0, u"TETOVIR"_s, u"@s12"_s));
    detail.add(Item::field(72, 4, u"ACSN"_s, u"@s15"_s));
    detail.add(Item::field(104, 0, u"POL"_s, u"@s1"_s));
    detail.add(Item::field(104, 4, u"TIP"_s, u"@s1"_s));
    detail.add(Item::field(112, 0, u"DATUM"_s, u"@d5"_s));
    detail.add(Item::field(112, 4, u"DATUMZ"_s, u"@d5b"_s));
    detail.add(Item::field(128, 0, u"TEZINA"_s, u"@n5.2b"_s));
    detail.add(Item::field(128, 4, u"TEZINA30"_s, u"@n5.2b"_s));
    detail.add(Item::field(140, 0, u"TEZINAZ"_s, u"@n5.2b"_s));
    detail.add(Item::field(149.5, 0, u"OCENAJAG"_s, u"@n1b"_s));
    detail.add(Item::field(149.5, 4, u"OCENAZAL"_s, u"@n1b"_s));
    detail.add(Item::field(159, 0, u"KLASA"_s, u"@s3"_s));
    detail.add(Item::field(168, 0, u"TETOVIR_O"_s, u"@s12"_s));
    detail.add(Item::field(168, 4, u"HBOCA"_s, u"@s15"_s));
    detail.add(Item::field(168, 8, u"IDOCA"_s, u"@s15"_s));
    detail.add(Item::field(200, 0, u"TETOVIR_M"_s, u"@s12"_s));
    detail.add(Item::field(200, 4, u"HBMAJKE"_s, u"@s15"_s));
    detail.add(Item::field(200, 8, u"IDMAJKE"_s, u"@s15"_s));
    detail.add(Item::field(232, 0, u"NAPOM"_s, u"@s20"_s));
    detail.add(Item::field(256, 0, u"OPIS2"_s, u"@s15"_s));
    // The two keys share the remark's column, on its second and third line, so they need no column
    // of their own and no title.
    if (w.newerParentsKeys) {
        detail.add(Item::field(256, 4, u"OKLJUC"_s, u"@n7b"_s));
        detail.add(Item::field(256, 8, u"MKLJUC"_s, u"@n7b"_s));
    }
    report::Band &close = r.addBand(report::Band::reportFooter(20));
    close.add(Item::text(0, 4, u"Основна одгајивачка организација"_s));
    close.add(Item::text(60, 12, u"М.П."_s));
    close.add(Item::text(150, 4, u"Регионална одгајивачка организација"_s));
    close.add(Item::text(210, 12, u"М.П."_s));
    report::Band &footer = r.addBand(report::Band::pageFooter(8));
    footer.add(Item::text(0, 2, u"Страна"_s));
    footer.add(Item::pageNumber(14, 2));
    return r;
}


// A mating plan of the dam whose period, begun 310 to 144 days before the
// lambing, holds the service day.
bool servicePlanned(data::Session &session, const QString &dam, qint32 lambing, qint32 service)
{
    // Without a dam there is nothing to look for. The extract then marks the row just as it marks
    // a service that was found in no plan.
    if (dam.isEmpty())
        return false;
    // A plan's head and its lines are matched by all four columns; joining by ID alone would mix
    // plans of other years, quarters or starting days. The dam comes from the lines, the end of
    // the period from the head.
    data::Statement st(session,
                       u"SELECT COUNT(*) FROM {SPARS} s JOIN {SPARN} n ON n.ID = s.ID AND n.GODINA = s.GODINA"
                       u" AND n.KVARTAL = s.KVARTAL AND n.ODDANA = s.ODDANA"
                       u" WHERE s.ID_OVCE = :dam AND s.ODDANA >= :first AND s.ODDANA <= :last"
                       u" AND n.ODDANA <= :service AND n.DODANA >= :service"_s);
    st.bind(u"dam"_s, dam);
    // Days are plain numbers, so the limits are subtractions: for a lambing on day 80000 the plan
    // must begin from 79690 to 79856, both included. This keeps out plans that belong to another
    // lambing of the same dam, even if their period held the service day.
    st.bind(u"first"_s, lambing - 310);
    st.bind(u"last"_s, lambing - 144);
    st.bind(u"service"_s, service);
    // A failed query answers like no plan at all, so the row is marked. A row without a service
    // day comes in as 0, which lies before the start of any plan in those limits, and is marked as
    // well.
    return st.exec() && st.next() && st.value(0).toInt() > 0;
}

// Builds both forms of the list for tattooing. They share the heading, the group by breed and the
// closing; the short form has one line a young, the detailed one two lines and a second band for
// remarks. Computed fields such as IMA_SPARIVANJE, POZOR and NAPOM are set by prepareFlockExtract
// for each record.
report::ReportDefinition extractLayout(bool shortForm, const FlockRegisterWords &w)
{
    const ui::AppState &state = ui::AppState::instance();
    report::ReportDefinition r = landscapeReport(shortForm ? u"IzvodRegistraNov_Skracen"_s : u"IzvodRegistraNov"_s);
    // The group breaks when RASA changes from one row to the next, so the rows have to arrive
    // sorted by breed; otherwise one breed would get several closings. Whether the sheets are
    // numbered anew for each breed is the program's word.
    r.addGroup({.name = u"rasa"_s, .fields = {u"RASA"_s}, .restartPageNumbers = w.extractPagesPerBreed});
    report::Band &header = r.addBand(report::Band::pageHeader(38));
    header.add(Item::text(0, 0, core::clipped(state.setting(u"NAZIVFIRME"_s))));
    // The firm's address appears in the detailed form alone, and there if the words ask for it. In
    // all other cases the breeder's name, place and telephones take those lines; they are fields,
    // filled from the records.
    if (!shortForm && w.extractFirmAddress) {
        header.add(Item::text(0, 5, core::clipped(state.setting(u"ADRESA"_s))));
        header.add(Item::text(0, 10, core::clipped(state.setting(u"MESTO"_s))));
    } else {
        header.add(Item::field(0, 5, u"IMEODGAJIVACA"_s, u"@s30"_s));
        header.add(Item::field(0, 10, u"ADRESAL"_s, u"@s40"_s));
        header.add(Item::field(0, 15, u"VLA:TELEFON1"_s, u"@s10"_s));
        header.add(Item::field(30, 15, u"VLA:TELEFON2"_s, u"@s10"_s));
    }
    header.add(report::titleText(110, 0, u"SPISAK ZA TETOVIRANJE"_s));
    header.add(Item::text(110, 6, u"od"_s));
    header.add(Item::field(118, 6, u"ODDATUMA"_s, u"@d5"_s));
    header.add(Item::text(138, 6, u"do"_s));
    header.add(Item::field(146, 6, u"DODATUMA"_s, u"@d5"_s));
    header.add(Item::field(220, 0, u"RASA"_s, u"@s25"_s));
    header.add(Item::pageNumber(220, 6, u"@pList broj <<#p"_s));
    report::Band &detail = r.addBand(report::Band::detail(shortForm ? 6 : 10));
    if (shortForm) {
        // In the short form the titles end at 26, or 28 for the two-line one, and each value but
        // the year stands on the first line. POZOR at 34 and IMA_SPARIVANJE at 192 have no titles:
        // they are marks beside the young's tattoo and the sire's identifier.
        addColumnTitles(header, {{0, 24, u"Redni\nbroj"_s}, {14, 22, w.extractYoung}, {14, 26, u"Tetovir"_s},
                           {40, 26, u"Pol"_s}, {46, 26, u"ID broj"_s}, {78, 26, u"Int. oznaka"_s},
                           {110, 22, w.extractBirth}, {110, 26, u"Datum"_s}, {126, 26, u"Tip"_s},
                           {134, 22, u"O T A C"_s}, {134, 26, u"Tetovir"_s}, {160, 26, u"ID broj"_s},
                           {200, 22, u"M A J K A"_s}, {200, 26, u"Tetovir"_s}, {226, 26, u"ID broj"_s},
                           {254, 26, u"HB/RB"_s}, {272, 26, u"Primedba"_s}});
        detail.add(Item::field(0, 0, u"BROJ_REGISTRA"_s, u"@n6b"_s));
        detail.add(Item::field(0, 3, u"GODREG"_s, u"@n04"_s));
        detail.add(Item::field(14, 0, u"TETOVIR"_s, u"@s12"_s));
        detail.add(Item::field(34, 0, u"POZOR"_s, u"@s3"_s));
        detail.add(Item::field(40, 0, u"POL"_s, u"@s1"_s));
        detail.add(Item::field(46, 0, u"ACSN"_s, u"@s15"_s));
        detail.add(Item::field(78, 0, u"INT_OZNAKA"_s, u"@s15"_s));
        detail.add(Item::field(110, 0, u"DATUM"_s, u"@d5"_s));
        detail.add(Item::field(126, 0, u"TIP"_s, u"@s1"_s));
        detail.add(Item::field(134, 0, u"TETOVIR_O"_s, u"@s12"_s));
        detail.add(Item::field(160, 0, u"IDOCA"_s, u"@s15"_s));
        detail.add(Item::field(192, 0, u"IMA_SPARIVANJE"_s, u"@s3"_s));
        detail.add(Item::field(200, 0, u"TETOVIR_M"_s, u"@s12"_s));
        detail.add(Item::field(226, 0, u"IDMAJKE"_s, u"@s15"_s));
        detail.add(Item::field(254, 0, u"HBMAJKE"_s, u"@s15"_s));
        detail.add(Item::field(272, 0, u"PRIMEDBA"_s, u"@s20"_s));
    } else {
        // Lines at 24 and 28 title the values at 0 and 4 of the row; lines at 20 name the group of
        // columns.
        addColumnTitles(header, {{0, 24, u"Redni\nbroj"_s}, {12, 20, u"O D G A J I V A Č"_s},
                           {12, 24, u"Ime i prezime\nMesto"_s}, {76, 20, w.extractYoung},
                           {76, 24, u"Tetovir\nID broj"_s}, {109.4, 24, u"Pol\nOcena"_s},
                           {118, 20, w.extractBirth}, {118, 24, u"Int. oznaka\nDatum"_s},
                           {149.4, 24, u"Tip\nOcena"_s}, {158, 20, u"O T A C"_s}, {158, 24, u"Tetovir\nHB/RB"_s},
                           {180, 24, u"ID broj"_s}, {205, 20, u"M A J K A"_s}, {205, 24, u"Tetovir\nHB/RB"_s},
                           {226.5, 24, u"ID broj"_s}, {250.5, 20, u"TEŽINA (kg)"_s},
                           {250.5, 24, w.extractWeights}, {276.5, 24, u"Klasa"_s}});
        detail.add(Item::field(0, 0, u"BROJ_REGISTRA"_s, u"@n6b"_s));
        detail.add(Item::field(0, 4, u"GODREG"_s, u"@n04"_s));
        detail.add(Item::field(12, 0, u"IMEODGAJIVACA"_s, u"@s30"_s));
        detail.add(Item::field(12, 4, u"ADRESAL"_s, u"@s40"_s));
        // The breed in smaller letters, to end before the lamb's tattoo.
        detail.add(Item::field(58, 0, u"RASA"_s, u"@s10"_s).points(6.5));
        detail.add(Item::field(76, 0, u"TETOVIR"_s, u"@s12"_s));
        detail.add(Item::field(76, 4, u"ACSN"_s, u"@s15"_s));
        detail.add(Item::field(104, 0, u"POZOR"_s, u"@s3"_s));
        detail.add(Item::field(109.4, 0, u"POL"_s, u"@s1"_s));
        detail.add(Item::field(109.4, 4, u"OCENAZAL"_s, u"@n1b"_s));
        detail.add(Item::field(118, 0, u"INT_OZNAKA"_s, u"@s15"_s));
        detail.add(Item::field(118, 4, u"DATUM"_s, u"@d5"_s));
        detail.add(Item::field(149.4, 0, u"TIP"_s, u"@s1"_s));
        detail.add(Item::field(149.4, 4, u"OCENAJAG"_s, u"@n1b"_s));
        // From the sire's identifier on, the columns close up so that the
        // class ends inside the right margin.
        detail.add(Item::field(158, 0, u"TETOVIR_O"_s, u"@s12"_s));
        detail.add(Item::field(158, 4, u"HBOCA"_s, u"@s15"_s));
        detail.add(Item::field(180, 0, u"IDOCA"_s, u"@s15"_s));
        detail.add(Item::field(180, 4, u"IMA_SPARIVANJE"_s, u"@s3"_s));
        detail.add(Item::field(205, 0, u"TETOVIR_M"_s, u"@s12"_s));
        detail.add(Item::field(205, 4, u"HBMAJKE"_s, u"@s15"_s));
        detail.add(Item::field(226.5, 0, u"IDMAJKE"_s, u"@s20"_s));
        detail.add(Item::field(250.5, 0, u"TEZINA"_s, u"@n5.2b"_s));
        detail.add(Item::field(262.5, 0, u"TEZINA30"_s, u"@n5.2b"_s));
        detail.add(Item::field(250.5, 4, u"DATUMZ"_s, u"@d5b"_s));
        detail.add(Item::field(262.5, 4, u"TEZINAZ"_s, u"@n5.2b"_s));
        detail.add(Item::field(276.5, 0, u"KLASA"_s, u"@s3"_s));
        // A second detail band of the same record, printed under the first, so each young takes 20
        // mm in the detailed form.
        report::Band &remarks = r.addBand(report::Band::detail(10, u"napomene"_s));
        remarks.add(Item::text(0, 0, u"Primedba / M/U / Anomalije:"_s));
        remarks.add(Item::field(48, 0, u"PRIMEDBA"_s, u"@s20"_s));
        remarks.add(Item::field(96, 0, u"OPIS2"_s, u"@s15"_s));
        remarks.add(Item::field(136, 0, u"NAPOM"_s, u"@s20"_s));
    }
    // Closes each breed with the count and the places to sign. The count's scope follows the
    // numbering of the sheets: numbered per breed it starts again with each breed, otherwise it
    // runs on, so after breeds of 30 and 12 young the second closing shows 42.
    report::Band &footer = r.addBand(report::Band::groupFooter(u"rasa"_s, 24));
    footer.add(Item::text(0, 2, u"Ukupno:"_s));
    // The rows printed in the breed, or since the report began.
    footer.add(Item::total(18, 2, report::TotalKind::Count, u"RECNO"_s, u"@n6"_s)
                   .over(w.extractPagesPerBreed ? report::TotalScope::Group : report::TotalScope::Report));
    footer.add(Item::text(0, 12, u"Osnovna odgajivačka organizacija"_s));
    footer.add(Item::text(120, 12, u"M.P."_s));
    footer.add(Item::text(220, 12, u"ODGAJIVAČ"_s));
    if (w.extractSignatureLines) {
        footer.add(Item::line(0, 21, 70, 21));
        footer.add(Item::line(220, 21, 285, 21));
    }
    report::Band &page = r.addBand(report::Band::pageFooter(8));
    page.add(Item::text(0, 2, u"Strana"_s));
    page.add(Item::pageNumber(14, 2));
    return r;
}

// "IZBOR ISPISA": only the lambs with an ear tag, the detailed or the short form.
class ExtractChoice : public ui::WindowController
{
public:
    explicit ExtractChoice(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        auto *page = new QWidget;
        page->setWindowTitle(u"IZBOR ISPISA"_s);
        auto *layout = new QVBoxLayout(page);
        auto *tagged = new QCheckBox(u"SAMO SA MARKICOM"_s, page);
        tagged->setObjectName(u"tagged"_s);
        // Shows the choice as it was last left; the form of the print is not kept and starts as
        // the detailed one each time.
        tagged->setChecked(flockOnlyTagged());
        layout->addWidget(tagged);
        auto *choice = new QGroupBox(u"IZBOR ISPISA:"_s, page);
        auto *row = new QHBoxLayout(choice);
        auto *detailed = new QRadioButton(u"DETALJAN"_s, choice);
        detailed->setObjectName(u"detailed"_s);
        detailed->setChecked(true);
        auto *brief = new QRadioButton(u"SKRAĆEN"_s, choice);
        brief->setObjectName(u"brief"_s);
        row->addWidget(detailed);
        row->addWidget(brief);
        layout->addWidget(choice);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch();
        auto *ok = new QPushButton(u"&OK"_s, page);
        ok->setObjectName(u"ok"_s);
        auto *cancel = new QPushButton(u"&Cancel"_s, page);
        cancel->setObjectName(u"cancel"_s);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        layout->addLayout(buttons);
        // Stored at the click and not at OK, so a change stays even when the window is then
        // cancelled. The extract reads it from there, since callProcedure hands over nothing but
        // the procedure's name.
        connect(tagged, &QCheckBox::toggled, this, [](bool on) { flockOnlyTagged() = on; });
        // The chosen extract runs to its end while this window is still open, and the window then
        // closes as completed whatever the extract answered. Since `detailed` starts checked and
        // the two buttons exclude each other, looking at `brief` is enough.
        connect(ok, &QPushButton::clicked, this, [this, brief] {
            callProcedure(brief->isChecked() ? u"IzvodRegistraNov_Skracen"_s : u"IzvodRegistraNov"_s);
            finish(ui::ResponseCode::Completed);
        });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        setWidget(page);
        return 0;
    }
};

// "DUPLI ID BROJEVI": the pairs by dam, a locator on the dam; the print
// only with the menu's check.
class DuplicatesWindow : public ui::WindowController
{
public:
    // The pairs have to come sorted by dam without regard to case, as flockDuplicateIds returns
    // them; the locator depends on it. The notice is shown only when there is no print button.
    DuplicatesWindow(const ui::ProcedureCall &call, QList<QPair<QString, QString>> pairs, bool withPrint,
                     QString notice)
        : WindowController(call), m_pairs(std::move(pairs)), m_withPrint(withPrint), m_notice(std::move(notice))
    {
    }

protected:
    int startup() override
    {
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        if (!m_withPrint)
            layout->addWidget(new QLabel(m_notice));
        auto *tabs = new QTabBar;
        tabs->addTab(u"&1) ID MAJKE"_s);
        layout->addWidget(tabs);
        auto *locator = new QLineEdit;
        locator->setObjectName(u"locator"_s);
        // Said in the box, as every list's locator says it.
        locator->setPlaceholderText(u"Traži"_s);
        layout->addWidget(locator);
        auto *table = new QTableWidget(int(m_pairs.size()), 2);
        table->setObjectName(u"pairs"_s);
        table->setHorizontalHeaderLabels({u"ID MAJKE"_s, u"DUPLI ID U REGISTRU"_s});
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->verticalHeader()->hide();
        // Row i of the table is pair i. The locator selects rows by the index of the pair, so the
        // table must not be sorted on its own.
        for (int i = 0; i < m_pairs.size(); ++i) {
            table->setItem(i, 0, new QTableWidgetItem(m_pairs[i].first));
            table->setItem(i, 1, new QTableWidgetItem(m_pairs[i].second));
        }
        table->setColumnWidth(0, 200);
        table->setColumnWidth(1, 200);
        table->setMinimumSize(440, 300);
        // The columns as the user left them, kept by the list-format manager
        // under the window's procedure, as every list keeps them.
        m_table = table;
        // Made here and kept as a member, because the same manager reads the columns now and
        // stores them again in shutdown().
        m_formats = std::make_unique<ui::ListFormatManager>(session(), ui::AppState::instance().programName(),
                                                            procedureName());
        table->horizontalHeader()->setSectionsMovable(true);
        // With nothing kept yet, the widths of 200 set above stay.
        if (const QString kept = m_formats->layout(ui::ListFormatManager::kOwnLayout); !kept.isEmpty())
            ui::ListFormatManager::apply(*table->horizontalHeader(), kept);
        layout->addWidget(table);
        // Selects the first dam that is not below the typed text: with dams "A10" and "B20",
        // typing "b" goes to "B20". A text beyond the last dam leaves the selection where it was.
        // textEdited follows the user's typing and not changes made by the program.
        connect(locator, &QLineEdit::textEdited, table, [this, table](const QString &text) {
            for (int i = 0; i < m_pairs.size(); ++i)
                if (m_pairs[i].first.compare(text, Qt::CaseInsensitive) >= 0) {
                    table->selectRow(i);
                    return;
                }
        });
        auto *buttons = new QHBoxLayout;
        if (m_withPrint) {
            auto *print = new QPushButton(u"ISPIS"_s);
            print->setObjectName(u"print"_s);
            // Nothing to print in an empty list. The menu's item below copies this state, so both
            // ways to the print stay in step.
            print->setEnabled(!m_pairs.isEmpty());
            // The list's pop-up menu repeats the print; after it the list has the focus again.
            auto *printItem = new QAction(u"ISPIS"_s, table);
            printItem->setObjectName(u"printItem"_s);
            printItem->setEnabled(print->isEnabled());
            table->addAction(printItem);
            table->setContextMenuPolicy(Qt::ActionsContextMenu);
            // One lambda serves the button and the menu's item. The pairs shown here aren't handed
            // to the print, which gets no more than the call by name.
            const auto printPairs = [this, table] {
                callProcedure(u"IspisDuplihID"_s);
                table->setFocus();
            };
            connect(print, &QPushButton::clicked, this, printPairs);
            connect(printItem, &QAction::triggered, this, printPairs);
            buttons->addWidget(print);
        }
        buttons->addStretch();
        auto *close = new QPushButton(u"&Close"_s);
        close->setObjectName(u"close"_s);
        finishOn(close, ui::ResponseCode::Completed);
        buttons->addWidget(close);
        auto *help = new QPushButton(u"&Help"_s);
        help->setObjectName(u"help"_s);
        help->setEnabled(false);   // the programs ship no help file
        buttons->addWidget(help);
        layout->addLayout(buttons);
        setWidget(content);
        setWindowTitle(u"DUPLI ID BROJEVI"_s);
        return 0;
    }

    void shutdown() override
    {
        // Both are empty if startup() did not get as far as the table; there are then no columns
        // to keep. The layout is stored before the base class shuts the window down.
        if (m_formats && m_table)
            m_formats->store(ui::ListFormatManager::kOwnLayout, QString(),
                             ui::ListFormatManager::layoutOf(*m_table->horizontalHeader()));
        WindowController::shutdown();
    }

private:
    QList<QPair<QString, QString>> m_pairs;
    bool m_withPrint;
    QString m_notice;
    QTableWidget *m_table = nullptr;
    std::unique_ptr<ui::ListFormatManager> m_formats;
};

// Runs the search over the program's current period, so whoever has just asked for a period must
// have stored it in AppState first. A failed read is told to the user here and the pairs found
// until then still come back; an empty list can therefore also mean that the search broke off.
QList<QPair<QString, QString>> periodDuplicates(data::Session &session, const FlockRegisterTables &tables, QWidget *parent)
{
    const ui::Period period = ui::AppState::instance().period();
    QString error;
    QList<QPair<QString, QString>> pairs = flockDuplicateIds(session, tables, period.from, period.to, &error);
    if (!error.isEmpty())
        ui::MessageBox::show(error, QString(), ui::MessageIcon::None, u"&OK"_s, 1, false, parent);
    return pairs;
}

// "ODREDI PERIOD": the period and the main organisation whose register
// layout the prints take, kept whatever the answer; OK lists the period's
// duplicate identifiers first.
class RegisterPeriod : public ui::WindowController
{
public:
    // The tables and the notice are kept for the search for duplicates that OK starts; the dialog
    // itself reads and writes nothing but the program's state.
    RegisterPeriod(const ui::ProcedureCall &call, FlockRegisterTables tables, QString notice, bool buttonTips)
        : WindowController(call), m_tables(std::move(tables)), m_notice(std::move(notice)), m_buttonTips(buttonTips)
    {
    }

protected:
    int startup() override
    {
        ui::AppState &state = ui::AppState::instance();
        const ui::Period period = state.period();
        auto *content = new QWidget;
        auto *grid = new QGridLayout(content);
        const core::Picture &d5 = core::Picture::cached(u"@d5"_s);
        // Builds the prompt, the entry and the calendar button of one date and returns the entry,
        // which OK and keep() read later. The button's object name is the entry's with "Calendar"
        // after it, as in "fromCalendar".
        auto dateRow = [&](int row, const QString &prompt, qint32 day, const QString &name) {
            grid->addWidget(new QLabel(prompt), row, 0);
            auto *edit = new QLineEdit(d5.format(day));
            edit->setObjectName(name);
            grid->addWidget(edit, row, 1);
            auto *calendar = new QPushButton(u"..."_s);
            calendar->setObjectName(name + u"Calendar"_s);
            // The mouse's way: Enter goes from date to date.
            calendar->setFocusPolicy(Qt::NoFocus);
            connect(calendar, &QPushButton::clicked, edit, [edit, &d5, this] {
                // The calendar opens on the day typed in the entry; a text that doesn't read goes
                // in as 0. Closed without a choice, it gives no day and the entry stays as it was.
                const qint32 current = d5.deformat(edit->text()).toInt();
                if (const auto chosen = ui::CalendarDialog::selectDate(current, window()))
                    edit->setText(d5.format(*chosen));
            });
            grid->addWidget(calendar, row, 2);
            return edit;
        };
        m_from = dateRow(0, u"OD DATUMA"_s, period.from, u"from"_s);
        m_to = dateRow(1, u"DO DATUMA"_s, period.to, u"to"_s);
        grid->addWidget(new QLabel(u"Glavna odgajivačka organizacija"_s), 2, 0);
        auto *offices = new QHBoxLayout;
        m_ns = new QRadioButton(u"NS"_s);
        m_ns->setObjectName(u"ns"_s);
        m_bg = new QRadioButton(u"BG"_s);
        m_bg->setObjectName(u"bg"_s);
        (flockRegisterOffice() == u"BG"_s ? m_bg : m_ns)->setChecked(true);
        offices->addWidget(m_ns);
        offices->addWidget(m_bg);
        grid->addLayout(offices, 2, 1);
        auto *ok = new QPushButton(u"&OK"_s);
        ok->setObjectName(u"ok"_s);
        auto *cancel = new QPushButton(u"&Cancel"_s);
        cancel->setObjectName(u"cancel"_s);
        if (m_buttonTips) {
            ok->setToolTip(u"Accept operation"_s);
            cancel->setToolTip(u"Cancel Operation"_s);
        }
        grid->addWidget(ok, 3, 1);
        grid->addWidget(cancel, 3, 2);
        connect(ok, &QPushButton::clicked, this, [this] {
            // A date that does not read is refused naming its field, the
            // dialog left open: the register would open on the old period.
            const core::Picture &d5 = core::Picture::cached(u"@d5"_s);
            // The first date that doesn't read ends the check, so the user hears of one field at a
            // time, and nothing has been stored by then.
            if (!ui::readEntry(m_from, u"OD DATUMA", d5) || !ui::readEntry(m_to, u"DO DATUMA", d5))
                return;
            // Must come before the search: periodDuplicates takes its days from AppState, and
            // called first it would look through the old period.
            keep();
            const QList<QPair<QString, QString>> pairs = periodDuplicates(*session(), m_tables, window());
            if (!pairs.isEmpty()) {
                // A copy of this dialog's call under the name of the duplicates window, so that
                // its columns are kept with those of the same window opened on its own. The dialog
                // becomes the caller, and the list opens over it.
                ui::ProcedureCall c = call();
                c.name = u"VidiDuple"_s;
                c.caller = window();
                (new DuplicatesWindow(c, pairs, false, m_notice))->execute();
            }
            // Duplicates warn but don't stop: the answer is the same with or without them, and the
            // register opens.
            finish(ui::ResponseCode::Completed);
        });
        // Keeps the entries too, so a cancel here means that the register isn't opened, not that
        // the changes are dropped.
        connect(cancel, &QPushButton::clicked, this, [this] {
            keep();
            finish(ui::ResponseCode::Cancelled);
        });
        setWidget(content);
        setWindowTitle(u"ODREDI PERIOD"_s);
        return 0;
    }

private:
    void keep()
    {
        const core::Picture &d5 = core::Picture::cached(u"@d5"_s);
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        // Each date is taken over on its own, and one that doesn't read leaves the stored day in
        // place. After OK both have been checked, so this matters on Cancel, where a half-typed
        // date may still stand in the entry.
        if (const QVariant from = d5.deformat(m_from->text()); from.isValid())
            p.from = from.toInt();
        if (const QVariant to = d5.deformat(m_to->text()); to.isValid())
            p.to = to.toInt();
        state.setPeriod(p);
        // One of the two names is stored in every case; flockRegisterLayout then picks the form by
        // it.
        setFlockRegisterOffice(m_bg->isChecked() ? u"BG"_s : u"NS"_s);
    }

    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    QRadioButton *m_ns = nullptr;
    QRadioButton *m_bg = nullptr;
    FlockRegisterTables m_tables;
    QString m_notice;
    bool m_buttonTips = false;
};

} // namespace

namespace Internal {

report::ReportDefinition flockExtractLayout(bool shortForm, const FlockRegisterWords &words)
{
    return extractLayout(shortForm, words);
}

// Sets up a view's report for the extract: the user's query as the filter, the period for the
// heading, and a callback that works out the computed fields of each record. It prints nothing;
// runFlockExtract does that after the choice of output.
void prepareFlockExtract(report::ViewReport &view, data::Session &session, const FlockRegisterTables &tables,
                         const FlockExtractRequest &request, const FlockRegisterWords &words)
{
    report::ViewReport *print = &view;
    print->request().pendingFilter = request.query;
    print->setStartValues({{u"ODDATUMA"_s, request.from}, {u"DODATUMA"_s, request.to}});
    // The callback keeps this pointer and queries through it while the report runs, so the session
    // must live until the print is done. The tables are copied into the callback, as it outlives
    // this call.
    data::Session *db = &session;
    print->onRecord([db, tables, maleDamPlanned = words.extractMaleDamPlanned, shortForm = request.shortForm](report::ReportEngine &e, const report::Row &row) {
        const auto text = [&](const char *name) { return row.value(QString::fromLatin1(name)).toString(); };
        // The joined breeder's own code is empty when no breeder was found for the row; his name
        // and place line are then set to blanks.
        const bool breeder = !core::clipped(text("AVL:SH_VLASNIKA")).isEmpty();
        e.setValue(u"IMEODGAJIVACA"_s, breeder ? core::clipped(text("AVL:IME")) : QString());
        e.setValue(u"ADRESAL"_s, breeder ? core::joinedPresent({core::clipped(text("AME:NAZIV")), core::clipped(text("AVL:ADRESA"))}, {u", "_s})
                                         : QString());
        // The remark stands in for a missing identifier, so the column isn't empty for a young
        // that has one of the two. `young` itself keeps the identifier alone, which is what
        // flockYoungNote needs below.
        const QString young = core::clipped(text("ACS"));
        e.setValue(u"ACSN"_s, young.isEmpty() ? core::clipped(text("MANA")) : young);
        // Identifiers held by the row go first, and owner with tattoo is the way out when they are
        // blank. The owner is the row's own SH_VLASNIKA, which is why runFlockExtract fills the
        // missing ones before it prints.
        const FlockRegisterParent sire = findFlockRegisterParent(*db, tables, text("IDO"), text("SH_VLASNIKA"), text("TETOVIR_O"));
        const FlockRegisterParent dam = findFlockRegisterParent(*db, tables, text("IDM"), text("SH_VLASNIKA"), text("TETOVIR_M"));
        e.setValue(u"IDOCA"_s, sire.id);
        e.setValue(u"IDMAJKE"_s, dam.id);
        e.setValue(u"HBOCA"_s, sire.herdBook);
        e.setValue(u"HBMAJKE"_s, dam.herdBook);
        e.setValue(u"NAPOM"_s, flockYoungNote(text("MANA"), text("UPOTREBA"), young));
        const QString use = core::clipped(text("UPOTREBA")).toUpper();
        // Warns about a young by its use: "I", "U", "Z" and "S" get the mark, any other letter or
        // none leaves it blank. It stands beside the tattoo, on a list from which the young are
        // tattooed.
        e.setValue(u"POZOR"_s, QStringList{u"I"_s, u"U"_s, u"Z"_s, u"S"_s}.contains(use) ? u"!!!"_s : QString());
        // A dam the register holds as a male needs no plan (the detailed form of a program that says so).
        const bool maleDam = maleDamPlanned && !shortForm
                             && core::clipped(row.value(tables.damsPrefix + u":POL"_s).toString()).toUpper() == u"M"_s;
        // Blank means that all is in order, "***" that no plan holds the service. The dam's
        // identifier is the one found above, perhaps by her tattoo, so a row without IDM can still
        // be matched. For a male dam the query isn't run at all.
        e.setValue(u"IMA_SPARIVANJE"_s,
                   maleDam || servicePlanned(*db, dam.id, row.value(u"DATUM"_s).toInt(), row.value(u"DATUM_O"_s).toInt())
                       ? QString()
                       : u"***"_s);
    });
}

// Takes the extract through its steps: the period, the report, the output, the missing owners, the
// print. Giving up at the period or at the output ends it as cancelled before anything is written
// to the register.
ui::ResponseCode runFlockExtract(const ui::ProcedureCall &call, const FlockRegisterTables &tables, bool shortForm,
                                 const QString &owner,
                                 const std::function<std::unique_ptr<report::ViewReport>(const FlockExtractRequest &)> &makePrint)
{
    // The list's query is taken from the call at once and travels in the request; the period
    // dialog below is called without it.
    const QString query = call.handed.query;
    if (ui::ProcedureRegistry::forCall(call).call(u"OdDoDatuma"_s, ui::RequestCode::None, call, call.caller)
        != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    // Read after the dialog, which leaves its answer in the program's state and returns no more
    // than a response code.
    const ui::Period p = ui::AppState::instance().period();
    // Built before the output is chosen, because the dialog below needs the report's printer and
    // name.
    std::unique_ptr<report::ViewReport> print =
        makePrint({.owner = owner, .from = p.from, .to = p.to, .onlyTagged = flockOnlyTagged(), .shortForm = shortForm,
                   .query = query});
    // The output first: the owners are written into the register only for an
    // extract that is going to print.
    std::optional<report::OutputChoice> choice;
    {
        // The dialog lives in a block of its own, so it is gone before the owners are written and
        // the report runs.
        reportui::OutputTargetDialog target(print->controller().printer(), call.caller);
        choice = target.chooseOutput(print->controller().definition().name);
    }
    if (!choice)
        return ui::ResponseCode::Cancelled;
    // The parents are looked up by the row's owner and the breeder's lines hang on it, so a
    // failure here stops the print with a message. The run ends as cancelled although the user had
    // chosen an output.
    if (data::Result r = fillFlockMissingOwners(*call.session, tables); !r) {
        ui::MessageBox::show(u"Izvod nije odštampan: redovima registra bez vlasnika nije upisan vlasnik iz registra, pa "
                             u"bi izvod bio nepotpun. Proverite vezu sa bazom podataka, pa pokušajte ponovo.\n"_s
                                 + r.error().engineWords(),
                             QString(), ui::MessageIcon::Exclamation);
        return ui::ResponseCode::Cancelled;
    }
    // Uses the output chosen above, so the run doesn't have to ask for it a second time.
    report::ChosenOutput chosen(*choice);
    return reportui::runReportWith(print->controller(), print->request(), chosen, call.caller);
}

void registerFlockExtractChoice(ui::ProcedureRegistry &registry)
{
    registry.add(u"IzborSpiskaZaTetoviranje"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new ExtractChoice(call))->execute(); });
}

// The rows of a selection as a condition over a view: the breed, the days with both ends included,
// and no row whose remark begins with "X" in either case. streamLines writes the same rules as
// plain SQL; a change in one belongs in the other. The callers give the field numbers, since they
// differ between the programs' views, and the user's own query isn't part of it.
data::Condition flockSelectionFilter(const FlockRegisterSelection &s, int breed, int day, int number)
{
    data::Condition c = data::Condition::compare(FlockRegYoung, breed, data::Condition::Op::Equal, s.breed)
                        && data::Condition::between(FlockRegYoung, day, s.from, s.to)
                        && data::Condition::sql(u"UPPER(COALESCE({t0}.MANA, '')) NOT LIKE 'X%'"_s);
    // The number 0 stands for a young that hasn't been numbered yet.
    if (s.numberedOnly)
        c = c && data::Condition::compare(FlockRegYoung, number, data::Condition::Op::NotEqual, 0);
    return c;
}

// One missing key is enough, and a null counts like 0. This is the rule by which
// flockRegisterColours paints a row red, so the count after the print agrees with the rows seen in
// the list.
data::Condition flockNoKeysFilter()
{
    return data::Condition::sql(u"(COALESCE({t0}.MKLJUC, 0) = 0 OR COALESCE({t0}.OKLJUC, 0) = 0)"_s);
}

// Writes the export straight from SQL, for a selection without a query. On success the file is
// complete; after an error or a cancel the writer's work is dropped. `cancelled` may be null, and
// a cancelled run returns a good result, so a caller that has to know must pass the flag.
data::Result streamFlockRegisterText(data::Session &session, const FlockRegisterTables &tables,
                                     const FlockRegisterSelection &s, const QString &path,
                                     const std::function<bool(int)> &progress, bool *cancelled)
{
    exchange::DelimitedWriter writer(exchange::DelimitedFormat::semicolonSeparated());
    if (!writer.open(path))
        return data::Error(data::FileCreationError, writer.errorString());
    // streamLines writes through its pointer without a test, so it gets this local flag, and the
    // caller's is set only if there is one.
    bool stopped = false;
    const data::Result r = streamLines(session, tables, s, writer, progress, &stopped);
    if (cancelled)
        *cancelled = stopped;
    // Lines cut short by a failed read or a cancel make no file: the one before stays.
    if (!r || stopped) {
        writer.cancel();
        return r;
    }
    // Closing can fail too, for instance on a full disk, and the file counts as written only when
    // it has succeeded.
    if (!writer.close())
        return data::Error(data::BackEndError, writer.errorString());
    return r;
}

// The same export over a view, for rows narrowed by the user's query. The callback `line` makes
// the fields of one row, as flockRegisterLine does. Rows are fetched in pages, so a large register
// isn't held in memory whole.
data::Result writeFlockRegisterView(data::View &view, const QString &path,
                                    const std::function<QStringList(const data::ViewRow &)> &line,
                                    const std::function<bool(int)> &progress, bool *cancelled)
{
    // The view is opened and counted before the writer touches the path: if either fails, no file
    // has been begun.
    if (data::Result r = view.open(); !r)
        return r;
    qint64 total = 0;
    if (progress) {
        if (data::Result r = view.count(&total); !r)
            return r;
    }
    exchange::DelimitedWriter writer(exchange::DelimitedFormat::semicolonSeparated());
    if (!writer.open(path))
        return data::Error(data::FileCreationError, writer.errorString());
    qint64 done = 0;
    int shown = -1;
    constexpr int kPage = 10000;
    // 25000 rows come as pages of 10000, 10000 and 5000. A view without rows skips the loop and
    // leaves a file without lines, which is a success.
    data::Result r = view.first(kPage);
    while (r && !view.page().empty()) {
        for (const data::ViewRow &row : view.page()) {
            writer.writeFields(line(row));
            ++done;
            if (progress && total > 0 && int(done * 100 / total) != shown) {
                shown = int(done * 100 / total);
                if (!progress(shown)) {
                    if (cancelled)
                        *cancelled = true;
                    writer.cancel();
                    return {};
                }
            }
        }
        // Ends after the last page without asking for one more. When the next page is fetched and
        // nothing is left, the RecordNotFound is dealt with below.
        if (view.atEnd())
            break;
        r = view.next(kPage);
    }
    // RecordNotFound is how the paging says that it has run out, so it isn't an error and the last
    // line turns it into a good result. Any other code means rows are missing, and the file is
    // dropped.
    if (!r && r.code() != data::RecordNotFound) {
        writer.cancel();
        return r;
    }
    if (!writer.close())
        return data::Error(data::BackEndError, writer.errorString());
    return r.code() == data::RecordNotFound ? data::Result() : r;
}

// Makes the fields of one exported row from a view, in the same order and form as streamLines.
// `fields` needs all fourteen entries in the order given below and `breederFields` the breeder's
// name, then his address; they are reached by position, so a shorter list fails at run time.
QStringList flockRegisterLine(const data::View &view, const data::ViewRow &row, const QList<int> &fields,
                              const QList<int> &breederFields, int breederPlaceName)
{
    // fields: number, year, tattoo, sex, day, weaning day, type, sire's and
    // dam's tattoos, the three weights, class, remark.
    const auto young = [&](int i) { return view.value(row, FlockRegYoung, fields.at(i)); };
    const QString weight = u"@N_6.2"_s;
    // The weights go through the same picture as in streamLines, and a null weight comes out as a
    // zero does. Weaning days that were not entered come out empty.
    return {QString::number(young(0).toInt()) + u' ' + pictured(u"@N04"_s, young(1)),
            fileValue(view.value(row, FlockRegBreeder, breederFields.at(0))),
            fileValue(placeLine(view.value(row, FlockRegBreederPlace, breederPlaceName).toString(),
                                view.value(row, FlockRegBreeder, breederFields.at(1)).toString(), u","_s)),
            fileValue(young(2)),
            fileValue(young(3)),
            dayOrBlank(young(4)),
            dayOrBlank(young(5)),
            fileValue(young(6)),
            fileValue(young(7)),
            fileValue(young(8)),
            pictured(weight, young(9)),
            pictured(weight, young(10)),
            pictured(weight, young(11)),
            fileValue(young(12)),
            fileValue(young(13))};
}

// The Cyrillic form ignores `breed`, as each of its rows prints its own.
report::ReportDefinition flockRegisterLayoutDefinition(FlockRegisterLayout layout, const QString &breed,
                                                       const FlockRegisterWords &words)
{
    return layout == FlockRegisterLayout::Latin      ? latinLayout(breed, words)
           : layout == FlockRegisterLayout::Cyrillic ? cyrillicLayout(words)
                                                     : newerLayout(breed, words);
}

// Sets up the register's print: the filter, the copies, the start values of the heading and
// footer, and the fields worked out for each record. The layout must be the one the view's
// definition was built with, since it decides which computed fields are set.
void prepareFlockRegisterPrint(report::ViewReport &view, data::Session &session, const FlockRegisterTables &tables,
                               FlockRegisterLayout layout, const FlockRegisterWords &words,
                               const FlockRegisterSelection &selection, int copies)
{
    const ui::AppState &state = ui::AppState::instance();
    report::ViewReport *print = &view;
    print->request().pendingFilter = selection.query;
    // The Latin form is printed once whatever was asked for; for the others a count of 0 or less
    // becomes 1.
    print->request().copies = layout == FlockRegisterLayout::Latin ? 1 : qMax(1, copies);
    print->setStartValues({{u"ODDATUMA"_s, selection.from}, {u"DODATUMA"_s, selection.to}, {u"DATUMRADA"_s, state.workingDay()}});
    // Held by the callback until the report has run, so the session must outlive the print.
    data::Session *db = &session;
    // `printed` belongs to the callback and keeps its count from row to row, hence the mutable
    // lambda. It starts at 0 with each call of this function, so every newly prepared print
    // numbers its rows from 1.
    print->onRecord([layout, db, tables, numberIsTattoo = words.latinNumberIsTattoo,
                     printed = 0](report::ReportEngine &e, const report::Row &row) mutable {
        const auto text = [&](const char *name) { return row.value(QString::fromLatin1(name)).toString(); };
        ++printed;
        // RB is the first column of the Latin form: the running number, or the tattoo read as a
        // number where the program's words say so. A tattoo such as "A12" then gives 0.
        e.setValue(u"RB"_s, numberIsTattoo ? tattooNumber(text("TETOVIR")) : printed);
        const QString young = core::clipped(text("ACS"));
        e.setValue(u"ACSN"_s, young.isEmpty() ? core::clipped(text("MANA")) : young);
        if (layout == FlockRegisterLayout::Latin) {
            e.setValue(u"IMEODGAJIVACA"_s, core::clipped(text("AVL:IME")));
            // The owner's code is tested first because placeLine puts its ", " even between two
            // blanks; a row without a breeder would print a lone comma.
            e.setValue(u"ADRESAL"_s, core::clipped(text("AVL:SH_VLASNIKA")).isEmpty()
                                         ? QString()
                                         : placeLine(text("AME:NAZIV"), text("AVL:ADRESA"), u", "_s));
            // The Latin form has no identifiers or herd books of the parents. Leaving here saves
            // the two lookups, which take up to four queries for each row.
            return;
        }
        // The Cyrillic form prints the owner (VLA) and his place, as its name column does; the
        // newer one prints the breeder (AVL). Name and place line must come from the same person.
        if (layout == FlockRegisterLayout::Cyrillic)
            e.setValue(u"ADRESAL"_s, core::clipped(text("VLA:SH_VLASNIKA")).isEmpty()
                                         ? QString()
                                         : placeLine(text("MES:NAZIV"), text("VLA:ADRESA"), u", "_s));
        else
            e.setValue(u"ADRESAL"_s, core::clipped(text("AVL:SH_VLASNIKA")).isEmpty()
                                         ? QString()
                                         : placeLine(text("AME:NAZIV"), text("AVL:ADRESA"), u", "_s));
        // The Cyrillic layout finds the parents by the lamb's owner and their
        // tattoos only; the newer one by the identifiers the row holds first.
        const bool byTattoo = layout == FlockRegisterLayout::Cyrillic;
        // An empty identifier makes findFlockRegisterParent search by owner and tattoo, even when
        // the row holds one. The owner is the young's own, so a parent that stands under another
        // owner is not found that way.
        const FlockRegisterParent dam =
            findFlockRegisterParent(*db, tables, byTattoo ? QString() : text("IDM"), text("SH_VLASNIKA"), text("TETOVIR_M"));
        const FlockRegisterParent sire =
            findFlockRegisterParent(*db, tables, byTattoo ? QString() : text("IDO"), text("SH_VLASNIKA"), text("TETOVIR_O"));
        e.setValue(u"IDMAJKE"_s, dam.id);
        e.setValue(u"HBMAJKE"_s, dam.herdBook);
        e.setValue(u"IDOCA"_s, sire.id);
        e.setValue(u"HBOCA"_s, sire.herdBook);
        e.setValue(u"NAPOM"_s, flockYoungNote(text("MANA"), text("UPOTREBA"), young));
    });
}

// Asks for the copies, builds the selection and the report, prints, and for the newer form then
// tells how many young lack a parent's key. The programs hand in what depends on their records:
// the selection, the report and the count.
ui::ResponseCode runFlockRegisterPrint(const ui::ProcedureCall &call, FlockRegisterLayout layout,
                                       const std::function<FlockRegisterSelection(const QString &)> &selection,
                                       const std::function<std::unique_ptr<report::ViewReport>(
                                           const FlockRegisterSelection &, int)> &makePrint,
                                       const std::function<data::Result(const FlockRegisterSelection &, int *)> &withoutKeys)
{
    int copies = 1;
    // The Latin form goes out in one copy, so there is nothing to ask. Closing the question
    // without an answer cancels the print before anything is built.
    if (layout != FlockRegisterLayout::Latin) {
        const std::optional<int> asked = common::askCopies(call);
        if (!asked)
            return ui::ResponseCode::Cancelled;
        copies = *asked;
    }
    const FlockRegisterSelection s = selection(call.handed.query);
    std::unique_ptr<report::ViewReport> print = makePrint(s, copies);
    const ui::ResponseCode done = reportui::runReport(print->controller(), print->request(), call.caller);
    // The printer is shared by the whole program, so its copies go back to 1 whatever the outcome;
    // else the next report would come out as often as this one.
    ui::AppState::instance().printer().setCopyCount(1);
    // A print that was cancelled or failed gets no message. The count runs over the same selection
    // as the print, so the number speaks of the rows on the paper.
    if (layout == FlockRegisterLayout::Newer && done == ui::ResponseCode::Completed) {
        int rows = 0;
        const data::Result counted = withoutKeys(s, &rows);
        if (const QString message = flockMissingKeysMessage(counted, rows); !message.isEmpty())
            ui::MessageBox::show(message, QString(), ui::MessageIcon::None, u"&OK"_s, 1, false, call.caller);
    }
    return done;
}

namespace {
// "Odredi naziv datoteke za eksport": the name, primed with EKSPORT.TXT each time.
QString &exportFileName()
{
    return ui::AppState::instance().keptInput<QString>(QStringLiteral("flock.register.exportFileName"));
}
// The rows of the list and the legend under it both take their colours from these two, so they
// can't drift apart.
const QColor kNoKeys(Qt::red);
const QColor kNotWeaned(Qt::blue);
} // namespace

ui::ResponseCode chooseFlockExportName(const ui::ProcedureCall &call)
{
    // One entry of 29 characters, OK and Cancel.
    const ExportFileTexts texts{.title = u"Odredi naziv datoteke za eksport"_s, .visibleChars = 29, .browse = false};
    // The dialog starts from the fixed name and not from the one chosen last time.
    const std::optional<QString> name = chooseExportFile(u"EKSPORT.TXT"_s, texts, call.caller);
    if (!name)
        return ui::ResponseCode::Cancelled;
    // Trimmed, so a name of blanks is stored as empty, and runFlockRegisterExport takes that as a
    // cancel. After Cancel the former name stays in place, which is why the export goes by the
    // response code first.
    exportFileName() = name->trimmed();
    return ui::ResponseCode::Completed;
}

// Asks for the file, then runs `write` as a process with a progress window. `write` is the
// program's own choice of export; it gets the selection, the full path, a progress callback and a
// flag for the cancel.
ui::ResponseCode runFlockRegisterExport(const ui::ProcedureCall &call,
                                        const std::function<FlockRegisterSelection(const QString &)> &selection,
                                        const std::function<data::Result(const FlockRegisterSelection &,
                                                                         const QString &, const std::function<bool(int)> &,
                                                                         bool *)> &write)
{
    const QString query = call.handed.query;
    // The dialog returns just a response code and leaves the name in exportFileName(). The list's
    // query was taken from the call beforehand and goes into the selection after it.
    if (ui::ProcedureRegistry::forCall(call).call(u"IzaberiDatoteku"_s, ui::RequestCode::None, call, call.caller)
            != ui::ResponseCode::Completed
        || exportFileName().isEmpty())
        return ui::ResponseCode::Cancelled;
    const FlockRegisterSelection s = selection(query);
    // A name without a folder is a file of the program's working folder.
    const QString path = RegisterExport::resolvedPath(exportFileName());
    const ui::ProcessDeclaration process{.procedure = u"RegJag2TXT"_s, .title = u"Process PJAG"_s, .recordsText = true, .doneText = QString(),
                                         .cancelledText = u"Izvoz je prekinut, datoteka nije upisana; ranija datoteka "
                                                          u"tog naziva je ostala kakva je bila."_s,
                                         .failedMessage = [](const data::Result &failed) {
                                             return u"Izvoz nije uspeo, datoteka nije upisana; ranija datoteka tog "
                                                    u"naziva je ostala kakva je bila. Proverite naziv, fasciklu i "
                                                    u"mesto na disku, pa pokušajte ponovo.\n"_s
                                                    + failed.error().engineWords();
                                         }};
    return ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        // The range of 100 matches the percentages that the export functions report. The callback
        // passes on each one and answers false once the user has stopped the process, which makes
        // them drop the file.
        run.setRange(100);
        bool cancelled = false;
        return write(s, path, [&](int percent) {
            run.setProgress(percent);
            return run.keepGoing();
        }, &cancelled);
    }, call.caller);
}

// The boxes number their buttons from 1, so 1 is "DA"; any other answer counts as no.
bool askRegisterKinship()
{
    return ui::MessageBox::show(u"Proveri srodstvo?"_s, u"PROVERA SRODSTVA"_s, ui::MessageIcon::Question, u"DA|NE"_s,
                                1, false, nullptr)
           == 1;
}

void warnRegisterKinship(const QList<KinshipMatch> &matches)
{
    // One box after another, a match in each, so several matches have to be confirmed one by one.
    // An empty list shows nothing.
    for (const KinshipMatch &m : matches)
        ui::MessageBox::show(m.text + m.tattoo, u"PROVERA SRODSTVA"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1,
                             true, nullptr);
}

namespace {
class RegisterList : public ui::ListWindow
{
public:
    RegisterList(const ui::ProcedureCall &call, ui::ListDeclaration declaration)
        : ListWindow(call, std::move(declaration))
    {
    }

protected:
    int startup() override
    {
        // The base class goes first: it builds the list and the area under it, to which the legend
        // is added. Its result is returned unchanged.
        const int r = ListWindow::startup();
        auto *weaning = new QLabel(u"* nije unet datum zalucenja"_s);
        QPalette blue = weaning->palette();
        blue.setColor(QPalette::WindowText, kNotWeaned);
        weaning->setPalette(blue);
        auto *keys = new QLabel(u"* nisu uneti kljucevi roditelja"_s);
        QPalette red = keys->palette();
        red.setColor(QPalette::WindowText, kNoKeys);
        keys->setPalette(red);
        auto *legends = new QHBoxLayout;
        legends->addWidget(weaning);
        legends->addWidget(keys);
        legends->addStretch();
        bottomArea()->addLayout(legends);
        return r;
    }
};
} // namespace

ui::ResponseCode runFlockRegisterList(const ui::ProcedureCall &call, ui::ListDeclaration declaration)
{
    return (new RegisterList(call, std::move(declaration)))->execute();
}

// Picks a row's colour, the first rule that fits: red if either parent's key is 0, blue if there
// is no weaning day, else the list's own. With dam key 5, sire key 0 and no weaning day the row is
// red, so blue shows up only when both keys are there. A null reads as 0. The three numbers are
// fields of the view's first table.
ui::RowColours flockRegisterColours(const data::View &v, const data::ViewRow &row, int damKey, int sireKey,
                                    int weaned)
{
    ui::RowColours c;
    // The same colour serves the text and the background of the selected row, so the mark is still
    // seen when the cursor stands on it.
    if (v.value(row, 0, damKey).toInt() == 0 || v.value(row, 0, sireKey).toInt() == 0)
        c.text = c.selectedBackground = kNoKeys;
    else if (v.value(row, 0, weaned).toInt() == 0)
        c.text = c.selectedBackground = kNotWeaned;
    return c;
}

void addFlockRegisterQuery(ui::ListDeclaration &d)
{
    // Each entry is the name the user sees, the expression it is compared by and the picture of
    // its value. The expressions use the prefixes PJA, VLA, MES, SLU and SLU1, so a list that
    // takes this query needs tables under those names.
    d.queryFields = {{u"TETOVIR_M"_s, u"UPPER(PJA:TETOVIR_M)"_s, u"@s12"_s},
                     {u"TETOVIR_O"_s, u"UPPER(PJA:TETOVIR_O)"_s, u"@s12"_s},
                     {u"TETOVIR"_s, u"UPPER(PJA:TETOVIR)"_s, u"@s12"_s},
                     {u"DATUM"_s, u"UPPER(PJA:DATUM)"_s, u"@d5"_s},
                     {u"POL"_s, u"UPPER(PJA:POL)"_s, u"@s1"_s},
                     {u"BROJ_REGISTRA"_s, u"UPPER(PJA:BROJ_REGISTRA)"_s, u"@s6"_s},
                     {u"GODINA REGISTRA"_s, u"UPPER(PJA:GODREG)"_s, u"@n04"_s},
                     {u"TIP"_s, u"UPPER(PJA:TIP)"_s, u"@s1"_s},
                     {u"TEZINA"_s, u"UPPER(PJA:TEZINA)"_s, u"@n5.2"_s},
                     {u"DATUM ZALUCENJA"_s, u"UPPER(PJA:DATUMZ)"_s, u"@d5"_s},
                     {u"TEZINA PRI ZALUČENJU"_s, u"UPPER(PJA:TEZINAZ)"_s, u"@n5.2"_s},
                     {u"OPIS JAGNJETA"_s, u"UPPER(PJA:OPIS1)"_s, u"@s8"_s},
                     {u"OPIS JAGNJENJA"_s, u"UPPER(PJA:OPIS2)"_s, u"@s15"_s},
                     {u"KOMENTAR"_s, u"UPPER(PJA:MANA)"_s, u"@s15"_s},
                     {u"ŠIFRA VLASNIKA"_s, u"UPPER(PJA:REGVLASNIK)"_s, u"@s4"_s},
                     {u"VLASNIK"_s, u"UPPER(VLA:IME)"_s, u"@s25"_s},
                     {u"SIFRA MESTA"_s, u"UPPER(MES:SH_MESTA)"_s, u"@s5"_s},
                     {u"MESTO"_s, u"UPPER(MES:NAZIV)"_s, u"@s25"_s},
                     {u"SIFRA SLUZBE (vlasnik)"_s, u"UPPER(SLU:SH_SLUZBE)"_s, u"@n02"_s},
                     {u"Neaktivan"_s, u"UPPER(VLA:NEAKTIVAN)"_s, u"@n3"_s},
                     {u"SIFRA SLUZBE (odgajivac)"_s, u"UPPER(SLU1:SH_SLUZBE)"_s, u"@n02"_s},
                     {u"ID"_s, u"UPPER(PJA:ACS)"_s, u"@s20"_s}};
}

void addFlockRegisterActions(ui::ListDeclaration &d, const FlockRegisterWords &words)
{
    // Copied out of the words, as the action runs long after this function has returned.
    const QString choice = words.printChoice;
    // Hands the list's query on as text; the called procedure finds it in call.handed.query, so
    // the print covers the rows the user has narrowed the list to. It can be started on an empty
    // list too.
    d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .run = [choice](ui::ListWindow &w, const data::FilterExpression &q) {
                  w.callProcedure(choice, {.query = q.text()});
              }, .needsRows = false});
    d.action({.name = u"export"_s, .text = u"EKSPORT >>> .txt"_s,
              .run = [](ui::ListWindow &w, const data::FilterExpression &q) {
                  w.callProcedure(u"RegJag2TXT"_s, {.query = q.text()});
              },
              .withCurrentRow = true});
}

// Registers the procedures of the period and of the duplicates. The tables and texts are captured
// by value, since the registry calls these lambdas later, when the arguments here may be gone.
void registerFlockRegisterEntry(ui::ProcedureRegistry &registry, const FlockRegisterTables &tables,
                                const FlockRegisterWords &words)
{
    const QString notice = words.duplicatesNotice;
    registry.add(u"OdDoDatumaReg"_s, K::PlainWindow, S::CallersSession,
                 [tables, notice, tips = words.periodButtonTips](const ui::ProcedureCall &call) {
                     return (new RegisterPeriod(call, tables, notice, tips))->execute();
                 });
    // Searches the period that is already set, without asking, and opens the list only if
    // something was found. The name of the copied call is changed so that the window goes by
    // "VidiDuple", as when it is opened from the period dialog.
    registry.add(u"ProveraDuplihIDRegistar"_s, K::Process, S::CallersSession, [tables, notice](const ui::ProcedureCall &call) {
        const QList<QPair<QString, QString>> pairs = periodDuplicates(*call.session, tables, call.caller);
        if (pairs.isEmpty())
            return ui::ResponseCode::Completed;
        ui::ProcedureCall c = call;
        c.name = u"VidiDuple"_s;
        return (new DuplicatesWindow(c, pairs, false, notice))->execute();
    });
    // Opens the list even when there are no duplicates, unlike the check above.
    registry.add(u"VidiDuple"_s, K::ListWindow, S::CallersSession, [tables, notice](const ui::ProcedureCall &call) {
        return (new DuplicatesWindow(call, periodDuplicates(*call.session, tables, call.caller), false, notice))->execute();
    });
    // The menu's check: asks for the period first, then shows the list with its print. It works in
    // a session of its own, while the procedures above share the caller's. The notice is handed in
    // but not shown, since this window has the print button.
    registry.add(u"ProveraDuplihID"_s, K::PlainWindow, S::OwnSession, [tables, notice](const ui::ProcedureCall &call) {
        if (ui::ProcedureRegistry &r = ui::ProcedureRegistry::forCall(call);
            r.call(u"OdDoDatuma"_s, ui::RequestCode::None, call, call.caller) != ui::ResponseCode::Completed)
            return ui::ResponseCode::Cancelled;
        return (new DuplicatesWindow(call, periodDuplicates(*call.session, tables, call.caller), true, notice))->execute();
    });
}

} // namespace Internal

} // namespace flock
