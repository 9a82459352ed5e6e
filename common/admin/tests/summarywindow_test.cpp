// The summary a take-over ends with: shown whole, as it stands, in a window
// that keeps inside the screen with its OK in view, however many lines the
// files and their refusals give.
#include "common/admin/summarywindow.h"

#include "platform/ui/desktop.h"

#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

namespace {

// A summary of `files` files with `errors` refused rows under each.
QString summaryOf(int files, int errors)
{
    // Gives files * (errors + 1) lines with no line end after the last: 3 files without refusals
    // make 3 lines, 28 files with 20 each make 28 * 21 = 588.
    QStringList lines;
    for (int f = 1; f <= files; ++f) {
        lines << QStringLiteral("DATOTEKA%1 -> TABELA%1: pročitano 120, upisano 100, odbijeno %2").arg(f).arg(errors);
        for (int e = 1; e <= errors; ++e)
            lines << QStringLiteral("    zapis %1: šifra vlasnika „%2“ ne postoji u tabeli vlasnika, red nije upisan")
                         .arg(e)
                         .arg(f * 100 + e);
    }
    return lines.join(QLatin1Char('\n'));
}

// What was read from the window while it was open. The flags start false, so a window that was not
// found fails the callers' check of `shown`.
struct Seen
{
    bool shown = false;
    QString title;
    QString text;
    bool inside = false;
    bool okInView = false;
    bool scrolls = false;
    bool scrollsSideways = false;
};

// Opens the summary, looks at it from inside its own event loop, and closes it. The local `seen`
// may be captured by reference because showSummary returns only after the dialog has ended.
Seen shownSummary(const QString &text)
{
    Seen seen;
    // Queued before the call below, since showSummary blocks; the timer fires once the dialog's
    // event loop runs.
    QTimer::singleShot(0, [&] {
        QWidget *w = QApplication::activeModalWidget();
        // ASSERT_TRUE needs a function returning void: it leaves this lambda only, which is why
        // the callers assert `shown` again.
        ASSERT_TRUE(w);
        seen.shown = w->objectName() == QStringLiteral("MigrationSummaryWindow");
        seen.title = w->windowTitle();
        auto *box = w->findChild<QPlainTextEdit *>(QStringLiteral("summary"));
        auto *ok = w->findChild<QPushButton *>(QStringLiteral("OK"));
        ASSERT_TRUE(box && ok);
        seen.text = box->toPlainText();
        // The frame geometry includes the title bar and borders, so the whole window must lie
        // inside the available area.
        seen.inside = ui::availableArea(w).contains(w->frameGeometry());
        // isVisible() alone would also hold for a button beyond the window's edge, so its
        // rectangle is mapped into the window and compared.
        seen.okInView = ok->isVisible() && w->rect().contains(QRect(ok->mapTo(w, QPoint(0, 0)), ok->size()));
        // A scroll bar's maximum is above 0 only when the content exceeds the view.
        seen.scrolls = box->verticalScrollBar()->maximum() > 0;
        seen.scrollsSideways = box->horizontalScrollBar()->maximum() > 0;
        // With the variable set to a folder, a picture is saved there: number 2 for a text that
        // scrolls, 1 for one that does not. A later picture with the same number replaces the
        // earlier.
        if (qEnvironmentVariableIsSet("HERDBOOK_SHOTS"))
            w->grab().save(qEnvironmentVariable("HERDBOOK_SHOTS")
                           + QStringLiteral("/migrationsummary-%1.png").arg(seen.scrolls ? 2 : 1));
        // Ends the dialog's loop; without the click showSummary would go on waiting.
        ok->click();
    });
    common::showSummary(text, QStringLiteral("Preuzimanje podataka iz starog programa"), ui::MessageIcon::Information);
    return seen;
}

TEST(MigrationSummary, ShowsEveryLineInsideTheScreenWithItsOk)
{
    // The two sides of the size rule: 3 lines have to fit without scrolling, 588 have to scroll
    // and still leave OK in view.
    const struct
    {
        const char *name;
        int files, errors;
        bool scrolls;
    } cases[] = {
        {"a few files, no refusals", 3, 0, false},
        {"28 files with 20 refusals each", 28, 20, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = summaryOf(c.files, c.errors);
        const Seen seen = shownSummary(text);
        // Stops the test here, as the other fields hold only their defaults when no window was
        // seen.
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.title, QStringLiteral("Preuzimanje podataka iz starog programa"));
        EXPECT_EQ(seen.text, text);
        EXPECT_TRUE(seen.inside);
        EXPECT_TRUE(seen.okInView);
        EXPECT_EQ(seen.scrolls, c.scrolls);
        EXPECT_FALSE(seen.scrollsSideways);
    }
}

// A refusal longer than the screen is wide: its line is broken at the window's
// edge and read whole, with no scrolling sideways.
TEST(MigrationSummary, ALineWiderThanTheScreenIsBrokenAndReadWhole)
{
    QString refusal = QStringLiteral("    /mnt/stari/asist.dat: datoteka nije preuzeta, njena veličina (8 bajtova) nije ceo "
                                     "broj zapisa od 54 bajtova: datoteka je oštećena ili nepotpuna.");
    // Grown until it is at least three screens wide, 5760 pixels on a screen of 1920, so that no
    // window inside the screen can hold it on one line. The added sentences have blanks where the
    // line can break.
    while (QFontMetrics(QApplication::font()).horizontalAdvance(refusal) < 3 * ui::availableArea(nullptr).width())
        refusal += QStringLiteral(" Prepišite je ponovo iz foldera starog programa, pa pokrenite preuzimanje.");
    const QString text = QStringLiteral("asist -> Asist: pročitano 0, upisano 0, odbijeno 0\n") + refusal;
    const Seen seen = shownSummary(text);
    ASSERT_TRUE(seen.shown);
    // Wrapping changes only the display: toPlainText() returns the text without the breaks made at
    // the edge.
    EXPECT_EQ(seen.text, text);
    EXPECT_TRUE(seen.inside);
    EXPECT_TRUE(seen.okInView);
    EXPECT_FALSE(seen.scrollsSideways);
}

} // namespace
