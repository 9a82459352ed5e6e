// The applications over the owner row (with his place, its office and his
// method); the sheep are counted by one grouped statement restricted to the
// owner on the server, the first two breeds printed.

#include "applications.h"

#include "common/applications/applicant.h"
#include "common/frame/dateentry.h"
#include "ovce_dict/tables/HIDOVI.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/METODE.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "platform/core/serbiantext.h"
#include "platform/data/condition.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using report::Band;
using report::Item;

// Where a form prints each value (mm from the form's corner); x < 0: not printed.
struct At
{
    double x = -1, y = -1;
};

struct FormLayout
{
    ApplicationForm form;
    const char *name;
    const char *title;
    bool natural, autochthonous;
    At fullName, firstName, surname, director, registration, tax, address, place, office, phone, mail, mobile, bpg;
    double holdingX[3];
    double holdingY[3];
    At total;
    double breedX, breedY[2];
    double herdBookX, registerX, neitherX, yearlingsX, ramsX;
    At keeping, control, marking, method;
    double methodW, methodH;
    At organisation, regionalOffice, date;
    double signatureY;   // 0: the form carries its own
};

const FormLayout kForms[] = {
    {ApplicationForm::LegalPerson, "IspisPrijaveOP",
     "PRIJAVA ZA UPIS U REGISTAR ODGAJIVAČA KVALITETNIH PRIPLODNIH OVACA - PRAVNO LICE", false, false,
     {39, 30}, {}, {}, {119, 31}, {39, 40}, {111, 40}, {39, 44}, {129, 45}, {27, 49}, {132, 50}, {34, 55}, {132, 55},
     {23, 58}, {29, 84, 139}, {69, 74, 79}, {45, 101}, 82, {101, 108}, 101, 117, 133, 151, 167, {82, 117}, {140, 124},
     {155, 132}, {82, 147}, 98, 30, {82, 191}, {82, 201}, {71, 224}, 0},
    {ApplicationForm::LegalPersonAutochthonous, "IspisPrijaveOP_A",
     "PRIJAVA ZA UPIS U REGISTAR ODGAJIVAČA OVACA AUTOHTONIH RASA - PRAVNO LICE", false, true,
     {32, 31}, {}, {}, {118, 31}, {38, 40}, {110, 40}, {27, 45}, {128, 45}, {23, 50}, {131, 50}, {35, 55}, {131, 55},
     {23, 59}, {29, 83, 139}, {69, 74, 79}, {44, 108}, 82, {106, 114}, 104, -1, -1, 142, 122, {83, 130}, {139, 142},
     {154, 151}, {83, 172}, 95, 31, {83, 215}, {83, 225}, {70, 254}, 264},
    {ApplicationForm::NaturalPerson, "IspisPrijaveOF",
     "PRIJAVA ZA UPIS U REGISTAR ODGAJIVAČA KVALITETNIH PRIPLODNIH OVACA - FIZIČKO LICE", true, false,
     {}, {26, 35}, {118, 35}, {}, {}, {}, {26, 40}, {130, 40}, {26, 45}, {136, 45}, {}, {136, 49}, {26, 54},
     {31, 82, 140}, {64, 69, 74}, {42, 95}, 77, {92, 99}, 97, 114, 131, 149, 166, {77, 107}, {137, 118}, {153, 126},
     {77, 142}, 103, 31, {77, 187}, {77, 196}, {72, 220}, 0},
    {ApplicationForm::NaturalPersonAutochthonous, "IspisprijaveOF_A",
     "PRIJAVA ZA UPIS U REGISTAR ODGAJIVAČA OVACA AUTOHTONIH RASA - FIZIČKO LICE", true, true,
     {}, {26, 31}, {127, 31}, {}, {}, {}, {26, 36}, {127, 36}, {26, 41}, {132, 40}, {}, {132, 45}, {26, 50},
     {30, 83, 137}, {60, 65, 70}, {42, 99}, 78, {96, 103}, 103, -1, -1, 142, 122, {79, 119}, {137, 135}, {151, 144},
     {78, 165}, 102, 30, {78, 208}, {77, 218}, {70, 241}, 259},
};

