// Fields declared to share another's row, to stand without a prompt or above
// the sheet: each stands where it was declared to, the window counts its
// columns by the rows that remain, the fields are read and saved as any
// other, and a box or option declared clickable stays so in a view that
// stores nothing of it.

#include "formtestsupport.h"

#include "platform/data/tableaccess.h"
#include "platform/ui/fitscrollarea.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTabWidget>

using namespace Qt::StringLiterals;
using formtest::MESTA;
using ui::FormField;
using ui::FormWindow;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

class FormRowsTest : public formtest_support::FormFixture
{
};

FormField &fieldIn(FormWindow &form, const QString &prompt)
{
    FormField *f = form.fieldByPrompt(prompt);
    EXPECT_NE(f, nullptr) << prompt.toStdString();
    return *f;
}

// The prompt the window shows for the field; null where it shows none.
const QLabel *promptShownFor(const FormWindow &form, const FormField &field)
{
    for (const QLabel *l : form.window()->findChildren<QLabel *>())
        if (l->buddy() == field.widget())
            return l;
    return nullptr;
}

int topIn(const FormWindow &form, const QWidget *w)
{
    return w->mapTo(form.window(), QPoint()).y();
}

} // namespace

// Each field stands where it is declared: in its host's row after the host's
// entry and before the name shown beside it (or at the row's start), with
// its prompt just before it or without; in its own place without a prompt;
// above the sheet at its side, without a prompt.
TEST_F(FormRowsTest, FieldsStandInTheRowsWithThePromptsAndAboveTheSheetAsDeclared)
{
    addTrezor(7, u"Južnobački"_s);
    addMesto(u"21000"_s, u"Novi Sad"_s, 7);
    positionMesto(u"21000"_s);
    enum class Place { OwnRow, AfterEntry, First, Above };
    const struct Case {
        const char *field;
        Place place;
        const char *host;     // the row it stands in
        const char *prompt;   // the prompt shown, "" for none
    } cases[] = {
        {"Šifra", Place::OwnRow, nullptr, "Šifra"},
        {"Naziv mesta", Place::AfterEntry, "Šifra", ""},
        {"Okrug", Place::OwnRow, nullptr, "Okrug"},
        {"Smotra", Place::AfterEntry, "Okrug", "Smotra"},
        {"Aktivno", Place::First, "Okrug", ""},
        {"Kategorija", Place::OwnRow, nullptr, ""},
        {"Cena", Place::AfterEntry, "Broj", "Cena"},
        {"Naziv okruga", Place::Above, nullptr, ""},
    };
    runForm(u"UpdateMestaRows"_s, RequestCode::Change, [&](FormWindow &form) {
        QApplication::processEvents();
        for (const Case &c : cases) {
            SCOPED_TRACE(c.field);
            FormField &f = fieldIn(form, QString::fromUtf8(c.field));
            const QLabel *prompt = promptShownFor(form, f);
            EXPECT_EQ(prompt ? prompt->text() : QString(), QString::fromUtf8(c.prompt));
            EXPECT_TRUE(f.row()->isVisible());
            if (c.place == Place::Above) {
                EXPECT_FALSE(form.tabs()->isAncestorOf(f.row()));
                EXPECT_LT(topIn(form, f.row()), topIn(form, form.tabs()));
                EXPECT_GT(f.row()->mapTo(form.window(), QPoint()).x(), form.window()->width() / 2);
                EXPECT_EQ(f.displayText(), u"Južnobački"_s);
                continue;
            }
            EXPECT_TRUE(form.tabs()->widget(0)->isAncestorOf(f.row()));
            if (!c.host) {
                EXPECT_EQ(f.rowHost(), nullptr);
                continue;
            }
            FormField &host = fieldIn(form, QString::fromUtf8(c.host));
            EXPECT_EQ(f.rowHost(), &host);
            const QLayout *row = host.row()->layout();
            const int at = row->indexOf(f.row());
            ASSERT_GE(at, 0);
            // On one line: the middles of the two controls level within a control's height.
            const auto middle = [&](const QWidget *w) { return topIn(form, w) + w->height() / 2; };
            EXPECT_LT(qAbs(middle(f.widget()) - middle(host.widget())), host.widget()->height() / 2);
            if (prompt) {
                EXPECT_EQ(row->indexOf(const_cast<QLabel *>(prompt)), at - 1);
            }
            if (c.place == Place::First) {
                EXPECT_EQ(at, 0);
                continue;
            }
            EXPECT_GT(at, row->indexOf(host.widget()));
            if (const QLabel *shown = host.shownBeside().value(0)) {
                EXPECT_LT(at, row->indexOf(const_cast<QLabel *>(shown)));
                EXPECT_EQ(shown->text(), u"Južnobački"_s);
            }
        }
        form.pressCancel();
    });
}

