#include "calvingregisterprofile.h"

#include "platform/ui/appstate.h"

namespace krave {

namespace br = common::birthregister;

namespace {

// The calving register's tables: the calvings Promene (one row per calving,
// the dam IDG, the calf ID_TELETA), the animal register GRLA, the owners,
// places, regional services, the books Knjige and the inseminations Osemen.
br::RegisterTables birthRegisterTables()
{
    br::RegisterTables t;
    t.births = {.table = QStringLiteral("Promene"), .rowId = QStringLiteral("RECID"), .birthDay = QStringLiteral("DATUM_T"),
                .owner = QStringLiteral("SH_VLASNIKA"), .place = QStringLiteral("SH_MESTA"),
                .assignedBook = QStringLiteral("PREKNJIGA"), .book = QStringLiteral("KNJIGA"),
                .registerYear = QStringLiteral("GODREG"), .registerNumber = QStringLiteral("REGBR"),
                .typedDesignation = QStringLiteral("REGISTAR2"), .dam = QStringLiteral("IDG"),
                .damTattoo = QStringLiteral("TETOVIR_GR"), .newborn = QStringLiteral("ID_TELETA"),
                .tattoo = QStringLiteral("TBRT"), .newbornStatus = QStringLiteral("STATUS_T"),
                .deadNewborn = QStringLiteral("M"), .newbornSex = QStringLiteral("POL"), .mark = QStringLiteral("OZNAKA"),
                .serviceDay = QStringLiteral("DATUM_O"), .parity = QStringLiteral("PARITET")};
    t.animals = {.table = QStringLiteral("GRLA"), .identifier = QStringLiteral("IDG"), .owner = QStringLiteral("SH_VLASNIKA"),
                 .place = QStringLiteral("SH_MESTA"), .book = QStringLiteral("KNJIGA"), .registerYear = QStringLiteral("GODREG"),
                 .registerNumber = QStringLiteral("REGBR"), .typedDesignation = QStringLiteral("REGISTAR2"),
                 .tattoo = QStringLiteral("TETOVIR_GR"), .dam = QStringLiteral("IDM"), .formerDam = QStringLiteral("IDM2"),
                 .status = QStringLiteral("STATUS"), .culledStatus = QStringLiteral("I"),
                 .lastBirth = QStringLiteral("DATUM_T"), .lastService = QStringLiteral("DATUM_O"),
                 .parity = QStringLiteral("RBR")};
    t.owners = {.table = QStringLiteral("VLASNICI"), .code = QStringLiteral("SH_VLASNIKA"), .place = QStringLiteral("SH_MESTA")};
    t.places = {.table = QStringLiteral("MESTA"), .code = QStringLiteral("SH_MESTA"), .service = QStringLiteral("SH_SLUZBE")};
    t.services = {.table = QStringLiteral("Sluzbe"), .number = QStringLiteral("SH_SLUZBE"), .seat = QStringLiteral("MESTO")};
    t.books = {.table = QStringLiteral("Knjige"), .key = QStringLiteral("Po_Knjizi"), .code = QStringLiteral("KNJIGA"),
               .name = QStringLiteral("NAZIV1"), .year = QStringLiteral("GODREG"), .number = QStringLiteral("REGBR"),
               .closedOn = QStringLiteral("DATUM")};
    t.matings = {.table = QStringLiteral("Osemen"), .animal = QStringLiteral("IDG"), .day = QStringLiteral("DATUM_O"),
                 .finding = QStringLiteral("NALAZ"), .failedFindings = {QStringLiteral("NEG"), QStringLiteral("-")}};
    return t;
}

} // namespace

br::RegisterProfile calvingRegisterProfile(bool crossbreeds)
{
    br::RegisterProfile p;
    p.tables = birthRegisterTables();
    p.crossbreeds = crossbreeds;
    const QString holstein = QStringLiteral("COALESCE(RASA, '') IN ('HF', 'RHF')");
    p.steps = {
        {QStringLiteral("HF"), QStringLiteral("H"), holstein},
        {QStringLiteral("HFM"), QStringLiteral("M"),
         holstein + QStringLiteral(" AND COALESCE(GPR1, 0) <> 0 AND GPR1 < 92.50"
                                   " AND (COALESCE(GR2, '') = 'SIM' OR COALESCE(GR2, '') LIKE 'B%')"),
         true},
        {QStringLiteral("SIM"), QStringLiteral("S"), QStringLiteral("COALESCE(RASA, '') = 'SIM'")},
        {QStringLiteral("BS"), QStringLiteral("B"), QStringLiteral("COALESCE(RASA, '') LIKE 'B%'")},
        {QStringLiteral("OM"), QStringLiteral("M"),
         QStringLiteral("COALESCE(RASA, '') NOT IN ('HF', 'RHF') AND COALESCE(GPR1, 0) <> 0 AND GPR1 < 87.50"), true},
    };
    p.books = {{QStringLiteral("S"), QStringLiteral("SIM - ")},
               {QStringLiteral("H"), QStringLiteral("HF - ")},
               {QStringLiteral("B"), QStringLiteral("BS - ")},
               {QStringLiteral("M"), QStringLiteral("MELEZI - ")}};
    return p;
}

br::RegisterProfile calvingRegisterProfile()
{
    const QString setting = ui::AppState::instance().setting(QStringLiteral("RegistarMeleza")).trimmed().toUpper();
    return calvingRegisterProfile(setting == QStringLiteral("DA"));
}

br::HeiferRules heiferRules()
{
    br::HeiferRules rules;
    rules.windowDays = 548;
    rules.stepDays = 183;
    rules.maleSex = QStringLiteral("M");
    rules.excludedMarks = {QStringLiteral("U"), QStringLiteral("I"), QStringLiteral("P")};
    rules.columns = {{.column = QStringLiteral("SH_VLASNIKA"), .birth = QStringLiteral("SH_VLASNIKA")},
                     {.column = QStringLiteral("SH_MESTA"), .birth = QStringLiteral("SH_MESTA")},
                     {.column = QStringLiteral("SH_SLUZBE"), .dam = QStringLiteral("SH_SLUZBE")},
                     {.column = QStringLiteral("CS4"), .shortIdentifier = true},
                     {.column = QStringLiteral("TETOVIR_GR"), .birth = QStringLiteral("TBRT"), .shortIdentifier = true},
                     {.column = QStringLiteral("DATUM"), .birth = QStringLiteral("DATUM_T")},
                     {.column = QStringLiteral("RASA"), .birth = QStringLiteral("RASA"), .dam = QStringLiteral("RASA")},
                     {.column = QStringLiteral("IME_GRLA"), .birth = QStringLiteral("IME_GRLA")},
                     {.column = QStringLiteral("STATUS"), .value = QStringLiteral("Ž")},
                     {.column = QStringLiteral("OTAC"), .birth = QStringLiteral("BIK_OS"), .width = 15},
                     {.column = QStringLiteral("TM"), .dam = QStringLiteral("TETOVIR_GR")},
                     {.column = QStringLiteral("IDM"), .dam = QStringLiteral("IDG")},
                     {.column = QStringLiteral("JUNICA"), .value = 1}};
    return rules;
}

RegisterWindowValues &registerWindowValues()
{
    return common::registerWindowValues();
}

} // namespace krave
