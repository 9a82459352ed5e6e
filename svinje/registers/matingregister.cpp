/*
 * Shows, prints and exports the matings of a period in four variants: the numbered register, the
 * whole book, one owner's matings and a regional organisation's. variantOf ties each variant's
 * list to its print and second button by procedure name, and registerMatingRegister puts lists and
 * prints into the registry under those names. The session's current records and the period become
 * a MatingSelection, from which both the print and the text export build their condition over the
 * same joined tables. Both then work out the derived values of each mating through a
 * MatingValuesReader and stop at its first failure.
 */
#include "matingregister.h"

#include "closingwindows.h"
#include "matingvalues.h"
#include "registerperiod.h"
#include "registerxml.h"
#include "svinjeregisterprints.h"

#include "svinje_dict/tables/ASVINJE.h"
#include "svinje_dict/tables/Knjige.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/listparts.h"
#include "svinje/frame/officename.h"
#include "svinje/frame/printparts.h"
#include "svinje/frame/printprocedure.h"
#include "svinje/reproduction/alllitters.h"

#include "common/owners/queryaction.h"

#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/exchange/delimitedwriter.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QDir>
#include <QtCore/QSaveFile>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using MF = PRIPUST::Field;
using PF = SVINJE::Field;
using OF = VLASNICI::Field;
using MatOp = data::Condition::Op;
using report::Item;

// The tables a mating is shown with: the sow, her owner, the owner's place
// and its regional organisation, the boar; all outer joins.
struct Partners
{
    // Each number is the table's index in the view, as join returned it; index 0 is PRIPUST
    // itself. Columns and conditions need these indexes to tell apart fields of the same name,
    // such as RASA of the sow and RASA of the boar.
    int sow = 0, owner = 0, place = 0, service = 0, boar = 0;
};

// A template because the same joins serve a list declaration and a data view. Keeping them in one
// place makes the indexes mean the same table in the list, the print and the export.
template<class Joining>
Partners joinPartners(Joining &j)
{
    using J = data::View::Join;
    Partners p;
    // Owner, breeder and tattoo are matched together, since a sow is found by the pair SH_V and
    // TETOVIR_K and not by her tattoo alone. A mating whose sow has no record stays in the result,
    // with nothing joined for her.
    p.sow = j.join(SVINJE::def(), J::LeftOuter, {{MF::SH_V, PF::SH_VLASNIKA}, {MF::TETOVIR_K, PF::TETOVIR}});
    // The chain hangs on the sow: the owner is looked up from her record, the place from the owner
    // and the organisation from the place, so each join needs the index returned before it. When
    // the sow is not found, the three tables after her find no match either, even though the
    // mating carries SH_V itself.
    p.owner = j.join(VLASNICI::def(), J::LeftOuter, {{PF::SH_VLASNIKA, OF::SH_VLASNIKA}}, p.sow);
    p.place = j.join(MESTA::def(), J::LeftOuter, {{OF::SH_MESTA, MESTA::Field::SH_MESTA}}, p.owner);
    p.service = j.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, p.place);
    p.boar = j.join(ASVINJE::def(), J::LeftOuter, {{MF::SH_O, PF::SH_ODG}, {MF::TETOVIR_O, PF::TETOVIR}});
    return p;
}

// A register's list and print by their names, the list's second button, its
// filter, its tab's key and locator.
struct ListVariant
{
    // The names must equal those in the procedure registry, because the buttons start their
    // procedures by name. An empty second means that the list gets no second button.
    QString list, print, second, secondText;
    QString filter;
    int key, locator;
};

