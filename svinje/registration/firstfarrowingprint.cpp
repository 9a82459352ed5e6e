// The request for the registration of the first-farrowing sows that hold no
// herd-book and no register number: Cyrillic texts, one group per owner with
// its count, each sow with her parents' numbers (recorded on her, else read
// from the parent) and her last farrowing in the period.

#include "firstfarrowings.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/repeatedstatement.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using report::Item;
using C = data::Condition;
using J = data::View::Join;

// The two numbers that the print shows for a sire or a dam. Both stay empty when nothing is
// recorded and no parent is found.
struct Parent
{
    QString hb, rb;
};

} // namespace

std::unique_ptr<report::ViewReport> firstFarrowingPrint(data::Session &session, const FirstFarrowingSelection &selection,
                                                        const QString &query)
{
    const ui::AppState &state = ui::AppState::instance();
    const core::Picture &day = core::Picture::cached(u"@d6."_s);
    report::ReportDefinition def(u"IspisPrvopraskinja"_s);
    def.page.orientation = QPageLayout::Landscape;
    def.page.margins = QMarginsF(8, 8, 8, 8);
    // The group breaks when the owner's key changes, and each owner's sows end with a page break.
    // This needs rows that arrive owner by owner, so the owner must stay the first term of the
    // sort order below.
    def.addGroup({.name = u"owner"_s, .fields = {u"SVI:SH_VLASNIKA"_s}, .pageBreakAfter = true});
    report::Band &top = def.addBand(report::Band::pageHeader(50));
    // The header shows the owner's name and place, which come from a record, so it is held until
    // the first band.
    top.holdUntilFirstBand = true;
    for (int i = 0; i < 3; ++i)
        top.add(Item::text(0, 5 * i, state.setting(QStringList{u"NAZIVFIRME"_s, u"ADRESA"_s, u"MESTO"_s}[i]).left(64)));
    top.add(report::titleText(90, 0, u"ЗАХТЕВ ЗА РЕГИСТРАЦИЈУ ЖЕНСКИХ ГРЛА"_s));
    top.add(Item::text(112, 7, u"за"_s));
    top.add(Item::text(140, 7, u"грла свиња"_s));
    top.add(Item::text(106, 13, u"од %1 до %2"_s.arg(day.format(selection.from), day.format(selection.to))));
    top.add(Item::field(210, 0, u"VLA:IME"_s, u"@s50"_s));
    top.add(Item::field(210, 5, u"MES:NAZIV"_s, u"@s25"_s));
    top.add(Item::box(0, 24, 281, 25));
    // One row per column: two heading lines, the value's name, its picture and its left edge.
    // PRASENJE, HBOCA, RBOCA, HBMAJKE and RBMAJKE are not read from a table field. The record
    // handler at the end sets them under exactly these names, so a rename has to be made in both
    // places.
    const struct
    {
        const char *t1, *t2, *field, *picture;
        double x;
    } columns[] = {
        {"Ред.", "број", "SPR:REDBR", "@n6", 0},
        {"Тетовир", "", "SVI:TETOVIR", "@s9", 16},
        {"ИД број", "", "SVI:ID", "@s18", 36},
        {"Раса", "", "SVI:RASA", "@s20", 72},
        {"Датум", "рођења", "SVI:DATUM", "@d5", 108},
        {"Датум", "прашења", "PRASENJE", "@d5b", 126},
        {"Тетовир број", "", "SVI:OTAC", "@s9", 144},
        {"ХБ", "", "HBOCA", "@s10", 166},
        {"РБ", "", "RBOCA", "@s10", 186},
        {"Тетовир број", "", "SVI:MAJKA", "@s9", 206},
        {"ХБ", "", "HBMAJKE", "@s10", 228},
        {"РБ", "", "RBMAJKE", "@s10", 248},
    };
    top.add(Item::text(17, 25, u"Подаци о плоткињи"_s));
    top.add(Item::text(145, 25, u"Подаци о пореклу"_s));
    top.add(Item::line(16, 30, 281, 30));
    top.add(Item::text(145, 31, u"Отац"_s));
    top.add(Item::text(207, 31, u"Мајка"_s));
    top.add(Item::line(144, 36, 281, 36));
    report::Band &detail = def.addBand(report::Band::detail(5));
    // A single x places the two heading lines, the rule and the detail value, so heading and value
    // stay aligned when a column moves. Text starts 1 to the right of the rule.
    for (const auto &c : columns) {
        // The columns from 144 on belong to the parents. Their headings sit lower, at 38 and 43
        // instead of 32 and 38, to leave room for the row that names sire and dam.
        const bool parent = c.x >= 144;
        top.add(Item::text(c.x + 1, parent ? 38 : 32, QString::fromUtf8(c.t1)));
        top.add(Item::text(c.x + 1, parent ? 43 : 38, QString::fromUtf8(c.t2)));
        // The rule starts at the height of the heading it divides. At 16 and 144 it starts at 24,
        // the top of the box, because a main section begins there. At 206 it starts at 30 and
        // parts the sire from the dam. The other parent columns start at 36, under the
        // sub-headings, and the remaining ones at 30. The column at 0 needs no rule, since the box
        // draws that edge.
        if (c.x > 0)
            top.add(Item::line(c.x, c.x == 16 || c.x == 144 ? 24 : c.x == 206 ? 30 : parent ? 36 : 30, c.x, 49));
        detail.add(Item::field(c.x + 1, 0, QString::fromLatin1(c.field), QString::fromLatin1(c.picture)));
    }
    report::Band &owner = def.addBand(report::Band::groupFooter(u"owner"_s, 26));
    owner.add(Item::line(0, 1, 281, 1));
    owner.add(Item::text(0, 3, u"Укупно грла:"_s));
    owner.add(Item::total(24, 3, report::TotalKind::Count, u"SVI:ID"_s, u"@n6"_s).over(report::TotalScope::Group, u"owner"_s));
    owner.add(Item::text(120, 14, u"М.П."_s));
    owner.add(Item::line(180, 18, 270, 18));
    owner.add(Item::text(186, 19, u"Основна одгајивачка организација"_s));
    def.addBand(report::Band::pageFooter(6)).items = report::pageNumberFooter(u"Strana"_s, 12);

    // The print runs over the litters and not over the sows, so a row stands for one farrowing and
    // the sow is joined to it.
    auto print = std::make_unique<report::ViewReport>(session, SPRAS::def(), def);
    // The PDF file under the print's name; the title the writer's own.
    print->controller().setDocumentInfo({.title = QString(), .author = u"Svinje"_s, .subject = u"IspisPrvopraskinja"_s,
                                         .keywords = u"IspisPrvopraskinja"_s, .creator = QString(), .producer = QString()});
    data::View &v = print->view();
    using S = SVINJE::F;
    // A join returns the table's number in the view, which later joins, the sort and the filter
    // use; 0 is the litter table itself. The sow is matched by owner and tattoo together. The
    // joins then go from sow to owner, place and office, so their order cannot change.
    const int sow = v.join(SVINJE::def(), J::LeftOuter,
                           {{SPRAS::F::SH_VLAM.index, S::SH_VLASNIKA.index}, {SPRAS::F::TETOVIRM.index, S::TETOVIR.index}});
    const int ownerTable =
        v.join(VLASNICI::def(), J::LeftOuter, {{S::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}}, sow);
    const int place = v.join(MESTA::def(), J::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, ownerTable);
    const int office = v.join(Sluzbe::def(), J::LeftOuter, {{MESTA::F::SH_SLUZBE.index, Sluzbe::F::SH_SLUZBE.index}}, place);
    v.orderBy({{sow, S::SH_VLASNIKA.index}, {sow, S::RASA.index}, {0, SPRAS::F::DATUM.index}, {0, SPRAS::F::TETOVIRM.index}});
    // The joins are outer, but the test on the office drops a litter whose sow, owner or place is
    // not found, since it has no office to match.
    C filter = C::between(0, SPRAS::F::DATUM.index, selection.from, selection.to)
               && C::compare(0, SPRAS::F::LEGLO.index, C::Op::LessOrEqual, 1)
               && C::compare(office, Sluzbe::F::SH_SLUZBE.index, C::Op::Equal, selection.service)
               && C::compare(sow, S::IZBACI.index, C::Op::Equal, 0) && C::compare(sow, S::HB.index, C::Op::IsBlank)
               && C::compare(sow, S::RB.index, C::Op::IsBlank);
    // An owner of blanks only counts as no owner and leaves the whole office in the print.
    if (!selection.owner.trimmed().isEmpty())
        filter = filter && C::compare(0, SPRAS::F::SH_VLAM.index, C::Op::Equal, selection.owner.trimmed());
    print->setBaseFilter(filter);
    print->request().pendingFilter = query;

    // The handler below runs after this function has returned, so it shares ownership of both
    // statements and holds its own copy of the selection. The session is only referred to and must
    // outlive the print.
    auto parents = std::make_shared<data::RepeatedStatement>(
        session, u"SELECT HB, RB FROM {SVINJE} WHERE SH_ODG = :odg AND TETOVIR = :tetovir"_s);
    auto litters = std::make_shared<data::RepeatedStatement>(
        session, u"SELECT MAX(DATUM) FROM {SPRAS} WHERE SH_VLAM = :vlasnik AND TETOVIRM = :tetovir AND DATUM >= :od "
                 "AND DATUM <= :do"_s);
    print->onRecord([parents, litters, selection](report::ReportEngine &e, const report::Row &row) {
        const auto text = [&row](const QString &f) { return row.value(f).toString().trimmed(); };
        // A number recorded on the sow stands alone; else the parent's own.
        const auto parent = [&](const QString &recorded, const QString &breeder, const QString &tattoo) {
            // The recorded number goes into the HB column, RB stays blank, and the parent is not
            // looked up.
            if (!text(recorded).isEmpty())
                return Parent{text(recorded), QString()};
            // A blank breeder for the parent means the sow's own breeder: with ODG_OTAC blank and
            // SH_ODG "0123", the sire is sought under "0123".
            const QString odg = text(breeder).isEmpty() ? text(u"SVI:SH_ODG"_s) : text(breeder);
            Parent p;
            // Only the first matching row is used. When there is none, or the statement does not
            // open, both numbers stay blank and the print goes on.
            if (parents->open({{u"odg"_s, odg}, {u"tetovir"_s, text(tattoo)}}) && parents->next())
                p = {parents->value(0).toString().trimmed(), parents->value(1).toString().trimmed()};
            // Closed on both outcomes, because the same statement is opened again for the dam and
            // for the next record.
            parents->close();
            return p;
        };
        const Parent sire = parent(u"SVI:HBOCA"_s, u"SVI:ODG_OTAC"_s, u"SVI:OTAC"_s);
        const Parent dam = parent(u"SVI:HBMAJKE"_s, u"SVI:ODG_MAJKA"_s, u"SVI:MAJKA"_s);
        e.setValue(u"HBOCA"_s, sire.hb);
        e.setValue(u"RBOCA"_s, sire.rb);
        e.setValue(u"HBMAJKE"_s, dam.hb);
        e.setValue(u"RBMAJKE"_s, dam.rb);
        // Stays 0 when no farrowing date is read. The search covers all the sow's litters in the
        // period, whatever their litter number.
        qint32 last = 0;
        if (litters->open({{u"vlasnik"_s, text(u"SPR:SH_VLAM"_s)}, {u"tetovir"_s, text(u"SPR:TETOVIRM"_s)},
                           {u"od"_s, selection.from}, {u"do"_s, selection.to}})
            && litters->next())
            last = litters->value(0).toInt();
        litters->close();
        e.setValue(u"PRASENJE"_s, last);
    });
    return print;
}

} // namespace svinje
