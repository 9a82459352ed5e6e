// A batch of the register whose one transaction the database refuses, started
// as the menu starts it: the user hears what was not done, that nothing was
// changed and what to do, then the statement's code and the driver's words,
// and the rows stay as they were.

#include "kravewindows.h"

#include "platform/data/exec.h"
#include "platform/ui/messagebox.h"

namespace {

using KraveBatchFailure = kravetest::KraveWindows;

TEST_F(KraveBatchFailure, IsToldWithWhatToDoAndChangesNothing)
{
    const auto milkings = [this] {
        return data::scalar(*session, QStringLiteral("SELECT GROUP_CONCAT(COALESCE(POSLEDNJAMUZA, ''), '|') FROM VLASNICI"))
            .toString();
    };
    const QString before = milkings();
    ASSERT_TRUE(data::exec(*session, QStringLiteral("CREATE TRIGGER hb_refuse_milking BEFORE UPDATE ON VLASNICI "
                                                    "BEGIN SELECT RAISE(ABORT, 'odbijeno'); END")));
    const qsizetype told = messages->messages().size();
    callAndVisit(QStringLiteral("PromenaTerminaMuze"), ui::RequestCode::None, [](QWidget *) {});
    ASSERT_EQ(messages->messages().size(), told + 1);
    const QString text = messages->messages().last().text;
    EXPECT_EQ(text.section(u'\n', 0, 0), QString::fromUtf8("Termini muže nisu promenjeni, pa nijedan zapis nije izmenjen. Pokušajte "
                                                           "ponovo; ako se greška ponovi, javite je podršci."));
    EXPECT_TRUE(text.section(u'\n', 1).contains(QStringLiteral("odbijeno"))) << text.toStdString();
    EXPECT_EQ(milkings(), before);
}

} // namespace
