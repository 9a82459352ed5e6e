#pragma once
// A Koze database on each engine for the certificates' tests
// (families/flock/tests/certificates/flocksheetfixture.h): three owners in
// places of an "NS", a "BG" and a third office, the mailing-list folder its
// sheets write to, and helpers of its own that add kids and lactations.

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze/dictionary/kozetables.h"

#include "families/flock/tests/certificates/flocksheetfixture.h"

#include <QtCore/QByteArray>
#include <QtCore/QStringList>

#include <initializer_list>

namespace kozetest {

struct CertificateTraits
{
    using Engine = EngineTest;
    using Animal = koze::Ovce;
    HERDBOOK_FLOCK_TABLE_NAMES(koze);

    static constexpr flocksheettest::Office offices[] = {{1, "NS"}, {2, "BG"}, {3, ""}};
    static constexpr flocksheettest::Place places[] = {{"00001", "Čačak", 1}, {"00002", "Šid", 2}, {"00003", "Ub", 3}};
    static constexpr flocksheettest::Owner owners[] = {
        {"0001", "Farma Šljivik, d.o.o.", "00001"}, {"0002", "Đurić Ana", "00002"}, {"0003", "Breeder Jovan", "00003"}};
    static inline const QStringList mailingFolders{QStringLiteral("KOZE")};
};

class CertificateTest : public flocksheettest::SheetFixture<CertificateTraits>
{
protected:
    // Births of the animal `id` as the dam (column "IDM") or the sire, one of each type.
    void kids(const char *column, const char *id, std::initializer_list<const char *> types)
    {
        for (const char *type : types)
            birth([&](koze::PJAG &p) {
                (QByteArray(column) == "IDM" ? p.IDM : p.IDO) = s(id);
                p.TIP = s(type);
            });
    }
    void lactation(const char *id, qint16 year, qint16 number, double milk, double fat, double protein)
    {
        datatest::insertRow<koze::KPROIZ>(*session, [&](koze::KPROIZ &k) {
            k.ID = s(id);
            k.GODINA = year;
            k.RBLAKT = number;
            k.MLEKA_KG = milk;
            k.MMKG = fat;
            k.PROTKG = protein;
        });
    }
};

} // namespace kozetest