// Gives the one description that the list, the print layout and the registration share, so a name
// changed here changes in all of them.
ListVariant variantOf(MatingRegister kind)
{
    // The bounds are names and not dates; matingRegisterList binds them to values. For the book
    // the finished filter reads (PRI:DATUM >= ODDATUMA AND PRI:DATUM <= DODATUMA AND PRI:KNJIGA =
    // KNJ_KNJIGA), so both end days belong to the period.
    const QString period = u"PRI:DATUM >= ODDATUMA AND PRI:DATUM <= DODATUMA"_s;
    switch (kind) {
    case MatingRegister::Numbered:
        return {u"RegistarPripustaNov"_s, u"IspisRegistraPrip"_s, u"RegistarPripusta2XML"_s, u"XML &eRegistar"_s,
                u"(%1 AND PRI:REGBR <> 0 AND PRI:KNJIGA = KNJ_KNJIGA)"_s.arg(period), PRIPUST::Key::PO_REG, MF::GODINA};
    case MatingRegister::Book:
        return {u"RegistarPripustaNov1"_s, u"IspisRegistraPripNov"_s, u"RegistarPripustaNov2XML"_s, u"XML &eRegistar"_s,
                u"(%1 AND PRI:KNJIGA = KNJ_KNJIGA)"_s.arg(period), PRIPUST::Key::PO_DATUMU, MF::DATUM};
    case MatingRegister::Owner:
        return {u"RegistarPripusta"_s, u"IspisRegPripusta"_s, QString(), QString(),
                u"(%1 AND PRI:SH_V = VLA_SH_VLASNIKA)"_s.arg(period), PRIPUST::Key::PO_VDATUM, MF::DATUM};
    case MatingRegister::Regional: break;
    }
    // The regional variant leaves the switch and is answered here, which also gives the function a
    // return value on every path.
    return {u"RegistarPripustaROO"_s, u"IspisRegPripustaROO"_s, u"Pripust2txtROO"_s, u"Eksport >>>.txt"_s,
            u"(%1 AND VLA:POSEBANREG = 0 AND SLU:SH_SLUZBE = SHSLUZBE)"_s.arg(period), PRIPUST::Key::PO_DATUMU, MF::DATUM};
}

