// The request for linear evaluation against a stand-in main organisation.

#include "linearfixture.h"

#include "krave/linear/linearrequest.h"

#include "platform/data/statement.h"

using lineartest::kOrganisation;

namespace {

// Calls the request functions directly, without the registry, so that the organisation's number
// can be varied from call to call.
class LinearRequestTest : public lineartest::LinearFixture
{
protected:
    // Reloads the animal from the database on each call, so changes a test made to its row count.
    // The sire's name and the date are fixed to let the stored request be compared exactly; the
    // result is the new number, or 0 if nothing was written.
    qint32 request(const QString &id, const QString &organisation = kOrganisation)
    {
        return krave::linear::putOnRequest(*session, animal(id), QStringLiteral("Bik Sedmi"), organisation,
                                           core::dayNumber(2024, 5, 10));
    }
    // Counts the requests of all organisations, so a row written under a wrong number would show
    // too.
    int requests() { return rows(QStringLiteral("SELECT COUNT(*) FROM {LOCENZ}")).value(0).toInt(); }
};

TEST_P(LinearRequestTest, WritesTheRequestTheDatabaseNumbersAndRefusesItTwice)
{
    // The number is checked before it is used to read the row back; a 0 here would make the
    // comparisons below meaningless, so the test stops and prints what was told.
    const qint32 first = request(QStringLiteral("RS100"));
    ASSERT_GT(first, 0) << texts().join(u'|').toStdString();
    EXPECT_TRUE(texts().isEmpty());
    data::Statement st(*session, QStringLiteral("SELECT * FROM {LOCENZ} WHERE IDAUTO = :n"));
    st.bind(QStringLiteral("n"), first);
    ASSERT_TRUE(st.exec());
    ASSERT_TRUE(st.next());
    krave::LOCENZ row;
    ASSERT_TRUE(st.readInto(row));
    EXPECT_EQ(row.DATUM_ZAHTEVA, core::dayNumber(2024, 5, 10));
    EXPECT_EQ(row.IDBROJ, QStringLiteral("RS100"));
    // The request carries the breed's IDRASE, not its code: HF is filed with 11.
    EXPECT_EQ(row.RASA, 11);
    EXPECT_EQ(row.DATUM_RODJENJA, core::dayNumber(2022, 2, 1));
    EXPECT_EQ(row.DATUM_TELJENJA, core::dayNumber(2024, 3, 1));
    EXPECT_EQ(row.OTAC_HB, QStringLiteral("HB77"));
    EXPECT_EQ(row.OTAC_IME, QStringLiteral("Bik Sedmi"));
    EXPECT_EQ(row.MAJKA_IDBROJ, QStringLiteral("RSMAJKA2"));   // IDM blank: the second form
    // GAZDINSTVO is the owner's BPG.
    EXPECT_EQ(row.GAZDINSTVO, QStringLiteral("BPG1"));
    EXPECT_EQ(row.REGBROJ_OSN, kOrganisation);
    // Reached in three steps: owner 0001, place P1, then office 1 with MATBROJ R100.
    EXPECT_EQ(row.REGBROJ_REG, QStringLiteral("R100"));
    EXPECT_EQ(row.IME_VLASNIKA, QStringLiteral("Petrović Marko"));
    // A new request starts with its state columns at 0: neither in processing, evaluated nor taken
    // over.
    EXPECT_EQ(row.SIFOSN, 0);
    EXPECT_EQ(row.PREUZETO, 0);
    EXPECT_EQ(row.OCENJENO, 0);
    EXPECT_EQ(row.DATUM_OCENJIVANJA, 0);

    // Again for this organisation: refused with the request's number, after a beep.
    const int beeps = ui::MessageBox::beepCount();
    EXPECT_EQ(request(QStringLiteral("RS100")), 0);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Grlo je već evidentirano na zahtevu pod IDom ") + QString::number(first)});
    // The counter may already have been above zero, so only its growth since the value saved
    // before the call is tested.
    EXPECT_GT(ui::MessageBox::beepCount(), beeps);
    EXPECT_EQ(requests(), 1);

    // Another organisation asks for the same animal: a request of its own.
    const qint32 other = request(QStringLiteral("RS100"), QStringLiteral("0999999"));
    // The database numbers upwards, so the second organisation's request gets a higher number than
    // the first.
    EXPECT_GT(other, first);
    EXPECT_EQ(requests(), 2);
}

TEST_P(LinearRequestTest, TellsEveryMissingItemInOrderAndWritesNothing)
{
    // Three ways to be incomplete: RS200 lacks BPG, office number and breed identifier, RS201 only
    // the breed identifier, and RS202 names owner 0009, who has no row.
    herd.office(2, QStringLiteral("ROO bez broja"))
        .place(QStringLiteral("P2"), QStringLiteral("Zemun"), [](krave::MESTA &m) { m.SH_SLUZBE = 2; })
        .owner(QStringLiteral("0002"), QStringLiteral("Bez BPG"), QStringLiteral("P2"))
        .animal(QStringLiteral("RS200"), QStringLiteral("0002"), [](krave::GRLA &g) { g.RASA = QStringLiteral("BUS"); })
        .animal(QStringLiteral("RS201"), QStringLiteral("0001"), [](krave::GRLA &g) { g.RASA = QStringLiteral("BUS"); })
        .animal(QStringLiteral("RS202"), QStringLiteral("0009"), [](krave::GRLA &g) { g.RASA = QStringLiteral("HF"); });
    // The empty organisation number adds the fourth gap to RS200.
    EXPECT_EQ(request(QStringLiteral("RS200"), QString()), 0);
    // The checks do not stop at the first gap; the user sees the whole list at once, in this
    // order.
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("MATICNI BROJ OOO NIJE UNET!"), QStringLiteral("BPG VLASNIKA NIJE UNET!"),
                                    QStringLiteral("MATICNI BROJ ROO NIJE UNET!"), QStringLiteral("ID RASE NIJE NIJE UNET!")}));

    // Only the breed lacks its central identifier.
    restartMessages();
    EXPECT_EQ(request(QStringLiteral("RS201")), 0);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("ID RASE NIJE NIJE UNET!")});

    // An owner that is not there carries nothing over from the owner read before.
    restartMessages();
    (void)animal(QStringLiteral("RS100"));
    EXPECT_EQ(request(QStringLiteral("RS202")), 0);
    // Without an owner there is no way to a place and its office, so both numbers are missing. HF
    // has the identifier 11, so the breed is not complained about.
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("BPG VLASNIKA NIJE UNET!"), QStringLiteral("MATICNI BROJ ROO NIJE UNET!")}));
    EXPECT_EQ(requests(), 0);
}

