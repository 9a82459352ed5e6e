#include "applications.h"

#include "dialogparts.h"

#include "common/applications/applicant.h"
#include "families/cattle/applications/applicantsources.h"
#include "families/cattle/applications/applicationform.h"
#include "common/frame/dateentry.h"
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
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

using namespace Qt::StringLiterals;

namespace krave::herdbook {

namespace {

using report::Item;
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

} // namespace

const common::applications::ApplicantTables &applicantTables()
{
    static const apps::ApplicantTables tables = [] {
        apps::ApplicantTables t = common::cattle::cattleApplicantTables<GRLA, Osemen, Promene, HIDOVI>();
        t.calfDays = 183;
        return t;
    }();
    return tables;
}

std::unique_ptr<report::ViewReport> applicationReport(data::Session &s, ApplicationBreed breed, bool legalEntity,
                                                     qint32 reportDay)
{
    const Member &m = memberOf(breed);
    const QString name = u"IspisPrijave"_s + QString::fromUtf16(m.code) + (legalEntity ? u"_P"_s : QString());
    report::ReportDefinition def(name);
    report::Band &page = def.addBand(report::Band::detail(270));
    // The form as vector art: its frame, heading and blocks.
    page.add(Item::box(0, 0, 198, 268, 0.4));
    page.add(report::Item::text(10, 4, u"ПРИЈАВА"_s).bold());
    page.add(Item::text(10, 10, u"ЗА УПИС У РЕГИСТАР ОДГАЈИВАЧА КВАЛИТЕТНИХ ПРИПЛОДНИХ ГОВЕДА "_s
                                    + QString::fromUtf16(m.title) + u" РАСЕ"_s).bold());
    page.add(Item::text(4, 20, legalEntity ? u"ПОДАЦИ О ПРАВНОМ ЛИЦУ"_s : u"ПОДАЦИ О ОДГАЈИВАЧУ"_s).bold());
    double y = 26;
    auto row = [&](const QString &label, Item value) {
        apps::labelledLine(page, 4, y, label, std::move(value), 194);
        y += 6;
    };
    auto field = [](const QString &f, const QString &picture) { return Item::field(0, 0, f, picture); };
    if (legalEntity) {
        row(u"Пун назив:"_s, field(u"VLA:IME"_s, u"@s40"_s));
        row(u"Директор:"_s, field(u"VLA:DIREKTOR"_s, u"@s30"_s));
        row(u"Адреса:"_s, field(u"VLA:ADRESA"_s, u"@s25"_s));
        row(u"Место:"_s, field(u"MES:NAZIV"_s, u"@s25"_s));
        row(u"Општина:"_s, field(u"MES:OPSTINA"_s, u"@s25"_s));
        row(u"Регион:"_s, field(u"TRE:NAZIV"_s, u"@s30"_s));
        row(u"Матични број:"_s, field(u"VLA:JMBG"_s, u"@s13"_s));
        row(u"ПИБ:"_s, field(u"VLA:PIB"_s, u"@s13"_s));
    } else {
        row(u"Име:"_s, field(u"APPIME"_s, u"@s30"_s));
        row(u"Презиме:"_s, field(u"APPPREZIME"_s, u"@s30"_s));
        row(u"Адреса:"_s, field(u"VLA:ADRESA"_s, u"@s25"_s));
        row(u"Место:"_s, field(u"MES:NAZIV"_s, u"@s25"_s));
        row(u"Општина/Регион:"_s, field(u"OPSTINAREGION"_s, u"@s50"_s));
    }
    row(u"Телефон:"_s, field(u"VLA:TELEFON1"_s, u"@s10"_s));
    row(u"Мобилни телефон:"_s, field(u"VLA:TELEFON2"_s, u"@s10"_s));
    row(u"E-mail:"_s, field(u"VLA:EMAIL"_s, u"@s50"_s));
    y += 3;
    page.add(Item::text(4, y, u"ПОДАЦИ О ГАЗДИНСТВУ"_s).bold());
    y += 6;
    row(u"БПГ:"_s, field(u"VLA:BPG"_s, u"@n012"_s));
    row(u"Адреса БПГ:"_s, field(u"ADRESABPG"_s, u"@s60"_s));
    for (int i = 1; i <= 3; ++i) {
        row(u"ХИД %1:"_s.arg(i), field(u"HID_%1"_s.arg(i), u"@s12"_s));
        row(u"Адреса ХИД %1:"_s.arg(i), field(u"ADRESAHID_%1"_s.arg(i), u"@s60"_s));
    }
    y += 3;
    page.add(Item::text(4, y, u"БРОЈНО СТАЊЕ"_s).bold());
    y += 6;
    const struct { const char16_t *label, *field; } counts[] = {
        {u"Краве:", u"BROJKRAVA"}, {u"   уписане у део Б (ХБ):", u"BROJHB"}, {u"   уписане у део Ц (РБ):", u"BROJRB"},
        {u"Јунице:", u"BROJJUNICA"}, {u"   стеоне јунице:", u"BROJSTEONIHJ"}, {u"Телад:", u"BROJTELADI"},
        {u"Укупно:", u"BROJGRLA"}};
    for (const auto &c : counts)
        row(QString::fromUtf16(c.label), field(QString::fromUtf16(c.field), u"@n7"_s));
    y += 3;
    row(u"Начин држања:"_s, field(u"VLA:NACINDRZANJA"_s, u"@s60"_s));
    row(u"Систем муже:"_s, field(u"VLA:SISTEMMUZE"_s, u"@s60"_s));
    row(u"Контролу спроводи:"_s, field(u"ODGAJIVAC"_s, u"@s20"_s));
    page.add(Item::field(110, y - 6, u"DODATAK"_s, u"@s40"_s));
    row(u"Одгајивачки програм:"_s, field(u"METODA"_s, u"@s90"_s));
    row(u"Основна организација:"_s, Item::text(0, 0, ui::AppState::instance().setting(u"NAZIVFIRME"_s)));
    row(u"Регионална организација:"_s, field(u"SLU:NAZIV1"_s, u"@s30"_s));
    row(u"Датум попуњавања:"_s, Item::text(0, 0, core::Picture::cached(u"@d6."_s).format(reportDay)));

    auto print = std::make_unique<report::ViewReport>(s, VLASNICI::def(), def);
    common::cattle::selectApplicant<VLASNICI, METODE, MESTA, Sluzbe, Trezor>(*print, s);
    const QString breedCode = QString::fromUtf16(m.code);
    const QString method = u"MET:"_s + QString::fromLatin1(m.method);
    data::Session *session = &s;
    print->onRecord([session, breedCode, method, reportDay](report::ReportEngine &e, const report::Row &row) {
        apps::setApplicantValues(e, row, *session, applicantTables(), breedCode, reportDay, 3);
        e.setValue(u"ADRESABPG"_s, (clipped(row.value(u"ADRESA"_s).toString()) + u", "_s
                                    + clipped(row.value(u"MES:NAZIV"_s).toString())).left(60));
        e.setValue(u"METODA"_s, clipped(row.value(method).toString()));
    });
    return print;
}

namespace {

// "IZBOR PRIJAVE".
class ApplicationChoice : public ui::WindowController
{
public:
    explicit ApplicationChoice(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        ui::AppState &state = ui::AppState::instance();
        const DialogPage d = dialogPage(u"IZBOR PRIJAVE"_s);
        m_day = dateRow(d, 0, u"Datum popunjavanja:"_s, u"DANAS"_s, state.today(), false);
        auto options = [&](const QString &title, const QStringList &texts, int row) {
            auto *box = new QGroupBox(title, d.page);
            auto *layout = new QHBoxLayout(box);
            auto *group = new QButtonGroup(box);
            for (int i = 0; i < texts.size(); ++i) {
                auto *b = new QRadioButton(texts[i], box);
                b->setChecked(i == 0);
                group->addButton(b, i);
                layout->addWidget(b);
            }
            d.grid->addWidget(box, row, 0, 1, 3);
            return group;
        };
        m_breed = options(u"IZABERI RASU"_s, {u"HF"_s, u"SIM"_s, u"BS"_s}, 1);
        m_person = options(u"IZABERI..."_s, {u"FIZIČKO LICE"_s, u"PRAVNO LICE"_s}, 2);
        d.grid->addWidget(new QLabel(clipped(session()->record<VLASNICI>().IME), d.page), 3, 0, 1, 3);
        setWidget(d.page);
        connect(d.ok, &QPushButton::clicked, this, [this] { print(); });
        finishOn(d.cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    // A date that does not read is refused naming the field and the window
    // stays: taken as no date, the application would print as of another day.
    void print()
    {
        const core::TypedValue day = m_day->read(u"Datum popunjavanja");
        if (!day) {
            ui::showRefusal(m_day, day.refusal);
            return;
        }
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        if (day.day() != 0)
            p.reportDate = day.day();
        state.setPeriod(p);
        auto report = applicationReport(*session(), kMembers[qMax(0, m_breed->checkedId())].breed,
                                        m_person->checkedId() == 1, p.reportDate);
        reportui::runReportPreview(report->controller(), report->request(), window());
        finish(ui::ResponseCode::Completed);
    }

    common::DateEntry *m_day = nullptr;
    QButtonGroup *m_breed = nullptr;
    QButtonGroup *m_person = nullptr;
};

} // namespace

void registerApplications(ui::ProcedureRegistry &registry)
{
    registry.add(u"IzborPrijave"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new ApplicationChoice(call))->execute(); });
    for (const Member &m : kMembers) {
        for (const bool legal : {false, true}) {
            const QString name = u"IspisPrijave"_s + QString::fromUtf16(m.code) + (legal ? u"_P"_s : QString());
            registry.add(name, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                         [breed = m.breed, legal](const ui::ProcedureCall &call) {
                             const ui::Period p = ui::AppState::instance().period();
                             auto report = applicationReport(*call.session, breed, legal,
                                                             p.reportDate ? p.reportDate : ui::AppState::instance().today());
                             return reportui::runReportPreview(report->controller(), report->request(), call.caller);
                         });
        }
    }
}

} // namespace krave::herdbook
