// The register's small windows as a person sees them: the book's "..." is the
// forms' narrow button and keeps its own width beside the book entry whatever
// shares the grid's columns, as does a compact row's button beside its entry,
// and the focus mark of an entry covers neither its prompt nor the entry.

#include "common/calvingregister/filenamedialog.h"
#include "common/calvingregister/registerdialog.h"
#include "common/calvingregister/tests/smallflockregister.h"
#include "common/frame/dateentry.h"

#include "platform/ui/focushighlighter.h"
#include "platform/ui/windowcontroller.h"
#include "platform/ui/tests/support/framewindowstest.h"

#include "smallherd_dict/tables/REG_KNJIGE.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <optional>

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

// One number entry of `picture` opened with `value`; OK reads what it holds.
class OneNumber : public common::RegisterDialog
{
public:
    OneNumber(const ui::ProcedureCall &call, QString picture, qint64 value, std::optional<qint64> *read)
        : RegisterDialog(call, QStringLiteral("BROJ"), {}), m_picture(std::move(picture)), m_value(value), m_read(read)
    {
    }

protected:
    int startup() override
    {
        QLineEdit *number = numberEntry("number", m_value, m_picture);
        addRow(QStringLiteral("BROJ"), {number});
        addButtons([this, number] { *m_read = typedNumber(number, QStringLiteral("BROJ")); });
        finishLayout();
        return 0;
    }

private:
    QString m_picture;
    qint64 m_value;
    std::optional<qint64> *m_read;
};

// A number entry shows its number as its picture asks, zeros and blanks and
// all, again once a typed number leaves it; what OK reads is the number. A
// text that is no number stays as typed and OK refuses it.
TEST_P(RegisterDialogWindow, ANumberEntryShowsItsNumberThroughItsPicture)
{
    struct Case
    {
        const char *picture;
        qint64 value;           // what the window opens with
        const char *opened;     // what the entry shows then
        const char *typed;      // nullptr: nothing typed
        const char *shown;      // what it shows once left
        std::optional<qint64> read;
    };
    const Case cases[] = {
        {"@n05", 1, "00001", nullptr, "00001", 1},
        {"@n05", 0, "00000", nullptr, "00000", 0},
        {"@n05", 1, "00001", "7", "00007", 7},
        {"@n05", 1, "00001", "12345", "12345", 12345},
        {"@n05", 1, "00001", "", "00000", 0},
        {"@n04b", 0, "", nullptr, "", 0},
        {"@n04b", 2024, "2024", "25", "0025", 25},
        {"@n04b", 2024, "2024", "0", "", 0},
        {"@n_5b", 0, "", "00042", "42", 42},
        {"@n_5b", 37, "37", nullptr, "37", 37},
        {"@n02", 0, "00", "5", "05", 5},
        {"@n05", 1, "00001", "1a", "1a", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 typed %3").arg(QLatin1String(c.picture)).arg(c.value)
                         .arg(c.typed ? QLatin1String(c.typed) : QLatin1String("(nothing)")).toStdString());
        std::optional<qint64> read = -1;
        registry.remove(QStringLiteral("JedanBroj"));
        registry.add(QStringLiteral("JedanBroj"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                     [&](const ui::ProcedureCall &call) {
                         return (new OneNumber(call, QLatin1String(c.picture), c.value, &read))->execute();
                     });
        callWindow(QStringLiteral("JedanBroj"), ui::RequestCode::None, [&](ui::WindowController &w) {
            auto *number = w.widget()->findChild<QLineEdit *>(QStringLiteral("number"));
            auto *ok = w.widget()->findChild<QPushButton *>(QStringLiteral("ok"));
            ASSERT_TRUE(number && ok);
            EXPECT_EQ(number->text(), QLatin1String(c.opened));
            if (c.typed) {
                number->selectAll();
                number->insert(QLatin1String(c.typed));   // as typed: the entry is modified
                Q_EMIT number->editingFinished();
            }
            EXPECT_EQ(number->text(), QLatin1String(c.shown));
            ok->click();
            w.finish(ui::ResponseCode::Cancelled);
        });
        EXPECT_EQ(read, c.read);
    }
    // The refusal names the field and what was typed.
    ASSERT_FALSE(shownMessages().isEmpty());
    EXPECT_TRUE(shownMessages().constLast().contains(QStringLiteral("1a"))) << shownMessages().constLast().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, RegisterDialogWindow, HB_ENGINES);

// The export file's name window shows its caption whole, also where its
// entry is short ("Odredi naziv datoteke za eksport" over 29 characters).
TEST(FileNameDialogWindow, ShowsItsCaptionWhole)
{
    for (const common::ExportFileTexts &texts :
         {common::ExportFileTexts{},
          common::ExportFileTexts{.title = QStringLiteral("Odredi naziv datoteke za eksport"), .visibleChars = 29,
                                  .browse = false}}) {
        common::FileNameDialog dialog(QStringLiteral("EKSPORT.TXT"), texts);
        dialog.show();
        EXPECT_GE(dialog.width(), ui::captionWidth(dialog.windowTitle(), &dialog)) << texts.title.toStdString();
    }
}

} // namespace
