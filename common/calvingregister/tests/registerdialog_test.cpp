// The register's small windows as a person sees them: the book's "..." is the
// forms' narrow button and keeps its own width beside the book entry whatever
// shares the grid's columns, as does a compact row's button beside its entry,
// and the focus mark of an entry covers neither its prompt nor the entry.

#include "common/calvingregister/registerdialog.h"
#include "common/calvingregister/tests/smallflockregister.h"
#include "common/frame/dateentry.h"

#include "platform/ui/focushighlighter.h"
#include "platform/ui/tests/support/framewindowstest.h"

#include "smallherd_dict/tables/REG_KNJIGE.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

namespace {

using calvingregistertest::SmallFlockCalvingRegisterTest;

// The book row over a row whose second widget is far wider than a button,
// as the tattoo windows put the owner's lines of help there.
class BookOverWideRow : public common::RegisterDialog
{
public:
    explicit BookOverWideRow(const ui::ProcedureCall &call)
        : RegisterDialog(call, QStringLiteral("KNJIGA I GODINA"),
                         common::registerBooks({.table = QStringLiteral("REG_KNJIGE"),
                                                .key = QStringLiteral("PO_OZNACI"),
                                                .code = QStringLiteral("OZNAKA"),
                                                .name = QStringLiteral("NAZIV")}))
    {
    }

protected:
    int startup() override
    {
        addBookRow(QStringLiteral("KNJIGA:"), QStringLiteral("I03"));
        addRow(QStringLiteral("GODINA"),
               {numberEntry("year", 2025, 4),
                new QLabel(QStringLiteral("Ako je uneta godina, spisak je samo za tu godinu registra."), page())});
        addRow(QStringLiteral("OD DATUMA"), {dateEntry("from", 0)});
        auto *calendar = new QToolButton(page());
        calendar->setObjectName(QStringLiteral("toCalendar"));
        calendar->setText(QStringLiteral("..."));
        addCompactRow(QStringLiteral("DO DATUMA"), {dateEntry("to", 0), calendar});
        addButtons([this] { finish(ui::ResponseCode::Completed); });
        finishLayout();
        return 0;
    }
};

class RegisterDialogWindow : public uitest::FrameWindowsTest<SmallFlockCalvingRegisterTest>
{
protected:
    void SetUp() override
    {
        SmallFlockCalvingRegisterTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(datatest::insertRow<smallherd::REG_KNJIGE>(*session, [](smallherd::REG_KNJIGE &k) {
            k.OZNAKA = QStringLiteral("I03");
            k.NAZIV = QStringLiteral("IDF - Čačak");
        }));
        openManagers(QStringLiteral("Ovce"));
        if (HasFatalFailure())
            return;
        registry.add(QStringLiteral("KnjigaIGodina"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                     [](const ui::ProcedureCall &call) { return (new BookOverWideRow(call))->execute(); });
        openFrame(1366, 768);
    }

    void TearDown() override
    {
        closeWindows();
        SmallFlockCalvingRegisterTest::TearDown();
    }

    // Opens the window and runs `act` on its page once it is open.
    void inWindow(const std::function<void(ui::WindowController &, QWidget &page)> &act)
    {
        bool acted = false;
        callWindow(QStringLiteral("KnjigaIGodina"), ui::RequestCode::None, [&](ui::WindowController &w) {
            acted = true;
            act(w, *w.widget());
        });
        EXPECT_TRUE(acted);
    }

    static QLabel *prompt(QWidget &page, const QString &text)
    {
        for (QLabel *label : page.findChildren<QLabel *>())
            if (label->text() == text)
                return label;
        return nullptr;
    }
};

// Right of its entry, nearer to it than its own width, on the entry's row, at its own width.
void expectBeside(const QWidget *button, const QWidget *entry)
{
    EXPECT_EQ(button->width(), button->sizeHint().width());
    EXPECT_GE(button->x(), entry->geometry().right());
    EXPECT_LT(button->x() - entry->geometry().right(), button->width());
    EXPECT_LT(qAbs(button->geometry().center().y() - entry->geometry().center().y()), entry->height() / 2);
}

TEST_P(RegisterDialogWindow, TheBooksLookupKeepsItsOwnWidthRightOfItsEntry)
{
    inWindow([](ui::WindowController &, QWidget &page) {
        const auto *book = page.findChild<QLineEdit *>(QStringLiteral("book"));
        const auto *lookup = page.findChild<QAbstractButton *>(QStringLiteral("bookLookup"));
        const auto *name = page.findChild<QLabel *>(QStringLiteral("bookName"));
        ASSERT_TRUE(book && lookup && name);
        expectBeside(lookup, book);
        // The book's name follows the button.
        EXPECT_GE(name->x(), lookup->geometry().right());
        EXPECT_TRUE(name->text().contains(QStringLiteral("IDF - Čačak")));
    });
}

// The book's "..." is the forms' button beside a field: out of the Tab order
// (Enter on the code looks it up), its click opens the book list.
TEST_P(RegisterDialogWindow, TheBooksLookupIsTheFormsButtonBesideAField)
{
    int listed = 0;
    registry.remove(QStringLiteral("BrowseKnjige"));
    registry.add(QStringLiteral("BrowseKnjige"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &) {
                     ++listed;
                     return ui::ResponseCode::Cancelled;
                 });
    inWindow([&](ui::WindowController &, QWidget &page) {
        auto *lookup = qobject_cast<QToolButton *>(page.findChild<QAbstractButton *>(QStringLiteral("bookLookup")));
        ASSERT_NE(lookup, nullptr);
        EXPECT_EQ(lookup->text(), QStringLiteral("..."));
        EXPECT_EQ(lookup->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(lookup->toolTip(), QStringLiteral("Izbor iz liste: KNJIGA"));
        lookup->click();
        EXPECT_EQ(listed, 1);
        EXPECT_TRUE(page.findChild<QLabel *>(QStringLiteral("bookName"))->text().contains(QStringLiteral("IDF - Čačak")));
    });
}

// A compact row's button stays beside its entry though a wide widget of
// another row shares the grid's columns.
TEST_P(RegisterDialogWindow, ACompactRowKeepsItsButtonBesideItsEntry)
{
    inWindow([](ui::WindowController &, QWidget &page) {
        const auto *to = page.findChild<QLineEdit *>(QStringLiteral("to"));
        const auto *calendar = page.findChild<QToolButton *>(QStringLiteral("toCalendar"));
        const auto *year = page.findChild<QLineEdit *>(QStringLiteral("year"));
        ASSERT_TRUE(to && calendar && year);
        expectBeside(calendar, to);
        EXPECT_EQ(to->x(), year->x());   // the entries of every row start in one column
    });
}

TEST_P(RegisterDialogWindow, TheFocusMarkHasItsOwnRoomBetweenPromptAndEntry)
{
    inWindow([](ui::WindowController &w, QWidget &page) {
        ui::FocusHighlighter *highlighter = w.highlighter();
        ASSERT_NE(highlighter, nullptr);
        const QList<std::pair<QString, const char *>> rows{
            {QStringLiteral("KNJIGA:"), "book"}, {QStringLiteral("GODINA"), "year"}, {QStringLiteral("OD DATUMA"), "from"}};
        for (const auto &[text, entryName] : rows) {
            SCOPED_TRACE(text.toStdString());
            QLabel *label = prompt(page, text);
            auto *entry = page.findChild<QLineEdit *>(QLatin1String(entryName));
            ASSERT_TRUE(label && entry);
            highlighter->restore();
            highlighter->highlight(entry);
            const QWidget *marks = highlighter->marksWidget();
            ASSERT_NE(marks, nullptr);
            ASSERT_EQ(marks->parentWidget(), label->parentWidget());
            // The mark's glyph starts at the left of what the highlighter paints.
            const QRect mark(marks->x(), entry->y(), entry->fontMetrics().horizontalAdvance(QStringLiteral("\u00BB")),
                             entry->height());
            EXPECT_FALSE(mark.intersects(label->geometry()));
            EXPECT_FALSE(mark.intersects(entry->geometry()));
            EXPECT_LE(label->geometry().right(), mark.left());
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, RegisterDialogWindow, HB_ENGINES);

} // namespace
