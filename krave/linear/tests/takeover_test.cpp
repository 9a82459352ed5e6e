// The take-over of linear scores from a stand-in of the main organisation's registry.

#include "linearfixture.h"

#include "krave/linear/kravetakeover.h"

#include "krave_dict/tables/LOCENG.h"
#include "krave_dict/tables/LOCENK.h"
#include "krave_dict/tables/LOCENO.h"
#include "platform/data/statement.h"
#include "krave/linear/linearrequest.h"

using lineartest::kOrganisation;
using krave::linear::TakeOverOutcome;

namespace {

// The registry's tables sit beside the herd in one test database. A test files an evaluated
// request with evaluated(), runs take() on it, then compares the animal's row, the mark on the
// request and the messages shown. Those three must agree: an animal that was refused keeps its old
// values and its request stays open for another attempt.
class TakeOverTest : public lineartest::LinearFixture
{
protected:
    void SetUp() override
    {
        LinearFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // One animal for each branch of the breed rule. The first pair is spelled out because the
        // element type of the list is deduced from it; the bare braces that follow could not
        // supply one.
        for (const auto &[id, breed] : {std::pair{"RSHF", "HF"}, {"RSRHF", "RHF"}, {"RSBS", "BS"}, {"RSSIM", "SIM"}, {"RSX", "BUS"}})
            herd.animal(QLatin1String(id), QStringLiteral("0001"), [breed](krave::GRLA &g) {
                g.RASA = QLatin1String(breed);
                // Neither this mark nor the one below is named by a request in these tests, so
                // both must outlive a take-over. They show that it writes what the registry sent
                // and does not clear the rest.
                g.POLIMASTIJA = 3;
                g.ISKRIVLJENOLICE = 1;   // a defect of an earlier evaluation
            });
    }

    // An evaluated request with its result row, scores and defects.
    qint32 evaluated(const QString &animal, const QList<QPair<QString, int>> &scores,
                     const QList<QPair<QString, int>> &defects = {}, const QString &organisation = kOrganisation)
    {
        // The request starts out evaluated and with SIFOSN 0, which is the unmarked state that a
        // successful take-over changes.
        exec(QStringLiteral("INSERT INTO {LOCENZ} (IDBROJ, REGBROJ_OSN, OCENJENO, SIFOSN, PREUZETO) VALUES (:id, :osn, 1, 0, 1)"),
             {{QStringLiteral("id"), animal}, {QStringLiteral("osn"), organisation}});
        // The engine assigns the number, so it is read back as the highest one. This holds because
        // the test is the only writer, and it also means that later calls return higher numbers,
        // on which the range test depends.
        const qint32 n = rows(QStringLiteral("SELECT MAX(IDAUTO) FROM {LOCENZ}")).value(0).toInt();
        datatest::insertRow<krave::LOCENK>(*session, [&](krave::LOCENK &k) {
            k.BROJ_ZAHTEVA = n;
            // The registry's ear tag carries trailing blanks here. The take-over has to find the
            // animal in spite of them.
            k.USNA_MARKICA = animal + QStringLiteral("   ");
            k.DATUM_OCENJIVANJA = core::dayNumber(2024, 6, 3);
            // This name has 43 characters, more than the animal's field takes. The tests expect
            // its first 30, "Ocenjivač sa vrlo dugim imenom".
            k.OCENJIVAC = QStringLiteral("Ocenjivač sa vrlo dugim imenom i prezimenom");
            k.UOO = 81;
            k.OCENA = 82.5;
            k.KLASA = QStringLiteral("VD");
        });
        // Scores and defects are stored one to a row and known by a text name, not by a column.
        // That is why the tests can pass names that no scheme recognises.
        for (const auto &[name, score] : scores)
            datatest::insertRow<krave::LOCENO>(*session, [&](krave::LOCENO &o) {
                o.BROJ_ZAHTEVA = n;
                o.KATEGORIJA = QStringLiteral("K");
                o.OSOBINA = name;
                o.OCENA = score;
            });
        for (const auto &[name, mark] : defects)
            datatest::insertRow<krave::LOCENG>(*session, [&](krave::LOCENG &g) {
                g.BROJ_ZAHTEVA = n;
                g.EKSTERIJERNA_GRESKA = name;
                g.GRESKA = mark;
            });
        return n;
    }