// The list of the selection's matings: the book's, the owner's (with the
// count) or the regional organisation's.
ui::ListDeclaration matingRegisterList(const MatingSelection &selection, const PeriodSource &period)
{
    // The kind decides the filter, the columns, the buttons and the total; the rest of the
    // declaration is common to the four lists.
    const MatingRegister kind = selection.kind;
    const ListVariant v = variantOf(kind);
    ui::ListDeclaration d;
    d.title = kind == MatingRegister::Owner ? u"PRIPUSTI"_s : u"REGISTAR PRIPUSTA"_s;
    d.table<PRIPUST>();
    const Partners p = joinPartners(d);
    // The period is asked from its source whenever the value is read, and so is the regional
    // organisation below. The book and the owner are copied when the list is built, so a later
    // move of the session's records does not change which matings this list shows.
    d.value(u"ODDATUMA"_s, [period] { return period().from; });
    d.value(u"DODATUMA"_s, [period] { return period().to; });
    d.value(u"KNJ_KNJIGA"_s, [book = selection.book] { return book; });
    d.value(u"VLA_SH_VLASNIKA"_s, [owner = selection.owner] { return owner; });
    d.value(u"SHSLUZBE"_s, [] { return regionalService(); });
    d.filter = v.filter;
    const bool book = kind == MatingRegister::Numbered || kind == MatingRegister::Book;
    // Number, year and book are register data, so they are shown only in the two lists that are
    // opened for a book.
    if (book) {
        d.column(u"REG.BR."_s, MF::REGBR, u"@n6"_s);
        d.column(u"GODINA"_s, MF::GODINA, u"@n04"_s);
        d.column(u"KNJIGA"_s, MF::KNJIGA, u"@s5"_s);
    }
    d.column(u"DATUM"_s, MF::DATUM, u"@D5"_s);
    d.column(u" "_s, MF::SH_V, u"@s4"_s).group = u"KRMAČA"_s;
    d.column(u"TETOVIR"_s, MF::TETOVIR_K, u"@s9"_s).group = u"KRMAČA"_s;
    d.column(u"RASA"_s, PF::RASA, u"@s20"_s, p.sow).group = u"KRMAČA"_s;
    d.column(u" "_s, MF::SH_O, u"@s4"_s).group = u"NERAST"_s;
    d.column(u"TETOVIR"_s, MF::TETOVIR_O, u"@s9"_s).group = u"NERAST"_s;
    d.column(u"RASA"_s, PF::RASA, u"@s20"_s, p.boar).group = u"NERAST"_s;
    d.column(u"Pripusnica broj"_s, MF::BROJ_PRIP, u"@s9"_s);
    d.column(u"PRIMEDBA"_s, MF::PRIMEDBA, u"@s19"_s);
    // The filter already holds the owner's list to one owner, so a column with the name would
    // repeat itself on every row.
    if (kind != MatingRegister::Owner)
        d.column(u"VLASNIK"_s, OF::IME, u"@s25"_s, p.owner);
    notEditedInPlace(d);
    // The key gives the order of the rows and the locator the field searched by typing, so the two
    // are chosen together in variantOf: the numbered register goes by PO_REG and locates by year,
    // the others go by a date key and locate by date.
    d.order(u"&1) DATUM"_s, v.key).locatorField = v.locator;
    d.headerSorting = true;
    d.query(u"RegistarPripusta"_s, queryFields({
        {"DATUM", "PRI:DATUM", "@D5"},           {"SIFRA VLASNIKA", "UPPER(PRI:SH_V)", "@s4"},
        {"TETOVIR KRMACE", "UPPER(PRI:TETOVIR_K)", "@s9"}, {"NERAST ODG.", "PRI:SH_O", "@s4"},
        {"TETOVIR NERASTA", "UPPER(PRI:TETOVIR_O)", "@s9"}, {"PRIPUSNICA", "PRI:BROJ_PRIP", "@s9"},
        {"PRIMEDBA", "PRI:PRIMEDBA", "@s19"},     {"BROJ REGISTRA", "UPPER(PRI:REGBR)", "@n6"},
        {"GODINA", "UPPER(PRI:GODINA)", "@n04"},         {"KNJIGA", "UPPER(PRI:KNJIGA)", "@s5"}}));
    // The button hands the list's query and its period source to the print named in v.print;
    // printOf reads them back from the call.
    d.action(startWithQueryAndPeriod(kind == MatingRegister::Owner ? u"ISPIS"_s : u"REGISTRA PRIPUSTA"_s, v.print,
                                     period));
    if (!v.second.isEmpty())
        d.action(startWithQueryAndPeriod(v.secondText, v.second, period));
    if (kind == MatingRegister::Owner) {
        d.total(u"Ukupno:"_s, ui::ListTotal::Count, QString(), QString());
        d.showTotals(u"@n-14"_s, QString(), false);
    }
    return d;
}

// The orders of the owner's print.
QList<report::ReportOrder> matingOrders()
{
    // The names shown in the order dialog and the fields sorted by both come from this list, so a
    // new order needs an entry here and nowhere else. Three of the orders use the date as second
    // field, while the order by date falls back on the boar's tattoo.
    return {{u"PO DATUMU"_s, -1, {{0, MF::DATUM}, {0, MF::TETOVIR_O}}},
            {u"PO TETOVIRU K"_s, -1, {{0, MF::TETOVIR_K}, {0, MF::DATUM}}},
            {u"PO TETOVIRU O"_s, -1, {{0, MF::TETOVIR_O}, {0, MF::DATUM}}},
            {u"PO BROJU REGISTRA"_s, -1, {{0, MF::REGBR}, {0, MF::DATUM}}}};
}

// Millimetres available to the columns. The book print takes 254 for its 14 columns and 13 for the
// gaps, 267 in all; the organisation's takes 259 and 11, which is 270. A column added or widened
// has to stay within this width.
constexpr double kWidth = 275;

