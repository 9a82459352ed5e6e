#pragma once
// The windows that close a birth register and take its numbers out again,
// give tattoo numbers and clear them, over the engine of common/birthregister,
// with the program's register profile and book table:
//
//   common::registerClosingWindows(registry, {.profile = &govedaRegisterProfile,
//                                             .books = common::registerBooksOf<Knjige>()});
//
// registers ZakljuciRegistar (its batch ZakljucivanjeRegistra),
// SetBrisanjeRegistra (ObrisiBrojeveRegistra), SetDodelaTetovira
// (DodelaTetovira) and ObrisiTetovireIzRegistra (BrisanjeTetovira);
// registerHeiferWindows() SetKreiranjaJunica (KreiranjeJunica).

#include "registerdialog.h"

#include "common/birthregister/heifers.h"

namespace ui { class ProcedureRegistry; }

namespace common {

// What a register window runs with: the chosen book, the last number, the
// first tattoo number, the check boxes. The windows keep it in the program's
// state for their next opening (the book and the next tattoo number stay); a
// caller of a run by its name (ZakljucivanjeRegistra, ObrisiBrojeveRegistra,
// DodelaTetovira, BrisanjeTetovira, KreiranjeJunica) hands it over with the
// call (ProcedureHandover::value).
struct RegisterWindowValues
{
    QString book = QString();
    int year = 0;
    qint32 lastNumber = 0;
    quint32 firstTattoo = 1;
    bool allBooks = true;
    bool alsoTypedByHand = false;
    bool correctNumbers = false;
    int heiferAge = 1;
};

struct RegisterWindows
{
    std::function<birthregister::RegisterProfile()> profile;
    RegisterBooks books;
    // A tattoo run is one transaction, refused whole when it would pass the
    // highest number.
    bool tattoosAllOrNothing = false;
    // The heifers' animal table and their rules.
    std::function<const AnimalProfile &()> animals = nullptr;
    birthregister::HeiferRules heifers = {};
    // The closing dialog's title (ZakljuciRegistar): the program's name of its
    // register, which the engine does not know.
    QString closingTitle = QString();
    // The menu item that determines the births' books, as a closing that
    // numbered nothing names it.
    QString assignStep = QStringLiteral("1.) Odredi knjige registra za telenja");
    // The picture of the first tattoo number's entry (SetDodelaTetovira,
    // ObrisiTetovireIzRegistra): "@n05" shows it with the leading zeros the
    // tattoo is written with; by default the number alone, blank when 0.
    QString tattooPicture = QStringLiteral("@n_5b");
    // The picture of the chosen book's own last year on the closing window
    // (ZakljuciRegistar): by default blank when 0; "@n04" shows a book that
    // has none yet as 0000.
    QString bookYearPicture = QStringLiteral("@n04b");
};

void registerClosingWindows(ui::ProcedureRegistry &registry, const RegisterWindows &windows);
// SetKreiranjaJunica and its batch KreiranjeJunica (with `animals`).
void registerHeiferWindows(ui::ProcedureRegistry &registry, const RegisterWindows &windows);

// "123" plus the failure's text (which starts with its mark).
QString registerFailureText(const data::Result &result);
// A failed register run as the user is told it: `told` (what was not done,
// what to do), then on a line of its own the engine's words, whose text
// starts with the step's mark.
QString registerFailureTold(const QString &told, const data::Result &result);

// A register run the database failed, in three parts: what was not done
// ("Registar nije zaključen"), what was left as it was, and the run taken
// again ("ponovo zaključite registar").
struct RegisterRunFailure
{
    const char *notDone;
    const char *left;
    const char *retry;
};
// The same, its first line saying what failed the database (the disk full,
// the file locked, read-only or damaged, the server's connection gone) and
// what to do about it before the run is taken again; any other refusal asks
// first that the connection with the database be looked at.
QString registerFailureTold(const RegisterRunFailure &told, const data::Result &result);

// A tattoo run the database failed: the numbers given, the numbers cleared.
// Every program's tattoo windows tell them in the same words.
inline constexpr RegisterRunFailure kTattoosFailed{"Tetovir brojevi nisu dodeljeni", "nijedan broj nije dat",
                                                   "ponovo pokrenite dodelu tetovir brojeva"};
// The register's numbers and tattoos copied into the animals, a step at a time:
// a failed step changed none of the animals it would have.
inline constexpr RegisterRunFailure kRegisterNotCopied{
    "Upis iz registra u matičnu evidenciju nije potpun",
    "jedan korak nije izvršen (brojevi registra ili tetoviri), a grla su tu zadržala podatke koje su imala",
    "ponovo pokrenite upis"};
inline constexpr RegisterRunFailure kTattooClearingFailed{"Tetovir brojevi nisu obrisani", "svi su ostali kakvi su bili",
                                                          "ponovo pokrenite brisanje tetovir brojeva"};

} // namespace common
