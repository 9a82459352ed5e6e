#pragma once
// What the register takes over from the main organisation's registry of
// pigs (SVINJEGOO), read through common/registry's registry walk:
// PreuzmiKljuceve, the registry keys of the pigs that have none,
// PreuzmiPorekloIzGOO, the origin and the herd-book numbers of the pig in
// the SVINJE buffer of a pig form (nothing stored: the form saves it), and
// PreuzmiHBBrojeveIzGOO, the herd-book numbers of every animal of the
// female registration request in the ZAHTEVHBZ buffer, stored in one
// transaction.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class QWidget;

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

struct SVINJE;

// The breeder's code and the tattoo an ancestor's registry number gives: with
// its first hyphen at (1-based) position p above 4, the first p - 3
// characters (at most 4) and the 9 after the hyphen; none otherwise.
struct RegistryNumberOrigin
{
    QString breeder;
    QString tattoo;
    bool found = false;
};
RegistryNumberOrigin originOfRegistryNumber(const QString &number);

// Takes the registry's number `central` into the pig's herd-book number
// (`herdBook`) or register number: an empty one gets it silently, one of
// another value after the question (its "NE" keeps it), with the registry's
// part of the herd book. True when the number changed.
bool takeOverNumber(SVINJE &pig, bool herdBook, qint32 central, const QString &centralPart, QWidget *parent = nullptr);

// PreuzmiKljuceve's run: every pig without a registry key takes the key, the
// number and the parents' keys of the one registry row that matches it (by
// its full identifier as the ear tag, then with the third character first;
// or by the identifier's letter and number), in one transaction; a pig the
// registry holds more than once is passed over and named. `step` hears each
// matching statement. A failure leaves every pig as it was, told with its
// code, its step's mark and its text.
struct KeyTakeOver
{
    int taken = 0;
    QStringList ambiguous;    // identifiers
    QString failure;          // as told: what to do, then the code, the step's mark and the engine's text
};
KeyTakeOver takeOverRegistryKeys(data::Session &session, bool fullId, const std::function<void()> &step = {});

void registerRegistryTakeOver(ui::ProcedureRegistry &registry);

} // namespace svinje
