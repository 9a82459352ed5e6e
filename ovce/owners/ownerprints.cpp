#include "ownerprints.h"

#include "ovceowners.h"

#include "common/owners/flockowners.h"

#include "common/applications/subsidysettings.h"
#include "common/letters/letterprint.h"
#include "common/letters/letterqueue.h"
#include "common/letters/ownercontract.h"
#include "common/letters/ownerformreport.h"
#include "common/owners/centralholdings.h"
#include "common/owners/holdinglistwindow.h"
#include "common/owners/organisationlink.h"
#include "common/owners/ownerlistprint.h"
#include "common/owners/ownerquery.h"
#include "common/owners/registrylink.h"
#include "ovce_dict/tables/Asist.h"
#include "ovce_dict/tables/GOOLOG.h"
#include "ovce_dict/tables/HIDOVI.h"
#include "ovce_dict/tables/IZVSTAV.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/METODE.h"
#include "ovce_dict/tables/OOO.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/Trezor.h"
#include "ovce_dict/tables/Ugovori.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "ovce_dict/tables/pkpoIN.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using report::Band;
using report::Item;
using C = data::Condition;
using J = data::View::Join;
using V = VLASNICI::Field;
using K = ui::ProcedureKind;
using S = ui::SessionUse;

QString setting(const char *name)
{
    return ui::AppState::instance().setting(QString::fromLatin1(name)).trimmed();
}

QStringList organisationLines()
{
    return {setting("NAZIVFIRME"), setting("ADRESA"), setting("MESTO")};
}

int workingYear()
{
    bool ok = false;
    const int year = setting("GODINA").toInt(&ok);
    return ok ? year : 0;
}

// The data sheet: the organisation, the title, then each caption at 23 mm and
// its values at 56 mm (or where noted), 12 points.
report::ReportDefinition dataSheetDefinition()
{
    report::ReportDefinition def(u"IspisPodatakaV"_s);
    def.page.margins = QMarginsF(6, 6, 6, 6);
    Band &d = def.addBand(Band::detail(231));
    const double organisation[] = {2, 7, 12};
    for (int i = 0; i < 3; ++i)
        d.add(Item::field(3, organisation[i], QString::fromLatin1(i == 0 ? "NAZIVFIRME" : i == 1 ? "ADRESAFIRME" : "MESTOFIRME"),
                          u"@s64"_s)
                  .points(10));
    d.add(Item::text(64, 51, u"PODACI O VLASNIKU - ODGAJIVAČU"_s).points(10).bold());
    struct Value
    {
        double x;
        const char *field, *picture;
    };
    const struct
    {
        double y;
        const char *caption;
        QList<Value> values;
    } lines[] = {{70, "Prezime i ime:", {{56, "IME", "@s30"}}},
                 {79, "Ime oca:", {{56, "IMEOCA", "@s20"}}},
                 {88, "JMBG:", {{56, "JMBG", "@N013"}}},
                 {97, "Adresa:", {{56, "ADRESA", "@s30"}}},
                 {107, "Mesto:", {{56, "MES:NAZIV", "@s25"}}},
                 {116, "Lična karta:", {{56, "LK", "@s11"}, {85, "SUP", "@s25"}}},
                 {125, "HID:", {{56, "HID1", "@s12"}, {92, "HID2", "@s12"}, {132, "HID3", "@s12"}}},
                 {134, "BPG:", {{56, "BPG", "@N012"}}},
                 {143, "PIB:", {{56, "PIB", "@s14"}}},
                 {153, "eMail:", {{56, "EMAIL", "@s50"}}},
                 {165, "Banka:", {{56, "BANKA", "@s25"}}},
                 {174, "Tekući račun:", {{56, "RACUN", "@s21"}}},
                 {184, "Telefoni:", {{56, "TELEFON1", "@s11"}, {84, "TELEFON2", "@s11"}}},
                 {193, "Broj ugovora:", {{56, "BROJUGOVORA", "@s9"}}},
                 {203, "Datum ugovora:", {{56, "DATUMUGOVORA", "@d5b"}}},
                 {212, "Vrsta ugovora:", {{56, "UGO:NAZIVUGOVORA", "@s30"}}}};
    for (const auto &line : lines) {
        d.add(Item::text(23, line.y, QString::fromUtf8(line.caption)).points(12));
        for (const Value &v : line.values) {
            Item value = Item::field(v.x, line.y, QString::fromLatin1(v.field), QString::fromLatin1(v.picture)).points(12);
            if (QByteArray(v.field) == "EMAIL")
                value.width(108);
            d.add(value);
        }
    }
    d.add(Item::field(56, 219, u"MET:OPISMETODE"_s, u"@s60"_s).points(12));
    return def;
}

ui::ResponseCode run(report::ViewReport &print, const ui::ProcedureCall &call)
{
    return reportui::runReport(print.controller(), print.request(), call.caller);
}

QString ownerInBuffer(const ui::ProcedureCall &call)
{
    return call.session->record<VLASNICI>().SH_VLASNIKA;
}

} // namespace

QString listedPlace(const ui::ProcedureCall &call)
{
    return common::listedPlace(call, call.session->record<MESTA>().SH_MESTA);
}

