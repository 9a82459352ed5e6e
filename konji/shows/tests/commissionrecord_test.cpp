// A head's commission record driven as a user drives it, on every engine: a
// finished head refused with no window; the measures and the register's
// total points taken over for the head's year (a typed total counts), the
// classes only into rows without one; closing with a query set storing the
// count of all the head's rows; "OBRIŠI SVE" shown by Ctrl+D and deleting
// without a question; a new row filled from the horse its chip names; a
// long name corrected in the row form kept whole; the points locked while
// the row is permanently scored; a print without the breed's form code says
// why; a new row's permanent score from the earliest year that has one; a
// row left out of the record drawn grey.

#include "konji/registry/tests/horsefixture.h"
#include "konji/shows/showprocedures.h"

#include "rudiv_dict/tables/MERE.h"
#include "rudiv_dict/tables/OCENE.h"
#include "rudiv_dict/tables/SMOTRAN.h"
#include "rudiv_dict/tables/SMOTRAS.h"

#include "platform/core/daynumber.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QAbstractItemModel>
#include <QtWidgets/QTableView>
#include <QtGui/QShortcut>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using namespace rudivhorsetest;
using ui::RequestCode;
using ui::ResponseCode;

namespace rudiv_commissionrecord_test {
namespace {

using namespace rudiv;

const qint32 kDay = core::dayNumber(2024, 6, 3);

class RudivCommissionRecord : public HorseFixture
{
protected:
    void registerParts(ui::ProcedureRegistry &r) override { registerShowProcedures(r); }

    void SetUp() override
    {
        HorseFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(datatest::insertRow<SMOTRAN>(*session, [](SMOTRAN &n) {
            n.GODINA = 2024;
            n.SH_VLASNIKA = u"0001"_s;
            n.RASA = u"LIPICANER"_s;
            n.DATUM = kDay;
        }));
        for (auto [chip, klass, breed] : {std::tuple{"R1", "", "LIPICANER"}, std::tuple{"R2", "II", "LIPICANER"},
                                          std::tuple{"R3", "", "LIPICANER"}, std::tuple{"R4", "", "NONIUS"}})
            ASSERT_TRUE(datatest::insertRow<SMOTRAS>(*session, [&](SMOTRAS &s) {
                s.GODINA = 2024;
                s.SH_VLASNIKA = u"0001"_s;
                s.RASA = QString::fromLatin1(breed);
                s.MIKROCIP = QString::fromLatin1(chip);
                s.KLASA = QString::fromLatin1(klass);
                s.VG = 150;
                s.BROJ_BODOVA = 5;
            }));
        for (auto [chip, klass] : {std::pair{"R1", "E"}, std::pair{"R2", "I"}, std::pair{"R3", ""}})
            ASSERT_TRUE(datatest::insertRow<KONJI>(*session, [&](KONJI &k) {
                k.MIKROCIP = QString::fromLatin1(chip);
                k.SH_VLASNIKA = u"0001"_s;
                k.RASA = u"LIPICANER"_s;
                k.KLASA = QString::fromLatin1(klass);
            }));
    }

    void headInBuffer()
    {
        SMOTRAN &n = windows->record<SMOTRAN>();
        n = SMOTRAN();
        n.GODINA = 2024;
        n.SH_VLASNIKA = u"0001"_s;
        n.RASA = u"LIPICANER"_s;
        ASSERT_TRUE(windows->access<SMOTRAN>().open());
        ASSERT_TRUE(windows->access<SMOTRAN>().fetch(SMOTRAN::Key::PO_OZNACI));
    }

