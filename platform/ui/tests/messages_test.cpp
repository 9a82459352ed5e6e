#include "platform/ui/dialogtexts.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QFontMetrics>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtPrintSupport/QPageSetupDialog>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QTreeView>
#include <QtGui/QAction>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(MessageBoxButtons, SplitAtTheBar)
{
    const struct { const char *given; QStringList buttons; } cases[] = {
        {"DA|NE", {"DA", "NE"}},
        {"Da|Ne", {"Da", "Ne"}},
        {"Tovne|Autohtone|Dojilje", {"Tovne", "Autohtone", "Dojilje"}},
        {"&OK", {"&OK"}},
        {"", {"&OK"}},
        {"Pokreni|", {"Pokreni"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ui::MessageBox::splitButtons(QString::fromUtf8(c.given)), c.buttons) << c.given;
}

// Finds the message box that is up and presses the button with `text`.
void pressWhenShown(const QString &text, QString *caption = nullptr, QString *defaultText = nullptr)
{
    QTimer::singleShot(0, [=] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(top);
            if (!box || !box->isVisible())
                continue;
            if (caption)
                *caption = box->windowTitle();
            if (defaultText && box->defaultButton())
                *defaultText = box->defaultButton()->text();
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == text)
                    button->click();
            }
        }
    });
}

TEST(MessageBoxDialog, AnswersTheNumberOfThePressedButton)
{
    QString caption, defaultText;
    pressWhenShown(QStringLiteral("NE"), &caption, &defaultText);
    const int beepsBefore = ui::MessageBox::beepCount();
    const int answer = ui::MessageBox::show(QStringLiteral("Želite li preuzeti poslednju verziju programa ?"),
                                            QStringLiteral("Pažnja"), ui::MessageIcon::Question,
                                            QStringLiteral("DA|NE"), 2, /*beep=*/true);
    EXPECT_EQ(answer, 2);
    EXPECT_EQ(caption, QStringLiteral("Pažnja"));
    EXPECT_EQ(defaultText, QStringLiteral("NE"));
    EXPECT_EQ(ui::MessageBox::beepCount(), beepsBefore + 1);

    pressWhenShown(QStringLiteral("Da"));
    EXPECT_TRUE(ui::MessageBox::ask(QStringLiteral("Brisanje?"), QString(), QStringLiteral("Da|Ne")));
}

TEST(MessageBoxDialog, RecorderAnswersInPlaceOfTheDialog)
{
    ui::MessageRecorder recorder(2);
    EXPECT_FALSE(ui::MessageBox::ask(QStringLiteral("Nastaviti?")));
    EXPECT_EQ(ui::MessageBox::show(QStringLiteral("Gotovo"), QString(), ui::MessageIcon::Information,
                                   QStringLiteral("&OK")),
              1); // an answer past the last button is the last button
    ASSERT_EQ(recorder.messages().size(), 2);
    EXPECT_EQ(recorder.messages().first().buttons, (QStringList{"DA", "NE"}));
    EXPECT_EQ(recorder.messages().first().icon, ui::MessageIcon::Question);
}

TEST(ErrorManager, ReplacesPlaceholdersOfItsMessages)
{
    ui::ErrorManager errors;
    EXPECT_EQ(errors.caption(ui::PlatformMessage::ProcedureNotDefined),
              QStringLiteral("Procedure not defined"));
    EXPECT_EQ(errors.text(ui::PlatformMessage::ProcedureNotDefined, QStringLiteral("IspisAsist")),
              QStringLiteral("The Procedure IspisAsist has not been defined."));
    EXPECT_EQ(errors.text(ui::PlatformMessage::FieldNotInFile, QStringLiteral("VLASNICI"),
                          QStringLiteral("SH_VLASNIKA")),
              QStringLiteral("The value of SH_VLASNIKA must be found in the VLASNICI file."));
    EXPECT_EQ(errors.caption(ui::PlatformMessage::InvalidDeleteRequest),
              QStringLiteral("Invalid Request"));

    ui::MessageRecorder recorder;
    errors.throwMessage(ui::PlatformMessage::InvalidInsertRequest);
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_EQ(recorder.messages().first().text,
              QStringLiteral("This form cannot be used to insert a record"));
    EXPECT_EQ(errors.history(),
              QStringList{"Invalid Request: This form cannot be used to insert a record"});
}

