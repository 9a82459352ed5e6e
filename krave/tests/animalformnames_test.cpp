// The names the animal form shows beside the owner's code, on the 1366x768
// screen the programs are made for: an owner's name of full length and the
// owner's place stand whole, not cut by the column beside them.

#include "kravewindows.h"

#include "platform/data/exec.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace {

using ui::RequestCode;

class KraveAnimalFormNames : public kravetest::KraveWindows
{
};

TEST_F(KraveAnimalFormNames, AFullLengthOwnersNameAndThePlaceStandWholeBesideTheCode)
{
    const QString name = QStringLiteral("Dragutinović-Šćekić Milan");   // 25 characters, the field's length
    ASSERT_TRUE(data::exec(*session, QStringLiteral("UPDATE {VLASNICI} SET IME = :n WHERE SH_VLASNIKA = '0001'"), {{QStringLiteral("n"), name}}));
    bool reached = false;
    callAndVisit(QStringLiteral("UpdateGRLA"), RequestCode::Insert, [&](QWidget *window) {
        auto *form = qobject_cast<ui::FormWindow *>(ui::WindowController::of(window->findChild<QLineEdit *>()));
        ASSERT_TRUE(form);
        reached = true;
        ui::FormField *owner = form->fieldByPrompt(QStringLiteral("Šifra vlasnika"));
        ASSERT_TRUE(owner);
        owner->typeText(QStringLiteral("0001"));
        ASSERT_TRUE(owner->accept());
        QLabel *shownName = owner->shownBeside().value(0);
        ASSERT_TRUE(shownName);
        ASSERT_EQ(shownName->text(), name);
        // The place: shown once, whole, wherever the form puts it.
        QList<QLabel *> places;
        for (QLabel *l : window->findChildren<QLabel *>())
            if (l->text().trimmed() == QStringLiteral("Čačak") && l->isVisibleTo(window))
                places << l;
        ASSERT_EQ(places.size(), 1);
        // Laid out on the next turns of the event loop: a loaded machine only takes longer.
        const auto whole = [](const QLabel *l) {
            return l->contentsRect().width() >= l->fontMetrics().horizontalAdvance(l->text().trimmed());
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return whole(shownName) && whole(places[0]); }, 120000))
            << shownName->width() << " for " << shownName->fontMetrics().horizontalAdvance(name) << ", "
            << places[0]->width() << " for " << places[0]->fontMetrics().horizontalAdvance(QStringLiteral("Čačak"));
        EXPECT_LE(window->frameGeometry().right(), 1366);
    });
    EXPECT_TRUE(reached);
}

} // namespace
