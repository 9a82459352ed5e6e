// The calvings of a period that have no complete register number yet
// (TelenjaBez), corrected in place before a closing, and their print
// (IspisTelenjaBez).

#include "procedures.h"
#include "reviewprints.h"

#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"

#include "krave/calvings/calvings.h"
#include "common/calvings/calvingrules.h"
#include "common/calvings/calvingsave.h"
#include "common/owners/ownerquery.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/tablerelations.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace krave {

namespace {

using J = data::View::Join;
using report::Item;
using K = ui::ProcedureKind;
using S = ui::SessionUse;

// The view's tables, in the order they are joined.
enum WithoutNumberTable { Calving = 0, Dam = 1, Owner = 2, Place = 3, Office = 4, District = 5, Assistant = 6 };

QString dayText(qint32 day)
{
    return core::Picture::cached(QStringLiteral("@d6.")).format(day);
}

// A calving of the period with no hand-typed designation, lacking its book,
// year or number, of a dam not held by the pseudo-owner "999".
const QString kWithoutNumber = QStringLiteral(
    "PRO:DATUM_T >= OdDatuma AND PRO:DATUM_T <= DoDatuma AND GRL:SH_VLASNIKA <> '999' AND PRO:REGISTAR2 = ''"
    " AND (PRO:KNJIGA = '' OR PRO:GODREG = 0 OR PRO:REGBR = 0)");

// The joins every reader of these calvings shares.
template<class Declaration>
void joinTables(Declaration &view)
{
    view.join(GRLA::def(), J::LeftOuter, {{Promene::F::IDG, GRLA::F::IDG}});
    view.join(VLASNICI::def(), J::LeftOuter, {{Promene::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    view.join(MESTA::def(), J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}}, Owner);
    view.join(Sluzbe::def(), J::LeftOuter, {{MESTA::F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}}, Place);
    view.join(Trezor::def(), J::LeftOuter, {{MESTA::F::SHTREZORA, Trezor::F::SHTREZORA}}, Place);
    view.join(Asist::def(), J::LeftOuter, {{VLASNICI::F::SHASIST, Asist::F::SHASIST}}, Owner);
}

QVariant designation(const ui::RecordListView &list, const data::ViewRow &row)
{
    const data::View &v = list.view();
    return common::registerDesignation(v.value(row, Calving, Promene::F::REGISTAR2).toString(),
                                       v.value(row, Calving, Promene::F::KNJIGA).toString(),
                                       v.value(row, Calving, Promene::F::GODREG).toInt(),
                                       v.value(row, Calving, Promene::F::REGBR).toInt());
}

// An edit in place passes the calving checks (the register's lock day, the
// assistant's rights) and writes the calving row alone.
data::Result writeCalving(ui::RecordListView &list, ui::RowWrite write, const data::ViewRow *stored)
{
    data::Session &s = list.session();
    common::CalvingWrite w;
    w.kind = write == ui::RowWrite::Insert   ? common::CalvingWriteKind::Insert
             : write == ui::RowWrite::Change ? common::CalvingWriteKind::Change
                                             : common::CalvingWriteKind::Delete;
    w.storedDay = stored ? list.view().value(*stored, Calving, Promene::F::DATUM_T).toInt() : 0;
    w.day = s.record<Promene>().DATUM_T;
    w.ownerAssistant = stored ? list.view().value(*stored, Owner, VLASNICI::F::SHASIST).toInt() : 0;
    w.followUps = false;
    data::TableRelations &rows = s.relations<Promene>();
    w.writeRow = [&rows, write] {
        return write == ui::RowWrite::Insert ? rows.insert() : write == ui::RowWrite::Change ? rows.update() : rows.remove();
    };
    common::CalvingSave service(s);
    if (write == ui::RowWrite::Insert && s.record<Promene>().RECID.trimmed().isEmpty())
        s.record<Promene>().RECID = service.newRowId(ui::AppState::instance().today());
    const common::CalvingSaveResult r = service.save(w, registerLockDay(), calvingUser());
    if (!r.saved())
        return r.result ? data::Result(data::Error(-1, r.message)) : r.result;
    return {};
}

ui::ListDeclaration withoutNumberList()
{
    using P = Promene::F;
    ui::ListOf<Promene> l;
    l.title = QStringLiteral("TELENJA KOJA JOŠ NISU ZAVEDENA U REGISTAR");
    joinTables(l);
    const ui::ViewTable<GRLA> dam{Dam};
    const ui::ViewTable<VLASNICI> owner{Owner};
    const ui::ViewTable<MESTA> place{Place};
    l.editInPlace = true;
    l.headerSorting = true;
    l.column(QStringLiteral("ID BROJ"), P::IDG, QStringLiteral("@s13")).editable = false;
    l.column(dam, QStringLiteral("HB BROJ"), GRLA::F::HB, QStringLiteral("@s10"));
    l.column(dam, QStringLiteral("DATUM"), GRLA::F::DATUM, QStringLiteral("@d5"));
    l.column(dam, QStringLiteral("OTAC"), GRLA::F::OTAC, QStringLiteral("@s15"));
    l.column(dam, QStringLiteral("ID MAJKE"), GRLA::F::IDM, QStringLiteral("@s12"));
    l.column(QStringLiteral("DATUM"), P::DATUM_T, QStringLiteral("@d5"));
    l.column(QStringLiteral("OTAC"), P::BIK_OS, QStringLiteral("@s10"));
    l.column(QStringLiteral("KNJ"), P::PREKNJIGA, QStringLiteral("@s3"));
    ui::ListColumn &reg = l.computed(QStringLiteral("Registar"), QString(), QStringLiteral("@s14"));
    reg.value = &designation;
    l.column(QStringLiteral("TBRT"), P::TBRT, QStringLiteral("@s5"));
    l.column(QStringLiteral("ID Teleta"), P::ID_TELETA, QStringLiteral("@s13"));
    l.column(QStringLiteral("P"), P::POL, QStringLiteral("@s1"));
    l.column(QStringLiteral("TTT"), P::TTT, QStringLiteral("@n2"));
    l.column(QStringLiteral("OT"), P::OT, QStringLiteral("@n1b"));
    l.column(QStringLiteral("OTT"), P::OTT, QStringLiteral("@n1b"));
    l.column(owner, QStringLiteral("VLASNIK"), VLASNICI::F::IME, QStringLiteral("@s25"));
    l.column(place, QStringLiteral("MESTO"), MESTA::F::NAZIV, QStringLiteral("@s25"));
    l.column(dam, QStringLiteral("RASA"), GRLA::F::RASA, QStringLiteral("@s25"));
    for (ui::ListColumn &c : l.columns) {
        if (c.table != Calving)
            c.editable = false;
    }
    l.order(QStringLiteral("&1) ID"), Promene::Key::Po_DatumT);
    l.value(QStringLiteral("OdDatuma"), [] { return QVariant(ui::AppState::instance().period().from); });
    l.value(QStringLiteral("DoDatuma"), [] { return QVariant(ui::AppState::instance().period().to); });
    l.filter = kWithoutNumber;
    l.writeRow = &writeCalving;
    const auto q = [](const char *title, const char *field, const char *picture) {
        return ui::QueryField{QString::fromUtf8(title), QString::fromUtf8(field), QString::fromUtf8(picture)};
    };
    l.query(QStringLiteral("SpisakPrvotelki"),
            {q("VLASNIK", "UPPER(VLA:IME)", "@s25"), q("MESTO", "MES:NAZIV", "@s25"), q("ŠIFRA SLUŽBE", "SLU:Sh_Sluzbe", "@n02"),
             q("RASA", "GRL:RASA", "@s25"), q("SIFRA KNJIGE", "PRO:Knjiga", "@s3"), q("GODREG", "PRO:GODREG", "@n4"),
             q("REGBR", "PRO:REGBR", "@n5b"), q("PreKnjiga", "PRO:PreKnjiga", "@s3"), q("Sifra trezora", "TRE:ShTrezora", "@n3"),
             q("NAZIV TREZORA", "TRE:NAZIV", "@s30"), q("SIFRA ASISTENTA", "ASI:ShAsist", "@n3"),
             q("IME ASISTENTA", "ASI:NAZIV", "@s30"), q("ŠIFRA VLASNIKA", "PRO:Sh_Vlasnika", "@s4"), q("POL", "PRO:POL", "@s1"),
             q("PARITET", "PRO:PARITET", "@n2"), q("DATUM OSEM.", "PRO:DAT_OS", "@d5"), q("ŠIFRA MESTA", "PRO:Sh_Mesta", "@s5")});
    l.prepare(QStringLiteral("UnosPerioda"), nullptr);
    l.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
              .run = [](ui::ListWindow &list, const data::FilterExpression &query) {
                  common::handListQuery(*list.session(), query.text());
                  list.callProcedure(QStringLiteral("IspisTelenjaBez"));
                  (void)common::takeListQuery(*list.session());
              },
              .needsRows = false});
    ui::ListDeclaration d = std::move(l);
    return d;
}