std::unique_ptr<report::ViewReport> ownerListReport(data::Session &session, OwnerList kind, const QString &place,
                                                   const QString &query)
{
    const struct
    {
        const char *name;
        int order;
    } kinds[] = {{"IspisVlasnikaIme", VLASNICI::Key::PO_IMENU},
                 {"IspisVlasnikaSifra", VLASNICI::Key::PO_SHVLASNIKA},
                 {"IspisVlasnikaMesto", VLASNICI::Key::PO_SHMESTA}};
    const auto &k = kinds[int(kind)];
    return common::ownerListPrint<VLASNICI, MESTA, Asist, Trezor, Sluzbe, HIDOVI>(
        session, ownerProfile(),
        {.name = QString::fromLatin1(k.name), .order = k.order, .place = kind == OwnerList::OfPlace ? place : QString(),
         .species = u"OVCE"_s, .organisation = organisationLines(), .query = query});
}

std::unique_ptr<report::ViewReport> ownerDataSheet(data::Session &session, const QString &code)
{
    auto print = std::make_unique<report::ViewReport>(session, VLASNICI::def(), dataSheetDefinition());
    data::View &view = print->view();
    view.join(METODE::def(), J::LeftOuter, {{V::SHMETODE, METODE::Field::SHMETODE}});
    view.join(Ugovori::def(), J::LeftOuter, {{V::SH_UGOVORA, Ugovori::Field::SH_UGOVORA}});
    view.join(MESTA::def(), J::LeftOuter, {{V::SH_MESTA, MESTA::Field::SH_MESTA}});
    print->setBaseFilter(C::compare(0, V::SH_VLASNIKA, C::Op::Equal, code.trimmed()));
    const QStringList organisation = organisationLines();
    print->setStartValues({{u"NAZIVFIRME"_s, organisation.value(0)},
                           {u"ADRESAFIRME"_s, organisation.value(1)},
                           {u"MESTOFIRME"_s, organisation.value(2)}});
    (void)session.access<HIDOVI>().open();
    data::Session *s = &session;
    print->onRecord([s](report::ReportEngine &engine, const report::Row &row) {
        const QStringList holdings = common::ownerHoldingIds(*s, u"HIDOVI"_s, row.value(u"SH_VLASNIKA"_s).toString(), 3);
        for (int i = 0; i < 3; ++i)
            engine.setValue(u"HID%1"_s.arg(i + 1), holdings.value(i));
    });
    return print;
}

std::unique_ptr<report::ViewReport> ownerForm(data::Session &session, const QString &name, const QString &code,
                                             const common::SubsidyCalculation &calculation)
{
    using F = common::OfficialForm;
    common::OwnerFormPrint p{.name = name, .options = {.animalKind = u"OVCE"_s, .species = u"OVACA"_s}, .owner = code,
                             .organisation = setting("NAZIVFIRME"), .year = workingYear(), .calculation = calculation};
    if (name == u"Ispis_koo_ovce"_s) {
        p.form = F::Coordination;
        p.draw = &common::addFlockCheckForm;
    } else if (name == u"IspisPodsticaj"_s) {
        p.form = F::Subsidy;
    } else if (name == u"IspisPodsticajAP"_s) {
        p.form = F::SubsidyCalculated;
    }
    return common::ownerFormReport<VLASNICI, MESTA, Sluzbe, HIDOVI>(session, p);
}

common::SubsidyCalculation &subsidyCalculation()
{
    static common::SubsidyCalculation values;
    return values;
}

QByteArray ownerContract(data::Session &session)
{
    return common::flockOwnerContract<OwnerTables>(session);
}

void registerOwnerPrints(ui::ProcedureRegistry &r)
{
    const std::pair<const char *, OwnerList> lists[] = {
        {"IspisVlasnikaIme", OwnerList::ByName}, {"IspisVlasnikaSifra", OwnerList::ByCode},
        {"IspisVlasnikaMesto", OwnerList::OfPlace}};
    for (const auto &[name, kind] : lists)
        r.add(QString::fromLatin1(name), K::Report, S::CallersSession, [kind](const ui::ProcedureCall &call) {
            const QString place = kind == OwnerList::OfPlace ? listedPlace(call) : QString();
            auto print = ownerListReport(*call.session, kind, place, common::takeListQuery(*call.session));
            return run(*print, call);
        });
    r.add(u"IspisPodatakaV"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        auto print = ownerDataSheet(*call.session, ownerInBuffer(call));
        return run(*print, call);
    });
    for (const char *name : {"Ispis_koo_ovce", "IspisZahtevZem", "IspisPodsticaj"})
        r.add(QString::fromLatin1(name), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
            auto print = ownerForm(*call.session, call.name, ownerInBuffer(call));
            return run(*print, call);
        });
    // The priced request asks its figures first; its copies are its run's alone.
    r.add(u"IspisPodsticajAP"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        ui::ProcedureRegistry &procedures = call.frame ? call.frame->procedures() : ui::ProcedureRegistry::program();
        if (procedures.call(u"PostavkePodsticaj"_s, ui::RequestCode::None, call, call.caller) != ui::ResponseCode::Completed)
            return ui::ResponseCode::Cancelled;
        auto print = ownerForm(*call.session, call.name, ownerInBuffer(call), subsidyCalculation());
        return run(*print, call);
    });
    r.add(u"PostavkePodsticaj"_s, K::PlainWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        const int animals = call.session ? call.session->record<IZVSTAV>().BROJ_GRLA : 0;
        return common::subsidySettings(call.caller, subsidyCalculation(), animals, core::Decimal::fromUnits(700000, 2))
                   ? ui::ResponseCode::Completed
                   : ui::ResponseCode::Cancelled;
    });
}

} // namespace ovce
