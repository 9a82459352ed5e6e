// Pictures of Torvik on a 1366x768 screen: the frame and the cows list in it,
// over a farm of a few cows. Runs offscreen on a scratch data root: the
// hand-off file that Krave's owners list leaves there, Krave's database made
// on the first start, and the farm's cows written as Krave would.
// The connection window and the frame with its menu open are pictured first.
//   torvik_screenshots <folder>

#include "torvik/parts/farm.h"
#include "torvik/parts/torvikprocedures.h"
#include "torvik/parts/torvikprofile.h"

#include "tools/screenshots/programscreenshots.h"

#include "common/frame/main.h"
#include "common/frame/runprogram.h"
#include "families/cattle/owners/cowsfarmfile.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"

#include "platform/core/clock.h"
#include "platform/core/dataroot.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/application.h"
#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>

#include <cstdio>

namespace {

// The farm's cows (owner 0001) and a neighbour's, as Krave keeps them.
bool addCows()
{
    data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    settings.dataFolder = torvik::embeddedDatabaseFolder();
    settings.setOrganisation(1);
    data::Session s(krave::dictionary(), settings);
    data::TableAccess &owners = s.access<krave::VLASNICI>();
    if (!owners.open())
        return false;
    for (const char *code : {"0001", "0002"}) {
        owners.clearBuffer();
        s.record<krave::VLASNICI>().SH_VLASNIKA = QString::fromLatin1(code);
        s.record<krave::VLASNICI>().IME = QString::fromUtf8("Farma Jovanović");
        s.record<krave::VLASNICI>().GOVEDA = 1;
        if (!owners.insert())
            return false;
    }
    owners.close();
    data::TableAccess &cows = s.access<krave::GRLA>();
    if (!cows.open())
        return false;
    const qint32 today = core::Clock::current().today();
    for (int i = 1; i <= 12; ++i) {
        cows.clearBuffer();
        krave::GRLA &g = s.record<krave::GRLA>();
        g.IDG = QStringLiteral("RS%1").arg(4100000000 + i * 37, 10, 10, QLatin1Char('0'));
        g.CS4 = g.IDG.right(4);
        g.TETOVIR_GR = QString::number(100 + i);
        g.SH_VLASNIKA = i == 12 ? QStringLiteral("0002") : QStringLiteral("0001");
        g.IME_GRLA = QStringLiteral("Milka %1").arg(i);
        g.RASA = i % 3 ? QStringLiteral("HF") : QStringLiteral("SIM");
        g.DATUM = today - 400 * (i % 5 + 1);
        g.JUNICA = i % 4 == 0 ? 1 : 0;
        g.RBR = qint16(i % 4 == 0 ? 0 : i % 3 + 1);
        g.ZADNJALAKT = qint16(i % 5 == 0 ? g.RBR : 0);
        g.STATUS = i == 7 ? QStringLiteral("I") : QString::fromUtf8("Ž");
        g.HB = QStringLiteral("HB%1").arg(2000 + i);
        g.OTAC = QStringLiteral("HB-BIK-%1").arg(i % 3);
        g.GR1 = g.RASA.left(3);
        g.GPR1 = 100;
        g.HBMAJKE = QStringLiteral("HB%1").arg(1000 + i);
        g.RBMAJKE = QStringLiteral("RB%1").arg(1000 + i);
        if (!cows.insert())
            return false;
    }
    cows.close();
    // The first cow's closed first lactation and the calving that opened it.
    const QString first = QStringLiteral("RS%1").arg(4100000000 + 37, 10, 10, QLatin1Char('0'));
    data::TableAccess &closed = s.access<krave::ZLaktac>();
    if (!closed.open())
        return false;
    closed.clearBuffer();
    krave::ZLaktac &z = s.record<krave::ZLaktac>();
    z.IDG = first;
    z.TETOVIR_GR = QStringLiteral("101");
    z.RASA = QStringLiteral("HF");
    z.RBR = 1;
    z.DATUM_L = today - 700;
    z.DATUM = today - 395;
    z.BRDANA = 305;
    z.LIT = 7450;
    z.KGMM = 290;
    z.MM = 3.89;
    if (!closed.insert())
        return false;
    closed.close();
    data::TableAccess &events = s.access<krave::Promene>();
    if (!events.open())
        return false;
    events.clearBuffer();
    krave::Promene &p = s.record<krave::Promene>();
    p.RECID = QStringLiteral("T1");
    p.IDG = first;
    p.DATUM_T = today - 700;
    p.PARITET = 1;
    p.BIK_OS = QStringLiteral("HB-BIK-1");
    p.POL = QString::fromUtf8("Ž");
    p.STATUS_T = QString::fromUtf8("Ž");
    p.NALOG = QStringLiteral("N-2041");
    if (!events.insert())
        return false;
    events.close();
    return true;
}

// A window the cows list opens: the button pressed on the list, the picture
// of the frame with it open, the button that closes it.
struct Opened
{
    const char *button;
    const char *file;
    const char *close;
};

// Clicks the button of `window` by its text, whichever letter its shortcut
// took, once the current event is done (a window it opens runs its own
// loop); false when there is none.
bool clickLater(QWidget *window, const QString &text)
{
    const QString wanted = QString(text).remove(QLatin1Char('&'));
    for (QPushButton *b : window->findChildren<QPushButton *>()) {
        if (b->text().remove(QLatin1Char('&')) == wanted && b->isVisible() && b->isEnabled()) {
            QTimer::singleShot(0, b, &QPushButton::click);
            return true;
        }
    }
    return false;
}

// Pictures each window of `steps` opened from the cows list `cows` (a called
// window is a dialog over the frame), closing it before the next; quits after
// the last.
void opened(ui::Frame *frame, QMdiSubWindow *cows, const QString &folder, int &failures, QList<Opened> steps)
{
    if (steps.isEmpty() || !cows || !clickLater(cows, QString::fromUtf8(steps.first().button))) {
        failures += int(steps.size());
        QApplication::quit();
        return;
    }
    screenshots::whenReady([] { return QApplication::activeModalWidget() != nullptr; }, [frame, cows, folder, &failures,
                                                                                       steps] {
        QWidget *dialog = QApplication::activeModalWidget();
        QPixmap picture = frame->grab();
        {
            QPainter paint(&picture);
            paint.drawPixmap(dialog->frameGeometry().topLeft() - frame->geometry().topLeft(), dialog->grab());
        }
        const QString path = QDir(folder).filePath(QString::fromLatin1(steps.first().file));
        if (!picture.save(path))
            ++failures;
        std::printf("%s (window %dx%d)\n", qPrintable(path), dialog->width(), dialog->height());
        if (!clickLater(dialog, QString::fromUtf8(steps.first().close))) {
            ++failures;
            QApplication::quit();
            return;
        }
        screenshots::whenReady([] { return QApplication::activeModalWidget() == nullptr; },
                               [frame, cows, folder, &failures, rest = steps.mid(1)] {
                                   if (rest.isEmpty())
                                       QApplication::quit();
                                   else
                                       opened(frame, cows, folder, failures, rest);
                               });
    });
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" HERDBOOK_TEST_DATA "/screen1366x768.json");
    QApplication qt(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QString folder = QApplication::arguments().value(1, QStringLiteral("."));
    QDir().mkpath(folder);

    QTemporaryDir scratch;
    qputenv("HERDBOOK_DATA_ROOT", scratch.path().toUtf8());
    // Krave's owners list left the farm's file in the data root.
    const QString left = core::DataRoot::resolve(QString::fromLatin1(cattle::kCowsFarmCopy));
    QDir().mkpath(QFileInfo(left).path());
    if (!common::writeFarmHandOff(left, cattle::cowsFarmRecord(1, QStringLiteral("0001"), QString::fromUtf8("Farma Jovanović"))))
        return 1;
    // Krave's database of organisation 1, as the first start makes it, with the cows.
    torvik::prepareFirstStart(torvik::programFolder());
    if (!addCows())
        return 1;

    const common::Profile profile = torvik::profile();
    ui::Application program({profile.programName, profile.version, ui::DataFolderBase::RoamingAppData, QString(),
                             profile.iniFileName, QString()},
                            core::DataRoot::userFolder(profile.folderBase, profile.folder));
    program.start();
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    common::registerProgram(profile, registry, &torvik::registerTorvikProcedures);
    screenshots::connectWhenAsked(folder, QStringLiteral("torvik"));
    common::Main main(profile, registry);
    main.setShowSplash(false);
    if (main.start() != common::Main::Outcome::Opened)
        return 1;
    ui::Frame *frame = main.frame();
    int failures = 0;
    QTimer::singleShot(500, frame, [&] {
        const QString framePath = QDir(folder).filePath(QStringLiteral("torvik-frame.png"));
        if (!frame->grab().save(framePath))
            ++failures;
        std::printf("%s\n", qPrintable(framePath));
        if (!screenshots::saveWithMenu(frame, QStringLiteral("File"), QDir(folder).filePath(QStringLiteral("torvik-menu.png"))))
            ++failures;
        frame->startProcedure(QStringLiteral("BrowseKrave"));
        // The cows list once it is open in the frame, then what its buttons
        // open for the highlighted cow, each closed again before the next.
        screenshots::whenReady([frame] { return screenshots::activeWindow(frame) != nullptr; }, [&] {
            QPixmap picture = frame->grab();
            const QString path = QDir(folder).filePath(QStringLiteral("torvik-cows.png"));
            if (!picture.save(path))
                ++failures;
            std::printf("%s (frame %dx%d)\n", qPrintable(path), frame->width(), frame->height());
            opened(frame, screenshots::activeWindow(frame), folder, failures,
                   {{"&VIDI", "torvik-cow.png", "&Cancel"},
                    {"ZAKLJUČENE LAKTACIJE", "torvik-closed.png", "&Close"},
                    {"PROIZVODNJA &TELADI", "torvik-calvings.png", "&Close"}});
        });
    });
    QApplication::exec();
    return failures;
}
