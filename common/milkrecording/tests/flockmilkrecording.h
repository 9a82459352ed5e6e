#pragma once
// The small flock the milk-recording lists' tests run over, through the
// flock's profile alone (flockProfile()): two ewes in milk with their test
// days, lambings and matings, a culled ewe, a ram and a ewe lamb of two owners
// of one place.

#include "common/milkrecording/milkrecordingprofile.h"

#include "common/smallherd/support/flockmilk.h"
#include "enginetest.h"
#include "platform/core/daynumber.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/MESTA.h"
#include "smallherd_dict/tables/MLK_KONTROLE.h"
#include "smallherd_dict/tables/MLK_MUZNE.h"
#include "smallherd_dict/tables/MLW_PRIPUSTI.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/VLASNICI.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <tuple>

namespace milkrecordingtest {

using namespace Qt::StringLiterals;
using common::MilkRecordingProfile;

// The flock's fill: the sheep of Ovce (no place of their own: their owner's),
// their recording state in MLK_MUZNE, test days and lambings in
// MLK_KONTROLE, matings in MLW_PRIPUSTI with the rams from Ovce again.
inline MilkRecordingProfile flockProfile()
{
    MilkRecordingProfile p;
    MilkRecordingProfile::Animals &a = p.animals;
    a.table = "Ovce";
    a.identifier = "ACS";
    a.owner = "SH_VLASNIKA";
    a.tattoo = "TETOVIR";
    a.birth = "DATUM";
    a.breed = "RASA";
    a.herdBook = "HB";
    a.sire = "O_ID";
    a.damTattoo = "TETOVIR_M";
    a.dam = "M_ID";
    a.listed = u"g.DATUMIZL = 0"_s;
    // The ewes in recording: their lambs are not milked yet.
    a.cows = u"g.DATUMIZL = 0 AND g.POL = 'Ž' AND g.ACS IN (SELECT mu.ACS FROM {MLK_MUZNE} mu)"_s;
    p.state = {"MLK_MUZNE", "ACS", "LAKTACIJA", "DATUM_JAG", {}};
    p.owners.table = "VLASNICI";
    p.owners.code = "SH_VLASNIKA";
    p.owners.name = "NAZIV";
    p.owners.place = "SH_MESTA";
    p.owners.personalNumber = "JMBG";
    p.places = {"MESTA", "SH_MESTA", "NAZIV"};
    p.events = smallherd::testing::milkRecordingEvents();
    p.services = {"MLW_PRIPUSTI", "ACS", "DATUM", "OVAN", "NALAZ", "POTVRDA"};
    p.sires = {"Ovce", "ACS", "TETOVIR", "RASA", {}};
    MilkRecordingProfile::Schedule &w = p.schedule;
    w.table = "MLW_RASPORED";
    w.ownerKey = "PO_VLASNIKU";
    w.sequence = "RB";
    w.owner = "SH_VLASNIKA";
    w.count = "BROJ";
    w.zeros = {"MLEKO"};
    w.animals = a.cows;
    return p;
}

inline const qint32 kLambing = core::dayNumber(2024, 2, 1);

class SmallFlockMilkRecording : public datatest::DatabaseTest
{
protected:
    SmallFlockMilkRecording() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (!session)
            return;
        using namespace smallherd;
        datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"00011"_s;
            m.NAZIV = u"Sjenica"_s;
        });
        smallherd::testing::addOwners(*session, {{u"007"_s, u"Petrovic Ana"_s, u"00011"_s}, {u"008"_s, u"Ilic Jovan"_s, u"00011"_s}});
        // Two ewes in milk, a culled one, a ram and a ewe lamb.
        const struct { const char *id, *tattoo, *owner, *sex; qint32 culled; } sheep[] = {
            {"RS100", "T-1", "007", "Ž", 0}, {"RS200", "T-2", "008", "Ž", 0}, {"RS300", "T-3", "007", "Ž", kLambing},
            {"RS900", "T-9", "007", "M", 0}, {"RS400", "T-4", "008", "Ž", 0}};
        for (const auto &s : sheep)
            datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
                o.ACS = QString::fromUtf8(s.id);
                o.TETOVIR = QString::fromUtf8(s.tattoo);
                o.SH_VLASNIKA = QString::fromUtf8(s.owner);
                o.POL = QString::fromUtf8(s.sex);
                o.DATUMIZL = s.culled;
                o.DATUM = core::dayNumber(2021, 3, 4);
                o.RASA = u"PRAMENKA"_s;
                if (o.ACS == u"RS100"_s) {
                    o.HB = u"HB-1"_s;
                    o.O_ID = u"RS900"_s;
                    o.TETOVIR_M = u"T-0"_s;
                    o.M_ID = u"RS050"_s;
                }
            });
        for (const auto &[id, number, lambing] : {std::tuple{u"RS100"_s, 2, kLambing}, std::tuple{u"RS200"_s, 1, kLambing + 10}})
            datatest::insertRow<MLK_MUZNE>(*session, [&](MLK_MUZNE &m) {
                m.ACS = id;
                m.SH_VLASNIKA = id == u"RS100"_s ? u"007"_s : u"008"_s;
                m.LAKTACIJA = number;
                m.DATUM_JAG = lambing;
            });
        datatest::insertRow<MLK_KONTROLE>(*session, [](MLK_KONTROLE &k) {
            k.RECNO = u"J1"_s;
            k.ACS = u"RS100"_s;
            k.DATUM_JAG = kLambing;
            k.PARITET = 2;
            k.DATUM_P = kLambing - 150;
            k.OVAN = u"RS900"_s;
        });
        // A test day of the last lactation and two of this one, the last of the evening.
        const struct { const char *recno; qint32 day; int number; const char *milking; double morning, evening; } days[] = {
            {"K0", -100, 1, "Jutro", 0.8, 0.7}, {"K1", 30, 2, "Jutro", 1.2, 1.0}, {"K2", 60, 2, "Veče", 1.1, 0.9}};
        for (const auto &d : days)
            datatest::insertRow<MLK_KONTROLE>(*session, [&](MLK_KONTROLE &k) {
                k.RECNO = QString::fromLatin1(d.recno);
                k.ACS = u"RS100"_s;
                k.DATUM_K = kLambing + d.day;
                k.LAKTACIJA = d.number;
                k.MUZA = QString::fromUtf8(d.milking);
                k.JUTARNJE = d.morning;
                k.VECERNJE = d.evening;
                k.STATUS = u"A"_s;
            });
        // A mating that took and a later one that did not; the ewe lamb's one.
        const struct { const char *recno, *id; qint32 day; const char *finding; } matings[] = {
            {"P1", "RS100", 40, ""}, {"P2", "RS100", 70, "-"}, {"P3", "RS400", 20, ""}};
        for (const auto &m : matings)
            datatest::insertRow<MLW_PRIPUSTI>(*session, [&](MLW_PRIPUSTI &p) {
                p.RECNO = QString::fromLatin1(m.recno);
                p.ACS = QString::fromLatin1(m.id);
                p.DATUM = kLambing + m.day;
                p.OVAN = u"RS900"_s;
                p.NALAZ = QString::fromLatin1(m.finding);
                p.POTVRDA = u"C-"_s + QString::fromLatin1(m.recno);
            });
    }

    QByteArray fileBytes(const QString &path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

} // namespace milkrecordingtest