// The book prints' columns, or the owner's and the organisation's (a
// running number first, the owner at the end of the organisation's), side
// by side 1 mm apart.
QList<report::Column> matingPrintColumns(MatingRegister kind)
{
    // The MATING_ names are not fields of a table: matingRegisterPrint sets them for each record,
    // and the spelling must be the same in both places. The remaining names are read from the
    // joined tables.
    const bool book = kind == MatingRegister::Numbered || kind == MatingRegister::Book;
    QList<report::Column> c{
        {u"Ред.бр."_s, book ? u"PRI:REGBR"_s : u"MATING_NO"_s, u"@n6"_s, 0, 12},
        {kind == MatingRegister::Owner ? u"Датум\nосемењавања"_s : u"Датум прип./\nосемењавања"_s, u"PRI:DATUM"_s, u"@D5"_s, 0, 22},
        {book ? u"Тетовир број\nгрла"_s : u"Тетовир број\nкрмаче"_s, u"PRI:TETOVIR_K"_s, u"@s9"_s, 0, 20}};
    if (book)
        c.append({u"ИД број"_s, u"SVI:ID"_s, u"@s18"_s, 0, 28});
    c.append({u"Раса\nкрмаче"_s, u"SVI:RASA"_s, u"@s20"_s, 0, 30});
    if (book)
        c.append({u"К/\nН"_s, u"MATING_KN"_s, u"@s1"_s, 0, 5});
    c << report::Column{u"Тетовир број\nнераста"_s, u"PRI:SH_O"_s, u"@s4"_s, 0, 8}
      << report::Column{QString(), u"PRI:TETOVIR_O"_s, u"@s9"_s, 0, 15}
      << report::Column{u"Раса\nнераста"_s, u"ASV:RASA"_s, u"@s20"_s, 0, 30}
      << report::Column{u"ВО/\nПП"_s, u"MATING_VOPP"_s, u"@s2"_s, 0, 6}
      << report::Column{u"ВО/\nПП\nРБ."_s, u"MATING_RB"_s, u"@n2"_s, 0, 6}
      << report::Column{u"Припусница\nброј"_s, u"PRI:BROJ_PRIP"_s, u"@s9"_s, 0, 20}
      << report::Column{u"Примедба"_s, u"PRI:PRIMEDBA"_s, u"@s19"_s, 0, 40};
    if (book)
        c.append({u"Власник\nгрла"_s, u"VLA:SIFRA"_s, u"@s4"_s, 0, 12});
    else if (kind == MatingRegister::Regional)
        c.append({u"Власник грла"_s, u"VLA:IME"_s, u"@s25"_s, 0, 50});
    return report::sideBySide(c, 1);
}

QList<Item> matingPrintHeader(MatingRegister kind)
{
    // Positions are counted from the middle, 137.5 mm, so the titles and the period follow a
    // change of kWidth. The organisation of the book prints stands at a fixed 200 mm, on the same
    // line as the period and to the right of its last date, which starts at 155.5.
    const double middle = kWidth / 2;
    QList<Item> h{Item::field(0, 0, u"NAZIVFIRME"_s, u"@s45"_s).points(10)};
    switch (kind) {
    case MatingRegister::Numbered:
    case MatingRegister::Book:
        h << Item::field(middle - 30, 4, u"KNJ_NAZIV"_s, u"@s29"_s).points(12).bold()
          << Item::text(middle - 25, 10, u"РЕГИСТАР ПРИПУСТА"_s).points(10).bold()
          << Item::field(200, 15, u"SLU_NAZIV1"_s, u"@s30"_s);
        break;
    case MatingRegister::Owner:
        h << Item::text(0, 5, u"Власник:"_s) << Item::field(16, 5, u"VLA_IME"_s, u"@s45"_s)
          << Item::field(16, 10, u"MES_NAZIV"_s, u"@s45"_s);
        break;
    case MatingRegister::Regional:
        h << Item::text(0, 5, u"Регионална одгајивачка организација"_s) << Item::field(0, 10, u"SLU_NAZIV1"_s, u"@s45"_s);
        break;
    }
    h << Item::text(middle - 60, 15, u"Период припуста/осемењавања:"_s)
      << Item::field(middle - 10, 15, u"ODDATUMA"_s, u"@d6."_s) << Item::text(middle + 12, 15, u"до"_s)
      << Item::field(middle + 18, 15, u"DODATUMA"_s, u"@d6."_s);
    return h;
}

