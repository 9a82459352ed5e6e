// Ovce's four application forms over the applications of common/owners:
// the holdings from HIDOVI with their address and place, the registration
// number VLA:JMBG, the sheep's columns.

#include "applications.h"

#include "ovce/dictionary/ovcetables.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

// Names Ovce's record types for the shared application code, which receives this struct as a type
// argument. That is why applications() is static, and no object of it is made here.
struct ApplicationTables : flock::FlockApplicationTables<VLASNICI, MESTA, Sluzbe, METODE, Ovce, HIDOVI>
{
    static const flock::FlockApplicationSetup &applications();
};

// The setup is built on the first call, and later calls return the same object, so the reference
// stays good while the program runs.
const flock::FlockApplicationSetup &ApplicationTables::applications()
{
    // The rows are filled by position, so an empty {} or a -1 must keep its place: dropping one
    // moves the later values into the wrong fields. Legal-person rows leave the second and third
    // pairs empty; natural-person rows the first, fourth to sixth and eleventh. The two flags
    // after the title mark natural person and autochthonous breed, so false, true is an
    // autochthonous legal person. Autochthonous rows hold -1 twice where the others have 117 and
    // 133, or 114 and 131.
    static const flock::FlockApplicationSetup setup{
        {{
            {flock::ApplicationForm::LegalPerson, "IspisPrijaveOP",
             "PRIJAVA ZA UPIS U REGISTAR ODGAJIVAČA KVALITETNIH PRIPLODNIH OVACA - PRAVNO LICE", false, false,
             {39, 30}, {}, {}, {119, 31}, {39, 40}, {111, 40}, {39, 44}, {129, 45}, {27, 49}, {132, 50}, {34, 55}, {132, 55},
             {23, 58}, {29, 84, 139}, {69, 74, 79}, {45, 101}, 82, {101, 108}, 101, 117, 133, 151, 167, {82, 117}, {140, 124},
             {155, 132}, {82, 147}, 98, 30, {82, 191}, {82, 201}, {71, 224}, 0},
            {flock::ApplicationForm::LegalPersonAutochthonous, "IspisPrijaveOP_A",
             "PRIJAVA ZA UPIS U REGISTAR ODGAJIVAČA OVACA AUTOHTONIH RASA - PRAVNO LICE", false, true,
             {32, 31}, {}, {}, {118, 31}, {38, 40}, {110, 40}, {27, 45}, {128, 45}, {23, 50}, {131, 50}, {35, 55}, {131, 55},
             {23, 59}, {29, 83, 139}, {69, 74, 79}, {44, 108}, 82, {106, 114}, 104, -1, -1, 142, 122, {83, 130}, {139, 142},
             {154, 151}, {83, 172}, 95, 31, {83, 215}, {83, 225}, {70, 254}, 264},
            {flock::ApplicationForm::NaturalPerson, "IspisPrijaveOF",
             "PRIJAVA ZA UPIS U REGISTAR ODGAJIVAČA KVALITETNIH PRIPLODNIH OVACA - FIZIČKO LICE", true, false,
             {}, {26, 35}, {118, 35}, {}, {}, {}, {26, 40}, {130, 40}, {26, 45}, {136, 45}, {}, {136, 49}, {26, 54},
             {31, 82, 140}, {64, 69, 74}, {42, 95}, 77, {92, 99}, 97, 114, 131, 149, 166, {77, 107}, {137, 118}, {153, 126},
             {77, 142}, 103, 31, {77, 187}, {77, 196}, {72, 220}, 0},
            {flock::ApplicationForm::NaturalPersonAutochthonous, "IspisprijaveOF_A",
             "PRIJAVA ZA UPIS U REGISTAR ODGAJIVAČA OVACA AUTOHTONIH RASA - FIZIČKO LICE", true, true,
             {}, {26, 31}, {127, 31}, {}, {}, {}, {26, 36}, {127, 36}, {26, 41}, {132, 40}, {}, {132, 45}, {26, 50},
             {30, 83, 137}, {60, 65, 70}, {42, 99}, 78, {96, 103}, 103, -1, -1, 142, 122, {79, 119}, {137, 135}, {151, 144},
             {78, 165}, 102, 30, {78, 208}, {77, 218}, {70, 241}, 259},
        }},
        {.total = u"Ukupno ovaca:"_s, .herdBook = u"Ovce HB"_s, .animals = u"Ovce"_s, .register_ = u"Ovce RB"_s,
         .neither = u"Bez HB/RB"_s, .yearlings = u"Šilježad"_s, .rams = u"Ovnovi"_s, .young = {},
         .registration = u"VLA:JMBG"_s, .ownHoldings = false}};
    return setup;
}

} // namespace

// Passes its arguments on unchanged and checks none of them; the caller owns the returned report.
std::unique_ptr<report::ViewReport> applicationReport(data::Session &session, ApplicationForm form, const QString &code,
                                                     const QString &breed, qint32 day)
{
    return flock::flockApplicationReport<ApplicationTables>(session, form, code, breed, day);
}

// Uses the same ApplicationTables as applicationReport, so a change to the setup counts for both.
void registerApplications(ui::ProcedureRegistry &registry)
{
    flock::registerFlockApplications<ApplicationTables>(registry);
}

} // namespace ovce
