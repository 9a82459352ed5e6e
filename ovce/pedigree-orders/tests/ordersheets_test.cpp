// The pedigree sheets of an order's items: the order's items in their
// numbers' order, each with its own sheep, owner and place, the list's query,
// the printer box, a sheet's Cancel answered both ways, and a sheep no longer
// in the register; an owner, place or items that cannot be read.

#include "ordersfixture.h"

#include "ovce/pedigree-orders/ordersheets.h"
#include "ovce/dictionary/ovcetables.h"

#include "platform/data/tests/support/tableaway.h"

#include <QtWidgets/QCheckBox>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using namespace ovce;

class OvceOrderSheets : public ovce_orders_test::OrdersTest
{
protected:
    void SetUp() override
    {
        OrdersTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const auto &[owner, place, name] : {std::tuple{"0001", "12", "Sjenica"}, std::tuple{"0002", "20", "Pirot"}}) {
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(owner);
                v.SH_MESTA = QString::fromLatin1(place);
            }));
            ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [&](MESTA &m) {
                m.SH_MESTA = QString::fromLatin1(place);
                m.NAZIV = QString::fromLatin1(name);
            }));
        }
        for (const quint32 order : {5u, 6u, 7u})
            ASSERT_TRUE(datatest::insertRow<PEDO_N>(*session, [&](PEDO_N &o) { o.BROJ = order; }));
        const struct
        {
            quint32 order;
            qint16 rb;
            const char *id, *owner, *sex;
        } items[] = {{5, 3, "RS03", "0002", "Ž"}, {5, 1, "RS01", "0001", "M"}, {5, 2, "RS02", "0001", "Ž"},
                     {5, 4, "RS04", "0002", "Ž"}, {6, 1, "RS09", "0001", "Ž"}};
        for (const auto &i : items) {
            ASSERT_TRUE(datatest::insertRow<PEDO>(*session, [&](PEDO &p) {
                p.BROJ = i.order;
                p.RB = i.rb;
                p.ID = QString::fromLatin1(i.id);
                p.SH_VLA = QString::fromLatin1(i.owner);
            }));
            if (QString::fromLatin1(i.id) == u"RS04"_s)   // sold and gone from the register
                continue;
            ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
                o.ACS = QString::fromLatin1(i.id);
                o.TETOVIR = u"T"_s + QString::fromLatin1(i.id).right(2);
                o.SH_VLASNIKA = QString::fromLatin1(i.owner);
                o.POL = QString::fromUtf8(i.sex);
            }));
        }
    }

    // Runs the sheets of `order` and answers each sheet made as
    // "identifier|owner|place|printer".
    QStringList run(quint32 order, const QString &query = QString(), bool printer = false,
                    const QString &stopAt = QString())
    {
        session->record<PEDO_N>().BROJ = order;
        OrderSheetsWindow window(*session, query, nullptr,
                                 [&](bool toPrinter, common::StopRequest &stop, QString *path, QString *) {
                                     const QString id = session->record<Ovce>().ACS.trimmed();
                                     made << id + u'|' + session->record<VLASNICI>().SH_VLASNIKA.trimmed() + u'|'
                                                 + session->record<MESTA>().NAZIV.trimmed() + u'|'
                                                 + (toPrinter ? u"printer"_s : u"pdf"_s);
                                     *path = id;
                                     if (id == stopAt)
                                         stop.raise();   // cancelled on its progress window: not written
                                     return id != stopAt;
                                 });
        EXPECT_FALSE(window.printerBox()->isChecked());
        window.printerBox()->setChecked(printer);
        made.clear();
        EXPECT_TRUE(window.start());
        closed = window.result() == QDialog::Accepted;
        return made;
    }

    // The run's failures of the last run, each "path: why".
    QStringList failures(const OrderSheetsWindow &window) const
    {
        QStringList out;
        for (const common::PdfRun::Failure &f : window.run().failures())
            out << f.path + u": "_s + f.error;
        return out;
    }

    QStringList made;
    bool closed = false;
};