TEST(ErrorManager, KnowsTheRunningProcedure)
{
    ui::ErrorManager errors;
    EXPECT_EQ(&ui::ErrorManager::instance(), &errors);
    errors.setProcedureName(QStringLiteral("BrowseGrla"));
    errors.setProcedureName(QStringLiteral("UpdateGRLA"));
    EXPECT_EQ(errors.procedureName(), QStringLiteral("UpdateGRLA"));
    // Windows may end in any order.
    errors.setProcedureName(QStringLiteral("BrowseMesta"));
    errors.removeProcedureName(QStringLiteral("UpdateGRLA"));
    EXPECT_EQ(errors.procedureName(), QStringLiteral("BrowseMesta"));
    errors.removeProcedureName(QStringLiteral("BrowseMesta"));
    EXPECT_EQ(errors.procedureName(), QStringLiteral("BrowseGrla"));
    errors.removeProcedureName(QStringLiteral("BrowseGrla"));
    EXPECT_TRUE(errors.procedureName().isEmpty());
}

ui::ResponseCode ispisAsist(const ui::ProcedureCall &call)
{
    return ui::ProcedureRegistry::notDefined(call.name);
}

const ui::ProcedureRegistration registration{
    {QStringLiteral("IspisAsist"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &ispisAsist}};

TEST(ProcedureRegistry, ProceduresRegisterThemselvesWithTheProgram)
{
    const ui::ProcedureInfo *info = ui::ProcedureRegistry::program().find(QStringLiteral("IspisAsist"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->kind, ui::ProcedureKind::Report);
    ui::MessageRecorder recorder;
    EXPECT_EQ(ui::ProcedureRegistry::program().start(QStringLiteral("IspisAsist"), nullptr),
              ui::ResponseCode::Cancelled);
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_EQ(recorder.messages().first().caption, QStringLiteral("Procedure not defined"));
}

// The warning a refused twin logs is what the test provokes: it is kept out of
// the test's output while the object lives, every other message goes on as before.
class ExpectedTwinWarning
{
public:
    ExpectedTwinWarning() { s_previous = qInstallMessageHandler(&ExpectedTwinWarning::handle); }
    ExpectedTwinWarning(const ExpectedTwinWarning &) = delete;
    ExpectedTwinWarning &operator=(const ExpectedTwinWarning &) = delete;
    ~ExpectedTwinWarning() { qInstallMessageHandler(s_previous); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtWarningMsg && text.contains(QLatin1StringView("is registered twice")))
            return;
        if (s_previous)
            s_previous(type, context, text);
    }
    static inline QtMessageHandler s_previous = nullptr;
};

TEST(ProcedureRegistry, FindsByNameAndRefusesTwins)
{
    const ExpectedTwinWarning expected;
    ui::ProcedureRegistry registry;
    int runs = 0;
    auto entry = [&runs](const ui::ProcedureCall &call) {
        ++runs;
        EXPECT_EQ(call.name, QStringLiteral("BrowseMesta"));
        return call.request == ui::RequestCode::Select ? ui::ResponseCode::Completed
                                                       : ui::ResponseCode::None;
    };
    EXPECT_TRUE(registry.add(QStringLiteral("BrowseMesta"), ui::ProcedureKind::ListWindow,
                             ui::SessionUse::OwnSession, entry));
    EXPECT_FALSE(registry.add(QStringLiteral("browsemesta"), ui::ProcedureKind::ListWindow,
                              ui::SessionUse::OwnSession, entry));
    EXPECT_TRUE(registry.contains(QStringLiteral("BROWSEMESTA")));
    EXPECT_EQ(registry.find(QStringLiteral("browseMesta"))->kind, ui::ProcedureKind::ListWindow);
    EXPECT_EQ(registry.names(), QStringList{"BrowseMesta"});

    // The frame's start gets a session of its own; a call shares the caller's.
    int sessionsMade = 0;
    registry.setSessionFactory([&sessionsMade](const QString &) {
        ++sessionsMade;
        return std::shared_ptr<data::Session>();
    });
    EXPECT_EQ(registry.start(QStringLiteral("BrowseMesta"), nullptr), ui::ResponseCode::None);
    ui::ProcedureCall caller;
    EXPECT_EQ(registry.call(QStringLiteral("BrowseMesta"), ui::RequestCode::Select, caller, nullptr),
              ui::ResponseCode::Completed);
    // A call whose window did not run to an answer counts as cancelled.
    EXPECT_EQ(registry.call(QStringLiteral("BrowseMesta"), ui::RequestCode::View, caller, nullptr),
              ui::ResponseCode::Cancelled);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(sessionsMade, 1);

    ui::MessageRecorder recorder;
    EXPECT_EQ(registry.start(QStringLiteral("IspisTrezor"), nullptr), ui::ResponseCode::Cancelled);
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_EQ(recorder.messages().first().text,
              QStringLiteral("The Procedure IspisTrezor has not been defined."));
}

} // namespace