report::ColumnReport matingPrintLayout(MatingRegister kind)
{
    // The orders are part of every layout, but only the owner's print applies one; the other
    // prints sort by a key of the table.
    return report::ColumnReport{.name = variantOf(kind).print,
                                .orientation = QPageLayout::Landscape,
                                .headerHeight = 37,
                                .header = matingPrintHeader(kind),
                                .titleY = 23,
                                .columns = matingPrintColumns(kind),
                                .footer = report::pageNumberFooter(QString(), 255, u"@pPage <<#p"_s),
                                .orders = matingOrders()};
}

// The rows each variant selects, on the view's own tables.
data::Condition matingsSelected(const MatingSelection &s, const Partners &p)
{
    // Says with fields and indexes what the filters in variantOf say by name, for the print and
    // the export, which have no bound names. A rule changed in one of the two has to be looked at
    // in the other.
    data::Condition c = data::Condition::between(0, MF::DATUM, s.from, s.to);
    switch (s.kind) {
    case MatingRegister::Numbered:
        // A mating with register number 0 is left out here, while the Book variant shows it too.
        return c && data::Condition::compare(0, MF::REGBR, MatOp::NotEqual, 0)
               && data::Condition::compare(0, MF::KNJIGA, MatOp::Equal, s.book);
    case MatingRegister::Book: return c && data::Condition::compare(0, MF::KNJIGA, MatOp::Equal, s.book);
    case MatingRegister::Owner: return c && data::Condition::compare(0, MF::SH_V, MatOp::Equal, s.owner);
    case MatingRegister::Regional: break;
    }
    return c && data::Condition::compare(p.owner, OF::POSEBANPRIP, MatOp::Equal, 0)
           && data::Condition::compare(p.service, Sluzbe::Field::SH_SLUZBE, MatOp::Equal, s.service);
}

// Fields are fetched by name because the report engine hands over a named row. The export fills
// the same structure from view columns, so a field added to MatingOfSow must be filled in both
// places.
MatingOfSow matingOf(const report::Row &row)
{
    auto text = [&](const char *name) { return row.value(QLatin1String(name)).toString(); };
    return {.sowOwner = text("PRI:SH_V"), .sow = text("PRI:TETOVIR_K"), .boarBreeder = text("PRI:SH_O"),
            .kind = text("PRI:VOPP"), .day = row.value(u"PRI:DATUM"_s).toInt()};
}

// "PO DATUMU", "PO TETOVIRU K", "PO TETOVIRU O", "PO BROJU REGISTRA".
QStringList matingOwnerOrders()
{
    // A report is made just for its order names, so the dialog offers the same entries that
    // applyOrder later looks through.
    return report::ColumnReport{.orders = matingOrders()}.orderNames();
}

} // namespace

