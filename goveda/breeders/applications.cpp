// The owner's forms over the owner row (with the method, place, office and
// district); the applications' herd counts and holdings come from
// common/applications with the males apart and the calves of the 183 days
// up to the date of filling, that day's 183rd included.

#include "applications.h"
#include "breeders_p.h"

#include "families/cattle/applications/applicantsources.h"
#include "families/cattle/applications/applicationform.h"
#include "common/frame/dateentry.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/HIDOVI.h"
#include "goveda_dict/tables/METODE.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/core/clippedtext.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using report::Item;
namespace apps = common::applications;

// The forms and what sets each apart.
struct FormLayout
{
    OwnerForm form;
    const char *name;
    bool legal;
    bool breedLine;
};

const FormLayout kForms[] = {
    {.form = OwnerForm::ApplicationF, .name = "IspisPrijaveF", .legal = false, .breedLine = true},
    {.form = OwnerForm::ApplicationFA, .name = "IspisPrijaveFA", .legal = false, .breedLine = false},
    {.form = OwnerForm::ApplicationP, .name = "IspisPrijaveP", .legal = true, .breedLine = true},
    {.form = OwnerForm::ApplicationPA, .name = "IspisPrijavePA", .legal = true, .breedLine = false},
};

const FormLayout &layoutOf(OwnerForm form)
{
    for (const FormLayout &l : kForms)
        if (l.form == form)
            return l;
    return kForms[0];
}

// The page's lines from y downwards.
class FormPage
{
public:
    explicit FormPage(report::Band &band, double y) : m_band(band), m_y(y) {}

    void heading(const QString &text)
    {
        m_y += 2;
        m_band.add(Item::text(4, m_y, text).bold());
        m_y += 5;
    }
    void line(const QString &label, const QString &field, const QString &picture)
    {
        apps::labelledLine(m_band, 4, m_y, label, Item::field(0, 0, field, picture), 194);
        m_y += 5;
    }
    // A value on the previous line, from `x`.
    void beside(double x, const QString &field, const QString &picture)
    {
        m_band.add(Item::field(x, m_y - 5, field, picture));
    }
    void text(const QString &label, const QString &value)
    {
        apps::labelledLine(m_band, 4, m_y, label, Item::text(0, 0, value), 194);
        m_y += 5;
    }
    // A blank to fill in on the holding.
    void blank(const QString &label) { text(label, QString()); }

private:
    report::Band &m_band;
    double m_y;
};

