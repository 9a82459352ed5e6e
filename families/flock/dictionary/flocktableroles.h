#pragma once
// The roles under which the flock family's shared code takes a program's tables: the register
// and its alias, the owners and the code lists, the births and the yearly production, the mating
// plans, the transfer buffers, the extracts, the herd-book requests and the pedigree orders.
// Both flock programs keep the sheep program's table names, each in its own namespace, so the
// list is written once: HERDBOOK_FLOCK_TABLE_ROLES stands inside a program's tables struct
// (koze/dictionary/kozetables.h, ovce/dictionary/ovcetables.h), where every name is that
// program's record type. Some subsystems name one table by a role of their own: the pedigree
// items are the line runs' OrderItems, the extract lines the extracts' OrderLines.

#define HERDBOOK_FLOCK_TABLE_ROLES                                                                                    \
    using Animals = Ovce;                                                                                              \
    using AnimalsAlias = AOVCE;                                                                                        \
    using Owners = VLASNICI;                                                                                           \
    using Places = MESTA;                                                                                              \
    using Offices = Sluzbe;                                                                                            \
    using Districts = Trezor;                                                                                          \
    using CentralOffices = ROO;                                                                                        \
    using Breeds = Rase;                                                                                               \
    using Holdings = HIDOVI;                                                                                           \
    using Contracts = Ugovori;                                                                                         \
    using Methods = METODE;                                                                                            \
    using Assistants = Asist;                                                                                          \
    using Births = PJAG;                                                                                               \
    using Production = OPROIZ;                                                                                         \
    using PlanEwes = SPARS;                                                                                            \
    using PlanPeriods = SPARN;                                                                                         \
    using TransferAnimals = XXOVCE;                                                                                    \
    using TransferBirths = XXPJAG;                                                                                     \
    using TransferProduction = XXOPROIZ;                                                                               \
    using TransferPlanEwes = XXSPARS;                                                                                  \
    using TransferPlanPeriods = XXSPARN;                                                                               \
    using OrderHead = IZVNAL;                                                                                          \
    using OrderLines = IZVSTAV;                                                                                        \
    using ExtractLines = IZVSTAV;                                                                                      \
    using Sent = EIZVODO;                                                                                              \
    using Certified = IZVODI_OVERENI;                                                                                  \
    using Requests = ZAHTEVHB;                                                                                         \
    using RequestLines = ZAHTEVHBS;                                                                                    \
    using RequestOwners = ZAHTEVHBV;                                                                                   \
    using Orders = PEDO_N;                                                                                             \
    using Items = PEDO;                                                                                                \
    using OrderItems = PEDO;                                                                                           \
    using Marks = T1;                                                                                                  \
    using RequestHead = EIPEDN;                                                                                        \
    using RequestItems = EIPEDS
