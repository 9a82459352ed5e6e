#pragma once
// The extract orders: the list of orders and their form, the animals of an
// order and the print of its extracts with the e-extract.

#include "common/extracts/orders.h"
#include "families/cattle/extracts/extractlists.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

class QWidget;

#include <functional>
#include <memory>
#include <optional>

namespace report { class ReportController; class MemoryRowSource; class RecordProcessor; class ReportDefinition;
                   struct PdfDocumentInfo; }
namespace data { class FilterExpression; class Session; class View; }
namespace ui { class ProcedureRegistry; class ListDeclaration; }

namespace krave { struct IZVNAL; struct IZVSTAV; struct VLASNICI; struct GRLA; struct MESTA; struct Sluzbe; struct Trezor;
                   struct Asist; struct AINC; struct EIIZVODKRAVE; }
namespace ui { class ListWindow; }

namespace krave::extracts {

// Krave's orders over the engine's windows (common/extracts/orderwindows.h): no herd
// kinds, every owner's animals counted, "OBRIŠI SVE" without a question.
struct KraveOrders
    : cattle::ExtractOrderLists<IZVNAL, IZVSTAV, VLASNICI, GRLA, MESTA, Sluzbe, Trezor, Asist, AINC, EIIZVODKRAVE>
{
    static constexpr bool herdKinds = false;
    static constexpr bool activeOwnerCounts = false;
    static constexpr bool askBeforeClear = false;
    static constexpr common::extracts::OrderKind firstCalvers = common::extracts::OrderKind::FirstCalvers;
    static constexpr const char16_t *subsidy = u"IspisPodsticajAP";
    static QString organisationId();
    static const common::extracts::ExtractProfile &profile();
    static QString member(const IZVNAL &, const QString &procedure) { return procedure; }
    static void printOrder(ui::ListWindow &w, const data::FilterExpression &query, common::extracts::OrderKind kind);
};

// How a printed extract is laid out.
struct ExtractLayout
{
    QString name = QStringLiteral("IspisIzvodaPoNalogu");
    QString title = QStringLiteral("ИЗВОД ИЗ МАТИЧНЕ ЕВИДЕНЦИЈЕ");
    bool perOwner = true;          // one extract per owner; else one over all lines
    bool runningNumber = false;    // the first column numbers the lines; else the certificate number
    bool parity = true;
    bool threeSignatures = false;  // the regional and the main organisation sign too
    qint32 signatureDay = 0;       // after the main organisation's place; 0: none
    bool dayLine = false;          // a line for the main organisation's day after its place
    bool ownerColumn = false;      // the owner and place in the last column; else the holding
    // The last calving printed as the animal's own row keeps it; else the last calving row's
    // (which the e-extract sends in either case).
    bool keptCalving = false;
    // The column headings of the first page in the heading block, under the title (the page
    // header shows them from the second page on); else at the top of every page.
    bool headingsInBlock = false;
    // The column headings that differ between the extracts.
    QString nameHeading = QStringLiteral("Име грла/Тетовир број");
    QString animalHeading = QStringLiteral("Број краве у ГМЕ и део");
    QString registerHeading = QStringLiteral("Бр. регист. телади");
    QString showHeading = QStringLiteral("Ред.бр. на смотри");
    QString sireHeading = QStringLiteral("Отац:ХБ, име");
    QString damHeading = QStringLiteral("Мајка: тетовир број и ГМЕ број и део");
    QString damIdHeading = QStringLiteral("ИД број мајке");
    QString inseminationHeading = QStringLiteral("осемењав.");
    // The birth date and the dates of the last calving and insemination.
    QString bornPicture = QStringLiteral("@D5");
    QString eventPicture = QStringLiteral("@d5b");
    bool shortNumber = false;      // the short identifier (ID4) beside the identifier
    // The number between "ЗА" and "ГРЛА ГОВЕДА" per owner when it is not that of the lines
    // printed (an extract narrowed by a query that still names the owner's whole count).
    QHash<QString, int> ownerCounts = {};
    // The pictures of the owner's and the animal's fields where an extract prints them in
    // its own (by the field's name in the print, "VLA:IME", "RBNASMOTRI").
    QHash<QString, QString> pictures = {};
    // The heading row and each animal's lines framed, and a short rule before each part of
    // the main herd-book.
    bool framed = false;
    // The document its PDF file names (extractDocument); empty: the file names none.
    QString documentName = {};
};

// What the PDF file of one of the extracts' prints names: `name` as its subject and
// producer, made by "Grla" (no title, author or keywords of its own).
report::PdfDocumentInfo extractDocument(const QString &name);

// The extracts of an order, or its supplement (the animals marked for it or the first-calvers
// of a period): one extract per owner.
ExtractLayout orderLayout(common::extracts::OrderKind kind);

// The organisation's extract: one heading over all lines, numbered, three signatures,
// under the headings of the main register's extract.
ExtractLayout organisationLayout(qint32 signatureDay);
// Its lines in the order of identifiers: herd-book cows, or also those with a register
// number (`withNumber`); the sire as the animal names it, with the bull's name.
QList<common::extracts::ExtractLine> organisationExtractLines(data::Session &s, bool withNumber, data::Result *r);
// The first-calvers' extract (`name` one of its two reports): one extract per owner, the
// owner and place in the last column, three signatures.
ExtractLayout firstCalversLayout(const QString &name);

// An extract computed, sent when the organisation sends e-extracts and the user
// confirms the final version, then printed: the output is chosen before
// anything is sent, so a cancel there sends nothing; the pages carry the mark
// really sent.
struct ExtractRun
{
    ExtractLayout layout;
    std::function<QList<common::extracts::ExtractLine>(QString *error)> lines;
    std::function<common::extracts::ExtractSendOutcome(const QList<common::extracts::ExtractLine> &lines,
                                                       const common::extracts::ExtractOrganisation &org, qint32 today,
                                                       const QDateTime &now)> send;
    int copies = 1;
    // The print as a failure names it ("Izvod", "Izvod 300").
    QString what = QStringLiteral("Izvod");
};
void runExtract(data::Session &s, const ExtractRun &run, QWidget *parent);

// The printed extracts over computed lines; `mark` stands in every page footer.
struct OrderPrint
{
    OrderPrint(const QList<common::extracts::ExtractLine> &lines, const QString &mark, qint32 reportDay,
               const ExtractLayout &layout = {});
    ~OrderPrint();
    std::unique_ptr<report::MemoryRowSource> rows;
    std::unique_ptr<report::RecordProcessor> processor;
    std::unique_ptr<report::ReportDefinition> definition;
    std::unique_ptr<report::ReportController> controller;
};

// The animals a list of the extracts shows under `query` (its joins, any owner);
// none for an empty query.
std::optional<QSet<QString>> queriedAnimals(data::Session &session, const data::FilterExpression &query, QString *error);

// The first-calvers of the period (a first calving in it, not culled, not left out) into
// the work table `table` (the first-calvers' list's, or a supplement's).
data::Result fillFirstCalvers(data::Session &s, qint32 from, qint32 to,
                              const QString &table = QStringLiteral("#tmp_izvod1"));
// How they are sent: as a supplement (mark 9) with the last calving's parity, without the
// sire's central key, the short number, the holding and the owner's address.
common::extracts::SendOptions firstCalverSendOptions();
// How the organisation's extract is sent: not a supplement, with the sire's central key, without
// the short number, the holding, the address and the parity.
common::extracts::SendOptions organisationSendOptions();
// Their extract lines in the order of owner, short number and identifier; `only` narrows them.
QList<common::extracts::ExtractLine> firstCalverLines(data::Session &s, const std::optional<QSet<QString>> &only,
                                                      QString *error);

void registerOrderWindows(ui::ProcedureRegistry &registry);

} // namespace krave::extracts
