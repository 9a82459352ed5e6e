// The connection window as it opens: everything in it is inside the window,
// nothing lies over another control, and it keeps its size, so that neither a
// size grip nor the window manager's resize handle stands below its buttons.

#include "shellfixture.h"

#include "common/frame/connectionwindow.h"

#include <QtCore/QPointer>
#include <QtGui/QScreen>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSizeGrip>

namespace {

class ConnectionWindowTest : public ShellFixture
{
};

// The window's visible widgets that a user reads or presses, in the window's
// coordinates.
QList<QPair<QWidget *, QRect>> controls(QWidget *window)
{
    QList<QPair<QWidget *, QRect>> out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isVisibleTo(window) && (qobject_cast<QLabel *>(w) || qobject_cast<QLineEdit *>(w)
                                        || qobject_cast<QAbstractButton *>(w) || qobject_cast<QSizeGrip *>(w)))
            out.append({w, QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
    }
    return out;
}

QString named(QWidget *w)
{
    const auto *label = qobject_cast<QLabel *>(w);
    const auto *button = qobject_cast<QAbstractButton *>(w);
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
             label ? label->text() : button ? button->text() : QString());
}

TEST_F(ConnectionWindowTest, ItsContentsFitTheWindowAndItKeepsItsSize)
{
    for (const bool farm : {false, true}) {
        SCOPED_TRACE(farm ? "with the farm's name" : "without a farm's name");
        common::Profile profile = proba::profile();
        if (farm)
            profile.organisationName = [] { return QStringLiteral("Farma Mlečni put, Sremska Mitrovica"); };
        common::setProfile(profile);
        bool looked = false;
        onWindow(QStringLiteral("LoginSQL"), [&looked](QWidget *window) {
            looked = true;
            QApplication::processEvents();
            const QRect inside = window->contentsRect();
            EXPECT_GE(window->width(), window->sizeHint().width());
            EXPECT_GE(window->height(), window->sizeHint().height());
            EXPECT_GE(window->width(), window->minimumSizeHint().width());
            EXPECT_GE(window->height(), window->minimumSizeHint().height());
            // It keeps that size: nothing to drag, no grip over the buttons.
            EXPECT_EQ(window->minimumSize(), window->maximumSize());
            if (auto *dialog = qobject_cast<QDialog *>(window)) {
                EXPECT_FALSE(dialog->isSizeGripEnabled());
            }
            const QList<QPair<QWidget *, QRect>> seen = controls(window);
            EXPECT_GE(seen.size(), 12);
            for (qsizetype i = 0; i < seen.size(); ++i) {
                const auto &[w, rect] = seen.at(i);
                EXPECT_FALSE(qobject_cast<QSizeGrip *>(w)) << named(w).toStdString();
                EXPECT_TRUE(inside.contains(rect)) << named(w).toStdString();
                // Each shows its text whole.
                EXPECT_GE(rect.width(), w->minimumSizeHint().width()) << named(w).toStdString();
                EXPECT_GE(rect.height(), w->minimumSizeHint().height()) << named(w).toStdString();
                for (qsizetype j = i + 1; j < seen.size(); ++j) {
                    const auto &[other, otherRect] = seen.at(j);
                    if (!w->isAncestorOf(other) && !other->isAncestorOf(w)) {
                        EXPECT_FALSE(rect.intersects(otherRect)) << named(w).toStdString() << " over "
                                                                 << named(other).toStdString();
                    }
                }
            }
            // On a 1366x768 screen, title bar and frame included.
            EXPECT_LE(window->frameGeometry().width(), 1366);
            EXPECT_LE(window->frameGeometry().height(), 768);
            window->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
        });
        common::ConnectionEntry entry;
        entry.server = QStringLiteral("local");
        entry.database = QStringLiteral("PROBA_001");
        EXPECT_FALSE(common::runConnectionWindow(entry).has_value());
        EXPECT_TRUE(looked);
    }
}


// A port that does not read is refused at Connect naming the entry: the
// window stays with the port as typed and nothing connects; a blank port is
// the server's standard one (0), a port that reads is taken.
TEST_F(ConnectionWindowTest, APortThatDoesNotReadIsRefused)
{
    const struct Case {
        const char *typed, *told;
        int port;
    } cases[] = {
        {"1x", "Port servera: „1x“ nije ispravan broj: znak „x“ polje ne prima.", 0},
        {"x", "Port servera: „x“ nije ispravan broj: znak „x“ polje ne prima.", 0},
        {"-5", "Port servera: „-5“ nije ispravan broj: znak „-“ polje ne prima.", 0},
        {"70000", "Port servera: „70000“ je van opsega polja: polje prima brojeve od 0 do 65535.", 0},
        {"", nullptr, 0},
        {"5433", nullptr, 5433},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const qsizetype shown = messages.messages().size();
        bool stayed = false;
        QString kept;
        onWindow(QStringLiteral("LoginSQL"), [&](QWidget *window) {
            const QPointer<QWidget> open(window);
            auto *port = window->findChild<QLineEdit *>(QStringLiteral("SERVERPORT"));
            port->setText(QString::fromUtf8(c.typed));
            window->findChild<QPushButton *>(QStringLiteral("connect"))->click();
            stayed = open && open->isVisible();
            if (!stayed)
                return;
            kept = port->text();
            window->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
        });
        common::ConnectionEntry entry;
        entry.server = QStringLiteral("local");
        entry.database = QStringLiteral("PROBA_001");
        const std::optional<common::ConnectionEntry> connected = common::runConnectionWindow(entry);
        if (c.told) {
            EXPECT_TRUE(stayed);
            EXPECT_EQ(kept, QString::fromUtf8(c.typed));
            EXPECT_FALSE(connected.has_value());
            EXPECT_EQ(messageTexts().mid(shown), QStringList{QString::fromUtf8(c.told)});
        } else {
            ASSERT_TRUE(connected.has_value());
            EXPECT_EQ(connected->port, c.port);
            EXPECT_EQ(messageTexts().mid(shown), QStringList());
        }
    }
}

} // namespace
