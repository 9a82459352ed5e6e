// The register books on each engine: the list (also the program's book
// picker) never shows a book without a code, offers its register only with
// rows, answers the picker's choice or its cancel; the form refuses a second
// book of an existing code and keeps what was typed.

#include "krave/frame/tests/kravewindowtest.h"
#include "codelistdriver.h"
#include "windowdriver.h"

#include "krave/calvings/calvingprocedures.h"
#include "krave/frame/kraveprofile.h"
#include "krave_dict/tables/Knjige.h"

#include "common/frame/profile.h"
#include "platform/data/statement.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QPushButton>

namespace {

using namespace krave;
using ui::RequestCode;
using ui::ResponseCode;

class BooksTest : public kravetest::WindowTest
{
protected:
    void prepare() override
    {
        common::setProfile(krave::profile());
        own(&registerCalvingProcedures);
        state->setLogin({QStringLiteral("1"), QStringLiteral("Admin"), true, true, false});
    }

    void book(const QString &code, const QString &name)
    {
        ASSERT_TRUE(datatest::insertRow<Knjige>(*session, [&](Knjige &k) {
            k.KNJIGA = code;
            k.NAZIV1 = name;
        }));
    }

    ResponseCode books(RequestCode request, const std::function<void(ui::ListWindow &)> &act)
    {
        ui::ProcedureCall caller;
        caller.name = QStringLiteral("Test");
        caller.session = windows;
        return uitest::callAndAct<ui::ListWindow>(QStringLiteral("BrowseKnjige"), act, [&] {
            return ui::ProcedureRegistry::program().call(QStringLiteral("BrowseKnjige"), request, caller, nullptr);
        });
    }

    // The book form the list opens for `request`, acted on while open.
    static ResponseCode bookForm(ui::ListWindow &list, RequestCode request, const std::function<void(ui::FormWindow &)> &act)
    {
        return uitest::callAndAct<ui::FormWindow>(QStringLiteral("UpdateKnjige"), act,
                                                  [&] { return list.callUpdate(request); });
    }

