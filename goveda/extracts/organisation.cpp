#include "organisation.h"

#include "animaljoins.h"
#include "extractrun.h"

#include "common/extracts/orders.h"
#include "common/owners/owneroptions.h"
#include "goveda/registry/animallist.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace goveda::extracts {

namespace {

namespace ex = common::extracts;
using F = GRLA::Field;

const QString kHerdBook = u"GRL:HB <> '' AND GRL:HB <> '.' AND GRL:JUNICA = 0 AND GRL:STATUS <> 'I' AND GRL:FLAG2 = 0"_s;

class BrowseIzvod : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = u"IZVOD IZ MATIČNE EVIDENCIJE"_s;
        joinAnimalView(d);
        d.filter = kHerdBook;
        d.column(u"IDG"_s, F::IDG, u"@s14"_s);
        d.column(u"TETOVIR"_s, F::TETOVIR_GR, u"@s13"_s);
        d.column(u"VLASNIK"_s, VLASNICI::Field::IME, u"@s25"_s, AnimalView::Owner);
        d.column(u"IME GRLA"_s, F::IME_GRLA, u"@s20"_s);
        d.column(u"RASA"_s, F::RASA, u"@s25"_s);
        d.column(u"HB"_s, F::HB, u"@s10"_s);
        d.column(u"M. BR."_s, F::MATBR, u"@n06"_s);
        d.column(u"DATUM"_s, F::DATUM, u"@D5"_s);
        d.column(u"Knjiga"_s, F::KNJIGA, u"@s3"_s);
        d.column(u"GOD."_s, F::GODREG, u"@n04"_s);
        d.column(u"REG.BR."_s, F::REGBR, u"@n_5b"_s);
        d.column(u"OTAC"_s, F::OTAC, u"@s15"_s);
        d.column(u"TM"_s, F::TM, u"@s13"_s);
        d.column(u"IDM"_s, F::IDM, u"@s13"_s);
        d.column(u"HB Majke"_s, F::HBMAJKE, u"@s10"_s);
        d.column(u"Sluzba"_s, Sluzbe::Field::SH_SLUZBE, u"@n02"_s, AnimalView::Office);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.order(u"&1) ID"_s, GRLA::Key::Po_IDG);
        d.order(u"&2) TETOVIR"_s, GRLA::Key::PO_TG);
        d.order(u"&3) VLASNIK"_s, GRLA::Key::Po_Vlasniku);
        d.order(u"4) Maticni broj"_s, GRLA::Key::Po_MatBr, ui::LocatorKind::Step);
        d.query(u"BrowseGrla"_s, extractQueryFields(false));
        d.total(u"UKGRLA"_s, ui::ListTotal::Count).caption = u"Grla:"_s;
        d.showTotals(u"@n-14"_s, QString(), false);
        d.action({.name = u"extract"_s, .text = u"IZVOD (za OOO)"_s, .procedure = u"IzvodZaOOO"_s});
        d.action({.name = u"certificates"_s, .text = u"MATIČNI LISTOVI"_s, .procedure = u"IspisMLooo_pdf"_s});
        d.action({.name = u"extract300"_s, .text = u"IZVOD 300 (za OOO)"_s, .procedure = u"Izvod300"_s});
    }
};

ui::ResponseCode extractForOrganisation(const ui::ProcedureCall &call)
{
    data::Session &s = *call.session;
    const common::OwnerOptions options = common::ownerOptions();
    ExtractRun run;
    run.layout = organisationExtractLayout(options.withDate ? ui::AppState::instance().period().reportDate : 0);
    run.lines = [&s, options](data::Result *error) { return organisationExtractLines(s, options.withNumber, error); };
    return runExtractProcedure(call, run);
}

} // namespace

QList<ex::ExtractLine> organisationExtractLines(data::Session &s, bool byNumber, data::Result *error)
{
    data::Result r;
    QList<ex::ExtractLine> lines = ex::organisationLines(s, byNumber, &r);
    if (r)
        r = ex::withBullMatings(s, lines, u"1 = 1"_s);
    for (ex::ExtractLine &l : lines)
        sireAsNamed(l);
    if (error)
        *error = r;
    return lines;
}

ExtractPrintLayout organisationExtractLayout(qint32 signatureDay)
{
    ExtractPrintLayout l;
    l.name = u"IzvodZaOOO"_s;
    l.perOwner = false;
    l.threeSignatures = true;
    l.signatureDay = signatureDay;
    l.sireWidth = 35;
    l.damHeading = u"Мајка: тетовир број и ГМЕ број и део"_s;
    l.firstAnimalHeading = u"Број краве у ГМЕ"_s;
    l.firstDamHeading = u"Мајка: тетовир број и ХБ"_s;
    return l;
}

void registerOrganisationExtract(ui::ProcedureRegistry &registry)
{
    registry.add(u"BrowseIzvod"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession, &ui::ListWindow::run<BrowseIzvod>);
    registry.add(u"IzvodZaOOO"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &extractForOrganisation);
}

} // namespace goveda::extracts
