// The pedigree sheets of an order's items: the order's items in their
// numbers' order, each with its own sheep, owner and place, the list's query,
// the printer box, a sheet's Cancel answered both ways, and a sheep no longer
// in the register.

#include "ordersfixture.h"

#include "ovce/pedigree-orders/ordersheets.h"
#include "ovce/dictionary/ovcetables.h"

#include <QtWidgets/QCheckBox>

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
                                         stop.raise();
                                     return true;
                                 });
        EXPECT_FALSE(window.printerBox()->isChecked());
        window.printerBox()->setChecked(printer);
        made.clear();
        EXPECT_TRUE(window.start());
        closed = window.result() == QDialog::Accepted;
        return made;
    }

    QStringList made;
    bool closed = false;
};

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
    messages->setAnswer(1);   // "Da"
    EXPECT_EQ(run(5, QString(), false, u"RS02"_s), (QStringList{u"RS01|0001|Sjenica|pdf"_s, u"RS02|0001|Sjenica|pdf"_s}));
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceOrderSheets, HB_ENGINES);

} // namespace
