#pragma once
// Pedigree orders: a numbered order of animals for which the main breeding
// organisation is asked to issue pedigree certificates (or to record an owner
// change on them), and its items, each a copy of the animal's identity,
// parents, show, last insemination, breeder and new owner as they stood when
// the item was made. Numbering, the item filled from the register, one
// owner's animals taken onto an order, the order's item count kept in step,
// and the culling of the order's animals at their previous owner.

#include "extractprofile.h"

#include "platform/data/error.h"

#include <QtCore/QString>

#include <functional>

namespace data { class Session; }

namespace common::extracts {

// The largest order number plus 1 (1 for none); 0 with `error` on a failure.
quint32 nextPedigreeOrder(data::Session &session, const ExtractProfile &profile, data::Result *error = nullptr);
bool pedigreeOrderExists(data::Session &session, const ExtractProfile &profile, quint32 order);
// The order's largest item number plus 1 (1 for none).
quint16 nextPedigreeItem(data::Session &session, const ExtractProfile &profile, quint32 order,
                         data::Result *error = nullptr);
bool pedigreeItemExists(data::Session &session, const ExtractProfile &profile, quint32 order, quint16 item);

// One item, field by field.
struct PedigreeItem
{
    quint32 order = 0;                    // BROJ
    quint16 number = 0;                   // RB
    QString tattoo, herdBook, category, id;   // TETOVIR, HB, KATEGORIJA, ID
    qint32 born = 0;                      // DATUMR
    QString calfRegister, breed;          // REGBR, RASA
    quint32 showNumber = 0;               // RBSMOTRA
    qint16 showYear = 0;                  // GODSMOTRA
    QString officeName, organisationName; // NAZIV_ROO, NAZIV_OOO
    QString sire;                         // IME_HB_O: "HB,name"
    QString damHerdBook, damId;           // HB_M, ID_M
    qint32 inseminated = 0;               // DATUM_OS
    QString inseminationBull;             // BIK_OS: "HB,name"
    QString breeder, breederName, breederAddress, breederPlace;   // SH_ODG, NAZIV_O, ADRESA_O, MESTO_O
    QString newName, newAddress, newPlace;                        // NAZIV_V, ADRESA_V, MESTO_V
    qint32 sold = 0;                      // DATUM_PROD
    QString pedigree, part, damPart;      // PEDIGRE, DEOGME, MDEOGME
};

// How an item is filled from the register.
struct PedigreeItemRules
{
    qint32 orderDay = 0;             // the order's date: the sale date, the last insemination up to it
    QString organisation;            // NAZIV_OOO
    // The item form's rules: a young animal under 183 days old is a calf, and
    // only inseminations since the last calving without a negative finding count.
    // Else (the take-over) every insemination up to the order's date counts.
    bool formRules = false;
};

// The animal's identity, parents, show, breeder and last insemination into `item`
// (its order, number, new owner and part in the main register stay). False in
// `found` when no animal has the identifier; `breederComplete` false when the
// animal's owner, the owner's place or its regional organisation is missing.
// The category is the profile's: a breeding animal, a young one, or (with the
// item form's rules) a young one under 183 days old.
data::Result fillPedigreeItem(data::Session &session, const ExtractProfile &profile, const QString &id,
                              const PedigreeItemRules &rules, PedigreeItem &item, bool *found,
                              bool *breederComplete = nullptr);

// Adds the item as it is.
data::Result insertPedigreeItem(data::Session &session, const ExtractProfile &profile, const PedigreeItem &item);

// Sets the order's animal count (BROJGRLA) to its items.
data::Result recountPedigreeOrder(data::Session &session, const ExtractProfile &profile, quint32 order);

// The new order takes the owner's animals that are not culled and whose owner,
// place and regional organisation are known, numbered from 1 on, the new owner
// and the sale date from the order; the count follows. One transaction: a
// failure adds nothing. `progress` gets the items added so far.
struct PedigreeTakeOver
{
    quint32 order = 0;
    QString owner;
    QString newName, newAddress, newPlace;
    PedigreeItemRules rules;
};
data::Result takeOverOwnerAnimals(data::Session &session, const ExtractProfile &profile, const PedigreeTakeOver &takeOver,
                                  int *added, const std::function<void(int added)> &progress = {});

// Every animal of the order still with its item's breeder is culled on the
// item's sale date (the culled status, reason 2, "Prekid kontrole"); `culled`
// says how many.
data::Result cullAtPreviousOwner(data::Session &session, const ExtractProfile &profile, quint32 order, int *culled);
// The same with the reason and the way of culling given.
data::Result cullOrderAnimals(data::Session &session, const ExtractProfile &profile, quint32 order, int reason,
                              const QString &way, int *culled);

// The order's items (`items` says how many) and the order, in one transaction.
data::Result deletePedigreeOrder(data::Session &session, const ExtractProfile &profile, quint32 order, int *items);
// How many items the order has (-1 on a failure).
int pedigreeItemCount(data::Session &session, const ExtractProfile &profile, quint32 order);

} // namespace common::extracts