void applicationPage(FormPage &f, const FormLayout &l)
{
    if (l.legal) {
        f.heading(u"ПОДАЦИ О ПРАВНОМ ЛИЦУ"_s);
        f.line(u"Пун назив:"_s, u"VLA:IME"_s, u"@s25"_s);
        f.line(u"Адреса:"_s, u"VLA:ADRESA"_s, u"@s25"_s);
        f.line(u"Место:"_s, u"MES:NAZIV"_s, u"@s25"_s);
        f.line(u"Општина:"_s, u"MES:OPSTINA"_s, u"@s25"_s);
        f.line(u"Регион:"_s, u"TRE:NAZIV"_s, u"@s30"_s);
        f.line(u"Матични број:"_s, u"VLA:JMBG"_s, u"@s13"_s);
        f.line(u"ПИБ:"_s, u"VLA:PIB"_s, u"@s13"_s);
        f.line(u"Директор:"_s, u"VLA:DIREKTOR"_s, u"@s30"_s);
        f.blank(u"Одговорно лице:"_s);
    } else {
        f.heading(u"ПОДАЦИ О ОДГАЈИВАЧУ"_s);
        f.line(u"Име:"_s, u"APPIME"_s, u"@s30"_s);
        f.line(u"Презиме:"_s, u"APPPREZIME"_s, u"@s30"_s);
        f.line(u"Адреса:"_s, u"VLA:ADRESA"_s, u"@s25"_s);
        f.line(u"Место:"_s, u"MES:NAZIV"_s, u"@s25"_s);
        f.line(u"Општина и регион:"_s, u"OPSTINAREGION"_s, u"@s50"_s);
    }
    f.line(u"Телефон:"_s, u"VLA:TELEFON1"_s, u"@s10"_s);
    f.line(u"Мобилни телефон:"_s, u"VLA:TELEFON2"_s, u"@s10"_s);
    f.line(u"Е-пошта:"_s, u"VLA:EMAIL"_s, u"@s50"_s);
    f.blank(u"Удружење одгајивача:"_s);
    if (l.breedLine)
        f.line(u"Раса:"_s, u"RASA"_s, u"@s25"_s);
    f.heading(u"ПОДАЦИ О ГАЗДИНСТВУ"_s);
    f.line(u"Број газдинства:"_s, u"VLA:BPG"_s, u"@N012"_s);
    for (int i = 1; i <= 2; ++i) {
        f.line(u"ХИД %1:"_s.arg(i), u"HID_%1"_s.arg(i), u"@s12"_s);
        f.line(u"Адреса ХИД %1:"_s.arg(i), u"ADRESAHID_%1"_s.arg(i), u"@s60"_s);
    }
    f.heading(u"БРОЈНО СТАЊЕ"_s);
    const struct { const char16_t *label, *field; } counts[] = {
        {u"Приплодни бикови (тестирани и у тесту):", u"BROJBIKOVA"}, {u"Краве укупно:", u"BROJKRAVA"},
        {u"   од тога ХБ:", u"BROJHB"}, {u"   од тога РБ:", u"BROJRB"}, {u"Јунице укупно:", u"BROJJUNICA"},
        {u"   од тога стеоне:", u"BROJSTEONIHJ"}, {u"Телад:", u"BROJTELADI"}, {u"Укупно:", u"BROJGRLA"}};
    for (const auto &c : counts)
        f.line(QString::fromUtf16(c.label), QString::fromUtf16(c.field), u"@n-7"_s);
    f.heading(u"ОДГАЈИВАЧКИ ПРОГРАМ"_s);
    f.line(u"Начин држања:"_s, u"VLA:NACINDRZANJA"_s, u"@s60"_s);
    f.line(u"Систем држања:"_s, u"VLA:SISTEMMUZE"_s, u"@s60"_s);
    f.line(u"Контрола продуктивности:"_s, u"ODGAJIVAC"_s, u"@s20"_s);
    f.beside(95, u"DODATAK"_s, u"@s40"_s);
    f.line(u"Одгајивачки циљ и методе:"_s, u"MET:OPISHF"_s, QString());
    f.heading(u"ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s);
    f.blank(u"Претходна:"_s);
    f.line(u"Основна:"_s, u"NAZIVFIRME"_s, u"@s64"_s);
    f.line(u"Регионална:"_s, u"SLU:NAZIV1"_s, u"@s30"_s);
    f.line(u"Датум попуњавања:"_s, u"DANAS"_s, u"@d5"_s);
}

report::ReportDefinition formDefinition(const FormLayout &l)
{
    report::ReportDefinition def(QString::fromLatin1(l.name));
    report::Band &page = def.addBand(report::Band::detail(270));
    page.add(Item::box(0, 0, 198, 268, 0.4));
    FormPage f(page, 22);
    page.add(Item::text(10, 4, u"ПРИЈАВА"_s).bold());
    page.add(Item::text(10, 10, l.breedLine ? u"ЗА УПИС У РЕГИСТАР ОДГАЈИВАЧА КВАЛИТЕТНИХ ПРИПЛОДНИХ ГОВЕДА ТОВНИХ РАСА"_s
                                            : u"ЗА УПИС У РЕГИСТАР ОДГАЈИВАЧА КВАЛИТЕТНИХ ПРИПЛОДНИХ ГОВЕДА АУТОХТОНИХ РАСА"_s)
                 .bold());
    applicationPage(f, l);
    page.add(Item::text(4, 248, u"Сагласан сам да се подаци из пријаве објаве."_s));
    page.add(Item::text(10, 258, u"Произвођач"_s)).add(Item::text(130, 258, u"Основна одгајивачка организација"_s));
    return def;
}

} // namespace

const common::applications::ApplicantTables &applicantTables()
{
    static const apps::ApplicantTables tables = [] {
        apps::ApplicantTables t = common::cattle::cattleApplicantTables<GRLA, Osemen, Promene, HIDOVI>();
        t.animals.sex = QString::fromLatin1(GRLA::F::POL.def().column);
        t.maleSex = u"M"_s;
        t.bullsApart = true;
        t.calfDays = 184;
        return t;
    }();
    return tables;
}

QString ownerFormName(OwnerForm form)
{
    return QString::fromLatin1(layoutOf(form).name);
}

OwnerForm applicationForm(bool legalPerson, bool autochthonous)
{
    if (legalPerson)
        return autochthonous ? OwnerForm::ApplicationPA : OwnerForm::ApplicationP;
    return autochthonous ? OwnerForm::ApplicationFA : OwnerForm::ApplicationF;
}

std::unique_ptr<report::ViewReport> ownerFormReport(data::Session &s, OwnerForm form, const QString &breed, qint32 day)
{
    const FormLayout &l = layoutOf(form);
    auto print = std::make_unique<report::ViewReport>(s, VLASNICI::def(), formDefinition(l));
    common::cattle::selectApplicant<VLASNICI, METODE, MESTA, Sluzbe, Trezor>(*print, s);
    print->setStartValues({{u"NAZIVFIRME"_s, ui::AppState::instance().setting(u"NAZIVFIRME"_s).trimmed()},
                           {u"RASA"_s, breed}, {u"DANAS"_s, day}});
    data::Session *session = &s;
    print->onRecord([session, breed, day](report::ReportEngine &e, const report::Row &row) {
        apps::setApplicantValues(e, row, *session, applicantTables(), breed, day, 3);
    });
    return print;
}

