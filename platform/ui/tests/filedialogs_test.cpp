#include "platform/ui/dialogtexts.h"
#include "platform/ui/filedialogs.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeView>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Qt::StringLiterals;

// A folder as the dialogs meet it: a sub-folder and files with long names,
// sizes and types, so that every column has something to show. What a dialog
// remembers of an earlier one (its columns' widths, the folders visited) is
// forgotten first: each test meets the dialogs as they first open.
struct Folder
{
    Folder()
    {
        QSettings(QSettings::UserScope, u"QtProject"_s).remove(u"FileDialog"_s);
        EXPECT_TRUE(dir.isValid());
        EXPECT_TRUE(QDir(dir.path()).mkdir(u"Izvodi iz matične evidencije"_s));
        for (const QString &name : {u"Zapisnik komisije za ocenu priplodnih grla 2027.pdf"_s,
                                    u"Rezultati kontrole mlečnosti za decembar.txt"_s}) {
            QFile file(dir.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(1234567, 'x'));
        }
    }
    QTemporaryDir dir;
};

// What the dialog shows cut: a column narrower than its heading or than the
// rows it shows, a column reaching past the view, the dialog past the screen,
// a label, button or list of choices narrower than its text.
// `nameGivesWay`: the names are wider than the screen takes, so the name
// column may show them cut (never narrower than its heading).
QStringList cutInFileDialog(QFileDialog &dialog, bool nameGivesWay = false)
{
    QStringList found;
    auto *tree = dialog.findChild<QTreeView *>(u"treeView"_s);
    if (!tree || !tree->isVisible())
        return {u"the dialog shows no columns"_s};
    const QHeaderView *header = tree->header();
    // What the rows in sight need, by the view's own measure (an item's icon,
    // text and margins).
    const QAbstractItemView *view = tree;
    const int viewWidth = tree->viewport()->width();
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        const QString heading = tree->model()->headerData(i, Qt::Horizontal).toString();
        const int width = header->sectionSize(i);
        if (width < header->sectionSizeHint(i))
            found << u"\"%1\": %2 px, its heading needs %3"_s.arg(heading).arg(width).arg(header->sectionSizeHint(i));
        if (width < view->sizeHintForColumn(i) && !(nameGivesWay && header->visualIndex(i) == 0))
            found << u"\"%1\": %2 px, its rows need %3"_s.arg(heading).arg(width).arg(view->sizeHintForColumn(i));
        if (header->sectionViewportPosition(i) + width > viewWidth)
            found << u"\"%1\" reaches to %2 px, the view is %3 wide"_s.arg(heading)
                         .arg(header->sectionViewportPosition(i) + width)
                         .arg(viewWidth);
    }
    // The side bar's places ("Računar", the home folder) whole beside it.
    if (auto *places = dialog.findChild<QListView *>(u"sidebar"_s); places && places->isVisible()) {
        const QAbstractItemView *list = places;
        for (int row = 0; row < places->model()->rowCount(); ++row) {
            const QModelIndex place = places->model()->index(row, 0);
            if (places->visualRect(place).left() + list->sizeHintForIndex(place).width() > places->viewport()->width())
                found << u"the place \"%1\" is cut"_s.arg(place.data().toString());
        }
    }
    const QRect screen = dialog.screen()->availableGeometry();
    if (!screen.contains(dialog.frameGeometry()))
        found << u"the dialog lies at %1,%2 %3x%4, past the screen"_s.arg(dialog.frameGeometry().x())
                     .arg(dialog.frameGeometry().y())
                     .arg(dialog.frameGeometry().width())
                     .arg(dialog.frameGeometry().height());
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        const QString shown = QString(label->text()).remove(u'&');
        if (label->isVisible() && label->width() < label->fontMetrics().horizontalAdvance(shown))
            found << u"the label \"%1\" is cut"_s.arg(shown);
    }
    for (const QWidget *control : dialog.findChildren<QWidget *>()) {
        // The tool buttons (back, up, new folder, the two views) show icons alone.
        const bool worded = qobject_cast<const QPushButton *>(control) || qobject_cast<const QComboBox *>(control);
        if (worded && control->isVisible() && control->width() < control->minimumSizeHint().width())
            found << u"\"%1\" is narrower than its text"_s.arg(control->objectName());
    }
    return found;
}

