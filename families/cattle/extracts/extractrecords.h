#pragma once
// The record types the extract engines (common/extracts) read, as the cattle
// programs name them: a program's traits derive from one of these and add
// what they declare of their own (their flags, profile and looks).

namespace cattle {

// The orders, their lines, the owners, animals, places, offices, districts,
// assistants, the sent extracts' numbers and the central extracts' lines
// (common/extracts/orderwindows.h).
template<class IZVNALT, class IZVSTAVT, class VLASNICIT, class GRLAT, class MESTAT, class SluzbeT, class TrezorT,
         class AsistT, class AINCT, class EIIZVODKRAVET>
struct ExtractOrderRecords
{
    using IZVNAL = IZVNALT;
    using IZVSTAV = IZVSTAVT;
    using VLASNICI = VLASNICIT;
    using GRLA = GRLAT;
    using MESTA = MESTAT;
    using Sluzbe = SluzbeT;
    using Trezor = TrezorT;
    using Asist = AsistT;
    using AINC = AINCT;
    using EIIZVODKRAVE = EIIZVODKRAVET;
};

// The animals with their dams and sires, the owners, places, offices and
// breeds the pedigree file reads (common/extracts' pedigree file windows).
template<class GRLAT, class MajkeT, class BIKOVIT, class VLASNICIT, class MESTAT, class SluzbeT, class RaseT>
struct PedigreeFileRecords
{
    using GRLA = GRLAT;
    using Majke = MajkeT;
    using BIKOVI = BIKOVIT;
    using VLASNICI = VLASNICIT;
    using MESTA = MESTAT;
    using Sluzbe = SluzbeT;
    using Rase = RaseT;
};

// The pedigree orders and their lines with the animals, owners and breeds
// (common/extracts/pedigreeorderwindows.h).
template<class PEDNT, class PEDST, class GRLAT, class VLASNICIT, class RaseT>
struct PedigreeOrderRecords
{
    using PEDN = PEDNT;
    using PEDS = PEDST;
    using GRLA = GRLAT;
    using VLASNICI = VLASNICIT;
    using Rase = RaseT;
};

} // namespace cattle