// Builds the print without running it; the caller may still change the request, as printOf does
// with the copies. The joins come before the filter because the filter needs their indexes.
std::unique_ptr<report::ViewReport> matingRegisterPrint(data::Session &session, const MatingSelection &selection)
{
    const report::ColumnReport layout = matingPrintLayout(selection.kind);
    auto print = std::make_unique<report::ViewReport>(session, PRIPUST::def(), registerFrame(layout, kWidth, 21, 36));
    const Partners partners = joinPartners(print->view());
    const bool book = selection.kind == MatingRegister::Numbered || selection.kind == MatingRegister::Book;
    // Only the owner's print has an order chosen by the user. The numbered register and the
    // date-ordered ones follow the keys that their lists use, except that the owner's list has a
    // key of its own.
    if (selection.kind == MatingRegister::Owner)
        layout.applyOrder(print->view(), selection.order);
    else
        print->view().orderByKey(selection.kind == MatingRegister::Numbered ? PRIPUST::Key::PO_REG
                                                                             : PRIPUST::Key::PO_DATUMU);
    print->setBaseFilter(matingsSelected(selection, partners));
    // These values stand for the whole print. For the book prints the organisation's name is empty
    // at the start, since selectionFor fills it only for the regional variant, and the record
    // handler sets it from the rows.
    print->setStartValues({{u"NAZIVFIRME"_s, ui::AppState::instance().organisationName()},
                           {u"ODDATUMA"_s, selection.from}, {u"DODATUMA"_s, selection.to},
                           {u"KNJ_NAZIV"_s, selection.bookName}, {u"VLA_IME"_s, selection.ownerName},
                           {u"MES_NAZIV"_s, selection.placeName}, {u"SLU_NAZIV1"_s, selection.serviceName}});
    if (book)
        print->request().pendingFilter = selection.query;
    // The reader and the counter are shared pointers because the record handler holds them after
    // this function has returned. The print asks for the sow's mark by ByNextNumber and the export
    // by ByEarlierLitter, so a reader made for one does not serve the other.
    auto values = std::make_shared<MatingValuesReader>(session, selection.from, selection.to, SowMark::ByNextNumber);
    auto printed = std::make_shared<int>(0);
    // Litters that cannot be read would print every mating as a gilt's first
    // service: the print fails instead, and the report window tells why.
    print->onRecordChecked([values, book, printed](report::ReportEngine &e, const report::Row &row) {
        // The failure is known only after of has run, so it is checked before a value of this
        // record is set. A returned text stops the print, an empty one lets the record through.
        const MatingValues v = values->of(matingOf(row));
        if (!values->failure().isEmpty())
            return failureText(u"Legla krmača nisu pročitana, pa registar pripusta nije odštampan. Pokušajte "
                               u"ponovo; ako se greška ponovi, javite je podršci."_s,
                               values->failure());
        // Raised before use, so the first record gets 1. The book prints do not show this number,
        // as their first column is the register number.
        e.setValue(u"MATING_NO"_s, ++*printed);
        e.setValue(u"MATING_KN"_s, v.mark);
        e.setValue(u"MATING_RB"_s, v.place);
        e.setValue(u"MATING_VOPP"_s, v.kind);
        if (book)   // the page's organisation is its first mating's
            e.setValue(u"SLU_NAZIV1"_s, row.value(u"SLU:NAZIV1"_s));
        return QString();
    });
    return print;
}