namespace {

// A question's standard buttons are shown as the other dialogs say them; the
// programs' own texts stay as given.
TEST(MessageBoxButtons, StandardButtonsAreShownInSerbian)
{
    const struct { const char *given; QStringList shown; } cases[] = {
        {"&Yes|&No", {"&Da", "&Ne"}},
        {"&Yes|&No|&Cancel", {"&Da", "&Ne", "&Otkaži"}},
        {"Yes|No", {"Da", "Ne"}},
        {"DA|NE", {"DA", "NE"}},
        {"&OK", {"&OK"}},
        {"Nastavi|&Cancel", {"Nastavi", "&Otkaži"}},
    };
    ui::MessageRecorder recorder(1);
    for (const auto &c : cases)
        ui::MessageBox::show(QStringLiteral("Pitanje?"), QString(), ui::MessageIcon::Question, QString::fromUtf8(c.given));
    ASSERT_EQ(recorder.messages().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(recorder.messages()[qsizetype(i)].buttons, cases[i].shown) << cases[i].given;
}

QStringList buttonTexts(const QWidget &dialog)
{
    QStringList texts;
    for (const QDialogButtonBox *box : dialog.findChildren<QDialogButtonBox *>())
        for (const QAbstractButton *b : box->buttons())
            texts << b->text();
    return texts;
}

// The dialogs Qt builds itself speak as the programs do: the file dialogs, the
// print dialog and a box of standard buttons.
TEST(DialogTexts, QtsOwnDialogsAreInSerbian)
{
    ui::installDialogTexts();
    QFileDialog open(nullptr, QStringLiteral("Otvori"));
    open.setOption(QFileDialog::DontUseNativeDialog);
    open.setAcceptMode(QFileDialog::AcceptOpen);
    EXPECT_EQ(buttonTexts(open), (QStringList{QStringLiteral("&Otvori"), QString::fromUtf8("Otkaži")}));
    QFileDialog save(nullptr, QStringLiteral("Sačuvaj"));
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_EQ(buttonTexts(save), (QStringList{QString::fromUtf8("&Sačuvaj"), QString::fromUtf8("Otkaži")}));

    QPrinter printer;
    QPrintDialog print(&printer);
    EXPECT_EQ(print.windowTitle(), QString::fromUtf8("Štampa"));
    const QStringList printButtons = buttonTexts(print);
    EXPECT_TRUE(printButtons.contains(QString::fromUtf8("Š&tampaj"))) << printButtons.join(u'|').toStdString();
    EXPECT_TRUE(printButtons.contains(QString::fromUtf8("Otkaži"))) << printButtons.join(u'|').toStdString();

    QMessageBox box(QMessageBox::Question, QStringLiteral("Pitanje"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QStringList boxButtons;
    for (const QAbstractButton *b : box.buttons())
        boxButtons << b->text();
    boxButtons.sort();
    EXPECT_EQ(boxButtons, (QStringList{QStringLiteral("&Da"), QStringLiteral("&Ne"), QString::fromUtf8("Otkaži")}));
}

// File > Print Setup's page dialog speaks Serbian throughout: its title, the
// paper, orientation, margins and layout with their units and page orders,
// not only its buttons.
TEST(DialogTexts, ThePageSetupDialogIsInSerbian)
{
    ui::installDialogTexts();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QPageSetupDialog setup(&printer);
    EXPECT_EQ(setup.windowTitle(), QString::fromUtf8("Podešavanje strane"));
    QStringList shown;
    for (const QLabel *l : setup.findChildren<QLabel *>())
        shown << l->text();
    for (const QGroupBox *g : setup.findChildren<QGroupBox *>())
        shown << g->title();
    for (const QRadioButton *r : setup.findChildren<QRadioButton *>())
        shown << r->text();
    for (const QComboBox *c : setup.findChildren<QComboBox *>())
        for (int i = 0; i < c->count(); ++i)
            shown << c->itemText(i);
    const struct { const char *english, *serbian; } texts[] = {
        {"Paper", "Papir"},
        {"Page size:", "Veličina papira:"},
        {"Width:", "Širina:"},
        {"Height:", "Visina:"},
        {"Orientation", "Položaj papira"},
        {"Portrait", "Uspravno"},
        {"Landscape", "Položeno"},
        {"Margins", "Margine"},
        {"Page Layout", "Raspored strana"},
        {"Pages per sheet:", "Strana po listu:"},
        {"Page order:", "Redosled strana:"},
        {"Millimeters (mm)", "Milimetri (mm)"},
        {"Left to Right, Top to Bottom", "Sleva nadesno, odozgo nadole"},
    };
    for (const auto &t : texts) {
        EXPECT_FALSE(shown.contains(QString::fromUtf8(t.english))) << t.english;
        EXPECT_TRUE(shown.contains(QString::fromUtf8(t.serbian))) << t.serbian;
    }
}

// Qt's own file dialog speaks Serbian beyond its buttons: the side bar's
// computer, the folders' type, the columns the header's menu shows.
TEST(DialogTexts, TheFileDialogsSideBarAndColumnsAreInSerbian)
{
    ui::installDialogTexts();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("izvodi")));
    QFileDialog open(nullptr, QStringLiteral("Otvori"));
    open.setOption(QFileDialog::DontUseNativeDialog);
    open.setViewMode(QFileDialog::Detail);
    open.setDirectory(folder.path());
    open.show();
    auto *tree = open.findChild<QTreeView *>(QStringLiteral("treeView"));
    ASSERT_NE(tree, nullptr);
    // The folder's rows come in from the file system model's own thread.
    ASSERT_TRUE(QTest::qWaitFor([tree] { return tree->model()->rowCount(tree->rootIndex()) == 1; }, 120000));
    EXPECT_EQ(tree->model()->index(0, 2, tree->rootIndex()).data().toString(), QStringLiteral("Fascikla"));

    auto *sideBar = open.findChild<QListView *>(QStringLiteral("sidebar"));
    ASSERT_NE(sideBar, nullptr);
    QStringList places;
    for (int i = 0; i < sideBar->model()->rowCount(); ++i)
        places << sideBar->model()->index(i, 0).data().toString();
    EXPECT_TRUE(places.contains(QString::fromUtf8("Računar"))) << places.join(u'|').toStdString();
    EXPECT_FALSE(places.contains(QStringLiteral("Computer"))) << places.join(u'|').toStdString();

    QStringList shown;
    for (const QAction *a : open.findChildren<QAction *>())
        shown << a->text();
    EXPECT_TRUE(shown.contains(QString::fromUtf8("Prikaži Veličina"))) << shown.join(u'|').toStdString();
    EXPECT_FALSE(shown.filter(QStringLiteral("Show ")).size()) << shown.join(u'|').toStdString();
}

// The time a box's pause on keys is measured on, set by the test while it lives.
class KeyTime
{
public:
    KeyTime()
    {
        ui::MessageBox::setKeyClock([this] { return now; });
    }
    ~KeyTime() { ui::MessageBox::setKeyClock({}); }
    KeyTime(const KeyTime &) = delete;
    KeyTime &operator=(const KeyTime &) = delete;
    qint64 now = 1000;
};

// Runs `act` on the message box as soon as it is up (polled: it opens in a loop of its own).
void onBox(std::function<void(QMessageBox &)> act)
{
    auto *poll = new QTimer;
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); box && box->isVisible()) {
            poll->stop();
            poll->deleteLater();
            act(*box);
        }
    });
    poll->start();
}