const FormLayout &layoutOf(ApplicationForm form)
{
    return *std::find_if(std::begin(kForms), std::end(kForms), [form](const FormLayout &l) { return l.form == form; });
}

// The form: its title, a caption and a line under each of its values, the
// holdings' and breeds' tables, and on the autochthonous forms the signature lines.
report::ReportDefinition formDefinition(const FormLayout &l)
{
    report::ReportDefinition def(QString::fromLatin1(l.name));
    def.page.margins = QMarginsF(6, 6, 10, 16);
    Band &page = def.addBand(Band::pageHeader(275));
    page.add(Item::text(10, 12, QString::fromUtf8(l.title)).points(10).bold());
    const auto value = [&](At at, const QString &caption, const QString &field, const QString &picture, double width = 0) {
        if (at.x < 0)
            return;
        page.add(Item::text(std::max(0.0, at.x - 22), at.y, caption).points(6));
        page.add(Item::line(at.x, at.y + 4, at.x + (width > 0 ? width : 45), at.y + 4, 0.1));
        Item item = Item::field(at.x, at.y, field, picture).points(10);
        if (width > 0)
            item.width(width);
        page.add(item);
    };
    value(l.fullName, u"Pun naziv:"_s, u"VLA:IME"_s, u"@s25"_s);
    value(l.firstName, u"Ime:"_s, u"IME_O"_s, u"@s25"_s);
    value(l.surname, u"Prezime:"_s, u"PREZIME_O"_s, u"@s25"_s);
    value(l.director, u"Direktor:"_s, u"VLA:DIREKTOR"_s, u"@s25"_s);
    value(l.registration, u"Matični broj:"_s, u"VLA:JMBG"_s, u"@s13"_s);
    value(l.tax, u"PIB:"_s, u"VLA:PIB"_s, u"@s9"_s);
    value(l.address, u"Adresa:"_s, u"VLA:ADRESA"_s, u"@s25"_s, 56);
    value(l.place, u"Mesto/opština:"_s, u"MO"_s, u"@s40"_s);
    value(l.office, u"Regionalna org.:"_s, u"SLU:NAZIV1"_s, u"@s40"_s);
    value(l.phone, u"Telefon:"_s, u"VLA:TELEFON1"_s, u"@s10"_s);
    value(l.mail, u"E-mail:"_s, u"VLA:EMAIL"_s, u"@s40"_s);
    value(l.mobile, u"Mobilni:"_s, u"VLA:TELEFON2"_s, u"@s10"_s);
    value(l.bpg, u"BPG:"_s, u"VLA:BPG"_s, u"@s12"_s);
    for (int row = 0; row < 3; ++row) {
        page.add(Item::field(l.holdingX[0], l.holdingY[row], u"HID_%1"_s.arg(row + 1), u"@s20"_s).points(10));
        page.add(Item::field(l.holdingX[1], l.holdingY[row], u"HID_ADRESA_%1"_s.arg(row + 1), u"@s50"_s).points(10));
        page.add(Item::field(l.holdingX[2], l.holdingY[row], u"HID_MESTO_%1"_s.arg(row + 1), u"@s50"_s).points(10));
    }
    page.add(Item::box(l.holdingX[0] - 2, l.holdingY[0] - 6, 190 - l.holdingX[0], 21, 0.1));
    page.add(Item::text(l.holdingX[0], l.holdingY[0] - 5, u"HID"_s).points(6));
    value(l.total, u"Ukupno ovaca:"_s, u"UK_OVACA"_s, u"@n5b"_s);
    page.add(Item::text(l.breedX, l.breedY[0] - 6, u"Rasa"_s).points(6));
    const auto cell = [&](double x, const QString &caption, const char *field) {
        if (x < 0)
            return;
        page.add(Item::text(x, l.breedY[0] - 6, caption).points(6));
        for (int row = 0; row < 2; ++row)
            page.add(Item::field(x, l.breedY[row], u"%1_%2"_s.arg(QString::fromLatin1(field)).arg(row + 1), u"@n6b"_s)
                         .width(12)
                         .align(report::Align::Right)
                         .points(7));
    };
    for (int row = 0; row < 2; ++row)
        page.add(Item::field(l.breedX, l.breedY[row], u"RASAT_%1"_s.arg(row + 1), u"@s25"_s).width(19).points(7));
    cell(l.herdBookX, l.autochthonous ? u"Ovce"_s : u"Ovce HB"_s, "HB");
    cell(l.registerX, u"Ovce RB"_s, "RB");
    cell(l.neitherX, u"Bez HB/RB"_s, "BEZ");
    cell(l.yearlingsX, u"Šilježad"_s, "SILJEZE");
    cell(l.ramsX, u"Ovnovi"_s, "OVAN");
    value(l.keeping, u"Način držanja:"_s, u"VLA:NACINDRZANJA"_s, u"@s40"_s);
    value(l.control, u"Kontrolu vrši:"_s, u"KONTROLA"_s, u"@s20"_s);
    page.add(Item::text(l.marking.x, l.marking.y, u"matičar"_s).points(10));
    page.add(Item::text(l.method.x, l.method.y - 4, u"Odgajivački cilj i metode:"_s).points(6));
    page.add(Item::richTextField(l.method.x, l.method.y, l.methodW, l.methodH, u"MET:OPISW"_s)
                 .family(u"Microsoft Sans Serif"_s)
                 .points(7));
    value(l.organisation, u"Osnovna org.:"_s, u"NAZIVFIRME"_s, u"@s64"_s);
    value(l.regionalOffice, u"Regionalna org.:"_s, u"SLU:NAZIV1"_s, u"@s40"_s);
    value(l.date, u"Datum:"_s, u"DANAS"_s, u"@d5b"_s);
    if (l.signatureY > 0) {
        page.add(Item::line(21, l.signatureY, 86, l.signatureY)).add(Item::line(109, l.signatureY, 174, l.signatureY));
        page.add(Item::text(45, l.signatureY + 1, u"Odgajivač"_s))
            .add(Item::text(95, l.signatureY + 4, u"M.P."_s))
            .add(Item::text(114, l.signatureY + 1, u"Osnovna odgajivačka organizacija"_s));
    }
    def.addBand(Band::detail(0));
    def.addBand(Band::pageFooter(6)).items = {Item::text(150, 0, u"Strana"_s), Item::pageNumber(165, 0)};
    return def;
}

