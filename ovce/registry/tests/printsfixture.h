#pragma once
// The register's prints and export on each engine over a small flock of two
// owners (families/flock/tests/registry/flockprintsfixture.h): owner 0001
// with ewes, a ram, a yearling and a culled ewe, each picked for one rule of
// the prints (herd-book texts, parents found by tattoo or by identifier or
// not at all, last lambing and service days, a blank birth date, a breed
// with "&"), owner 0002 with the parents, and owner 0003 with only a culled
// sheep, all in Sjenica.

#include "ovce/registry/prints.h"

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce/dictionary/ovcetables.h"

#include "families/flock/registry/flockprintlayouts.h"
#include "families/flock/tests/registry/flockprintcases.h"

#include "platform/ui/procedureregistry.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <utility>

namespace ovce_prints_test {

using namespace ovce;
using flockregistrytest::answerPrintDialogs;
using flockregistrytest::golden;
using flockregistrytest::rendered;

struct PrintsTraits : ovcetest::ProgramTraits
{
    using Pairs = QList<std::pair<QString, QString>>;

    static inline const QString breed = QStringLiteral("PRAMENKA");
    static inline const QString addressPrefix = QStringLiteral("Ulica ");
    static inline const QString birthPrefix = QStringLiteral("L");
    static inline const QString xmlFile = QStringLiteral("ovce.xml");
    static constexpr bool xmlNumberAsAttribute = false;
    static QString xmlPath(const QString &owner) { return flock::sharedFlockXmlPath(owner); }

    static Pairs organisation()
    {
        return {{QStringLiteral("NAZIVFIRME"), QStringLiteral("OOO Pešter")}, {QStringLiteral("ADRESA"), QStringLiteral("Trg 1")},
                {QStringLiteral("MESTO"), QStringLiteral("Sjenica")}, {QStringLiteral("TELEFONI"), QStringLiteral("020 111 222")}};
    }
    static std::pair<QString, QString> place() { return {QStringLiteral("12"), QStringLiteral("Sjenica")}; }
    static Pairs owners()
    {
        return {{QStringLiteral("0001"), QStringLiteral("Ilić Jovan")}, {QStringLiteral("0002"), QStringLiteral("Rakić Ana")},
                {QStringLiteral("0003"), QStringLiteral("Babić Boris")}};
    }
    static QList<flockregistrytest::HerdAnimal> animals()
    {
        return {
            // Owner 0001. E01: the sire found by tattoo (of another owner), the dam's number as entered.
            {"E01", "RS0101", "0001", "Ž", 30, "123", "R01", "", "", "E90", "", "HM1"},
            // E02: no birth date and no number; the sire found by identifier, the dam by neither.
            {"E02", "RS0102", "0001", "Ž", 0, "", "", "RS0201", "", "NEMA", "", "", 0, 0, "A&B"},
            // E03: a register number in capitals, two lambings of her own owner and one of another.
            {"E03", "RS0103", "0001", "Ž", 10, "RB12", "R01", "", "H-OCA", "", "RS0202"},
            // R10: a ram; his latest lambing is not his latest service.
            {"R10", "RS0110", "0001", "M", 5, "rb5"},
            {"Y01", "RS0111", "0001", "Ž", 400, "7", "", "", "", "", "", "", 0, 1},
            {"C01", "RS0105", "0001", "Ž", 20, "C1", "", "", "", "", "", "", core::dayNumber(2023, 5, 1)},
            // Owner 0002: the parents.
            {"R01", "RS0201", "0002", "M", 1, "rb77"},
            {"E90", "RS0202", "0002", "Ž", 2, "HB-E90"},
            {"C03", "RS0301", "0003", "M", 3, "", "", "", "", "", "", "", core::dayNumber(2022, 1, 1)},
        };
    }
    // The ewes stand at the show as number 7.
    static void animalRow(ovce::Ovce &r, const flockregistrytest::HerdAnimal &o) { r.RBNASMOTRI = o.tattoo[0] == 'E' ? 7 : 0; }
    static QList<flockregistrytest::HerdBirth> births()
    {
        return {
            {"E03", "R10", "0001", core::dayNumber(2023, 2, 1), core::dayNumber(2022, 9, 1)},
            {"E03", "R10", "0001", core::dayNumber(2022, 2, 1), core::dayNumber(2022, 10, 1)},
            {"E03", "R01", "0002", core::dayNumber(2023, 12, 1), core::dayNumber(2023, 7, 1)},
        };
    }
    static flock::FlockPrintTables printTables() { return ovce::sheepPrintTables(); }
    static flock::FlockOwnerPrintLayout ownerPrintLayout() { return ovce::flockPrintLayout(); }
    static flock::FlockRegisterPrintLayout registerPrintLayout() { return ovce::registerPrintLayout(); }
    static flock::FlockPrintHeading printHeading() { return flock::flockPrintHeading(); }
    static flock::FlockXmlLayout xmlLayout() { return ovce::sheepXmlLayout(); }
    static void registerPrints(ui::ProcedureRegistry &registry) { ovce::registerRegistryPrints(registry); }
};

} // namespace ovce_prints_test
