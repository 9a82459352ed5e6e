// The code lists of breeds, culling reasons and regional organisations, driven
// through their windows in a frame of their own on a scratch database.
#include "codelistsfixture.h"

namespace {

using codelisttest::CodeListsTest;
using codelisttest::whenOpen;

// Starts without breeds, so the list is empty and the one row read back at the end of the insert
// must come from the form.
TEST_F(CodeListsTest, BreedIsAddedWithTheCentralIdentifierAndDeletedWhileInUse)
{
    open(krave::RASE_GOVEDA::def());
    exec(QStringLiteral("INSERT INTO {RASE_GOVEDA} (IDRASE, NAZIV) VALUES (7, :n)"), {{"n", QStringLiteral("Holštajn")}});
    exec(QStringLiteral("INSERT INTO {RASE_GOVEDA} (IDRASE, NAZIV) VALUES (9, :n)"), {{"n", QStringLiteral("Simentalska")}});
    ui::ListWindow *list = start(QStringLiteral("BrowseRase"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->window()->windowTitle(), QStringLiteral("RASE GRLA"));
    EXPECT_EQ(list->list()->rowCount(), 0);

    QString picked;
    // The handlers write to a local by reference, which works because they run inside the click on
    // insert below, before the test goes on.
    whenOpen(QStringLiteral("UpdateRase"), [&](ui::WindowController &w) {
        auto &form = static_cast<ui::FormWindow &>(w);
        EXPECT_TRUE(enter(form, QStringLiteral("RASA:"), QStringLiteral("HOLS")));
        // Armed before the button that opens the central list is clicked, since that click blocks
        // until the picker is closed.
        whenOpen(QStringLiteral("BrowseRaseGOO"), [&](ui::WindowController &g) {
            auto &central = static_cast<ui::ListWindow &>(g);
            picked = central.window()->windowTitle();
            EXPECT_EQ(column(*central.list(), 1), (QStringList{QStringLiteral("Holštajn"), QStringLiteral("Simentalska")}));
            // Taken without moving, so the choice is the row the list opens on: Holštajn with
            // identifier 7, the first by name.
            central.selectCurrent();
        });
        w.widget()->findChild<QPushButton *>(QStringLiteral("IzaberiRasuGOO"))->click();
        EXPECT_TRUE(form.pressOk());
    });
    list->button(QStringLiteral("insert"))->click();
    EXPECT_EQ(picked, QStringLiteral("RASE GOVEDA"));
    // Cut to the three characters a breed code holds; linked to the central breed 7.
    EXPECT_EQ(rows(QStringLiteral("SELECT RASA, IDRASE FROM {Rase}")), QStringList{QStringLiteral("HOL|7")});
    EXPECT_EQ(column(*list->list(), 0), QStringList{QStringLiteral("7")});

    // Animals keep a breed that is deleted: no rule ties them.
    open(krave::GRLA::def());
    // The animal carries the shortened code HOL, so it refers to the very breed that is deleted
    // next.
    exec(QStringLiteral("INSERT INTO {GRLA} (IDG, SH_VLASNIKA, RASA) VALUES (:i, :v, :r)"),
         {{"i", "A1"}, {"v", "0001"}, {"r", "HOL"}});
    list->button(QStringLiteral("delete"))->click();
    QApplication::processEvents();
    EXPECT_TRUE(rows(QStringLiteral("SELECT RASA, IDRASE FROM {Rase}")).isEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, RASA FROM {GRLA}")), QStringList{QStringLiteral("A1|HOL")});
}

TEST_F(CodeListsTest, CullingReasonsListLeavesOutCodeZero)
{
    open(krave::RIZL::def());
    // The three codes cover three cases: 0 must be hidden, 1 must be shown padded as 01, and 12
    // already fills both digits.
    for (int code : {0, 1, 12})
        exec(QStringLiteral("INSERT INTO {RIZL} (SIFRA, RAZLOG) VALUES (:s, :r)"),
             {{"s", code}, {"r", QStringLiteral("razlog %1").arg(code)}});
    ui::ListWindow *list = start(QStringLiteral("BrowseRIZL"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->window()->windowTitle(), QStringLiteral("RAZLOZI IZLUČENJA"));
    EXPECT_EQ(column(*list->list(), 0), (QStringList{QStringLiteral("01"), QStringLiteral("12")}));

    // A duplicate code is refused and the form stays open.
    bool stayed = false;
    whenOpen(QStringLiteral("UpdateRIZL"), [&](ui::WindowController &w) {
        auto &form = static_cast<ui::FormWindow &>(w);
        enter(form, QStringLiteral("SIFRA:"), QStringLiteral("12"));
        enter(form, QStringLiteral("RAZLOG:"), QStringLiteral("dupli"));
        EXPECT_FALSE(form.pressOk());
        // Noted before the cancel on the next line closes the form; without that order the test
        // could not tell a refused form from a closed one.
        stayed = form.isOpen();
        form.pressCancel();
    });
    list->button(QStringLiteral("insert"))->click();
    EXPECT_TRUE(stayed);
    // One row with its first text proves both points: no second 12 was added, and the refused text
    // did not overwrite the old one.
    EXPECT_EQ(rows(QStringLiteral("SELECT SIFRA, RAZLOG FROM {RIZL} WHERE SIFRA = 12")),
              QStringList{QStringLiteral("12|razlog 12")});
}

TEST_F(CodeListsTest, RegionalOrganisationsGreyUntilLinkedAndNewOnesAreNs)
{
    open(krave::Sluzbe::def());
    ui::ListWindow *list = start(QStringLiteral("BrowseSluzbe"));
    ASSERT_TRUE(list);
    // No rows: the work buttons are disabled.
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(list->button(QStringLiteral("action%1").arg(i))->isEnabled()) << i;

    open(krave::ROO::def());
    exec(QStringLiteral("INSERT INTO {ROO} (IDROO, NAZIV) VALUES (3, :n)"), {{"n", QStringLiteral("ROO Sombor")}});
    QString option;
    whenOpen(QStringLiteral("UpdateSluzbe"), [&](ui::WindowController &w) {
        auto &form = static_cast<ui::FormWindow &>(w);
        // Read before anything is typed, so this is the value the form itself gives a new
        // organisation.
        option = form.record<krave::Sluzbe>().NS_BG;
        enter(form, QStringLiteral("Šifra"), QStringLiteral("4"));
        EXPECT_TRUE(form.pressOk());
    });
    list->button(QStringLiteral("insert"))->click();
    EXPECT_EQ(option, QStringLiteral("NS"));
    ASSERT_EQ(list->list()->rowCount(), 1);
    // The new organisation has no central identifier yet, and its row is drawn in mid grey, 128 of
    // 255 in each channel.
    EXPECT_EQ(list->list()->row(0)->colours.text, QColor(0x80, 0x80, 0x80));
    // One row is enough to enable the button; being unlinked only changes the colour.
    EXPECT_TRUE(list->button(QStringLiteral("action0"))->isEnabled());

    // Linked to the central list: shown normally.
    whenOpen(QStringLiteral("UpdateSluzbe"), [&](ui::WindowController &w) {
        auto &form = static_cast<ui::FormWindow &>(w);
        // The central list holds a single row, 3, so taking the current one is unambiguous.
        whenOpen(QStringLiteral("BrowseROO"), [](ui::WindowController &r) { static_cast<ui::ListWindow &>(r).selectCurrent(); });
        w.widget()->findChild<QPushButton *>(QStringLiteral("IzaberiROO"))->click();
        EXPECT_TRUE(form.pressOk());
    });
    list->button(QStringLiteral("change"))->click();
    EXPECT_EQ(rows(QStringLiteral("SELECT SH_SLUZBE, IDROO_G FROM {Sluzbe}")), QStringList{QStringLiteral("4|3")});
    // An invalid QColor means that the row sets no text colour of its own, so the grey is gone
    // once the link is saved.
    EXPECT_FALSE(list->list()->row(0)->colours.text.isValid());
}

} // namespace