    qint64 booksStored(const QString &code)
    {
        data::Statement st(*session, QStringLiteral("SELECT COUNT(*) FROM {Knjige} WHERE KNJIGA = :k"));
        st.bind(QStringLiteral("k"), code);
        EXPECT_TRUE(st.exec());
        return st.next() ? st.value(0).toLongLong() : -1;
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, BooksTest, KRAVE_ENGINES);

// A book whose code is empty is never listed, in either order nor as the
// picker; the headings are the list's, the year and the last number under
// "POSLEDNJI".
TEST_P(BooksTest, ABookWithoutACodeIsNeverListed)
{
    book(QStringLiteral("H05"), QStringLiteral("Holštajn 05"));
    book(QStringLiteral("B02"), QStringLiteral("Braon 02"));
    book(QString(), QStringLiteral("Bez šifre"));
    for (const RequestCode request : {RequestCode::None, RequestCode::Select}) {
        bool opened = false;
        books(request, [&](ui::ListWindow &list) {
            opened = true;
            EXPECT_EQ(uitest::listHeadings(list),
                      (QStringList{QStringLiteral("Knjiga"), QStringLiteral("Naziv knjige"), QStringLiteral("Datum zaključenja"),
                                   QStringLiteral("GODINA"), QStringLiteral("REG.BR.")}));
            EXPECT_EQ(uitest::column(list, 0), (QStringList{QStringLiteral("B02"), QStringLiteral("H05")}));
            list.tabs()->setCurrentIndex(1);   // "&2) Naziv"
            EXPECT_EQ(uitest::column(list, 1), (QStringList{QStringLiteral("Braon 02"), QStringLiteral("Holštajn 05")}));
        });
        EXPECT_TRUE(opened);
    }
}

// Without books the register cannot be opened; the first book inserted
// through the form offers it.
TEST_P(BooksTest, TheRegisterIsOfferedOnlyWithBooks)
{
    books(RequestCode::None, [&](ui::ListWindow &list) {
        QPushButton *reg = list.button(QStringLiteral("register"));
        ASSERT_TRUE(reg);
        EXPECT_EQ(reg->text().remove(QLatin1Char('&')), QStringLiteral("VIDI KNJIGU"));
        EXPECT_FALSE(reg->isEnabled());
        const ResponseCode added = bookForm(list, RequestCode::Insert, [&](ui::FormWindow &form) {
            EXPECT_TRUE(uitest::enter(form, Knjige::F::KNJIGA, QStringLiteral("H05")));
            EXPECT_TRUE(uitest::enter(form, Knjige::F::NAZIV1, QStringLiteral("Holštajn 05")));
            EXPECT_TRUE(form.pressOk()) << messageTexts().join(QLatin1Char('/')).toStdString();
        });
        EXPECT_EQ(added, ResponseCode::Completed);
        EXPECT_EQ(uitest::column(list, 0), QStringList{QStringLiteral("H05")});
        EXPECT_TRUE(reg->isEnabled());
    });
    EXPECT_EQ(booksStored(QStringLiteral("H05")), 1);
}

// As the picker: "&Select" answers the highlighted book in the buffer,
// "&Close" answers cancelled and leaves the caller's buffer as it was.
TEST_P(BooksTest, ThePickerAnswersTheChosenBookOrCancelled)
{
    book(QStringLiteral("B02"), QStringLiteral("Braon 02"));
    book(QStringLiteral("H05"), QStringLiteral("Holštajn 05"));
    windows->record<Knjige>() = Knjige();
    windows->record<Knjige>().KNJIGA = QStringLiteral("X");
    EXPECT_EQ(books(RequestCode::Select, [](ui::ListWindow &list) {
                  ASSERT_TRUE(list.button(QStringLiteral("close")));
                  list.button(QStringLiteral("close"))->click();
              }),
              ResponseCode::Cancelled);
    EXPECT_EQ(windows->record<Knjige>().KNJIGA.trimmed(), QStringLiteral("X"));
    EXPECT_EQ(books(RequestCode::Select, [](ui::ListWindow &list) {
                  ASSERT_TRUE(uitest::moveTo(list, QStringLiteral("H05"), 0));
                  list.selectCurrent();
              }),
              ResponseCode::Completed);
    EXPECT_EQ(windows->record<Knjige>().KNJIGA.trimmed(), QStringLiteral("H05"));
    EXPECT_EQ(windows->record<Knjige>().NAZIV1.trimmed(), QStringLiteral("Holštajn 05"));
}

// A second book of an existing code (in any case) is refused by the key: told,
// the form stays open with what was typed, and nothing is stored.
TEST_P(BooksTest, ASecondBookOfAnExistingCodeIsRefused)
{
    book(QStringLiteral("H05"), QStringLiteral("Holštajn 05"));
    books(RequestCode::None, [&](ui::ListWindow &list) {
        bookForm(list, RequestCode::Insert, [&](ui::FormWindow &form) {
            EXPECT_TRUE(uitest::enter(form, Knjige::F::KNJIGA, QStringLiteral("h05")));
            EXPECT_TRUE(uitest::enter(form, Knjige::F::NAZIV1, QStringLiteral("Druga")));
            EXPECT_FALSE(form.pressOk());
            EXPECT_TRUE(form.isOpen());
            EXPECT_FALSE(messageTexts().isEmpty());
            EXPECT_EQ(form.record<Knjige>().NAZIV1.trimmed(), QStringLiteral("Druga"));
        });
    });
    data::Statement st(*session, QStringLiteral("SELECT COUNT(*) FROM {Knjige}"));
    ASSERT_TRUE(st.exec() && st.next());
    EXPECT_EQ(st.value(0).toInt(), 1);
}

} // namespace
