#pragma once
// The breeding reviews, declared once over the program's tables through its
// maps (DueTables, ServicePeriodTables) and its words (BreedingTexts):
// - the animals due to give birth (PredTelenje; Krave's title in texts): the
//   period asked first; tab "&1) ID" lists the services whose birth falls in
//   the period (rule A), tab "&2) Datum" those of rule B today; blue rows for
//   those that gave birth since the period began; "UKUPNO:" counted by the
//   database; "&UPIT", "&ISPIS";
// - its print (IspisPredTelenje): always rule A, in the order chosen,
//   narrowed by the list's query; the expected birth after the program's
//   printed gestation (the list's, unless it keeps one of its own);
// - the animals due to dry off and their print (PredZasusenje,
//   IspisPredZasusenje): rule C on both tabs, no query; for a program that
//   has them;
// - the service periods (SPSteone, SPNesteone) in their session tables
//   (`#tmp_speriods`, `#tmp_nesteone`) filled by one statement after the
//   period dialog SetSP, with the count, the whole average and the sum by the
//   database, and their prints (IspisSPsteone, IspisSPNesteone) with the
//   running number and "Ukupno:" and "Prosek:" with two decimals. The breed
//   and office of SetSP only label the lists and prints.
// The program gives its maps, its words and what differs in a profile:
//
//   cattle::breeding::BreedingReviews p;
//   p.due = dueTables();
//   p.servicePeriods = servicePeriodTables();
//   p.texts = breedingTexts();
//   p.windows.lactationTest = false;
//   p.dryOff = false;
//   cattle::breeding::registerBreedingReviews(registry, p);

#include "families/cattle/breeding/duerules.h"
#include "common/breeding/labelledstatements.h"
#include "families/cattle/breeding/serviceperiod.h"

#include "platform/report/viewreport.h"
#include "platform/ui/list/listdeclaration.h"

#include <QtCore/QStringList>

#include <functional>
#include <memory>

namespace data { struct Dictionary; }
namespace ui { class ProcedureRegistry; }

namespace cattle::breeding {

// Every query field of the service-period lists by its title, in the order of
// BreedingReviews::pregnantQuery's note; the identifier's is the program's.
QStringList servicePeriodQueryFields(const QString &identifierTitle);

// The program's words on the reviews' windows and prints (Krave's and
// Goveda's in quotes).
struct BreedingTexts
{
    QString identifier = {};       // the identifier's caption and query title ("IDG")
    QString name = {};             // the name's caption ("IME GRLA")
    QString dueCalving = {};       // the due lists' titles ("GRLA PRED TELENJE",
    QString dueDryOff = {};        // "GRLA PRED ZASUŠENJE")
    QString dueCalvingPrint = {};  // and their prints' ("SPISAK GRLA PRED TELENJE",
    QString dueDryOffPrint = {};   // "SPISAK GRLA PRED ZASUŠENJE")
};

struct BreedingReviews
{
    cattle::breeding::DueTables due;                        // the program's fills
    cattle::breeding::ServicePeriodTables servicePeriods;
    BreedingTexts texts;
    cattle::breeding::DueWindows windows;
    bool dryOff = true;            // PredZasusenje and IspisPredZasusenje
    int bullWidth = 15;            // the service period's bull, cut to this many characters
    int guardDays = 1500;          // the service period's longest
    bool officeAddress = true;     // the service-period prints name the office's address and place
    bool openFromFirstService = false;  // open cows judged by their first service after calving (ServicePeriodQuery)
    // The service periods' identifiers on the lists and prints; the open
    // cows' list shows the dam in its own picture.
    QString idPicture = QStringLiteral("@s13");
    // The identifier on the cows due to calve, list and print (empty: 12
    // characters, 13 on the cows due to dry off).
    QString dueIdPicture = QString();
    QString openDamPicture = QStringLiteral("@s13");
    // The identifiers ("IDG", "IDM") in the service-period lists' queries.
    QString queryIdPicture = QStringLiteral("@s12");
    // The heading of the insemination's number on the pregnant cows' print.
    QString pregnantServedHeading = QStringLiteral("Osem.\npo\nredu");
    // The service-period lists' query fields by their titles, in order: the
    // identifier's (texts.identifier), "IDM", "DATUM", "HB OTAC", "DATUM T",
    // "DATUM O", "DANA SP", "SH VLASNIKA", "SH MESTA", "RASA", "SH SLUZBE",
    // "VLASNIK", "MESTO", "SIFRA ASISTENTA".
    QStringList pregnantQuery = {};
    QStringList openQuery = {};
};

// "PO ID", "PO DATUMU", "PO MESTU".
QStringList dueOrders();

// The list of the cows due to calve (`calving`) or to dry off; `order` tells
// the list's tab (the second tab of the calving list takes rule B of today).
ui::ListDeclaration dueListDeclaration(const data::Dictionary &dictionary, const BreedingReviews &program, bool calving,
                                       const std::function<int()> &order);

// The print of rule A of the period or of rule C (texts.dueCalvingPrint,
// texts.dueDryOffPrint), read in the order named.
std::unique_ptr<report::ViewReport> duePrint(data::Session &session, const BreedingReviews &program, cattle::breeding::DueRule rule,
                                             const QString &order);

// Fills the session table of `which` for the period; the statement's outcome.
common::breeding::StatementsOutcome fillServicePeriods(data::Session &session, const BreedingReviews &program, cattle::breeding::Pregnancy which,
                                     qint32 from, qint32 to);

// The service-period print over the session's work table.
std::unique_ptr<report::ViewReport> servicePeriodPrint(data::Session &session, const BreedingReviews &program,
                                                       cattle::breeding::Pregnancy which);

// PredTelenje, IspisPredTelenje, (PredZasusenje, IspisPredZasusenje),
// SPSteone, SPNesteone, IspisSPsteone, IspisSPNesteone.
void registerBreedingReviews(ui::ProcedureRegistry &registry, const BreedingReviews &program);

} // namespace cattle::breeding
