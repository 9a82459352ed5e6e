/*
 * Collects the sires named by offspring in the register and puts them out in two ways. sireLines
 * reads the register joined to itself and returns one SireLine per sire and owner. That list goes
 * either through sireListText and writeSireList into a file, or into a SireListPrint, which sorts
 * its own copy and holds what a print run needs. The two outputs do not depend on each other. A
 * sire that is not found still travels the whole way, as a line with default values and a marked
 * owner.
 */
#include "sirelist.h"
#include "families/flock/owners/joinedparts.h"

#include "common/roles/rolemap.h"
#include "common/shows/ownershowlists.h"
#include "platform/core/clock.h"
#include "platform/core/atomicfile.h"
#include "platform/core/codepage.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/report/columnreport.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportengine.h"
#include "platform/report/rowsource.h"
#include "platform/ui/appstate.h"

#include <QFile>
#include <QSet>

#include <algorithm>

namespace flock::shows {

namespace {

QString sireColumn(const data::TableDef *table, int field) { return common::fieldColumn(*table, field); }
QString sireTable(const data::TableDef *table) { return QLatin1Char('{') + common::label(*table) + QLatin1Char('}'); }
// Keeps leading blanks, which QString::trimmed would drop; text made of blanks alone becomes
// empty.
QString rightTrimmed(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1).isSpace())
        --n;
    return text.left(n);
}
QString leftTrimmed(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.mid(i);
}
QString sireSetting(const char *name) { return rightTrimmed(ui::AppState::instance().setting(QString::fromLatin1(name))); }

} // namespace