    // Reads the mark back from the request list. A request that does not exist also gives 0,
    // because the empty text converts to zero, so 0 alone does not prove that the request is
    // there.
    int marked(qint32 request)
    {
        return rows(QStringLiteral("SELECT SIFOSN FROM {LOCENZ} WHERE IDAUTO = %1").arg(request)).value(0).toInt();
    }
    // Returns the chosen columns as one text joined by "|", or an empty text when the animal is
    // missing. The expected strings must therefore keep the order of the columns asked for.
    QString animalRow(const QString &id, const QString &columns)
    {
        return rows(QStringLiteral("SELECT %1 FROM {GRLA} WHERE IDG = '%2'").arg(columns, id)).value(0);
    }
    // Takes over one request with a fixed answer to the question that is asked when the animal
    // already has scores. The default answer is yes, so a test that is not about retaking need not
    // mention it.
    krave::linear::TakeOverResult take(qint32 request, bool retake = true)
    {
        krave::linear::TakeOverHooks hooks;
        hooks.retake = [retake](const QString &) { return retake; };
        return krave::linear::takeOverRequest(*session, request, hooks);
    }
};

TEST_P(TakeOverTest, StoresTheSchemesScoresAndDefectsByTheRegistrysNamesAndMarksTheRequest)
{
    // The list mixes a name in the registry's own spelling, one with trailing blanks and one that
    // no scheme knows. The unknown score and the unknown defect must be passed over without
    // stopping the rest.
    const qint32 n = evaluated(QStringLiteral("RSHF"),
                               {{QStringLiteral("Linja ledja"), 7}, {QStringLiteral("Ocena telesne kondicije"), 3},
                                {QStringLiteral("Nepoznata osobina"), 5}, {QStringLiteral("Dužina zadnjih sisa  "), 4}},
                               {{QStringLiteral("Hromost"), 2}, {QStringLiteral("Nepoznata greška"), 1}});
    const auto r = take(n);
    EXPECT_EQ(r.outcome, TakeOverOutcome::Taken) << texts().join(u'|').toStdString();
    // A successful take-over says nothing to the user.
    EXPECT_TRUE(texts().isEmpty());
    // The first four values come from the request. The 1 and the 3 after them are the marks set
    // before the take-over, still in place. The totals and the shortened name of the evaluator
    // close the row.
    EXPECT_EQ(animalRow(QStringLiteral("RSHF"), QStringLiteral("LINIJALEDJA, OTK, DUZINAZSISA, HROMOST, ISKRIVLJENOLICE, "
                                                               "POLIMASTIJA, DATUMLO, IMEOCENJIVACA, UOO, OCENA, LINKLASA")),
              QStringLiteral("7|3|4|2|1|3|%1|Ocenjivač sa vrlo dugim imenom|81|82.5|VD").arg(core::dayNumber(2024, 6, 3)));
    EXPECT_EQ(marked(n), krave::linear::kTakenOver);
}

TEST_P(TakeOverTest, FollowsTheBreedRule)
{
    // Red Holstein is scored as Holstein; Brown Swiss takes the totals only; another breed likewise.
    const qint32 rhf = evaluated(QStringLiteral("RSRHF"), {{QStringLiteral("Linja ledja"), 6}});
    const qint32 bs = evaluated(QStringLiteral("RSBS"), {{QStringLiteral("Visina krsta"), 8}}, {{QStringLiteral("Prisise"), 1}});
    // A zero score does not hold this animal back, since her breed belongs to no scheme. The same
    // score refuses a Brown Swiss in the next test.
    const qint32 other = evaluated(QStringLiteral("RSX"), {{QStringLiteral("Visina krsta"), 0}});
    const qint32 sim = evaluated(QStringLiteral("RSSIM"), {{QStringLiteral("Visina krsta"), 8}}, {{QStringLiteral("Prisise"), 1}});
    for (qint32 n : {rhf, bs, other, sim})
        EXPECT_EQ(take(n).outcome, TakeOverOutcome::Taken) << n;
    EXPECT_EQ(animalRow(QStringLiteral("RSRHF"), QStringLiteral("LINIJALEDJA, UOO")), QStringLiteral("6|81"));
    // The 8 and the 1 of the request are not written, and POLIMASTIJA keeps its earlier 3. UOO 81
    // shows that the totals did arrive.
    EXPECT_EQ(animalRow(QStringLiteral("RSBS"), QStringLiteral("VISINAKRSTAS, PRISISES, POLIMASTIJA, UOO")), QStringLiteral("0|0|3|81"));
    EXPECT_EQ(animalRow(QStringLiteral("RSX"), QStringLiteral("VISINAKRSTA, VISINAKRSTAS, UOO")), QStringLiteral("0|0|81"));
    // The same registry names land in the Simmental columns, which end in S. The scheme thus
    // decides both whether a score is stored and where.
    EXPECT_EQ(animalRow(QStringLiteral("RSSIM"), QStringLiteral("VISINAKRSTAS, PRISISES, UOO")), QStringLiteral("8|1|81"));
}

TEST_P(TakeOverTest, RefusalsWriteNothingAndLeaveTheRequestUnmarked)
{
    // A zero score, under a name no scheme knows, refuses the animal; Brown Swiss is checked too.
    const qint32 zero = evaluated(QStringLiteral("RSHF"), {{QStringLiteral("Visina krsta"), 5}, {QStringLiteral("Nešto"), 0}});
    // Brown Swiss takes no single scores, yet a zero among them still refuses her.
    const qint32 bsZero = evaluated(QStringLiteral("RSBS"), {{QStringLiteral("Visina krsta"), 0}});
    EXPECT_EQ(take(zero).outcome, TakeOverOutcome::Incomplete);
    EXPECT_EQ(take(bsZero).outcome, TakeOverOutcome::Incomplete);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("RSHF Nisu unete sve ocene. Podaci o linearnim ocenama nisu preuzeti!"),
                                    QStringLiteral("RSBS Nisu unete sve ocene. Podaci o linearnim ocenama nisu preuzeti!")}));
    // The valid score of 5 is not written either: one zero refuses the whole request, including
    // its date and totals.
    EXPECT_EQ(animalRow(QStringLiteral("RSHF"), QStringLiteral("VISINAKRSTA, DATUMLO, UOO")), QStringLiteral("0|0|0"));
    EXPECT_EQ(marked(zero), 0);

    // No result row, and a result for an animal the register does not hold.
    restartMessages();
    // No request has this number, so there is no result row to read and no animal to name. The
    // message gives the request number instead.
    EXPECT_EQ(take(9999).outcome, TakeOverOutcome::NoResult);
    const qint32 stranger = evaluated(QStringLiteral("RSNEMA"), {});
    // With no scores there is no zero to refuse, so the take-over gets as far as looking for the
    // animal.
    EXPECT_EQ(take(stranger).outcome, TakeOverOutcome::NoAnimal);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Podaci o ocenama nisu pronadjeni u bazi GOO. ZAHTEV:9999"),
                                    QStringLiteral("RSNEMA ne postoji u bazi podataka!")}));
    EXPECT_EQ(marked(stranger), 0);
}

