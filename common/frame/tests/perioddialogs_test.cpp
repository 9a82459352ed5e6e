// The period dialogs refuse a date or number that does not read, naming the
// field, and write nothing while one stands; a Serbian thousands separator
// reads as one. The focus mark of a field covers neither its prompt nor the
// field.

#include "probaprofile.h"
#include "programfixture.h"

#include "common/frame/dateentry.h"
#include "common/frame/perioddialogs.h"

#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"
#include "platform/ui/focushighlighter.h"
#include "platform/ui/procedure.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

class PeriodDialogReading : public ProgramFixture
{
protected:
    common::Profile programProfile() const override { return proba::profile(); }
    void registerProgram(ui::ProcedureRegistry &registry) const override
    {
        common::registerPeriodDialogs(registry, {}, u"HF"_s);
    }
    void TearDown() override
    {
        common::setLastSerialNumber(0);
        ProgramFixture::TearDown();
    }

    // Calls `name` as a window does, `act` working in it once it is open.
    ui::ResponseCode call(const QString &name, std::function<void(QWidget *)> act)
    {
        onWindow(name, std::move(act));
        ui::ProcedureCall caller;
        caller.name = u"Caller"_s;
        return registry.call(name, ui::RequestCode::None, caller, nullptr);
    }

    static QLineEdit *entry(QWidget *w, const QString &name) { return w->findChild<QLineEdit *>(name); }
    static void press(QWidget *w, const char *button) { w->findChild<QPushButton *>(QLatin1String(button))->click(); }
};

TEST_F(PeriodDialogReading, AMistypedDateOrNumberIsRefusedNamingTheFieldAndNothingIsWritten)
{
    const struct { const char *entry, *typed, *message; } cases[] = {
        {"ODDATUMA", "31.02.2025", "OD DATUMA: „31.02.2025“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"DODATUMA", "15.13.2025", "DO DATUMA: „15.13.2025“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"DANAS", "x", "DATUM IZVEŠTAJA: „x“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"SH_SLUZBE", "2 5", "ŠIFRA ROO: „2 5“ nije ispravan broj: unutar broja ne sme da stoji razmak."},
        {"SH_SLUZBE", "1,5", "ŠIFRA ROO: „1,5“ nije ceo broj: polje prima samo cele brojeve."},
        {"RB_BS", "abc", "Poslednji red. br.: „abc“ nije ispravan broj."},
        {"RB_BS", "40.000", "Poslednji red. br.: „40.000“ nije u dozvoljenom opsegu (od 0 do 32767)."},
    };
    ui::Period before = state->period();
    before.regionalOffice = u"12"_s;
    state->setPeriod(before);
    common::setLastSerialNumber(5);
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " = " + c.typed);
        const qsizetype said = messageTexts().size();
        bool stayedOpen = false;
        EXPECT_EQ(call(u"UnosPeriodaIns"_s,
                       [&](QWidget *w) {
                           QLineEdit *e = entry(w, QString::fromLatin1(c.entry));
                           ASSERT_NE(e, nullptr);
                           e->setText(QString::fromUtf8(c.typed));
                           press(w, "ok");
                           stayedOpen = w->isVisible();
                           EXPECT_EQ(e->text(), QString::fromUtf8(c.typed));   // kept to be mended
                           press(w, "cancel");
                       }),
                  ui::ResponseCode::Cancelled);
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(messageTexts().size(), said + 1);
        EXPECT_EQ(messageTexts().last(), QString::fromUtf8(c.message));
        const ui::Period after = state->period();
        EXPECT_EQ(after.from, before.from);
        EXPECT_EQ(after.to, before.to);
        EXPECT_EQ(after.reportDate, before.reportDate);
        EXPECT_EQ(after.regionalOffice, before.regionalOffice);
        EXPECT_EQ(common::lastSerialNumber(), 5);
    }

    // Good values still read, a thousand typed the Serbian way among them.
    EXPECT_EQ(call(u"UnosPeriodaIns"_s,
                   [&](QWidget *w) {
                       entry(w, u"ODDATUMA"_s)->setText(u"1.3.2026"_s);
                       entry(w, u"DODATUMA"_s)->setText(u" 311226 "_s);
                       entry(w, u"SH_SLUZBE"_s)->setText(u" 7 "_s);
                       entry(w, u"RB_BS"_s)->setText(u"1.000"_s);
                       press(w, "ok");
                   }),
              ui::ResponseCode::Completed);
    EXPECT_EQ(state->period().from, core::dayNumber(2026, 3, 1));
    EXPECT_EQ(state->period().to, core::dayNumber(2026, 12, 31));
    EXPECT_EQ(state->period().regionalOffice, u"7"_s);
    EXPECT_EQ(common::lastSerialNumber(), 1000);
}