void setHoldings(report::ReportEngine &engine, data::Session &session, const QString &owner)
{
    data::Statement s(session, u"SELECT HID, HIDADRESA, HIDMESTO FROM {HIDOVI} WHERE SH_VLASNIKA = :owner ORDER BY HID"_s);
    s.bind(u"owner"_s, owner.trimmed());
    int n = 0;
    const bool read = bool(s.exec());
    for (; read && n < 3 && s.next(); ++n) {
        engine.setValue(u"HID_%1"_s.arg(n + 1), s.value(0).toString().trimmed());
        engine.setValue(u"HID_ADRESA_%1"_s.arg(n + 1), s.value(1).toString().trimmed());
        engine.setValue(u"HID_MESTO_%1"_s.arg(n + 1), s.value(2).toString().trimmed());
    }
    for (; n < 3; ++n)
        for (const char *f : {"HID_%1", "HID_ADRESA_%1", "HID_MESTO_%1"})
            engine.setValue(QString::fromLatin1(f).arg(n + 1), QString());
}

void setBreeds(report::ReportEngine &engine, const QList<BreedTally> &tally, bool autochthonous)
{
    qint64 total = 0;
    for (int row = 0; row < 2; ++row) {
        const BreedTally t = tally.value(row);
        const QString n = QString::number(row + 1);
        engine.setValue(u"RASAT_"_s + n, t.breed);
        engine.setValue(u"HB_"_s + n, autochthonous ? t.herdBook + t.register_ + t.neither : t.herdBook);
        engine.setValue(u"RB_"_s + n, t.register_);
        engine.setValue(u"BEZ_"_s + n, t.neither);
        engine.setValue(u"SILJEZE_"_s + n, t.yearlings);
        engine.setValue(u"OVAN_"_s + n, t.rams);
        total += t.total();
    }
    engine.setValue(u"UK_OVACA"_s, total);
}