TEST_P(LinearRequestTest, ARefusedInsertIsToldWithItsCodeAndLeavesNoRow)
{
    // Owner 0001 and breed SIM with 12 are complete, so the request passes the checks and fails
    // only at the insert.
    herd.animal(QStringLiteral("ODBIJ"), QStringLiteral("0001"), [](krave::GRLA &g) { g.RASA = QStringLiteral("SIM"); });
    EXPECT_EQ(request(QStringLiteral("ODBIJ")), 0);
    // An ASSERT, because constFirst() below needs a list that is not empty.
    ASSERT_EQ(texts().size(), 1);
    EXPECT_TRUE(texts().constFirst().startsWith(QStringLiteral("Došlo je do greške! Grlo nije stavljeno na zahtev LO.  (")))
        << texts().constFirst().toStdString();
    // Only the closing bracket and the line break are fixed; the code and the text after it come
    // from the database engine and differ between engines.
    EXPECT_TRUE(texts().constFirst().contains(QStringLiteral(")\n"))) << texts().constFirst().toStdString();
    EXPECT_EQ(requests(), 0);
}

TEST_P(LinearRequestTest, AListThatCannotBeReadIsToldAndNothingIsWrittenOrDeleted)
{
    const qint32 mine = request(QStringLiteral("RS100"));
    ASSERT_GT(mine, 0);
    // Renaming the column makes statements that name it fail, while the table and its row stay in
    // place.
    exec(QStringLiteral("ALTER TABLE {LOCENZ} RENAME COLUMN REGBROJ_OSN TO NEDOSTUPNA"));
    restartMessages();
    EXPECT_EQ(request(QStringLiteral("RS100")), 0);
    // A database error has to be told apart from a request that is not there, which would be
    // NotFound.
    EXPECT_EQ(krave::linear::withdrawRequest(*session, mine, kOrganisation), krave::linear::WithdrawOutcome::Failed);
    // Renamed back before the next ASSERT, which could leave the test early with the table still
    // altered.
    exec(QStringLiteral("ALTER TABLE {LOCENZ} RENAME COLUMN NEDOSTUPNA TO REGBROJ_OSN"));
    ASSERT_EQ(texts().size(), 2) << texts().join(u'|').toStdString();
    // What happened and what to do, then the engine's words on a line of their own.
    EXPECT_TRUE(texts()[0].startsWith(QStringLiteral("Spisak zahteva za linearno ocenjivanje nije pročitan, grlo nije "
                                                     "stavljeno na zahtev. Proverite vezu sa bazom GOO i pokušajte ponovo.\n")))
        << texts()[0].toStdString();
    EXPECT_TRUE(texts()[1].startsWith(QStringLiteral("Grlo nije uklonjeno sa zahteva: zahtev nije obrisan iz baze GOO.")))
        << texts()[1].toStdString();
    // section() from 1 gives what follows the first line break, "B" for "A\nB"; it must hold more
    // than blanks.
    for (const QString &t : texts())
        EXPECT_GT(t.section(u'\n', 1).trimmed().size(), 0) << t.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT IDAUTO FROM {LOCENZ}")), QStringList{QString::number(mine)});
}

