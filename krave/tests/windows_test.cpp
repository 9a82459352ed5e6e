// Every window the program registers, opened as a new user meets it on a
// 1366x768 screen: lists as lookups (with Select), forms inserting, reports,
// processes and plain windows as the menu starts them. Each must lie inside
// the screen, show its OK, Cancel or Close, show every button and label text
// whole and keep its controls apart. The procedures are read from the
// registry, so a window added later is checked here without a new test.

#include "kravewindows.h"
#include "windowcheck.h"

#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {

struct Window
{
    QString name;
    ui::ProcedureKind kind;
};

void PrintTo(const Window &w, std::ostream *os)
{
    *os << w.name.toStdString();
}

std::vector<Window> registeredWindows()
{
    ui::ProcedureRegistry registry;
    kravetest::registerEverything(registry);
    std::vector<Window> out;
    for (const QString &name : registry.names())
        out.push_back({name, registry.find(name)->kind});
    return out;
}

ui::RequestCode requestFor(ui::ProcedureKind kind)
{
    switch (kind) {
    case ui::ProcedureKind::ListWindow: return ui::RequestCode::Select;
    case ui::ProcedureKind::Form: return ui::RequestCode::Insert;
    default: return ui::RequestCode::None;
    }
}

class EveryWindow : public kravetest::KraveWindows, public ::testing::WithParamInterface<Window>
{
};

TEST_P(EveryWindow, FitsTheScreenAndShowsItsTextsWhole)
{
    const Window &w = GetParam();
    QStringList found;
    int seen = 0;
    callAndVisit(w.name, requestFor(w.kind), [&](QWidget *window) {
        ++seen;
        for (const QString &p : windowcheck::problems(window))
            found << QStringLiteral("%1 (%2): %3").arg(window->windowTitle(), window->objectName(), p);
    });
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    if (seen == 0)
        GTEST_SKIP() << "no window opened on this small fixture (the procedure ended at once)";
}

std::string testName(const ::testing::TestParamInfo<Window> &info)
{
    std::string name;
    for (const QChar c : info.param.name)
        name += c.isLetterOrNumber() && c.unicode() < 128 ? char(c.unicode()) : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Krave, EveryWindow, ::testing::ValuesIn(registeredWindows()), testName);

} // namespace