// Runs `look` on the file dialog once it is up and shows the folder's `rows`
// (they come in from the file system model's own thread), then closes it.
void onFileDialog(int rows, std::function<void(QFileDialog &)> look)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, rows, look] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        auto *tree = dialog->findChild<QTreeView *>(u"treeView"_s);
        if (tree && tree->model()->rowCount(tree->rootIndex()) < rows)
            return;
        poll->stop();
        poll->deleteLater();
        // What the rows' arrival changes in the dialog is done first.
        QApplication::processEvents();
        look(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    poll->start();
}

struct Opened
{
    const char *what;
    ui::FileDialogs::Kind kind;
    const char *title;
    const char *filter;
    int rows;    // what the folder shows through the filter
};

// Each dialog the programs open (a PDF to save, a file to import, a folder for
// a backup) opens on a 1366x768 screen with its columns wide enough for their
// headings and for the names, sizes, types and dates the folder shows, all in
// sight without scrolling sideways, its labels whole and the dialog on the
// screen, under the title it was given; the user's cancel answers no name.
TEST(FileDialogs, EachDialogShowsItsColumnsWholeOnTheScreen)
{
    ui::installDialogTexts();
    const Folder folder;
    const Opened cases[] = {
        {"save", ui::FileDialogs::Kind::SaveFile, "Save PDF File", "PDF (*.pdf)", 2},
        {"open", ui::FileDialogs::Kind::OpenFile, "Select A File", "All Files (*.*)", 3},
        {"folder", ui::FileDialogs::Kind::Folder, "Select A File", "", 1},
    };
    for (const Opened &c : cases) {
        SCOPED_TRACE(c.what);
        QStringList cut;
        QString title;
        bool looked = false;
        onFileDialog(c.rows, [&](QFileDialog &dialog) {
            looked = true;
            title = dialog.windowTitle();
            // A window manager gives a widened dialog its size and place
            // some time after it asked for them.
            (void)QTest::qWaitFor([&] {
                cut = cutInFileDialog(dialog);
                return cut.isEmpty();
            }, 10000);
        });
        const QString start = folder.dir.path() + u'/';
        QString answer;
        switch (c.kind) {
        case ui::FileDialogs::Kind::SaveFile:
            answer = ui::FileDialogs::saveFile(QString::fromUtf8(c.title), start, QString::fromUtf8(c.filter));
            break;
        case ui::FileDialogs::Kind::OpenFile:
            answer = ui::FileDialogs::openFile(QString::fromUtf8(c.title), folder.dir.path(), QString::fromUtf8(c.filter));
            break;
        case ui::FileDialogs::Kind::Folder:
            answer = ui::FileDialogs::selectFolder(QString::fromUtf8(c.title), folder.dir.path());
            break;
        }
        ASSERT_TRUE(looked);
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
        EXPECT_TRUE(answer.isEmpty()) << answer.toStdString();
    }
}