QList<SireLine> sireLines(data::Session &session, const SireListProfile &p, const QString &firm, QString *error,
                          const QSet<QString> *offspring, const std::function<void()> &step)
{
    const auto &a = p.animal;
    const data::TableDef *o = p.animals;
    // O is the offspring and S its sire in the same table, matched on tattoo and owner. The owner
    // V hangs on S, not on O, so a sire not found brings no name or place either. The arg calls
    // fill %1 to %9, %10 to %19 and %20 in turn, as each takes the lowest numbers left. The last
    // sort field decides which sire row comes first when several share tattoo and owner.
    const QString sql
        = QStringLiteral("SELECT O.%1, O.%2, S.%3, S.%4, S.%5, S.%6, S.%7, S.%8, S.%9, V.%10, M.%11, S.%12, O.%12"
                         " FROM %13 O LEFT JOIN %13 S ON S.%2 = O.%2 AND S.%14 = O.%1"
                         " LEFT JOIN %15 V ON V.%16 = S.%2 LEFT JOIN %17 M ON M.%18 = V.%19"
                         " WHERE O.%1 IS NOT NULL AND O.%1 <> '' ORDER BY O.%14, O.%20, S.%20")
              .arg(sireColumn(o, a.sireTattoo), sireColumn(o, a.owner), sireColumn(o, a.birthDay), sireColumn(o, a.breed),
                   sireColumn(o, a.showLine), sireColumn(o, a.pedigree), sireColumn(o, a.id), sireColumn(o, a.herdBook),
                   sireColumn(o, a.culledDay))
              .arg(sireColumn(p.owners, p.ownerName), sireColumn(p.places, p.placeName), sireColumn(o, a.id), sireTable(o),
                   sireColumn(o, a.tattoo), sireTable(p.owners), sireColumn(p.owners, p.ownerCode), sireTable(p.places),
                   sireColumn(p.places, p.placeCode), sireColumn(p.owners, p.ownerPlace))
              .arg(sireColumn(o, a.id));
    data::Statement st(session, sql);
    QList<SireLine> out;
    if (data::Result r = st.exec(); !r) {
        if (error)
            *error = r.error().engineWords();
        return out;
    }
    QSet<QString> seen;
    while (st.next()) {
        // Called before any filtering, so skipped rows count as progress too.
        if (step)
            step();
        // Column 12 is the offspring's own identifier. A null set keeps everything, an empty one
        // drops everything. The test stands before the insert into `seen`, since a left-out
        // offspring would otherwise use up the pair for a later one that is kept.
        if (offspring && !offspring->contains(st.value(12).toString().trimmed().toUpper()))
            continue;
        const QString tattoo = rightTrimmed(st.value(0).toString());
        const QString owner = rightTrimmed(st.value(1).toString());
        // Each sire once per owner of offspring.
        const QString pair = tattoo.toUpper() + QChar(0) + owner.toUpper();
        // The key ignores case, and its zero character keeps "AB" + "C" apart from "A" + "BC". The
        // first row of a pair wins, including its spelling of the tattoo.
        if (seen.contains(pair))
            continue;
        seen.insert(pair);
        SireLine l;
        l.tattoo = tattoo;
        // The outer join leaves the sire's identifier null when no row matched. The "." then
        // replaces the owner code and, in the print, sorts ahead of codes that begin with a digit
        // or letter.
        const bool found = !st.value(6).isNull();
        l.ownerCode = found ? owner : QStringLiteral(".");
        if (found) {
            l.born = st.value(2).toInt();
            l.breed = rightTrimmed(st.value(3).toString());
            l.showLine = st.value(4).toInt();
            l.pedigree = rightTrimmed(st.value(5).toString());
            l.id = rightTrimmed(st.value(6).toString());
            l.herdBook = st.value(7).toString();
            // A cull day of 0 or null means active; a sire not found keeps the default and is
            // listed as passive.
            l.active = st.value(8).toInt() == 0;
        }
        // An owner with neither name nor place shows the organisation, marked.
        QString place = ownerAndPlace(rightTrimmed(st.value(9).toString()), rightTrimmed(st.value(10).toString())).left(40);
        // The marker takes 4 of the 40 characters, which leaves 36 for the firm.
        if (place.trimmed().isEmpty())
            place = (QStringLiteral("!!!,") + rightTrimmed(firm)).left(40);
        l.ownerPlace = place;
        out << l;
    }
    // The loop ends on a read failure just as it does at the end of the data, so this check tells
    // them apart. A partial list is discarded rather than returned as if complete.
    if (data::Result r = st.readResult(); !r) {
        if (error)
            *error = r.error().engineWords();
        return {};
    }
    return out;
}

QString sireListText(const QList<SireLine> &lines)
{
    const QChar tab(9);
    const QString end = QStringLiteral("\r\n");
    QString text = QStringList{QStringLiteral("HB"), QStringLiteral("TETOVIR"), QStringLiteral("ID"), QStringLiteral("DATUM"),
                               QStringLiteral("PEDIGRE"), QStringLiteral("RASA"), QStringLiteral("SMOTRA RED_BR"),
                               QStringLiteral("VLASNIK"), QStringLiteral("STATUS")}
                       .join(tab)
                   + end;
    const core::Picture &day = core::Picture::cached(QStringLiteral("@d6."));
    for (const SireLine &l : lines) {
        const QString fields[] = {
            leftTrimmed(l.herdBook).leftJustified(15, QLatin1Char(' '), true),
            rightTrimmed(leftTrimmed(l.tattoo).left(13)),
            l.id,
            l.born == 0 ? QString(10, QLatin1Char(' ')) : day.format(l.born),
            l.pedigree,
            l.breed,
            l.showLine == 0 ? QString(5, QLatin1Char(' ')) : QString::number(l.showLine).rightJustified(5),
            l.ownerPlace.leftJustified(40),
            l.active ? QStringLiteral("aktivan") : QStringLiteral("pasivan")};
        QStringList parts(std::begin(fields), std::end(fields));
        text += rightTrimmed(parts.join(tab)) + end;
    }
    return text;
}

