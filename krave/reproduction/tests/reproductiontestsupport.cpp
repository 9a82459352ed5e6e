/*
 * Sets up the registry, rows and record buffers that the reproduction window tests start from.
 * Test rows are inserted through `session`, while the procedures under test and the buffers they
 * read work on `windows`. A test first picks an animal with current(), then opens a window by name
 * through call(), and afterwards compares the database by countRows(). The bull picker registered
 * here answers from `pickedBull`, so a test sets that field before it opens a window that asks for
 * a bull.
 */
#include "reproductiontestsupport.h"

#include "krave/frame/kraveprofile.h"
#include "krave/reproduction/kravereproductionprocedures.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/VLASNICI.h"

#include "common/frame/framerights.h"
#include "common/frame/profile.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formaccess.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

namespace reproductiontest {

void ReproductionTest::prepare()
{
    herd = kravetest::Herd([this]() -> data::Session & { return *session; });
    herd.animalDefaults = [](krave::GRLA &g) { g.STATUS = QStringLiteral("Ž"); };
    common::setProfile(krave::profile());
    ui::setFormAccessCheck(&common::formAccess);
    own(&krave::registerReproductionProcedures, {QStringLiteral("BrowseBikovi")});
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    program.add(QStringLiteral("BrowseBikovi"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                [this](const ui::ProcedureCall &call) {
                    if (pickedBull.isEmpty())
                        return ui::ResponseCode::Cancelled;
                    // The caller's own buffer is the way back for the choice: it is cleared, keyed
                    // by HB and fetched, so on Completed the caller finds the bull's row there. A
                    // bull code without a row ends as Cancelled, like an empty choice.
                    krave::BIKOVI &b = call.session->record<krave::BIKOVI>();
                    b = krave::BIKOVI();
                    b.HB = pickedBull;
                    return call.session->access<krave::BIKOVI>().fetch(krave::BIKOVI::Key::PO_HB)
                               ? ui::ResponseCode::Completed
                               : ui::ResponseCode::Cancelled;
                });
    // Assistant 7 is the one owner 0001 refers to below, which gives current() a full chain from
    // animal to owner to assistant.
    datatest::insertRow<krave::Asist>(*session, [](krave::Asist &a) {
        a.SHASIST = 7;
        a.NAZIV = QStringLiteral("Asistent");
    });
    for (const char *breed : {"SIM", "HF", "RHF", "BS"})
        datatest::insertRow<krave::Rase>(*session, [&](krave::Rase &r) { r.RASA = QString::fromLatin1(breed); });
    herd.place(QStringLiteral("00001"), QStringLiteral("Čačak"));
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana Anić"), QStringLiteral("00001"),
               [](krave::VLASNICI &v) { v.SHASIST = 7; });
}

void ReproductionTest::finish()
{
    // The check was set through a free function and not on the fixture, so it would outlast this
    // test if it were not emptied here.
    ui::setFormAccessCheck({});
}

ui::ResponseCode ReproductionTest::call(const QString &name, ui::RequestCode request)
{
    ui::ProcedureCall caller;
    caller.name = QStringLiteral("Test");
    caller.session = windows;
    return ui::ProcedureRegistry::program().call(name, request, caller, nullptr);
}

void ReproductionTest::current(const QString &id)
{
    // The order follows the keys: the animal's row gives the dam's and the owner's keys, and the
    // owner's row gives the assistant's. An ASSERT that fails here leaves only this helper, and
    // the calling test goes on.
    data::Session &s = *windows;
    krave::GRLA &g = s.record<krave::GRLA>();
    g = krave::GRLA();
    g.IDG = id;
    ASSERT_TRUE(s.access<krave::GRLA>().open());
    ASSERT_TRUE(s.access<krave::GRLA>().fetch(krave::GRLA::Key::Po_IDG));
    // The dam's buffer is emptied even when the animal has no dam, or the dam of the animal chosen
    // before would stay in it. From here on a row that is not found is accepted, so the fetch
    // results are dropped.
    krave::Majke &dam = s.record<krave::Majke>();
    dam = krave::Majke();
    dam.IDG = g.IDM;
    if (!g.IDM.trimmed().isEmpty()) {
        ASSERT_TRUE(s.access<krave::Majke>().open());
        (void)s.access<krave::Majke>().fetch(krave::Majke::Key::Po_IDG);
    }
    krave::VLASNICI &v = s.record<krave::VLASNICI>();
    v = krave::VLASNICI();
    v.SH_VLASNIKA = g.SH_VLASNIKA;
    ASSERT_TRUE(s.access<krave::VLASNICI>().open());
    (void)s.access<krave::VLASNICI>().fetch(krave::VLASNICI::Key::Po_ShVlasnika);
    krave::Asist &a = s.record<krave::Asist>();
    a = krave::Asist();
    a.SHASIST = v.SHASIST;
    ASSERT_TRUE(s.access<krave::Asist>().open());
    (void)s.access<krave::Asist>().fetch(krave::Asist::Key::Po_ShAsist);
}

void ReproductionTest::bull(const QString &hb, const QString &breed, int key, const QString &name)
{
    datatest::insertRow<krave::BIKOVI>(*session, [&](krave::BIKOVI &b) {
        b.HB = hb;
        b.RASA = breed;
        b.KLJUC = key;
        b.IME_BIKA = name.isEmpty() ? QStringLiteral("Bik ") + hb : name;
    });
}

qint64 ReproductionTest::countRows(const QString &tableLabel, const QString &where, const QVariantMap &params)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM {%1}").arg(tableLabel);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    data::Statement st(*session, sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        st.bind(it.key(), it.value());
    const data::Result r = st.exec();
    EXPECT_TRUE(r) << r.text().toStdString();
    // A count that yields no row gives -1, which a test expecting 0 rows cannot mistake for an
    // empty table.
    return st.next() ? st.value(0).toLongLong() : -1;
}

void ReproductionTest::freshMessages(int answer)
{
    // The recorder made last answers; the old one goes first.
    messages.reset();
    // Assigning without the reset above would build the new recorder while the old one still
    // existed, and the old one's destructor would run last.
    messages = std::make_unique<ui::MessageRecorder>(answer);
}

} // namespace reproductiontest