// Enter walks each dialog field by field to its OK, past the "..." beside a
// date, the breed or the organisation, which it never presses (a calendar or
// list opens only by the mouse, or when what was typed is not found).
TEST_F(PeriodDialogReading, EnterWalksToOkPastTheLookupButtons)
{
    for (const QString &dialog : {u"UnosPerioda"_s, u"OdrediPeriod"_s, u"UnosPeriodaIns"_s, u"OdrediPeriodRas"_s}) {
        SCOPED_TRACE(dialog.toStdString());
        QStringList visited;
        const qsizetype said = messageTexts().size();
        call(dialog, [&](QWidget *w) {
            QLineEdit *first = nullptr;
            for (QLineEdit *e : w->findChildren<QLineEdit *>())
                if (!first || e->y() < first->y())
                    first = e;
            ASSERT_TRUE(first);
            first->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == first; }, 120000));
            // Enter is never pressed on a "...": were the focus there, it stops.
            const auto atLookup = [] {
                const QString name = QApplication::focusWidget()->objectName();
                return name.endsWith(u"Lookup"_s) || name.endsWith(u"Calendar"_s);
            };
            while (visited.size() < 12 && QApplication::focusWidget()->objectName() != u"ok"_s && !atLookup()) {
                QWidget *from = QApplication::focusWidget();
                visited << from->objectName();
                QTest::keyClick(from, Qt::Key_Return);
                if (!QTest::qWaitFor([&] { return QApplication::focusWidget() != from; }, 120000))
                    break;
            }
            visited << QApplication::focusWidget()->objectName();
            press(w, "cancel");
        });
        EXPECT_EQ(visited.last(), u"ok"_s) << visited.join(u',').toStdString();
        for (const QString &name : std::as_const(visited))
            EXPECT_FALSE(name.endsWith(u"Lookup"_s) || name.endsWith(u"Calendar"_s))
                << visited.join(u',').toStdString();
        EXPECT_EQ(messageTexts().size(), said);
    }
}

// Each entry of each dialog, highlighted: the mark "»" left of it stands
// between its prompt and the entry, touching neither.
TEST_F(PeriodDialogReading, TheFocusMarkHasItsOwnRoomBetweenPromptAndEntry)
{
    for (const QString &dialog : {u"UnosPerioda"_s, u"OdrediPeriod"_s, u"UnosPeriodaIns"_s, u"OdrediPeriodRas"_s}) {
        SCOPED_TRACE(dialog.toStdString());
        int checked = 0;
        call(dialog, [&](QWidget *w) {
            auto *highlighter = w->findChild<ui::FocusHighlighter *>();
            ASSERT_NE(highlighter, nullptr);
            for (const QLabel *prompt : w->findChildren<QLabel *>()) {
                auto *field = qobject_cast<QLineEdit *>(prompt->buddy());
                if (!field)
                    continue;
                SCOPED_TRACE(prompt->text().toStdString());
                highlighter->restore();
                highlighter->highlight(field);
                const QWidget *marks = highlighter->marksWidget();
                ASSERT_NE(marks, nullptr);
                ASSERT_EQ(marks->parentWidget(), prompt->parentWidget());
                // The mark's glyph starts at the left of what the highlighter paints.
                const QRect mark(marks->x(), field->y(), field->fontMetrics().horizontalAdvance(u"\u00BB"_s),
                                 field->height());
                EXPECT_FALSE(mark.intersects(prompt->geometry()));
                EXPECT_FALSE(mark.intersects(field->geometry()));
                EXPECT_LE(prompt->geometry().right(), mark.left());
                ++checked;
            }
            press(w, "cancel");
        });
        EXPECT_GE(checked, 3);
    }
}

} // namespace

// A program that registers two families of its own dialogs shows each under
// its own caption and prompts, whichever was registered last.
class TwoNamedPeriodDialogs : public PeriodDialogReading
{
protected:
    void registerProgram(ui::ProcedureRegistry &registry) const override
    {
        for (const auto &[name, title, from] : {std::tuple{"Prvi", "ODREDI PERIOD", "od datuma"},
                                                std::tuple{"Drugi", "PERIOD ZA IZVOD", "Početak:"}}) {
            common::NamedPeriodDialogs d;
            d.period = QString::fromLatin1(name);
            d.title = QString::fromUtf8(title);
            d.fromPrompt = QString::fromUtf8(from);
            d.toPrompt = u"do datuma"_s;
            common::registerNamedPeriodDialogs(registry, {}, d);
        }
    }
};

TEST_F(TwoNamedPeriodDialogs, EachShowsItsOwnCaptionAndPrompts)
{
    const struct { const char *name, *title, *from; } cases[] = {{"Prvi", "ODREDI PERIOD", "od datuma"},
                                                               {"Drugi", "PERIOD ZA IZVOD", "Početak:"}};
    for (const auto &c : cases) {
        QString shownTitle, firstPrompt;
        call(QString::fromLatin1(c.name), [&](QWidget *w) {
            shownTitle = w->windowTitle();
            firstPrompt = w->findChildren<QLabel *>().value(0)->text();
            press(w, "cancel");
        });
        EXPECT_EQ(shownTitle, QString::fromUtf8(c.title)) << c.name;
        EXPECT_EQ(firstPrompt, QString::fromUtf8(c.from)) << c.name;
    }
}
