#pragma once
// The owners' world on each engine: Rudiv's tables with 40 owners (every
// fourth inactive, every fifth without an ID in the central registry, every
// tenth not one of the program's, "999" the pseudo-owner), in places of two
// regional organisations, some with horses and holdings; the owner and
// code-list procedures, a frame the windows call through, every message
// answered and recorded.

#include "konji/frame/tests/rudivwindowstest.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "tools/testmain/qstringprinter.h"

namespace report { class ViewReport; }

#include <functional>

namespace rudiv_owners_test {

// Owner i of 1..40.
struct FixtureOwner
{
    int i;
    QString code() const { return QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')); }
    bool own() const { return i % 10 != 0; }
    bool inactive() const { return i % 4 == 0; }
    qint32 centralId() const { return i % 5 == 0 ? 0 : 1000 + i; }
    // 12 and 20 under the first organisation, 30 under the second.
    QString place() const { return QStringList{QStringLiteral("12"), QStringLiteral("20"), QStringLiteral("30")}.at(i % 3); }
    QString name() const;
};

ui::ListWindow &asList(ui::WindowController &c);
// A print's text rendering; compared with the checked-in file `golden` of tests/data.
QString rendered(report::ViewReport &print);
void expectPrint(report::ViewReport &print, const QString &golden);
ui::FormWindow &asForm(ui::WindowController &c);

class OwnersFixture : public rudivtest::WindowsTest
{
protected:
    void SetUp() override;

    static QStringList column(const ui::ListWindow &list, int column);
    static bool moveTo(ui::ListWindow &list, const QString &code, int column = 0);
    // The codes of the fixture's owners that `keep` takes, in code order.
    static QStringList owners(const std::function<bool(const FixtureOwner &)> &keep);
};

} // namespace rudiv_owners_test
