#include "applications.h"

#include "common/applications/applicant.h"
#include "families/cattle/applications/applicantsources.h"
#include "families/cattle/applications/applicationchoice.h"
#include "families/cattle/applications/applicationform.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/METODE.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"


using namespace Qt::StringLiterals;

namespace krave::herdbook {

namespace {

namespace apps = common::applications;

struct Member
{
    ApplicationBreed breed;
    const char16_t *code;       // the breed the counts select
    const char16_t *title;      // the breed on the form
    const char *method;         // the breeding-programme text of METODE
};

const Member kMembers[] = {
    {ApplicationBreed::HF, u"HF", u"ХОЛШТАЈН-ФРИЗИЈСКЕ", "OPISHF"},
    {ApplicationBreed::SIM, u"SIM", u"СИМЕНТАЛСКЕ", "OPISSIM"},
    {ApplicationBreed::BS, u"BS", u"СМЕЂЕ АЛПСКЕ", "OPISW"},
};

const Member &memberOf(ApplicationBreed breed)
{
    for (const Member &m : kMembers) {
        if (m.breed == breed)
            return m;
    }
    return kMembers[0];
}

using core::clipped;

QString applicationName(const Member &m, bool legalEntity)
{
    return u"IspisPrijave"_s + QString::fromUtf16(m.code) + (legalEntity ? u"_P"_s : QString());
}

// The blocks of the form, from the breeder's data to the breeding organisation's.
void applicationBlocks(cattle::applications::FormPage &f, bool legalEntity, qint32 reportDay)
{
    if (legalEntity) {
        f.heading(u"ПОДАЦИ О ПРАВНОМ ЛИЦУ"_s);
        f.line(u"Пун назив:"_s, u"VLA:IME"_s, u"@s40"_s);
        f.line(u"Директор:"_s, u"VLA:DIREKTOR"_s, u"@s30"_s);
        f.line(u"Адреса:"_s, u"VLA:ADRESA"_s, u"@s25"_s);
        f.blank(u"Одговорно лице:"_s);
        f.line(u"Место:"_s, u"MES:NAZIV"_s, u"@s25"_s);
        f.line(u"Општина:"_s, u"MES:OPSTINA"_s, u"@s25"_s);
        f.line(u"Регион:"_s, u"TRE:NAZIV"_s, u"@s30"_s);
        f.line(u"Матични број:"_s, u"VLA:JMBG"_s, u"@s13"_s);
        f.line(u"ПИБ:"_s, u"VLA:PIB"_s, u"@s13"_s);
    } else {
        f.heading(u"ПОДАЦИ О ОДГАЈИВАЧУ"_s);
        f.line(u"Име:"_s, u"APPIME"_s, u"@s30"_s);
        f.line(u"Презиме:"_s, u"APPPREZIME"_s, u"@s30"_s);
        f.line(u"Адреса:"_s, u"VLA:ADRESA"_s, u"@s25"_s);
        f.line(u"Место:"_s, u"MES:NAZIV"_s, u"@s25"_s);
        f.line(u"Општина/Регион:"_s, u"OPSTINAREGION"_s, u"@s50"_s);
    }
    f.line(u"Телефон:"_s, u"VLA:TELEFON1"_s, u"@s10"_s);
    f.line(u"Мобилни телефон:"_s, u"VLA:TELEFON2"_s, u"@s10"_s);
    f.line(u"E-mail:"_s, u"VLA:EMAIL"_s, u"@s50"_s);
    // The association is filled in by hand: its membership and its name.
    f.blank(u"Члан удружења одгајивача:"_s);
    f.blank(u"Назив удружења:"_s);
    f.heading(u"ПОДАЦИ О ГАЗДИНСТВУ"_s);
    f.line(u"БПГ:"_s, u"VLA:BPG"_s, u"@n012"_s);
    f.line(u"Адреса БПГ:"_s, u"ADRESABPG"_s, u"@s60"_s);
    for (int i = 1; i <= 3; ++i) {
        f.line(u"ХИД %1 (адреса и место):"_s.arg(i), u"HID_%1"_s.arg(i), u"@s12"_s);
        f.beside(80, u"ADRESAHID_%1"_s.arg(i), u"@s60"_s);
    }
    f.heading(u"БРОЈНО СТАЊЕ"_s);
    f.blank(u"Приплодни бикови (тестирани и у тесту):"_s);
    const struct { const char16_t *label, *field; } counts[] = {
        {u"Краве:", u"BROJKRAVA"}, {u"   уписане у део Б (ХБ):", u"BROJHB"}, {u"   уписане у део Ц (РБ):", u"BROJRB"},
        {u"Јунице:", u"BROJJUNICA"}, {u"   стеоне јунице:", u"BROJSTEONIHJ"}, {u"Телад:", u"BROJTELADI"},
        {u"Укупно:", u"BROJGRLA"}};
    for (const auto &c : counts)
        f.line(QString::fromUtf16(c.label), QString::fromUtf16(c.field), u"@n7"_s);
    f.heading(u"ОДГАЈИВАЧКИ ПРОГРАМ"_s);
    f.line(u"Начин држања:"_s, u"VLA:NACINDRZANJA"_s, u"@s60"_s);
    f.line(u"Систем муже:"_s, u"VLA:SISTEMMUZE"_s, u"@s60"_s);
    f.line(u"Контролу спроводи:"_s, u"ODGAJIVAC"_s, u"@s20"_s);
    f.beside(110, u"DODATAK"_s, u"@s40"_s);
    f.line(u"Одгајивачки циљ и методе:"_s, u"METODA"_s, u"@s90"_s);
    f.heading(u"ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s);
    f.blank(u"Претходна основна организација:"_s);
    f.text(u"Основна организација:"_s, ui::AppState::instance().setting(u"NAZIVFIRME"_s));
    f.line(u"Регионална организација:"_s, u"SLU:NAZIV1"_s, u"@s30"_s);
    f.text(u"Датум попуњавања:"_s, core::Picture::cached(u"@d6."_s).format(reportDay));
}

} // namespace

const common::applications::ApplicantTables &applicantTables()
{
    static const apps::ApplicantTables tables = [] {
        apps::ApplicantTables t = cattle::cattleApplicantTables<GRLA, Osemen, Promene, HIDOVI>();
        t.calfDays = 183;
        return t;
    }();
    return tables;
}

std::unique_ptr<report::ViewReport> applicationReport(data::Session &s, ApplicationBreed breed, bool legalEntity,
                                                     qint32 reportDay)
{
    const Member &m = memberOf(breed);
    report::ReportDefinition def(applicationName(m, legalEntity));
    def.title = u"VLASNICI Report"_s;
    // The form as vector art: its frame, heading and blocks.
    cattle::applications::drawApplication(
        def, u"ЗА УПИС У РЕГИСТАР ОДГАЈИВАЧА КВАЛИТЕТНИХ ПРИПЛОДНИХ ГОВЕДА "_s + QString::fromUtf16(m.title) + u" РАСЕ"_s, 18,
        [&](cattle::applications::FormPage &f) { applicationBlocks(f, legalEntity, reportDay); });

    auto print = std::make_unique<report::ViewReport>(s, VLASNICI::def(), def);
    cattle::selectApplicant<VLASNICI, METODE, MESTA, Sluzbe, Trezor>(*print, s);
    const QString breedCode = QString::fromUtf16(m.code);
    const QString method = u"MET:"_s + QString::fromLatin1(m.method);
    data::Session *session = &s;
    print->onRecord([session, breedCode, method, reportDay](report::ReportEngine &e, const report::Row &row) {
        cattle::applications::setApplicantValues(e, row, *session, applicantTables(), breedCode, reportDay, 3);
        e.setValue(u"ADRESABPG"_s, core::joinedPresent({clipped(row.value(u"ADRESA"_s).toString()),
                                                        clipped(row.value(u"MES:NAZIV"_s).toString())},
                                                       {u", "_s})
                                       .left(60));
        e.setValue(u"METODA"_s, clipped(row.value(method).toString()));
    });
    return print;
}

data::Result applicantReadable(data::Session &s, ApplicationBreed breed, qint32 reportDay)
{
    return cattle::applications::applicantReadable(s, applicantTables(), s.record<VLASNICI>().SH_VLASNIKA,
                                                   QString::fromUtf16(memberOf(breed).code), reportDay, 3);
}

void registerApplications(ui::ProcedureRegistry &registry)
{
    // "IZBOR PRIJAVE" offers the three breeds as options and prints the
    // member of the breed and the kind of person chosen.
    cattle::ApplicationChoiceValues choice;
    for (const Member &m : kMembers)
        choice.breedOptions << QString::fromUtf16(m.code);
    choice.ownerName = [](data::Session &s) { return clipped(s.record<VLASNICI>().IME); };
    choice.reportDateTodayOnOpen = true;
    choice.application = [](const cattle::ApplicationChoice &c) {
        return applicationName(kMembers[c.breedOption], c.legalEntity);
    };
    cattle::registerApplicationChoice(registry, std::move(choice));
    for (const Member &m : kMembers) {
        for (const bool legal : {false, true}) {
            registry.add(applicationName(m, legal), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                         [breed = m.breed, legal](const ui::ProcedureCall &call) {
                             const ui::Period p = ui::AppState::instance().period();
                             const qint32 day = p.reportDate ? p.reportDate : ui::AppState::instance().today();
                             if (const data::Result r = applicantReadable(*call.session, breed, day); !r) {
                                 ui::MessageBox::show(cattle::applications::applicantUnread(r), call.name,
                                                      ui::MessageIcon::Error, u"&OK"_s, 1, false, call.caller);
                                 return ui::ResponseCode::Cancelled;
                             }
                             auto report = applicationReport(*call.session, breed, legal, day);
                             return reportui::runReportPreview(report->controller(), report->request(), call.caller);
                         });
        }
    }
}

} // namespace krave::herdbook