// Tab and Enter walk a row as it reads, left to right: the box placed at the
// start of the district's row comes before the district, the date after it
// after it; Shift+Tab walks the row back.
TEST_F(FormRowsTest, TabAndEnterWalkARowAsItReads)
{
    addTrezor(7, u"Južnobački"_s);
    addMesto(u"21000"_s, u"Novi Sad"_s, 7);
    positionMesto(u"21000"_s);
    const struct Case {
        const char *what;
        const char *from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList reached;
    } cases[] = {
        {"Tab", "Naziv mesta", Qt::Key_Tab, Qt::NoModifier, {u"Aktivno"_s, u"Okrug"_s, u"Smotra"_s}},
        {"Enter", "Naziv mesta", Qt::Key_Return, Qt::NoModifier, {u"Aktivno"_s, u"Okrug"_s, u"Smotra"_s}},
        {"Shift+Tab", "Smotra", Qt::Key_Backtab, Qt::ShiftModifier, {u"Okrug"_s, u"Aktivno"_s, u"Naziv mesta"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        runForm(u"UpdateMestaRows"_s, RequestCode::Change, [&](FormWindow &form) {
            // The field whose control holds the focus, by its prompt.
            const auto focused = [&] {
                const QWidget *focus = QApplication::focusWidget();
                for (const FormField *f : form.fields())
                    if (focus && (focus == f->widget() || f->widget()->isAncestorOf(focus)))
                        return f->prompt();
                return focus ? u"(%1)"_s.arg(focus->objectName()) : QString();
            };
            fieldIn(form, QString::fromUtf8(c.from)).widget()->setFocus();
            QStringList reached;
            for (qsizetype i = 0; i < c.reached.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
                reached << focused();
            }
            EXPECT_EQ(reached, c.reached);
            form.pressCancel();
        });
    }
}

// The columns are counted by the rows that remain: fourteen fields in eight
// rows stand in the one column of eight rows, each guest in its host's row.
TEST_F(FormRowsTest, TheColumnsAreCountedAfterTheFieldsShareTheirRows)
{
    ASSERT_GT(ui::fieldColumnsFor(14), ui::fieldColumnsFor(8));
    runForm(u"UpdateTrezorRows"_s, RequestCode::Insert, [&](FormWindow &form) {
        ASSERT_EQ(form.fields().size(), 14);
        auto *page = qobject_cast<QScrollArea *>(form.tabs()->widget(0));
        ASSERT_NE(page, nullptr);
        int columns = 0;
        for (int i = 0; i < page->widget()->layout()->count(); ++i)
            columns += page->widget()->layout()->itemAt(i)->widget() ? 1 : 0;
        EXPECT_EQ(columns, ui::fieldColumnsFor(8));
        for (const FormField *f : form.fields())
            if (f->rowHost()) {
                EXPECT_TRUE(f->rowHost()->row()->isAncestorOf(f->row())) << f->prompt().toStdString();
            }
        form.pressCancel();
    });
}

// The fields in other fields' rows and without prompts are read, accepted
// and saved as any other.
TEST_F(FormRowsTest, FieldsSharingARowAreReadAndSavedAsAnyOther)
{
    addTrezor(7, u"Južnobački"_s);
    addMesto(u"21000"_s, u"Novi Sad"_s, 7);
    positionMesto(u"21000"_s);
    const ResponseCode response = runForm(u"UpdateMestaRows"_s, RequestCode::Change, [&](FormWindow &form) {
        EXPECT_EQ(fieldIn(form, u"Naziv mesta"_s).displayText(), u"Novi Sad"_s);
        for (const auto &[prompt, text] : {std::pair{u"Naziv mesta"_s, u"Petrovaradin"_s}, {u"Cena"_s, u"3.5"_s},
                                           {u"Kategorija"_s, u"Grad"_s}, {u"Aktivno"_s, u"1"_s}}) {
            FormField &f = fieldIn(form, prompt);
            f.typeText(text);
            EXPECT_TRUE(f.accept()) << prompt.toStdString();
        }
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(response, ResponseCode::Completed);
    MESTA row;
    ASSERT_TRUE(readMesto(u"21000"_s, &row));
    EXPECT_EQ(row.NAZIV, u"Petrovaradin"_s);
    EXPECT_EQ(row.CENA.toString(), u"3.50"_s);
    EXPECT_EQ(row.KATEGORIJA, u"Grad"_s);
    EXPECT_EQ(row.AKTIVNO, 1);
}

// In a view, the option declared clickable takes a click and shows it while
// every other field stays read-only; nothing of the click reaches the record
// or the database, and the field shows the stored value when it is read again.
TEST_F(FormRowsTest, AViewLeavesTheDeclaredOptionClickableAndStoresNothingOfIt)
{
    addTrezor(7, u"Južnobački"_s);
    addMesto(u"21000"_s, u"Novi Sad"_s, 7);
    {
        data::TableAccess &a = session->access<MESTA>();
        ASSERT_TRUE(a.open());
        session->record<MESTA>().SH_MESTA = u"21000"_s;
        ASSERT_TRUE(a.fetch(MESTA::Key::PO_SIFRI));
        session->record<MESTA>().NACIN = u"Uginula"_s;
        ASSERT_TRUE(a.update());
        a.close();
    }
    positionMesto(u"21000"_s);
    const ResponseCode response = runForm(u"UpdateMestaRows"_s, RequestCode::View, [&](FormWindow &form) {
        FormField &way = fieldIn(form, u"Način"_s);
        const QList<QAbstractButton *> ways = way.widget()->findChildren<QAbstractButton *>();
        ASSERT_EQ(ways.size(), 3);
        for (const QAbstractButton *b : ways)
            EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
        for (const QAbstractButton *b : fieldIn(form, u"Tip"_s).widget()->findChildren<QAbstractButton *>())
            EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
        EXPECT_FALSE(fieldIn(form, u"Aktivno"_s).widget()->isEnabled());
        EXPECT_EQ(way.displayText(), u"Uginula"_s);
        ways.at(2)->click();
        EXPECT_EQ(way.displayText(), u"Prekid kontrole"_s);
        EXPECT_EQ(form.record<MESTA>().NACIN, u"Uginula"_s);
        form.refresh();
        EXPECT_EQ(way.displayText(), u"Uginula"_s);
        ways.at(0)->click();
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(response, ResponseCode::Completed);
    MESTA row;
    ASSERT_TRUE(readMesto(u"21000"_s, &row));
    EXPECT_EQ(row.NACIN, u"Uginula"_s);
}

// A form reopened at the size it was left at lays out without the room of the
// rows it hides this time: an insert after a change (which showed them) is as
// tall as an insert opened first, the OK button as near its last row. A
// window whose controls grow with it (a form with notes) keeps the height the
// user left it at.
TEST_F(FormRowsTest, AFormReopenedWithRowsHiddenSinceKeepsNoRoomForThem)
{
    addMesto(u"21000"_s, u"Novi Sad"_s, 0);
    // The room between the foot of the last shown row and the OK button.
    auto roomBelow = [](FormWindow &form, const QString &prompt) {
        QWidget *window = form.window();
        const QWidget *row = fieldIn(form, prompt).row();
        const auto *ok = window->findChild<QWidget *>(u"ok"_s);
        return ok->mapTo(window, QPoint()).y() - (row->mapTo(window, QPoint()).y() + row->height());
    };
    int firstHeight = 0, firstRoom = 0, changedHeight = 0;
    runForm(u"UpdateMestaByRequest"_s, RequestCode::Insert, [&](FormWindow &form) {
        ASSERT_FALSE(fieldIn(form, u"Smotra"_s).isVisible());
        firstHeight = form.window()->height();
        firstRoom = roomBelow(form, u"Naziv mesta"_s);
        form.pressCancel();
    });
    positionMesto(u"21000"_s);
    runForm(u"UpdateMestaByRequest"_s, RequestCode::Change, [&](FormWindow &form) {
        ASSERT_TRUE(fieldIn(form, u"Smotra"_s).isVisible());
        changedHeight = form.window()->height();
        form.pressCancel();
    });
    ASSERT_GT(changedHeight, firstHeight);
    runForm(u"UpdateMestaByRequest"_s, RequestCode::Insert, [&](FormWindow &form) {
        EXPECT_EQ(form.window()->height(), firstHeight);
        EXPECT_EQ(roomBelow(form, u"Naziv mesta"_s), firstRoom);
        form.pressCancel();
    });

    int taller = 0;
    runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        taller = form.window()->height() + 120;
        form.window()->resize(form.window()->width(), taller);
        form.pressCancel();
    });
    runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        EXPECT_EQ(form.window()->height(), taller);
        form.pressCancel();
    });
}
