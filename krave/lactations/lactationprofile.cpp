#include "lactationprofile.h"

namespace krave {

namespace {

common::lactation::LactationProfile makeProfile()
{
    common::lactation::LactationProfile p;
    common::lactation::EventColumns &e = p.events;
    e.table = "Promene";
    e.identifier = "IDG";
    e.rowId = "RECID";
    e.controlDate = "DATUM_L";
    e.number = "RBR";
    e.morning = "JUTRO";
    e.noon = "PODNE";
    e.evening = "VECE";
    e.fat = "MM";
    e.fatCorrected = "MMKOR";
    e.protein = "PROTEINI";
    e.status = "STATUS_L";
    e.milking = "JV";
    e.owner = "SH_VLASNIKA";
    e.place = "SH_MESTA";
    e.tattoo = "TETOVIR_GR";
    e.calvingDate = "DATUM_T";
    e.parity = "PARITET";
    e.serviceDate = "DAT_OS";
    e.serviceSire = "BIK_OS";

    common::lactation::ClosedColumns &c = p.closed;
    c.table = "ZLaktac";
    c.identifier = "IDG";
    c.number = "RBR";
    c.owner = "SH_VLASNIKA";
    c.place = "SH_MESTA";
    c.tattoo = "TETOVIR_GR";
    c.breed = "RASA";
    c.sire = "BIK_OS";
    c.serviceDate = "DATUM_O";
    c.serviceYears = "GOD_O";
    c.serviceMonths = "MES_O";
    c.calvingDate = "DATUM_T";
    c.calvingYears = "GOD_T";
    c.calvingMonths = "MES_T";
    c.start = "DATUM_L";
    c.length = "BRDANA";
    c.milk = "LIT";
    c.fatPercent = "MM";
    c.fatKg = "KGMM";
    c.proteinPercent = "PRO_PROC";
    c.proteinKg = "KGPRO";
    c.closingDate = "DATUM";
    c.duration = "TRAJANJE";
    c.milkStd = "LIT_S";
    c.fatPercentStd = "MM_S";
    c.fatKgStd = "KGMM_S";
    c.proteinPercentStd = "PRO_PROC_S";
    c.proteinKgStd = "KGPRO_S";

    p.milkFactors.table = "FMLEKO";
    p.milkFactors.lower = "DINTERVAL";
    p.milkFactors.upper = "GINTERVAL";
    p.milkFactors.morningFactor = "JF";
    p.milkFactors.morningCovariance = "JK";
    p.milkFactors.eveningFactor = "VF";
    p.milkFactors.eveningCovariance = "VK";
    p.fatFactors.table = "FMAST";
    p.fatFactors.lower = "DINTERVAL";
    p.fatFactors.upper = "GINTERVAL";
    p.fatFactors.fatFactor = "F";
    return p;
}

} // namespace

const common::lactation::LactationProfile &lactationProfile()
{
    static const common::lactation::LactationProfile profile = makeProfile();
    return profile;
}

} // namespace krave