// An owner or place that cannot be read makes no sheet with blanks where
// they stand: that sheep is counted as not made, named with what was not
// read and the engine's words, and the others' sheets are made whole.
TEST_P(OvceOrderSheets, AnOwnerOrPlaceThatCannotBeReadMakesNoSheet)
{
    // A sheep without an owner needs neither read.
    ASSERT_TRUE(datatest::insertRow<PEDO>(*session, [](PEDO &p) {
        p.BROJ = 5;
        p.RB = 5;
        p.ID = u"RS05"_s;
    }));
    ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [](Ovce &o) {
        o.ACS = u"RS05"_s;
        o.TETOVIR = u"T05"_s;
    }));
    const struct
    {
        const data::TableDef *table;
        const char *what;
    } cases[] = {{&VLASNICI::def(), "o vlasniku"}, {&MESTA::def(), "o mestu vlasnika"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        datatest::TableAway away(*session, *c.table);
        session->record<PEDO_N>().BROJ = 5;
        QStringList sheets;
        OrderSheetsWindow window(*session, QString(), nullptr,
                                 [&](bool, common::StopRequest &, QString *path, QString *) {
                                     *path = session->record<Ovce>().ACS.trimmed();
                                     sheets << *path + u'|' + session->record<VLASNICI>().SH_VLASNIKA.trimmed()
                                                   + u'|' + session->record<MESTA>().NAZIV.trimmed();
                                     return true;
                                 });
        ASSERT_TRUE(window.start());
        EXPECT_EQ(sheets, QStringList{u"RS05||"_s});
        const QStringList told = failures(window);
        ASSERT_EQ(told.size(), 4);
        for (const QString &id : {u"RS01"_s, u"RS02"_s, u"RS03"_s, u"RS04"_s}) {
            const QString start = u"%1: Matični list grla %1 nije napravljen: iz baze nisu pročitani podaci %2, pa ništa "
                                  u"nije odštampano niti upisano u datoteku. Proverite vezu sa bazom, pa pokušajte ponovo.\n"_s
                                      .arg(id, QString::fromLatin1(c.what));
            const auto line = std::find_if(told.begin(), told.end(), [&](const QString &t) { return t.startsWith(start); });
            ASSERT_NE(line, told.end()) << id.toStdString() << "\n" << told.join(u'\n').toStdString();
            EXPECT_GT(line->size(), start.size()) << "the engine's words follow";
        }
    }
}

// Items that cannot be read are told with the engine's words, and no sheet is made.
TEST_P(OvceOrderSheets, ItemsThatCannotBeReadAreToldWithTheEnginesWords)
{
    data::Result failed;
    {
        datatest::TableAway away(*session, PEDO::def());
        QList<PEDO> none;
        failed = data::readRecords(*session, u"SELECT * FROM {PEDO} WHERE BROJ = :b ORDER BY RB"_s,
                                   {{u"b"_s, 5}}, &none);
        ASSERT_FALSE(failed);
        session->record<PEDO_N>().BROJ = 5;
        int sheets = 0;
        OrderSheetsWindow window(*session, QString(), nullptr, [&](bool, common::StopRequest &, QString *, QString *) {
            ++sheets;
            return true;
        });
        (void)window.start();
        EXPECT_EQ(sheets, 0);
        EXPECT_EQ(window.run().readError(), failed.error().engineWords());
    }
}

TEST_P(OvceOrderSheets, MakesTheSheetOfEveryItemWithItsOwnOwnerAndPlace)
{
    EXPECT_EQ(run(5), (QStringList{u"RS01|0001|Sjenica|pdf"_s, u"RS02|0001|Sjenica|pdf"_s, u"RS03|0002|Pirot|pdf"_s,
                                   u"RS04|0002|Pirot|pdf"_s}));
    EXPECT_TRUE(closed);
    // The printer takes them all; the next window starts with PDF files again.
    EXPECT_EQ(run(6, QString(), true), QStringList{u"RS09|0001|Sjenica|printer"_s});
    EXPECT_EQ(run(6), QStringList{u"RS09|0001|Sjenica|pdf"_s});
    // An order without items writes nothing and closes.
    EXPECT_EQ(run(7), QStringList());
    EXPECT_TRUE(closed);
}

TEST_P(OvceOrderSheets, TheListsQueryChoosesTheSheep)
{
    const struct { const char *query; QStringList ids; } cases[] = {
        {"1", {u"RS01"_s, u"RS02"_s, u"RS03"_s, u"RS04"_s}},
        {"0", {}},
        {"OVC:POL = 'M'", {u"RS01"_s}},
        {"PO:SH_VLA = '0002'", {u"RS03"_s, u"RS04"_s}}};
    for (const auto &c : cases) {
        QStringList ids;
        for (const QString &m : run(5, QString::fromLatin1(c.query)))
            ids << m.section(u'|', 0, 0);
        EXPECT_EQ(ids, c.ids) << c.query;
    }
}

TEST_P(OvceOrderSheets, ASheetsCancelAsksNeGoesOnDaStops)
{
    messages.reset();
    messages = std::make_unique<ui::MessageRecorder>(2);   // "Ne"
    EXPECT_EQ(run(5, QString(), false, u"RS02"_s).size(), 4);
    ASSERT_FALSE(messages->messages().isEmpty());
    EXPECT_EQ(messages->messages().front().text, u"Zaustavi kreiranje maticnih listova?"_s);
    EXPECT_EQ(messages->messages().front().caption, u"KREIRAJ PDF"_s);
    // Asked as a warning, "Da" first and the default.
    EXPECT_EQ(messages->messages().front().icon, ui::MessageIcon::Exclamation);
    EXPECT_EQ(messages->messages().front().buttons, (QStringList{u"Da"_s, u"Ne"_s}));
    EXPECT_EQ(messages->messages().front().defaultButton, 1);
    messages->setAnswer(1);   // "Da"
    EXPECT_EQ(run(5, QString(), false, u"RS02"_s), (QStringList{u"RS01|0001|Sjenica|pdf"_s, u"RS02|0001|Sjenica|pdf"_s}));
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceOrderSheets, HB_ENGINES);

} // namespace