TEST_P(TakeOverTest, ARetakeAsksAndAFailedWriteLeavesTheRequestUnmarked)
{
    // The first take-over gives the animal scores, which is what makes the next request a retake.
    const qint32 first = evaluated(QStringLiteral("RSSIM"), {{QStringLiteral("Visina krsta"), 8}});
    ASSERT_EQ(take(first).outcome, TakeOverOutcome::Taken);
    const qint32 again = evaluated(QStringLiteral("RSSIM"), {{QStringLiteral("Visina krsta"), 4}});
    const auto kept = take(again, false);
    // Declining keeps the stored 8 and leaves the request unmarked, so the same request can be
    // used again below.
    EXPECT_EQ(kept.outcome, TakeOverOutcome::Declined);
    EXPECT_TRUE(kept.hadScores);
    EXPECT_EQ(animalRow(QStringLiteral("RSSIM"), QStringLiteral("VISINAKRSTAS")), QStringLiteral("8"));
    EXPECT_EQ(marked(again), 0);

    // Another workstation changes the animal while the user is asked: the write is
    // refused, told, and the request stays for a later take-over.
    krave::linear::TakeOverHooks hooks;
    // The hook runs after the animal was read and before she is written, which is the moment when
    // another workstation can get in between. The changed column has nothing to do with the
    // scores, yet the write must still be refused.
    hooks.retake = [&](const QString &) {
        exec(QStringLiteral("UPDATE {GRLA} SET NAPOMENA = 'drugi' WHERE IDG = 'RSSIM'"));
        return true;
    };
    const auto refused = krave::linear::takeOverRequest(*session, again, hooks);
    EXPECT_EQ(refused.outcome, TakeOverOutcome::WriteFailed);
    EXPECT_EQ(marked(again), 0);
    // The 8 of the first take-over stands, although the user agreed to the 4.
    EXPECT_EQ(animalRow(QStringLiteral("RSSIM"), QStringLiteral("VISINAKRSTAS")), QStringLiteral("8"));
}

