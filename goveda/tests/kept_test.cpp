// What Goveda shows as its own texts give it, though a reader might take it
// for a slip of a dairy program: each window opened as the menu opens it shows
// the text it is kept with.

#include "programwindows.h"
#include "sampleprogram.h"
#include "windowsweep.h"

#include "goveda_dict/dictionary.h"

#include <QtCore/QAbstractItemModel>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// Every text a window shows: its title, labels, buttons, fields and the cells of its lists.
QStringList textsOf(QWidget *window)
{
    QStringList out{window->windowTitle()};
    for (QLabel *l : window->findChildren<QLabel *>())
        out << l->text();
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        out << b->text();
    for (QLineEdit *e : window->findChildren<QLineEdit *>())
        out << e->text();
    for (QAbstractItemView *v : window->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *m = v->model();
        for (int r = 0; m && r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                out << m->data(m->index(r, c)).toString();
    }
    return out;
}

class GovedaKept : public ::testing::Test, protected uitest::ProgramWindows
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openProgram(goveda::dictionary(), u"Goveda"_s, &govedatest::registerEverything,
                                &govedatest::addSampleRows));
    }
    void TearDown() override { closeProgram(); }
};

TEST_F(GovedaKept, TheTextsTheProgramGivesStay)
{
    struct Case
    {
        const char *procedure;
        ui::RequestCode request;
        const char *text;     // shown in the first window the procedure opens
        const char *why;
    };
    const Case cases[] = {
        {"SetSP", ui::RequestCode::None, "HF", "the breed SetSP offers on an empty breed"},
        {"UnosPeriodaIns", ui::RequestCode::None, "ANGUS", "the first breed of the inseminations' period"},
        {"BrowseZPER", ui::RequestCode::None, "LAKTACIJE", "the locked periods' first row"},
        {"BrowsePIzvest", ui::RequestCode::None, "PODACI ZA IZVESTAJE O ODABIRU I LICENCIRANJU OVNOVA",
         "the report texts' list title"},
        {"UpdateBIKOVI", ui::RequestCode::Insert, "HB:", "the bull's herd-book part and number side by side"},
    };
    for (const Case &c : cases) {
        QStringList shown;
        (void)uitest::callAndVisit(QString::fromLatin1(c.procedure), c.request, session, [&](QWidget *window) {
            if (shown.isEmpty())
                shown = textsOf(window);
        });
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.text))) << c.procedure << ": " << c.why << "\n"
                                                               << shown.join(u" | ").toStdString();
    }
}

} // namespace