// A box whose caption is longer than its text and buttons is made wide
// enough for the caption, drawn bold, to stand whole in its title bar beside
// the bar's icon and buttons.
TEST(MessageBoxDialog, ABoxIsWideEnoughForItsWholeCaption)
{
    const QString caption = QStringLiteral("REGISTRACIJA PROGRAMA ZA FARMU");
    int width = 0, needed = 0;
    onBox([&](QMessageBox &box) {
        width = box.width();
        QFont bold = box.font();
        bold.setBold(true);
        needed = QFontMetrics(bold).horizontalAdvance(caption) + 4 * QFontMetrics(bold).height();
        box.buttons().value(0)->click();
    });
    ui::MessageBox::show(QStringLiteral("Kreiraj fajl?"), caption, ui::MessageIcon::Question, QStringLiteral("Da|Ne"), 2);
    EXPECT_GE(width, needed);
}

// A key typed on as a box opens neither answers nor closes it; after the
// pause Enter presses the default button, Escape answers the last one and Alt
// with a button's letter presses it. No character, typed at once or later (a
// button's letter, Space on the focused button), answers it.
TEST(MessageBoxDialog, KeysTypedOnAsItOpensAreNotTaken)
{
    const struct
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int answer;
    } cases[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier, 1},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, 2},
        {"Alt and the other button's letter", Qt::Key_N, Qt::AltModifier, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        KeyTime time;
        bool openAfterTypedOn = false;
        bool openAfterCharacters = false;
        bool closedAfterPause = false;
        onBox([&](QMessageBox &box) {
            const QPointer<QMessageBox> alive(&box);
            const auto typedAt = [&box] { return box.focusWidget() ? box.focusWidget() : &box; };
            QTest::keyClick(typedAt(), c.key, c.modifiers);
            QTest::keyClicks(typedAt(), QStringLiteral("dn "));
            QCoreApplication::processEvents();
            openAfterTypedOn = alive && box.isVisible() && !box.clickedButton();
            if (!alive)
                return;
            time.now += ui::MessageBox::keyPauseMs;
            QTest::keyClicks(typedAt(), QStringLiteral("DdNn "));
            QCoreApplication::processEvents();
            openAfterCharacters = alive && box.isVisible() && !box.clickedButton();
            if (!alive)
                return;
            QTest::keyClick(typedAt(), c.key, c.modifiers);
            closedAfterPause = QTest::qWaitFor([&] { return !alive || !box.isVisible(); }, 60000);
            if (alive && box.isVisible())
                box.buttons().first()->click();   // never left hanging
        });
        const int answer = ui::MessageBox::show(QStringLiteral("Polje nije ispravno."), QStringLiteral("Pažnja"),
                                                ui::MessageIcon::Exclamation, QStringLiteral("&Da|&Ne"), 1);
        EXPECT_TRUE(openAfterTypedOn);
        EXPECT_TRUE(openAfterCharacters);
        EXPECT_TRUE(closedAfterPause);
        EXPECT_EQ(answer, c.answer);
    }
}