// Returns an empty text when the file is in place and otherwise the words to show the user.
// Progress may be null; then the matings are not counted and the export cannot be stopped midway.
QString exportRegionalMatings(data::Session &session, const MatingSelection &selection, const QString &path,
                              ui::ProcessRun *progress)
{
    data::View view(session, PRIPUST::def());
    const Partners p = joinPartners(view);
    // A query that the view refuses ends the export here, before a file is opened.
    if (const std::optional<QString> refused = filterWithQuery(view, matingsSelected(selection, p), selection.query))
        return *refused;
    view.orderByKey(PRIPUST::Key::PO_DATUMU);
    if (data::Result r = view.open(); !r)
        return readFailureText(path, r.text());
    if (progress) {
        // Counted after the filter is set, so the range of the progress bar matches the one step
        // made for each row.
        qint64 total = 0;
        if (data::Result r = view.count(&total); !r)
            return readFailureText(path, r.text());
        progress->setRange(total);
    }
    // A file that cannot be written is told in Serbian before the engine's
    // words; the one there before stays, as after a cancel.
    QSaveFile file(path);
    // Puts the path in the system's own notation under the reason, so the user sees which file was
    // meant.
    const auto notWritten = [&](const QString &engineWords) {
        return notWrittenText(engineWords + u"\n"_s + QDir::toNativeSeparators(path));
    };
    // QSaveFile writes to a temporary file and replaces the target only on commit. Each return
    // before that drops the new text and leaves an existing file as it was.
    if (!file.open(QIODevice::WriteOnly))
        return notWritten(file.errorString());
    exchange::DelimitedWriter writer(exchange::DelimitedFormat::tabSeparated());
    writer.setDevice(&file);
    // Eleven headings for the eleven fields of each line below, in the same order. RASA stands
    // twice, first for the sow and then for the boar, so a reader of the file must go by position.
    writer.writeHeader({u"DATUM"_s, u"TETOVIR_K"_s, u"RASA"_s, u"ODG"_s, u"TETOVIR_O"_s, u"RASA"_s, u"VOPP"_s,
                        u"RED_BR"_s, u"BROJ_PRIP"_s, u"PRIMEDBA"_s, u"VLASNIK_GRLA"_s});
    // Copies: the shared cache may move its entries when it takes the second.
    const core::Picture day = core::Picture::cached(u"@d6."_s);
    const core::Picture two = core::Picture::cached(u"@n2"_s);
    MatingValuesReader values(session, selection.from, selection.to, SowMark::ByEarlierLitter);
    constexpr int kPage = 500;
    // Rows are read in pages of 500 so that a long period is not held in memory at once; 1200
    // matings come as 500, 500 and 200. The check at the top of the loop covers the first read and
    // each later one.
    for (data::Result r = view.first(kPage);; r = view.next(kPage)) {
        if (!r)
            return readFailureText(path, r.text());
        for (const data::ViewRow &row : view.page()) {
            if (progress) {
                // Asked before the row is worked on, so a cancel takes effect between two matings.
                // The text returned is not shown as a failure, because exportText looks at
                // isCancelled first.
                if (!progress->keepGoing())
                    return progress->stopped().text();
                progress->step();
            }
            auto col = [&](int table, int f) { return view.value(row, table, f); };
            const MatingValues v = values.of({.sowOwner = col(0, MF::SH_V).toString(),
                                              .sow = col(0, MF::TETOVIR_K).toString(),
                                              .boarBreeder = col(0, MF::SH_O).toString(),
                                              .kind = col(0, MF::VOPP).toString(), .day = col(0, MF::DATUM).toInt()});
            if (!values.failure().isEmpty())
                return readFailureText(path, values.failure());
            // The kind is padded to two characters: one letter gets a blank after it, and a longer
            // text is kept whole because leftJustified does not cut by default.
            QStringList line{day.format(col(0, MF::DATUM)),   col(0, MF::TETOVIR_K).toString(),
                             col(p.sow, PF::RASA).toString(), col(0, MF::SH_O).toString(),
                             col(0, MF::TETOVIR_O).toString(), col(p.boar, PF::RASA).toString(),
                             v.kind.leftJustified(2),         two.format(v.place),
                             col(0, MF::BROJ_PRIP).toString(), col(0, MF::PRIMEDBA).toString(),
                             col(p.owner, OF::IME).toString()};
            // A value never breaks its line or its fields.
            for (QString &field : line)
                for (QChar &c : field)
                    if (c == u'\t' || c == u'\r' || c == u'\n')
                        c = u' ';
            // The fields must be cleaned before this call. A remark with a tab would otherwise
            // move the fields after it by one column, and one with a line end would split the
            // mating over two lines; each such character becomes one blank, so a CR and LF pair
            // leaves two.
            if (!writer.writeFields(line))
                return notWritten(writer.errorString());
        }
        if (view.atEnd())
            break;
    }
    // The writer is closed before the commit, so what it still holds is in the file when that
    // replaces the old one. If closing fails, commit is not called and the old file stays.
    if (!writer.close() || !file.commit())
        return notWritten(file.errorString().isEmpty() ? writer.errorString() : file.errorString());
    return {};
}

