#include "registryprofile.h"

#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/OPROIZ.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/SMOTRAGOO.h"
#include "ovce_dict/tables/SMOTRAROO.h"
#include "ovce_dict/tables/SMOTRAVLA.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "common/registry/rolemap.h"
#include "platform/data/session.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

QString label(const data::TableDef &table) { return common::label(table); }

// The column of the sheep register's field named `name` followed by the slot's number.
QString slot(const char *name, int n)
{
    const QByteArray field = QByteArray(name) + QByteArray::number(n);
    return common::fieldColumn(Ovce::def(), Ovce::def().fieldIndex(field.constData()));
}

} // namespace

common::shows::RegistryShowProfile registryShowProfile()
{
    using common::column;
    using S = SMOTRAGOO::F;
    using G = Ovce::F;
    common::shows::RegistryShowProfile p;
    p.rows = {.table = label(SMOTRAGOO::def()),
              .organisation = column(S::IDOOO),
              .office = column(S::IDROO),
              .year = column(S::OZNAKAPERIODA),
              .showDay = column(S::DATUMSMOTRE),
              .ownerHolding = column(S::ID_VLASNIKA),
              .number = column(S::RBSMOTRA_INT),
              .tattoo = column(S::TETOVIR),
              .identifier = column(S::ACS),
              .key = column(S::KLJUC),
              .weight = column(S::MASA),
              .wool = column(S::VUNA),
              .klass = column(S::KLASA),
              .typeScore = column(S::OCENATIP),
              .formScore = {},
              .horns = {},
              .measures = {column(S::VISINAGREBENA), column(S::DUZINATRUPA), column(S::SIRINAGRUDI),
                           column(S::DUBINAGRUDI), column(S::OBIMPREDCEV), column(S::OBIMGRUDI),
                           column(S::SIRINAKARLICE), column(S::OBIMTESTISA)}};
    p.animals = {.table = label(Ovce::def()),
                 .identifier = column(G::ACS),
                 .tattoo = column(G::TETOVIR),
                 .owner = column(G::SH_VLASNIKA),
                 .key = column(G::KLJUC),
                 .birthDay = column(G::DATUM),
                 .sex = column(G::POL),
                 .showNumber = column(G::RBNASMOTRI),
                 .showDay = column(G::DATUMSMOTRE),
                 .typeScore = column(G::OCENATIP),
                 .weight = column(G::MASA),
                 .wool = column(G::VUNA),
                 .klass = column(G::KLASA),
                 .formScore = {},
                 .classWidth = 3,
                 .measurements = {},
                 .classes = {}};
    for (int n = 1; n <= 3; ++n)
        p.animals.measurements << common::shows::MeasurementSlotColumns{
            slot("DATUMM", n), slot("TEZ", n),
            {slot("VG", n), slot("DT", n), slot("SG", n), slot("DG", n), slot("OBIM", n), slot("OBIMGRUDI", n),
             slot("SIRINAKARLICE", n), slot("OBIMTESTISA", n)},
            slot("ROGOVI", n)};
    for (int n = 1; n <= 8; ++n)
        p.animals.classes << common::shows::ClassSlotColumns{slot("GOD", n), slot("KL", n), slot("RBSMOTRA", n), 3};
    p.production = {label(OPROIZ::def()), column(OPROIZ::F::SH_VLASNIKA), column(OPROIZ::F::TETOVIR),
                    column(OPROIZ::F::ACS), column(OPROIZ::F::GODINA), column(OPROIZ::F::DATUM),
                    column(OPROIZ::F::SVEGA)};
    p.owners = {label(VLASNICI::def()), column(VLASNICI::F::SH_VLASNIKA), column(VLASNICI::F::IME),
                column(VLASNICI::F::BPG), column(VLASNICI::F::NEAKTIVAN)};
    p.offices = {label(Sluzbe::def()), column(Sluzbe::F::SH_SLUZBE), column(Sluzbe::F::NAZIV1), column(Sluzbe::F::MATBROJ)};
    p.officeSummary = {label(SMOTRAROO::def()), column(SMOTRAROO::F::IDOOO), column(SMOTRAROO::F::IDROO),
                       column(SMOTRAROO::F::OZNAKAPERIODA), column(SMOTRAROO::F::UKVLASNIKA),
                       column(SMOTRAROO::F::UKGRLA), column(SMOTRAROO::F::SH_SLUZBE), column(SMOTRAROO::F::NAZIVROO)};
    p.ownerSummary = {label(SMOTRAVLA::def()), column(SMOTRAVLA::F::IDOOO), column(SMOTRAVLA::F::IDROO),
                      column(SMOTRAVLA::F::ID_VLASNIKA), column(SMOTRAVLA::F::OZNAKAPERIODA),
                      column(SMOTRAVLA::F::UKGRLA), column(SMOTRAVLA::F::SH_VLASNIKA), column(SMOTRAVLA::F::NAZIVV)};
    p.shearingLatest = 10;
    p.shearingEarliest = 20;
    p.wool = {.minimumAge = 330,
              .youngAge = 730,
              .maleSex = u"M"_s,
              .youngMale = {4, 5},
              .oldMale = {5, 7},
              .youngOther = {2, 3},
              .oldOther = {3, 4}};
    return p;
}

void nameShowSummaries(data::Session &session)
{
    session.setName(names::SmotrarooName, u"#zzz_smotraroo"_s);
    session.setName(names::SmotravlaName, u"#zzz_smotravla"_s);
}

} // namespace ovce