namespace {

// "IZBOR PRIJAVE": the date of filling, the kind of person, the breed (from
// the breeds' list, or empty) and whether it is autochthonous.
class ApplicationChoice : public ui::WindowController
{
public:
    explicit ApplicationChoice(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        ui::AppState &state = ui::AppState::instance();
        auto *page = new QWidget;
        page->setObjectName(u"IzborPrijave"_s);
        page->setWindowTitle(u"IZBOR PRIJAVE"_s);
        auto *layout = new QVBoxLayout(page);
        auto *grid = new QGridLayout;
        layout->addLayout(grid);
        grid->addWidget(new QLabel(u"Datum popunjavanja:"_s), 0, 0);
        m_day = new common::DateEntry;
        m_day->setObjectName(u"DANAS"_s);
        m_day->setDay(state.today());
        grid->addWidget(m_day, 0, 1);
        auto *box = new QGroupBox(u"IZABERI..."_s);
        auto *options = new QHBoxLayout(box);
        m_person = new QButtonGroup(box);
        for (const char *text : {"FIZIČKO LICE", "PRAVNO LICE"}) {
            auto *b = new QRadioButton(QString::fromUtf8(text), box);
            b->setChecked(m_person->buttons().isEmpty());
            m_person->addButton(b, int(m_person->buttons().size()));
            options->addWidget(b);
        }
        grid->addWidget(box, 1, 0, 1, 3);
        grid->addWidget(new QLabel(u"RASA:"_s), 2, 0);
        m_breed = new QLineEdit(state.period().breed);
        m_breed->setObjectName(u"RASA"_s);
        m_breed->setMaxLength(25);
        grid->addWidget(m_breed, 2, 1);
        auto *lookup = new QToolButton;
        lookup->setObjectName(u"breedLookup"_s);
        lookup->setText(u"..."_s);
        grid->addWidget(lookup, 2, 2);
        m_autochthonous = new QCheckBox(u"Autohtona rasa"_s);
        m_autochthonous->setObjectName(u"AUT_RASA"_s);
        grid->addWidget(m_autochthonous, 3, 0, 1, 3);
        grid->addWidget(new QLabel(core::clipped(session()->record<VLASNICI>().IME)), 4, 0, 1, 3);
        auto *buttons = new QHBoxLayout;
        auto *ok = new QPushButton(u"&OK"_s);
        ok->setObjectName(u"ok"_s);
        ok->setDefault(true);
        auto *cancel = new QPushButton(u"&Cancel"_s);
        cancel->setObjectName(u"cancel"_s);
        auto *help = new QPushButton(u"&Help"_s);
        help->setObjectName(u"help"_s);
        buttons->addStretch();
        for (QPushButton *b : {ok, cancel, help})
            buttons->addWidget(b);
        layout->addLayout(buttons);
        setWidget(page);
        connect(lookup, &QToolButton::clicked, this, [this] { pickBreed(); });
        connect(ok, &QPushButton::clicked, this, [this] { print(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    bool breedKnown(const QString &breed)
    {
        data::Statement st(*session(), u"SELECT COUNT(*) FROM {Rase} WHERE UPPER(RASA) = UPPER(:rasa)"_s);
        st.bind(u"rasa"_s, breed);
        return st.exec() && st.next() && st.value(0).toInt() > 0;
    }

    // The breeds' list in select mode from the typed breed; a choice replaces it.
    bool pickBreed()
    {
        session()->record<Rase>().RASA = m_breed->text().trimmed();
        if (callProcedure(u"BrowseRase"_s, ui::RequestCode::Select) != ui::ResponseCode::Completed)
            return false;
        m_breed->setText(core::clipped(session()->record<Rase>().RASA));
        return true;
    }

    // A date that does not read is refused naming the field and the window
    // stays: taken as no date, the application would print as of another day.
    void print()
    {
        const core::TypedValue day = m_day->read(u"Datum popunjavanja");
        if (!day) {
            ui::showRefusal(m_day, day.refusal);
            return;
        }
        const QString breed = m_breed->text().trimmed();
        if (!breed.isEmpty() && !breedKnown(breed) && !pickBreed()) {
            m_breed->setFocus();
            return;
        }
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        if (day.day() != 0)
            p.reportDate = day.day();
        p.breed = m_breed->text().trimmed();
        state.setPeriod(p);
        callProcedure(ownerFormName(applicationForm(m_person->checkedId() == 1, m_autochthonous->isChecked())));
        finish(ui::ResponseCode::Completed);
    }

    common::DateEntry *m_day = nullptr;
    QButtonGroup *m_person = nullptr;
    QLineEdit *m_breed = nullptr;
    QCheckBox *m_autochthonous = nullptr;
};

} // namespace

namespace Internal {

void registerApplications(ui::ProcedureRegistry &registry)
{
    registry.add(u"IzborPrijave"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new ApplicationChoice(call))->execute(); });
    for (const FormLayout &l : kForms)
        registry.add(QString::fromLatin1(l.name), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [form = l.form](const ui::ProcedureCall &call) {
                         const ui::Period p = ui::AppState::instance().period();
                         const qint32 day = p.reportDate ? p.reportDate : ui::AppState::instance().today();
                         auto report = ownerFormReport(*call.session, form, p.breed, day);
                         return reportui::runReport(report->controller(), report->request(), call.caller);
                     });
}

} // namespace Internal

} // namespace goveda