bool writeSireList(const QString &path, const QString &text, QString *message)
{
    // Whole or not at all: a failed write leaves the earlier list as it was.
    return core::writeWholeFile(path, core::encodeText(text, core::CodePage::Cp1250), message);
}

// Members are destroyed in reverse order, so the controller goes before the processor it was built
// on, and both go before the definition and the rows. Keep that order when adding members.
struct SireListPrint::Data
{
    report::ReportDefinition def;
    report::MemoryRowSource rows;
    std::unique_ptr<report::RecordProcessor> processor;
    std::unique_ptr<report::ReportController> controller;
    report::ReportRequest request;
};

SireListPrint::SireListPrint(const SireListProfile &p, const QList<SireLine> &lines) : d(std::make_unique<Data>())
{
    using report::Band;
    using report::Item;
    report::ColumnReport r;
    r.name = p.reportName;
    r.orientation = QPageLayout::Landscape;
    r.headerHeight = 34;
    r.titleY = 22;
    const core::Picture &d5 = core::Picture::cached(QStringLiteral("@d5"));
    r.header = {Item::text(0, 0, sireSetting("NAZIVFIRME").left(45)), Item::text(0, 4, sireSetting("ADRESA").left(64)),
                Item::text(0, 8, sireSetting("MESTO").left(64)),
                Item::text(250, 0, d5.format(common::shows::reportDay())), Item::line(245, 5, 270, 5),
                Item::text(252, 6, QStringLiteral("datum")).points(7), report::titleText(115, 12, p.title)};
    // Each column with the room it takes up to the next one; the program's
    // order lays them out from the left edge.
    struct Slot
    {
        report::Column column;
        double room;
    };
    // The slot with the empty field prints a title and no value. Its room is 0, so it belongs
    // last: a column after it would start at the same x.
    const Slot sireColumns[] = {
        {{.title = QStringLiteral("Redni\nbroj"), .field = QStringLiteral("RB"), .picture = QStringLiteral("@n5"), .width = 9}, 11},
        {{.title = QStringLiteral("HB broj"), .field = QStringLiteral("HB"), .picture = QStringLiteral("@s10")}, 20},
        {{.title = QStringLiteral("TETOVIR\nbroj"), .field = QStringLiteral("TETOVIR"), .picture = QStringLiteral("@s13")}, 24},
        {{.title = QStringLiteral("ID broj"), .field = QStringLiteral("ID"), .picture = QStringLiteral("@s15")}, 28},
        {{.title = QStringLiteral("Datum rođ."), .field = QStringLiteral("DATUM"), .picture = QStringLiteral("@d5b")}, 16},
        {{.title = QStringLiteral("Broj\npedigrea"), .field = QStringLiteral("PEDIGRE"), .picture = QStringLiteral("@s10")}, 19},
        {{.title = QStringLiteral("Rasa"), .field = QStringLiteral("RASA"), .picture = QStringLiteral("@s25")}, 42},
        {{.title = QStringLiteral("Redni broj na\nzapisniku smotre"), .field = QStringLiteral("SMOTRANO"), .picture = QStringLiteral("@n7b"), .width = 22}, 25},
        {{.title = QStringLiteral("Vlasnik grla / mesto"), .field = QStringLiteral("VLASNIK"), .picture = QStringLiteral("@s40")}, 60},
        {{.title = QStringLiteral("Status"), .field = QStringLiteral("STATUS"), .picture = QStringLiteral("@s12")}, 15},
        {{.title = QStringLiteral("Broj uverenja\nza PP"), .field = QString(), .picture = QString()}, 0}};
    const QStringList order = p.columns.isEmpty() ? QStringList{QStringLiteral("RB"), QStringLiteral("HB"), QStringLiteral("TETOVIR"),
                                                                QStringLiteral("ID"), QStringLiteral("DATUM"), QStringLiteral("PEDIGRE"),
                                                                QStringLiteral("RASA"), QStringLiteral("SMOTRANO"), QStringLiteral("VLASNIK"),
                                                                QStringLiteral("STATUS"), QString()}
                                                  : p.columns;
    double x = 0;
    for (const QString &field : order) {
        // A null and an empty QString compare equal, so "" in the profile finds the last slot. A
        // name without a slot is skipped and takes no room.
        const auto slot = std::find_if(std::begin(sireColumns), std::end(sireColumns), [&](const Slot &s) { return s.column.field == field; });
        if (slot == std::end(sireColumns))
            continue;
        // Copied because the slots carry no position of their own. For RB, TETOVIR, HB the columns
        // start at 0, 11 and 35.
        report::Column column = slot->column;
        column.x = x;
        r.columns << column;
        x += slot->room;
    }
    if (p.ruled)
        r.rules = {.width = 285, .headerLines = {21, 33}, .headerTop = 21, .headerBottom = 33, .rows = true, .rowLines = {5},
                   .first = true, .last = true};
    r.footer = report::pageNumberFooter(QStringLiteral("Strana"), 12);
    // Header, columns, rules and page footer must be complete by now, since the definition is made
    // from them. The closing signature band is added to the definition itself.
    d->def = r.definition();
    d->def.addBand(Band::reportFooter(22))
        .add(Item::text(0, 4, QStringLiteral("Osnovna odgajivačka or.")))
        .add(Item::line(0, 14, 50, 14))
        .add(Item::text(0, 15, sireSetting("NAZIVFIRME").left(35)))
        .add(Item::text(120, 10, QStringLiteral("M.P.")));
    // sireLines orders by the offspring's tattoos, so the print sorts again by the sire's. The
    // sort is stable because sires not found share the code ".": one tattoo missing under two
    // owners keeps the order in which it was read.
    QList<SireLine> ordered = lines;
    std::stable_sort(ordered.begin(), ordered.end(), [](const SireLine &x, const SireLine &y) {
        const int t = QString::compare(x.tattoo, y.tattoo, Qt::CaseInsensitive);
        return t != 0 ? t < 0 : QString::compare(x.ownerCode, y.ownerCode, Qt::CaseInsensitive) < 0;
    });
    int n = 0;
    // Numbered after sorting, so the running number follows the printed order from 1. Each row
    // carries all ten fields whichever columns were chosen, under the names the columns use.
    for (const SireLine &l : ordered)
        d->rows.append(report::Row{{QStringLiteral("RB"), ++n},
                                   {QStringLiteral("HB"), l.herdBook},
                                   {QStringLiteral("TETOVIR"), l.tattoo},
                                   {QStringLiteral("ID"), l.id},
                                   {QStringLiteral("DATUM"), l.born},
                                   {QStringLiteral("PEDIGRE"), l.pedigree},
                                   {QStringLiteral("RASA"), l.breed},
                                   {QStringLiteral("SMOTRANO"), l.showLine},
                                   {QStringLiteral("VLASNIK"), l.ownerPlace},
                                   {QStringLiteral("STATUS"), l.active ? QStringLiteral("aktivan") : QStringLiteral("pasivan")}});
    d->processor = std::make_unique<report::RecordProcessor>(d->rows);
    // Comes last because it dereferences the processor, which in turn is built on the filled rows.
    d->controller = std::make_unique<report::ReportController>(d->def, *d->processor);
}

// Defined here because Data is incomplete in the header, and unique_ptr needs the full type to
// delete it.
SireListPrint::~SireListPrint() = default;

report::ReportController &SireListPrint::controller() { return *d->controller; }
// Changes made through this reference reach the next runTo, which passes the same request. It is
// valid only while this object lives.
report::ReportRequest &SireListPrint::request() { return d->request; }
report::ReportOutcome SireListPrint::runTo(report::PageSink &output)
{
    d->controller->setFixedOutput(&output);
    d->controller->setCountsAsRunning(false);
    return d->controller->run(d->request);
}

} // namespace flock::shows
