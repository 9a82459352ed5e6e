// The owners' farrowings button on a highlighted owner who cannot be read
// again, on every engine: another workstation deleted him after the list
// read him, or the owners' table is out of reach. It tells it as Change does
// and opens no farrowing register, which would list the book of the owner
// read before; read again, it opens his own.

#include "codelistfixture.h"

#include "svinje_dict/tables/Knjige.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "svinje/owners/ownerprocedures.h"

#include "common/owners/ownerregisterwindow.h"

#include "platform/data/tests/support/tableaway.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/tests/support/rownotread.h"

using namespace Qt::StringLiterals;
using namespace svinje_codelists_test;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace svinje;

const QString kOwnerGone = uitest::kRowNotReadCaption + uitest::kRowGone;
const QString kOwnerUnread = uitest::kRowNotReadCaption + uitest::kRowUnreadHead;

class SvinjeFarrowingsRowGone : public CodeListFixture
{
protected:
    void registerProcedures(ui::ProcedureRegistry &r) override
    {
        registerOwnersProcedures(r);
        r.remove(u"RegistarPrasVla"_s);
        r.add(u"RegistarPrasVla"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
              [this](const ui::ProcedureCall &call) {
                  opened << call.session->record<VLASNICI>().SH_VLASNIKA.trimmed() + u':'
                                + call.session->record<Knjige>().KNJIGA.trimmed();
                  return ResponseCode::Completed;
              });
    }

    void SetUp() override
    {
        CodeListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char *code : {"0001", "0002", "0003"})
            owner(QString::fromLatin1(code));
        for (const char *book : {"0001", "0002"})
            ASSERT_TRUE(datatest::insertRow<Knjige>(*session, [&](Knjige &k) { k.KNJIGA = QString::fromLatin1(book); }));
    }

    void owner(const QString &code)
    {
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &r) {
            r.SH_VLASNIKA = code;
            r.IME = u"Vlasnik "_s + code;
            r.POSEBANREG = 1;
        }));
    }

    // The owners' register, "PRAŠENJA" pressed on owner 0002 after `meanwhile`.
    void press(const std::function<void(common::OwnerRegisterWindow &)> &meanwhile)
    {
        callWindow(u"BrowseVlasnici"_s, RequestCode::None, [&](ui::WindowController &c) {
            auto &w = *qobject_cast<common::OwnerRegisterWindow *>(&c);
            // The first owner's book in the buffer, as a register opened before leaves it.
            w.list()->setCurrentIndex(0);
            uitest::click(w, u"farrowings"_s);
            opened.clear();
            ASSERT_TRUE(uitest::moveTo(w, u"Vlasnik 0002"_s, 2));
            meanwhile(w);
            listed = w.list()->rowCount();
        });
    }

    QStringList opened;
    int listed = -1;
};

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeFarrowingsRowGone, HB_ENGINES);

TEST_P(SvinjeFarrowingsRowGone, AnOwnerWhoCannotBeReadAgainIsToldAndNoRegisterOpens)
{
    press([&](common::OwnerRegisterWindow &w) {
        exec(u"DELETE FROM {VLASNICI} WHERE SH_VLASNIKA = '0002'"_s);
        uitest::click(w, u"farrowings"_s);
    });
    EXPECT_EQ(opened, QStringList());
    EXPECT_EQ(shown(), QStringList{kOwnerGone});
    EXPECT_EQ(listed, 2);
    owner(u"0002"_s);

    answerMessages(1);
    press([&](common::OwnerRegisterWindow &w) {
        datatest::TableAway away(*windows, VLASNICI::def());
        uitest::click(w, u"farrowings"_s);
    });
    EXPECT_EQ(opened, QStringList());
    const QStringList told = shown();
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.first().startsWith(kOwnerUnread)) << told.first().toStdString();
    EXPECT_FALSE(told.first().mid(kOwnerUnread.size()).trimmed().isEmpty());

    answerMessages(1);
    press([](common::OwnerRegisterWindow &w) { uitest::click(w, u"farrowings"_s); });
    EXPECT_EQ(opened, QStringList{u"0002:0002"_s});
    EXPECT_EQ(shown(), QStringList());
}

} // namespace
