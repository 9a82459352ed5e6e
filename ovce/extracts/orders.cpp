#include "orders.h"
#include "extractprofile.h"

#include "ovce_dict/tables/Ovce.h"

#include "common/frame/ruminantsettings.h"

#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce::extracts {

namespace {

// "IZVOD": the owner's sheep that go on the extract (not left out of the shows or the
// extracts, not culled, with a herd-book number), counted under the list; "DOPUNA IZVODA"
// (`supplement`): those marked for the supplement.
class OwnerSheep : public ui::ListWindow
{
public:
    OwnerSheep(const ui::ProcedureCall &call, bool supplement) : ListWindow(call), m_supplement(supplement) {}

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using F = Ovce::F;
        m_owner = session()->record<IZVSTAV>().SH_VLASNIKA.trimmed();
        ui::ListOf<Ovce> d;
        d.title = m_supplement ? u"DOPUNA IZVODA"_s : u"IZVOD"_s;
        d.value(u"VLASNIK"_s, [this] { return m_owner; });
        d.filter = m_supplement ? u"OVC:SH_VLASNIKA = VLASNIK AND OVC:FLAG1 = 1"_s
                                : u"OVC:SH_VLASNIKA = VLASNIK AND (OVC:IzbaciSaSmotre=0 and OVC:DatumIzl=0 and "
                                  "OVC:HB<>'' and OVC:IzbaciSaIzvoda=0)"_s;
        d.order(u"&1) SMOTRA"_s, Ovce::Key::PO_SMOTRI).locatorField = F::POL.index;
        d.order(u"2) TETOVIR"_s, Ovce::Key::PO_VL_TET).locatorField = F::TETOVIR.index;
        d.order(u"3) ID"_s, Ovce::Key::PO_VL_ACS).locatorField = F::ACS.index;
        d.column(u"TETOVIR"_s, F::TETOVIR, u"@s12"_s);
        d.column(u"ID"_s, F::ACS, u"@s20"_s);
        d.column(u"KLJUC"_s, F::KLJUC, u"@n-14"_s);
        d.column(u"DATUM"_s, F::DATUM, u"@d5"_s);
        d.column(u"POL"_s, F::POL, u"@s1"_s);
        d.column(u"RASA"_s, F::RASA, u"@s25"_s);
        d.column(u"DEO"_s, F::DEO, u"@s1"_s);
        d.column(u"HB"_s, F::HB, u"@s13"_s);
        d.column(u"TETOVIR M"_s, F::TETOVIR_M, u"@s15"_s);
        d.column(u"TETOVIR O"_s, F::TETOVIR_O, u"@s15"_s);
        d.column(u"Red.br"_s, F::RBNASMOTRI, u"@n-6"_s).group = u"S M O T R A"_s;
        d.column(u"DATUM"_s, F::DATUMSMOTRE, u"@d5b"_s).group = u"S M O T R A"_s;
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.query(u"IzvodPoNalogu"_s, {{u"POL"_s, u"UPPER(OVC:POL)"_s, u"@s1"_s},
                                     {u"RASA"_s, u"UPPER(OVC:RASA)"_s, u"@s25"_s},
                                     {u"DEO"_s, u"UPPER(OVC:DEO)"_s, u"@s1"_s},
                                     {u"KLJUC"_s, u"UPPER(OVC:KLJUC)"_s, u"@n14"_s},
                                     {u"HB"_s, u"UPPER(OVC:HB)"_s, u"@s13"_s},
                                     {u"TETOVIR_M"_s, u"UPPER(OVC:TETOVIR_M)"_s, u"@s15"_s},
                                     {u"TETOVIR_O"_s, u"UPPER(OVC:TETOVIR_O)"_s, u"@s15"_s},
                                     {u"Red.br. na smotri"_s, u"UPPER(OVC:RBnaSmotri)"_s, u"@n6"_s}});
        d.total(u"BROJGRLA"_s, ui::ListTotal::Count).caption = u"Grla:"_s;
        d.showTotals(u"@n-9"_s, QString(), false);
        d.action({.name = u"print"_s, .text = u"&ISPIS (sa opcijom slanja)"_s, .procedure = m_supplement ? u"IspisDopunaNalog"_s : u"IspisIzvodaNalog"_s,
                  .withCurrentRow = true});
        declaration = d;
    }

private:
    bool m_supplement;
    QString m_owner;
};

class IzvodPoNalogu : public OwnerSheep
{
public:
    explicit IzvodPoNalogu(const ui::ProcedureCall &call) : OwnerSheep(call, false) {}
};

class DopunaPoNalogu : public OwnerSheep
{
public:
    explicit DopunaPoNalogu(const ui::ProcedureCall &call) : OwnerSheep(call, true) {}
};

} // namespace

const common::extracts::ExtractProfile &OvceOrders::profile()
{
    return extractProfile();
}

QString OvceOrders::organisationId()
{
    return ui::AppState::instance().setting(QString::fromLatin1(common::ruminantSettings::kRegistrationNumber)).trimmed();
}

void registerOrders(ui::ProcedureRegistry &registry)
{
    common::extracts::registerLineOrderWindows<OvceOrders>(registry);
    registry.add(u"IzvodPoNalogu"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 &ui::ListWindow::run<IzvodPoNalogu>);
    registry.add(u"DopunaPoNalogu"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 &ui::ListWindow::run<DopunaPoNalogu>);
}

} // namespace ovce::extracts
