/*
 * Builds a small, known herd in a test database and records the program's message boxes, so that
 * tests can compare requests and wording exactly. SetUp creates the request list first, then
 * office, place, owner, breeds and the animal RS100, and starts the recorder last. Tests share the
 * session's loaded records, the database and the recorder: animal() reloads a record and texts()
 * reads what was told so far.
 */
#pragma once
// A herd with one first-calver of each scheme and a stand-in for the main
// organisation's databases: its request list numbers requests itself, as the
// main organisation's does, and refuses the animal "ODBIJ" (a refused insert).

#include "kravetestsupport.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/LOCENZ.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/tests/support/windowdriver.h"

#include <memory>

namespace lineartest {

inline const QString kOrganisation = QStringLiteral("0812345");

class LinearFixture : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        // A skip or fatal failure in the base ends only the base's SetUp, so the state is tested
        // below before the session is used.
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createRequestList();
        herd = kravetest::Herd(*session);
        // The chain matters: owner 0001 lives in place P1, whose SH_SLUZBE 1 leads to the office
        // with MATBROJ R100.
        herd.office(1, QStringLiteral("ROO Šabac"), [](krave::Sluzbe &s) { s.MATBROJ = QStringLiteral("R100"); })
            .place(QStringLiteral("P1"), QStringLiteral("Bogatić"), [](krave::MESTA &m) { m.SH_SLUZBE = 1; })
            .owner(QStringLiteral("0001"), QStringLiteral("Petrović Marko"), QStringLiteral("P1"),
                   [](krave::VLASNICI &v) { v.BPG = QStringLiteral("BPG1"); });
        // BUS gets IDRASE 0, the breed without a central identifier; RHF shares 11 with HF.
        for (const auto &[breed, id] : {std::pair{"HF", 11}, {"SIM", 12}, {"BS", 13}, {"RHF", 11}, {"BUS", 0}})
            datatest::insertRow<krave::Rase>(*session, [&](krave::Rase &r) {
                r.RASA = QLatin1String(breed);
                r.IDRASE = id;
            });
        // IDM stays unset and only IDM2 is given, so a request has to take the mother from IDM2.
        herd.animal(QStringLiteral("RS100"), QStringLiteral("0001"), [](krave::GRLA &g) {
            g.RASA = QStringLiteral("HF");
            g.DATUM = core::dayNumber(2022, 2, 1);
            g.DATUM_T = core::dayNumber(2024, 3, 1);
            g.OTAC = QStringLiteral("HB77");
            g.IDM2 = QStringLiteral("RSMAJKA2");
            g.RBR = 1;
        });
        messages = std::make_unique<ui::MessageRecorder>();
    }

    // The main organisation's request list as its database has it: IDAUTO numbered on insert.
    void createRequestList()
    {
        data::TableAccess &a = session->access<krave::LOCENZ>();
        const QString id = isPostgres() ? QStringLiteral("IDAUTO SERIAL PRIMARY KEY")
                                        : QStringLiteral("IDAUTO INTEGER PRIMARY KEY AUTOINCREMENT");
        const QString text = QStringLiteral("VARCHAR(256)");
        // The CHECK makes the engine itself reject ODBIJ, so tests meet a real database error.
        exec(QStringLiteral("CREATE TABLE {LOCENZ} (%1, DATUM_ZAHTEVA DATE, IDBROJ %2 CHECK (IDBROJ <> 'ODBIJ'), RASA INTEGER, "
                            "DATUM_RODJENJA DATE, DATUM_TELJENJA DATE, OTAC_HB %2, OTAC_IME %2, MAJKA_IDBROJ %2, "
                            "GAZDINSTVO %2, SIFOSN INTEGER, SIFREG INTEGER, REGBROJ_OSN %2, REGBROJ_REG %2, PREUZETO SMALLINT, "
                            "DATUM_PREUZIMANJA DATE, OCENJENO SMALLINT, DATUM_OCENJIVANJA DATE, OCENA DOUBLE PRECISION, "
                            "KLASA VARCHAR(11), BRISANJE SMALLINT, IME_VLASNIKA %2)")
                 .arg(id, text));
        ASSERT_TRUE(a.open());
    }

    // Forgets the messages so far (the old recorder goes before the new one answers).
    void restartMessages()
    {
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>();
    }

    QStringList texts() const
    {
        return uitest::messageTexts(*messages);
    }

    // Besides returning the row, this leaves it loaded in the session's record, which the form's
    // procedures work on. An unknown id is reported as a failure without stopping the test.
    krave::GRLA animal(const QString &id)
    {
        session->record<krave::GRLA>().IDG = id;
        EXPECT_TRUE(session->access<krave::GRLA>().fetch(krave::GRLA::Key::Po_IDG)) << id.toStdString();
        return session->record<krave::GRLA>();
    }

    kravetest::Herd herd;
    std::unique_ptr<ui::MessageRecorder> messages;
};

} // namespace lineartest