// The layout an earlier dialog of the user left in Qt's own settings (its
// size, type and date columns dragged wide, as a dialog stretched across a
// larger screen leaves them) is fitted again: the other columns come back to
// what they show, and the names stand whole.
TEST(FileDialogs, AWideLayoutLeftByAnEarlierDialogLeavesTheNamesWhole)
{
    ui::installDialogTexts();
    const Folder folder;
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    QByteArray wide;
    {
        QFileDialog earlier;
        earlier.setOption(QFileDialog::DontUseNativeDialog);
        earlier.setViewMode(QFileDialog::Detail);
        auto *tree = earlier.findChild<QTreeView *>(u"treeView"_s);
        ASSERT_TRUE(tree);
        for (int column = 1; column < tree->header()->count(); ++column)
            tree->header()->resizeSection(column, 500);
        wide = tree->header()->saveState();
    }
    {
        QSettings qt(QSettings::UserScope, u"QtProject"_s);
        qt.beginGroup(u"FileDialog"_s);
        qt.setValue(u"treeViewHeader"_s, wide);
    }
    QStringList cut;
    bool looked = false;
    onFileDialog(2, [&](QFileDialog &dialog) {
        looked = true;
        (void)QTest::qWaitFor([&] {
            cut = cutInFileDialog(dialog);
            return cut.isEmpty();
        }, 10000);
    });
    (void)ui::FileDialogs::saveFile(u"Save PDF File"_s, folder.dir.path() + u'/', u"PDF (*.pdf)"_s);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    ASSERT_TRUE(looked);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

// A name wider than the screen: the dialog stays on the screen and as wide as
// it takes, the size, type and date stay whole and in sight, and the name
// column gives way, no narrower than its heading.
TEST(FileDialogs, ANameWiderThanTheScreenLeavesTheOtherColumnsWhole)
{
    ui::installDialogTexts();
    const Folder folder;
    const QString longName = QString(u"Zapisnik komisije za ocenu priplodnih grla "_s).repeated(5) + u".pdf"_s;
    QFile file(folder.dir.filePath(longName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QStringList cut;
    int width = 0;
    int screen = 0;
    onFileDialog(3, [&](QFileDialog &dialog) {
        (void)QTest::qWaitFor([&] {
            cut = cutInFileDialog(dialog, true);
            return cut.isEmpty();
        }, 10000);
        width = dialog.frameGeometry().width();
        screen = dialog.screen()->availableGeometry().width();
    });
    ui::FileDialogs::saveFile(u"Save PDF File"_s, folder.dir.path() + u'/', u"PDF (*.pdf)"_s);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    EXPECT_GE(width, screen - 40);
}

// What the user chose is what the dialog answers: a PDF named in the save
// dialog's folder, a file picked in the open dialog, the folder chosen.
TEST(FileDialogs, EachDialogAnswersWhatTheUserChose)
{
    ui::installDialogTexts();
    const Folder folder;
    const QString pdf = folder.dir.filePath(u"Zapisnik komisije za ocenu priplodnih grla 2027.pdf"_s);
    const QString text = folder.dir.filePath(u"Rezultati kontrole mlečnosti za decembar.txt"_s);
    const QString sub = folder.dir.filePath(u"Izvodi iz matične evidencije"_s);

    // The name typed into the dialog's name field, then its accept button, as a user does.
    const auto choose = [](int rows, const QString &name) {
        onFileDialog(rows, [name](QFileDialog &dialog) {
            auto *edit = dialog.findChild<QLineEdit *>(u"fileNameEdit"_s);
            ASSERT_NE(edit, nullptr);
            edit->setText(name);
            static_cast<QDialog &>(dialog).accept();
        });
    };
    choose(2, u"novi.pdf"_s);
    EXPECT_EQ(ui::FileDialogs::saveFile(u"Save PDF File"_s, folder.dir.path() + u'/', u"PDF (*.pdf)"_s),
              folder.dir.filePath(u"novi.pdf"_s));
    choose(3, QFileInfo(text).fileName());
    EXPECT_EQ(ui::FileDialogs::openFile(u"Select A File"_s, folder.dir.path(), u"All Files (*.*)"_s), text);
    choose(1, QFileInfo(sub).fileName());
    EXPECT_EQ(ui::FileDialogs::selectFolder(u"Select A File"_s, folder.dir.path()), sub);
    // A file offered by name is the one the dialog opens with.
    QString offered;
    onFileDialog(2, [&](QFileDialog &dialog) {
        offered = dialog.selectedFiles().value(0);
    });
    ui::FileDialogs::saveFile(u"Save PDF File"_s, pdf, u"PDF (*.pdf)"_s);
    EXPECT_EQ(offered, pdf);
}

} // namespace
