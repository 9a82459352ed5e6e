/*
 * Brings in a generated record type header for each table a flock program shares with the family's
 * code, from the folder the including program names, and then offers the same tables as a block of
 * type aliases. The folder macro is read while the includes are processed, so it has to be defined
 * beforehand and can be undefined straight after. The alias macro does not use it: it takes a
 * namespace and can be expanded later. The two lists are kept in step by hand, so a table added to
 * or dropped from one needs the same change in the other. Because of the include guard, a second
 * include in one translation unit adds nothing, even with another folder named.
 */
#pragma once
// The headers of the record types a flock program declares to the family's shared code
// (HERDBOOK_FLOCK_TABLE_ROLES in flocktableroles.h) and of the others its register's,
// owners', licensing's, extracts' and certificates' declarations take by their own names
// (aliases, logs, the central registry's, the commission's): both programs keep the same
// table names, so the list is written once. A program's tables header includes it with
// HERDBOOK_FLOCK_DICT naming the folder its dictionary is generated into:
//
//     #define HERDBOOK_FLOCK_DICT ovce_dict
//     #include "families/flock/dictionary/flocktableheaders.h"
//     #undef HERDBOOK_FLOCK_DICT
//
// Each line is a computed include, <HERDBOOK_FLOCK_DICT/tables/TABLE.h>, written with no
// blank inside the brackets so that the header's name is made of the tokens alone.
// HERDBOOK_FLOCK_TABLE_NAMES below names the same tables again, one by one.

#ifndef HERDBOOK_FLOCK_DICT
#error "HERDBOOK_FLOCK_DICT names the program's generated dictionary folder (ovce_dict, koze_dict)"
#endif

// Builds the bracketed name that #include expands: the argument replaces the token "table" before
// ".h", while "tables" is a token of its own and stays as written. The result is then scanned
// again, which puts in the folder: with ovce_dict, AMESTA gives <ovce_dict/tables/AMESTA.h>. The
// argument and the other words of the path are ordinary tokens, so a macro already defined under
// one of those names, such as a short one like T1 or OOO, would be expanded too and would change
// the path. The helper serves this list alone and is undefined after it, so including code does
// not inherit it.
#define HERDBOOK_FLOCK_TABLE_HEADER(table) <HERDBOOK_FLOCK_DICT/tables/table.h>

#include HERDBOOK_FLOCK_TABLE_HEADER(AMESTA)
#include HERDBOOK_FLOCK_TABLE_HEADER(AOVCE)
#include HERDBOOK_FLOCK_TABLE_HEADER(AVLASNICI)
#include HERDBOOK_FLOCK_TABLE_HEADER(Asist)
#include HERDBOOK_FLOCK_TABLE_HEADER(BOKSOVI)
#include HERDBOOK_FLOCK_TABLE_HEADER(EIPEDN)
#include HERDBOOK_FLOCK_TABLE_HEADER(EIPEDS)
#include HERDBOOK_FLOCK_TABLE_HEADER(EIZVODO)
#include HERDBOOK_FLOCK_TABLE_HEADER(GOOLOG)
#include HERDBOOK_FLOCK_TABLE_HEADER(HIDOVI)
#include HERDBOOK_FLOCK_TABLE_HEADER(IZLUCENO)
#include HERDBOOK_FLOCK_TABLE_HEADER(IZVNAL)
#include HERDBOOK_FLOCK_TABLE_HEADER(IZVODI_OVERENI)
#include HERDBOOK_FLOCK_TABLE_HEADER(IZVSTAV)
#include HERDBOOK_FLOCK_TABLE_HEADER(KMLEKO)
#include HERDBOOK_FLOCK_TABLE_HEADER(KPROIZ)
#include HERDBOOK_FLOCK_TABLE_HEADER(KZAPO_NS)
#include HERDBOOK_FLOCK_TABLE_HEADER(MESTA)
#include HERDBOOK_FLOCK_TABLE_HEADER(METODE)
#include HERDBOOK_FLOCK_TABLE_HEADER(OOO)
#include HERDBOOK_FLOCK_TABLE_HEADER(OPROIZ)
#include HERDBOOK_FLOCK_TABLE_HEADER(OVCEGOO)
#include HERDBOOK_FLOCK_TABLE_HEADER(Ovce)
#include HERDBOOK_FLOCK_TABLE_HEADER(OvceAlias)
#include HERDBOOK_FLOCK_TABLE_HEADER(PEDO)
#include HERDBOOK_FLOCK_TABLE_HEADER(PEDO_N)
#include HERDBOOK_FLOCK_TABLE_HEADER(PIZVEST)
#include HERDBOOK_FLOCK_TABLE_HEADER(PJAG)
#include HERDBOOK_FLOCK_TABLE_HEADER(PJAGAlias)
#include HERDBOOK_FLOCK_TABLE_HEADER(PODPOR_O)
#include HERDBOOK_FLOCK_TABLE_HEADER(POREKLO_O)
#include HERDBOOK_FLOCK_TABLE_HEADER(QSpisak)
#include HERDBOOK_FLOCK_TABLE_HEADER(REMARK)
#include HERDBOOK_FLOCK_TABLE_HEADER(ROO)
#include HERDBOOK_FLOCK_TABLE_HEADER(Rase)
#include HERDBOOK_FLOCK_TABLE_HEADER(RaseGOO)
#include HERDBOOK_FLOCK_TABLE_HEADER(SPARN)
#include HERDBOOK_FLOCK_TABLE_HEADER(SPARS)
#include HERDBOOK_FLOCK_TABLE_HEADER(Sluzbe)
#include HERDBOOK_FLOCK_TABLE_HEADER(T1)
#include HERDBOOK_FLOCK_TABLE_HEADER(TSQLVAR)
#include HERDBOOK_FLOCK_TABLE_HEADER(Trezor)
#include HERDBOOK_FLOCK_TABLE_HEADER(UPARENO)
#include HERDBOOK_FLOCK_TABLE_HEADER(Ugovori)
#include HERDBOOK_FLOCK_TABLE_HEADER(VLASNICI)
#include HERDBOOK_FLOCK_TABLE_HEADER(XXOPROIZ)
#include HERDBOOK_FLOCK_TABLE_HEADER(XXOVCE)
#include HERDBOOK_FLOCK_TABLE_HEADER(XXPJAG)
#include HERDBOOK_FLOCK_TABLE_HEADER(XXSPARN)
#include HERDBOOK_FLOCK_TABLE_HEADER(XXSPARS)
#include HERDBOOK_FLOCK_TABLE_HEADER(ZAHTEVHB)
#include HERDBOOK_FLOCK_TABLE_HEADER(ZAHTEVHBS)
#include HERDBOOK_FLOCK_TABLE_HEADER(ZAHTEVHBV)
#include HERDBOOK_FLOCK_TABLE_HEADER(pkpo)
#include HERDBOOK_FLOCK_TABLE_HEADER(pkpoIN)

