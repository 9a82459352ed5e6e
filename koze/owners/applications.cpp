// Koze's four application forms: the owner's holdings VLA:HID1-HID3 side by
// side, the registration number VLA:MATBROJ, the goats' columns (on the
// autochthonous forms goats, bucks, yearlings and the kids left for the
// hand) and the breeder's and the organisation's signature lines.

#include "applications.h"

#include "koze/dictionary/kozetables.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

using flock::ApplicationForm;

struct ApplicationTables : flock::FlockApplicationTables<VLASNICI, MESTA, Sluzbe, METODE, Ovce, HIDOVI>
{
    static const flock::FlockApplicationSetup &applications();
};

// The four forms share one page: the legal person's name, director and
// numbers, or the natural person's first name and surname; the quality
// forms count the does by their number, the autochthonous forms all does.
flock::ApplicationLayout layout(ApplicationForm form, const char *name, const char *title, bool natural,
                                 bool autochthonous)
{
    flock::ApplicationLayout l{form, name, title, natural, autochthonous,
        {33, 35}, {}, {}, {118, 35}, {39, 45}, {112, 45}, {27, 50}, {129, 50}, {23, 54}, {133, 54}, {33, 59},
        {133, 59}, {24, 63}, {112, 135, 163}, {64, 64, 64}, {45, 85}, 83, {85, 92},
        101, 117, 133, 152, 169, {82, 101}, {142, 109}, {155, 115}, {83, 130}, 96, 31,
        {82, 175}, {82, 184}, {72, 213}, 228};
    // The places the form leaves for the hand.
    l.breedLine = {60, 17};
    l.manager = {39, 40};
    l.registrar = {118, 40};
    l.milking = {82, 120};
    l.previous = {82, 166};
    l.consentY = 198;
    if (natural) {
        l.fullName = l.director = l.registration = l.tax = {};
        l.firstName = {22, 39};
        l.surname = {118, 39};
        // Under the names, where the legal person's numbers stand.
        l.manager = {39, 45};
        l.registrar = {112, 45};
    }
    if (autochthonous) {
        // Goats, bucks, yearlings, kids.
        l.registerX = l.neitherX = -1;
        l.ramsX = 117;
        l.yearlingsX = 133;
        l.youngX = 152;
    }
    return l;
}

const flock::FlockApplicationSetup &ApplicationTables::applications()
{
    static const flock::FlockApplicationSetup setup{
        {{layout(ApplicationForm::LegalPerson, "IspisPrijaveOP",
                 "PRIJAVA ZA UPIS U REGISTAR ODGAJIVAČA KVALITETNIH PRIPLODNIH KOZA - PRAVNO LICE", false, false),
          layout(ApplicationForm::LegalPersonAutochthonous, "IspisPrijaveOP_A",
                 "PRIJAVA ZA UPIS U REGISTAR ODGAJIVAČA KOZA AUTOHTONIH RASA - PRAVNO LICE", false, true),
          layout(ApplicationForm::NaturalPerson, "IspisPrijaveOF",
                 "PRIJAVA ZA UPIS U REGISTAR ODGAJIVAČA KVALITETNIH PRIPLODNIH KOZA - FIZIČKO LICE", true, false),
          layout(ApplicationForm::NaturalPersonAutochthonous, "IspisprijaveOF_A",
                 "PRIJAVA ZA UPIS U REGISTAR ODGAJIVAČA KOZA AUTOHTONIH RASA - FIZIČKO LICE", true, true)}},
        {.total = u"Ukupno koza:"_s, .herdBook = u"Koze HB"_s, .animals = u"Koze"_s, .register_ = u"Koze RB"_s,
         .neither = u"Bez HB/RB"_s, .yearlings = u"Šilježad"_s, .rams = u"Jarčevi"_s, .young = u"Jarad"_s,
         .registration = u"VLA:MATBROJ"_s, .ownHoldings = true, .footerTop = 280, .cyrillicForm = true}};
    return setup;
}

} // namespace

std::unique_ptr<report::ViewReport> applicationReport(data::Session &session, ApplicationForm form,
                                                     const QString &code, const QString &breed, qint32 day,
                                                     QString *error)
{
    return flock::flockApplicationReport<ApplicationTables>(session, form, code, breed, day, error);
}

void registerApplications(ui::ProcedureRegistry &registry)
{
    flock::registerFlockApplications<ApplicationTables>(registry);
}

} // namespace koze
