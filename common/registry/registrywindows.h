#pragma once
// The registry windows every program opens over its animal profile: the
// identifier change ("PROMENA ID BROJA"), the return of animals culled on one
// day by mistake ("Vrati greškom izlučena grla") and the take-over of animals
// handed over under a transfer code ("Uvoz podataka"). A program registers
// them under its procedure names with its texts.

#include "animalprofile.h"
#include "takeover.h"

#include <functional>

#include "platform/ui/messagebox.h"
#include "platform/ui/windowcontroller.h"

// windowcontroller.h's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace common {

// "PROMENA ID BROJA" (PromenaCS).
class AnimalIdChangeWindow : public ui::WindowController
{
    Q_OBJECT
public:
    struct Look
    {
        int idLength = 13;   // characters an identifier entry takes
        QString progressTitle = QStringLiteral("PROMENA CSa U TOKU...");
        QString animalList = QStringLiteral("BrowseGrla");   // the picker of the old identifier
        QString okTip{};       // the tips of "&OK" and "&Cancel" (empty: none)
        QString cancelTip{};
    };
    AnimalIdChangeWindow(const ui::ProcedureCall &call, const AnimalProfile &kind, Look look);
    QLineEdit *oldId() const { return m_old; }
    QLineEdit *newId() const { return m_new; }
    // OK as the button does it.
    ui::ResponseCode rename();
    int lastOutcome() const { return m_lastOutcome; }

protected:
    int startup() override;

private:
    bool pickOld();   // true when an animal was chosen
    void checkOld();
    const AnimalProfile &m_kind;
    Look m_look;
    QLineEdit *m_old = nullptr;
    QLineEdit *m_new = nullptr;
    QPushButton *m_ok = nullptr;
    int m_lastOutcome = -1;
};

// "Vrati greškom izlučena grla" (VratiIzlucenaGrla): every animal culled on
// the day entered lives again; one statement, no question before it.
class ReturnCulledWindow : public ui::WindowController
{
    Q_OBJECT
public:
    // Where a program's window differs.
    struct Look
    {
        // A cleared date is day 0: the animals culled without a date come back.
        // Otherwise it is refused as a day that does not read.
        bool clearedDayReturnsUndated = false;
    };
    ReturnCulledWindow(const ui::ProcedureCall &call, const AnimalProfile &kind) : ReturnCulledWindow(call, kind, Look{}) {}
    ReturnCulledWindow(const ui::ProcedureCall &call, const AnimalProfile &kind, Look look);
    QLineEdit *day() const { return m_day; }
    void run();

protected:
    int startup() override;

private:
    const AnimalProfile &m_kind;
    Look m_look;
    QLineEdit *m_day = nullptr;
    QProgressBar *m_bar = nullptr;
};

// "Uvoz podataka" (UvozGrlaizOOO): the code the user was sent, the new owner
// and holding, and the take-over of the program's declaration.
struct TakeOverWindowDeclaration
{
    const TakeOverDeclaration *takeOver = nullptr;
    // The owners' table, its key on the code, the code and name fields.
    int ownersNameField = -1;
    // The holdings' table and its identifier field.
    const data::TableDef *holdings = nullptr;
    int holdingOwner = -1;   // -1: a holding is looked up among every owner's
    int holdingId = -1;
    QString ownerList = QStringLiteral("BrowseVLASNICI");
    QString holdingList = QStringLiteral("BrowseHIDovi");
    QString missingText;   // told when the owner or the holding is missing
    QString holdingPrompt = QStringLiteral("HID:");
    QString okTip{};       // the tips of "&OK" and "&Cancel" (empty: none)
    QString cancelTip{};
    // What the result counts are read from after the run (the program's own wrapper may add its counts).
    std::function<TakeOverResult(data::Session &, const TakeOverRequest &)> run;
};

ui::ResponseCode runTakeOverWindow(const ui::ProcedureCall &call, const TakeOverWindowDeclaration &declaration);

// After a changed holding was saved with "UPIS HIDa za sva grla" ticked: asks
// "Upis HID brojeva?" ("Za sva grla", "Za grla koja nemaju HID", "Odustani")
// and writes `hid` into the owner's animals as answered, telling the outcome
// ("#A " or "#B " and the driver's text on a failure). `asQuestion`: the
// question's icon is the question mark (else the exclamation mark).
void offerHoldingWrite(data::Session &session, const AnimalProfile &kind, const QString &owner, const QString &hid,
                       QWidget *parent, bool asQuestion = false);

// UpisHIDova: asks "Upis HID broja za grla kojima nije unet HID?"; on "Da" the
// fill of the missing identifiers (fillMissingHoldings) runs in one
// transaction and its text is shown only when it succeeded (a failure leaves
// everything as it was and is told by holdingFillFailureText). `icon` is the
// question's.
struct HoldingTables;
ui::ResponseCode runHoldingFill(const ui::ProcedureCall &call, const AnimalProfile &kind, const HoldingTables &tables,
                                ui::MessageIcon icon = ui::MessageIcon::Question);

// A failed fill as UpisHIDova tells it: nothing written (both statements
// undone) and what to do, then the failed statement's mark ("#A " the
// animals, "#B " the holdings) and the engine's words.
QString holdingFillFailureText(const data::Result &update, const data::Result &insert);

} // namespace common
