#include "milkrecordingprofile.h"

namespace goveda {

namespace {

common::MilkRecordingProfile makeProfile()
{
    common::MilkRecordingProfile p;
    common::MilkRecordingProfile::Animals &a = p.animals;
    a.table = "GRLA";
    a.identifier = "IDG";
    a.owner = "SH_VLASNIKA";
    a.place = "SH_MESTA";
    a.tattoo = "TETOVIR_GR";
    a.name = "IME_GRLA";
    a.birth = "DATUM";
    a.breed = "RASA";
    a.herdBook = "HB";
    a.sire = "OTAC";
    a.damTattoo = "TM";
    a.dam = "IDM";
    a.listed = QStringLiteral("g.STATUS <> 'I' AND g.NEAKTIVAN = 0");
    p.state.number = "RBR";
    p.state.lastCalving = "DATUM_T";
    common::MilkRecordingProfile::Owners &o = p.owners;
    o.table = "VLASNICI";
    o.code = "SH_VLASNIKA";
    o.name = "IME";
    o.place = "SH_MESTA";
    o.address = "ADRESA";
    o.personalNumber = "JMBG";
    o.holding = "BPG";
    p.places = {"MESTA", "SH_MESTA", "NAZIV"};
    p.services = {"Osemen", "IDG", "DATUM_O", "BIK_OS", "NALAZ", "BRPOTVRDE"};
    return p;
}

} // namespace

const common::MilkRecordingProfile &milkRecordingProfile()
{
    static const common::MilkRecordingProfile profile = makeProfile();
    return profile;
}

} // namespace goveda