TEST_P(TakeOverTest, AFailedReadOrMarkIsToldAndNeverTakenForMissingScores)
{
    // A table of the registry that cannot be read stops the request before anything is
    // written; a request list that refuses the mark leaves the scores written and says so.
    struct Case
    {
        // Each case names one column to hide and what must follow from it: the outcome, the start
        // of the message with %1 for the request number, and whether the scores reached the
        // animal.
        const char *table;
        const char *column;    // renamed while the request is taken over
        TakeOverOutcome outcome;
        const char *told;
        bool written;
    };
    // Hiding a column of the scores or defects fails the reading, before any write. Hiding SIFOSN
    // fails only the mark, which comes after the write, so that case alone leaves 7 and 2 on the
    // animal.
    const Case cases[] = {
        {"LOCENO", "OSOBINA", TakeOverOutcome::ReadFailed, "Ocene zahteva %1 nisu pročitane iz baze GOO. Podaci o linearnim ocenama "
                                                "nisu preuzeti, zahtev je ostao nepreuzet.", false},
        {"LOCENG", "GRESKA", TakeOverOutcome::ReadFailed, "Ocene zahteva %1 nisu pročitane iz baze GOO.", false},
        {"LOCENZ", "SIFOSN", TakeOverOutcome::MarkFailed, "RSHF Linearne ocene su upisane grlu, ali zahtev %1 nije označen kao "
                                                "preuzet u bazi GOO", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        // The animal is cleared before each case. Otherwise values written in one case could pass
        // for the next one's, and the take-over would count as a retake.
        exec(QStringLiteral("UPDATE {GRLA} SET DATUMLO = 0, LINIJALEDJA = 0, HROMOST = 0 WHERE IDG = 'RSHF'"));
        // The request has to be filed before the rename, since filing it writes to the very
        // columns that are hidden.
        const qint32 n = evaluated(QStringLiteral("RSHF"), {{QStringLiteral("Linja ledja"), 7}},
                                   {{QStringLiteral("Hromost"), 2}});
        const QString table = QLatin1String(c.table), column = QLatin1String(c.column);
        exec(QStringLiteral("ALTER TABLE {%1} RENAME COLUMN %2 TO NEDOSTUPNA").arg(table, column));
        restartMessages();
        const auto r = take(n);
        // The name is restored at once, ahead of the fatal check below, so that a failing case
        // cannot spoil the table for the next one.
        exec(QStringLiteral("ALTER TABLE {%1} RENAME COLUMN NEDOSTUPNA TO %2").arg(table, column));
        EXPECT_EQ(r.outcome, c.outcome);
        ASSERT_EQ(texts().size(), 1) << texts().join(u'|').toStdString();
        // The expected texts hold letters outside ASCII and are read as UTF-8. The table and
        // column names are plain ASCII.
        EXPECT_TRUE(texts().first().startsWith(QString::fromUtf8(c.told).arg(n))) << texts().first().toStdString();
        // The engine's words follow; a refused mark gives the driver's code, "#z " (first scores) and text.
        const QString engine = c.outcome == TakeOverOutcome::MarkFailed
                                   ? QStringLiteral("\n%1#z %2").arg(r.error.code()).arg(r.error.text())
                                   : QStringLiteral("\n") + r.error.error().engineWords();
        EXPECT_TRUE(texts().first().contains(engine)) << texts().first().toStdString();
        EXPECT_EQ(animalRow(QStringLiteral("RSHF"), QStringLiteral("LINIJALEDJA, HROMOST")),
                  c.written ? QStringLiteral("7|2") : QStringLiteral("0|0"));
        EXPECT_EQ(marked(n), 0);
    }
}

TEST_P(TakeOverTest, TheRangeTakesOverThisOrganisationsUnmarkedEvaluatedRequestsFromOdToDo)
{
    // The four requests are numbered in the order of these calls, so the range from incomplete to
    // foreign covers the first three and stops short of beyond.
    const qint32 incomplete = evaluated(QStringLiteral("RSHF"), {{QStringLiteral("Visina krsta"), 0}});
    const qint32 plain = evaluated(QStringLiteral("RSX"), {});
    const qint32 foreign = evaluated(QStringLiteral("RSSIM"), {}, {}, QStringLiteral("0999999"));
    const qint32 beyond = evaluated(QStringLiteral("RSBS"), {});
    EXPECT_EQ(krave::linear::takeOverRange(*session, kOrganisation, beyond, incomplete), 0);   // OD > DO
    // Of the three requests in the range, one is refused for its zero score and one belongs to
    // another organisation. The result counts only what was taken, and the refusal does not stop
    // the run.
    EXPECT_EQ(krave::linear::takeOverRange(*session, kOrganisation, incomplete, foreign), 1);
    EXPECT_EQ(marked(incomplete), 0);
    EXPECT_EQ(marked(plain), krave::linear::kTakenOver);
    EXPECT_EQ(marked(foreign), 0);
    EXPECT_EQ(marked(beyond), 0);
    // Taken over once: a second run finds nothing more; OD = DO takes exactly that one.
    EXPECT_EQ(krave::linear::takeOverRange(*session, kOrganisation, plain, plain), 0);
    // The upper bound is included, or a range of one request would take nothing.
    EXPECT_EQ(krave::linear::takeOverRange(*session, kOrganisation, beyond, beyond), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, TakeOverTest, KRAVE_ENGINES);

} // namespace
