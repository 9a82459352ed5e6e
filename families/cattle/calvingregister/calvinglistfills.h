#pragma once
// The lists of calvings of a period over the cattle layout, for Krave and
// Goveda over their own record types: every calving of the period (with the
// calving form), the calvings recorded under one owner, and the calvings
// whose sire is kept with an animal ID; each colours a dead calf in maroon,
// shows the register text and a mark for a sire without a breed. The print
// "SPISAK TELENJA" (and its variants) reads the same joins, so a list's query
// reads the same there. The calvings without a register number, their list
// and print. The windows, the count and the hand-over of a query are the
// calving register engine's (families/cattle/calvingregister/calvinglists.h).
//
//     using Records = cattle::CalvingListRecords<Promene, GRLA, Majke, BIKOVI, VLASNICI, Asist, MESTA, Sluzbe, Trezor>;
//     d = cattle::calvingListDeclaration<Records>(CalvingListKind::All, profile, period);
//     auto print = cattle::calvingListPrint<Records>(session, CalvingListKind::All, profile, query);

#include "families/cattle/calvingregister/calvinglists.h"
#include "common/calvings/calvingrules.h"
#include "platform/core/clippedtext.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

#include <memory>

namespace cattle {

// The view's tables in the order they are joined (the owner's list of a
// program without `ownerListJoinsOwner` stops after the cow).
namespace CalvingListView {
enum : int { Calving = 0, Bull = 1, Cow = 2, Dam = 3, Owner = 4, Assistant = 5, Place = 6, Office = 7, District = 8 };
}

// A program's record types as these lists and prints read them.
template<class PromeneT, class GRLAT, class MajkeT, class BIKOVIT, class VLASNICIT, class AsistT, class MESTAT,
         class SluzbeT, class TrezorT>
struct CalvingListRecords
{
    using Promene = PromeneT;
    using GRLA = GRLAT;
    using Majke = MajkeT;
    using BIKOVI = BIKOVIT;
    using VLASNICI = VLASNICIT;
    using Asist = AsistT;
    using MESTA = MESTAT;
    using Sluzbe = SluzbeT;
    using Trezor = TrezorT;
};

// How one program shows these lists and prints.
struct CalvingListProfile
{
    QString idPicture = QStringLiteral("@s12");   // the cow's and her dam's IDs
    QString calfIdPicture = QStringLiteral("@s13");
    QString tattooPicture = QStringLiteral("@s12");   // the cow's and her dam's tattoos in the print
    // The owner's list joins the owner, his place, office and district too
    // (its query asks them); without, it reads the calving, bull and cow.
    bool ownerListJoinsOwner = false;
    // The two first breed shares under "UDEO GENA" after the sire's mark;
    // without, the calf's breed stands there (the owner's list: before it).
    bool geneColumns = false;
    // The owner's list ends with the cow's breed.
    bool ownerListCowBreed = true;
    // The queries' store (empty: the list's own procedure name).
    QString queryStore;
    // Every text item of the queries compared in capitals (else as stored,
    // the sire's list the owner's name only).
    bool upperQuery = false;
    int organisationWidth = 60;   // the organisation's name in the print's header
    QString allTitle = QStringLiteral("TELENJA");   // the list of every owner's title
};

template<class R, class Target>
void joinCalvingListTables(Target &target, bool owner)
{
    using J = data::View::Join;
    using P = typename R::Promene::Field;
    using G = typename R::GRLA::Field;
    using V = typename R::VLASNICI::Field;
    using M = typename R::MESTA::Field;
    namespace T = CalvingListView;
    target.join(R::BIKOVI::def(), J::LeftOuter, {{P::BIK_OS, R::BIKOVI::Field::HB}});
    target.join(R::GRLA::def(), J::LeftOuter, {{P::IDG, G::IDG}});
    if (!owner)
        return;
    target.join(R::Majke::def(), J::LeftOuter, {{G::IDM, R::Majke::Field::IDG}}, T::Cow);
    target.join(R::VLASNICI::def(), J::LeftOuter, {{P::SH_VLASNIKA, V::SH_VLASNIKA}});
    target.join(R::Asist::def(), J::LeftOuter, {{V::SHASIST, R::Asist::Field::SHASIST}}, T::Owner);
    target.join(R::MESTA::def(), J::LeftOuter, {{V::SH_MESTA, M::SH_MESTA}}, T::Owner);
    target.join(R::Sluzbe::def(), J::LeftOuter, {{M::SH_SLUZBE, R::Sluzbe::Field::SH_SLUZBE}}, T::Place);
    target.join(R::Trezor::def(), J::LeftOuter, {{M::SHTREZORA, R::Trezor::Field::SHTREZORA}}, T::Place);
}

// The calving's sire's animal ID (the sire's list), -1 in a program that keeps none.
template<class R>
constexpr int calvingSireIdField()
{
    if constexpr (requires { R::Promene::Field::ID_BIKA; })
        return R::Promene::Field::ID_BIKA;
    else
        return -1;
}

// Whether a list or print of `kind` reads the owner's tables.
inline bool calvingListJoinsOwner(cattle::CalvingListKind kind, const CalvingListProfile &profile)
{
    return kind != cattle::CalvingListKind::Owner || profile.ownerListJoinsOwner;
}

// The query items of the lists of every owner and of one owner.
QList<ui::QueryField> calvingListQuery(cattle::CalvingListKind kind, const CalvingListProfile &profile);
// The query items of the list of calvings whose sire is kept with an animal ID
// (and of the calvings without a register number, `district` with the district).
QList<ui::QueryField> registerCalvingsQuery(bool district, bool upper);

// The rows, columns, order and query of a list of calvings of a period.
template<class R>
ui::ListDeclaration calvingListDeclaration(cattle::CalvingListKind kind, const CalvingListProfile &profile,
                                           const cattle::CalvingListPeriod &period)
{
    using P = typename R::Promene::Field;
    using G = typename R::GRLA::Field;
    namespace T = CalvingListView;
    const bool all = kind == cattle::CalvingListKind::All;
    const bool owner = kind == cattle::CalvingListKind::Owner;
    const bool sire = kind == cattle::CalvingListKind::SireInRecords;
    ui::ListDeclaration d;
    d.template table<typename R::Promene>();
    d.title = all ? profile.allTitle : owner ? QStringLiteral("SPISAK TELENJA")
                                                      : QStringLiteral("TELENJA (OTAC U EVIDENCIJI OOO)");
    joinCalvingListTables<R>(d, calvingListJoinsOwner(kind, profile));
    d.headerSorting = true;
    const QString damGroup = QStringLiteral("P L O T K I NJ A");
    const auto damColumn = [&](const QString &title, int field, const QString &picture, int table) -> ui::ListColumn & {
        ui::ListColumn &c = d.column(title, field, picture, table);
        if (sire)
            c.group = damGroup;
        return c;
    };
    damColumn(QStringLiteral("ID BROJ"), P::IDG, profile.idPicture, T::Calving);
    damColumn(QStringLiteral("HB BROJ"), G::HB, QStringLiteral("@s10"), T::Cow);
    damColumn(QStringLiteral("DATUM"), G::DATUM, QStringLiteral("@D5"), T::Cow);
    damColumn(QStringLiteral("OTAC"), G::OTAC, QStringLiteral("@s15"), T::Cow);
    damColumn(QStringLiteral("ID MAJKE"), G::IDM, profile.idPicture, T::Cow);
    d.column(QStringLiteral("DATUM"), P::DATUM_T, QStringLiteral("@d5"));
    if (sire) {
        d.column(QStringLiteral("OTAC"), P::BIK_OS, QStringLiteral("@s10"));
        d.column(QStringLiteral("ID OCA"), calvingSireIdField<R>(), QStringLiteral("@s14"));
    } else {
        d.column(QStringLiteral("P"), P::PARITET, QStringLiteral("@n1"));
        d.column(QStringLiteral("OTAC"), P::BIK_OS, QStringLiteral("@s15"));
        if (owner && !profile.geneColumns)
            d.column(QStringLiteral("RASA"), P::RASA, QStringLiteral("@s19"));
        cattle::addSireBreedMark(d, CalvingListView::Bull, R::BIKOVI::Field::RASA);
        if (profile.geneColumns) {
            const QString genes = QStringLiteral("UDEO GENA");
            d.column(QStringLiteral("RASA"), P::GR1, QStringLiteral("@s3")).group = genes;
            d.column(QStringLiteral("%"), P::GPR1, QStringLiteral("@n6.2b")).group = genes;
            d.column(QStringLiteral("RASA"), P::GR2, QStringLiteral("@s3")).group = genes;
            d.column(QStringLiteral("%"), P::GPR2, QStringLiteral("@n6.2b")).group = genes;
        } else if (all) {
            d.column(QStringLiteral("RASA"), P::RASA, QStringLiteral("@s19"));
        }
    }
    d.column(QStringLiteral("KNJ"), P::PREKNJIGA, QStringLiteral("@s3"));
    cattle::addRegisterText(d, P::REGISTAR2, P::KNJIGA, P::GODREG, P::REGBR);
    d.column(QStringLiteral("TBRT"), P::TBRT, QStringLiteral("@s5"));
    d.column(QStringLiteral("ID Teleta"), P::ID_TELETA, owner ? QStringLiteral("@s13") : profile.calfIdPicture);
    d.column(QStringLiteral("P"), P::POL, QStringLiteral("@s1"));
    if (!sire) {
        d.column(QStringLiteral("TTT"), P::TTT, QStringLiteral("@n2"));
        d.column(QStringLiteral("OT"), P::OT, QStringLiteral("@n1B"));
        d.column(QStringLiteral("OTT"), P::OTT, QStringLiteral("@n1B"));
    }
    if (!owner) {
        d.column(QStringLiteral("VLASNIK"), R::VLASNICI::Field::IME, QStringLiteral("@s25"), T::Owner);
        d.column(QStringLiteral("MESTO"), R::MESTA::Field::NAZIV, QStringLiteral("@s25"), T::Place);
    }
    if (!owner || profile.ownerListCowBreed)
        d.column(QStringLiteral("RASA"), G::RASA, QStringLiteral("@s25"), T::Cow);
    if (all)
        d.column(QStringLiteral("jv"), P::JV, QStringLiteral("@s5"));
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    if (!sire)
        cattle::colourDeadCalves(d, P::STATUS_T, QStringLiteral("M"));

    if (owner) {
        d.order(QStringLiteral("&1) ID"), R::Promene::Key::Po_VDT).locatorField = P::DATUM_T;
        d.value(QStringLiteral("VLASNIK"), [owner = period.owner] { return QVariant(owner()); });
    } else {
        d.order(QStringLiteral("&1) ID"), R::Promene::Key::Po_DatumT);
    }
    d.value(QStringLiteral("ODDATUMA"), [from = period.from] { return QVariant(from()); });
    d.value(QStringLiteral("DODATUMA"), [to = period.to] { return QVariant(to()); });
    // A calving row has a calving date; the period's ends are included. The
    // upper end is written as NOT ... > so that the filter stays a range on
    // the date key: a comparison that a blank date passes (<=) would add an
    // IS NULL branch, and the engine would then sort the whole period.
    d.filter = QStringLiteral("PRO:DATUM_T > 0 AND PRO:DATUM_T >= ODDATUMA AND NOT PRO:DATUM_T > DODATUMA");
    if (owner)
        d.filter.prepend(QStringLiteral("PRO:SH_VLASNIKA = VLASNIK AND "));
    if (sire)
        d.filter.append(QStringLiteral(" AND PRO:ID_BIKA <> ''"));
    const QString store = profile.queryStore.isEmpty() ? calvingListName(kind) : profile.queryStore;
    d.query(store, sire ? registerCalvingsQuery(false, profile.upperQuery) : calvingListQuery(kind, profile));
    return d;
}

// ---- the print ----

// "SPISAK TELENJA" of every owner (owner and place in the columns, the count
// at the end) and of one owner (his name and place in the header), and
// "TELENJA (OTAC U EVIDENCIJI OOO)" (the sire's ID in place of the register
// number, the report date in the header); `ownerName`, `placeName` the owner's.
report::ColumnReport calvingListReport(cattle::CalvingListKind kind, const CalvingListProfile &profile,
                                       const QString &ownerName, const QString &placeName);
// Numbers the lines and computes the register text of each calving.
void numberCalvingLines(report::ViewReport &print);

// The print of `kind` over the program's period, narrowed by the calling
// list's `query` (empty: none); the owner is the session's VLASNICI buffer,
// his place its MESTA buffer.
template<class R>
std::unique_ptr<report::ViewReport> calvingListPrint(data::Session &session, cattle::CalvingListKind kind,
                                                     const CalvingListProfile &profile, const QString &query)
{
    using C = data::Condition;
    using P = typename R::Promene::Field;
    const auto &owner = session.record<typename R::VLASNICI>();
    const auto &place = session.record<typename R::MESTA>();
    auto print = std::make_unique<report::ViewReport>(
        session, R::Promene::def(), calvingListReport(kind, profile, owner.IME, place.NAZIV).definition());
    joinCalvingListTables<R>(print->view(), calvingListJoinsOwner(kind, profile));
    const ui::Period period = ui::AppState::instance().period();
    C filter = C::compare(0, P::DATUM_T, C::Op::Greater, 0) && C::between(0, P::DATUM_T, period.from, period.to);
    if (kind == cattle::CalvingListKind::Owner) {
        print->view().orderByKey(R::Promene::Key::Po_VDT);
        filter = C::compare(0, P::SH_VLASNIKA, C::Op::Equal, core::clipped(owner.SH_VLASNIKA)) && filter;
    } else {
        print->view().orderByKey(R::Promene::Key::Po_DatumT);
    }
    if (kind == cattle::CalvingListKind::SireInRecords)
        filter = filter && !C::compare(0, calvingSireIdField<R>(), C::Op::IsBlank);
    print->setBaseFilter(filter);
    numberCalvingLines(*print);
    print->request().pendingFilter = query;
    return print;
}

// ---- the calvings without a register number ----

// How a program shows the calvings of a period without a complete register
// number (the list edits them in place through `writeRow`).
struct WithoutNumberProfile
{
    QString idPicture = QStringLiteral("@s13");      // the cow's
    QString damIdPicture = QStringLiteral("@s12");   // her dam's
    QString calfIdPicture = QStringLiteral("@s13");
    // The print's pictures: its dates (the period's and the report day's
    // too), the running number, the calf's identifier and its weight.
    QString printDatePicture = QStringLiteral("@d6.");
    QString printNumberPicture = QStringLiteral("@n04");
    QString printCalfIdPicture = QStringLiteral("@s13");
    QString printWeightPicture = QStringLiteral("@n3");
    QString printSireTitle = QStringLiteral("Otac");   // the calf's sire's column on the print
    int printNameWidth = 0;   // the organisation's name on the print cut to it (0: whole)
    bool districtQuery = true;   // the query asks the place's district too
    bool upperQuery = true;      // every text item compared in capitals (else the owner's name only)
    bool fixedColumnsGrey = false;   // the columns not typed into are drawn in grey text
    bool printNeedsRows = false;     // "&ISPIS" is off while the list is empty
    std::function<data::Result(ui::RecordListView &, ui::RowWrite, const data::ViewRow *)> writeRow;
};

// The view's tables, in the order they are joined.
namespace WithoutNumberView {
enum : int { Calving = 0, Dam = 1, Owner = 2, Place = 3, Office = 4, District = 5, Assistant = 6 };
}

template<class R, class Target>
void joinWithoutNumberTables(Target &view)
{
    using J = data::View::Join;
    using P = typename R::Promene::Field;
    using V = typename R::VLASNICI::Field;
    using M = typename R::MESTA::Field;
    namespace T = WithoutNumberView;
    view.join(R::GRLA::def(), J::LeftOuter, {{P::IDG, R::GRLA::Field::IDG}});
    view.join(R::VLASNICI::def(), J::LeftOuter, {{P::SH_VLASNIKA, V::SH_VLASNIKA}});
    view.join(R::MESTA::def(), J::LeftOuter, {{V::SH_MESTA, M::SH_MESTA}}, T::Owner);
    view.join(R::Sluzbe::def(), J::LeftOuter, {{M::SH_SLUZBE, R::Sluzbe::Field::SH_SLUZBE}}, T::Place);
    view.join(R::Trezor::def(), J::LeftOuter, {{M::SHTREZORA, R::Trezor::Field::SHTREZORA}}, T::Place);
    view.join(R::Asist::def(), J::LeftOuter, {{V::SHASIST, R::Asist::Field::SHASIST}}, T::Owner);
}

// The list's filter: a calving of the period with no hand-typed designation,
// lacking its book, year or number, of a cow not held by the pseudo-owner "999".
extern const char *const kWithoutNumberFilter;
// The list's buttons, period and the print's hand-over (the columns are the program's).
void finishWithoutNumberList(ui::ListDeclaration &d, const WithoutNumberProfile &profile);

template<class R>
ui::ListDeclaration withoutNumberList(const WithoutNumberProfile &profile)
{
    using P = typename R::Promene::Field;
    using G = typename R::GRLA::Field;
    namespace T = WithoutNumberView;
    ui::ListDeclaration l;
    l.template table<typename R::Promene>();
    l.title = QStringLiteral("TELENJA KOJA JOŠ NISU ZAVEDENA U REGISTAR");
    joinWithoutNumberTables<R>(l);
    l.editInPlace = true;
    l.headerSorting = true;
    l.column(QStringLiteral("ID BROJ"), P::IDG, profile.idPicture).editable = false;
    l.column(QStringLiteral("HB BROJ"), G::HB, QStringLiteral("@s10"), T::Dam);
    l.column(QStringLiteral("DATUM"), G::DATUM, QStringLiteral("@d5"), T::Dam);
    l.column(QStringLiteral("OTAC"), G::OTAC, QStringLiteral("@s15"), T::Dam);
    l.column(QStringLiteral("ID MAJKE"), G::IDM, profile.damIdPicture, T::Dam);
    l.column(QStringLiteral("DATUM"), P::DATUM_T, QStringLiteral("@d5"));
    l.column(QStringLiteral("OTAC"), P::BIK_OS, QStringLiteral("@s10"));
    l.column(QStringLiteral("KNJ"), P::PREKNJIGA, QStringLiteral("@s3"));
    cattle::addRegisterText(l, P::REGISTAR2, P::KNJIGA, P::GODREG, P::REGBR);
    l.column(QStringLiteral("TBRT"), P::TBRT, QStringLiteral("@s5"));
    l.column(QStringLiteral("ID Teleta"), P::ID_TELETA, profile.calfIdPicture);
    l.column(QStringLiteral("P"), P::POL, QStringLiteral("@s1"));
    l.column(QStringLiteral("TTT"), P::TTT, QStringLiteral("@n2"));
    l.column(QStringLiteral("OT"), P::OT, QStringLiteral("@n1b"));
    l.column(QStringLiteral("OTT"), P::OTT, QStringLiteral("@n1b"));
    l.column(QStringLiteral("VLASNIK"), R::VLASNICI::Field::IME, QStringLiteral("@s25"), T::Owner);
    l.column(QStringLiteral("MESTO"), R::MESTA::Field::NAZIV, QStringLiteral("@s25"), T::Place);
    l.column(QStringLiteral("RASA"), G::RASA, QStringLiteral("@s25"), T::Dam);
    for (ui::ListColumn &c : l.columns) {
        if (c.table != T::Calving)
            c.editable = false;
        if (profile.fixedColumnsGrey && !(c.editable && c.table == T::Calving && c.field >= 0))
            c.colours = [](const ui::RecordListView &, const data::ViewRow &) {
                return ui::RowColours{.text = QColor(128, 128, 128)};
            };
    }
    l.order(QStringLiteral("&1) ID"), R::Promene::Key::Po_DatumT);
    finishWithoutNumberList(l, profile);
    return l;
}

// "TELENJA KOJA NISU ZAVEDENA U REGISTAR" over the program's period.
report::ReportDefinition withoutNumberReport(const WithoutNumberProfile &profile);
// Numbers the lines and the register texts of the print.
void numberWithoutNumberLines(report::ViewReport &print);

template<class R>
std::unique_ptr<report::ViewReport> withoutNumberPrint(data::Session &s, const WithoutNumberProfile &profile,
                                                       const QString &query = QString())
{
    using C = data::Condition;
    using P = typename R::Promene::Field;
    namespace T = WithoutNumberView;
    const ui::Period p = ui::AppState::instance().period();
    auto print = std::make_unique<report::ViewReport>(s, R::Promene::def(), withoutNumberReport(profile));
    joinWithoutNumberTables<R>(print->view());
    print->view().orderByKey(R::Promene::Key::Po_DatumT);
    print->setBaseFilter(C::between(T::Calving, P::DATUM_T, p.from, p.to)
                         && (C::compare(T::Dam, R::GRLA::Field::SH_VLASNIKA, C::Op::IsBlank)
                             || C::compare(T::Dam, R::GRLA::Field::SH_VLASNIKA, C::Op::NotEqual, QStringLiteral("999")))
                         && C::compare(T::Calving, P::REGISTAR2, C::Op::IsBlank)
                         && (C::compare(T::Calving, P::KNJIGA, C::Op::IsBlank)
                             || C::compare(T::Calving, P::GODREG, C::Op::Equal, 0)
                             || C::compare(T::Calving, P::REGBR, C::Op::Equal, 0)));
    numberWithoutNumberLines(*print);
    print->request().pendingFilter = query;
    return print;
}

} // namespace cattle