    void withRecord(const std::function<void(ui::ListWindow &)> &act)
    {
        headInBuffer();
        callWindow(u"ObradaZapisnika"_s, RequestCode::None, [&](ui::WindowController &c) { act(uitest::asList(c)); });
    }
};

TEST_P(RudivCommissionRecord, AFinishedHeadIsRefusedWithoutAWindow)
{
    exec(u"UPDATE {SMOTRAN} SET ZAVRSEN = 1"_s);
    headInBuffer();
    bool opened = false;
    EXPECT_EQ(callWindow(u"ObradaZapisnika"_s, RequestCode::None, [&](ui::WindowController &) { opened = true; }),
              ResponseCode::Cancelled);
    EXPECT_FALSE(opened);
    EXPECT_EQ(shown(), QStringList{u": ZAPISNIK JE GOTOV, ZABRANJENE SU PROMENE!"_s});
}

TEST_P(RudivCommissionRecord, MeasuresPointsAndClassesComeFromTheRegister)
{
    // The year's measures and scores; another year's are not used. The points are the
    // sum of the ten scores, whatever total the grade row stores (R1's older row
    // has none, R2's a stale one).
    for (auto [chip, year, vg] : {std::tuple{"R1", 2024, 160}, std::tuple{"R2", 2023, 170}})
        ASSERT_TRUE(datatest::insertRow<MERE>(*session, [&](MERE &m) {
            m.MIKROCIP = QString::fromLatin1(chip);
            m.GODINA = qint16(year);
            m.VG = qint16(vg);
            m.OG = 180;
            m.OC = 20;
        }));
    for (auto [chip, year, total, last] : {std::tuple{"R1", 2024, 0.0, 9.5}, std::tuple{"R2", 2024, 66.0, 0.0}})
        ASSERT_TRUE(datatest::insertRow<OCENE>(*session, [&](OCENE &o) {
            o.MIKROCIP = QString::fromLatin1(chip);
            o.GODINA = qint16(year);
            o.RASNI_TIP = 7;
            o.GLAVA = 8;
            o.VRAT = 6.5;
            o.IZDASNOST = last;
            o.UKBODOVA = total;
        }));
    withRecord([&](ui::ListWindow &w) {
        uitest::click(w, u"scores"_s);
        uitest::click(w, u"classes"_s);
    });
    EXPECT_EQ(rows(u"SELECT MIKROCIP, VG, OG, OC, BROJ_BODOVA, KLASA FROM {SMOTRAS} ORDER BY MIKROCIP"_s),
              (QStringList{u"R1|160|180|20|31|E"_s, u"R2|150|0|0|21.5|II"_s, u"R3|150|0|0|5|"_s, u"R4|150|0|0|5|"_s}));
    EXPECT_EQ(shown(), (QStringList{u"PREUZMI OCENE: Preuzmi ocene iz maticne evidencije?"_s,
                                    u"PREUZMI KLASE: Preuzimanje klasa iz maticne evidencije?"_s}));
}

TEST_P(RudivCommissionRecord, ClosingWithAQueryStoresTheCountOfAllTheHeadsRows)
{
    withRecord([&](ui::ListWindow &w) {
        EXPECT_EQ(uitest::column(w, 2).size(), 3);
        ASSERT_TRUE(w.setQuery(u"SMO:MIKROCIP = 'R1'"_s));
        EXPECT_EQ(uitest::column(w, 2).size(), 1);
    });
    EXPECT_EQ(rows(u"SELECT UKGRLA FROM {SMOTRAN}"_s), QStringList{u"3"_s});
}

TEST_P(RudivCommissionRecord, DeleteAllIsShownByItsKeyAndDeletesWithoutAQuestion)
{
    withRecord([&](ui::ListWindow &w) {
        EXPECT_TRUE(w.button(u"deleteAll"_s)->isHidden());
        w.window()->findChild<QShortcut *>(u"deleteAllKey"_s)->activated();
        ASSERT_FALSE(w.button(u"deleteAll"_s)->isHidden());
        uitest::click(w, u"deleteAll"_s);
        EXPECT_TRUE(w.button(u"deleteAll"_s)->isHidden());
    });
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(rows(u"SELECT MIKROCIP FROM {SMOTRAS}"_s), QStringList{u"R4"_s});   // another breed's head
    EXPECT_EQ(rows(u"SELECT UKGRLA FROM {SMOTRAN}"_s), QStringList{u"0"_s});
}

TEST_P(RudivCommissionRecord, ANewRowIsFilledFromItsHorse)
{
    const Horse mare = fortyHorses()[3];   // 0001's LIPICANER mare with her dam's origin record
    exec(u"UPDATE {KONJI} SET DATUM = :born, BOJE_OZNAKE = 'Sivac' WHERE MIKROCIP = :chip"_s,
         {{u"born"_s, kDay - 400}, {u"chip"_s, mare.chip}});
    // Her permanent score is that of the earliest year that has one.
    for (auto [year, permanent, total] : {std::tuple{2021, 0, 50.0}, std::tuple{2023, 1, 80.0}, std::tuple{2022, 1, 70.5}})
        ASSERT_TRUE(datatest::insertRow<OCENE>(*session, [&](OCENE &o) {
            o.MIKROCIP = mare.chip;
            o.GODINA = qint16(year);
            o.TRAJNO = quint8(permanent);
            o.UKBODOVA = total;
        }));
    headInBuffer();
    EXPECT_EQ(callWindow(u"UpdateSMOTRAS"_s, RequestCode::Insert, [&](ui::WindowController &c) {
                  ui::FormWindow &f = uitest::asForm(c);
                  EXPECT_TRUE(uitest::enter(f, SMOTRAS::F::MIKROCIP.index, mare.chip));
                  const SMOTRAS &row = f.record<SMOTRAS>();
                  EXPECT_EQ(row.KATEGORIJA, u"Podmladak 1-3 god."_s);
                  EXPECT_EQ(row.IME_GRLA, mare.name);
                  EXPECT_EQ(row.BOJA_GRLA, u"Sivac"_s);
                  EXPECT_EQ(row.MAJKA_CIP, u"688000000000777"_s);
                  EXPECT_EQ(row.OTAC_CIP, u"688000000000888"_s);
                  EXPECT_EQ(row.DATUMSMOTRE, kDay);
                  EXPECT_EQ(row.TRAJNO, 1);
                  EXPECT_DOUBLE_EQ(row.BROJ_BODOVA, 70.5);
                  EXPECT_TRUE(f.pressOk());
              }),
              ResponseCode::Completed);
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, RASA FROM {SMOTRAS} WHERE MIKROCIP = :c"_s, {{u"c"_s, mare.chip}}),
              QStringList{u"0001|LIPICANER"_s});
}

// A horse is shown once a show: one already on another owner's head of the
// same year and mark is refused at OK, naming the horse and that head, the
// form kept open with what was typed; on another show it is taken.
TEST_P(RudivCommissionRecord, AHorseAlreadyOnAnotherHeadOfTheShowIsRefused)
{
    const Horse mare = fortyHorses()[3];
    const auto entered = [&](int mark) {
        ASSERT_TRUE(datatest::insertRow<SMOTRAS>(*session, [&](SMOTRAS &s) {
            s.GODINA = 2024;
            s.OZNAKA = qint16(mark);
            s.SH_VLASNIKA = u"0002"_s;
            s.RASA = u"LIPICANER"_s;
            s.MIKROCIP = mare.chip;
        }));
    };
    const struct
    {
        const char *name;
        int otherMark;
        ResponseCode response;
    } cases[] = {{"on another head of this show", 0, ResponseCode::Cancelled},
                 {"on a head of another show", 1, ResponseCode::Completed}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        exec(u"DELETE FROM {SMOTRAS} WHERE MIKROCIP = :c"_s, {{u"c"_s, mare.chip}});
        entered(c.otherMark);
        const qsizetype earlier = shown().size();   // the messages of the cases before
        headInBuffer();
        bool open = false;
        QString typed;
        EXPECT_EQ(callWindow(u"UpdateSMOTRAS"_s, RequestCode::Insert, [&](ui::WindowController &w) {
                      ui::FormWindow &f = uitest::asForm(w);
                      EXPECT_TRUE(uitest::enter(f, SMOTRAS::F::MIKROCIP.index, mare.chip));
                      EXPECT_TRUE(uitest::enter(f, SMOTRAS::F::NAPOMENA.index, u"Drugi pregled"_s));
                      const bool saved = f.pressOk();
                      open = f.isOpen();
                      typed = f.record<SMOTRAS>().NAPOMENA;
                      if (!saved)
                          f.pressCancel();
                  }),
                  c.response);
        const QStringList rowsOfMare =
            rows(u"SELECT OZNAKA, SH_VLASNIKA FROM {SMOTRAS} WHERE MIKROCIP = :c ORDER BY OZNAKA, SH_VLASNIKA"_s,
                 {{u"c"_s, mare.chip}});
        if (c.response == ResponseCode::Cancelled) {
            EXPECT_TRUE(open);
            EXPECT_EQ(typed, u"Drugi pregled"_s);
            EXPECT_EQ(rowsOfMare, QStringList{u"0|0002"_s});
            const QStringList told = shown().mid(earlier);
            ASSERT_EQ(told.size(), 1);
            for (const QString &part : {u"„"_s + mare.name + u"“"_s, mare.chip, u"vlasnika 0002 Rakić Ana"_s,
                                        u"rasa LIPICANER"_s, u"(2024, oznaka 0)"_s})
                EXPECT_TRUE(told[0].contains(part)) << part.toStdString() << "\n" << told[0].toStdString();
        } else {
            EXPECT_EQ(rowsOfMare, (QStringList{u"0|0001"_s, u"1|0002"_s}));
            EXPECT_EQ(shown().mid(earlier), QStringList());
        }
    }
}

// "&UPIT" narrows the record's list by any of its columns.
TEST_P(RudivCommissionRecord, TheRecordOffersItsQuery)
{
    withRecord([&](ui::ListWindow &w) {
        QPushButton *query = w.button(u"query"_s);
        ASSERT_TRUE(query);
        EXPECT_EQ(query->text(), u"&UPIT"_s);
        EXPECT_TRUE(query->isEnabled());
    });
}

// The names of a row hold what the register holds (100 characters): one
// corrected in the form keeps the whole name, never only what a narrower
// entry showed.
TEST_P(RudivCommissionRecord, ANameCorrectedInTheFormKeepsItsWholeLength)
{
    const QString name = u"Maestoso Bonadea Siglavy Capriola Favory Neapolitano Conversano"_s;
    exec(u"UPDATE {SMOTRAS} SET IME_GRLA = :n, OTAC_IME = :n, MAJKA_IME = :n WHERE MIKROCIP = 'R1'"_s, {{u"n"_s, name}});
    SMOTRAS &row = windows->record<SMOTRAS>();
    row = SMOTRAS();
    row.GODINA = 2024;
    row.SH_VLASNIKA = u"0001"_s;
    row.RASA = u"LIPICANER"_s;
    row.MIKROCIP = u"R1"_s;
    ASSERT_TRUE(windows->access<SMOTRAS>().open());
    ASSERT_TRUE(windows->access<SMOTRAS>().fetch(SMOTRAS::Key::PO_MIKROCIPU));
    headInBuffer();
    using F = SMOTRAS::F;
    EXPECT_EQ(callWindow(u"UpdateSMOTRAS"_s, RequestCode::Change, [&](ui::WindowController &c) {
                  ui::FormWindow &f = uitest::asForm(c);
                  for (const int field : {F::IME_GRLA.index, F::OTAC_IME.index, F::MAJKA_IME.index}) {
                      auto *entry = qobject_cast<QLineEdit *>(f.field(field)->widget());
                      ASSERT_TRUE(entry);
                      EXPECT_EQ(entry->text(), name);
                      EXPECT_TRUE(uitest::enter(f, field, entry->text() + u" II"_s));
                  }
                  EXPECT_TRUE(f.pressOk());
              }),
              ResponseCode::Completed);
    const QString corrected = name + u" II"_s;
    EXPECT_EQ(rows(u"SELECT IME_GRLA, OTAC_IME, MAJKA_IME FROM {SMOTRAS} WHERE MIKROCIP = 'R1'"_s),
              QStringList{corrected + u'|' + corrected + u'|' + corrected});
}

// A row left out of the holding's record ("UKLONI SA ZAPISNIKA") is drawn
// grey in every column; the others are not.
TEST_P(RudivCommissionRecord, ARowLeftOutOfTheRecordIsGrey)
{
    exec(u"UPDATE {SMOTRAS} SET UKLONISAPOJEDINACNOG = 1 WHERE MIKROCIP = 'R2'"_s);
    const QColor grey = QColor::fromRgb(128, 128, 128);
    withRecord([&](ui::ListWindow &w) {
        QAbstractItemModel *m = w.list()->table()->model();
        ASSERT_EQ(m->rowCount(), 3);
        for (int row = 0; row < m->rowCount(); ++row) {
            const QString chip = m->index(row, 2).data().toString().trimmed();
            for (int column = 0; column < m->columnCount(); ++column) {
                const QVariant colour = m->index(row, column).data(Qt::ForegroundRole);
                EXPECT_EQ(colour.isValid() && colour.value<QColor>() == grey, chip == u"R2"_s)
                    << chip.toStdString() << " column " << column;
            }
        }
    });
}

// "ISPIS" of a head whose breed has a form code of another letter case, or
// whose breed is not in the breeds' list, prints nothing and says which.
TEST_P(RudivCommissionRecord, APrintWithoutTheBreedsFormSaysWhy)
{
    for (auto [sql, told] : {std::pair{"UPDATE {RASE} SET IZBORSMOTRE = 'lip' WHERE RASA = 'LIPICANER'",
                                       ": Za izabranu rasu nije definisan obrazac komisijskog zapisnika!"},
                             std::pair{"DELETE FROM {RASE} WHERE RASA = 'LIPICANER'", ": Izabrana rasa nije definisana!"}}) {
        exec(QString::fromLatin1(sql));
        const qsizetype before = shown().size();
        withRecord([&](ui::ListWindow &w) { uitest::click(w, u"print"_s); });
        ASSERT_EQ(shown().size(), before + 1) << sql;
        EXPECT_EQ(shown().last(), QString::fromUtf8(told)) << sql;
    }
}

// "Broj bodova:" stands disabled while "TRAJNO OCENJENO" is checked: as the
// form opens on a permanently scored row, and each time the box changes.
TEST_P(RudivCommissionRecord, APermanentScoreLocksThePoints)
{
    exec(u"UPDATE {SMOTRAS} SET TRAJNO = 1 WHERE MIKROCIP = 'R1'"_s);
    SMOTRAS &row = windows->record<SMOTRAS>();
    row = SMOTRAS();
    row.GODINA = 2024;
    row.SH_VLASNIKA = u"0001"_s;
    row.RASA = u"LIPICANER"_s;
    row.MIKROCIP = u"R1"_s;
    ASSERT_TRUE(windows->access<SMOTRAS>().open());
    ASSERT_TRUE(windows->access<SMOTRAS>().fetch(SMOTRAS::Key::PO_MIKROCIPU));
    headInBuffer();
    using F = SMOTRAS::F;
    callWindow(u"UpdateSMOTRAS"_s, RequestCode::Change, [&](ui::WindowController &c) {
        ui::FormWindow &f = uitest::asForm(c);
        QWidget *points = f.field(F::BROJ_BODOVA.index)->widget();
        auto *permanent = qobject_cast<QCheckBox *>(f.field(F::TRAJNO.index)->widget());
        ASSERT_TRUE(points && permanent);
        EXPECT_TRUE(permanent->isChecked());
        EXPECT_FALSE(points->isEnabled());
        permanent->click();
        EXPECT_TRUE(points->isEnabled());
        permanent->click();
        EXPECT_FALSE(points->isEnabled());
        c.window()->close();
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivCommissionRecord, HB_ENGINES);

} // namespace
} // namespace rudiv_commissionrecord_test