// "IZBOR PRIJAVE": the kind of person, the autochthonous breeds, the breed
// and the date of the application (the program's breed and working date:
// what is typed stays in force).
class ApplicationChoice : public ui::WindowController
{
public:
    explicit ApplicationChoice(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        const ui::AppState &state = ui::AppState::instance();
        auto *page = new QWidget;
        page->setObjectName(u"IzborPrijave"_s);
        page->setWindowTitle(u"IZBOR PRIJAVE"_s);
        auto *layout = new QVBoxLayout(page);
        auto *box = new QGroupBox(u"Izaberi..."_s);
        auto *options = new QHBoxLayout(box);
        m_person = new QButtonGroup(box);
        for (const char *text : {"FIZIČKO LICE", "PRAVNO LICE"}) {
            auto *b = new QRadioButton(QString::fromUtf8(text), box);
            b->setObjectName(QString::fromUtf8(text));
            b->setChecked(m_person->buttons().isEmpty());
            m_person->addButton(b, int(m_person->buttons().size()));
            options->addWidget(b);
        }
        layout->addWidget(box);
        m_autochthonous = new QCheckBox(u"AUTOHTONE RASE"_s);
        m_autochthonous->setObjectName(u"ARASE"_s);
        layout->addWidget(m_autochthonous);
        auto *form = new QFormLayout;
        m_breed = new QLineEdit(state.period().breed);
        m_breed->setObjectName(u"RASA"_s);
        m_breed->setMaxLength(25);
        form->addRow(u"RASA:"_s, m_breed);
        m_day = new common::DateEntry;
        m_day->setObjectName(u"DANAS"_s);
        m_day->setDay(state.period().workingDate);
        form->addRow(u"DATUM PRIJAVE:"_s, m_day);
        layout->addLayout(form);
        auto *buttons = new QHBoxLayout;
        auto *ok = new QPushButton(u"&OK"_s);
        ok->setObjectName(u"ok"_s);
        ok->setToolTip(u"Accept operation"_s);
        ok->setDefault(true);
        auto *cancel = new QPushButton(u"&Cancel"_s);
        cancel->setObjectName(u"cancel"_s);
        cancel->setToolTip(u"Cancel Operation"_s);
        buttons->addStretch();
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        layout->addLayout(buttons);
        setWidget(page);
        connect(ok, &QPushButton::clicked, this, [this] { print(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    void print()
    {
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        p.breed = m_breed->text().trimmed();
        p.workingDate = m_day->day();
        state.setPeriod(p);
        callProcedure(applicationFormName(applicationForm(m_person->checkedId() == 0, m_autochthonous->isChecked())));
        finish(ui::ResponseCode::Completed);
    }

    QButtonGroup *m_person = nullptr;
    QCheckBox *m_autochthonous = nullptr;
    QLineEdit *m_breed = nullptr;
    common::DateEntry *m_day = nullptr;
};

} // namespace

QString applicationFormName(ApplicationForm form)
{
    return QString::fromLatin1(layoutOf(form).name);
}

ApplicationForm applicationForm(bool naturalPerson, bool autochthonous)
{
    if (naturalPerson)
        return autochthonous ? ApplicationForm::NaturalPersonAutochthonous : ApplicationForm::NaturalPerson;
    return autochthonous ? ApplicationForm::LegalPersonAutochthonous : ApplicationForm::LegalPerson;
}

QList<BreedTally> breedTally(data::Session &session, const QString &owner, const QString &breed)
{
    QList<BreedTally> out;
    if (!session.access<Ovce>().open())
        return out;
    // Yearlings first (either sex), then rams, then the ewes by their herd-book number.
    QString sql = u"SELECT RASA, "
                  u"SUM(CASE WHEN COALESCE(SILJEZE, 0) <> 0 THEN 1 ELSE 0 END), "
                  u"SUM(CASE WHEN COALESCE(SILJEZE, 0) = 0 AND POL = 'M' THEN 1 ELSE 0 END), "
                  u"SUM(CASE WHEN COALESCE(SILJEZE, 0) = 0 AND COALESCE(POL, '') <> 'M' AND COALESCE(HB, '') = '' THEN 1 ELSE 0 END), "
                  u"SUM(CASE WHEN COALESCE(SILJEZE, 0) = 0 AND COALESCE(POL, '') <> 'M' AND UPPER(%1) = 'RB' THEN 1 ELSE 0 END), "
                  u"COUNT(*) FROM {Ovce} WHERE SH_VLASNIKA = :owner AND COALESCE(IZBACISASMOTRE, 0) = 0 "
                  u"AND COALESCE(DATUMIZL, 0) = 0"_s.arg(session.dialect().substring(u"HB"_s, u"1"_s, u"2"_s));
    if (!breed.trimmed().isEmpty())
        sql += u" AND RASA = :breed"_s;
    data::Statement s(session, sql + u" GROUP BY RASA"_s);
    s.bind(u"owner"_s, owner.trimmed());
    if (!breed.trimmed().isEmpty())
        s.bind(u"breed"_s, breed.trimmed());
    if (!s.exec())
        return out;
    while (s.next()) {
        BreedTally t;
        t.breed = s.value(0).toString().trimmed();
        t.yearlings = s.value(1).toLongLong();
        t.rams = s.value(2).toLongLong();
        t.neither = s.value(3).toLongLong();
        t.register_ = s.value(4).toLongLong();
        t.herdBook = s.value(5).toLongLong() - t.yearlings - t.rams - t.neither - t.register_;
        out << t;
    }
    std::sort(out.begin(), out.end(),
              [](const BreedTally &a, const BreedTally &b) { return core::serbianCompare(a.breed, b.breed) < 0; });
    return out;
}

std::unique_ptr<report::ViewReport> applicationReport(data::Session &session, ApplicationForm form, const QString &code,
                                                     const QString &breed, qint32 day)
{
    using J = data::View::Join;
    using V = VLASNICI::Field;
    const FormLayout &l = layoutOf(form);
    auto print = std::make_unique<report::ViewReport>(session, VLASNICI::def(), formDefinition(l));
    data::View &view = print->view();
    const int place = view.join(MESTA::def(), J::LeftOuter, {{V::SH_MESTA, MESTA::Field::SH_MESTA}});
    view.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, place);
    view.join(METODE::def(), J::LeftOuter, {{V::SHMETODE, METODE::Field::SHMETODE}});
    print->setBaseFilter(data::Condition::compare(0, V::SH_VLASNIKA, data::Condition::Op::Equal, code.trimmed()));
    print->setStartValues({{u"NAZIVFIRME"_s, ui::AppState::instance().setting(u"NAZIVFIRME"_s).trimmed()}, {u"DANAS"_s, day}});
    (void)session.access<HIDOVI>().open();
    data::Session *s = &session;
    print->onRecord([s, breed, autochthonous = l.autochthonous](report::ReportEngine &engine, const report::Row &row) {
        const QString owner = row.value(u"VLA:SH_VLASNIKA"_s).toString();
        setHoldings(engine, *s, owner);
        engine.setValue(u"MO"_s, (row.value(u"MES:NAZIV"_s).toString().trimmed() + u"/"_s
                                  + row.value(u"MES:OPSTINA"_s).toString().trimmed()).left(40));
        engine.setValue(u"KONTROLA"_s, row.value(u"VLA:SHASIST"_s).toInt() == 99 ? u"Odgajivač"_s : u"Kontrolni asistent"_s);
        setBreeds(engine, breedTally(*s, owner, breed), autochthonous);
        const common::applications::PersonName name = common::applications::splitName(row.value(u"VLA:IME"_s).toString());
        engine.setValue(u"IME_O"_s, name.firstName.left(25));
        engine.setValue(u"PREZIME_O"_s, name.surname.left(25));
    });
    return print;
}

void registerApplications(ui::ProcedureRegistry &registry)
{
    registry.add(u"IzborPrijave"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new ApplicationChoice(call))->execute(); });
    for (const FormLayout &l : kForms)
        registry.add(QString::fromLatin1(l.name), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [form = l.form](const ui::ProcedureCall &call) {
                         const ui::Period p = ui::AppState::instance().period();
                         auto print = applicationReport(*call.session, form, call.session->record<VLASNICI>().SH_VLASNIKA,
                                                        p.breed, p.workingDate);
                         return reportui::runReport(print->controller(), print->request(), call.caller);
                     });
}

} // namespace ovce