TEST_P(LinearRequestTest, AnOwnerThatCannotBeReadIsToldAsSuchAndNotAsMissingData)
{
    // TELEFON1 is not a value the request carries, yet without it the owner's record cannot be
    // read.
    exec(QStringLiteral("ALTER TABLE {VLASNICI} RENAME COLUMN TELEFON1 TO NEDOSTUPNA"));
    const qint32 number = request(QStringLiteral("RS100"));
    exec(QStringLiteral("ALTER TABLE {VLASNICI} RENAME COLUMN NEDOSTUPNA TO TELEFON1"));
    EXPECT_EQ(number, 0);
    // One message only: an owner taken as blank would instead have brought the BPG and ROO
    // messages.
    ASSERT_EQ(texts().size(), 1) << texts().join(u'|').toStdString();
    EXPECT_TRUE(texts()[0].startsWith(QStringLiteral("Podaci o vlasniku, mestu, službi ili rasi grla nisu pročitani, grlo "
                                                     "nije stavljeno na zahtev. Proverite vezu sa bazom i pokušajte ponovo.\n")))
        << texts()[0].toStdString();
    EXPECT_EQ(requests(), 0);
}

TEST_P(LinearRequestTest, AWithdrawalDeletesOnlyThisOrganisationsRequestNotYetInProcessing)
{
    using krave::linear::WithdrawOutcome;
    // Two requests for one animal, differing in their organisation, so the withdrawals below must
    // go by number and organisation together.
    const qint32 mine = request(QStringLiteral("RS100"));
    const qint32 theirs = request(QStringLiteral("RS100"), QStringLiteral("0999999"));
    ASSERT_GT(theirs, mine);
    exec(QStringLiteral("UPDATE {LOCENZ} SET PREUZETO = 1 WHERE IDAUTO = :n"), {{QStringLiteral("n"), mine}});
    EXPECT_EQ(krave::linear::withdrawRequest(*session, mine, kOrganisation), WithdrawOutcome::InProcessing);
    // The row exists, but under the other organisation it is answered as if it did not.
    EXPECT_EQ(krave::linear::withdrawRequest(*session, theirs, kOrganisation), WithdrawOutcome::NotFound);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Grlo je preuzeto u obradu, pozovite GOO da ga uklone sa zahteva!"),
                                    QStringLiteral("Zahtev nije pronađen, nije ništa uklonjeno.")}));
    EXPECT_EQ(requests(), 2);
    // The same number can be withdrawn once PREUZETO is 0 again, so it was the state that held it
    // back.
    exec(QStringLiteral("UPDATE {LOCENZ} SET PREUZETO = 0 WHERE IDAUTO = :n"), {{QStringLiteral("n"), mine}});
    EXPECT_EQ(krave::linear::withdrawRequest(*session, mine, kOrganisation), WithdrawOutcome::Withdrawn);
    // The other organisation's request for the same animal must survive the deletion.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDAUTO FROM {LOCENZ}")), QStringList{QString::number(theirs)});
}

INSTANTIATE_TEST_SUITE_P(Engines, LinearRequestTest, KRAVE_ENGINES);

} // namespace