class TelenjaBez : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override { d = withoutNumberList(); }

    int startup() override
    {
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        const ui::Period p = ui::AppState::instance().period();
        auto *period = new QLabel(QStringLiteral("PERIOD: %1 - %2").arg(dayText(p.from), dayText(p.to)));
        period->setObjectName(QStringLiteral("period"));
        topArea()->addWidget(period);
        return 0;
    }
};

} // namespace

namespace registers {

std::unique_ptr<report::ViewReport> withoutNumberPrint(data::Session &s)
{
    const ui::AppState &state = ui::AppState::instance();
    const ui::Period p = state.period();
    QStringList address;
    for (const char *name : {"Adresa", "Mesto", "Telefoni"}) {
        const QString v = state.setting(QString::fromLatin1(name)).trimmed();
        if (!v.isEmpty())
            address << v;
    }
    const QList<report::Column> cols = {
        {QStringLiteral("RB"), QStringLiteral("REDNI"), QStringLiteral("@n04"), 0},
        {QStringLiteral("ID"), QStringLiteral("IDG"), QStringLiteral("@s13"), 10},
        {QStringLiteral("PODACI O GRLU\nHB broj"), QStringLiteral("GRL:HB"), QStringLiteral("@s10"), 36},
        {QStringLiteral("\nTetovir broj"), QStringLiteral("GRL:TETOVIR_GR"), QStringLiteral("@s13"), 56},
        {QStringLiteral("\nDatum rođenja"), QStringLiteral("GRL:DATUM"), QStringLiteral("@d6."), 80},
        {QStringLiteral("\nOtac"), QStringLiteral("GRL:OTAC"), QStringLiteral("@s15"), 100},
        {QStringLiteral("\nTetovir majke"), QStringLiteral("GRL:TM"), QStringLiteral("@s13"), 126},
        {QStringLiteral("PODACI O TELETU\nDatum teljenja"), QStringLiteral("DATUM_T"), QStringLiteral("@d6."), 150},
        {QStringLiteral("\nOtac"), QStringLiteral("BIK_OS"), QStringLiteral("@s15"), 172},
        {QStringLiteral("\nRegistarski broj"), QStringLiteral("REGISTAR"), QStringLiteral("@s14"), 198},
        {QStringLiteral("\nTetovir"), QStringLiteral("TBRT"), QStringLiteral("@s5"), 224},
        {QStringLiteral("\nID teleta"), QStringLiteral("ID_TELETA"), QStringLiteral("@s13"), 236},
        {QStringLiteral("\nPOL"), QStringLiteral("POL"), QStringLiteral("@s1"), 260},
        {QStringLiteral("\nMASA"), QStringLiteral("TTT"), QStringLiteral("@n3"), 268},
        {QStringLiteral("VLASNIK\nPrezime i ime"), QStringLiteral("VLA:IME"), QStringLiteral("@s25"), 280},
        {QStringLiteral("\nMesto"), QStringLiteral("MES:NAZIV"), QStringLiteral("@s25"), 326}};
    report::ColumnReport columns{
        .name = QStringLiteral("IspisTelenjaBez"),
        .orientation = QPageLayout::Landscape,
        .headerHeight = 36,
        .header = {Item::text(0, 0, state.setting(QStringLiteral("NAZIVFIRME")).trimmed()),
                   Item::text(0, 5, address.join(QStringLiteral(", "))),
                   Item::text(0, 10, QStringLiteral("%1 do %2").arg(dayText(p.from), dayText(p.to))),
                   report::titleText(80, 14, QStringLiteral("TELENJA KOJA NISU ZAVEDENA U REGISTAR")),
                   Item::text(280, 14, QStringLiteral("datum: %1").arg(dayText(p.reportDate ? p.reportDate : state.today())))},
        .titleY = 22,
        .columns = cols};
    report::ReportDefinition def = columns.definition();
    def.page.size = QPageSize::A3;
    auto print = std::make_unique<report::ViewReport>(s, Promene::def(), def);
    joinTables(print->view());
    print->view().orderByKey(Promene::Key::Po_DatumT);
    using C = data::Condition;
    print->setBaseFilter(C::between(Calving, Promene::F::DATUM_T, p.from, p.to)
                         && C::compare(Dam, GRLA::F::SH_VLASNIKA, C::Op::NotEqual, QStringLiteral("999"))
                         && C::compare(Calving, Promene::F::REGISTAR2, C::Op::IsBlank)
                         && (C::compare(Calving, Promene::F::KNJIGA, C::Op::IsBlank)
                             || C::compare(Calving, Promene::F::GODREG, C::Op::Equal, 0)
                             || C::compare(Calving, Promene::F::REGBR, C::Op::Equal, 0)));
    print->onRecord([](report::ReportEngine &e, const report::Row &row) {
        e.setValue(QStringLiteral("REDNI"), e.value(QStringLiteral("REDNI")).toInt() + 1);
        e.setValue(QStringLiteral("REGISTAR"),
                   common::registerDesignation(row.value(QStringLiteral("REGISTAR2")).toString(),
                                               row.value(QStringLiteral("KNJIGA")).toString(),
                                               row.value(QStringLiteral("GODREG")).toInt(),
                                               row.value(QStringLiteral("REGBR")).toInt()));
    });
    return print;
}

void registerWithoutNumberProcedures(ui::ProcedureRegistry &r)
{
    r.add(QStringLiteral("TelenjaBez"), K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return (new TelenjaBez(call))->execute(); });
    r.add(QStringLiteral("IspisTelenjaBez"), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        auto print = withoutNumberPrint(*call.session);
        print->request().pendingFilter = common::takeListQuery(*call.session);
        return reportui::runReport(print->controller(), print->request(), call.caller);
    });
}

} // namespace registers

} // namespace krave