#undef HERDBOOK_FLOCK_TABLE_HEADER

// Every table of the list under its own name, for a struct that stands for the program and that
// the family's templates take the tables from (a test's traits):
//
//     struct RetaggingTraits : RegistryTraits
//     {
//         HERDBOOK_FLOCK_TABLE_NAMES(koze);
//         using Owner = koze::VLASNICI;
//     };
#define HERDBOOK_FLOCK_TABLE_NAMES(ns)                                                                                \
    using AMESTA = ns::AMESTA;                                                                                         \
    using AOVCE = ns::AOVCE;                                                                                           \
    using AVLASNICI = ns::AVLASNICI;                                                                                   \
    using Asist = ns::Asist;                                                                                           \
    using BOKSOVI = ns::BOKSOVI;                                                                                       \
    using EIPEDN = ns::EIPEDN;                                                                                         \
    using EIPEDS = ns::EIPEDS;                                                                                         \
    using EIZVODO = ns::EIZVODO;                                                                                       \
    using GOOLOG = ns::GOOLOG;                                                                                         \
    using HIDOVI = ns::HIDOVI;                                                                                         \
    using IZLUCENO = ns::IZLUCENO;                                                                                     \
    using IZVNAL = ns::IZVNAL;                                                                                         \
    using IZVODI_OVERENI = ns::IZVODI_OVERENI;                                                                         \
    using IZVSTAV = ns::IZVSTAV;                                                                                       \
    using KMLEKO = ns::KMLEKO;                                                                                         \
    using KPROIZ = ns::KPROIZ;                                                                                         \
    using KZAPO_NS = ns::KZAPO_NS;                                                                                     \
    using MESTA = ns::MESTA;                                                                                           \
    using METODE = ns::METODE;                                                                                         \
    using OOO = ns::OOO;                                                                                               \
    using OPROIZ = ns::OPROIZ;                                                                                         \
    using OVCEGOO = ns::OVCEGOO;                                                                                       \
    using Ovce = ns::Ovce;                                                                                             \
    using OvceAlias = ns::OvceAlias;                                                                                   \
    using PEDO = ns::PEDO;                                                                                             \
    using PEDO_N = ns::PEDO_N;                                                                                         \
    using PIZVEST = ns::PIZVEST;                                                                                       \
    using PJAG = ns::PJAG;                                                                                             \
    using PJAGAlias = ns::PJAGAlias;                                                                                   \
    using PODPOR_O = ns::PODPOR_O;                                                                                     \
    using POREKLO_O = ns::POREKLO_O;                                                                                   \
    using QSpisak = ns::QSpisak;                                                                                       \
    using REMARK = ns::REMARK;                                                                                         \
    using ROO = ns::ROO;                                                                                               \
    using Rase = ns::Rase;                                                                                             \
    using RaseGOO = ns::RaseGOO;                                                                                       \
    using SPARN = ns::SPARN;                                                                                           \
    using SPARS = ns::SPARS;                                                                                           \
    using Sluzbe = ns::Sluzbe;                                                                                         \
    using T1 = ns::T1;                                                                                                 \
    using TSQLVAR = ns::TSQLVAR;                                                                                       \
    using Trezor = ns::Trezor;                                                                                         \
    using UPARENO = ns::UPARENO;                                                                                       \
    using Ugovori = ns::Ugovori;                                                                                       \
    using VLASNICI = ns::VLASNICI;                                                                                     \
    using XXOPROIZ = ns::XXOPROIZ;                                                                                     \
    using XXOVCE = ns::XXOVCE;                                                                                         \
    using XXPJAG = ns::XXPJAG;                                                                                         \
    using XXSPARN = ns::XXSPARN;                                                                                       \
    using XXSPARS = ns::XXSPARS;                                                                                       \
    using ZAHTEVHB = ns::ZAHTEVHB;                                                                                     \
    using ZAHTEVHBS = ns::ZAHTEVHBS;                                                                                   \
    using ZAHTEVHBV = ns::ZAHTEVHBV;                                                                                   \
    using pkpo = ns::pkpo;                                                                                             \
    using pkpoIN = ns::pkpoIN
