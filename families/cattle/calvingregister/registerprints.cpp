/*
 * Builds the printed calving register as a report definition and binds it to a filtered, ordered
 * view of the births. The RegisterPrint constructor resolves the tables the program names, has
 * printDefinition lay out the bands for the chosen kind, then joins the tables and sets order,
 * book, period and the caller's query. Texts known beforehand are fixed in the definition at that
 * moment, while fields and computed items are read from the rows during the run. The static text
 * helpers serve those computed items and the foot. A caller either runs the controller with the
 * request or spends the print on listedCalvings.
 */
#include "families/cattle/calvingregister/registerprints.h"

#include "common/roles/rolemap.h"
#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/report/page.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"

namespace cattle {
using namespace ::common;

namespace {

using report::Band;
using report::Item;
using Kind = RegisterPrint::Kind;

// The texts of a member: Latin, or Cyrillic for the register of matings.
struct PrintTexts
{
    // printTexts fills these by position, so the order of the members here must match its braces;
    // the seven cells pair with the seven left edges in kCellX.
    QString list, title, year, dateAndPlace, basic, regional, zootechnician;
    QStringList cells[7];
};

// The inner list of a cell holds its heading lines from top to bottom. Four lines is the most that
// fits: the header prints them from 24 mm in steps of 4, so the fourth starts at 36 mm in a box
// that ends at 41 mm.
PrintTexts printTexts(Kind kind)
{
    if (kind == Kind::Breeding)
        return {QStringLiteral("Лист "), QStringLiteral("Регистар приплођавања и оцене телади"), QStringLiteral("Година"),
                QStringLiteral("Датум и место"), QStringLiteral("Основна организација"),
                QStringLiteral("Регионална организација"), QStringLiteral("Зоотехничар"),
                {{QStringLiteral("Р.бр.")},
                 {QStringLiteral("ИД број"), QStringLiteral("Датум телења")},
                 {QStringLiteral("Тетовир број"), QStringLiteral("Датум последње"), QStringLiteral("оплодње")},
                 {QStringLiteral("Мајка име, тетовир и број у ГМЕ и део"), QStringLiteral("ИД број мајке"),
                  QStringLiteral("Отац име и ХБ"), QStringLiteral("ИД број оца")},
                 {QStringLiteral("Пол"), QStringLiteral("ТМ")},
                 {QStringLiteral("Ж/М"), QStringLiteral("OT"), QStringLiteral("OTT"), QStringLiteral("П/А")},
                 {QStringLiteral("Одгајивач-Власник"), QStringLiteral("Место"), QStringLiteral("Број имања"),
                  QStringLiteral("Примедба")}}};
    // The two Latin kinds share all texts but three headings. The book kept apart has no tattoo
    // heading because its detail prints no tattoo, and it alone of the two has a heading for the
    // third mark.
    const bool book = kind == Kind::Book;
    return {QStringLiteral("List "), QStringLiteral("Registar priplođavanja i ocene teladi"), QStringLiteral("Godina"),
            QStringLiteral("Datum i mesto"), QStringLiteral("Osnovna organizacija"),
            QStringLiteral("Regionalna organizacija"), QStringLiteral("Zootehničar"),
            {{QStringLiteral("R.Br.")},
             {QStringLiteral("ID broj"), QStringLiteral("Datum telenja")},
             book ? QStringList{QStringLiteral("Datum"), QStringLiteral("osemenjavanja")}
                  : QStringList{QStringLiteral("Tetovir broj"), QStringLiteral("Datum poslednje"), QStringLiteral("oplodnje")},
             {QStringLiteral("Majka ime, tetovir i HB broj"), QStringLiteral("ID broj majke"), QStringLiteral("Otac ime i HB"),
              QStringLiteral("ID broj oca")},
             book ? QStringList{QStringLiteral("Pol"), QStringLiteral("Tež.")}
                  : QStringList{QStringLiteral("Pol"), QStringLiteral("TM"), QStringLiteral("pri"), QStringLiteral("rođenju")},
             book ? QStringList{QStringLiteral("OT"), QStringLiteral("OTT"), QStringLiteral("P")}
                  : QStringList{QStringLiteral("OT"), QStringLiteral("OTT")},
             {QStringLiteral("Odgajivač-Vlasnik"), QStringLiteral("Mesto"), QStringLiteral("Broj imanja")}}};
}

// The cells' left edges (mm) and the line height of a cell.
constexpr double kCellX[] = {0, 14, 42, 72, 170, 184, 200};
// Headings, detail fields and signature texts rely on these fixed distances: a detail row is four
// lines plus 1 mm, 17 mm in all, with its closing rule at 16.5 mm.
constexpr double kLine = 4;

// Reads a row's value by its filter name and passes it through registerText, so the computed items
// work on the same form of text as the constants they are compared with.
QString printText(const report::ValueScope &scope, const QString &name)
{
    return registerText(scope.value(name));
}

// Lays out the whole page for one kind. `t` is indexed by the view's table roles and must hold a
// table for each role used here. The result keeps copies of the names and texts it needs, because
// the computed items run long after this function has returned.
report::ReportDefinition printDefinition(Kind kind, const RegisterPrintValues &v, const RegisterTables &tables,
                                         const data::TableDef *t[])
{
    const RegisterPrintFields &f = tables.print;
    const PrintTexts texts = printTexts(kind);
    const data::TableDef &pro = *t[RegCalving];
    const data::TableDef &grl = *t[RegDam];
    const data::TableDef &vla = *t[RegOwner];
    const data::TableDef &mes = *t[RegPlace];
    const data::TableDef &slu = *t[RegService];
    const data::TableDef &bik = *t[RegBull];
    // Fields are addressed by the name filterName gives for table and column, and the computed
    // items look their values up under the same names.
    auto F = [](const data::TableDef &table, const QString &field) { return filterName(table, field); };

    report::ReportDefinition r(kind == Kind::ByDate ? QStringLiteral("RegistarPoDatumu")
                               : kind == Kind::Breeding ? QStringLiteral("IspisRegistraPriplodjavanja")
                                                        : QStringLiteral("IspisRegistraBG"));
    // The orientation is set before the content width is read below; the other way round the rules
    // would be measured on the page as it stood before.
    r.page.orientation = QPageLayout::Landscape;
    // The rules run across the printable width, not past the right margin.
    const double ruleEnd = r.page.contentMm().width();

    Band &header = r.addBand(Band::pageHeader(44));
    header.holdUntilFirstBand = true;   // the year is that of the page's first row
    // With a width of 40 declared, all three organisation lines are cut to 40 characters. With 0,
    // the name alone is cut, to 60 in the Cyrillic register and 30 elsewhere, and address and
    // place stay whole.
    const int firmWidth = v.headerWidth > 0 ? v.headerWidth : kind == Kind::Breeding ? 60 : 30;
    const auto line = [&v](const QString &text) { return v.headerWidth > 0 ? text.left(v.headerWidth) : text; };
    header.add(Item::text(0, 0, registerText(v.firm).left(firmWidth)));
    header.add(Item::text(0, 4, line(registerText(v.address))));
    header.add(Item::text(0, 8, line(registerText(v.place))));
    // Right: the page number, and under it the register year of the page's
    // first row; in the centre the title over the book's name.
    header.add(Item::text(250, 0, texts.list));
    header.add(Item::pageNumber(262, 0, QStringLiteral("@n3")));
    header.add(Item::text(250, 4, texts.year));
    header.add(Item::field(264, 4, F(pro, tables.registerYear), QStringLiteral("@n04")));
    header.add(Item::text(90, 6, texts.title).points(12).bold());
    header.add(Item::text(90, 13, registerText(v.bookName)));
    // The column heading boxed, its cells ruled where the detail's are.
    header.add(Item::box(0, 23, ruleEnd, 18));
    // The rule stands 1 mm left of the cell's text, so cell 3 has its text at 72 mm and its rule
    // at 71. Cell 0 has none, since the box edge closes it.
    for (int cell = 0; cell < 7; ++cell) {
        if (cell > 0)
            header.add(Item::line(kCellX[cell] - 1, 23, kCellX[cell] - 1, 41));
        for (int line = 0; line < texts.cells[cell].size(); ++line)
            header.add(Item::text(kCellX[cell], 24 + line * kLine, texts.cells[cell][line]).points(7));
    }

    // The print by date runs in birth-date order, not in register-key order, so it gets no year
    // group and no page break between years.
    if (kind != Kind::ByDate) {
        r.addGroup({.name = QStringLiteral("year"), .fields = {F(pro, tables.registerYear)}, .pageBreakAfter = true});
        r.addBand(Band::groupFooter(QStringLiteral("year"), 0));
    }

    Band &detail = r.addBand(Band::detail(4 * kLine + 1));
    detail.add(Item::field(kCellX[0], 0, F(pro, tables.registerNumber), QStringLiteral("@n_5b")));
    detail.add(Item::field(kCellX[1], 0, F(pro, f.calf), v.idPicture));
    detail.add(Item::field(kCellX[1], kLine, F(pro, tables.birthDay), QStringLiteral("@d5")));
    // The register for the book kept apart leaves this line of the cell empty; the service date
    // below stays on the second line in all three kinds.
    if (kind != Kind::Book)
        detail.add(Item::field(kCellX[2], 0, F(pro, f.tattoo), QStringLiteral("@s5")));
    detail.add(Item::field(kCellX[2], kLine, F(pro, f.serviceDay), kind == Kind::Book ? QStringLiteral("@D5") : QStringLiteral("@D5b")));
    const QString name = F(grl, f.damName), tattoo = F(grl, f.damTattoo), hb = F(grl, f.damHerdBook), rb = F(grl, f.damRegisterNumber);
    // The lambda captures the names by value. A reference to these locals would dangle when the
    // report is run.
    detail.add(Item::computed(kCellX[3], 0, [=](const report::ValueScope &s) -> QVariant {
        return RegisterPrint::damText(kind, printText(s, name), printText(s, tattoo), printText(s, hb), printText(s, rb));
    }));
    if (kind == Kind::Breeding)
        detail.add(Item::field(kCellX[3] + 88, 0, F(grl, f.damPart), QStringLiteral("@s2")));
    detail.add(Item::field(kCellX[3], kLine, F(grl, tables.animalIdentifier), v.idPicture));
    // By date, the sire's stored herd-book number is printed alone through its picture. The other
    // kinds print the bull's name with that number and the bull's identifier on the line below.
    if (kind == Kind::ByDate) {
        detail.add(Item::field(kCellX[3], 2 * kLine, F(pro, tables.sire), v.sirePicture));
    } else {
        const QString bull = F(bik, f.bullName), sire = F(pro, tables.sire);
        detail.add(Item::computed(kCellX[3], 2 * kLine, [=](const report::ValueScope &s) -> QVariant {
            return RegisterPrint::sireText(printText(s, bull), printText(s, sire));
        }));
        detail.add(Item::field(kCellX[3], 3 * kLine, F(bik, f.bullIdentifier), QStringLiteral("@s20")));
    }
    detail.add(Item::field(kCellX[4], 0, F(pro, f.sex), QStringLiteral("@s1")));
    detail.add(Item::field(kCellX[4], kLine, F(pro, f.weight), QStringLiteral("@n2b")));
    // Gathered in a list first so that a mark missing from a kind leaves no gap. The Cyrillic
    // register prints four, at 0, 4, 8 and 12 mm; the book kept apart three, at 0, 4 and 8; the
    // print by date two, at 0 and 4.
    QList<std::pair<QString, QString>> marks;
    if (kind == Kind::Breeding)
        marks.append({F(pro, f.status), QStringLiteral("@s1")});
    marks.append({F(pro, f.firstMark), QStringLiteral("@n1B")});
    marks.append({F(pro, f.secondMark), QStringLiteral("@n1B")});
    if (kind != Kind::ByDate)
        marks.append({F(pro, f.mark), QStringLiteral("@s1")});
    for (int i = 0; i < marks.size(); ++i)
        detail.add(Item::field(kCellX[5], i * kLine, marks[i].first, marks[i].second));
    detail.add(Item::field(kCellX[6], 0, F(vla, f.ownerName), QStringLiteral("@s25")));
    detail.add(Item::field(kCellX[6], kLine, F(mes, f.placeName), QStringLiteral("@s25")));
    detail.add(Item::field(kCellX[6], 2 * kLine, F(vla, f.ownerFarm), QStringLiteral("@N012b")));
    // The fourth line of the last cell is used by the Cyrillic register alone. The program's codes
    // for male and dead are copied into the lambda with the field names.
    if (kind == Kind::Breeding) {
        const QString stored = F(pro, f.remark), sex = F(pro, f.sex), status = F(pro, f.status),
                      calf = F(pro, f.calf), male = tables.maleSex, dead = tables.deadStatus;
        detail.add(Item::computed(kCellX[6], 3 * kLine, [=](const report::ValueScope &s) -> QVariant {
            return RegisterPrint::remark(printText(s, stored), printText(s, sex), printText(s, status), printText(s, calf),
                                         male, dead);
        }));
    }
    // Each calving's block in cells: ruled between the cells and under the block.
    for (int cell = 1; cell < 7; ++cell)
        detail.add(Item::line(kCellX[cell] - 1, 0, kCellX[cell] - 1, 4 * kLine + 0.5, 0.1));
    detail.add(Item::line(0, 4 * kLine + 0.5, ruleEnd, 4 * kLine + 0.5, 0.1));

    if (kind == Kind::ByDate) {
        Band &footer = r.addBand(Band::pageFooter(16));
        const QString captions[] = {QStringLiteral("Mesto"), QStringLiteral("Datum"), QStringLiteral("Zootehničar")};
        for (int i = 0; i < 3; ++i) {
            footer.add(Item::line(10 + i * 90, 6, 70 + i * 90, 6));
            footer.add(Item::text(10 + i * 90, 7, captions[i]));
        }
        footer.add(Item::text(140, 11, QStringLiteral("M.P.")));
        return r;
    }
    // The Cyrillic foot is 10 mm higher to hold the names at 12 and 16 mm and the code at 21 mm.
    Band &footer = r.addBand(Band::pageFooter(kind == Kind::Breeding ? 26 : 16));
    // Four signature lines side by side; the date and place above its own.
    const double slot[] = {0, 75, 145, 215};
    // Index into `slot` for the date and place. When it is third, the order is basic at 0 mm,
    // regional at 75, date and place at 145; otherwise date and place at 0, basic at 75, regional
    // at 145. The zootechnician stays at 215.
    const int datePlace = v.datePlaceThird ? 2 : 0;
    const int basic = v.datePlaceThird ? 0 : 1, regional = v.datePlaceThird ? 1 : 2, zootechnician = 3;
    const QString captions[] = {texts.basic, texts.regional, texts.dateAndPlace, texts.zootechnician};
    // Runs parallel to `captions`: entry i says in which slot caption i stands, so the two arrays
    // must be changed together.
    const int at[] = {basic, regional, datePlace, zootechnician};
    footer.add(Item::text(slot[datePlace], 1, RegisterPrint::datePlace(v.reportDay, v.place)));
    for (int i = 0; i < 4; ++i) {
        footer.add(Item::line(slot[at[i]], 6, slot[at[i]] + 60, 6));
        footer.add(Item::text(slot[at[i]], 7, captions[i]));
    }
    // The staff names are fixed texts from the values, but the service's head and name are fields
    // and so come from the joined service of the rows printed.
    if (kind == Kind::Breeding) {
        footer.add(Item::text(slot[basic], 12, registerText(v.staffBasic)));
        footer.add(Item::field(slot[regional], 12, F(slu, f.serviceHead), QStringLiteral("@s30")));
        footer.add(Item::field(slot[regional], 16, F(slu, f.serviceName), QStringLiteral("@s30")));
        footer.add(Item::text(slot[zootechnician], 12, registerText(v.staffZootechnician)));
        // The code is fixed when the definition is built. One obtained later does not reach the
        // foot, so a print made before sending cannot be reused afterwards.
        footer.add(Item::text(0, 21, v.code));
    }
    return r;
}

} // namespace

// Keeps the report engine's types out of the header, which only declares them.
struct RegisterPrint::Private
{
    Private(data::Session &session, const data::TableDef &calvings, report::ReportDefinition definition)
        : print(session, calvings, std::move(definition))
    {
    }
    report::ViewReport print;
};

// The entries of `t` must stand in the order of the view's table roles, because printDefinition
// and the conditions below pick them by role and not by name.
RegisterPrint::RegisterPrint(data::Session &session, const RegisterTables &tables, Kind kind,
                             const RegisterPrintValues &values, const QString &query)
{
    const data::TableDef *t[] = {&registerTable(session, tables.calvings), &registerTable(session, tables.animals),
                                 &registerTable(session, tables.owners),   &registerTable(session, tables.assistants),
                                 &registerTable(session, tables.places),   &registerTable(session, tables.services),
                                 &registerTable(session, tables.bulls)};
    d = std::make_unique<Private>(session, *t[RegCalving], printDefinition(kind, values, tables, t));
    // The joined tables must be in the view before the filter below, whose owner condition reads a
    // column of the dam.
    data::View &view = d->print.view();
    joinRegisterTables(session, view, tables);
    const data::TableDef &pro = *t[RegCalving];
    // Births of one day follow by register number, and the row id settles what is still equal, so
    // repeated prints keep one order.
    const int day = registerField(pro, tables.birthDay);
    if (kind == Kind::ByDate)
        view.orderBy({{RegCalving, day}, {RegCalving, registerField(pro, tables.registerNumber)},
                      {RegCalving, registerField(pro, tables.rowId)}});
    else
        view.orderByKey(pro.keyIndex(tables.registerKey.toLatin1().constData()));
    using C = data::Condition;
    // Book and period always apply; the period includes both its first and its last day.
    C filter = C::compare(RegCalving, registerField(pro, tables.book), C::Op::Equal, registerText(values.book))
               && C::between(RegCalving, day, values.from, values.to);
    // Without COALESCE a dam with no owner would compare as NULL and her calving would drop out;
    // as '' it differs from the excluded owner and stays. The owner's code is bound as a
    // parameter, not written into the SQL.
    if (kind == Kind::Breeding && !values.excludedOwner.isEmpty())
        filter = filter && C::sql(QStringLiteral("COALESCE({t1}.%1, '') <> :excluded").arg(tables.animalOwner),
                                  {{QStringLiteral("excluded"), values.excludedOwner}});
    d->print.setBaseFilter(filter);
    // The list's query is kept apart from the base filter, on the request, so it adds to book and
    // period without replacing them.
    d->print.request().pendingFilter = query;
    // The print by date ignores the copies in the values; for the others 0 or a negative number
    // becomes 1.
    d->print.request().copies = kind == Kind::ByDate ? 1 : qMax(1, values.copies);
}

RegisterPrint::~RegisterPrint() = default;

report::ReportController &RegisterPrint::controller() { return d->print.controller(); }

report::ReportRequest &RegisterPrint::request() { return d->print.request(); }

// Runs the report into a page collector that is then dropped and notes the row id of each record
// on the way, so the list follows the print's own filter and order.
std::optional<QStringList> RegisterPrint::listedCalvings(const QString &rowIdField)
{
    QStringList ids;
    d->print.onRecord([&ids, rowIdField](report::ReportEngine &, const report::Row &row) {
        ids << registerText(row.value(rowIdField));
    });
    report::PageCollector nowhere;
    const report::ReportOutcome outcome = d->print.runTo(nowhere);
    // The handler refers to the local `ids`, so it is taken off before this function returns.
    d->print.onRecord({});
    // A run that did not complete gives nullopt and not the ids gathered so far, so a caller
    // cannot take a part for the whole.
    if (outcome != report::ReportOutcome::Completed)
        return std::nullopt;
    return ids;
}

// Example for a dam "Ruža" with tattoo "123", no herd-book number and register number "45": by
// date "Ruža, 123", in the other kinds "Ruža, 123, RB:45", and with no register number either
// "Ruža, 123, -----". The line is cut to 40 characters.
QString RegisterPrint::damText(Kind kind, const QString &name, const QString &tattoo, const QString &herdBook,
                               const QString &registerNumber)
{
    // A member's dam shows her register number, else dashes, where her
    // herd-book number is missing; a part still empty drops out with its comma.
    QString last = registerText(herdBook);
    if (kind != Kind::ByDate && last.isEmpty())
        last = !registerText(registerNumber).isEmpty() ? QStringLiteral("RB:") + registerText(registerNumber)
                                                       : QStringLiteral("-----");
    const QString comma = QStringLiteral(", ");
    return core::joinedPresent({registerText(name), registerText(tattoo), last}, {comma, comma}).left(40);
}

// With either part empty the other stands alone without the comma; the whole is cut to 45
// characters.
QString RegisterPrint::sireText(const QString &bullName, const QString &herdBook)
{
    return core::joinedPresent({registerText(bullName), registerText(herdBook)}, {QStringLiteral(",")}).left(45);
}

// A stored remark wins, cut to 20 characters, and suppresses the derived one.
QString RegisterPrint::remark(const QString &stored, const QString &sex, const QString &status, const QString &calf,
                              const QString &male, const QString &dead)
{
    if (!registerText(stored).isEmpty())
        return registerText(stored).left(20);
    // The tests for empty codes matter: an undeclared male code would match every calf with no sex
    // recorded, and an undeclared dead code would let any recorded status pass as alive.
    if (!male.isEmpty() && !dead.isEmpty() && registerText(sex) == male && registerText(status) != dead
        && registerText(calf).isEmpty())
        return QStringLiteral("TOV");
    return {};
}

// A date such as "10/03/25" and the separator take ten characters, which leaves twenty for the
// place.
QString RegisterPrint::datePlace(qint32 day, const QString &place)
{
    // The date, ", " and the place, thirty characters in all.
    return registerText((core::Picture::cached(QStringLiteral("@d5")).format(day) + QStringLiteral(", ")
                         + registerText(place)).left(30));
}

} // namespace cattle