// Two entries in a window; leaving the first opens a box, as a refusal does,
// and puts the cursor back into it.
class TwoEntries
{
public:
    TwoEntries()
    {
        ui::MessageBox::followFocus();   // as every window does as it opens
        second.setText(QStringLiteral("000"));
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(&first);
        layout->addWidget(&second);
        layout->addWidget(&button);
        window.show();
        QApplication::setActiveWindow(&window);
        QObject::connect(&first, &QLineEdit::editingFinished, &first, [this] {
            if (QApplication::focusWidget() == &button)
                return;
            ui::MessageBox::show(QStringLiteral("Datum: „31.02“ nije ispravan datum."), QStringLiteral("Neispravna vrednost"),
                                 ui::MessageIcon::Exclamation);
            first.setFocus();
        });
    }
    QWidget window;
    QLineEdit first;
    QLineEdit second;
    QPushButton button{QStringLiteral("ISPIS")};
};

// What is typed on while a box opened on leaving a field is up (the next
// field's value, its letters the box's "O" and Space among them) answers
// nothing and, once Enter has closed the box, stands in the field it was
// typed for, in place of what it showed (as Tab into it selects that); the
// field left keeps its text and the cursor. A box opened over
// a button keeps the characters from it (they press nothing) and from the
// window's other fields.
TEST(MessageBoxDialog, CharactersTypedWhileABoxIsUpGoWhereTheyWereTypedFor)
{
    const struct
    {
        const char *name;
        bool fromButton;
        const char *second;   // what the second entry holds afterwards
    } cases[] = {
        {"a box on leaving a field", false, "Usluge selekcije"},
        {"a box over a button", true, "000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        KeyTime time;
        TwoEntries w;
        bool openAfterTyping = false;
        bool closedByEnter = false;
        onBox([&](QMessageBox &box) {
            const QPointer<QMessageBox> alive(&box);
            const auto typedAt = [&box] { return box.focusWidget() ? box.focusWidget() : &box; };
            QTest::keyClicks(typedAt(), QStringLiteral("Uslu"));
            time.now += ui::MessageBox::keyPauseMs;
            QTest::keyClicks(typedAt(), QStringLiteral("ge selekcije"));
            QCoreApplication::processEvents();
            openAfterTyping = alive && box.isVisible() && !box.clickedButton();
            if (!alive)
                return;
            QTest::keyClick(typedAt(), Qt::Key_Return);
            closedByEnter = QTest::qWaitFor([&] { return !alive || !box.isVisible(); }, 60000);
            if (alive && box.isVisible())
                box.buttons().first()->click();   // never left hanging
        });
        if (c.fromButton) {
            w.button.setFocus();
            QObject::connect(&w.button, &QPushButton::clicked, &w.button,
                             [] { ui::MessageBox::show(QStringLiteral("Kreirana je datoteka: x.pdf")); });
            QTest::keyClick(&w.button, Qt::Key_Space);
        } else {
            w.first.setFocus();
            QTest::keyClicks(&w.first, QStringLiteral("31.02"));
            QTest::keyClick(&w.first, Qt::Key_Tab);
        }
        EXPECT_TRUE(openAfterTyping);
        EXPECT_TRUE(closedByEnter);
        const QString expected = QString::fromUtf8(c.second);
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.second.text() == expected; }, 60000)) << w.second.text().toStdString();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.second.text(), expected);
        EXPECT_EQ(w.first.text(), c.fromButton ? QString() : QStringLiteral("31.02"));
        EXPECT_EQ(w.window.focusWidget(), c.fromButton ? static_cast<QWidget *>(&w.button) : &w.first);
    }
}

} // namespace
