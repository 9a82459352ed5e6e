#pragma once
// The breeder's applications for the register of breeders of the small
// ruminants' programs, for the owner in the session's owner buffer: the forms
// of a legal entity and of a natural person, each for quality breeding or for
// autochthonous animals, chosen in "IZBOR PRIJAVE" (IzborPrijave). Each is one
// A4 page: the form drawn, the owner's data, his first three holdings and his
// animals of the first two breeds counted. The program gives its four forms'
// layouts and words, and its tables:
//
//     struct Tables : flock::FlockApplicationTables<VLASNICI, MESTA, Sluzbe, METODE, Ovce, HIDOVI> {
//         static const flock::FlockApplicationSetup &applications();
//     };
//     flock::registerFlockApplications<Tables>(registry);

#include "platform/data/condition.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedure.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <array>
#include <memory>

namespace report { class ReportEngine; class Row; }

namespace flock {

enum class ApplicationForm { LegalPerson, LegalPersonAutochthonous, NaturalPerson, NaturalPersonAutochthonous };

// One breed's animals of an owner in the flock and not left out of shows.
struct BreedTally
{
    QString breed;
    qint64 herdBook = 0;   // females with a herd-book number
    qint64 register_ = 0;  // females whose number begins "RB" (any case)
    qint64 neither = 0;    // females without a number
    qint64 yearlings = 0;  // either sex
    qint64 rams = 0;       // males, not yearlings
    qint64 total() const { return herdBook + register_ + neither + yearlings + rams; }
};

// Where a form prints a value (mm from the form's corner); x < 0: not printed.
struct ApplicationPlace
{
    double x = -1, y = -1;
};

// One form: its procedure's name, its title, and where each value stands.
struct ApplicationLayout
{
    ApplicationForm form;
    const char *name;
    const char *title;
    bool natural, autochthonous;
    ApplicationPlace fullName, firstName, surname, director, registration, tax, address, place, office, phone, mail,
        mobile, bpg;
    double holdingX[3];
    double holdingY[3];
    ApplicationPlace total;
    double breedX, breedY[2];
    double herdBookX, registerX, neitherX, yearlingsX, ramsX;
    ApplicationPlace keeping, control, marking, method;
    double methodW, methodH;
    ApplicationPlace organisation, regionalOffice, date;
    double signatureY;   // 0: the form carries its own
    double youngX = -1;  // a column left for the hand (the young); < 0: none
    // The places left for the hand, each a caption over its line (x < 0: the
    // form has none): the title's breed, the production manager, the
    // registrar, the milking system, the previous basic organisation.
    ApplicationPlace breedLine{}, manager{}, registrar{}, milking{}, previous{};
    double consentY = 0;   // the breeder's consent to the data's use; 0: none
};

// What the program's forms say and print.
struct ApplicationWords
{
    QString total;                   // the count box's caption ("Ukupno ovaca:")
    QString herdBook;                // the herd-book column of the quality forms
    QString animals;                 // the females' column of the autochthonous forms
    QString register_, neither, yearlings, rams;
    QString young;                   // the caption of the column left for the hand
    QString registration;            // the owner's registration number ("VLA:JMBG")
    // The owner's holdings VLA:HID1-HID3 side by side; otherwise the first
    // three of the holdings' table with their address and place.
    bool ownHoldings = false;
    // The page number's line from the top of the page, in millimetres; 0:
    // at the foot of the page's printable area.
    double footerTop = 0;
    // The form's own texts (its title, captions, table heads, consent and
    // signature texts) in Serbian Cyrillic, as the official form prints them;
    // the values printed over it stay as they are.
    bool cyrillicForm = false;
};

struct FlockApplicationSetup
{
    std::array<ApplicationLayout, 4> forms;
    ApplicationWords words;
};

// The record types the applications read, as both flock programs name them:
// the owners, places, offices, methods, animals and the owners' holdings. A
// program derives its tables from this and adds applications().
template<class OwnersT, class PlacesT, class OfficesT, class MethodsT, class AnimalsT, class HoldingIdsT>
struct FlockApplicationTables
{
    using Owners = OwnersT;
    using Places = PlacesT;
    using Offices = OfficesT;
    using Methods = MethodsT;
    using Animals = AnimalsT;
    using HoldingIds = HoldingIdsT;
};

QString applicationFormName(const FlockApplicationSetup &setup, ApplicationForm form);
ApplicationForm applicationForm(bool naturalPerson, bool autochthonous);

// The owner's animals of table `animals` by breed in ascending breed order,
// counted on the server; `breed` not empty: that breed's alone. Nothing when
// the animals cannot be read (the failure returned).
data::Result flockBreedTally(data::Session &session, const data::TableDef &animals, const QString &owner,
                             const QString &breed, QList<BreedTally> &out);

// The form drawn with its values' places.
report::ReportDefinition applicationDefinition(const ApplicationLayout &layout, const ApplicationWords &words);

// The values of the owner's row: holdings, place, who controls, the breeds'
// rows and the name split; a failed read of the holdings answers what is told.
QString setApplicationValues(report::ReportEngine &engine, const report::Row &row, data::Session &session,
                             const ApplicationLayout &layout, const data::TableDef *holdings,
                             const QList<BreedTally> &tally);

// "IZBOR PRIJAVE" over the program's four forms.
void registerApplicationChoice(ui::ProcedureRegistry &registry, const FlockApplicationSetup &setup);

// The application of owner `code` with his animals of `breed` (blank: all),
// dated `day`; nothing, with `error` set to the engine's words, when his
// animals cannot be read.
template<class T>
std::unique_ptr<report::ViewReport> flockApplicationReport(data::Session &session, ApplicationForm form,
                                                          const QString &code, const QString &breed, qint32 day,
                                                          QString *error = nullptr)
{
    using J = data::View::Join;
    using V = typename T::Owners::Field;
    const FlockApplicationSetup &setup = T::applications();
    QList<BreedTally> tally;
    if (const data::Result read = flockBreedTally(session, T::Animals::def(), code, breed, tally); !read) {
        if (error)
            *error = read.error().engineWords().trimmed();
        return nullptr;
    }
    const ApplicationLayout *layout = &setup.forms[0];
    for (const ApplicationLayout &l : setup.forms)
        if (l.form == form)
            layout = &l;
    auto print = std::make_unique<report::ViewReport>(session, T::Owners::def(),
                                                      applicationDefinition(*layout, setup.words));
    data::View &view = print->view();
    const int place = view.join(T::Places::def(), J::LeftOuter, {{V::SH_MESTA, T::Places::Field::SH_MESTA}});
    view.join(T::Offices::def(), J::LeftOuter, {{T::Places::Field::SH_SLUZBE, T::Offices::Field::SH_SLUZBE}}, place);
    view.join(T::Methods::def(), J::LeftOuter, {{V::SHMETODE, T::Methods::Field::SHMETODE}});
    print->setBaseFilter(data::Condition::compare(0, V::SH_VLASNIKA, data::Condition::Op::Equal, code.trimmed()));
    print->setStartValues({{QStringLiteral("NAZIVFIRME"),
                            ui::AppState::instance().setting(QStringLiteral("NAZIVFIRME")).trimmed()},
                           {QStringLiteral("DANAS"), day}});
    const data::TableDef *holdings = nullptr;
    if (!setup.words.ownHoldings) {
        (void)session.access<typename T::HoldingIds>().open();
        holdings = &T::HoldingIds::def();
    }
    data::Session *s = &session;
    print->onRecordChecked([s, layout, holdings, rows = tally](report::ReportEngine &engine, const report::Row &row) {
        return setApplicationValues(engine, row, *s, *layout, holdings, rows);
    });
    return print;
}

template<class T>
void registerFlockApplications(ui::ProcedureRegistry &registry)
{
    const FlockApplicationSetup &setup = T::applications();
    registerApplicationChoice(registry, setup);
    for (const ApplicationLayout &l : setup.forms)
        registry.add(QString::fromLatin1(l.name), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [form = l.form](const ui::ProcedureCall &call) {
                         const ui::Period p = ui::AppState::instance().period();
                         QString error;
                         const auto print = flockApplicationReport<T>(
                             *call.session, form, call.session->record<typename T::Owners>().SH_VLASNIKA, p.breed,
                             p.workingDate, &error);
                         if (!print) {
                             ui::MessageBox::show(QStringLiteral("Grla vlasnika se ne mogu pročitati, pa prijava nije "
                                                                 "odštampana. Proverite vezu sa bazom i pokušajte "
                                                                 "ponovo; ako se greška ponovi, javite je podršci.\n")
                                                      + error,
                                                  QStringLiteral("Prijava"), ui::MessageIcon::Error, QStringLiteral("&OK"),
                                                  1, false, call.caller);
                             return ui::ResponseCode::Cancelled;
                         }
                         return reportui::runReport(print->controller(), print->request(), call.caller);
                     });
}

} // namespace flock