namespace {

// The selection as the opener left it: the book, the owner and his place,
// the regional organisation; the period handed with the call, else the
// program's.
MatingSelection selectionFor(data::Session &session, const ui::ProcedureCall &call, MatingRegister kind)
{
    // Reads the session's current records, so the opener must have the wanted book, owner and
    // place loaded when this runs. The codes are trimmed because they are compared with table
    // fields; the names are only printed and stay as they are.
    const ui::Period period = registerPeriod(call);
    MatingSelection s{.kind = kind, .from = period.from, .to = period.to};
    const Knjige &book = session.record<Knjige>();
    s.book = book.KNJIGA.trimmed();
    s.bookName = book.NAZIV;
    const VLASNICI &owner = session.record<VLASNICI>();
    s.owner = owner.SH_VLASNIKA.trimmed();
    s.ownerName = owner.IME;
    s.placeName = session.record<MESTA>().NAZIV;
    s.service = regionalService();
    // The name is looked up only for the regional variant, the one whose header takes it from the
    // selection.
    if (kind == MatingRegister::Regional)
        s.serviceName = officeName(session, s.service);
    return s;
}

// Returns null when the user leaves the order dialog without choosing, so no report is built.
std::unique_ptr<report::ViewReport> printOf(data::Session &session, const ui::ProcedureCall &call, MatingRegister kind)
{
    MatingSelection s = selectionFor(session, call, kind);
    const QString query = call.handed.query;
    if (kind == MatingRegister::Numbered || kind == MatingRegister::Book)
        s.query = query;
    if (kind == MatingRegister::Owner) {
        const std::optional<QString> order = reportui::chooseOrder(matingOwnerOrders(), call.caller);
        if (!order)
            return nullptr;
        s.order = *order;
    }
    auto print = matingRegisterPrint(session, s);
    // At least one copy is asked for, even when the program's setting is 0.
    print->request().copies = std::max(1, ui::AppState::instance().numberOfCopies());
    return print;
}

// The selection is taken before the file window opens, so the period and organisation exported are
// those in force when the button was pressed.
ui::ResponseCode exportText(data::Session &session, const ui::ProcedureCall &call)
{
    MatingSelection s = selectionFor(session, call, MatingRegister::Regional);
    s.query = call.handed.query;
    // Two ways of not choosing a file: the window was left, or it was confirmed with a blank name.
    // Both end as cancelled, before the process window appears.
    if (!answered(call, u"IzaberiDatoteku"_s)
        || exportFileName().trimmed().isEmpty())
        return ui::ResponseCode::Cancelled;
    // Under "Processing Records" with its Cancel; a cancelled or failed export
    // leaves no part of a file.
    const QString path = exportFileName().trimmed();
    const ui::ProcessDeclaration process{
        .procedure = u"Pripust2txtROO"_s, .doneText = u"Kreirana je datoteka: "_s + path,
        .cancelledText = u"Izvoz je prekinut: datoteka "_s + path + u" nije upisana."_s,
        .failedMessage = [](const data::Result &r) { return r.text(); },
        .failedIcon = ui::MessageIcon::Exclamation};
    return ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        const QString failure = exportRegionalMatings(session, s, path, &run);
        // A cancel also comes back as a text, so it is told apart here first; otherwise it would
        // be reported as an error instead of with cancelledText.
        if (run.isCancelled())
            return run.stopped();
        return failure.isEmpty() ? data::Result() : data::Result(data::Error(-1, failure));
    }, call.caller);
}

} // namespace

void registerMatingRegister(ui::ProcedureRegistry &registry)
{
    // One loop registers a list and a print for each kind, so a new kind needs an entry here and a
    // case in variantOf.
    for (const MatingRegister kind :
         {MatingRegister::Numbered, MatingRegister::Book, MatingRegister::Owner, MatingRegister::Regional}) {
        const ListVariant v = variantOf(kind);
        registry.add(v.list, ui::ProcedureKind::ListWindow,
                     kind == MatingRegister::Regional ? ui::SessionUse::OwnSession : ui::SessionUse::CallersSession,
                     [kind](const ui::ProcedureCall &call) {
                         // The owner's list asks the period, the organisation's the period and the organisation.
                         if (kind == MatingRegister::Owner || kind == MatingRegister::Regional) {
                             // The question comes before selectionFor because that reads the
                             // chosen period and regionalService(). Leaving the window opens no
                             // list.
                             const QString ask = kind == MatingRegister::Owner ? u"OdrediPeriod"_s : u"OdrediPeriodROO"_s;
                             if (!answered(call, ask))
                                 return ui::ResponseCode::Cancelled;
                         }
                         // Without a session the list still opens in the right variant, with a
                         // selection that is otherwise at its defaults; that is why the kind is
                         // set again after the condition.
                         MatingSelection s;
                         if (call.session)
                             s = selectionFor(*call.session, call, kind);
                         s.kind = kind;
                         return ui::ListWindow::run(call, matingRegisterList(s, registerPeriodSource(call)));
                     });
        addPrint(registry, v.print,
                 [kind](data::Session &s, const ui::ProcedureCall &call) { return printOf(s, call, kind); });
    }
    // Stands outside the loop because only the regional list has this export as its second button;
    // the name must match the one in variantOf.
    registry.add(u"Pripust2txtROO"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession, onSession(&exportText));
}

} // namespace svinje
